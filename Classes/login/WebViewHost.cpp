/*
 * Keeps the one installed host; get answers null until install sets one.
 */
#include "login/WebViewHost.h"

namespace {
WebViewHost* s_host = nullptr;
}  // namespace

void WebViewHost::install(WebViewHost* host) { s_host = host; }
WebViewHost* WebViewHost::get() { return s_host; }
