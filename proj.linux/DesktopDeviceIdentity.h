#ifndef VELKOR_PLATFORM_DESKTOPDEVICEIDENTITY_H
#define VELKOR_PLATFORM_DESKTOPDEVICEIDENTITY_H

// The device services of the desktop: the device id is a file "device-id"
// in the user's data folder holding one upper-case UUID (libuuid), made on
// first use and read once per process; the native settings are a separate
// key file "native-settings" there, one "key=value" line each (keys without
// "=" or line breaks, values without line breaks; "%", CR and LF in values
// are percent-escaped). The folder is kept 0700 and both files 0600: the id
// and the push token identify the player.
//
// A device id file that cannot be read or holds no id is replaced by a new
// id; when it cannot be written the id still serves this process.

#include <map>
#include <string>

#include "login/DeviceIdentity.h"

class DesktopDeviceIdentity : public DeviceIdentity {
public:
    // `folder` ends with "/"; model and version come from the settings.
    DesktopDeviceIdentity(std::string folder, std::string model, std::string version);

    std::string deviceId() override;
    std::string deviceModel() override { return m_model; }
    std::string versionText() override { return m_version; }
    bool hasNativeValue(const std::string& key) override;
    std::string nativeValue(const std::string& key) override;
    void setNativeValue(const std::string& key, const std::string& value) override;

    std::string idFile() const { return m_folder + "device-id"; }
    std::string settingsFile() const { return m_folder + "native-settings"; }

    // Writes `text` to `path` readable by the user only, replacing it whole
    // (a temporary file renamed over it); false when that failed.
    static bool writePrivateFile(const std::string& path, const std::string& text);
    // Creates the folder (and its parents) and keeps it 0700.
    static bool makePrivateFolder(const std::string& folder);

private:
    void loadSettings();
    bool saveSettings();

    std::string m_folder;
    std::string m_model;
    std::string m_version;
    std::string m_id;
    bool m_settingsLoaded = false;
    std::map<std::string, std::string> m_settings;
};

#endif
