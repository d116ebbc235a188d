#include "DesktopWebView.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/NetTestKit.h"
#include "support/ScopedUmask.h"
#include "support/TempDir.h"

namespace {

struct Heard : WebViewListener {
    void onNavigationRequest(const std::string& url, const std::string& mainFrame) override {
        lines.push_back("nav " + url + " | " + mainFrame);
    }
    void onFinished() override { lines.push_back("finished"); }
    void onFailed(int code) override { lines.push_back("failed " + std::to_string(code)); }
    void onClosedByPlayer() override { lines.push_back("closed"); }
    std::vector<std::string> lines;
};

// Children of this process that have ended but were never collected.
int zombieChildren() {
    int count = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // "pid (name) state ppid ...": the name may hold spaces, so read
        // after its closing parenthesis.
        const size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        char state = 0;
        int parent = 0;
        if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &parent) == 2 && state == 'Z' &&
            parent == ::getpid())
            ++count;
    }
    return count;
}

class DesktopWebViewTest : public ::testing::Test {
protected:
    // Polls the view, as the layer does every frame, until `count` reports came.
    bool pollUntil(DesktopWebView& view, size_t count) {
        return waitUntil([&] {
            view.poll();
            return heard.lines.size() >= count;
        });
    }

    TempDir dir;
    const std::string cookies = dir.folder() + "cookies/";
    Heard heard;
};

// The address reaches the helper as one argument, whatever it holds: no
// shell reads it.
TEST_F(DesktopWebViewTest, TheHelperGetsTheAddressAsOneArgumentAndReportsWhatThePageAsks) {
    DesktopWebView view(FAKE_WEBVIEW_HELPER, cookies);
    ASSERT_TRUE(view.canReturnSignIn());
    const std::string url = "https://site.test/a b;$(touch x)&c='d'";
    ASSERT_TRUE(view.open(url, &heard));
    ASSERT_TRUE(pollUntil(view, 2));
    EXPECT_EQ(heard.lines[0], "nav " + url + " | " + cookies);
    EXPECT_EQ(heard.lines[1], "finished");
    EXPECT_EQ(modeOf(cookies), 0700);

    // Tabs, line breaks and "%" cross the pipe in both directions intact.
    const std::string script = "a\tb\nc%09d%";
    view.runScript(script);
    ASSERT_TRUE(pollUntil(view, 3));
    EXPECT_EQ(heard.lines[2], "nav " + script + " | script");

    view.close();
    view.poll();
    EXPECT_EQ(heard.lines.size(), 3u) << "a closed view reports nothing more";
    // The helper's cookie file is narrowed to the user once it has ended.
    EXPECT_EQ(modeOf(cookies + "data"), 0600);
}

TEST_F(DesktopWebViewTest, FailuresAndAGoneHelperReachTheListener) {
    struct Case {
        const char* url;
        std::vector<std::string> reports;  // after the argument line
    };
    const Case kCases[] = {
        {"fake:failed", {"failed -1009", "finished"}},
        {"fake:closed", {"closed"}},
        // A helper that ends without a word is a closed window too; the
        // client's goodbye to it must not end the client.
        {"fake:gone", {"closed"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.url);
        heard.lines.clear();
        DesktopWebView view(FAKE_WEBVIEW_HELPER, cookies);
        ASSERT_TRUE(view.open(c.url, &heard));
        ASSERT_TRUE(pollUntil(view, 1 + c.reports.size()));
        const std::vector<std::string> after(heard.lines.begin() + 1, heard.lines.end());
        EXPECT_EQ(after, c.reports);
        // Once closed, nothing is sent and nothing reported.
        view.runScript("x");
        view.poll();
        EXPECT_EQ(heard.lines.size(), 1 + c.reports.size());
    }
}

TEST_F(DesktopWebViewTest, WithoutTheHelperThePageGoesToTheBrowserAndNoSignInCanReturn) {
    TempDir marks;
    // The "browser" is asked through its argument vector; `touch` leaves the
    // address as a file name, which shows it arrived as one argument.
    DesktopWebView view(dir.folder() + "no-such-helper", cookies, {"touch", "--"});
    EXPECT_FALSE(view.canReturnSignIn());
    const std::string page = marks.folder() + "page; rm -rf x";
    ASSERT_TRUE(view.open(page, &heard));
    EXPECT_TRUE(waitUntil([&] { return modeOf(page) >= 0; }));
    view.poll();
    EXPECT_TRUE(heard.lines.empty());

    DesktopWebView none(dir.folder() + "no-such-helper", cookies, {"no-such-browser-program"});
    EXPECT_FALSE(none.open("https://site.test/", &heard));
}

// Every page handed to the browser starts a launcher that ends at once; the
// view collects them as it is polled, so a long session leaves no zombies.
TEST_F(DesktopWebViewTest, EndedBrowserLaunchersAreCollected) {
    DesktopWebView view(dir.folder() + "no-such-helper", cookies, {"true"});
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(view.open("https://site.test/" + std::to_string(i), &heard));
    EXPECT_TRUE(waitUntil([&] {
        view.poll();
        return zombieChildren() == 0;
    }));
}

}  // namespace
