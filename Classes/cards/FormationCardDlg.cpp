/*
 * Implements the formation card dialog. init builds the frame, title and a content node holding
 * the big card, a CFormationInfo column and a CValueLabelsEx list. setFormationCard fills these
 * from a card, and initMenu adds the buttons whose taps reach onMenu. The file also holds the
 * attribute name table and a host factory that never makes a dialog.
 */
#include "cards/FormationCardDlg.h"

#include "cards/CardArt.h"
#include "cards/CardLinks.h"
#include "cards/EquipInfo.h"
#include "cards/GameCardBig.h"
#include "cards/ValueLabels.h"
#include "data/GameInfo.h"
#include "framework/CreateNode.h"
#include "framework/GameAdapt.h"
#include "framework/NodeRow.h"
#include "gamescene.h"
#include "tcpengine/session.h"

using namespace cocos2d;

namespace velkor {

namespace {

constexpr CCSize kDialogSize{640, 595};
constexpr NodeRow kTitle = fontLabel(2900, "阵型信息").anchored(0, 0).at(250, 540);
constexpr NodeRow kContent = emptyNode().at(10, 80);
constexpr NodeRow kBigCard = emptyNode().at(7, 0);
constexpr NodeRow kInfo = emptyNode().at(342, 0);
constexpr NodeRow kRows = emptyNode().at(342, -40);
// Line slots 35 apart, top down; setFormationCard adds three lines.
constexpr CCPoint kRowPositions[] = {{26, 125}, {26, 90}, {26, 55}, {26, 20}};
constexpr float kBadgeX = 420;
constexpr int16_t kLockFormation = 4;
constexpr int kBagFlagFormations = 3;
constexpr int kLevelUpCount = 1;

constexpr const char* kAttributeNames[] = {"", "攻击", "防御", "法术", "法防", "速度", "血量", "暴击", "闪避", "抗暴", "命中"};

// Pairs each mode bit with its button's tag; the lock button has no text here because initMenu
// writes it from the card's lock state.
constexpr CardButton kButtons[] = {
    {CFormationCardDlg::kModeChange, 0, "更换", CFormationCardDlg::kTagChange},
    {CFormationCardDlg::kModeStrengthen, 0, "强化", CFormationCardDlg::kTagStrengthen},
    {CFormationCardDlg::kModeLock, 0, nullptr, CFormationCardDlg::kTagLock},
};

// The shared button look with its disabled image removed and its text moved 2 down.
constexpr CGameMenuHelper::_tMenuItem kButtonLook = [] {
    CGameMenuHelper::_tMenuItem look = kCardButtonLook;
    look.disabled = nullptr;
    look.textOffset = {0, -2};
    return look;
}();

}  // namespace

const char* formationAttributeName(int kind) {
    // Kinds below 0 or past the table, such as 11, give an empty name.
    if (kind < 0 || kind >= static_cast<int>(std::size(kAttributeNames))) return "";
    return kAttributeNames[kind];
}

// Every argument is ignored.
CCardDlgBase* createEmptyCardDlg(const char*, const char*, const char*, int) { return nullptr; }

CFormationCardDlg* CFormationCardDlg::create() { return createNode<CFormationCardDlg>(); }

bool CFormationCardDlg::init() {
    if (!initWithFrame("UI_button_sctck000.png", kDialogSize)) return false;
    placeNode(this, kTitle);
    m_content = placeNode(this, kContent);
    placeMade(m_content, getBigCard(), kBigCard);
    m_info = placeMade(m_content, CFormationInfo::create(), kInfo);
    m_rows = placeMade(m_content, CValueLabelsEx::create(), kRows);
    // Only the column and the list are checked; init fails without them.
    if (!m_info || !m_rows) return false;
    m_rows->setBackFlag(true);
    for (const CCPoint& at : kRowPositions) m_rows->addPosition(at);
    return true;
}

void CFormationCardDlg::setFormationCard(const FormationCardEx& card) {
    // Copied first so the big card gets a pointer to the dialog's own copy rather than the
    // caller's.
    m_card = card;
    getBigCard()->setFormationCard(&m_card);
    struct Row {
        const char* caption;
        int16_t kind;
        int32_t value;
    };
    const Row rows[] = {{"前军:", m_card.row1type1, m_card.row1type1value},
                        {"中军:", m_card.row2type1, m_card.row2type1value},
                        {"后军:", m_card.row3type1, m_card.row3type1value}};
    // Clearing first makes a second call replace the lines instead of appending.
    m_rows->clear();
    for (const Row& row : rows)
        m_rows->addTypedValue(row.caption, formationAttributeName(row.kind),
                              formatted("+%5.2f%%", static_cast<double>(row.value)).c_str());
    m_info->setIntroduce(m_card.introduce);
    m_info->setName(m_card.name);
    m_info->setLevel(m_card.level, GameInfo::getInstance()->getMaxLevelbystar(m_card.star, m_card.level));
}

void CFormationCardDlg::initMenu(int mode, const FormationCardEx& card) {
    // The returned lock state picks the lock button's text and whether the badge shows as locked.
    const bool locked = keepLockTarget(card);
    std::vector<CGameMenuHelper::_tMenuItem> row = buttonsFor(kButtons, mode, kButtonLook);
    for (CGameMenuHelper::_tMenuItem& item : row) {
        if (item.tag != kTagLock) continue;
        item.text = locked ? "阵型解锁" : "阵型加锁";
        item.textScale = 0.8f;
        // The badge at x 420 is added only when the mode puts a lock button in the row.
        addLockBadge(locked, kBadgeX);
    }
    addButtonRow(row, menu_selector(CFormationCardDlg::onMenu));
}

void CFormationCardDlg::onMenu(CCObject* sender) {
    // Holds the dialog until the handler returns, since two cases call close() before the end.
    const CKeepAlive alive(this);
    GameInfo* store = GameInfo::getInstance();
    switch (static_cast<CCNode*>(sender)->getTag()) {
        case kTagLock: requestLock(kLockFormation); break;
        case kTagChange:
            // Filters, content, flag and select status are all set before onBagSelect opens the
            // bag; only then does this dialog close.
            bag::showAllStars();
            store->setBagFilter(bag::kFilterInTeam, 1);
            store->setBagFilter(bag::kFilterKind, 1);
            store->setBagContent(bag::kFormations);
            store->setBagFlag(kBagFlagFormations);
            store->setBagStatu(bag::kSelectStatus);
            if (gameScene* scene = gameScene::getCurrentScene()) scene->onBagSelect(bag::kFormations);
            close();
            break;
        case kTagStrengthen:
            // Builds the level-up dialog from the stored card with a count of 1, shows it, then
            // closes this one.
            showLevelUpDialog(CCardLinks::get().createFormationLevelUp(m_card, kLevelUpCount));
            close();
            break;
        default: break;
    }
}

}  // namespace velkor
