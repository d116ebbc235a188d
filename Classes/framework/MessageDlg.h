#ifndef VELKOR_FRAMEWORK_MESSAGEDLG_H
#define VELKOR_FRAMEWORK_MESSAGEDLG_H

// The game's message box: a framed modal panel with a title, a text and one
// to three buttons ("确定", "取消", "扩充"). The dialog host configures it
// step by step (frame, size, close button, title, type, handlers), loads it
// once and lays it out once. A default button closes the dialog; a button
// with a caller's handler leaves that to the handler. While on stage it is
// the host's current message dialog.

#include <vector>

#include "framework/GameDlgBase.h"
#include "framework/MenuHelper.h"

namespace cocos2d {
class CCLabelTTF;
class CCSprite;
}

class CDialogListener {
public:
    virtual ~CDialogListener() = default;
    virtual void onDialogFirst() = 0;   // tag 106
    virtual void onDialogSecond() = 0;  // tag 105
    virtual void onDialogThird() = 0;   // tag 107
};

class CDialog : public velkor::CGameDlgBase {
public:
    static constexpr int kOneButton = 101;
    static constexpr int kTwoButtons = 102;
    static constexpr int kThreeButtons = 103;

    bool init() override;
    virtual void menuCallback(cocos2d::CCObject* sender);
    virtual bool setContent(const char* text, const char* title, const char* buttonImage, const char* pressedImage,
                            const char* background);
    virtual void layout();

    cocos2d::CCLabelTTF* getTitleLabel() const { return m_pTitleLabel; }
    cocos2d::CCLabelTTF* getTextLabel() const { return m_pTextLabel; }
    int getLayout() const { return m_iLayout; }

protected:
    // Text, title and background; the labels go behind the frame's content.
    void placeTexts(const char* text, const char* title, const char* background);

    int m_iLayout = kOneButton;
    cocos2d::CCLabelTTF* m_pTitleLabel = nullptr;
    cocos2d::CCLabelTTF* m_pTextLabel = nullptr;
    CDialogListener* m_pCallback = nullptr;
    cocos2d::CCSprite* m_pBackground = nullptr;
};

class CMessageDlg : public CDialog {
public:
    using MenuItem = velkor::CGameMenuHelper::_tMenuItem;

    static CMessageDlg* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // 1 to 3 buttons; any other count empties the buttons and keeps the layout.
    virtual void setType(int count);
    virtual void setButton1(int tag, cocos2d::CCObject* target, cocos2d::SEL_MenuHandler selector);
    virtual void setButton2(int tag, cocos2d::CCObject* target, cocos2d::SEL_MenuHandler selector);
    // False when the buttons do not match the layout.
    virtual bool loadResource(const char* text, const char* title, const char* image1, const char* pressed1,
                              const char* background, const char* image2, const char* pressed2);
    virtual bool loadOneButton(const char* text, const char* title, const char* image, const char* pressed,
                               const char* background);
    virtual bool loadTwoButtons(const char* text, const char* title, const char* image1, const char* pressed1,
                                const char* image2, const char* pressed2, const char* background);
    virtual void addButton(const MenuItem& item);
    virtual MenuItem* getButton(unsigned index);
    virtual void setFrameWithFile(const char* file);
    virtual void setFrameWithFileInsets(const cocos2d::CCRect& insets, const char* file);
    virtual void setFrameWithSpriteFrame(const char* name);
    virtual void setFrameWithSpriteFrameInsets(const char* name, const cocos2d::CCRect& insets);
    virtual void setFrameSize(const cocos2d::CCSize& size);
    virtual void setTitle(const char* text, cocos2d::CCPoint* at);
    cocos2d::CCMenu* addCloseButton();

    cocos2d::extension::CCScale9Sprite* getFrame() const { return m_pFrame; }
    cocos2d::CCMenu* getButtonMenu() const { return m_pButtonMenu; }

private:
    void placeFrame(cocos2d::extension::CCScale9Sprite* frame);
    // Puts the caller's images, the raised y, the tag and the handler on a button.
    void prepareButton(MenuItem& item, const char* image, const char* pressed, int tag, cocos2d::CCObject* target,
                       cocos2d::SEL_MenuHandler selector);
    void onClose(cocos2d::CCObject* sender);

    cocos2d::extension::CCScale9Sprite* m_pFrame = nullptr;
    int m_iButton1Tag = 0;
    cocos2d::CCObject* m_pButton1Target = nullptr;
    cocos2d::SEL_MenuHandler m_pButton1Selector = nullptr;
    int m_iButton2Tag = 0;
    cocos2d::CCObject* m_pButton2Target = nullptr;
    cocos2d::SEL_MenuHandler m_pButton2Selector = nullptr;
    std::vector<MenuItem> m_vButtons;
    cocos2d::CCMenu* m_pCloseMenu = nullptr;
    cocos2d::CCMenu* m_pButtonMenu = nullptr;
};

#endif
