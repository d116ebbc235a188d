/*
 * Tests CGameList, a scrolling list that shows many data rows through a small pool of recycled row
 * nodes held by its CMove content. Row is a fake IListItem that reads a shared data count and logs
 * touches and expansions. TestList fills the pool with height / 100 + 2 rows. The fixture places
 * every list with its top-left corner at (0, 1000), and pool() renders the slots so a whole layout
 * can be compared as one string. The tests drive scrolling with onTouchMoved, taps with
 * onTouchEnded, panels with expandAt, and check locking and inertia.
 */
#include "framework/GameList.h"

#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"

using namespace cocos2d;
using velkor::CGameList;
using velkor::IListItem;

namespace {

// A row over a shared data count; it records what it was asked.
class Row : public IListItem {
public:
    // init runs before autorelease, and the data count and log are shared pointers owned by the
    // fixture.
    static Row* make(const int* count, std::vector<std::string>* log, bool expands) {
        Row* row = new Row();
        row->init();
        row->autorelease();
        row->m_count = count;
        row->m_log = log;
        row->m_expands = expands;
        return row;
    }
    // Like the game's rows, an index without data leaves the row as it was.
    bool load(int index) override {
        // An index at or past the shared count returns false and keeps the previous value in
        // `shown`.
        if (index >= *m_count) return false;
        shown = index;
        return true;
    }
    void onTouch(int index, int x, int y) override {
        m_log->push_back("touch " + std::to_string(index) + " " + std::to_string(x) + " " + std::to_string(y));
    }
    // A row built without m_expands adds nothing and returns false. Otherwise it puts one child
    // into the panel and logs the index.
    bool expand(int index, CCNode* panel) override {
        if (!m_expands) return false;
        panel->addChild(CCNode::create());
        m_log->push_back("expand " + std::to_string(index));
        return true;
    }
    // -1 marks a row that was never loaded.
    int shown = -1;

private:
    const int* m_count = nullptr;
    std::vector<std::string>* m_log = nullptr;
    bool m_expands = false;
};

// Rows 100 high: a list 300 high pools 5 rows.
class TestList : public CGameList {
public:
    static constexpr int kRowHeight = 100;
    TestList(unsigned int expansion, const int* count, std::vector<std::string>* log, bool expands)
        : CGameList(expansion), m_count(count), m_log(log), m_expands(expands) {}
    bool initWithSize(int width, int height) override {
        if (!CGameList::initWithSize(width, height)) return false;
        std::vector<IListItem*> rows;
        // For a height of 300 this makes 300 / 100 + 2 = 5 slots, so partly shown rows at both
        // edges are still covered.
        for (int i = 0; i < height / kRowHeight + 2; ++i) rows.push_back(Row::make(m_count, m_log, m_expands));
        m_pMove = CMove::create(rows.data(), static_cast<unsigned int>(rows.size()), kRowHeight);
        // refresh is what makes rows 0 to 4 show right after creation, as the first test expects.
        m_pMove->refresh();
        m_pMove->setPosition(ccp(0, 0));
        addChild(m_pMove);
        return true;
    }

private:
    const int* m_count;
    std::vector<std::string>* m_log;
    bool m_expands;
};

class GameListTest : public EngineTest {
protected:
    // expansion goes to the CGameList constructor, and expands decides whether rows open panels.
    // The width is always 400.
    TestList* list(int height = 300, unsigned int expansion = 0, bool expands = true) {
        TestList* l = new TestList(expansion, &count, &log, expands);
        l->initWithSize(400, height);
        l->autorelease();
        l->setPosition(ccp(0, 1000));  // top-left corner
        return l;
    }
    // The index each pool slot shows and its top edge, "-" when hidden.
    static std::string pool(CGameList* l) {
        std::string out;
        for (IListItem* row : l->getContent()->getRows()) {
            if (!out.empty()) out += " ";
            out += row->isVisible() ? std::to_string(static_cast<Row*>(row)->shown) + "@" +
                                          std::to_string(static_cast<int>(row->getPositionY()))
                                    : "-";
        }
        return out;
    }
    // Every row reads this count through a pointer, so changing it later changes which indices
    // load accepts.
    int count = 8;
    std::vector<std::string> log;
};

TEST_F(GameListTest, ThePoolRecyclesRowsAsTheContentScrolls) {
    TestList* l = list();
    ASSERT_EQ(5u, l->getContent()->getRows().size());
    EXPECT_EQ("0@0 1@-100 2@-200 3@-300 4@-400", pool(l));
    // The end index is one past the last loaded row, so 5 after rows 0 to 4.
    EXPECT_EQ(5, l->getContent()->getEndIndex());

    l->onTouchMoved(250);  // rows 5 and 6 come in, into slots 0 and 1
    EXPECT_EQ("5@-500 6@-600 2@-200 3@-300 4@-400", pool(l));
    EXPECT_EQ(7, l->getContent()->getEndIndex());
    EXPECT_EQ(250, l->getScrollY());

    l->onTouchMoved(-300);  // below 0: only the content moves, the host clamps
    EXPECT_EQ(-50, l->getScrollY());
    EXPECT_EQ(7, l->getContent()->getEndIndex());
    l->onTouchMoved(350);  // to 300: row 7 comes in; row 8 has no data and the end stops
    EXPECT_EQ(8, l->getContent()->getEndIndex());
    l->onTouchMoved(100);
    EXPECT_EQ(8, l->getContent()->getEndIndex());
    EXPECT_EQ(-300, static_cast<int>(l->getContent()->getRows()[3]->getPositionY())) << "slot 3 keeps its place";

    // Moving -400 from 400 returns the scroll to 0.
    l->onTouchMoved(-400);  // back to 0: the first rows are reloaded in their slots
    EXPECT_EQ(5, l->getContent()->getEndIndex());
    EXPECT_EQ("0@0 1@-100 2@-200 3@-300 4@-400", pool(l));
}

// The list is scrolled to 400, then the data shrinks to 6. After load() the end index falls to 6,
// and slots that held rows at or past 6 show earlier rows again.
TEST_F(GameListTest, ReloadingFollowsTheDataWhenItShrinksOrFallsShort) {
    TestList* l = list();
    l->onTouchMoved(300);
    l->onTouchMoved(100);
    ASSERT_EQ(8, l->getContent()->getEndIndex());
    count = 6;
    l->load();
    EXPECT_EQ(6, l->getContent()->getEndIndex());
    EXPECT_EQ("5@-500 1@-100 2@-200 3@-300 4@-400", pool(l));

    count = 3;
    // With only 3 data rows, slots 3 and 4 stay hidden, and scrolling cannot raise the end index
    // past 3.
    TestList* shortList = list();
    EXPECT_EQ("0@0 1@-100 2@-200 - -", pool(shortList));
    EXPECT_EQ(3, shortList->getContent()->getEndIndex());
    shortList->onTouchMoved(120);
    EXPECT_EQ(3, shortList->getContent()->getEndIndex());
}

// With the content 250 up, the tap at y 940 is 60 + 250 = 310 into the content, which falls in row
// 3 (300 to 400), 10 down, and is logged as y -10. At y 950 the offset is exactly 300, a boundary:
// the tap is taken but reaches no row. The point at y 650 is 350 below the top of a 300-high list,
// and x 401 is past the width of 400.
TEST_F(GameListTest, ATapReachesTheRowUnderItButNotABoundary) {
    TestList* l = list();
    l->onTouchMoved(250);
    // 60 below the top edge with the content 250 up: row 3, 10 into it.
    EXPECT_TRUE(l->onTouchEnded(ccp(30, 940)));
    // Exactly between rows 2 and 3.
    EXPECT_TRUE(l->onTouchEnded(ccp(30, 950)));
    EXPECT_FALSE(l->onTouchEnded(ccp(30, 650))) << "below the list";
    EXPECT_FALSE(l->onTouchEnded(ccp(401, 940))) << "right of the list";
    EXPECT_EQ(std::vector<std::string>{"touch 3 30 -10"}, log);
}

// Ten rows in a 600-high list with a 250 panel. A tap at y 550 is 450 below the top, inside row 4.
// The panel then spans 500 to 750, so scrolling 150 lines its bottom up with the list's bottom at
// 600. Rows after 4 move down by 250 while the rest keep their tops.
TEST_F(GameListTest, ATappedRowOpensAPanelBroughtIntoViewAndTheNextTapClosesIt) {
    count = 10;
    TestList* l = list(600, 250);
    l->getContent()->setHeight(600);
    const auto tops = [&] {
        std::vector<int> t;
        for (IListItem* row : l->getContent()->getRows()) t.push_back(static_cast<int>(row->getPositionY()));
        return t;
    };
    const std::vector<int> before = tops();

    EXPECT_TRUE(l->expandAt(ccp(10, 1000 - 450), 250));  // row 4
    EXPECT_EQ(std::vector<std::string>{"expand 4"}, log);
    EXPECT_EQ(150, l->getScrollY()) << "the panel's bottom meets the list's bottom";
    std::vector<int> open = tops();
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(before[i] - (i > 4 ? 250 : 0), open[i]) << i;
    l->onTouchMoved(50);
    EXPECT_EQ(150, l->getScrollY()) << "an open panel holds the content";

    // A tap at y 990 is still inside the list, so it closes the panel and restores the scroll and
    // every row's top.
    EXPECT_TRUE(l->expandAt(ccp(10, 990), 250));  // anywhere inside closes
    EXPECT_EQ(0, l->getScrollY());
    EXPECT_EQ(before, tops());
    EXPECT_FALSE(l->getContent()->isExpanded());
}

// expandAt still reports the tap as handled, but nothing opens, so scrolling stays free.
TEST_F(GameListTest, ARowThatDoesNotExpandLeavesTheListAsItWas) {
    count = 10;
    TestList* l = list(600, 250, false);
    l->getContent()->setHeight(600);
    EXPECT_TRUE(l->expandAt(ccp(10, 550), 250));
    EXPECT_FALSE(l->getContent()->isExpanded());
    EXPECT_EQ(0, l->getScrollY());
    l->onTouchMoved(30);
    EXPECT_EQ(30, l->getScrollY());
}

// The list spans x 0 to 400 and y 700 to 1000, with its edges counting as inside. A touch starting
// above y 1000 or right of x 400 sets the lock flag that all rows share through IListItem.
TEST_F(GameListTest, ATouchBeginningOutsideTheListLocksTheRows) {
    TestList* l = list();
    struct Case { CCPoint at; bool locked; };
    const Case cases[] = {{ccp(10, 1001), true}, {ccp(10, 1000), false}, {ccp(400, 700), false}, {ccp(401, 800), true}};
    for (const Case& c : cases) {
        l->onTouchBegan(c.at);
        EXPECT_EQ(c.locked, IListItem::getLockFlag()) << c.at.x << "," << c.at.y;
    }
}

// runScene lets scheduled callbacks fire. With inertia 0.98 and truncation to int the speed goes
// 50, 49, 48.02 to 48, then 47.04 to 47, so the scroll totals 147.
TEST_F(GameListTest, AHostGlideDecaysByTheInertiaAndALockKillsIt) {
    count = 100;
    CCScene* scene = runScene();
    TestList* l = list();
    scene->addChild(l);
    // The host's per-frame step with a speed of 50.
    int speed = 50;
    for (int frame = 0; frame < 3; ++frame) {
        l->onTouchMoved(speed);
        speed = static_cast<int>(speed * l->getInertia());
    }
    EXPECT_EQ(47, speed);
    EXPECT_EQ(50 + 49 + 48, l->getScrollY());

    // Unlocking kills the glide by setting inertia to 0 and holding the move lock until a
    // scheduled unlock restores 0.98.
    l->setLocked(true);
    l->onTouchMoved(speed);
    EXPECT_EQ(147, l->getScrollY()) << "moves are ignored while locked";
    l->setLocked(false);
    EXPECT_EQ(0.0f, l->getInertia()) << "a running glide dies at once";
    EXPECT_TRUE(l->isMoveLocked());
    frames(2);  // 0.1 s frames: the unlock has fired
    EXPECT_FLOAT_EQ(0.98f, l->getInertia());
    EXPECT_FALSE(l->isMoveLocked());
}

}  // namespace
