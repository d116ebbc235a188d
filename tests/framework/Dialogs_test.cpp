/*
 * Tests the dialog framework on a host layer. It covers touch priorities by dialog nesting level,
 * and how an open dialog, a second dialog and the busy layer take touches from what lies below. It
 * also covers menu buttons built from descriptors, the sliding menu and touch-moved tracker,
 * number badges and their registry, message dialogs, closing dialogs and refresh listeners. Taps
 * go through the window view with y flipped, and Clicks records the tag of each pressed button.
 */
#include "FrameworkTestSupport.h"

#include "framework/GameDlgBase.h"
#include "framework/ListItem.h"
#include "framework/MenuHelper.h"
#include "framework/MessageDlg.h"
#include "framework/ModalLayer.h"
#include "framework/ShengJiInfoBox.h"
#include "taskmanage/TaskNetEvent.h"

using namespace cocos2d;
using velkor::CGameDlgBase;
using velkor::CGameMenuHelper;

namespace {

// Taps from the window, in design points with the origin bottom left.
void touchAt(void (CCEGLView::*phase)(int, int[], float[], float[]), float x, float y) {
    int id = 0;
    // Window y grows downward, so design y is flipped against the 960-point screen height.
    float fy = 960 - y;
    (CCEGLView::sharedOpenGLView()->*phase)(1, &id, &x, &fy);
}
void tap(float x, float y) {
    touchAt(&CCEGLView::handleTouchesBegin, x, y);
    touchAt(&CCEGLView::handleTouchesEnd, x, y);
}

// A screen or dialog button that writes its tag down.
class Clicks : public CCObject {
public:
    // The sender is the menu item, and its tag identifies the button.
    void onClick(CCObject* sender) { tags.push_back(static_cast<CCNode*>(sender)->getTag()); }
    std::vector<int> tags;
};

// Builds a one-item menu under parent at (x, y) from the placeholder button frames, with clicks
// sent to Clicks::onClick.
CCMenu* addButton(CCNode* parent, Clicks* clicks, int tag, int x, int y) {
    CGameMenuHelper helper;
    CGameMenuHelper::_tMenuItem item;
    item.normal = "UI_button_new_wjbb0004.png";
    item.selected = "UI_button_new_wjbb0004_1.png";
    item.x = x;
    item.y = y;
    item.tag = tag;
    item.target = clicks;
    item.selector = menu_selector(Clicks::onClick);
    helper.addItem(item);
    return helper.createMenu(parent);
}

// A dialog that builds one button while its touch level is in force.
class ButtonDlg : public CGameDlgBase {
public:
    // On success the dialog is autoreleased and returned. A failed init frees it at once and
    // returns null.
    static ButtonDlg* create(Clicks* clicks, int tag) {
        auto* dlg = new ButtonDlg();
        if (dlg->init(clicks, tag)) {
            dlg->autorelease();
            return dlg;
        }
        delete dlg;
        return nullptr;
    }
    bool init(Clicks* clicks, int tag) {
        if (!CGameDlgBase::init()) return false;
        // Records the level while init still holds it; entering the scene ends the level.
        levelWhileBuilding = getTouchLevel();
        menu = addButton(this, clicks, tag, 320, 480);
        return true;
    }
    int levelWhileBuilding = -1;
    CCMenu* menu = nullptr;
};

// A list item whose load always succeeds, used to tell controls inside a row from controls
// elsewhere.
class Row : public velkor::IListItem {
public:
    CREATE_FUNC(Row);
    bool load(int) override { return true; }
};

class DialogsTest : public HostSceneTest {
protected:
    void SetUp() override {
        HostSceneTest::SetUp();
        // A dialog built but never shown (as some tests do) leaves its level
        // in force; entering one ends it.
        auto* reset = new CGameDlgBase();
        reset->init();
        host->addChild(reset);
        // Cleanup removal followed by release drops the reference taken by new.
        reset->removeFromParentAndCleanup(true);
        reset->release();
    }
};

TEST_F(DialogsTest, PrioritiesFollowTheTouchLevelOfTheDialogBeingBuilt) {
    struct Case {
        const char* name;
        int level;
        int backLayer, rowControl, otherControl;
    };
    // At level L the back layer gets -10L, a control in a row -10L - 1 and any other control -10L
    // - 2. Level 0 has no dialog back to check.
    const Case kCases[] = {{"screen", 0, 0, -1, -2}, {"first dialog", 1, -10, -11, -12}, {"second dialog", 2, -20, -21, -22}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::vector<CGameDlgBase*> dialogs;
        // Each dialog initialised but not shown raises the touch level by one.
        for (int i = 0; i < c.level; ++i) {
            auto* dlg = new CGameDlgBase();
            dlg->init();
            dialogs.push_back(dlg);
        }
        ASSERT_EQ(CGameDlgBase::getTouchLevel(), c.level);
        Row* row = Row::create();
        CCNode* inRow = CCNode::create();
        row->addChild(inRow);
        EXPECT_EQ(CGameMenuHelper::getTouchPriority(inRow), c.rowControl);
        EXPECT_EQ(CGameMenuHelper::getTouchPriority(CCNode::create()), c.otherControl);
        if (!dialogs.empty()) EXPECT_EQ(CGameMenuHelper::getTouchPriority(dialogs.back()->getBack()), c.backLayer);
        // The dialogs were never added, and the next case expects its own level, so they are
        // released here.
        for (CGameDlgBase* dlg : dialogs) dlg->release();
    }
}

TEST_F(DialogsTest, AnOpenDialogTakesTheScreensTouchesAndASecondOneTakesTheFirsts) {
    Clicks clicks;
    addButton(host, &clicks, 1, 320, 200);
    tap(320, 200);
    ASSERT_EQ(clicks.tags, std::vector<int>{1});

    ButtonDlg* first = ButtonDlg::create(&clicks, 2);
    // Built while no dialog is open, the first dialog holds level 1.
    EXPECT_EQ(first->levelWhileBuilding, 1);
    host->addChild(first);
    EXPECT_EQ(CGameDlgBase::getTouchLevel(), 0) << "entering ends the dialog's level";
    tap(320, 200);  // the screen button under the dimmed back
    tap(320, 480);  // the dialog's own button
    // Only tag 2 is added, because the dimmed back swallows the tap on the screen button.
    EXPECT_EQ(clicks.tags, (std::vector<int>{1, 2}));

    ButtonDlg* second = ButtonDlg::create(&clicks, 3);
    EXPECT_EQ(second->levelWhileBuilding, 2);
    second->setPosition(CCPoint(0, 100));  // its button lies elsewhere; its back covers everything
    host->addChild(second);
    // Moving the dialog up 100 moves its back down 100, so the back still starts at the screen
    // origin.
    EXPECT_EQ(second->getBack()->getPosition().y, -100) << "the back layer still covers the screen from its origin";
    // The first dialog's button lies under the second's back and stays silent. The second's own
    // button is at 480 + 100 = 580.
    tap(320, 480);
    tap(320, 580);
    EXPECT_EQ(clicks.tags, (std::vector<int>{1, 2, 3}));

    second->removeFromParentAndCleanup(true);
    // With the second dialog gone, the first dialog's button answers again.
    tap(320, 480);
    EXPECT_EQ(clicks.tags, (std::vector<int>{1, 2, 3, 2}));
}

TEST_F(DialogsTest, TheBusyLayerSwallowsEveryTouchBelowIt) {
    Clicks clicks;
    addButton(host, &clicks, 1, 320, 200);
    ButtonDlg* dlg = ButtonDlg::create(&clicks, 2);
    host->addChild(dlg);
    auto* busy = new CModalLayer();
    busy->init();
    busy->setAnchorPoint(CCPoint(0, 0));

    busy->showOn(scene);
    busy->showOn(scene);  // a second request shares the one layer
    EXPECT_TRUE(busy->hasParent());
    tap(320, 200);
    tap(320, 480);
    // The busy layer swallows taps on both the screen button and the dialog button.
    EXPECT_TRUE(clicks.tags.empty());

    busy->hide();
    // One hide removes the layer, even after two showOn calls.
    EXPECT_FALSE(busy->hasParent());
    tap(320, 480);
    EXPECT_EQ(clicks.tags, std::vector<int>{2});
    busy->release();
}

TEST_F(DialogsTest, ButtonsBuiltFromDescriptorsFireTheirCallbacks) {
    Clicks clicks;
    CGameMenuHelper helper;
    CGameMenuHelper::_tMenuItem item;
    const int xs[] = {100, 300, 500};
    for (int i = 0; i < 3; ++i) {
        item.normal = "UI_button_new_wjbb0004.png";
        item.selected = "UI_button_new_wjbb0004_1.png";
        item.disabled = "UI_button_new_wjbb0004_2.png";
        item.x = xs[i];
        item.y = 300;
        item.tag = 10 + i;
        // The third button is disabled, and the others are scaled 0.95 and 0.9.
        item.enabled = i != 2;
        item.scale = i == 1 ? 0.9f : 0.95f;
        item.target = &clicks;
        item.selector = menu_selector(Clicks::onClick);
        helper.addItem(item);
        EXPECT_EQ(item.tag, 0) << "the descriptor is reset after each add";
    }
    CCMenu* menu = helper.createMenu(host);
    // The first item's scale reads 1.0 rather than its descriptor's 0.95, while the second keeps
    // 0.9.
    EXPECT_FLOAT_EQ(static_cast<CCNode*>(menu->getChildren()->objectAtIndex(0))->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(static_cast<CCNode*>(menu->getChildren()->objectAtIndex(1))->getScale(), 0.9f);
    for (int x : xs) tap(static_cast<float>(x), 300);
    EXPECT_EQ(clicks.tags, (std::vector<int>{10, 11})) << "the disabled button stays silent";
}

TEST_F(DialogsTest, ASlidingMenuIgnoresAPressThatSlidSideways) {
    Clicks clicks;
    CGameMenuHelper helper;
    CGameMenuHelper::_tMenuItem item;
    item.normal = "UI_button_new_wjbb0004.png";
    item.selected = "UI_button_new_wjbb0004_1.png";
    item.x = 320;
    item.y = 300;
    item.tag = 7;
    item.target = &clicks;
    item.selector = menu_selector(Clicks::onClick);
    helper.addItem(item);
    helper.createLimitSlidingMenu(host);

    touchAt(&CCEGLView::handleTouchesBegin, 320, 300);
    // A 6-point move straight sideways cancels the press.
    touchAt(&CCEGLView::handleTouchesMove, 326, 300);
    touchAt(&CCEGLView::handleTouchesEnd, 326, 300);
    EXPECT_TRUE(clicks.tags.empty());

    touchAt(&CCEGLView::handleTouchesBegin, 320, 300);
    // A move of 3 sideways and 15 up still counts as a tap.
    touchAt(&CCEGLView::handleTouchesMove, 323, 315);
    touchAt(&CCEGLView::handleTouchesEnd, 323, 315);
    EXPECT_EQ(clicks.tags, std::vector<int>{7});
}

TEST_F(DialogsTest, TheTrackerCallsATouchMovedAtTheDistanceAndLatches) {
    velkor::setTouchBeganPoint(CCPoint(0, 0));
    // 19.9 is under the distance of 20, and exactly 20 counts as moved.
    EXPECT_FALSE(velkor::isTouchMoved(CCPoint(19.9f, 0), 20));
    EXPECT_TRUE(velkor::isTouchMoved(CCPoint(20, 0), 20));
    // Once moved, the tracker stays moved even back at the start, until a new began point resets
    // it.
    EXPECT_TRUE(velkor::isTouchMoved(CCPoint(0, 0), 20));
    velkor::setTouchBeganPoint(CCPoint(5, 5));
    EXPECT_FALSE(velkor::isTouchMoved(CCPoint(5, 5), 20));
}

TEST_F(DialogsTest, ABadgeShowsItsNumberAndLeavesTheRegistryWhenFreed) {
    struct Registry : velkor::CTipsRegistry {
        // Maps each tip id to its badge. unregisterTip erases every entry that points at the
        // badge.
        void registerTip(unsigned id, velkor::CNumTips* badge) override { tips[id] = badge; }
        void unregisterTip(velkor::CNumTips* badge) override {
            for (auto it = tips.begin(); it != tips.end();)
                it = it->second == badge ? tips.erase(it) : std::next(it);
        }
        std::map<unsigned, velkor::CNumTips*> tips;
    } registry;
    velkor::CTipsRegistry::install(&registry);
    {
        CGameMenuHelper helper;
        CGameMenuHelper::_tMenuItem item;
        item.normal = "UI_button_new_wjbb0004.png";
        item.showTips = "badge";
        item.tipsId = 6;
        item.tipsPlain = false;
        helper.addItem(item);
        CCMenu* menu = helper.createMenu(host);
        ASSERT_EQ(registry.tips.count(6u), 1u);
        velkor::CNumTips* badge = registry.tips[6];
        // 7 shows as its text, the badge is at least as wide as it is tall, and a negative number
        // hides it.
        badge->setNumber(7);
        EXPECT_TRUE(badge->isVisible());
        EXPECT_STREQ(badge->getLabel()->getString(), "7");
        EXPECT_GE(badge->getContentSize().width, badge->getContentSize().height);
        badge->setNumber(-3);
        EXPECT_FALSE(badge->isVisible());
        menu->removeFromParentAndCleanup(true);  // the screen goes
    }
    // Popping the pool frees the autoreleased badge, which must then leave the registry.
    CCPoolManager::sharedPoolManager()->pop();
    EXPECT_TRUE(registry.tips.empty());
    velkor::CTipsRegistry::install(nullptr);
}

// ---- message dialogs ----

TEST_F(DialogsTest, TheDefaultMessageDialogHasOneConfirmButtonThatClosesIt) {
    // Kind 11 with one button and tag -1 yields a single confirm button, tagged 105 and centred at
    // x 320.
    host->showMessage("text", 11, nullptr, 1, -1, nullptr, nullptr, nullptr, nullptr);
    auto* dlg = dynamic_cast<CMessageDlg*>(velkor::CShowMessage::currentMessageDlg());
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->getButtonMenu()->getChildrenCount(), 1u);
    auto* ok = static_cast<CCMenuItem*>(dlg->getButtonMenu()->getChildren()->objectAtIndex(0));
    EXPECT_EQ(ok->getTag(), 105);
    EXPECT_FLOAT_EQ(ok->getPosition().x, 320);
    // Tapping confirm closes the dialog and clears the current one.
    tap(320, 430);
    EXPECT_EQ(velkor::CShowMessage::currentMessageDlg(), nullptr);
    EXPECT_EQ(dlg->getParent(), nullptr);
}

TEST_F(DialogsTest, TwoButtonDialogsReportWhichButtonWasPressed) {
    struct Case {
        float x;
        int tag;
    };
    // Button 1 at x 210 reports tag 105, and button 2 at x 430 reports 106.
    for (const Case& c : {Case{210, 105}, Case{430, 106}}) {
        SCOPED_TRACE(c.tag);
        Clicks clicks;
        CMessageDlg* dlg = CMessageDlg::create();
        dlg->setFrameWithSpriteFrameInsets("UI_button_new_tsk0000.png", CCRect(0, 100, 496, 1));
        dlg->setFrameSize(CCSize(496, 228));
        dlg->setType(2);
        dlg->setButton1(0, &clicks, menu_selector(Clicks::onClick));
        dlg->setButton2(0, &clicks, menu_selector(Clicks::onClick));
        dlg->loadResource("", "", nullptr, nullptr, nullptr, nullptr, nullptr);
        dlg->layout();
        host->addChild(dlg, 10);
        tap(c.x, 430);
        EXPECT_EQ(clicks.tags, std::vector<int>{c.tag});
        EXPECT_NE(dlg->getParent(), nullptr) << "a caller's handler decides about closing";
        dlg->removeFromParentAndCleanup(true);
    }
}

TEST_F(DialogsTest, ANewMessageDialogReplacesTheShownOneAndBagFullWithATagOnlyCloses) {
    host->showMessage("first", 11, nullptr, 1, 5, nullptr, nullptr, nullptr, nullptr);
    CCNode* first = velkor::CShowMessage::currentMessageDlg();
    host->showMessage("second", 11, nullptr, 1, 5, nullptr, nullptr, nullptr, nullptr);
    // Showing a second message removes the first from its parent.
    EXPECT_EQ(first->getParent(), nullptr);
    EventLog::seen().clear();
    tap(320, 430);  // tag 5 goes to the bag-full handler: close only
    EXPECT_EQ(velkor::CShowMessage::currentMessageDlg(), nullptr);
    // Closing through the bag-full path sends no task event.
    EXPECT_TRUE(EventLog::seen().empty());
}

TEST_F(DialogsTest, KindFourAddsTheLevelUpBoxOnlyWhenALevelIsGiven) {
    // Counts the host's children that are level-up boxes.
    auto levelBoxes = [this] {
        int n = 0;
        for (unsigned i = 0; i < host->getChildrenCount(); ++i)
            n += dynamic_cast<CShengJiInfoBox*>(static_cast<CCNode*>(host->getChildren()->objectAtIndex(i))) != nullptr;
        return n;
    };
    int level = 12;
    // Kind 4 with a level adds one box.
    host->showMessage("", 4, &level, -1, -1, nullptr, nullptr, nullptr, nullptr);
    EXPECT_NE(velkor::CShowMessage::currentMessageDlg(), nullptr);
    EXPECT_EQ(levelBoxes(), 1);
    host->showMessage("", 4, nullptr, -1, -1, nullptr, nullptr, nullptr, nullptr);
    EXPECT_NE(velkor::CShowMessage::currentMessageDlg(), nullptr) << "the dialog still shows";
    EXPECT_EQ(levelBoxes(), 1) << "no box without a level";
}

TEST_F(DialogsTest, CloseAllDialogsRemovesAdjacentDialogsAndKeepsTheRest) {
    CCNode* other = CCNode::create();
    host->addChild(other);
    for (int i = 0; i < 3; ++i) {
        auto* dlg = new CGameDlgBase();
        dlg->init();
        host->addChild(dlg);
        // The host keeps each dialog, so the reference from new is released.
        dlg->release();
    }
    // Every dialog child is removed, and the plain node stays on the host.
    host->closeAllDlg();
    for (unsigned i = 0; i < host->getChildrenCount(); ++i)
        EXPECT_EQ(dynamic_cast<CGameDlgBase*>(static_cast<CCNode*>(host->getChildren()->objectAtIndex(i))), nullptr);
    EXPECT_EQ(other->getParent(), host);
}

TEST_F(DialogsTest, RefreshListenersAreCalledAllOrOneAndCanLeave) {
    struct Listener : velkor::CRefreshInterface {
        CCNode* toNode() override { return nullptr; }
        void refresh() override { ++count; }
        int count = 0;
    } a, b;
    host->addRefreshListener(&a);
    host->addRefreshListener(&b);
    // A null listener is accepted and must not disturb the calls after it.
    host->addRefreshListener(nullptr);
    // Null refreshes every listener, and a listener pointer refreshes only that one. So a reaches
    // 1 and b reaches 2.
    host->refreshListeners(nullptr);
    host->refreshListeners(&b);
    EXPECT_EQ(a.count, 1);
    EXPECT_EQ(b.count, 2);
    // After removal, refreshing all skips a.
    host->removeRefreshListener(&a);
    host->refreshListeners(nullptr);
    EXPECT_EQ(a.count, 1);
}

}  // namespace
