// The client's web-view helper: one WebKitGTK window on one page, driven by
// the client over stdin and stdout (see DesktopWebView.h for the lines).
// Navigations to the game's own schemes are reported with the main frame's
// address and never loaded. Cookies persist in <cookie folder>data (0600).
//
//   velkor-webview URL COOKIE_FOLDER

#include <fcntl.h>
#include <gtk/gtk.h>
#include <sys/stat.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "HelperLine.h"

namespace {

// The window's only view, set in main before the input watch is added; onInput runs scripts in it.
WebKitWebView* s_view = nullptr;

// Flushed per line because stdout is a pipe, so the client's poll gets each message without
// waiting for a buffer to fill.
void report(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

bool isGameAddress(const char* uri) {
    // Case-insensitive prefix checks; 10 and 21 are the lengths of the two scheme prefixes
    // including their colons.
    return uri && (g_ascii_strncasecmp(uri, "velkorapp:", 10) == 0 ||
                   g_ascii_strncasecmp(uri, "hackclosewindowframe:", 21) == 0);
}

gboolean onDecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
    // Only navigation and new-window requests are examined; any other decision gets WebKit's
    // default handling.
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
        return FALSE;
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    if (!isGameAddress(uri)) return FALSE;
    // The second part is the view's current address, empty when it has none; both parts are
    // escaped so a tab or line break in an address cannot split the line.
    report("nav\t" + helperline::escapePart(uri ? uri : "") + "\t" + helperline::escapePart(webkit_web_view_get_uri(view) ? webkit_web_view_get_uri(view) : ""));
    // Ignoring the decision keeps the game address from ever loading, and TRUE tells WebKit the
    // decision is made.
    webkit_policy_decision_ignore(decision);
    return TRUE;
}

void onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer) {
    if (event == WEBKIT_LOAD_FINISHED) report("finished");
}

gboolean onLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar*, GError* error, gpointer) {
    // A cancelled load is not reported; any other failure sends its error code, or 0 with no error
    // object.
    if (!g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED))
        report("failed\t" + std::to_string(error ? error->code : 0));
    return FALSE;
}

gboolean onInput(GIOChannel* channel, GIOCondition condition, gpointer) {
    // The client closing its end of the pipe (as stopHelper does) shows up here as hang-up and
    // ends the helper.
    if (condition & (G_IO_HUP | G_IO_ERR)) {
        gtk_main_quit();
        return FALSE;
    }
    gchar* line = nullptr;
    gsize length = 0;
    // End of input or a read error ends the helper, just as "close" does.
    if (g_io_channel_read_line(channel, &line, &length, nullptr, nullptr) != G_IO_STATUS_NORMAL) {
        gtk_main_quit();
        return FALSE;
    }
    std::string text(line, length);
    g_free(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (text == "close") {
        gtk_main_quit();
        return FALSE;
    }
    // rfind at position 0 is a starts-with test; the text after the 7-character prefix is
    // unescaped into the script. Any other line is ignored.
    if (text.rfind("script\t", 0) == 0) {
        const std::string script = helperline::unescapePart(text.substr(7));
        // The script runs with no callback, so its result is never reported back to the client.
        webkit_web_view_evaluate_javascript(s_view, script.c_str(), -1, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    return TRUE;
}

void onWindowClosed(GtkWidget*, gpointer) {
    report("closed");
    gtk_main_quit();
}

}  // namespace

int main(int argc, char** argv) {
    // Exactly two arguments are required: the address and the cookie folder.
    if (argc != 3) {
        std::fprintf(stderr, "usage: velkor-webview URL COOKIE_FOLDER\n");
        return 2;
    }
    // Everything WebKit writes (the cookie database and its journals) is the
    // user's alone; the database is made 0600 before WebKit opens it, and
    // SQLite gives its journals the database's mode.
    umask(077);
    gtk_init(&argc, &argv);
    const std::string cookies = std::string(argv[2]) + "data";
    // The file is created before WebKit opens it; O_NOFOLLOW refuses a symlink at that name, and
    // fchmod applies 0600 to an existing file too, because the mode given to open only affects a
    // new file.
    const int cookieFile = open(cookies.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (cookieFile >= 0) {
        fchmod(cookieFile, 0600);
        close(cookieFile);
    }
    WebKitWebsiteDataManager* data = webkit_website_data_manager_new(nullptr);
    WebKitCookieManager* cookieManager = webkit_website_data_manager_get_cookie_manager(data);
    // Cookies go to an SQLite database at the cookie folder's "data", through the cookie manager
    // of a data manager that the view's context is built on.
    webkit_cookie_manager_set_persistent_storage(cookieManager, cookies.c_str(), WEBKIT_COOKIE_PERSISTENT_STORAGE_SQLITE);
    WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(data);
    s_view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context));

    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 640, 910);
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(s_view));
    g_signal_connect(window, "destroy", G_CALLBACK(onWindowClosed), nullptr);
    g_signal_connect(s_view, "decide-policy", G_CALLBACK(onDecidePolicy), nullptr);
    g_signal_connect(s_view, "load-changed", G_CALLBACK(onLoadChanged), nullptr);
    g_signal_connect(s_view, "load-failed", G_CALLBACK(onLoadFailed), nullptr);
    // Descriptor 0 is the client's pipe; hang-up and error are watched along with input, so a
    // closed pipe also ends the helper.
    GIOChannel* input = g_io_channel_unix_new(0);
    g_io_add_watch(input, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), onInput, nullptr);

    // The page starts loading before the window is shown, and gtk_main then runs until one of the
    // handlers quits it.
    webkit_web_view_load_uri(s_view, argv[1]);
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
