/*
 * Checks createNode and createNodeWith with a probe node that counts live instances. A successful
 * init returns the node with the init arguments applied. A failed init returns null and frees the
 * node at once. Successful nodes live only until a frame drains the autorelease pool.
 */
#include "framework/CreateNode.h"

#include "FrameworkTestSupport.h"

using namespace cocos2d;

namespace {

// Counts the nodes alive; init succeeds or fails as told.
class Probe : public CCNode {
public:
    Probe() { ++alive; }
    ~Probe() override { --alive; }
    bool init(bool succeed, int value) {
        given = value;
        return succeed;
    }
    bool initWithName(const char* name) { return name != nullptr; }
    // Shared by all tests in the process, so the test compares against its value at the start
    // rather than zero.
    static inline int alive = 0;
    int given = 0;
};

class CreateNodeTest : public FrameworkTest {};

TEST_F(CreateNodeTest, ANodeIsHandedBackAutoreleasedOrFreedAndNullWhenItsInitFails) {
    runScene();
    const int before = Probe::alive;
    Probe* made = velkor::createNode<Probe>(true, 7);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->given, 7);
    EXPECT_EQ(velkor::createNode<Probe>(false, 1), nullptr);
    EXPECT_EQ(Probe::alive, before + 1) << "a node whose init failed is freed at once";

    EXPECT_NE(velkor::createNodeWith<Probe>(&Probe::initWithName, "x"), nullptr);
    EXPECT_EQ(velkor::createNodeWith<Probe>(&Probe::initWithName, nullptr), nullptr);
    EXPECT_EQ(Probe::alive, before + 2);

    frames();
    EXPECT_EQ(Probe::alive, before) << "nobody kept them: the frame's pool let them go";
}

}  // namespace
