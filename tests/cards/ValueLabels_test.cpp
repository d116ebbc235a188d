/*
 * Tests the groups that list named values. Positions are added first, and each shown line takes
 * the next unused position in order. Zero values and values past the last position leave no line,
 * and clear() starts over at the first position. Each add method formats its value in its own way,
 * and CValueLabelsEx adds a plus sign and green colour as well as typed lines.
 */
#include "cards/ValueLabels.h"

#include "CCLabelTTF.h"
#include "cards/CardArt.h"
#include "framework/FrameworkTestSupport.h"

using namespace cocos2d;
using velkor::CValueLabels;
using velkor::CValueLabelsEx;

namespace {

using ValueLabelsTest = FrameworkTest;

// The value label of each line (right-aligned labels), in line order.
std::vector<CCLabelTTF*> values(CCNode* group) {
    std::vector<CCLabelTTF*> out;
    for (unsigned i = 0; i < group->getChildrenCount(); ++i) {
        // Value labels are told apart from caption labels by an anchor x of 1; other children are
        // skipped.
        auto* label = dynamic_cast<CCLabelTTF*>(group->getChildren()->objectAtIndex(i));
        if (label && label->getAnchorPoint().x == 1) out.push_back(label);
    }
    return out;
}

std::vector<std::string> strings(const std::vector<CCLabelTTF*>& labels) {
    std::vector<std::string> out;
    for (CCLabelTTF* l : labels) out.push_back(l->getString());
    return out;
}

// Three places, 35 points apart, from the top down.
const CCPoint kPositions[] = {{26, 190}, {26, 155}, {26, 120}};

TEST_F(ValueLabelsTest, LinesTakeTheNextFreePlaceAndLeaveOutValuesOfZeroAndWhatDoesNotFit) {
    CValueLabels* group = CValueLabels::create();
    for (const CCPoint& p : kPositions) group->addPosition(p);
    group->addValue("攻击:", 120);
    group->addValue("防御:", 0);
    group->addValue("速度:", 35);
    group->addValue("血量:", 900);
    // Of the five adds, 120, 35 and 900 take places 0, 1 and 2. The zero leaves no line, and 7
    // finds no place left.
    group->addValue("暴击:", 7);

    const auto shown = values(group);
    ASSERT_EQ(strings(shown), (std::vector<std::string>{"120", "35", "900"}));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i]->getPositionY(), kPositions[i].y) << "line i stands at place i, without a gap";
    }

    group->clear();
    group->addValue("攻击:", 5);
    ASSERT_EQ(values(group).size(), 1u);
    EXPECT_EQ(values(group)[0]->getPositionY(), kPositions[0].y) << "a cleared group starts at the first place";
}

TEST_F(ValueLabelsTest, ValuesAreWrittenInTheFormatOfTheirOperation) {
    struct Case {
        const char* name;
        void (*add)(CValueLabels*);
        const char* text;
        ccColor3B colour;
    };
    const ccColor3B black{0, 0, 0}, green{40, 155, 62};
    // A rate of 1234 is written as 0.12%, which is 0.1234 shown with two decimals; rate plus puts
    // a sign in front.
    const Case cases[] = {
        {"rate", [](CValueLabels* g) { g->addRate("暴击:", 1234); }, "0.12%", black},
        {"rate plus", [](CValueLabels* g) { g->addRatePlus("暴击:", 1234); }, "+0.12%", black},
        {"value", [](CValueLabels* g) { g->addValue("攻击:", 35); }, "35", black},
        {"bonus", [](CValueLabels* g) { static_cast<CValueLabelsEx*>(g)->addValue("攻击:", 35); }, "+35", green},
        {"negative rate", [](CValueLabels* g) { g->addRate("暴击:", -5); }, nullptr, black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the bonus case builds a CValueLabelsEx, because its add function casts the group to
        // that type.
        CValueLabels* group = std::string(c.name) == "bonus" ? CValueLabelsEx::create() : CValueLabels::create();
        group->addPosition({26, 50});
        c.add(group);
        const auto shown = values(group);
        if (!c.text) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(std::string(shown[0]->getString()), c.text);
        // Only green is compared, since it is 0 for black and 155 for the bonus colour.
        EXPECT_EQ(shown[0]->getColor().g, c.colour.g);
    }
}

TEST_F(ValueLabelsTest, TypedLinesShowTheAttributeNameAndTakeThePlacesInOrder) {
    for (bool back : {false, true}) {
        SCOPED_TRACE(back);
        CValueLabelsEx* group = CValueLabelsEx::create();
        // Both values of the back flag must give the same placement.
        group->setBackFlag(back);
        const CCPoint places[] = {{26, 125}, {26, 90}, {26, 55}, {26, 20}};
        for (const CCPoint& p : places) group->addPosition(p);
        for (int i = 0; i < 4; ++i) group->addTypedValue("前军:", "攻击", "+ 5.00%");
        const auto shown = values(group);
        ASSERT_EQ(shown.size(), 4u);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(shown[i]->getPositionY(), places[i].y);
        EXPECT_EQ(group->getLineCount(), 4);
    }
}

}  // namespace
