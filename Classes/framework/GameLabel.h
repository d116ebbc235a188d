#ifndef VELKOR_FRAMEWORK_GAMELABEL_H
#define VELKOR_FRAMEWORK_GAMELABEL_H

// Labels whose colour and font change in mid-line.
//
// CGameLabelCustom reads a small markup: "@{" ... "@}" is a segment, and
// inside it "@(" key value "@)" sets one property of the segment's font:
//   ftn font name   fts size "%f"   ftc colour "%d,%d,%d"   fID id "%d"
//   typ 1 TrueType / 2 bitmap font  pos "%f, %f"  anp anchor  siz box size
// Text outside a group uses the default font. "@" before any other character
// is plain text, and "@@" is one plain "@": text that players wrote goes
// through escapeMarkup before it is put inside markup, so it can never open
// a group or change a font, colour or file name.
//
// CMzdyLabel reads "$RRGGBB" ... "$" colour runs and breaks lines at a newline
// or a backslash-n.

#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "CCNode.h"
#include "framework/UIConstants.h"

class CGameLabel : public cocos2d::CCNode {
public:
    CREATE_FUNC(CGameLabel);
    virtual void addText(const char* text, const char* fontName, float fontSize, const cocos2d::ccColor3B* color);
    virtual void clear();
    virtual void newLine();
    virtual int getWidth() { return static_cast<int>(m_penX); }

private:
    uint32_t m_penX = 0;
    int32_t m_lineHeight = 0;
    int32_t m_penY = 0;
};

class CGameLabelCustom : public cocos2d::CCNode {
public:
    struct FontInfo {
        FontInfo();
        char fontName[32];
        float fontSize = 22;
        cocos2d::ccColor3B color = kColor25;
        int32_t id = -1;
        int32_t type = 1;
        cocos2d::CCPoint pos{0, 0};
        cocos2d::CCPoint anchor{0, 0};
        cocos2d::CCSize dimensions{0, 0};
    };
    struct LabelInfo {
        void init() {
            lineNo = 1;
            lineX = 0;
        }
        int32_t maxWidth = 0;
        int32_t lineNo = 1;
        float lineX = 0;
    };

    CREATE_FUNC(CGameLabelCustom);
    bool init() override;
    void setAnchorPoint(const cocos2d::CCPoint& point) override;

    virtual void setDefaultFont(const FontInfo& font);
    virtual int addText(const FontInfo& font, const char* text);
    virtual void setString(const char* markup);
    virtual int applyProperty(FontInfo& font, int key, const char* value);
    virtual cocos2d::CCNode* getLabelById(int id);
    virtual void setMaxWidth(int width) { m_layout.maxWidth = width; }
    virtual unsigned nextBreak();
    virtual int addSegment(const FontInfo& font, const char* text, bool split, unsigned first, unsigned end);
    virtual int placePiece(const FontInfo& font, const char* text);
    virtual void commitPiece();
    virtual void newLine();
    virtual void updateSize();
    virtual void layoutLines();
    virtual void clear();
    virtual void setDefaultFont(const char* fontName, float fontSize, const cocos2d::ccColor3B& color, int id, int type,
                                const cocos2d::CCPoint& pos, const cocos2d::CCPoint& anchor,
                                const cocos2d::CCSize& dimensions);

    // Player text made safe to put inside markup.
    static std::string escapeMarkup(const char* text);

    unsigned getLineCount() const { return static_cast<unsigned>(m_lines.size()); }
    cocos2d::CCNode* getLine(unsigned lineNo) const;

private:
    cocos2d::CCNode* lineNode(int lineNo);
    // Characters [lo, hi) of the indexed segment as text.
    std::string chars(const std::string& text, unsigned lo, unsigned hi) const;
    int fit(const FontInfo& font, const std::string& text, unsigned lo, unsigned hi);

    std::map<unsigned, cocos2d::CCNode*> m_lines;
    std::map<unsigned, cocos2d::CCNode*> m_labelsById;
    FontInfo m_defaultFont;
    LabelInfo m_layout;
    cocos2d::CCNode* m_container = nullptr;
    cocos2d::CCNode* m_currentPiece = nullptr;
    std::map<unsigned, std::size_t> m_charStarts;
    std::deque<unsigned> m_newlineQueue;
};

class CMzdyLabel : public cocos2d::CCNode {
public:
    CREATE_FUNC(CMzdyLabel);
    bool init() override;
    void setString(const char* text, const char* fontName, float fontSize);
    void setDefaultColor(float red, float green, float blue);
    CGameLabel* getLabel() const { return m_label; }

private:
    void appendSegment(const cocos2d::ccColor3B& color, const std::string& text, float fontSize);

    std::string m_text;
    std::string m_fontName;
    CGameLabel* m_label = nullptr;
    cocos2d::ccColor3B m_defaultColor{84, 158, 50};
};

#endif
