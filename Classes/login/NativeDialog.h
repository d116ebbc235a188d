#ifndef VELKOR_LOGIN_NATIVEDIALOG_H
#define VELKOR_LOGIN_NATIVEDIALOG_H

// The system's two-button alert ("取消" cancel, "确认" confirm), drawn by the
// engine over the running scene, and the node that ties one alert to a
// listener and to the life of its scene.
//
// Results: 0 cancel, 1 confirm, 2 dismissed without a button. At most one
// alert shows at a time. A NativeDialog calls its listener for 0 and 1 and
// then removes itself; a node that leaves the scene while its alert is open
// closes the alert without calling the listener. An alert is closed before
// its listener hears the result, so the listener may open the next one.

#include "CCNode.h"

class DialogNativeInterface {
public:
    virtual ~DialogNativeInterface() = default;
    virtual void onDialogResult(int result) = 0;
};

class DialogCallbackInterface {
public:
    virtual ~DialogCallbackInterface() = default;
    virtual void onDialogConfirm() = 0;
    virtual void onDialogCancel() = 0;
};

// The one alert of the process.
class AlertDialog {
public:
    static constexpr int kCancel = 0, kConfirm = 1, kDismissed = 2;

    static AlertDialog* shared();

    // False, with nothing shown, while another alert is up.
    bool showDialog(const char* title, const char* message, DialogNativeInterface* callback);
    // A button of the shown alert: index 0 cancel, 1 confirm, others dismissed.
    void clicked(int index);
    // Delivers the result, forgets the callback and closes the alert.
    void dialogCallback(int result);
    // Result 2 to a pending callback; nothing without one.
    void clearCallback();
    bool isShowing() const { return m_view != nullptr; }
    // The drawn alert, for the screen's readers.
    cocos2d::CCNode* view() const { return m_view; }

private:
    DialogNativeInterface* m_callback = nullptr;
    cocos2d::CCNode* m_view = nullptr;  // retained while shown
};

class NativeDialog : public cocos2d::CCNode, public DialogNativeInterface {
public:
    // Null while another alert is up.
    static NativeDialog* create(const char* title, const char* message, DialogCallbackInterface* listener);
    NativeDialog() = default;
    ~NativeDialog() override;

    virtual bool initDialog(const char* title, const char* message);
    void onDialogResult(int result) override;
    bool isShowing() const { return m_showing; }

private:
    DialogCallbackInterface* m_listener = nullptr;
    bool m_showing = false;
};

#endif
