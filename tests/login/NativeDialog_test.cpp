/*
 * Drives NativeDialog through the one shared AlertDialog. Each test creates a dialog with a
 * recording Listener and adds it under the host node. It then answers the drawn alert by pressing
 * a caption on its CSystemPanel, or by calling AlertDialog directly. The fixture retains every
 * dialog it shows and releases them in its destructor, so a dialog already removed from its parent
 * can still be inspected. TearDown clears the shared alert's callback before the host scene goes.
 */
#include "login/NativeDialog.h"

#include "../framework/FrameworkTestSupport.h"
#include "login/SystemPanel.h"

namespace {

// Records each callback in order. next runs after "confirm" is recorded, so a test can act from
// inside the answer, as the second test does by showing another dialog.
struct Listener : DialogCallbackInterface {
    void onDialogConfirm() override {
        heard.push_back("confirm");
        if (next) next();
    }
    void onDialogCancel() override { heard.push_back("cancel"); }
    std::vector<std::string> heard;
    std::function<void()> next;  // what the listener does after hearing "confirm"
};

class NativeDialogTest : public HostSceneTest {
protected:
    void TearDown() override {
        // The shared alert outlives the test, so its callback is cleared before the host goes and
        // no alert left open here answers into a later test.
        AlertDialog::shared()->clearCallback();
        HostSceneTest::TearDown();
    }
    // The drawn alert's button by its caption.
    static bool press(const char* caption) {
        auto* panel = dynamic_cast<CSystemPanel*>(AlertDialog::shared()->view());
        // False when the view is not a CSystemPanel (no alert drawn) or when no button carries
        // that caption.
        return panel && panel->press(caption);
    }
    NativeDialog* show(DialogCallbackInterface* listener) {
        NativeDialog* dialog = NativeDialog::create("更新提示", "text", listener);
        if (dialog) {
            // The extra reference, kept in kept, lets a test read getParent and isShowing after
            // the alert's answer has taken the node off host.
            dialog->retain();
            host->addChild(dialog);
            kept.push_back(dialog);
        }
        return dialog;
    }
    ~NativeDialogTest() override {
        for (NativeDialog* d : kept) d->release();
    }
    std::vector<NativeDialog*> kept;
};

TEST_F(NativeDialogTest, EachButtonReachesTheListenerOnceAndTheAlertAndNodeGo) {
    struct Case {
        const char* caption;
        const char* heard;
    };
    for (const Case& c : {Case{"确认", "confirm"}, Case{"取消", "cancel"}}) {
        SCOPED_TRACE(c.caption);
        Listener listener;
        NativeDialog* dialog = show(&listener);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(AlertDialog::shared()->isShowing());
        // The panel lists cancel before confirm.
        EXPECT_EQ(dynamic_cast<CSystemPanel*>(AlertDialog::shared()->view())->captions(),
                  (std::vector<std::string>{"取消", "确认"}));
        ASSERT_TRUE(press(c.caption));
        EXPECT_EQ(listener.heard, std::vector<std::string>{c.heard});
        EXPECT_FALSE(AlertDialog::shared()->isShowing());
        EXPECT_EQ(dialog->getParent(), nullptr);
    }
}

TEST_F(NativeDialogTest, OneAlertAtATimeAndTheNextMayOpenFromTheAnswer) {
    Listener first, second;
    ASSERT_NE(show(&first), nullptr);
    // While the first alert is up, create refuses a second one and returns null.
    EXPECT_EQ(NativeDialog::create("t", "m", &second), nullptr) << "an alert is up";
    // Asking again from the answer opens the next alert, which stays.
    NativeDialog* next = nullptr;
    first.next = [&] { next = show(&second); };
    ASSERT_TRUE(press("确认"));
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(AlertDialog::shared()->isShowing());
    EXPECT_TRUE(next->isShowing());
    ASSERT_TRUE(press("取消"));
    EXPECT_EQ(second.heard, std::vector<std::string>{"cancel"});
}

TEST_F(NativeDialogTest, ANodeThatLeavesWhileItsAlertIsOpenClosesItUnheard) {
    Listener listener;
    NativeDialog* dialog = show(&listener);
    ASSERT_NE(dialog, nullptr);
    dialog->removeFromParent();  // its screen lets it go
    // Dropped from kept so the destructor does not release it a second time.
    kept.clear();
    dialog->release();
    frames();  // the last reference goes with the frame's pool: the node is destroyed
    EXPECT_FALSE(AlertDialog::shared()->isShowing());
    EXPECT_TRUE(listener.heard.empty());
}

TEST_F(NativeDialogTest, DismissedWithoutAButton) {
    // With a listener the node stays, unheard; without one it goes.
    Listener listener;
    NativeDialog* withListener = show(&listener);
    // An index past the two buttons: the alert closes without reaching the listener.
    AlertDialog::shared()->clicked(5);
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_NE(withListener->getParent(), nullptr);
    EXPECT_FALSE(withListener->isShowing());
    EXPECT_FALSE(AlertDialog::shared()->isShowing());

    NativeDialog* alone = show(nullptr);
    ASSERT_NE(alone, nullptr);
    // With no listener, clearing the callback alone takes the node off host.
    AlertDialog::shared()->clearCallback();
    EXPECT_EQ(alone->getParent(), nullptr);
    EXPECT_FALSE(AlertDialog::shared()->isShowing());
}

}  // namespace
