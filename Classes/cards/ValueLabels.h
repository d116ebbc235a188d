#ifndef VELKOR_CARDS_VALUELABELS_H
#define VELKOR_CARDS_VALUELABELS_H

// Groups of caption and value lines. The owner gives the line positions once;
// each added line takes the next free position, lines past the last position
// are dropped, and values of 0 or less are left out, so a group shows the
// first non-zero values that fit without gaps. The value stands right-aligned
// 220 points right of its caption. CValueLabelsEx writes bonuses: "+n" in
// green, and lines with an attribute name between caption and value.

#include <vector>

#include "CCNode.h"

namespace velkor {

class CValueLabels : public cocos2d::CCNode {
public:
    static CValueLabels* create();

    virtual void addLine(const char* caption, const char* value);
    virtual void addValue(const char* caption, int value);
    // A rate given as 10000 times the shown percentage.
    virtual void addRate(const char* caption, int value);
    virtual void addRatePlus(const char* caption, int value);
    virtual void addValueLabel(const char* value, int line);

    void setBackFlag(bool flag) { m_backFlag = flag; }
    void addPosition(const cocos2d::CCPoint& at) { m_positions.push_back(at); }
    // Removes every line; the positions and the flag stay.
    void clear();
    int getLineCount() const { return m_lines; }

protected:
    // The next line's index, or -1 when the positions are used up.
    int takeLine();
    void addBullet(const cocos2d::CCPoint& at, float drop);
    void addCaption(const char* caption, const cocos2d::CCPoint& at);
    void addValueText(const char* value, const cocos2d::CCPoint& at, float size, const cocos2d::ccColor3B& colour);
    const cocos2d::CCPoint& position(int line) const { return m_positions[static_cast<size_t>(line)]; }
    bool backFlag() const { return m_backFlag; }

private:
    std::vector<cocos2d::CCPoint> m_positions;
    bool m_backFlag = false;
    int m_lines = 0;
};

class CValueLabelsEx : public CValueLabels {
public:
    static CValueLabelsEx* create();

    void addValue(const char* caption, int value) override;
    void addValueLabel(const char* value, int line) override;
    virtual void addTypedValue(const char* caption, const char* attribute, const char* value);
};

}  // namespace velkor

#endif
