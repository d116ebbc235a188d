/*
 * Shows a lineup's eight companion slots as a sliding menu, a scrolling list of each lineup
 * general's fates, and decorations that include the count of active fates. init makes the slot
 * items and builds the fate list, which counts m_active. It then loads the companions into the
 * slots and only after that adds the decorations, so the count label reads the finished total.
 * Null lineups fall back to the store's team and companions. A slot tap sets the store's bag
 * state, then opens the bag for an empty own slot or the general dialog for a filled one.
 */
#include "cards/TeamButtenCompanionsLayer.h"

#include <algorithm>

#include "CCLabelBMFont.h"
#include "CCSprite.h"
#include "cards/CardArt.h"
#include "cards/CardDlgBase.h"
#include "cards/TeamInfoTittleSimple.h"
#include "data/BattleCardInfo.h"
#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "framework/CreateNode.h"
#include "framework/GameLabel.h"
#include "framework/LabelMgr.h"
#include "framework/LoadInfo.h"
#include "framework/MenuHelper.h"
#include "framework/NodeRow.h"
#include "framework/ScrollView.h"
#include "gamescene.h"
#include "tcpengine/util/log.h"

using namespace cocos2d;
using namespace velkor;

namespace {

constexpr CCPoint kMenuNodeAt{0, -114};
constexpr int kStarFont = 1900;
constexpr int kCountFont = 2700;
constexpr const char* kFateFont = "word_62.fnt";
constexpr float kTextWidth = 216;
constexpr float kGeneralStep = 40;
constexpr float kEntryGap = 5;
constexpr float kListBase = 501;
constexpr ccColor3B kActive{40, 155, 62};
constexpr ccColor3B kDescription{8, 8, 8};
constexpr ccColor3B kExplanation{170, 51, 39};
constexpr int kCompanionFilter = 9;
constexpr int kTakeOffMode = 0x20;

// The eight slots by tag: left column 1 to 4, right column 5 to 8; each y
// grows by the given ninths of the tall screen's extra height.
struct Slot {
    CCPoint at;
    int ninths;
};
// Index k-1 holds slot tag k. With 90 points of extra height, slot 1 rises 70 and slot 4 rises 10.
constexpr Slot kSlotLook[CTeamButtenCompanionsLayer::kSlots] = {
    {{3, 617}, 7}, {{3, 463}, 5}, {{3, 304}, 3}, {{3, 145}, 1},
    {{507, 617}, 7}, {{507, 463}, 5}, {{507, 304}, 3}, {{507, 145}, 1},
};

constexpr NodeRow kNameBack = frameNode("UI_button_new_xhb0002.png").at(162, 488);
constexpr NodeRow kGeneralName = emptyNode().anchored(0.5f, 0.5f).at(162, 488);
constexpr NodeRow kFateName = emptyNode().anchored(0, 1).at(12, 464);
constexpr NodeRow kFateText = emptyNode().anchored(0, 1).at(100, 464);
constexpr NodeRow kListEnd = frameNode("UI_button_new_xhb0001.png").at(165, 516);
constexpr CCSize kFateView{320, 541};
constexpr CCPoint kFateViewAt{161, 188};

}  // namespace

CTeamButtenCompanionsLayer* CTeamButtenCompanionsLayer::create(int selected, BattleCardInfo* lineup,
                                                               BattleCardInfo* companions) {
    return createNode<CTeamButtenCompanionsLayer>(selected, lineup, companions);
}

bool CTeamButtenCompanionsLayer::ownLineup() const { return m_lineup->isStateTeam(); }

bool CTeamButtenCompanionsLayer::init(int selected, BattleCardInfo* lineup, BattleCardInfo* companions) {
    if (!CCLayer::init()) return false;
    GameInfo* store = GameInfo::getInstance();
    const int playerLevel = store->getPlayerInfo().level;
    m_lineup = lineup;
    if (!m_lineup) {
        m_lineup = &store->getBattleCardInfo();
        m_lineup->setPlayerLevel(playerLevel);
    }
    m_companions = companions;
    if (!m_companions) {
        m_companions = &store->getLittleFriendsCardInfo();
        m_companions->setPlayerLevel(playerLevel);
    }
    const int scene = GameInfo::runningSceneId();
    // There is no extra height in the TongQueTai scene or for another player's lineup; otherwise
    // the adapt offset moves the slots, the fate view and the decorations.
    m_offY = scene == kSceneTongQueTai || !ownLineup() ? 0 : GameInfo::getAdaptOffsetX(1.0f);
    // Slot locks compare against the player's level in the team scene and against the other
    // companions' level elsewhere.
    m_level = static_cast<int16_t>(scene == kSceneTeam ? playerLevel : store->getOtherLittleFriendLevel());
    m_selected = selected;
    m_menuNode = placeNode(this, emptyNode().at(kMenuNodeAt.x, kMenuNodeAt.y));
    CGameMenuHelper builder;
    for (int k = 1; k <= kSlots; ++k) {
        const Slot& slot = kSlotLook[k - 1];
        CLoadInfo* item = CLoadInfo::create(this, menu_selector(CTeamButtenCompanionsLayer::onCompanionMenu), nullptr, true);
        item->setAnchorPoint(CCPoint(0, 0));
        item->setPosition(CCPoint(slot.at.x, slot.at.y + slot.ninths * m_offY / 9));
        item->setTag(k);
        m_items[k - 1] = item;
        builder.addMenuItem(item);
    }
    builder.createLimitSlidingMenu(m_menuNode);
    buildFateList();
    reLoadInfo();
    addDecorations();
    return true;
}

CLoadInfo* CTeamButtenCompanionsLayer::getSlotItem(int position) const {
    // Positions outside 1 to 8 give null, so reLoadInfo skips companions with such a pos_index.
    return position >= 1 && position <= kSlots ? m_items[position - 1] : nullptr;
}

int CTeamButtenCompanionsLayer::unlockLevel(int k) const {
    const int32_t* levels = GameInfo::getInstance()->getlittleFriendLimitLevel();
    // With no level table or an out-of-range slot the unlock level is 0, which never exceeds
    // m_level, so the slot stays open.
    return levels && k >= 1 && k <= kSlots ? levels[k - 1] : 0;
}

void CTeamButtenCompanionsLayer::buildFateList() {
    m_fateContent = CCNode::create();
    m_listHeight = 0;
    m_active = 0;
    const unsigned count = m_lineup->getBattleComposeSize();
    const unsigned shown = std::min<unsigned>(count, CTeamInfoTittleSimple::kMaxGenerals);
    if (count > shown) LOGE("a lineup of %u generals; the fate list shows the first %u", count, shown);
    m_fateNodes.assign(shown, nullptr);
    for (unsigned i = 0; i < shown; ++i) {
        CCNode* node = CCNode::create();
        m_fateNodes[i] = node;
        GeneralCardEx g;
        m_lineup->getGeneralInBattleByIndex(g, i);
        // An empty lineup slot keeps its empty node, which is still added to the content, and adds
        // no height.
        if (g.gid == 0) continue;
        const CCPoint top(0, -m_listHeight);
        placeNode(node, kNameBack, top);
        placeMade(node, CLAbelMgr::getInstance()->createLabel(g.name, kStarFont + g.star), kGeneralName, top);
        // Fates can be active only for a general found in the lineup by gid, and then only those
        // whose id is among its skill tids.
        const bool placed = m_lineup->findIndexByGid(g.gid) != -1;
        float y = 0;
        for (const auto& [id, fate] : g.fates) {
            const bool active =
                placed && std::find(g.skill_tids.begin(), g.skill_tids.end(), static_cast<int16_t>(id)) != g.skill_tids.end();
            const CCPoint at(0, -y - m_listHeight);
            CCLabelBMFont* name = CLAbelMgr::getInstance()->createLabelByName(fate.chosen_name, kFateFont);
            if (name) name->setColor(active ? kActive : kGreyedText);
            placeMade(node, name, kFateName, at);
            CCNode* text = nullptr;
            // Active fates show the description and the explanation as two coloured segments and
            // count toward m_active; inactive ones show as one grey string.
            if (active) {
                // Script texts go in as plain segments: nothing in them is read as markup.
                CGameLabelCustom* label = CGameLabelCustom::create();
                label->setMaxWidth(static_cast<int>(kTextWidth));
                CGameLabelCustom::FontInfo font;
                std::snprintf(font.fontName, sizeof font.fontName, "%s", kFateFont);
                font.type = 2;
                font.color = kDescription;
                label->addText(font, fate.description);
                font.color = kExplanation;
                label->addText(font, fate.chosen_explanation);
                text = label;
                ++m_active;
            } else {
                CCLabelBMFont* label = CCLabelBMFont::create(
                    formatted("%s %s", fate.description, fate.chosen_explanation).c_str(), kFateFont, kTextWidth,
                    kCCTextAlignmentLeft);
                if (label) label->setColor(kGreyedText);
                text = label;
            }
            placeMade(node, text, kFateText, at);
            // Each entry moves down by its text's height plus 5, truncated to a whole point; a
            // missing label adds only the gap.
            y = static_cast<int>(y + (text ? text->getContentSize().height : 0) + kEntryGap);
        }
        m_listHeight += y + kGeneralStep;
    }
    // Every node is raised by the list height less 501, and the content is 541 plus that high.
    // Example: a 700-point list gives a base of 199, content 740 high, and an offset of -199 that
    // shows the top.
    const float base = m_listHeight - kListBase;
    for (CCNode* node : m_fateNodes) placeMade(m_fateContent, node, emptyNode(), {0, base});
    placeNode(m_fateContent, kListEnd, {0, base});
    m_fateContent->setContentSize(CCSize(kFateView.width, kFateView.height + base));
    m_fateView = CScrollView::create();
    m_fateView->setViewSize(kFateView);
    m_fateView->setContainer(m_fateContent);
    m_fateView->setContentSize(m_fateContent->getContentSize());
    m_fateView->setContentOffset(CCPoint(0, kFateView.height - m_fateContent->getContentSize().height), false);
    m_fateView->setGlide(false);
    m_fateView->setTouchEnabled(true);
    m_fateView->setDirection(extension::kCCScrollViewDirectionVertical);
    // The view rises with the slots by four ninths of the extra height, less the menu node's 114.
    placeMade(this, m_fateView, emptyNode().at(kFateViewAt.x, kFateViewAt.y + 4 * m_offY / 9 + kMenuNodeAt.y));
}

void CTeamButtenCompanionsLayer::addDecorations() {
    // Decorations sit in the menu node and rise by four ninths of the extra height; the top frame
    // rises by nine tenths of it.
    const float up = 4 * m_offY / 9;
    placeNode(m_menuNode, frameNode("UI_button_new_xhb0004.png").anchored(0, 0).at(148, 125 + up));
    placeNode(m_menuNode, frameNode("UI_button_new_xhb0003.png").anchored(0, 0).at(164, 152 + up));
    placeMade(m_menuNode, CLAbelMgr::getInstance()->createLabel(formatted("%d", m_active).c_str(), kCountFont),
              emptyNode().anchored(0.5f, 0.5f).at(435, 167 + up).scaled(0.8f));
    placeNode(m_menuNode, frameNode("UI_button_new_xhb0005.png").anchored(0, 0).at(36, 740 + 9 * m_offY / 10));
}

void CTeamButtenCompanionsLayer::reLoadInfo() {
    // All slots are cleared first, so a companion that is gone leaves no card behind.
    for (CLoadInfo* item : m_items) item->clear();
    for (unsigned j = 0; j < m_companions->getBattleComposeSize(); ++j) {
        BattleCardEx c;
        m_companions->getGeneralInBattleDetail(c, j);
        CLoadInfo* item = getSlotItem(c.pos_index);
        if (!item) continue;
        // Only a plain image name is set as the background; the flag tells whether the card is a
        // general.
        if (isPlainImageName(c.general_small_image)) item->setBackground(c.general_small_image, c.card_type == kCardGeneral);
        item->setCard(c.name, c.star, false, true);
    }
    GameInfo::getInstance()->getLittleFriendLevel();
    for (int k = 1; k <= kSlots; ++k)
        if (unlockLevel(k) > m_level) m_items[k - 1]->setLocked(true, unlockLevel(k));
}

void CTeamButtenCompanionsLayer::onCompanionMenu(CCObject* sender) {
    const int tag = static_cast<CCNode*>(sender)->getTag();
    GameInfo* store = GameInfo::getInstance();
    // The store's bag state and m_selected are set before the lock test, so a locked slot still
    // changes them; only the opening is refused.
    store->setLittleFriendFlag(tag);
    store->getLittleFriendLevel();
    store->setBagContent(bag::kGenerals);
    store->setBagStatu(bag::kSelectStatus);
    store->setBagFlag(bag::kGenerals);
    store->setBagFilter(bag::kFilterInTeam, 1);
    m_selected = tag;
    if (unlockLevel(tag) > m_level) return;
    store->setBagFlag(bag::kGenerals);
    store->setBagContent(bag::kGenerals);
    const int gid = m_companions->getGeneralByPos(tag).gid;
    gameScene* scene = gameScene::getCurrentScene();
    // gid 0 is an empty slot: for another player's lineup it only shows a notice, and for the own
    // lineup it opens the general bag filtered to companions.
    if (gid == 0) {
        if (!ownLineup()) {
            showNotice("对其他玩家小伙伴只能进行查看操作");
            return;
        }
        store->setBagFilter(bag::kFilterKind, kCompanionFilter);
        if (scene) scene->onBagSelect(bag::kGenerals);
        return;
    }
    // gid -1 means the slot's data is still loading.
    if (gid == -1) {
        showNotice("数据加载中...");
        return;
    }
    GeneralCardEx companion;
    m_companions->getGeneralInBattleByPos(companion, tag);
    // For the own lineup the dialog mode is the card type plus kTakeOffMode; for any other lineup
    // it is 0.
    if (scene) scene->showGeneralCardDlg(&companion, ownLineup() ? companion.card_type + kTakeOffMode : 0);
}
