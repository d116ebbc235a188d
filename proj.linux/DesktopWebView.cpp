#include "DesktopWebView.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

#include "DesktopDeviceIdentity.h"
#include "webview/HelperLine.h"
#include "tcpengine/util/log.h"

extern char** environ;

namespace {

bool spawn(const std::vector<std::string>& args, pid_t* pid, posix_spawn_file_actions_t* actions, bool searchPath) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const int rc = searchPath ? posix_spawnp(pid, argv[0], actions, nullptr, argv.data(), environ)
                              : posix_spawn(pid, argv[0], actions, nullptr, argv.data(), environ);
    return rc == 0;
}

}  // namespace

DesktopWebView::DesktopWebView(std::string helper, std::string cookieFolder, std::vector<std::string> browser)
    : helper_(std::move(helper)), cookieFolder_(std::move(cookieFolder)), browser_(std::move(browser)) {}

DesktopWebView::~DesktopWebView() {
    stopHelper();
    reapLaunchers();
}

bool DesktopWebView::hasHelper() const { return !helper_.empty() && ::access(helper_.c_str(), X_OK) == 0; }

std::string DesktopWebView::escapePart(const std::string& part) { return helperline::escapePart(part); }
std::string DesktopWebView::unescapePart(const std::string& part) { return helperline::unescapePart(part); }

bool DesktopWebView::open(const std::string& url, WebViewListener* listener) {
    stopHelper();
    listener_ = listener;
    if (!hasHelper()) {
        pid_t pid = -1;
        std::vector<std::string> args = browser_;
        args.push_back(url);
        const bool ok = !browser_.empty() && spawn(args, &pid, nullptr, true);
        if (ok) launchers_.push_back(pid);
        reapLaunchers();
        LOGD("page opened in the system browser: %d", ok ? 1 : 0);
        return ok;
    }
    DesktopDeviceIdentity::makePrivateFolder(cookieFolder_);
    narrowCookieFiles();
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0) return false;
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    const bool ok = spawn({helper_, url, cookieFolder_}, &pid_, &actions, false);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    if (!ok) {
        ::close(in[1]);
        ::close(out[0]);
        pid_ = -1;
        return false;
    }
    toHelper_ = in[1];
    fromHelper_ = out[0];
    ::fcntl(fromHelper_, F_SETFL, ::fcntl(fromHelper_, F_GETFL) | O_NONBLOCK);
    return true;
}

void DesktopWebView::send(const std::string& line) {
    if (toHelper_ < 0) return;
    const std::string text = line + "\n";
    // A helper that has gone (its window closed) must not take the client
    // with it: the broken pipe's signal is held back and dropped.
    sigset_t pipeSignal, previous;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    const ssize_t written = ::write(toHelper_, text.data(), text.size());
    if (written < 0 && errno == EPIPE) {
        const timespec now{0, 0};
        while (sigtimedwait(&pipeSignal, nullptr, &now) == SIGPIPE) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (written != static_cast<ssize_t>(text.size())) LOGE("the web view helper did not take a message");
}

void DesktopWebView::narrowCookieFiles() const {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(cookieFolder_, ec)) {
        if (entry.is_regular_file(ec) && !entry.is_symlink(ec))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::replace, ec);
    }
}

void DesktopWebView::runScript(const std::string& script) { send("script\t" + escapePart(script)); }

void DesktopWebView::close() {
    listener_ = nullptr;
    stopHelper();
}

void DesktopWebView::stopHelper() {
    if (pid_ < 0) return;
    send("close");
    ::close(toHelper_);
    ::close(fromHelper_);
    toHelper_ = fromHelper_ = -1;
    // The helper ends on "close" or on its closed input; it is given a tenth
    // of a second to do so, then a stuck one is stopped.
    bool ended = false;
    for (int i = 0; i < 50 && !ended; ++i) {
        ended = ::waitpid(pid_, nullptr, WNOHANG) != 0;
        if (!ended) {
            const timespec pause{0, 2'000'000};
            ::nanosleep(&pause, nullptr);
        }
    }
    if (!ended) {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
    inbox_.clear();
    narrowCookieFiles();
}

void DesktopWebView::reapLaunchers() {
    launchers_.erase(std::remove_if(launchers_.begin(), launchers_.end(),
                                    [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; }),
                     launchers_.end());
}

void DesktopWebView::poll() {
    reapLaunchers();
    if (fromHelper_ < 0) return;
    char buffer[4096];
    while (true) {
        const ssize_t n = ::read(fromHelper_, buffer, sizeof buffer);
        if (n > 0) {
            inbox_.append(buffer, static_cast<size_t>(n));
            continue;
        }
        if (n == 0) inbox_ += "closed\n";  // the helper is gone
        break;
    }
    size_t end;
    while ((end = inbox_.find('\n')) != std::string::npos) {
        const std::string line = inbox_.substr(0, end);
        inbox_.erase(0, end + 1);
        handleLine(line);
        if (fromHelper_ < 0) return;
    }
}

void DesktopWebView::handleLine(const std::string& line) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
        parts.push_back(unescapePart(line.substr(start, tab - start)));
        start = tab + 1;
    }
    parts.push_back(unescapePart(line.substr(start)));
    WebViewListener* listener = listener_;
    if (!listener) return;
    if (parts[0] == "nav" && parts.size() >= 3) listener->onNavigationRequest(parts[1], parts[2]);
    else if (parts[0] == "finished") listener->onFinished();
    else if (parts[0] == "failed" && parts.size() >= 2) listener->onFailed(std::atoi(parts[1].c_str()));
    else if (parts[0] == "closed") {
        stopHelper();
        listener->onClosedByPlayer();
    }
}
