/*
 * Implements the dialog host that scene layers derive from, and the base layer that also carries
 * the new-player guide overlay. File-scope statics hold state shared by every host: the one
 * current message dialog, the one guide overlay and its factory, and a stack of parents the
 * overlay was moved away from. showMessage builds a CMessageDlg whose frame, buttons and text
 * depend on a kind number. The card-dialog methods get a ready dialog from CCardDialogs and
 * position it for the screen's extra height. On enter and exit, CBaseLayer decides whether the
 * guide overlay is shown and moves it back to an earlier parent.
 */
#include "framework/ShowMessage.h"

#include <algorithm>
#include <stack>

#include "CCLabelTTF.h"
#include "CCSprite.h"
#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "framework/CardDialogs.h"
#include "framework/FloatingMessage.h"
#include "framework/GameDlgBase.h"
#include "framework/MessageDlg.h"
#include "framework/ShengJiInfoBox.h"
#include "framework/ShowResult.h"
#include "framework/UIConstants.h"
#include "gamescene.h"
#include "taskmanage/TaskManage.h"
#include "taskmanage/TaskStates.h"
#include "tcpengine/session.h"
#include "tcpengine/util/log.h"

using namespace cocos2d;

namespace velkor {

namespace {

// Shared by all hosts. setMessageDlg replaces it, and closeMessageDlg and removeMessageDlg clear
// it.
CCNode* s_messageDlg = nullptr;
// Retained in showNewGuide and released only in removeNewGuide, so it stays alive while it moves
// between layers or has no parent.
CGuideOverlay* s_guide = nullptr;
// Parents the overlay was taken from when they were the new layer's own parent. onExit pops the
// top one and hands the overlay back to it.
std::stack<CCNode*> s_guideParents;
// Null until setGuideFactory is called; while it is null, showNewGuide does nothing.
CBaseLayer::GuideFactory s_guideFactory = nullptr;

// Size of the gid buffer passed to the GameInfo selection getters. A selected count above this
// shows an error instead of a sell request.
constexpr int kMaxSellCards = 90;
// The first-button tags of kinds 8 and 9, which both lead into bagFullMenuCallback.
constexpr int kTagBuyBagSpace = 8;
constexpr int kTagSellCards = 9;
// Goods kinds used by showGoodsInfoDlg in addition to the card kinds.
constexpr int kGoodsSoul = 5;
constexpr int kGoodsItem = 6;
constexpr int kGoodsSilver = 7;
constexpr int kGoodsGold = 8;

float extraHeight() { return CGameAdapt::getInstance()->getExtraHeight(); }

}  // namespace

// ---- host ----

bool CShowMessage::init() {
    if (!CCLayer::init()) return false;
    // The holder node sits at z-order 3, below message dialogs, which are added at 10.
    m_holder = CCNode::create();
    addChild(m_holder, 3);
    return true;
}

void CShowMessage::onEnter() {
    CCLayer::onEnter();
    // The host is registered with the message-box manager only while it is on stage; onExit
    // detaches it before the layer leaves.
    CMessageBoxManage::getInstance()->attach(this);
}

void CShowMessage::onExit() {
    CMessageBoxManage::getInstance()->detach(this);
    CCLayer::onExit();
}

void CShowMessage::showMessageBox(const char* text, bool multiShow) {
    CMessageBoxManage* manage = CMessageBoxManage::getInstance();
    // The flag is set on the shared manager, so it also governs notices queued afterwards until
    // another call changes it.
    manage->setMultiShow(multiShow);
    manage->addMessage(text);
    manage->start();
}

void CShowMessage::showMessage(const char* text, int kind, int* levelForKind4, int buttonMode, int tag, CCObject* target,
                               SEL_MenuHandler selector, const char* buttonImage, const char* pressedImage) {
    CMessageDlg* dialog = CMessageDlg::create();
    if (!dialog) return;
    // The inset and size shared by kinds 2, 9 and 10 (through kindTwoFrame) and by kind 11.
    const CCRect insets(0, 100, 496, 1);
    const CCSize frameSize(496, 228);
    // Records whether a branch already called loadResource. If none did, the empty loadResource
    // after the switch runs, so each dialog is loaded exactly once.
    bool loaded = false;
    // Null or empty text adds no label. Otherwise the label is centred at x 320 and raised by half
    // the extra height.
    auto addText = [&] {
        if (!text || !*text) return;
        CCLabelTTF* label = CCLabelTTF::create(text, kDefaultFont, 25, CCSize(400, 500), kCCTextAlignmentCenter);
        label->setAnchorPoint(CCPoint(0.5f, 0.5f));
        label->setColor(kColor11);
        label->setPosition(CCPoint(320, 300 + extraHeight() / 2));
        dialog->addChild(label);
    };
    auto kindTwoFrame = [&] {
        dialog->setFrameWithFileInsets(insets, "UI_button_new_bbkc0000.png");
        dialog->setFrameSize(frameSize);
    };
    // Used by kinds 6, 7 and 8: type 2 with the two button images.
    auto twoButtonImages = [&] {
        dialog->setType(2);
        dialog->loadResource("", "", "UI_button_tqt_020.png", "UI_button_tqt_020_1.png", nullptr, nullptr, nullptr);
        loaded = true;
    };
    switch (kind) {
        case 1: addText(); break;
        case 2:
            kindTwoFrame();
            dialog->setType(2);
            addText();
            break;
        case 8:
            if (CCSprite* top = CCSprite::createWithSpriteFrameName("UI_button_tqt_018.png")) {
                top->setPosition(CCPoint(320, 608));
                dialog->addChild(top);
            }
            if (CCSprite* bottom = CCSprite::createWithSpriteFrameName("UI_button_tqt_019.png")) {
                bottom->setPosition(CCPoint(320, 500));
                dialog->addChild(bottom);
            }
            dialog->setButton1(kTagBuyBagSpace, this, menu_selector(CShowMessage::bagFullMenuCallback));
            twoButtonImages();
            break;
        // Kind 4 adds a level-up box at z 3 to the scene's first CBaseLayer. The CMessageDlg
        // created above still goes through the common tail after the switch.
        case 4: {
            // The level comes from the caller; without one there is no box to show.
            gameScene* scene = gameScene::getCurrentScene();
            CBaseLayer* layer = scene ? scene->firstChildOf<CBaseLayer>() : nullptr;
            if (levelForKind4 && layer) {
                if (CShengJiInfoBox* box = CShengJiInfoBox::create(static_cast<short>(*levelForKind4)))
                    layer->addChild(box, 3);
            }
            break;
        }
        // Kind 5 loads its own title texts and adds a reward grid at 110,500. The grid is filled
        // from GameInfo's last battle result because it is given a null result.
        case 5:
            dialog->loadResource("获得奖励：", "副本全三星奖励", nullptr, nullptr, nullptr, nullptr, nullptr);
            loaded = true;
            if (CShowResult* grid = CShowResult::create()) {
                grid->showResult(nullptr);
                grid->setPosition(CCPoint(110, 500));
                dialog->addChild(grid);
            }
            break;
        case 6:
        case 7: twoButtonImages(); break;
        case 9:
            kindTwoFrame();
            dialog->setType(2);
            dialog->setButton1(kTagSellCards, this, menu_selector(CShowMessage::bagFullMenuCallback));
            dialog->addCloseButton();
            dialog->setTitle(nullptr, nullptr);
            addText();
            break;
        case 10: {
            kindTwoFrame();
            dialog->setType(3);
            // setType(3) comes first, so getButton returns buttons 0 to 2 for the three captions.
            const char* captions[] = {"强化", "出售", "扩充"};
            for (unsigned i = 0; i < 3; ++i) dialog->getButton(i)->text = captions[i];
            dialog->addCloseButton();
            dialog->setTitle(nullptr, nullptr);
            addText();
            break;
        }
        case 11: {
            dialog->setFrameWithSpriteFrameInsets("UI_button_new_tsk0000.png", insets);
            dialog->setFrameSize(frameSize);
            gameScene* scene = gameScene::getCurrentScene();
            // Only the login scene leaves out the close button; when no scene is running, the
            // button is still added.
            if (!scene || scene->getSceneId() != kSceneLogin) dialog->addCloseButton();
            dialog->setTitle(nullptr, nullptr);
            // Mode -1 gives a text-only dialog: no type change, no button and no button images.
            if (buttonMode == -1) {
                addText();
                break;
            }
            // Modes other than 1 and 2 keep whatever type the dialog already has.
            if (buttonMode == 1 || buttonMode == 2) dialog->setType(buttonMode);
            // A tag of -1 means no first button. A null target sends the press to
            // bagFullMenuCallback.
            if (tag != -1) {
                if (target) dialog->setButton1(tag, target, selector);
                else dialog->setButton1(tag, this, menu_selector(CShowMessage::bagFullMenuCallback));
            }
            if (buttonImage) {
                // A null pressed image falls back to the normal image for both states.
                dialog->loadResource("", "", buttonImage, pressedImage ? pressedImage : buttonImage, nullptr, nullptr,
                                     nullptr);
                loaded = true;
            }
            addText();
            break;
        }
        default: break;
    }
    if (!loaded) dialog->loadResource("", "", nullptr, nullptr, nullptr, nullptr, nullptr);
    dialog->layout();
    addChild(dialog, 10);
}

void CShowMessage::showMessageSimple(const char* text, int tag, CCObject* target, SEL_MenuHandler selector) {
    // Always kind 11 and button mode 1, with no level and the default button images.
    showMessage(text, 11, nullptr, 1, tag, target, selector, nullptr, nullptr);
}

void CShowMessage::bagFullMenuCallback(CCObject* sender) {
    const int tag = static_cast<CCNode*>(sender)->getTag();
    if (tag == kTagSellCards) {
        GameInfo* info = GameInfo::getInstance();
        info->clearSellDlgInfo();
        // Zero-filled, so slots the getter does not write stay 0.
        int gids[kMaxSellCards] = {};
        int kind = 0;
        // Bag content 4, 2 and 1 pick the formation, equipment and general selections. Any other
        // value leaves kind at 0, and then no request is sent.
        switch (info->getBagContent()) {
            case 4: kind = 4; info->getSelectedFormationGid(gids, kMaxSellCards); break;
            case 2: kind = 2; info->getSelectedEquipGid(gids, kMaxSellCards); break;
            case 1: kind = 1; info->getSelectedGeneralGid(gids, kMaxSellCards); break;
            default: break;
        }
        const int count = info->getSelectedCardCount();
        // For example, 91 selected cards shows client error 64 and sends nothing. A count of 0
        // also sends nothing.
        if (count > kMaxSellCards) showMessageBox(g_clientErrorText[64], false);
        else if (count > 0 && kind != 0) gameScene::beginRequest()->snToSellCards(kind, count, gids);
    } else if (tag == kTagBuyBagSpace) {
        CTaskToolShop::autoSetup();
        CTaskManage::sendEvent(kEventItemsRequest);
    }
    // Every path, including unknown tags, closes the current message dialog.
    closeMessageDlg();
}

CCNode* CShowMessage::currentMessageDlg() { return s_messageDlg; }

void CShowMessage::setMessageDlg(CCNode* dialog) {
    // Passing the current dialog again keeps it. Passing a different one removes the old node with
    // cleanup first.
    if (s_messageDlg && s_messageDlg != dialog) s_messageDlg->removeFromParentAndCleanup(true);
    s_messageDlg = dialog;
}

void CShowMessage::removeMessageDlg(CCNode* dialog) {
    // Only forgets the pointer, and only for the current dialog; the node stays where it is.
    if (dialog && dialog == s_messageDlg) s_messageDlg = nullptr;
}

void CShowMessage::closeMessageDlg() {
    if (!s_messageDlg) return;
    CCNode* dialog = s_messageDlg;
    // The static is cleared before the removal, so it never points at the node being removed.
    s_messageDlg = nullptr;
    dialog->removeFromParentAndCleanup(true);
}

void CShowMessage::closeAllDlg() {
    CCArray* children = getChildren();
    if (!children) return;
    // Dialogs are collected first and closed afterwards, so no close happens while the children
    // array is being walked.
    std::vector<CGameDlgBase*> dialogs;
    for (unsigned i = 0; i < children->count(); ++i) {
        auto* node = static_cast<CCNode*>(children->objectAtIndex(i));
        if (auto* dialog = dynamic_cast<CGameDlgBase*>(node)) dialogs.push_back(dialog);
    }
    for (CGameDlgBase* dialog : dialogs) dialog->close();
}

void CShowMessage::showGoodsInfoDlg(int tid, int level, int kind) {
    gameScene* scene = gameScene::getCurrentScene();
    if (!scene) return;
    GameInfo* store = GameInfo::getInstance();
    // A soul is shown as the card it makes; its kind is looked up once.
    if (kind == kGoodsSoul) kind = store->GetCardType(tid);
    switch (kind) {
        case kCardGeneral: {
            GeneralCardEx card;
            store->getGeneralCardInfo(card, tid, level, 1, 0);
            store->getFateinfo(card, tid);
            scene->showGeneralCardDlg(&card, 0);
            break;
        }
        case kCardEquip: {
            EquipCardEx card;
            store->getEquipCardInfoByTid(card, tid, level);
            scene->showEquipCardDlg(&card, 0, nullptr);
            break;
        }
        case kCardSkill: {
            SkillCardEx card;
            store->getSkillCardInfoByTid(card, tid);
            scene->showSkillCardDlg(&card);
            break;
        }
        case kCardFormation: {
            FormationCardEx card;
            store->getFormationCardInfoByTid(card, tid);
            scene->showFormationCardDlg(&card, 0);
            break;
        }
        case kGoodsItem: {
            ToolInfo item;
            store->getToolInfoByTid(item, tid);
            scene->showToolInfoDlg(item, 0, 0);
            break;
        }
        case kGoodsSilver:
        // Silver and gold both open the empty card dialog with no name, image or text.
        case kGoodsGold: scene->showEmptyCardDlg(nullptr, nullptr, nullptr, 0); break;
        default: break;
    }
}

void CShowMessage::showToolInfoDlg(const ToolInfo& item, int, int) {
    LOGE("no item dialog for item %d", item.tool_tid);
}

// ---- card dialogs ----

namespace {

// Where the card dialogs stand; a tall screen moves some of them up.
constexpr float kGeneralDialogRaise = 88;
constexpr float kFormationDialogY = 180;
constexpr CCPoint kOnLineRewardAt{0, 500};
constexpr CCPoint kAddNodeAt{80, 380};
constexpr float kTeamInfoLowered = 70;
constexpr int kDialogZ = 3;
constexpr int kHelpTag = 3;

}  // namespace

void CShowMessage::showGeneralCardDlg(GeneralCardEx* card, int mode) {
    if (!card) return;
    CGameDlgBase* dialog = CCardDialogs::get().generalCardDlg(*card, mode);
    if (!dialog) return;
    // Raised by a fixed 88 on any screen with extra height, however large the extra is.
    dialog->setPosition(CCPoint(0, extraHeight() != 0 ? kGeneralDialogRaise : 0));
    addChild(dialog, kDialogZ);
}

void CShowMessage::showEquipCardDlg(EquipCardEx* card, int mode, BattleCardInfo* lineup) {
    if (!card) return;
    CGameDlgBase* dialog = CCardDialogs::get().equipCardDlg(*card, mode, lineup);
    if (!dialog) return;
    // A set card is raised by half the extra height. Any other card is centred on the design
    // height: for example, a design height of 960 and a content height of 600 give y 180.
    if (card->suittid != 0) {
        dialog->setPosition(CCPoint(0, extraHeight() / 2));
    } else {
        const float design = CGameAdapt::getInstance()->getDesignSize().height;
        dialog->setPosition(CCPoint(0, (design - dialog->getContentSize().height) / 2));
    }
    addChild(dialog, kDialogZ);
}

void CShowMessage::showFormationCardDlg(FormationCardEx* card, int mode) {
    if (!card) return;
    CGameDlgBase* dialog = CCardDialogs::get().formationCardDlg(*card, mode);
    if (!dialog) return;
    // Always 180 above the bottom, plus the whole extra height.
    dialog->setPosition(CCPoint(0, kFormationDialogY + extraHeight()));
    addChild(dialog, kDialogZ);
}

void CShowMessage::showEmptyCardDlg(const char* name, const char* image, const char* text, int kind) {
    if (CGameDlgBase* dialog = CCardDialogs::get().emptyCardDlg(name, image, text, kind)) addChild(dialog, kDialogZ);
}

void CShowMessage::showOnLineReward(int) {
    CGameDlgBase* dialog = CCardDialogs::get().onLineReward();
    if (!dialog) {
        // A null dialog from CCardDialogs is treated as the day's rewards being used up.
        showMessageBox("今日的在线奖励已领取完毕", false);
        return;
    }
    dialog->setPosition(kOnLineRewardAt);
    addChild(dialog, kDialogZ);
}

void CShowMessage::showShuoMingDlg(int topic) {
    CGameDlgBase* dialog = CCardDialogs::get().shuoMingDlg(topic);
    if (!dialog) return;
    dialog->setPosition(CCPoint(0, 0));
    // Tag 3 lets the help dialog be found among the host's children.
    addChild(dialog, kDialogZ, kHelpTag);
}

void CShowMessage::showAddNodeDlg() {
    CGameDlgBase* dialog = CCardDialogs::get().addNodeDlg();
    if (!dialog) return;
    dialog->setPosition(kAddNodeAt);
    addChild(dialog, kDialogZ);
}

void CShowMessage::showTeamInfoDlg(BattleCardInfo& lineup) {
    gameScene* scene = gameScene::getCurrentScene();
    // The dialog goes on the running scene's first CBaseLayer, not on this host. With no such
    // layer, nothing is built.
    CBaseLayer* layer = scene ? scene->firstChildOf<CBaseLayer>() : nullptr;
    if (!layer) return;
    CGameDlgBase* dialog = CCardDialogs::get().teamInfoDlg(lineup);
    if (!dialog) return;
    // For example, an extra height of 200 places the dialog at y 30.
    dialog->setPosition(CCPoint(0, extraHeight() / 2 - kTeamInfoLowered));
    layer->addChild(dialog, kDialogZ);
}

void CShowMessage::addRefreshListener(CRefreshInterface* listener) {
    // Null is ignored. Duplicates are kept, so the same listener can be refreshed twice per call.
    if (listener) m_listeners.push_back(listener);
}

void CShowMessage::removeRefreshListener(CRefreshInterface* listener) {
    // Removes every copy of the listener.
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

void CShowMessage::refreshListeners(CRefreshInterface* only) {
    // Iterates over a copy, so a refresh that adds or removes listeners does not disturb the loop.
    const std::vector<CRefreshInterface*> listeners = m_listeners;
    for (CRefreshInterface* listener : listeners) {
        if (!only || listener == only) listener->refresh();
    }
}

// ---- base layer and guide ----

bool CBaseLayer::init() { return CShowMessage::init(); }

void CBaseLayer::setGuideFactory(GuideFactory factory) { s_guideFactory = factory; }

CGuideOverlay* CBaseLayer::guideOverlay() { return s_guide; }

void CBaseLayer::onEnter() {
    CShowMessage::onEnter();
    GameInfo* info = GameInfo::getInstance();
    info->setOnBackPageState(false);
    // With function switch 6 at 1, the guide flag is cleared and the overlay is still shown,
    // skipping every step check below.
    if (info->getFunctionSwitch(6) == 1) {
        info->setNewGuideFlag(0);
        showNewGuide();
        return;
    }
    gameScene* scene = gameScene::getCurrentScene();
    // On the main-load scene the guide is neither shown nor removed.
    if (scene && scene->getSceneId() == kSceneMainLoad) return;
    const int page = info->getNewGuidePage();
    const int step = info->getNewGuideTid();
    CGameAdapt::getInstance()->adaptType = 4;
    const int adaptType = CGameAdapt::getInstance()->adaptType;
    const int subSteps = info->getsubStepCountNew(adaptType, page);
    // A step past the page's sub-step count ends the guide; removeNewGuide also resets page, step
    // and flag to 0.
    if (step > subSteps) {
        removeNewGuide();
        return;
    }
    // Step info is loaded before the decision. A zero flag or a page with no sub-steps removes the
    // guide instead of showing it.
    info->getSubStepInfoNew(adaptType, page, step);
    if (info->getNewGuideFlag() != 0 && subSteps != 0) showNewGuide();
    else removeNewGuide();
}

void CBaseLayer::onExit() {
    CMessageBoxManage::getInstance()->detach(this);
    // Runs only when this layer holds the overlay. It is removed without cleanup, so its actions
    // survive, and the retain from showNewGuide keeps it alive until the last recorded parent
    // takes it back.
    if (s_guide && s_guide->getParent() == this) {
        removeChild(s_guide, false);
        if (!s_guideParents.empty()) {
            s_guideParents.top()->addChild(s_guide);
            s_guideParents.pop();
        }
    }
    CShowMessage::onExit();
}

void CBaseLayer::showNewGuide() {
    if (!s_guide) {
        if (!s_guideFactory) return;
        s_guide = s_guideFactory();
        if (!s_guide) return;
        s_guide->retain();
    }
    CCNode* parent = s_guide->getParent();
    // Already on this layer, so there is nothing to do. An overlay with no parent is added at z 4.
    if (parent == this) return;
    if (!parent) {
        addChild(s_guide, 4);
        return;
    }
    // The old parent is remembered only when it is this layer's own parent. An overlay taken from
    // any other node is not handed back on exit.
    if (parent == getParent()) s_guideParents.push(parent);
    parent->removeChild(s_guide, false);
    addChild(s_guide);
}

void CBaseLayer::removeNewGuide() {
    if (!s_guide) return;
    // Actions and schedules stop before the final release, which balances the retain in
    // showNewGuide. The guide page, step and flag then return to 0.
    s_guide->stopAllActions();
    s_guide->unscheduleAllSelectors();
    s_guide->removeFromParentAndCleanup(true);
    s_guide->release();
    s_guide = nullptr;
    GameInfo* info = GameInfo::getInstance();
    info->setNewGuidePage(0);
    info->setNewGuideTid(0);
    info->setNewGuideFlag(0);
}

void CBaseLayer::updateNewGuide() {
    if (s_guide) s_guide->onStep();
}

// 0 when there is no overlay.
int CBaseLayer::getNewGuideState() { return s_guide ? s_guide->getState() : 0; }

}  // namespace velkor
