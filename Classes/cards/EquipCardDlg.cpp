/*
 * Builds the detail dialog of an equipment card in two forms that share CEquipCardDlgBase: a plain
 * one with the card's fate list, and one for a set piece with its set view. Both hold the big
 * card, the info and the base and bonus lines in a content node, fill them in setEquipCard and
 * then lay them out above the fate list or set view. The content sits either inside a frame fitted
 * to it or in a scroll view when it is too tall. The content node is retained from init until it
 * is placed. initMenu picks the action row by mode, and its handlers act through the scene, the
 * game store and server requests.
 */
#include "cards/EquipCardDlg.h"

#include <iterator>

#include "CCLabelBMFont.h"
#include "CCScale9Sprite.h"
#include "cards/CardArt.h"
#include "cards/CardLinks.h"
#include "cards/EquipCardInfo.h"
#include "cards/EquipInfo.h"
#include "cards/GameCardBig.h"
#include "cards/SuitInfo.h"
#include "cards/ValueLabels.h"
#include "data/GameInfo.h"
#include "framework/CreateNode.h"
#include "framework/NodeRow.h"
#include "framework/ScrollView.h"
#include "framework/ShowResult.h"
#include "gamescene.h"
#include "tcpengine/session.h"

using namespace cocos2d;

namespace velkor {

namespace {

constexpr CCSize kDialogSize{640, 923};
constexpr NodeRow kBigCard = emptyNode().at(7, 0);
constexpr NodeRow kColumn = emptyNode().at(342, 0);
constexpr CCPoint kBaseLines[] = {{26, 190}, {26, 155}, {26, 120}};
constexpr CCPoint kBonusLines[] = {{26, 50}, {26, 15}};
constexpr NodeRow kTitle = fontLabel(2900).anchored(0, 0).at(250, 867);
constexpr NodeRow kSuitTitle = fontLabel(2900, "套装信息").anchored(0, 0).at(250, 872);
constexpr CCPoint kContentAt{7, 85};
// A short content keeps the frame this much taller than itself, its title
// this much above its top.
constexpr int kFrameAboveContent = 159;
constexpr int kTitleAboveContent = 105;
constexpr float kBadgeX = 220;

constexpr int kFirstTreasure = 4;
constexpr int kLastKind = 6;
constexpr int16_t kLockEquip = 2;
constexpr int16_t kLockTreasure = 3;
// Whole bonuses of treasures come 10000 times larger than equipment's; every
// rate 100 times larger than its line shows.
constexpr int kTreasureScale = 10000;
constexpr int kRateScale = 100;
constexpr int kBagFlagEquip = 2;
constexpr int kLevelUpCount = 1;
constexpr int kFourAcross = 4;

// Kinds 4 to 6 are treasures and 1 to 6 are known kinds; kinds above 6 are neither.
bool isTreasure(int kind) { return kind >= kFirstTreasure && kind <= kLastKind; }
bool isKnownKind(int kind) { return kind >= 1 && kind <= kLastKind; }

// Each entry appears when its mode bit is set; the lock entry has no text here because initMenu
// picks it from the card's kind and lock flag.
constexpr CardButton kButtons[] = {
    {CEquipCardDlgBase::kModeChange, 0, "更换", CEquipCardDlgBase::kTagChange},
    {CEquipCardDlgBase::kModeTakeOff, 0, "卸下", CEquipCardDlgBase::kTagTakeOff},
    {CEquipCardDlgBase::kModeStrengthen, 0, "强化", CEquipCardDlgBase::kTagStrengthen},
    {CEquipCardDlgBase::kModeInlay, 0, "镶嵌", CEquipCardDlgBase::kTagInlay},
    {CEquipCardDlgBase::kModeLock, 0, nullptr, CEquipCardDlgBase::kTagLock},
};
// Rows of four or more take the wider buttons.
constexpr CGameMenuHelper::_tMenuItem kWideLook = {
    .normal = "UI_button_new_wjbb0004.png",
    .selected = "UI_button_new_wjbb0004_1.png",
    .disabled = "UI_button_new_wjbb0004_2.png",
    .normalFont = 8,
    .selectedFont = 8,
};

const char* lockText(int kind, bool locked) {
    if (isTreasure(kind)) return locked ? "宝物解锁" : "宝物加锁";
    return locked ? "装备解锁" : "装备加锁";
}

}  // namespace

// ---- shared part ----

CEquipCardDlgBase::~CEquipCardDlgBase() {
    // Releases only when the content was never placed, balancing the retain in keepContent.
    if (m_contentHeld) m_content->release();
}

bool CEquipCardDlgBase::init() {
    if (!initWithFrame("UI_button_sctck000.png", kDialogSize)) return false;
    m_info = CEquipInfo::create();
    m_baseLines = CValueLabels::create();
    m_bonusLines = CValueLabelsEx::create();
    if (!m_info || !m_baseLines || !m_bonusLines) return false;
    m_baseLines->setBackFlag(true);
    for (const CCPoint& at : kBaseLines) m_baseLines->addPosition(at);
    m_bonusLines->setBackFlag(true);
    for (const CCPoint& at : kBonusLines) m_bonusLines->addPosition(at);
    return true;
}

void CEquipCardDlgBase::keepContent(CCNode* content) {
    m_content = content;
    m_content->setAnchorPoint(CCPoint(0, 0));
    // Held until contentPlaced, so the node survives between init and layout while it has no
    // parent.
    m_content->retain();
    m_contentHeld = true;
}

void CEquipCardDlgBase::contentPlaced() {
    if (!m_contentHeld) return;
    m_contentHeld = false;
    m_content->release();
}

void CEquipCardDlgBase::raiseParts(float y) {
    // Every part is lifted to the top of the fate list or set view, which stay at the content's
    // origin below them.
    for (CCNode* part : {static_cast<CCNode*>(getBigCard()), static_cast<CCNode*>(m_info),
                         static_cast<CCNode*>(m_baseLines), static_cast<CCNode*>(m_bonusLines)})
        part->setPositionY(y);
}

void CEquipCardDlgBase::setEquipCard(const EquipCardEx& card) {
    m_card = card;
    getBigCard()->setEquipCard(&m_card);
    const gameAttribute& a = m_card.attrs;
    m_baseLines->clear();
    m_baseLines->addValue("攻击:", a.attack);
    m_baseLines->addValue("防御:", a.defense);
    m_baseLines->addValue("速度:", a.quickattack);
    m_baseLines->addValue("血量:", a.healthpower);
    m_baseLines->addRate("暴击:", a.criticalattack * kRateScale);
    m_baseLines->addRate("闪避:", a.dodge * kRateScale);
    m_baseLines->addRate("命中:", a.hitRate * kRateScale);
    m_baseLines->addRate("韧性:", a.tough * kRateScale);

    // Eight bonuses for the template and star, read as four whole values followed by four rates;
    // the array starts zeroed.
    int32_t bonus[8] = {};
    GameInfo* store = GameInfo::getInstance();
    store->getEquipPropertyAddition(m_card.tid, m_card.star, bonus);
    // Treasures and kinds above 6 divide their whole bonuses by 10000, so a stored 1230000 shows
    // 123; other equipment shows them as stored. Rates are divided by 100 either way.
    const int whole = isTreasure(m_card.kind) || m_card.kind > kLastKind ? kTreasureScale : 1;
    m_bonusLines->clear();
    m_bonusLines->addValue("攻击:", bonus[0] / whole);
    m_bonusLines->addValue("防御:", bonus[1] / whole);
    m_bonusLines->addValue("速度:", bonus[2] / whole);
    m_bonusLines->addValue("血量:", bonus[3] / whole);
    m_bonusLines->addRatePlus("暴击:", bonus[4] / kRateScale);
    m_bonusLines->addRatePlus("闪避:", bonus[5] / kRateScale);
    m_bonusLines->addRatePlus("韧性:", bonus[6] / kRateScale);
    m_bonusLines->addRatePlus("命中:", bonus[7] / kRateScale);

    m_info->setIntroduce(m_card.introduce);
    m_info->setLevel(m_card.level, store->getMaxLevelbystar(m_card.star, m_card.level));
    m_info->setName(m_card.name);
}

void CEquipCardDlgBase::initMenu(int mode, const EquipCardEx& card) {
    // Kept before the row is built, so the lock text and badge follow the card's current flag and
    // the lock request targets this card.
    const bool locked = keepLockTarget(card);
    std::vector<CGameMenuHelper::_tMenuItem> row = buttonsFor(kButtons, mode, kWideLook);
    for (CGameMenuHelper::_tMenuItem& item : row) {
        // Rows of fewer than four buttons switch back to the narrower look; four or more keep the
        // wide one.
        if (row.size() < kFourAcross) {
            item.normal = kCardButtonLook.normal;
            item.selected = kCardButtonLook.selected;
            item.disabled = kCardButtonLook.disabled;
        }
        if (item.tag != kTagLock) continue;
        // Kinds below 4 lock with request kind 2, and every other kind, including those above 6,
        // locks with 3.
        m_lockKind = card.kind < kFirstTreasure ? kLockEquip : kLockTreasure;
        item.text = lockText(card.kind, locked);
        item.textScale = 0.8f;
        addLockBadge(locked, kBadgeX);
    }
    addButtonRow(row, menu_selector(CEquipCardDlgBase::onMenu));
}

void CEquipCardDlgBase::onMenu(CCObject* sender) {
    // Several cases below close the dialog or change the scene; the retain keeps this dialog and
    // m_card alive until the switch ends.
    const CKeepAlive alive(this);
    gameScene* scene = gameScene::getCurrentScene();
    GameInfo* store = GameInfo::getInstance();
    const int kind = m_card.kind;
    switch (static_cast<CCNode*>(sender)->getTag()) {
        case kTagChange:
            close();
            // Opens the bag in select mode for equipment, filtered to this kind. An unknown kind
            // still sets the status and flag but opens nothing.
            store->setBagStatu(bag::kSelectStatus);
            store->setBagFlag(kBagFlagEquip);
            if (isKnownKind(kind)) {
                store->setBagFilter(bag::kFilterKind, kind);
                if (scene) scene->onBagSelect(bag::kEquipment);
            }
            break;
        case kTagTakeOff:
            close();
            if (isKnownKind(kind) && scene) scene->takeOffEquip(kind);
            break;
        case kTagStrengthen:
            // Treasures go to their level-up scene, and the scene running after the go-to is
            // handed the card; other equipment gets the strengthening dialog over the current
            // scene. The dialog closes either way, after the hand-off.
            if (isTreasure(kind)) {
                if (scene) scene->goToBaoWuShengJiScene(true);
                CCardLinks::get().setLevelUpCard(gameScene::getCurrentScene(), m_card);
            } else {
                showLevelUpDialog(CCardLinks::get().createEquipLevelUp(m_card, kLevelUpCount));
            }
            close();
            break;
        case kTagInlay:
            // Inlay leaves the dialog open and asks the server for the gem info of the kept card.
            store->setOldEquipGid(m_lockGid);
            gameScene::beginRequest()->snToGetEquipGemInfo(m_lockGid);
            break;
        case kTagLock: requestLock(m_lockKind); break;
        default: break;
    }
}

// ---- equipment of no set ----

CEquipCardDlg* CEquipCardDlg::create() { return createNode<CEquipCardDlg>(); }

bool CEquipCardDlg::init() {
    if (!CEquipCardDlgBase::init()) return false;
    // The new node is autoreleased, so keepContent's retain is what holds it until layout places
    // it.
    keepContent(CCNode::create());
    m_fates = CEquipCardInfo::create();
    // The fate list sits at the content's origin; layout raises the other parts above it.
    placeMade(content(), m_fates, emptyNode());
    placeMade(content(), getBigCard(), kBigCard);
    placeMade(content(), m_info, kColumn);
    placeMade(content(), m_baseLines, kColumn);
    placeMade(content(), m_bonusLines, kColumn);
    return m_fates != nullptr;
}

void CEquipCardDlg::setEquipCard(const EquipCardEx& card) {
    m_title = placeNode(this, kTitle, {}, isTreasure(card.kind) ? "宝物信息" : "装备信息");
    CEquipCardDlgBase::setEquipCard(card);
    // The fate list is filled before layout reads its size.
    m_fates->setFateInfo(m_card.tid);
    layout();
}

void CEquipCardDlg::layout() {
    const CCSize fates = m_fates->getContentSize();
    raiseParts(fates.height);
    // The content's height reaches the top of the info column.
    const CCSize size(fates.width, m_info->getPositionY() + m_info->getContentSize().height);
    CCNode* node = content();
    node->setContentSize(size);
    node->setPositionX(0);
    const int c = static_cast<int>(size.height);
    const CCSize frame = m_frame ? m_frame->getContentSize() : getContentSize();
    const int frameHeight = static_cast<int>(frame.height);
    // Short content goes straight into the dialog and the frame shrinks to fit: a 500-high content
    // gives a 659-high frame with the title at 605. With the first frame height of 923, content of
    // 764 or more scrolls instead.
    if (c < frameHeight - kFrameAboveContent) {
        node->setPosition(kContentAt);
        addChild(node);
        if (m_title) m_title->setPositionY(static_cast<float>(c + kTitleAboveContent));
        const CCSize fitted(static_cast<int>(frame.width), static_cast<float>(c + kFrameAboveContent));
        resizeFrame(fitted);
        setContentSize(fitted);
    } else {
        // Offset so the content's top meets the top of the 773-high view: a 900-high content
        // starts at -127.
        node->setPositionY(kContentView.height - c);
        m_view = addContentView(node, size);
    }
    // Both branches gave the content a parent, so the extra retain is dropped.
    contentPlaced();
}

// ---- equipment of a set ----

CSuitCardDlg* CSuitCardDlg::create() { return createNode<CSuitCardDlg>(); }

bool CSuitCardDlg::init() {
    if (!CEquipCardDlgBase::init()) return false;
    // The player's own lineup serves until setCardList gives another.
    m_lineup = &GameInfo::getInstance()->getBattleCardInfo();
    m_suit = CSuitInfo::create();
    if (!m_suit) return false;
    keepContent(CCNode::create());
    placeMade(content(), getBigCard(), kBigCard);
    placeMade(content(), m_info, kColumn);
    placeMade(content(), m_baseLines, kColumn);
    placeMade(content(), m_bonusLines, kColumn);
    placeMade(content(), m_suit, emptyNode());
    return true;
}

void CSuitCardDlg::setCardList(BattleCardInfo* lineup) {
    // A null lineup keeps the current one.
    if (!lineup) return;
    m_lineup = lineup;
    m_suit->setCardList(lineup);
}

void CSuitCardDlg::setSuitCard(const EquipCardEx& card) {
    // The title is placed once, so later calls from onSuitItem reuse it.
    if (!m_title) m_title = placeNode(this, kSuitTitle);
    m_suitCard = card;
    // Taps in the set view come back to onSuitItem with the tapped node as the sender.
    m_suit->setTouchCallback(this, menu_selector(CSuitCardDlg::onSuitItem), CCRect(0, 0, 0, 0));
    m_suit->setSuitInfo(m_suitCard);
}

void CSuitCardDlg::setEquipCard(const EquipCardEx& card) {
    CEquipCardDlgBase::setEquipCard(card);
    layout();
}

void CSuitCardDlg::layout() {
    const CCSize info = m_suit->getInfoSize();
    raiseParts(info.height);
    const CCSize size(info.width, m_info->getPositionY() + m_info->getContentSize().height);
    CCNode* node = content();
    node->setContentSize(size);
    // Top-aligned in the 773-high view, as in the plain dialog's scrolling case.
    node->setPosition(CCPoint(0, kContentView.height - size.height));
    // The view is made on the first layout only; later layouts, after switching pieces, only
    // resize it.
    if (!m_view) {
        m_view = addContentView(node, size);
        contentPlaced();
    }
    m_view->setContentSize(size);
}

void CSuitCardDlg::onSuitItem(CCObject* sender) {
    auto* node = static_cast<CCNode*>(sender);
    const int tag = node->getTag();
    GameInfo* store = GameInfo::getInstance();
    if (tag == CShowResult::kTagFromOwner) {
        // The grid asks which tag a piece's tap area takes: the piece's template id.
        suitClientInfo suit{};
        store->getSuitInfoClient(m_suitCard.suittid, suit);
        if (auto* answer = dynamic_cast<CCNode*>(node->getUserObject())) {
            const int index = answer->getTag();
            // Indices outside the member list leave the tag unchanged.
            if (index >= 0 && index < static_cast<int>(std::size(suit.members))) answer->setTag(suit.members[index]);
        }
        return;
    }
    // Tapping the set's own card or the one already shown does nothing.
    if (tag == m_suitCard.tid || tag == m_card.tid) return;
    // When the set card's owner is in the lineup, a piece of kind 1 or 2 that it wears is shown
    // from the lineup.
    const int slot = m_lineup->findIndexByGid(m_suitCard.idx_owner);
    if (slot >= 0) {
        for (int kind : {1, 2}) {
            EquipCardEx worn;
            m_lineup->getEquipByKind(worn, static_cast<unsigned>(slot), kind);
            if (worn.tid == tag) {
                setEquipCard(worn);
                return;
            }
        }
    }
    // Otherwise the piece is built from the store at the set card's star and becomes both the set
    // card and the shown card, refilling the set view.
    EquipCardEx piece;
    store->getEquipCardInfoByTid(piece, tag, m_suitCard.star);
    setSuitCard(piece);
    setEquipCard(piece);
}

}  // namespace velkor
