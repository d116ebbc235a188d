/*
 * Implements the message box. CDialog holds the title and text labels, routes a tapped button's
 * tag to the listener, then closes. CMessageDlg builds default button descriptors in setType and
 * lets the host override tags, images and handlers. It then turns copies of the descriptors into a
 * menu in loadOneButton or loadTwoButtons through a temporary CGameMenuHelper. setType must run
 * before loading. The frame must be placed before setTitle and addCloseButton, which read its
 * position and size and do nothing without it. While on stage the dialog registers itself with the
 * CShowMessage found in the current scene.
 */
#include "framework/MessageDlg.h"

#include "CCLabelBMFont.h"
#include "CCLabelTTF.h"
#include "CCScale9Sprite.h"
#include "CCSprite.h"
#include "framework/GameAdapt.h"
#include "framework/CreateNode.h"
#include "framework/LabelMgr.h"
#include "framework/ShowMessage.h"
#include "framework/SpriteManage.h"
#include "framework/UIConstants.h"
#include "gamescene.h"

using namespace cocos2d;
using cocos2d::extension::CCScale9Sprite;

namespace {

// Tags used when setButton1 or setButton2 left zero; through menuCallback, 105 calls
// onDialogSecond and 106 calls onDialogFirst.
constexpr int kDefaultTag1 = 105;
constexpr int kDefaultTag2 = 106;

// Buttons and the frame are raised by half the adapter's extra height; an extra height of 100
// lifts them by 50.
float halfExtra() { return velkor::CGameAdapt::getInstance()->getExtraHeight() / 2; }

// Null when there is no current scene; otherwise the scene's first CShowMessage child, which may
// also be null.
velkor::CShowMessage* hostOfCurrentScene() {
    gameScene* scene = gameScene::getCurrentScene();
    return scene ? scene->firstChildOf<velkor::CShowMessage>() : nullptr;
}

}  // namespace

// ---- CDialog ----

bool CDialog::init() {
    if (!CGameDlgBase::init()) return false;
    // Labels already set by a subclass are kept; otherwise both start with the default caption.
    if (!m_pTitleLabel) m_pTitleLabel = CCLabelTTF::create("提示", kDefaultFont, 22);
    if (!m_pTextLabel) m_pTextLabel = CCLabelTTF::create("提示", kDefaultFont, 22);
    return true;
}

void CDialog::menuCallback(CCObject* sender) {
    // Tags other than 105 to 107, such as setType's defaults 1 to 3, only close the dialog. The
    // listener, if any, is called before close().
    const int tag = static_cast<CCNode*>(sender)->getTag();
    if (m_pCallback) {
        switch (tag) {
            case 107: m_pCallback->onDialogThird(); break;
            case 106: m_pCallback->onDialogFirst(); break;
            case 105: m_pCallback->onDialogSecond(); break;
            default: break;
        }
    }
    close();
}

void CDialog::placeTexts(const char* text, const char* title, const char* background) {
    m_pTextLabel->setString(text ? text : "");
    m_pTitleLabel->setString(title ? title : "提示");
    // An empty background name is treated like null, so no sprite is made; the background and both
    // labels go in at z -1.
    if (background && *background) {
        m_pBackground = CSpriteManage::createSprite(background);
        if (m_pBackground) addChild(m_pBackground, -1);
    }
    addChild(m_pTitleLabel, -1);
    addChild(m_pTextLabel, -1);
}

bool CDialog::setContent(const char* text, const char* title, const char*, const char*, const char* background) {
    placeTexts(text, title, background);
    return true;
}

void CDialog::layout() {
    if (m_pBackground) {
        const CCSize design = velkor::CGameAdapt::getInstance()->getDesignSize();
        m_pBackground->setAnchorPoint(CCPoint(0.5f, 0.5f));
        m_pBackground->setPosition(CCPoint(design.width / 2, design.height / 2));
    }
    m_pTitleLabel->setFontSize(23);
    m_pTitleLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_pTitleLabel->setPosition(CCPoint(320, 580));
    m_pTextLabel->setFontSize(17);
    m_pTextLabel->setDimensions(CCSize(520, 200));
    m_pTextLabel->setHorizontalAlignment(kCCTextAlignmentLeft);
    m_pTextLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
    // The text box is 520 by 200 and anchored at its centre, so its top edge sits at y 560; with
    // height 200 its centre is at y 460.
    m_pTextLabel->setPosition(CCPoint(325, 560 - m_pTextLabel->getContentSize().height / 2));
}

// ---- CMessageDlg ----

CMessageDlg* CMessageDlg::create() {
    return velkor::createNode<CMessageDlg>();
}

bool CMessageDlg::init() {
    if (!CDialog::init()) return false;
    // A new dialog has no frame and starts with the one-button layout from setType(1).
    m_pFrame = nullptr;
    setType(1);
    return true;
}

void CMessageDlg::onEnter() {
    CDialog::onEnter();
    if (velkor::CShowMessage* host = hostOfCurrentScene()) host->setMessageDlg(this);
}

void CMessageDlg::onExit() {
    CCLayer::onExit();
    // Once off stage the dialog is removed from the host, so the host no longer holds it as the
    // current message dialog.
    if (velkor::CShowMessage* host = hostOfCurrentScene()) host->removeMessageDlg(this);
}

void CMessageDlg::setType(int count) {
    struct Button {
        const char* caption;
        int tag;
    };
    // Rows hold the x positions for one, two and three buttons; a button's x is found by its tag,
    // so tag 1 (确定) is always leftmost.
    static constexpr int kXs[3][3] = {{320}, {210, 430}, {170, 320, 470}};
    m_vButtons.clear();
    // A count outside 1 to 3 leaves the buttons empty, and the layout keeps its previous value.
    if (count < 1 || count > 3) return;
    // Count 1, 2 or 3 maps to kOneButton, kTwoButtons or kThreeButtons (101 to 103).
    m_iLayout = kOneButton + count - 1;
    const int* xs = kXs[count - 1];
    std::vector<Button> order;
    // Buttons are stored right to left. With two buttons, index 0 is 取消 at 430 and index 1 is 确定
    // at 210.
    if (count == 3) order.push_back({"扩充", 3});
    if (count >= 2) order.push_back({"取消", 2});
    order.push_back({"确定", 1});
    for (const Button& b : order) {
        MenuItem item;
        item.normal = "UI_button_new_wjbb0004.png";
        item.selected = "UI_button_new_wjbb0004_1.png";
        item.disabled = "UI_button_new_wjbb0004_2.png";
        item.text = b.caption;
        item.normalFont = item.selectedFont = item.disabledFont = 8;
        item.x = xs[b.tag - 1];
        item.y = 430;
        item.tag = b.tag;
        item.target = this;
        item.selector = menu_selector(CDialog::menuCallback);
        m_vButtons.push_back(item);
    }
}

void CMessageDlg::setButton1(int tag, CCObject* target, SEL_MenuHandler selector) {
    // The tag is always stored, but a null target keeps any handler set earlier.
    m_iButton1Tag = tag;
    if (!target) return;
    m_pButton1Target = target;
    m_pButton1Selector = selector;
}

void CMessageDlg::setButton2(int tag, CCObject* target, SEL_MenuHandler selector) {
    m_iButton2Tag = tag;
    if (!target) return;
    m_pButton2Target = target;
    m_pButton2Selector = selector;
}

bool CMessageDlg::loadResource(const char* text, const char* title, const char* image1, const char* pressed1,
                               const char*, const char* image2, const char* pressed2) {
    // Any layout other than one button goes to loadTwoButtons; the background argument is dropped
    // and null is passed instead.
    if (m_iLayout == kOneButton) return loadOneButton(text, title, image1, pressed1, nullptr);
    return loadTwoButtons(text, title, image1, pressed1, image2, pressed2, nullptr);
}

void CMessageDlg::prepareButton(MenuItem& item, const char* image, const char* pressed, int tag, CCObject* target,
                                SEL_MenuHandler selector) {
    // A pressed image replaces the default only together with a non-empty normal image; empty
    // strings keep the defaults.
    if (image && *image) {
        item.normal = image;
        if (pressed && *pressed) item.selected = pressed;
    }
    item.y = static_cast<int>(item.y + halfExtra());
    item.tag = tag;
    // Without a target, the default menuCallback stays as the handler.
    if (target) {
        item.target = target;
        item.selector = selector;
    }
}

bool CMessageDlg::loadOneButton(const char* text, const char* title, const char* image, const char* pressed,
                                const char* background) {
    placeTexts(text, title, background);
    // Only the texts are placed when the layout is not one button or there are no buttons; the
    // result is still true.
    if (m_iLayout != kOneButton || m_vButtons.empty()) return true;
    // A copy is prepared, so the stored descriptor keeps its original y and a later load does not
    // raise it twice.
    MenuItem button = m_vButtons[0];
    prepareButton(button, image, pressed, m_iButton1Tag ? m_iButton1Tag : kDefaultTag1, m_pButton1Target,
                  m_pButton1Selector);
    velkor::CGameMenuHelper helper;
    helper.addItem(button);
    m_pButtonMenu = helper.createMenu(this);
    return true;
}

bool CMessageDlg::loadTwoButtons(const char* text, const char* title, const char* image1, const char* pressed1,
                                 const char* image2, const char* pressed2, const char* background) {
    setContent(text, title, nullptr, nullptr, background);
    // Texts are already placed when this returns false for fewer than two buttons.
    if (m_vButtons.size() < 2) return false;
    const int tag1 = m_iButton1Tag ? m_iButton1Tag : kDefaultTag1;
    const int tag2 = m_iButton2Tag ? m_iButton2Tag : kDefaultTag2;
    velkor::CGameMenuHelper helper;
    // Index 1 gets the first tag and handler; with two buttons that is 确定.
    MenuItem first = m_vButtons[1];
    prepareButton(first, image1, pressed1, tag1, m_pButton1Target, m_pButton1Selector);
    helper.addItem(first);
    // The loop steps by two from index 0. With two buttons only 取消 gets the second tag and
    // handler; with three, indices 0 and 2 both receive them.
    for (unsigned i = 0; i < m_vButtons.size(); i += 2) {
        MenuItem other = m_vButtons[i];
        prepareButton(other, image2, pressed2, tag2, m_pButton2Target, m_pButton2Selector);
        helper.addItem(other);
    }
    m_pButtonMenu = helper.createMenu(this);
    return true;
}

void CMessageDlg::addButton(const MenuItem& item) { m_vButtons.push_back(item); }

CMessageDlg::MenuItem* CMessageDlg::getButton(unsigned index) {
    // Null for an index past the end; the pointer is valid only until the next addButton or
    // setType.
    return index < m_vButtons.size() ? &m_vButtons[index] : nullptr;
}

void CMessageDlg::placeFrame(CCScale9Sprite* frame) {
    // Any previous frame is removed and cleaned up first; a null frame leaves the dialog
    // frameless.
    if (m_pFrame) m_pFrame->removeFromParentAndCleanup(true);
    m_pFrame = frame;
    if (!m_pFrame) return;
    // Anchored bottom-centre at (320, 400 + half the extra height), so setFrameSize grows the
    // frame upward from that line.
    m_pFrame->setAnchorPoint(CCPoint(0.5f, 0));
    m_pFrame->setPosition(CCPoint(320, 400 + halfExtra()));
    addChild(m_pFrame);
}

void CMessageDlg::setFrameWithFile(const char* file) { placeFrame(CCScale9Sprite::create(file)); }

void CMessageDlg::setFrameWithFileInsets(const CCRect& insets, const char* file) {
    placeFrame(CCScale9Sprite::create(insets, file));
}

void CMessageDlg::setFrameWithSpriteFrame(const char* name) {
    placeFrame(CCScale9Sprite::createWithSpriteFrameName(name));
}

void CMessageDlg::setFrameWithSpriteFrameInsets(const char* name, const CCRect& insets) {
    placeFrame(CCScale9Sprite::createWithSpriteFrameName(name, insets));
}

void CMessageDlg::setFrameSize(const CCSize& size) {
    if (m_pFrame) m_pFrame->setContentSize(size);
}

void CMessageDlg::setTitle(const char* text, CCPoint* at) {
    if (!m_pFrame) return;
    CCLabelBMFont* label = CLAbelMgr::getInstance()->createLabel(text ? text : "提示", 2900);
    if (!label) return;
    label->setAnchorPoint(CCPoint(0.5f, 0));
    CCPoint place(0, 0);
    // A given point is used only when both coordinates are non-zero. Otherwise the title goes 55
    // below the frame's top and the point is written back. Example: frame y 400 and height 300
    // give (320, 645).
    if (at && at->x != 0 && at->y != 0) {
        place = *at;
    } else {
        place = CCPoint(320, m_pFrame->getPositionY() + m_pFrame->getContentSize().height - 55);
        if (at) *at = place;
    }
    label->setPosition(place);
    addChild(label);
}

void CMessageDlg::onClose(CCObject*) { close(); }

CCMenu* CMessageDlg::addCloseButton() {
    // Calling again replaces the earlier close menu. Without a frame, null is returned and no menu
    // is left.
    if (m_pCloseMenu) m_pCloseMenu->removeFromParentAndCleanup(true);
    m_pCloseMenu = nullptr;
    if (!m_pFrame) return nullptr;
    velkor::CGameMenuHelper helper;
    MenuItem close;
    close.normal = "UI_button_gmdj_006.png";
    close.selected = "UI_button_gmdj_006_1.png";
    close.target = this;
    close.selector = menu_selector(CMessageDlg::onClose);
    helper.addItem(close);
    m_pCloseMenu = helper.createMenu(this);
    const CCSize frame = m_pFrame->getContentSize();
    // The button sits 28 in from the frame's top-right corner; a frame at (320, 400) of size 500
    // by 300 puts it at (542, 672).
    m_pCloseMenu->setPosition(CCPoint(m_pFrame->getPositionX() + frame.width / 2 - 28,
                                      m_pFrame->getPositionY() + frame.height - 28));
    return m_pCloseMenu;
}
