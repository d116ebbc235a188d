#ifndef VELKOR_CARDS_CARDDLGBASE_H
#define VELKOR_CARDS_CARDDLGBASE_H

// The frame every card detail dialog shares: a tall nine-slice frame that
// stretches vertically only, a close button in its top-right corner, the big
// card face (made here, placed by each dialog) and the row of action buttons
// along the bottom, whose set the dialog's mode chooses.
//
// Button row: with n buttons 146 points wide on the dialog's width W, up to
// four are spread with equal gaps, gap = (W - 146 n) / (n + 1) (whole points),
// button i centred at gap (i + 1) + 146 i + 73; from five on each button takes
// an equal step of W / n, shrunk to fit it, centred in its step.

#include <cstdint>
#include <span>
#include <vector>

#include "framework/GameDlgBase.h"
#include "framework/MenuHelper.h"

namespace cocos2d {
class CCMenuItem;
namespace extension {
class CCScale9Sprite;
}
}  // namespace cocos2d

class CScrollView;
class Card;

namespace velkor {

class CGameCardBig;

// One button of a detail dialog's row: any of its mode bits adds it when the
// mode has all the bits it needs besides; the text and the tag it carries.
struct CardButton {
    int bits;
    int needs;
    const char* text;
    int tag;
};

// The buttons of the rows: a text in the builder's font 8.
inline constexpr CGameMenuHelper::_tMenuItem kCardButtonLook = {
    .normal = "UI_button_new_wjqh0018.png",
    .selected = "UI_button_new_wjqh0018_1.png",
    .disabled = "UI_button_new_wjqh0018_1.png",
    .normalFont = 8,
    .selectedFont = 8,
};

class CCardDlgBase : public CGameDlgBase {
public:
    static constexpr int kTagClose = 1;
    static constexpr float kButtonWidth = 146;
    static constexpr float kButtonRowY = 38;
    static constexpr cocos2d::CCSize kContentView{625, 773};

    virtual bool initWithFrame(const char* frame, const cocos2d::CCSize& size);
    void resizeFrame(const cocos2d::CCSize& size);
    void onClose(cocos2d::CCObject* sender);

    CGameCardBig* getBigCard() const { return m_bigCard; }
    cocos2d::CCMenuItem* getCloseItem() const { return m_closeItem; }
    cocos2d::CCMenu* getButtonMenu() const { return m_buttonMenu; }

    // The centre x of button i of n on a row `width` wide, and the scale the
    // buttons of such a row take.
    static float buttonX(int i, int n, float width);
    static float buttonScale(int n, float width);

protected:
    // The descriptors of the buttons the mode adds, in the table's order.
    static std::vector<CGameMenuHelper::_tMenuItem> buttonsFor(std::span<const CardButton> table, int mode,
                                                               const CGameMenuHelper::_tMenuItem& look);
    // Keeps the card for the lock button, which asks for the opposite of the
    // card's lock flag; true when the card is locked.
    bool keepLockTarget(const Card& card);
    // Asks the server to lock or unlock the kept card (a card kind of the lock request).
    void requestLock(int16_t kind);
    // Places the buttons along the bottom and makes their menu (none for no button).
    void addButtonRow(std::vector<CGameMenuHelper::_tMenuItem>& buttons, cocos2d::SEL_MenuHandler handler);
    // The content view of the tall dialogs: 625 x 773 at (7, 85), vertical,
    // the container given; added to the dialog.
    CScrollView* addContentView(cocos2d::CCNode* container, const cocos2d::CCSize& contentSize);
    // The badge beside the lock button: unlocked or locked.
    void addLockBadge(bool locked, float x);

    cocos2d::extension::CCScale9Sprite* m_frame = nullptr;
    cocos2d::CCMenuItem* m_closeItem = nullptr;
    CGameCardBig* m_bigCard = nullptr;
    cocos2d::CCMenu* m_buttonMenu = nullptr;
    int32_t m_lockGid = 0;
    int16_t m_lockState = 0;
};

// Holds a node while one of its own handlers runs: closing the dialog, or a
// scene change the handler starts, must not free it before the handler ends.
class CKeepAlive {
public:
    explicit CKeepAlive(cocos2d::CCObject* object) : m_object(object) { m_object->retain(); }
    ~CKeepAlive() { m_object->release(); }
    CKeepAlive(const CKeepAlive&) = delete;
    CKeepAlive& operator=(const CKeepAlive&) = delete;

private:
    cocos2d::CCObject* m_object;
};

// The strengthening dialog of the growth screens, centred on the screen over
// the running scene's first layer; nothing without a dialog or a layer.
void showLevelUpDialog(cocos2d::CCNode* dialog);

// The running scene's dialog host shows the notice; nothing without a host.
void showNotice(const char* text);

}  // namespace velkor

#endif
