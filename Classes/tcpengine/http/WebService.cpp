/*
 * Builds addresses on the web service from the current client settings, percent-encodes query text
 * and sets transport options on a libcurl handle. webServiceUrl takes its scheme from the settings
 * and webServiceHttpsUrl forces HTTPS. Both share one builder that brackets IPv6 hosts and appends
 * the port.
 */
#include "tcpengine/http/WebService.h"

#include "data/ClientSettings.h"

namespace velkor {

namespace {

std::string urlWithScheme(const char* scheme, std::string_view pathAndQuery) {
    const ClientSettings& s = ClientSettings::current();
    // An IPv6 address is bracketed, so that its colons are not read as the port's.
    const bool v6 = s.webServiceHost.find(':') != std::string::npos;
    std::string url = std::string(scheme) + "://" + (v6 ? "[" + s.webServiceHost + "]" : s.webServiceHost);
    if (s.webServicePort > 0) url += ":" + std::to_string(s.webServicePort);
    url.append(pathAndQuery);
    return url;
}

}  // namespace

std::string webServiceUrl(std::string_view pathAndQuery) {
    return urlWithScheme(ClientSettings::current().plainHttp() ? "http" : "https", pathAndQuery);
}

std::string webServiceHttpsUrl(std::string_view pathAndQuery) { return urlWithScheme("https", pathAndQuery); }

std::string urlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    // Each byte is handled on its own, so a multi-byte UTF-8 character becomes several escapes; a
    // space (0x20) gives kHex[2] then kHex[0], "%20".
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
    const bool plain = !httpsOnly && ClientSettings::current().plainHttp();
    // libcurl refuses any other scheme for this handle, the first request included.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, plain ? "http,https" : "https");
    // A redirect never leads to a plain connection, not even from a loopback test service.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    const std::string& ca = ClientSettings::current().webServiceCaFile;
    if (!ca.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, ca.c_str());
}

}  // namespace velkor
