#ifndef VELKOR_LOGIN_DEVICEIDENTITY_H
#define VELKOR_LOGIN_DEVICEIDENTITY_H

// What the game asks of the device: an id that outlives reinstalling the
// game, the model name, the application's version, and the platform's own
// small settings store ("native settings", next to the engine's user
// defaults; "deviceToken" lives here).
//
// The shell installs the device's implementation at start-up; tests install
// a fake. Without one the id and model are empty, the version is 0 and the
// native settings hold nothing.
//
// Callers pass text buffers of at least 256 bytes; an id needs 37 with its
// terminator.

#include <string>

class DeviceIdentity {
public:
    virtual ~DeviceIdentity() = default;

    // Not owned; null removes it.
    static void install(DeviceIdentity* identity);
    static DeviceIdentity* get();

    // The device id: a UUID in upper-case 8-4-4-4-12 form, the same on every
    // call and every run.
    virtual std::string deviceId() = 0;
    virtual std::string deviceModel() = 0;
    // The application's version text, such as "1.2.3"; empty when unknown.
    virtual std::string versionText() = 0;
    // The native settings store; an absent key reads as the empty text.
    virtual bool hasNativeValue(const std::string& key) = 0;
    virtual std::string nativeValue(const std::string& key) = 0;
    virtual void setNativeValue(const std::string& key, const std::string& value) = 0;
};

// The numeric version of a version text: the parts between the dots, the
// last one times 1, the one before times 10 and so on ("1.2.3" is 123,
// "1.10.2" is 202); a part that is no number counts 0, no parts give 0.
unsigned versionNumber(const std::string& text);

void getDeviceUUID(char* buffer);
void getDeviceModel(char* buffer);
// With a buffer, the version text is written into it first.
unsigned getAppVersion(char* buffer);
std::string getNSUserDefaultString(const char* key);

// The native settings store by typed key; a null key reads as absent and
// writes nothing, a null value writes nothing.
class IosGetNSUserDefault {
public:
    // Empty (and false for `found`) when the key has no value.
    static std::string getStringByKeyInNSUserDefault(const char* key, bool* found = nullptr);
    static long getLongByKeyInNSUserDefault(const char* key);
    static bool getBoolByKeyInNSUserDefault(const char* key);
    static void setBoolAndKeyInNSUserDefault(const char* key, bool value);
    static void setStringAndKeyInNSUserDefault(const char* key, const char* value);
    static void setLongAndKeyInNSUserDefault(const char* key, long value);
};

#endif
