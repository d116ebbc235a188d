#ifndef VELKOR_TCPENGINE_PLATFORMSERVICES_H
#define VELKOR_TCPENGINE_PLATFORMSERVICES_H

// What the network subsystem needs of the engine and the application shell:
// the user-default store, the resource search paths, the writable folder,
// the application version and the last sign-in kind. The shell installs the
// implementation at start-up (over the engine's user defaults and file
// utilities); tests install a fake.

#include <string>

namespace velkor {

class PlatformServices {
public:
    virtual ~PlatformServices() = default;

    static void install(PlatformServices* services);
    // The installed services; null before the shell installed them.
    static PlatformServices* get();

    virtual std::string getStringForKey(const char* key) = 0;
    virtual void setStringForKey(const char* key, const std::string& value) = 0;
    virtual int getIntegerForKey(const char* key) = 0;
    virtual void setIntegerForKey(const char* key, int value) = 0;
    virtual void flush() = 0;
    // Puts `folder` first in the resource search paths (once).
    virtual void addSearchPathFirst(const std::string& folder) = 0;
    // Ends with "/".
    virtual std::string getWritablePath() = 0;
    // The numeric application version (1.2.3 gives 123).
    virtual int appVersion() = 0;
    // The 16-bit sign-in kind of the last sign-in (the handshake's channel).
    virtual int lastLoginType() = 0;
};

// The services over the engine: its user defaults, search paths and
// writable folder. The two values only the shell knows (the application
// version, the last sign-in kind) are handed in by it.
class EnginePlatformServices : public PlatformServices {
public:
    EnginePlatformServices(int appVersion, int lastLoginType)
        : m_appVersion(appVersion), m_lastLoginType(lastLoginType) {}
    void setLastLoginType(int type) { m_lastLoginType = type; }

    std::string getStringForKey(const char* key) override;
    void setStringForKey(const char* key, const std::string& value) override;
    int getIntegerForKey(const char* key) override;
    void setIntegerForKey(const char* key, int value) override;
    void flush() override;
    void addSearchPathFirst(const std::string& folder) override;
    std::string getWritablePath() override;
    int appVersion() override { return m_appVersion; }
    int lastLoginType() override { return m_lastLoginType; }

private:
    int m_appVersion;
    int m_lastLoginType;
};

}  // namespace velkor

#endif
