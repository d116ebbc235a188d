/*
 * Tests floating notices and the message dialog shown from a CBaseLayer. SetUp runs a scene with a
 * white 640 by 960 backing layer under the host, so drawn pixels can be compared against white.
 * The queue tests step frames and watch the showing and waiting lists of CMessageBoxManage. The
 * motion tests call update on one CMessageBox directly, and the drawing tests capture the scene
 * and check pixels at design points.
 */
#include "FrameworkTestSupport.h"

#include <filesystem>

#include "framework/MessageDlg.h"

using namespace cocos2d;

namespace {

class NoticesTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        scene = new TestScene();
        scene->autorelease();
        CCLayerColor* paper = CCLayerColor::create(ccc4(255, 255, 255, 255), 640, 960);
        // Z-order -1 keeps the white backing under the host and every notice.
        scene->addChild(paper, -1);
        host = velkor::CBaseLayer::create();
        scene->addChild(host);
        CCDirector::sharedDirector()->runWithScene(scene);
        frames();
    }

    // Draws the scene into an image (rows from the top), saves it under the
    // build folder and keeps it for pixel checks.
    void capture(const std::string& name) {
        CCRenderTexture* target = CCRenderTexture::create(640, 960);
        target->begin();
        scene->visit();
        target->end();
        // newCCImage(true) yields rows from the top, which at turns back into a bottom-left
        // origin.
        image.reset(target->newCCImage(true));
        ASSERT_TRUE(image);
        const std::filesystem::path dir = std::filesystem::path(VELKOR_SCREENSHOTS) / "framework";
        std::filesystem::create_directories(dir);
        const std::string file = (dir / name).string();
        EXPECT_TRUE(image->saveToFile(file.c_str(), false));
        EXPECT_TRUE(std::filesystem::exists(file));
    }
    // A pixel of the capture in design points, origin bottom left.
    ccColor3B at(int x, int y) const {
        // Row 959 - y flips y, and each pixel is four bytes, so (x, y) starts at byte ((959 - y) *
        // 640 + x) * 4.
        const unsigned char* p = image->getData() + (static_cast<size_t>(959 - y) * 640 + x) * 4;
        return ccc3(p[0], p[1], p[2]);
    }
    static void expectNear(const ccColor3B& got, int r, int g, int b) {
        // A tolerance of 6 per channel absorbs blending and rounding in the render.
        EXPECT_NEAR(got.r, r, 6);
        EXPECT_NEAR(got.g, g, 6);
        EXPECT_NEAR(got.b, b, 6);
    }

    struct ImageRelease {
        void operator()(CCImage* i) const { i->release(); }
    };
    // CCImage is reference counted, so the capture is released rather than deleted.
    std::unique_ptr<CCImage, ImageRelease> image;
    TestScene* scene = nullptr;
    velkor::CBaseLayer* host = nullptr;
};

TEST_F(NoticesTest, SingleModeShowsOneNoticeAtATimeAndTheNewestPushesTheOldOut) {
    host->showMessageBox("first", false);
    host->showMessageBox("second", false);
    CMessageBoxManage* manage = CMessageBoxManage::getInstance();
    size_t most = 0;
    bool bothSeen = false;
    CMessageBox* firstShown = nullptr;
    // The loop ends as soon as the manager has nothing queued, with 60 frames as an upper bound.
    for (int i = 0; i < 60 && manage->isActive(); ++i) {
        frames();
        most = std::max(most, manage->showing().size());
        if (!manage->showing().empty()) {
            // The first box seen is remembered; a different box at the front later proves the
            // second notice was shown.
            if (!firstShown) firstShown = manage->showing().front();
            else if (manage->showing().front() != firstShown) bothSeen = true;
        }
    }
    EXPECT_EQ(most, 1u);
    EXPECT_TRUE(bothSeen);
    EXPECT_FALSE(manage->isActive()) << "both notices are out of the queue";
    frames(4);  // the last one finishes flying away on its own
    EXPECT_EQ(manage->getChildrenCount(), 0u);
}

TEST_F(NoticesTest, MultiModeStacksFourAndTheOldestLeavesForTheFifth) {
    // Five notices in multi mode, one more than may be showing at once.
    for (int i = 0; i < 5; ++i) host->showMessageBox("notice", true);
    CMessageBoxManage* manage = CMessageBoxManage::getInstance();
    size_t most = 0;
    for (int i = 0; i < 10; ++i) {
        frames();
        most = std::max(most, manage->showing().size());
    }
    EXPECT_EQ(most, 4u);
    // After ten frames either nothing waits, or the last box in showing has begun leaving to make
    // room.
    EXPECT_TRUE(manage->waiting().empty() || manage->showing().back()->getState() >= CMessageBox::kLeaving);
}

TEST_F(NoticesTest, ANoticeRisesHoldsAndLeaves) {
    CMessageBox* box = CMessageBox::create("text");
    // The box takes itself off its parent when gone, so it is retained to stay readable until the
    // release at the end.
    box->retain();
    host->addChild(box);
    box->start();
    // The box starts 95 below 400, the target it rises to.
    const float base = 400 - 95;
    EXPECT_FLOAT_EQ(box->getPositionY(), base);
    EXPECT_EQ(box->getState(), CMessageBox::kRising);
    // Three ticks would move 120 points, but the rise clamps at the target 95 above the start.
    for (int i = 0; i < 3; ++i) box->update(0.1f);  // 40 points a tenth
    EXPECT_FLOAT_EQ(box->getPositionY(), base + 95) << "the rise stops at its target";
    EXPECT_EQ(box->getState(), CMessageBox::kHolding);
    // After 21 more ticks of 0.1 the box has started leaving, and 4 more ticks finish it.
    for (int i = 0; i < 21; ++i) box->update(0.1f);
    EXPECT_EQ(box->getState(), CMessageBox::kLeaving);
    for (int i = 0; i < 4; ++i) box->update(0.1f);
    EXPECT_EQ(box->getState(), CMessageBox::kGone);
    EXPECT_EQ(box->getParent(), nullptr);
    box->release();
}

TEST_F(NoticesTest, ANoticePushedWhileWaitingStartsAndRisesTwoSteps) {
    CMessageBox* box = CMessageBox::create("text");
    box->retain();
    box->pushUp();
    EXPECT_EQ(box->getState(), CMessageBox::kRising);
    // Pushed before it started, the box begins rising with a target of 190, two of the 95-point
    // steps.
    EXPECT_FLOAT_EQ(box->getTarget(), 190);
    box->release();
}

TEST_F(NoticesTest, AFloatingNoticeDraws) {
    host->showMessageBox("网络异常", false);
    frames(8);  // shown, then risen to its place
    capture("floating-notice.png");
    expectNear(at(130, 405), 20, 160, 40);  // the notice's picture at its resting place
    expectNear(at(20, 20), 255, 255, 255);  // nothing dims the screen around it
}

TEST_F(NoticesTest, AMessageDialogDraws) {
    host->showMessage("服务器维护中", 11, nullptr, 1, -1, nullptr, nullptr, nullptr, nullptr);
    frames();
    capture("message-dialog.png");
    expectNear(at(100, 600), 90, 90, 90);   // the panel
    expectNear(at(260, 430), 30, 60, 200);  // the "确定" button
    expectNear(at(20, 20), 55, 55, 55);     // the dimmed screen behind
}

}  // namespace
