#ifndef VELKOR_CARDS_CHOSENLABEL_H
#define VELKOR_CARDS_CHOSENLABEL_H

// Text columns that grow downward from y 0 of their own node: the line cursor
// holds the y of the next entry and falls by each entry's height plus 6.
// CChosenLabel stacks one-line labels. CChosenLabelEx stacks entries of a
// title with a wrapped text beside it; the text column starts at the label
// star (0: right after the entry's own title) and is the label length wide.
// Its block height is estimated from the title's width per byte, so a UTF-8
// title and text are measured alike. The owner reads getLabelLen to place what
// follows and clears a column to refill it for another card.

#include "CCNode.h"
#include "ccTypes.h"

namespace cocos2d {
class CCLabelTTF;
}

namespace velkor {

class CChosenLabel : public cocos2d::CCNode {
public:
    static CChosenLabel* create();

    void addLabel(const char* text, const char* font, float size, const cocos2d::ccColor3B* colour = nullptr);
    void clear();
    int getCursor() const { return m_cursor; }

private:
    int m_cursor = 0;
};

class CChosenLabelEx : public cocos2d::CCNode {
public:
    static CChosenLabelEx* create();

    void setLabelStar(unsigned int x) { m_labelStar = x; }
    void setLaBelLen(unsigned int width) { m_labelLen = width; }
    // The height used so far.
    int getLabelLen() const { return -m_cursor; }

    void addLabel(const char* title, const char* text, const char* font, float size,
                  const cocos2d::ccColor3B* titleColour = nullptr, const cocos2d::ccColor3B* textColour = nullptr);
    void addLabelEx(const char* title, const char* first, const char* second, const char* font, float size,
                    const cocos2d::ccColor3B* titleColour, const cocos2d::ccColor3B& firstColour,
                    const cocos2d::ccColor3B& secondColour);
    void clear();

private:
    cocos2d::CCLabelTTF* addTitle(const char* title, const char* font, float size, const cocos2d::ccColor3B* colour);
    // The height of a text block beside a title, from the title's width per byte.
    int blockHeight(cocos2d::CCLabelTTF* title, const char* titleText, const char* text) const;
    float textX(cocos2d::CCLabelTTF* title) const;

    int m_cursor = 0;
    unsigned int m_labelStar = 0;
    unsigned int m_labelLen = 0;
};

}  // namespace velkor

#endif
