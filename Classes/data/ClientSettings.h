#ifndef VELKOR_DATA_CLIENTSETTINGS_H
#define VELKOR_DATA_CLIENTSETTINGS_H

// The client's settings: typed values with compiled-in defaults, which a
// JSON file may override key by key. Hosts are never compiled in: a service
// whose host is empty is not used.

#include <string>

struct ClientSettings {
    // Host of the debug log upload (HTTPS, certificate and host name
    // verified); empty: no upload. JSON key "debugLogUploadHost".
    std::string debugLogUploadHost;

    // The maker's web service (server list, versions, packages, messages).
    // JSON keys "webServiceHost", "webServicePort" (0: the scheme's own),
    // "webServiceHttps" (pages over plain HTTP when false; packages always
    // use HTTPS) and "webServiceCaFile" (a PEM bundle of trusted
    // certificates; empty: the system's). Certificates and host names are
    // always verified.
    std::string webServiceHost;
    int webServicePort = 0;
    bool webServiceHttps = true;
    std::string webServiceCaFile;

    // The process-wide settings.
    static ClientSettings& current();

    // Reads the JSON object at `path`; keys it does not hold keep their
    // values. False, with nothing changed, when the file cannot be read, is
    // not a JSON object or holds a key of the wrong type.
    bool loadFromFile(const std::string& path);
};

#endif
