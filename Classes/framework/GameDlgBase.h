#ifndef VELKOR_FRAMEWORK_GAMEDLGBASE_H
#define VELKOR_FRAMEWORK_GAMEDLGBASE_H

// The base of every modal dialog: a dimmed back layer that covers the visible
// screen behind the dialog and swallows every touch its controls leave, a
// count of live dialogs, and the touch level from which everything built while
// a dialog is being set up takes its touch priority (dialog n's controls come
// before its back layer, which comes before everything of dialog n - 1).
//
// A subclass's static create calls its own init with the create's arguments
// (createNode); that init begins with CGameDlgBase::init. Every dialog
// closes by close(), which removes it from its parent.

#include "CCLayer.h"

namespace cocos2d::extension {
class CCScale9Sprite;
}

namespace velkor {

class CGameDlgBase : public cocos2d::CCLayer {
public:
    class CDlgBack : public cocos2d::CCLayerColor {
    public:
        static CDlgBack* create(const cocos2d::ccColor4B& color, float width, float height);
        bool init() override;
        void onEnter() override;
        void onExit() override;
        bool ccTouchBegan(cocos2d::CCTouch*, cocos2d::CCEvent*) override { return true; }
    };

    CGameDlgBase() { ++s_iDlgCount; }
    ~CGameDlgBase() override { --s_iDlgCount; }

    bool init() override;
    void onEnter() override;
    // Removes the dialog (and with it its back layer) from its parent.
    virtual void close();
    // The screen behind shows undimmed but still cannot be touched.
    virtual void hideBack();

    static int getTouchLevel() { return s_iTouchLevel; }
    static int getDlgCount() { return s_iDlgCount; }
    CDlgBack* getBack() const { return m_pDlgBack; }

protected:
    CDlgBack* m_pDlgBack = nullptr;

private:
    static int s_iDlgCount;
    static int s_iTouchLevel;
};

// The standard framed dialog: a 550 x 500 nine-slice frame; the subclass
// builds the content.
class CDlgBase : public CGameDlgBase {
public:
    // The image name and the two numbers are the callers'; the frame is the same for all.
    virtual bool init(const char* image, unsigned int a, unsigned int b);
    virtual bool initContent() = 0;

protected:
    using CGameDlgBase::init;
    cocos2d::extension::CCScale9Sprite* m_pFrame = nullptr;
};

}  // namespace velkor

#endif
