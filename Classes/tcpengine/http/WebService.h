#ifndef VELKOR_TCPENGINE_HTTP_WEBSERVICE_H
#define VELKOR_TCPENGINE_HTTP_WEBSERVICE_H

// Addresses on the maker's web service and the transport security every
// transfer to it uses.
//
// The host and port come from the client settings (ClientSettings); HTTPS is the default and
// every transfer verifies the peer certificate and the host name. Plain HTTP
// serves only a loopback host whose settings ask for it; redirects always
// stay on HTTPS. Any text
// from outside the program (open id, token, account name, kind) placed in a
// query is percent-encoded with `urlEncode` first.

#include <curl/curl.h>

#include <string>
#include <string_view>

namespace velkor {

// "scheme://host[:port]" + pathAndQuery, the scheme from the settings.
std::string webServiceUrl(std::string_view pathAndQuery);
// The same address, always over HTTPS: downloaded code never comes over a
// plain connection.
std::string webServiceHttpsUrl(std::string_view pathAndQuery);
// RFC 3986 percent-encoding of everything but the unreserved characters.
std::string urlEncode(std::string_view text);
// Certificate and host-name verification on, the settings' CA file when set;
// only HTTPS unless the settings grant plain HTTP (and `httpsOnly` is false);
// redirects to HTTPS only.
void secureTransfer(CURL* handle, bool httpsOnly = false);

}  // namespace velkor

#endif
