/*
 * Opens game pages either in a helper program linked to the client by two pipes or, with no
 * executable helper, by handing the address to a browser launcher. open stops any running helper,
 * spawns the new one with its stdin and stdout on the pipes and makes the read end non-blocking.
 * poll, called each frame, drains that end into m_inbox, splits it into lines and passes each to
 * handleLine, which turns it into a listener call. send writes lines the other way without letting
 * a broken pipe end the client. stopHelper, reached from close, a new open, a "closed" line and
 * the destructor, ends and reaps the helper and narrows the cookie files' modes.
 */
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

// posix_spawnp looks argv[0] up on PATH (for a bare "xdg-open"), while posix_spawn takes the
// helper's exact path; argv only borrows the strings in args, which outlive the call.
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
    : m_helper(std::move(helper)), m_cookieFolder(std::move(cookieFolder)), m_browser(std::move(browser)) {}

DesktopWebView::~DesktopWebView() {
    stopHelper();
    reapLaunchers();
}

bool DesktopWebView::hasHelper() const { return !m_helper.empty() && ::access(m_helper.c_str(), X_OK) == 0; }

std::string DesktopWebView::escapePart(const std::string& part) { return helperline::escapePart(part); }
std::string DesktopWebView::unescapePart(const std::string& part) { return helperline::unescapePart(part); }

bool DesktopWebView::open(const std::string& url, WebViewListener* listener) {
    // Only one helper runs at a time, and the new listener replaces the old one even when the open
    // fails.
    stopHelper();
    m_listener = listener;
    if (!hasHelper()) {
        pid_t pid = -1;
        std::vector<std::string> args = m_browser;
        args.push_back(url);
        // The launcher's pid is kept so a later reapLaunchers can collect it; the reap right after
        // only collects launchers that have already ended.
        const bool ok = !m_browser.empty() && spawn(args, &pid, nullptr, true);
        if (ok) m_launchers.push_back(pid);
        reapLaunchers();
        LOGD("page opened in the system browser: %d", ok ? 1 : 0);
        return ok;
    }
    // The folder and its files are narrowed before the helper starts, as well as after it ends in
    // stopHelper.
    DesktopDeviceIdentity::makePrivateFolder(m_cookieFolder);
    narrowCookieFiles();
    int in[2], out[2];
    // O_CLOEXEC keeps the client's copies of the pipe ends out of the child; the dup2 onto stdin
    // and stdout gives the child its ends without that flag.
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
    const bool ok = spawn({m_helper, url, m_cookieFolder}, &m_pid, &actions, false);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    // The child's ends are closed in the client first, so that once the helper exits, reading
    // out[0] returns end-of-file.
    if (!ok) {
        ::close(in[1]);
        ::close(out[0]);
        m_pid = -1;
        return false;
    }
    m_toHelper = in[1];
    m_fromHelper = out[0];
    ::fcntl(m_fromHelper, F_SETFL, ::fcntl(m_fromHelper, F_GETFL) | O_NONBLOCK);
    return true;
}

void DesktopWebView::send(const std::string& line) {
    if (m_toHelper < 0) return;
    const std::string text = line + "\n";
    // A helper that has gone (its window closed) must not take the client
    // with it: the broken pipe's signal is held back and dropped.
    sigset_t pipeSignal, previous;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    // One write only: a short write is logged below, not retried.
    const ssize_t written = ::write(m_toHelper, text.data(), text.size());
    if (written < 0 && errno == EPIPE) {
        // A zero timeout makes sigtimedwait take a pending SIGPIPE without ever waiting; the loop
        // drains it before the old mask is restored, since restoring it would otherwise deliver
        // the signal.
        const timespec now{0, 0};
        while (sigtimedwait(&pipeSignal, nullptr, &now) == SIGPIPE) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (written != static_cast<ssize_t>(text.size())) LOGE("the web view helper did not take a message");
}

void DesktopWebView::narrowCookieFiles() const {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(m_cookieFolder, ec)) {
        // is_regular_file follows links, so symlinks are excluded separately and only the folder's
        // own plain files get mode 0600.
        if (entry.is_regular_file(ec) && !entry.is_symlink(ec))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::replace, ec);
    }
}

void DesktopWebView::runScript(const std::string& script) { send("script\t" + escapePart(script)); }

void DesktopWebView::close() {
    m_listener = nullptr;
    stopHelper();
}

void DesktopWebView::stopHelper() {
    if (m_pid < 0) return;
    // "close" asks the helper to quit; closing both pipes right after also shows it end of input.
    send("close");
    ::close(m_toHelper);
    ::close(m_fromHelper);
    m_toHelper = m_fromHelper = -1;
    // The helper ends on "close" or on its closed input; it is given a tenth
    // of a second to do so, then a stuck one is stopped.
    bool ended = false;
    // 50 tries with 2 ms pauses give the tenth of a second; waitpid returning -1 also counts as
    // ended, so a pid that cannot be waited on is not killed.
    for (int i = 0; i < 50 && !ended; ++i) {
        ended = ::waitpid(m_pid, nullptr, WNOHANG) != 0;
        if (!ended) {
            const timespec pause{0, 2'000'000};
            ::nanosleep(&pause, nullptr);
        }
    }
    if (!ended) {
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
    }
    m_pid = -1;
    // Any partial line left by the old helper is dropped so it cannot be joined to the next
    // helper's output.
    m_inbox.clear();
    narrowCookieFiles();
}

void DesktopWebView::reapLaunchers() {
    // A launcher is removed once waitpid collects it or reports an error; one still running
    // returns 0 and stays listed.
    m_launchers.erase(std::remove_if(m_launchers.begin(), m_launchers.end(),
                                    [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; }),
                     m_launchers.end());
}

void DesktopWebView::poll() {
    reapLaunchers();
    if (m_fromHelper < 0) return;
    char buffer[4096];
    while (true) {
        // A read of -1 (nothing waiting on the non-blocking pipe) ends the loop without a line; 0
        // means the helper closed its output.
        const ssize_t n = ::read(m_fromHelper, buffer, sizeof buffer);
        if (n > 0) {
            m_inbox.append(buffer, static_cast<size_t>(n));
            continue;
        }
        // End-of-file becomes an ordinary "closed" line, so the helper's exit goes through
        // handleLine just like the helper reporting that its window closed.
        if (n == 0) m_inbox += "closed\n";  // the helper is gone
        break;
    }
    size_t end;
    while ((end = m_inbox.find('\n')) != std::string::npos) {
        const std::string line = m_inbox.substr(0, end);
        m_inbox.erase(0, end + 1);
        handleLine(line);
        // A "closed" line stops the helper, which clears m_inbox and closes the pipe; the loop
        // ends there.
        if (m_fromHelper < 0) return;
    }
}

void DesktopWebView::handleLine(const std::string& line) {
    std::vector<std::string> parts;
    size_t start = 0;
    // Example: "nav\tgame%09x\tpage" splits at its two tabs into "nav", "game\tx" and "page", each
    // part unescaped after splitting.
    for (size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
        parts.push_back(unescapePart(line.substr(start, tab - start)));
        start = tab + 1;
    }
    // The text after the last tab is always added, so a line without tabs (even an empty one)
    // gives one part and parts[0] always exists.
    parts.push_back(unescapePart(line.substr(start)));
    // Lines are still parsed after close() but dropped here, because close() clears the listener.
    WebViewListener* listener = m_listener;
    if (!listener) return;
    // A line of a known kind with too few parts, or of an unknown kind, is ignored.
    if (parts[0] == "nav" && parts.size() >= 3) listener->onNavigationRequest(parts[1], parts[2]);
    else if (parts[0] == "finished") listener->onFinished();
    else if (parts[0] == "failed" && parts.size() >= 2) listener->onFailed(std::atoi(parts[1].c_str()));
    else if (parts[0] == "closed") {
        // The helper is stopped before the listener hears, so a listener that opens a new page
        // from onClosedByPlayer starts from a stopped helper.
        stopHelper();
        listener->onClosedByPlayer();
    }
}
