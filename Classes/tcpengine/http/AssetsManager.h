#ifndef VELKOR_TCPENGINE_HTTP_ASSETSMANAGER_H
#define VELKOR_TCPENGINE_HTTP_ASSETSMANAGER_H

// Updater of one downloadable package (a zip of scripts or images).
//
// The check asks the web service for the package's version text and compares
// it with the version stored in the user defaults; the download and the
// unpack run on a worker thread; progress, success and errors come back to
// the main thread as messages under a mutex, one handled per frame, and go to
// the delegate.
//
// Unpacking never touches the folder in use: the package is unpacked into a
// fresh staging folder that starts as a copy (hard links) of the folder in
// use, and the staging folder replaces it only once every entry was written.
// Entries with an absolute name, a ".." component or a link type are refused
// and fail the whole unpack. Folders are created 0755, files 0644.
//
// The peer sends no signature with a package, so none is checked; packages
// come only over verified HTTPS from the configured host.

#include <curl/curl.h>

#include <atomic>
#include <list>
#include <mutex>
#include <string>
#include <thread>

#include "tcpengine/PlatformServices.h"

namespace cocos2d {
namespace extension {

class AssetsManagerDelegateProtocol {
public:
    virtual ~AssetsManagerDelegateProtocol() = default;
    virtual void onUpdateError(int code) {}
    virtual void onUpdateProgress(int percent) {}
    virtual void onUpdateSuccess() {}
};

class AssetsManager {
public:
    enum ErrorCode { kCreateFile = 0, kNetwork = 1, kNoNewVersion = 2, kUncompress = 3 };

    AssetsManager(const char* packageUrl, const char* versionFileUrl, const char* storagePath);
    virtual ~AssetsManager();

    virtual bool checkUpdate();
    virtual void startUpdate();

    void setPackageUrl(const char* url) { m_packageUrl = url; }
    void setVersionFileUrl(const char* url) { m_versionFileUrl = url; }
    void setStoragePath(const char* path);
    const std::string& getStoragePath() const { return m_storagePath; }
    void setConnectionTimeout(unsigned int seconds) { m_connectionTimeout = seconds; }
    void setDelegate(AssetsManagerDelegateProtocol* delegate) { m_delegate = delegate; }
    void setVersionKey(const char* key) { m_versionKey = key; }
    void setUpdataName(const char* name) { m_updataName = name; }
    void resetVersion();
    bool isUpdating() const { return m_working; }

    // The main-thread side: handles at most one message per call. The engine
    // calls it every frame.
    class Helper {
    public:
        ~Helper();
        void update(float dt);
        void postMessage(int kind, AssetsManager* manager, int value = 0);

    private:
        struct Message {
            int kind = 0;
            AssetsManager* manager = nullptr;
            int value = 0;
        };
        std::mutex m_mutex;
        std::list<Message> m_messages;
    };
    Helper& helper() { return m_helper; }

protected:
    std::string packageFile() const { return m_storagePath + m_updataName; }

private:
    void downloadAndUnzip();
    bool downloadPackage();
    bool unzipPackage();
    void finishUpdate();
    void postError(int code) { m_helper.postMessage(3, this, code); }
    static int onDownloadProgress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t);

    std::string m_storagePath;
    std::string m_version;
    std::string m_packageUrl;
    std::string m_versionFileUrl;
    std::string m_downloadedVersion;
    Helper m_helper;
    std::thread m_worker;
    std::atomic<bool> m_working{false};
    int m_lastPercent = -1;
    unsigned int m_connectionTimeout = 0;
    AssetsManagerDelegateProtocol* m_delegate = nullptr;
    std::string m_versionKey;
    std::string m_updataName;
};

// Unpacks `zipPath` into `folder` (ending in "/") through a staging copy that
// replaces `folder` only when every entry was written; false leaves `folder`
// as it was. Exposed for the tests of the refusal rules.
bool unpackPackageSafely(const std::string& zipPath, const std::string& folder, const std::string& skipName);

}  // namespace extension
}  // namespace cocos2d

namespace velkor {

// The two package updaters: scripts and images, each a singleton with its own
// keys and URLs, both unpacking into the same storage folder.
class CMgrAssets : public cocos2d::extension::AssetsManager {
public:
    enum ASSETS_STATE { kChecking = 1, kDownloading = 2, kNothing = 3 };

    struct Settings {
        const char* versionKey;
        const char* packageFileName;
        const char* appVersionKey;
        const char* versionPath;
        const char* packagePath;
    };

    bool checkUpdate() override;
    double getPackageSize();
    ASSETS_STATE getAssertState() const { return m_state; }
    void setAssertState(ASSETS_STATE state) { m_state = state; }

protected:
    explicit CMgrAssets(const Settings& settings);

private:
    std::string formatPath(const char* path) const;

    const Settings& m_settings;
    ASSETS_STATE m_state = kChecking;
};

class CMgrLuaAssets : public CMgrAssets {
public:
    static CMgrLuaAssets* getInstance();

private:
    CMgrLuaAssets();
};

class CMgrImgAssets : public CMgrAssets {
public:
    static CMgrImgAssets* getInstance();

private:
    CMgrImgAssets();
};

}  // namespace velkor

#endif
