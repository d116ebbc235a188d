/*
 * Checks the equipment and formation info columns through their common CInfoColumn interface. Each
 * setter adds its label once and only rewrites it on later calls, a null introduce empties the
 * text, and both columns are 447 high. Only the equipment column carries the growth heading, and
 * the two introduce headings differ in their colon.
 */
#include "cards/EquipInfo.h"

#include "CCLabelTTF.h"
#include "CardsTestSupport.h"

using namespace cocos2d;
using cards_test::CardsTest;

namespace {

using EquipInfoTest = CardsTest;

TEST_F(EquipInfoTest, EachSetterReplacesItsLabel) {
    std::vector<velkor::CInfoColumn*> columns = {velkor::CEquipInfo::create(), velkor::CFormationInfo::create()};
    for (velkor::CInfoColumn* column : columns) {
        ASSERT_NE(column, nullptr);
        // fixed counts the children made by create, so the three extra children are the level,
        // name and introduce labels.
        const unsigned fixed = column->getChildrenCount();
        column->setLevel(12, 60);
        column->setLevel(12, 60);
        column->setName("虎符");
        column->setName("虎符");
        column->setIntroduce("text");
        column->setIntroduce(nullptr);
        EXPECT_EQ(column->getChildrenCount(), fixed + 3) << "one label each, however often set";
        EXPECT_EQ(std::string(column->getLevelLabel()->getString()), "12/60");
        EXPECT_EQ(std::string(column->getIntroduceLabel()->getString()), "");
        EXPECT_EQ(column->getContentSize().height, 447);
    }
    EXPECT_TRUE(cards_test::hasText(columns[0], "简介："));
    EXPECT_TRUE(cards_test::hasText(columns[1], "简介:"));
    EXPECT_TRUE(cards_test::hasText(columns[0], "每级属性成长"));
    EXPECT_FALSE(cards_test::hasText(columns[1], "每级属性成长"));
}

// The level is written as given with a slash, so 123456 and -7 give "123456/-7" with no clamping.
TEST_F(EquipInfoTest, TheLevelIsWrittenWhateverItsSize) {
    velkor::CEquipInfo* column = velkor::CEquipInfo::create();
    column->setLevel(123456, -7);
    EXPECT_EQ(std::string(column->getLevelLabel()->getString()), "123456/-7");
}

}  // namespace
