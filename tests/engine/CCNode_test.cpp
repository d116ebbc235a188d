/*
 * Tests of the node tree, run under the EngineTest fixture: the order children are kept in by z
 * and arrival, the order a visit draws in, the enter, exit and cleanup callbacks, conversions
 * between node and world space, what cleanup does to actions and schedules, user object retention,
 * and colour and opacity cascading. Tests that need a running stage call runScene first and
 * advance it with frames, so callbacks and drawing only happen inside those frames.
 */
#include "EngineTestSupport.h"

using namespace cocos2d;

class NodeTree : public EngineTest {};

// Lists the tags in child-array order, each followed by a space, so every expected string ends in
// a space and a parent with no children gives "".
static std::string tagsOf(CCNode* parent) {
    std::string out;
    CCObject* o = 0;
    CCARRAY_FOREACH(parent->getChildren(), o) out += std::to_string(static_cast<CCNode*>(o)->getTag()) + " ";
    return out;
}

TEST_F(NodeTree, ChildrenAreOrderedByZThenArrival) {
    CCNode* p = CCNode::create();
    p->addChild(CCNode::create(), 0, 1);
    p->addChild(CCNode::create(), -1, 2);
    p->addChild(CCNode::create(), 0, 3);
    p->addChild(CCNode::create(), 5, 4);
    p->addChild(CCNode::create(), -1, 5);
    // Traced: the z -1 children 2 and 5 come first in arrival order, then the z 0 children 1 and
    // 3, then 4 at z 5.
    EXPECT_EQ(tagsOf(p), "2 5 1 3 4 ");
    // A reordered child goes after the others of its new z.
    p->reorderChild(p->getChildByTag(1), -1);
    // Child 1 moves from z 0 to the end of the z -1 run, after 2 and 5, so the string does not
    // change.
    EXPECT_EQ(tagsOf(p), "2 5 1 3 4 ");
    // Reordering to the same z still moves the child to the end of its run: 2 goes after 5 and 1.
    p->reorderChild(p->getChildByTag(2), -1);
    EXPECT_EQ(tagsOf(p), "5 1 2 3 4 ");
    p->getChildByTag(4)->setZOrder(-9);
    EXPECT_EQ(tagsOf(p), "4 5 1 2 3 ");
    // A tag no child carries gives null.
    EXPECT_EQ(p->getChildByTag(42), nullptr);
}

// Draw order: children below zero, then the node itself, then the rest.
struct DrawLogger : CCNode {
    // Points at the test's CallLog and is not owned by the node.
    CallLog* log = 0;
    std::string name;
    // Mirrors create: the caller gets an autoreleased node, so the parent it is added to holds the
    // lasting reference.
    static DrawLogger* make(CallLog* l, const std::string& n) {
        DrawLogger* d = new DrawLogger();
        d->log = l;
        d->name = n;
        d->autorelease();
        return d;
    }
    void draw() override { log->add(name); }
};

// Only the shown draw calls are logged. The hidden node and its child log nothing, so a hidden
// node prunes its whole subtree, and z 2 does not change that.
TEST_F(NodeTree, VisitDrawsNegativeChildrenFirstAndSkipsHiddenSubtrees) {
    CallLog log;
    CCScene* scene = runScene();
    DrawLogger* parent = DrawLogger::make(&log, "parent");
    parent->addChild(DrawLogger::make(&log, "front"), 1);
    parent->addChild(DrawLogger::make(&log, "back"), -1);
    DrawLogger* hidden = DrawLogger::make(&log, "hidden");
    hidden->addChild(DrawLogger::make(&log, "hiddenChild"));
    hidden->setVisible(false);
    parent->addChild(hidden, 2);
    scene->addChild(parent);
    frames();
    EXPECT_EQ(log.joined(), "back parent front");
}

typedef LifeLogged<CCNode> LifeLogger;

TEST_F(NodeTree, AddingToAndRemovingFromTheStageCallsTheLifeCycle) {
    CallLog log;
    CCScene* scene = runScene();
    LifeLogger* parent = LifeLogger::make(&log, "p");
    parent->addChild(LifeLogger::make(&log, "c"));
    scene->addChild(parent);
    // Expected order: each enter callback is logged for the child before the parent, and the same
    // holds for the entered callbacks that follow.
    EXPECT_EQ(log.joined(), "c.enter p.enter c.entered p.entered");
    EXPECT_TRUE(parent->isRunning());
    log.calls.clear();
    // Keeps the parent alive once the scene drops its reference on removal.
    parent->retain();
    scene->removeChild(parent, false);
    // Exit runs in the opposite order to enter: the exiting calls go parent then child, then the
    // exit calls go parent then child.
    EXPECT_EQ(log.joined(), "p.exiting c.exiting p.exit c.exit");
    log.calls.clear();
    scene->addChild(parent);
    log.calls.clear();
    // With cleanup the same exit sequence runs, and the cleanup calls follow it, parent first.
    parent->removeFromParentAndCleanup(true);
    EXPECT_EQ(log.joined(), "p.exiting c.exiting p.exit c.exit p.cleanup c.cleanup");
    EXPECT_EQ(parent->getParent(), nullptr);
    // Balances the retain at the start of the removal steps.
    parent->release();
}

TEST_F(NodeTree, SpaceConversionsFollowAnchorScaleAndRotation) {
    CCNode* parent = CCNode::create();
    parent->setPosition(ccp(100, 50));
    parent->setScale(2);
    CCNode* child = CCNode::create();
    child->setContentSize(CCSize(20, 10));
    child->setAnchorPoint(ccp(0.5f, 0.5f));
    child->setPosition(ccp(10, 0));
    child->setRotation(90);
    parent->addChild(child);

    // The child's centre is at its position; rotation turns clockwise.
    const CCPoint centre = child->convertToWorldSpace(ccp(10, 5));
    EXPECT_NEAR(centre.x, 120, 1e-3);
    EXPECT_NEAR(centre.y, 50, 1e-3);
    // Anchor-relative (10, 0) lies right of the centre. A 90-degree clockwise turn makes it (0,
    // -10), the position gives (10, -10), and the parent maps that to (100 + 20, 50 - 20).
    const CCPoint right = child->convertToWorldSpaceAR(ccp(10, 0));
    EXPECT_NEAR(right.x, 120, 1e-3);
    EXPECT_NEAR(right.y, 30, 1e-3);
    // Inverse of the call above, without anchor relativity: the anchor-relative (10, 0) plus the
    // anchor offset (10, 5) gives (20, 5).
    const CCPoint back = child->convertToNodeSpace(ccp(120, 30));
    EXPECT_NEAR(back.x, 20, 1e-3);
    EXPECT_NEAR(back.y, 5, 1e-3);

    // The box is in parent space. Turned a quarter, the 20 x 10 child covers 10 x 20 around (10,
    // 0), so its origin is (5, -10).
    const CCRect box = child->boundingBox();
    EXPECT_NEAR(box.origin.x, 5, 1e-3);
    EXPECT_NEAR(box.origin.y, -10, 1e-3);
    EXPECT_NEAR(box.size.width, 10, 1e-3);
    EXPECT_NEAR(box.size.height, 20, 1e-3);

    // Layers and scenes ignore the anchor for their position.
    CCLayer* layer = CCLayer::create();
    layer->setContentSize(CCSize(40, 40));
    layer->setPosition(ccp(7, 9));
    EXPECT_TRUE(layer->convertToWorldSpace(CCPointZero).equals(ccp(7, 9)));
    layer->ignoreAnchorPointForPosition(false);
    // Once the anchor counts, the 40 x 40 layer's origin moves back by half its size: (7 - 20, 9 -
    // 20).
    EXPECT_TRUE(layer->convertToWorldSpace(CCPointZero).equals(ccp(-13, -11)));
}

TEST_F(NodeTree, CleanupStopsActionsAndSchedulesButPlainRemovalKeepsThem) {
    CCScene* scene = runScene();
    CCNode* a = CCNode::create();
    CCNode* b = CCNode::create();
    scene->addChild(a);
    scene->addChild(b);
    a->runAction(CCMoveBy::create(1, ccp(10, 0)));
    b->runAction(CCMoveBy::create(1, ccp(10, 0)));
    a->scheduleUpdate();
    b->scheduleUpdate();
    // Removal drops the scene's reference, so this keeps b alive to be checked and added again.
    b->retain();
    a->removeFromParentAndCleanup(true);
    b->removeFromParentAndCleanup(false);
    CCScheduler* s = CCDirector::sharedDirector()->getScheduler();
    // Cleanup removed every action of a.
    EXPECT_EQ(CCDirector::sharedDirector()->getActionManager()->numberOfRunningActionsInTarget(a), 0u);
    EXPECT_EQ(b->numberOfRunningActions(), 1u);
    // Off the stage the kept node is paused, and resumes when it comes back.
    EXPECT_TRUE(s->isTargetPaused(b));
    // Three frames pass with b paused off the stage, and its move does not advance at all.
    frames(3);
    EXPECT_TRUE(b->getPosition().equals(CCPointZero));
    scene->addChild(b);
    // The scene holds b again, so this balances the earlier retain.
    b->release();
    frames(3);
    EXPECT_GT(b->getPositionX(), 0);
}

TEST_F(NodeTree, UserObjectIsRetainedAndReplaced) {
    CCNode* n = CCNode::create();
    // Created with new rather than create, so the test owns the first reference and drops it at
    // the end.
    CCString* s = new CCString("payload");
    n->setUserObject(s);
    // One reference is the test's and one the node's.
    EXPECT_EQ(s->retainCount(), 2u);
    n->setUserObject(nullptr);
    EXPECT_EQ(s->retainCount(), 1u);
    s->release();
}

// A layer fading out takes its children along only when it cascades; a child
// keeps its own opacity and colour, and the displayed value is the product.
TEST_F(NodeTree, LayerRGBACascadesOpacityAndColourOnlyWhenEnabled) {
    struct Case {
        const char* name;
        bool cascade;
        GLubyte childOpacity;
        ccColor3B childColour;
    };
    // Cascading multiplies each channel by the layer's value over 255: 128 * 128 / 255 is about
    // 64, and the colour (255, 102, 255) under (128, 128, 255) is about (128, 51, 255). Without
    // cascading the child shows its own values.
    const Case cases[] = {
        {"cascading", true, 64, ccc3(128, 51, 255)},
        {"not cascading", false, 128, ccc3(255, 102, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCLayerRGBA* layer = CCLayerRGBA::create();
        CCSprite* child = CCSprite::create();
        CCNodeRGBA* grandchild = CCNodeRGBA::create();
        layer->addChild(child);
        child->addChild(grandchild);
        child->setOpacity(128);
        child->setColor(ccc3(255, 102, 255));
        layer->setCascadeOpacityEnabled(c.cascade);
        layer->setCascadeColorEnabled(c.cascade);
        layer->setOpacity(128);
        layer->setColor(ccc3(128, 128, 255));
        EXPECT_EQ(layer->getDisplayedOpacity(), 128);
        EXPECT_EQ(child->getOpacity(), 128);
        EXPECT_EQ(child->getDisplayedOpacity(), c.childOpacity);
        EXPECT_TRUE(ccc3BEqual(child->getColor(), ccc3(255, 102, 255)));
        const ccColor3B shown = child->getDisplayedColor();
        // A tolerance of 1 absorbs rounding in the product. Blue is 255 * 255 / 255 in both cases,
        // so it must match exactly.
        EXPECT_NEAR(shown.r, c.childColour.r, 1);
        EXPECT_NEAR(shown.g, c.childColour.g, 1);
        EXPECT_EQ(shown.b, c.childColour.b);
        // The sprite does not cascade by itself, so its own child stays untouched.
        EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);
    }
}
