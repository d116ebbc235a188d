#include "tcpengine/http/WebService.h"

namespace velkor {

WebServiceSettings& webServiceSettings() {
    static WebServiceSettings settings;
    return settings;
}

namespace {

std::string urlWithScheme(const char* scheme, std::string_view pathAndQuery) {
    const WebServiceSettings& s = webServiceSettings();
    std::string url = std::string(scheme) + "://" + s.host;
    const int defaultPort = std::string_view(scheme) == "https" ? 443 : 80;
    if (s.port > 0 && s.port != defaultPort) url += ":" + std::to_string(s.port);
    url.append(pathAndQuery);
    return url;
}

}  // namespace

std::string webServiceUrl(std::string_view pathAndQuery) {
    return urlWithScheme(webServiceSettings().https ? "https" : "http", pathAndQuery);
}

std::string webServiceHttpsUrl(std::string_view pathAndQuery) { return urlWithScheme("https", pathAndQuery); }

std::string urlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

void secureTransfer(CURL* handle, bool httpsOnly) {
    const char* protocols = httpsOnly || webServiceSettings().https ? "https" : "http,https";
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    const std::string& ca = webServiceSettings().caFile;
    if (!ca.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, ca.c_str());
}

}  // namespace velkor
