/*
 * Forwards device id, model, version and native key-value settings to the DeviceIdentity installed
 * through install(). With none installed, reads give empty text or false, and writes do nothing.
 * Outputs are copied into caller buffers of 256 bytes.
 */
#include "login/DeviceIdentity.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "tcpengine/util/log.h"

namespace {

DeviceIdentity* s_identity = nullptr;

// Callers hand 256-byte buffers.
constexpr size_t kBufferSize = 256;

// Copies at most 255 characters and always terminates. A null buffer is left alone.
void copyOut(char* buffer, const std::string& text) {
    if (!buffer) return;
    std::strncpy(buffer, text.c_str(), kBufferSize - 1);
    buffer[kBufferSize - 1] = '\0';
}

}  // namespace

void DeviceIdentity::install(DeviceIdentity* identity) { s_identity = identity; }
DeviceIdentity* DeviceIdentity::get() { return s_identity; }

// Splits at each dot and weights the parts from the right by 1, 10, 100 and so on. For "1.2.3"
// that is 3·1 + 2·10 + 1·100 = 123; a part that is not a number reads 0.
unsigned versionNumber(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t dot = text.find('.'); dot != std::string::npos; dot = text.find('.', start)) {
        parts.push_back(text.substr(start, dot - start));
        start = dot + 1;
    }
    parts.push_back(text.substr(start));
    unsigned sum = 0;
    unsigned weight = 1;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it, weight *= 10)
        sum += static_cast<unsigned>(std::strtoul(it->c_str(), nullptr, 10)) * weight;
    return sum;
}

void getDeviceUUID(char* buffer) {
    const std::string id = s_identity ? s_identity->deviceId() : std::string();
    copyOut(buffer, id);
    LOGD("机器码：%s", maskSecret(id).c_str());
}

void getDeviceModel(char* buffer) {
    const std::string model = s_identity ? s_identity->deviceModel() : std::string();
    copyOut(buffer, model);
    LOGD("device model: %s", model.c_str());
}

unsigned getAppVersion(char* buffer) {
    const std::string text = s_identity ? s_identity->versionText() : std::string();
    // Empty version text returns 0 and leaves the buffer untouched.
    if (text.empty()) return 0;
    copyOut(buffer, text);
    return versionNumber(text);
}

std::string getNSUserDefaultString(const char* key) {
    bool found = false;
    const std::string value = IosGetNSUserDefault::getStringByKeyInNSUserDefault(key, &found);
    if (found) LOGD("native setting %s: %s", key, maskSecret(value).c_str());
    return value;
}

std::string IosGetNSUserDefault::getStringByKeyInNSUserDefault(const char* key, bool* found) {
    // A null key or no installed identity counts as absent and gives empty text.
    const bool present = key && s_identity && s_identity->hasNativeValue(key);
    if (found) *found = present;
    return present ? s_identity->nativeValue(key) : std::string();
}

long IosGetNSUserDefault::getLongByKeyInNSUserDefault(const char* key) {
    // An absent or non-numeric value parses as 0.
    return std::strtol(getStringByKeyInNSUserDefault(key).c_str(), nullptr, 10);
}

bool IosGetNSUserDefault::getBoolByKeyInNSUserDefault(const char* key) {
    // Only the exact text "true" reads true; "TRUE" or "1" read false.
    return getStringByKeyInNSUserDefault(key) == "true";
}

void IosGetNSUserDefault::setBoolAndKeyInNSUserDefault(const char* key, bool value) {
    setStringAndKeyInNSUserDefault(key, value ? "true" : "false");
}

void IosGetNSUserDefault::setStringAndKeyInNSUserDefault(const char* key, const char* value) {
    if (!key || !value || !s_identity) return;
    s_identity->setNativeValue(key, value);
    LOGD("native setting %s stored: %s", key, maskSecret(value).c_str());
}

void IosGetNSUserDefault::setLongAndKeyInNSUserDefault(const char* key, long value) {
    setStringAndKeyInNSUserDefault(key, std::to_string(value).c_str());
}
