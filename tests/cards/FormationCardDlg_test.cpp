/*
 * Checks the formation card dialog. It shows one line per army row with an attribute name and a
 * percentage bonus, adds buttons by mode bit, and names attribute kinds through
 * formationAttributeName.
 */
#include "cards/FormationCardDlg.h"

#include "CCLabelTTF.h"
#include "CCMenu.h"
#include "CardsTestSupport.h"
#include "cards/EquipInfo.h"
#include "cards/ValueLabels.h"

using namespace cocos2d;
using cards_test::CardsTest;
using velkor::CFormationCardDlg;

namespace {

using FormationCardDlgTest = CardsTest;

TEST_F(FormationCardDlgTest, EveryRowShowsItsAttributeAndItsBonusPaddedToFiveColumns) {
    // rows is read as three (kind, value) pairs: (1, 5), (0, 12) and (42, 100). Only kind 1 has a
    // name. Values get two decimals and are padded, so 5 gives "+ 5.00%", 12 gives "+12.00%", and
    // 100 overflows to "+100.00%".
    lua("fixture.rows = { 1, 5, 0, 12, 42, 100 }");
    velkor::FormationCardEx card = formation(3001);
    host->showFormationCardDlg(&card, 0);
    auto* dialog = openDialog<CFormationCardDlg>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(cards_test::texts(dialog->getRowLines()),
              (std::vector<std::string>{"前军:", "攻击", "+ 5.00%", "中军:", "", "+12.00%", "后军:", "", "+100.00%"}))
        << "kind 0 and a kind outside the names are nameless";
    EXPECT_EQ(dialog->getRowLines()->getLineCount(), 3) << "a row of value 0 still has its line";
    EXPECT_EQ(std::string(dialog->getInfo()->getLevelLabel()->getString()), "1/30");
}

TEST_F(FormationCardDlgTest, ModesAddChangeStrengthenAndLock) {
    struct Case {
        int mode;
        std::vector<int> tags;
    };
    // Mode 0 adds no buttons. 0x05 adds tags 2 and then 1, and 0x15 adds tag 3 after them.
    const Case cases[] = {{0, {}}, {0x05, {2, 1}}, {0x15, {2, 1, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        velkor::FormationCardEx card = formation(3001);
        host->showFormationCardDlg(&card, c.mode);
        auto* dialog = dynamic_cast<CFormationCardDlg*>(dialogs().back());
        std::vector<int> tags;
        for (unsigned i = 0; dialog->getButtonMenu() && i < dialog->getButtonMenu()->getChildrenCount(); ++i)
            tags.push_back(static_cast<CCNode*>(dialog->getButtonMenu()->getChildren()->objectAtIndex(i))->getTag());
        EXPECT_EQ(tags, c.tags);
        dialog->close();
    }
}

// Kinds 1, 9 and 10 have names, while 0, 11 and -1 give an empty string.
TEST(FormationAttributeNames, KindsOutsideTheTableHaveNoName) {
    const std::pair<int, const char*> cases[] = {{0, ""}, {1, "攻击"}, {9, "抗暴"}, {10, "命中"}, {11, ""}, {-1, ""}};
    for (const auto& [kind, name] : cases) EXPECT_STREQ(velkor::formationAttributeName(kind), name) << kind;
}

}  // namespace
