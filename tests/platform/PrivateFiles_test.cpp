// Everything the client keeps about the player (user defaults, log, device
// id, native settings, cookies) is the user's alone, whatever file-creation
// mask the client was started with, and files an older run left wider are
// narrowed.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <fstream>
#include <functional>
#include <string>

#include "CCFileUtils.h"
#include "CCUserDefault.h"
#include "DesktopDeviceIdentity.h"
#include "DesktopWebView.h"
#include "support/NetTestKit.h"
#include "support/ScopedUmask.h"
#include "support/TempDir.h"
#include "tcpengine/util/log.h"

namespace {

// A file as an older, careless run would have left it.
void leaveWide(const std::string& path) {
    // Creates or truncates the file and then opens it to everyone, so the write that follows must
    // narrow an existing file rather than create a new one.
    std::ofstream(path) << "";
    ::chmod(path.c_str(), 0666);
}

// Counts only navigation and finished reports, so the cookie case can wait until the helper has
// loaded the page; failures and closing are ignored.
struct NoListener : WebViewListener {
    void onNavigationRequest(const std::string&, const std::string&) override { ++reports; }
    void onFinished() override { ++reports; }
    void onFailed(int) override {}
    void onClosedByPlayer() override {}
    int reports = 0;
};

TEST(PrivateFiles, EveryFileAboutThePlayerIsTheUsersAloneInAFolderOfTheirOwn) {
    // Runs once with no mask and once with 022, so the expected modes cannot come from the process
    // umask.
    for (const mode_t mask : {mode_t(0), mode_t(022)}) {
        SCOPED_TRACE("umask " + std::to_string(mask));
        const ScopedUmask umask(mask);
        TempDir dir;
        const std::string folder = dir.folder() + "velkor/";

        struct Case {
            const char* name;
            std::string file;
            std::function<void()> write;
        };
        // The engine's writable folder is the test program's own data folder.
        cocos2d::CCFileUtils* files = cocos2d::CCFileUtils::sharedFileUtils();
        const std::string data = files->getWritablePath();
        ::chmod(data.c_str(), 0755);
        char day[32];
        const std::time_t now = std::time(nullptr);
        // The day log is named by today's local date in year-month-day form with a .log suffix, so
        // the expected path is built the same way.
        std::strftime(day, sizeof day, "%Y-%m-%d.log", std::localtime(&now));
        DesktopDeviceIdentity identity(folder, "m", "1.0");
        DesktopWebView web(FAKE_WEBVIEW_HELPER, folder + "cookies/");
        NoListener listener;
        const Case kCases[] = {
            {"user defaults", cocos2d::CCUserDefault::getXMLFilePath(),
             [] { cocos2d::CCUserDefault::sharedUserDefault()->setStringForKey("deviceTokenProbe", "x"); }},
            {"day log", data + day,
             [&] {
                 log_init(LOG_DEBUG, data.c_str());
                 LOGD("a line");
                 // Logging is set back to an empty folder before the next case.
                 log_init(LOG_DEBUG, "");
             }},
            {"device id", identity.idFile(), [&] { (void)identity.deviceId(); }},
            {"native settings", identity.settingsFile(), [&] { identity.setNativeValue("deviceToken", "ab12"); }},
            {"cookies", folder + "cookies/data",
             [&] {
                 ASSERT_TRUE(web.open("https://site.test/", &listener));
                 // A normal page gives two reports, navigation and finished, after which the view
                 // is closed, since the helper's cookie file is narrowed only once the helper has
                 // ended.
                 ASSERT_TRUE(waitUntil([&] {
                     web.poll();
                     return listener.reports >= 2;
                 }));
                 web.close();
             }},
        };
        for (const Case& c : kCases) {
            SCOPED_TRACE(c.name);
            // Only files under the engine's data folder are left wide first; the others live in
            // this run's new temporary folder.
            if (c.file.rfind(data, 0) == 0) leaveWide(c.file);
            c.write();
            EXPECT_EQ(modeOf(c.file), 0600);
            // The folder that holds each file must be 0700 as well.
            const std::string parent = c.file.substr(0, c.file.rfind('/'));
            EXPECT_EQ(modeOf(parent), 0700) << parent;
        }
    }
}

}  // namespace
