/*
 * Checks CGameCardInfo, the value sheet of a card: its defaults after create and how each setter
 * writes its label.
 */
#include "cards/GameCardInfo.h"

#include "CCLabelTTF.h"
#include "framework/FrameworkTestSupport.h"

using namespace cocos2d;
using velkor::CGameCardInfo;

namespace {

using GameCardInfoTest = FrameworkTest;

// Gives "(none)" for a missing label so a failed lookup reads clearly in the comparison.
std::string text(CCLabelTTF* label) { return label ? label->getString() : "(none)"; }

// A fresh sheet is 447 high and shows the default name. Rates are in hundredths of a percent, so
// 1234 gives "12.34%" and 5 gives "0.05%". Upclass 3 becomes "+3", and defense, never set, keeps
// its placeholder "1".
TEST_F(GameCardInfoTest, SettersWriteTheirEntriesRatesInHundredthsOfAPercent) {
    CGameCardInfo* sheet = CGameCardInfo::create();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(text(sheet->getNameLabel()), "无名氏");
    EXPECT_EQ(sheet->getContentSize().height, 447);

    sheet->setName("关羽");
    sheet->setName(nullptr);
    sheet->setUpclass(3);
    sheet->setLevel(12, 60);
    sheet->setAttack(120);
    sheet->setCriticalattack(1234);
    sheet->setTough(5);

    EXPECT_EQ(text(sheet->getNameLabel()), "关羽") << "a null name keeps the old one";
    EXPECT_EQ(text(sheet->getUpclassLabel()), "+3");
    EXPECT_EQ(text(sheet->getValueLabel(CGameCardInfo::kLevel)), "12/60");
    EXPECT_EQ(text(sheet->getValueLabel(CGameCardInfo::kAttack)), "120");
    EXPECT_EQ(text(sheet->getValueLabel(CGameCardInfo::kCritical)), "12.34%");
    EXPECT_EQ(text(sheet->getValueLabel(CGameCardInfo::kTough)), "0.05%");
    EXPECT_EQ(text(sheet->getValueLabel(CGameCardInfo::kDefense)), "1") << "untouched entries keep the placeholder";
}

}  // namespace
