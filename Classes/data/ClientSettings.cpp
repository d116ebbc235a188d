#include "data/ClientSettings.h"

#include <nlohmann/json.hpp>

#include <fstream>

ClientSettings& ClientSettings::current() {
    static ClientSettings settings;
    return settings;
}

bool ClientSettings::loadFromFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) return false;
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (!doc.is_object()) return false;
    ClientSettings loaded = *this;
    try {
        loaded.debugLogUploadHost = doc.value("debugLogUploadHost", loaded.debugLogUploadHost);
        loaded.webServiceHost = doc.value("webServiceHost", loaded.webServiceHost);
        loaded.webServicePort = doc.value("webServicePort", loaded.webServicePort);
        loaded.webServiceHttps = doc.value("webServiceHttps", loaded.webServiceHttps);
        loaded.webServiceCaFile = doc.value("webServiceCaFile", loaded.webServiceCaFile);
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    *this = loaded;
    return true;
}
