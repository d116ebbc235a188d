/*
 * A dialog that shows one general. initWithType builds a scrolling content node holding the big
 * card, the attribute sheet and the fate and skill sheet. setGeneralCard copies the card, fills
 * all three, then stacks the big card and the sheet above the fate sheet and sizes the content to
 * fit. initMenu builds the button row from the mode bits and adjusts the avatar and lock buttons;
 * onMenu acts on the stored copy by button tag, so setGeneralCard has to run before any button is
 * pressed.
 */
#include "cards/GeneralCardDlg.h"

#include "CCMenu.h"
#include "cards/CardArt.h"
#include "cards/CardLinks.h"
#include "cards/GameCardBig.h"
#include "cards/GameCardInfo.h"
#include "cards/MackInfo.h"
#include "data/GameInfo.h"
#include "framework/CreateNode.h"
#include "framework/NodeRow.h"
#include "framework/ScrollView.h"
#include "gamescene.h"
#include "tcpengine/session.h"

using namespace cocos2d;

namespace velkor {

namespace {

constexpr CCSize kDialogSize{640, 923};
constexpr int kStackGap = 8;
// A content node asked to start lower (the team screen's last slot) starts
// this much further down, once.
constexpr int kShowCardLower = 100;
constexpr int kShowCardDefault = 1;
constexpr float kLowerBy = 150;
// The experience pills are cards that can be neither advanced nor strengthened.
constexpr int kPills[] = {1601, 1602};
constexpr int16_t kLockGeneral = 1;
constexpr int kTakeOffGid = 1;
constexpr int16_t kTakeOffType = 2;

constexpr CCPoint kContentAt{7, 85};
constexpr NodeRow kBigCard = emptyNode().at(7, 0);
constexpr NodeRow kInfo = emptyNode().at(342, 0);
constexpr NodeRow kMack = emptyNode();
constexpr NodeRow kTitle = fontLabel(2900, "武将信息").anchored(0, 0).at(250, 867);
constexpr float kBadgeX = 420;

// In row order; the avatar button's tag and the lock button's text depend
// on the mode and the card.
constexpr CardButton kButtons[] = {
    {CGeneralCardDlg::kModeChange, 0, "更换", CGeneralCardDlg::kTagChange},
    {CGeneralCardDlg::kModeAdvance, 0, "进阶", CGeneralCardDlg::kTagAdvance},
    {CGeneralCardDlg::kModeStrengthen, 0, "强化", CGeneralCardDlg::kTagStrengthen},
    {CGeneralCardDlg::kModeAvatar | CGeneralCardDlg::kModeAvatarRefused, 0, "设为头像", CGeneralCardDlg::kTagAvatar},
    {CGeneralCardDlg::kModeTakeOff, CGeneralCardDlg::kModeChange, "卸下", CGeneralCardDlg::kTagTakeOff},
    {CGeneralCardDlg::kModeLock, 0, nullptr, CGeneralCardDlg::kTagLock},
};

// Copies the shared button look with its text moved down 2.
constexpr CGameMenuHelper::_tMenuItem kButtonLook = [] {
    CGameMenuHelper::_tMenuItem look = kCardButtonLook;
    look.textOffset = {0, -2};
    return look;
}();

bool isPill(int tid) {
    for (int pill : kPills)
        if (tid == pill) return true;
    return false;
}

}  // namespace

CGeneralCardDlg* CGeneralCardDlg::create(int mode) {
    return createNodeWith<CGeneralCardDlg>(&CGeneralCardDlg::initWithType, mode);
}

// The mode is not used here; buttons come later from initMenu.
bool CGeneralCardDlg::initWithType(int) {
    if (!initWithFrame("UI_button_sctck000.png", kDialogSize)) return false;
    m_content = CCNode::create();
    m_content->setAnchorPoint(CCPoint(0, 0));
    // The big card sits at x 7 and the sheet at x 342; their heights are set later in
    // setGeneralCard.
    placeMade(m_content, getBigCard(), kBigCard);
    m_info = placeMade(m_content, CGameCardInfo::create(), kInfo);
    m_mack = placeMade(m_content, CMackInfo::create(), kMack);
    m_content->setPosition(kContentAt);
    m_view = addContentView(m_content, m_content->getContentSize());
    m_view->setContentOffset(CCPoint(0, 0), false);
    placeNode(this, kTitle);
    // Init fails when either sheet could not be created.
    return m_info && m_mack;
}

void CGeneralCardDlg::setGeneralCard(const GeneralCardEx& card) {
    // The copy is kept because the widgets read the card only during each call, while onMenu needs
    // it after they return.
    m_card = card;
    GameInfo* store = GameInfo::getInstance();
    getBigCard()->setGeneralCard(&m_card);
    m_info->setName(m_card.name);
    m_info->setLevel(m_card.level, store->getMaxLevelbystar(m_card.star, m_card.level));
    m_info->setAttack(m_card.attrs.attack);
    m_info->setDefense(m_card.attrs.defense);
    m_info->setHealthpower(m_card.attrs.healthpower);
    m_info->setQuickattack(m_card.attrs.quickattack);
    m_info->setCriticalattack(m_card.attrs.criticalattack);
    m_info->setDodge(m_card.attrs.dodge);
    m_info->setHitRate(m_card.attrs.hitRate);
    m_info->setTough(m_card.attrs.tough);
    m_info->setUpclass(m_card.degree);
    m_mack->setFateInfo(m_card, nullptr, nullptr);
    m_mack->setSkillInfo(m_card);
    m_mack->setIntroduce(m_card.general_introduce);

    // The big card and sheet bottoms sit a gap above the fate sheet: a 300-high fate sheet puts
    // them at 308.
    const float stackY = m_mack->getContentSize().height + kStackGap;
    getBigCard()->setPositionY(stackY);
    m_info->setPositionY(stackY);
    // Width is the sheet's right edge and height its top: a sheet 250 wide and 400 high over a
    // stack at 308 gives 592 by 708.
    const CCSize content(m_info->getContentSize().width + m_info->getPositionX(),
                         m_info->getContentSize().height + stackY);
    m_content->setContentSize(content);
    m_view->setContentSize(content);
    // Aligns the content's top with the view's top; the offset is negative when the content is
    // taller than the view.
    float top = kContentView.height - content.height;
    if (store->getShowCardFlag() == kShowCardLower) top += kLowerBy;
    // The flag is read once and reset, so only this dialog starts lower.
    store->setShowCardFlag(kShowCardDefault);
    m_content->setPositionY(top);
}

void CGeneralCardDlg::initMenu(int mode, const GeneralCardEx& card) {
    // The result of keepLockTarget decides both the lock button text and the badge.
    const bool locked = keepLockTarget(card);
    std::vector<CGameMenuHelper::_tMenuItem> row = buttonsFor(kButtons, mode, kButtonLook);
    for (CGameMenuHelper::_tMenuItem& item : row) {
        if (item.tag == kTagAvatar) {
            item.textScale = 0.8f;
            // Without kModeAvatar, the button is shown for kModeAvatarRefused and gets the refused
            // tag, so tapping it shows a notice instead of a request.
            if ((mode & kModeAvatar) == 0) item.tag = kTagAvatarRefused;
        } else if (item.tag == kTagLock) {
            item.text = locked ? "武将解锁" : "武将加锁";
            item.textScale = 0.8f;
            // Stores the card's lock state in GameInfo by gid before the badge is drawn.
            GameInfo::getInstance()->setBattleCardStateByGid(card.gid, card.isLock);
            addLockBadge(locked, kBadgeX);
        }
    }
    addButtonRow(row, menu_selector(CGeneralCardDlg::onMenu));
}

void CGeneralCardDlg::onMenu(CCObject* sender) {
    // Holds a reference so the dialog survives the close calls below until the handler returns.
    const CKeepAlive alive(this);
    gameScene* scene = gameScene::getCurrentScene();
    GameInfo* store = GameInfo::getInstance();
    switch (static_cast<CCNode*>(sender)->getTag()) {
        // Puts the bag into selection mode for generals, filtered to team members, then hands
        // selection to the scene.
        case kTagChange:
            bag::showAllStars();
            store->setBagContent(bag::kGenerals);
            store->setBagStatu(bag::kSelectStatus);
            store->setBagFlag(bag::kGenerals);
            store->setBagFilter(bag::kFilterInTeam, 1);
            if (scene) scene->onBagSelect(bag::kGenerals);
            close();
            break;
        case kTagAdvance:
            if (isPill(m_card.tid)) {
                showNotice("经验丹不可进阶");
                break;
            }
            if (scene) scene->showShengJieInfo(&m_card);
            // Opens the advancement screen first, then starts the preparation request through
            // beginRequest.
            gameScene::beginRequest()->snToPrepareShengJie(m_card.tid, m_card.star, m_card.gid);
            close();
            break;
        case kTagStrengthen:
            if (isPill(m_card.tid)) {
                showNotice("经验丹不可强化");
                break;
            }
            if (scene) scene->goToShengJiScene(true);
            // The scene is looked up again after goToShengJiScene rather than reusing the earlier
            // pointer.
            CCardLinks::get().setLevelUpCard(gameScene::getCurrentScene(), m_card);
            close();
            break;
        case kTagLock: requestLock(kLockGeneral); break;
        case kTagAvatar:
            // The avatar changes without the busy state: the reply only confirms it.
            Session::getInstance()->snToChangeHand(m_card.tid);
            // Records the chosen avatar card in GameInfo as soon as the request is sent.
            store->sethandtmptid(m_card);
            break;
        case kTagAvatarRefused: showNotice("主公,还未拥有该武将，无法更换成该武将头像"); break;
        case kTagTakeOff:
            // Asks for the take-off exchange with the stored little-friend flag and the fixed gid
            // and type.
            gameScene::beginRequest()->snToGetChangeFriendInfoMsg(static_cast<short>(store->getLittleFriendFlag()),
                                                                   kTakeOffGid, kTakeOffType);
            close();
            break;
        default: break;
    }
}

}  // namespace velkor
