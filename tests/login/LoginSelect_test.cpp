/*
 * Tests of CLoginSelect, the server choice. statusMark maps a status to a mark image. The fixture
 * fills GameInfo with servers whose status equals their index and whose gid is 10 plus the index,
 * presses the server plate, and finds the dialog among the layer's children. Row 0 is a fixed top
 * row for entry 0, and the later rows form a two-column grid. A choice sets the current index,
 * updates the server label, shows the account panel again and closes the dialog.
 */
#include "SignInTestSupport.h"

#include "login/LoginSelect.h"

namespace {

using cocos2d::CCPoint;
using cocos2d::ccp;

TEST(LoginSelect, OnlyNewRecommendedAndFullServersCarryAMark) {
    struct Case {
        int status;
        const char* mark;
    };
    static const Case kCases[] = {{-1, nullptr}, {0, nullptr}, {1, nullptr}, {2, "UI_button_new_dl0022.png"},
                                  {3, "UI_button_new_dl0021.png"}, {4, "UI_button_new_dl0023.png"}, {5, nullptr}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.status);
        const char* mark = CLoginSelect::statusMark(c.status);
        // Only statuses 2, 3 and 4 carry a mark; a null mark compares as an empty string.
        EXPECT_EQ(mark ? std::string(mark) : "", c.mark ? std::string(c.mark) : "");
    }
}

// The server choice opened from the account panel over five servers.
class LoginSelectTest : public SignInTest {
protected:
    void open(int servers) {
        startScene(1);
        GameInfo* info = GameInfo::getInstance();
        info->clearServerInfo();
        for (int i = 0; i < servers; ++i) {
            CServerInfo s;
            s.name = "区" + std::to_string(i);
            s.status = i;
            s.gid = 10 + i;
            info->addServerInfo(s);
        }
        // With more than two servers the choice starts at 2, so the tests can see whether a tap
        // changes it or a miss leaves it.
        info->setCurrentServerIndex(servers > 2 ? 2 : 0);
        press(LoginLayer::kTagServer);
        cocos2d::CCObject* child = nullptr;
        CCARRAY_FOREACH(layer()->getChildren(), child) {
            if (auto* found = dynamic_cast<CLoginSelect*>(child)) dialog = found;
        }
        ASSERT_NE(dialog, nullptr);
        frames();
    }
    // The middle of a row, in window points.
    CCPoint middleOf(size_t row) {
        cocos2d::CCSprite* r = dialog->rows().at(row);
        const cocos2d::CCRect box = r->boundingBox();
        // Takes the midpoint of the row's bounding box in its parent's space and converts it to
        // world space, so that tap and drag get window points.
        return r->getParent()->convertToWorldSpace(ccp(box.getMidX(), box.getMidY()));
    }
    bool open() const { return dialog->getParent() != nullptr; }
    int chosen() const { return GameInfo::getInstance()->getCurrentServerIndex(); }
    std::string serverLabel() { return layer()->getServerLabel()->getString(); }

    CLoginSelect* dialog = nullptr;
};

TEST_F(LoginSelectTest, FiveServersLieInTwoColumnsUnderTheFixedTopRow) {
    open(5);
    ASSERT_EQ(dialog->rows().size(), 6u);
    // Grid row k goes in column (k-1)%2, at x 0 or 220. Each pair drops 100 points from 298: rows
    // 1 and 2 sit at 298, rows 3 and 4 at 198, and row 5 at 98.
    const float tops[] = {298, 298, 198, 198, 98};
    for (size_t k = 1; k < 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(dialog->rows()[k]->getPositionY(), tops[k - 1]);
        EXPECT_FLOAT_EQ(dialog->rows()[k]->getPositionX(), (k - 1) % 2 == 0 ? 0 : 220);
    }
    EXPECT_TRUE(shows(dialog->rows()[0], "区0"));
    EXPECT_FALSE(layer()->getAccountPanel()->isVisible());
}

TEST_F(LoginSelectTest, ATapOnARowChoosesItsServerTellsTheSceneAndCloses) {
    struct Case {
        const char* name;
        size_t row;
        int index;
        const char* line;
    };
    // Grid row k chooses server k-1, and row 0 always chooses entry 0. Row 4, for example, gives
    // index 3, 区3 with status 3.
    const Case kCases[] = {
        {"the top row is always entry 0", 0, 0, "区0（ 维护 ）"},
        {"a grid row in the first column", 1, 0, "区0（ 维护 ）"},
        {"a grid row in the second column", 4, 3, "区3（ 推荐 ）"},
        {"the last row", 5, 4, "区4（ 爆满 ）"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        open(5);
        // Retained because choosing removes the dialog, and open() still reads its parent
        // afterwards.
        dialog->retain();
        tap(middleOf(c.row));
        EXPECT_FALSE(open());
        EXPECT_EQ(chosen(), c.index);
        EXPECT_EQ(serverLabel(), c.line);
        EXPECT_TRUE(layer()->getAccountPanel()->isVisible());
        dialog->release();
    }
}

TEST_F(LoginSelectTest, TapsThatHitNoRowAndDragsChooseNothing) {
    open(5);
    const std::string before = serverLabel();
    struct Case {
        const char* name;
        CCPoint from, to;
        bool chooses;
    };
    // Row 4 is server 3, so the one drag that counts as a tap sets index 3.
    const CCPoint row = middleOf(4);
    dialog->retain();
    // A move of 20 points is no longer a tap and chooses nothing, while 19 still chooses. A miss
    // leaves the dialog open and the index at 2.
    const Case kCases[] = {
        {"between the top row and the grid", ccp(320, 370), ccp(320, 370), false},
        {"beside the dialog", ccp(20, 900), ccp(20, 900), false},
        // Sideways, so that the list does not scroll under the finger.
        {"a drag of 20 points onto a row", row + ccp(-20, 0), row, false},
        {"a drag of 19 points onto a row", row + ccp(-19, 0), row, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        drag(c.from, c.to);
        EXPECT_EQ(open(), !c.chooses);
        EXPECT_EQ(chosen(), c.chooses ? 3 : 2) << "a miss leaves the choice as it was";
        if (!c.chooses) EXPECT_EQ(serverLabel(), before);
    }
    dialog->release();
}

TEST_F(LoginSelectTest, TheCloseButtonOnlyShowsTheAccountPanelAgain) {
    open(5);
    dialog->retain();
    cocos2d::CCNode sender;
    sender.setTag(1);
    // onClose with tag 1 closes the dialog without touching choice 2.
    dialog->onClose(&sender);
    EXPECT_FALSE(open());
    EXPECT_EQ(chosen(), 2);
    EXPECT_TRUE(layer()->getAccountPanel()->isVisible());
    dialog->release();
}

TEST_F(LoginSelectTest, AnEmptyListStillOffersTheTopRow) {
    open(0);
    ASSERT_EQ(dialog->rows().size(), 1u);
    // With no servers, the top row still exists and holds one empty label; tapping it sets index 0
    // and closes the dialog.
    EXPECT_EQ(labelsUnder(dialog->rows()[0]), std::vector<std::string>{""});
    dialog->retain();
    tap(middleOf(0));
    EXPECT_FALSE(open());
    EXPECT_EQ(chosen(), 0);
    dialog->release();
}

}  // namespace
