/*
 * Keeps a folder of downloaded resources up to date by fetching a version string and, when it
 * differs from the stored one, a zip package, both through curl. checkUpdate compares the two
 * versions. startUpdate then runs downloadAndUnzip on a worker thread, which downloads the package
 * unless that version's file is already present. It unpacks the package into a staging copy of the
 * folder and swaps the copy in by renames. The worker never calls the delegate itself: it queues
 * numbered messages in Helper's mutex-guarded list, and Helper::update handles one per call on its
 * own thread. CMgrAssets builds server-specific URLs and keys, and two lazily created singletons,
 * one for lua and one for img packages, share the same storage folder.
 */
#include "tcpengine/http/AssetsManager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unzip.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "PrivateFiles.h"
#include "data/GameInfo.h"
#include "tcpengine/http/WebService.h"

namespace fs = std::filesystem;

namespace cocos2d {
namespace extension {

namespace {

velkor::PlatformServices* host() { return velkor::PlatformServices::get(); }

// Persisted key naming the version whose package file is fully downloaded. Message 1 sets it and
// finishUpdate clears it, so a failed unpack can be retried without downloading again.
const char kDownloadedVersionKey[] = "downloaded-version-code";

// curl write callback: returning size * count tells curl every byte was taken, so the transfer
// continues.
size_t appendToString(char* data, size_t size, size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

size_t writeToFile(char* data, size_t size, size_t count, void* file) {
    return fwrite(data, size, count, static_cast<FILE*>(file));
}

// Ensures names can be appended directly, e.g. "w/updata" becomes "w/updata/"; an empty path stays
// empty.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

// An entry name is safe when it is relative and none of its components
// leaves the folder it is unpacked into.
bool isSafeEntryName(std::string_view name) {
    // Rejects absolute names, drive prefixes such as "C:x", and any backslash.
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    if (name.size() > 1 && name[1] == ':') return false;
    if (name.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    // The loop runs while start <= size so the last component is checked too; "a/../b" splits into
    // "a", "..", "b" and fails at "..".
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

// Zip entries made on Unix keep the file mode in the high half of the
// external attributes; a link entry is refused.
bool isLinkEntry(const unz_file_info64& info) {
    // On Unix-made archives the shifted value holds the st_mode bits, so S_ISLNK tests the entry's
    // own file type.
    const unsigned long mode = info.external_fa >> 16;
    return S_ISLNK(mode);
}

// Fills `staging` with the folders of `folder` and hard links to its files,
// leaving out `skipName` (the package file itself) and any link.
bool copyTree(const fs::path& folder, const fs::path& staging, const std::string& skipName) {
    std::error_code ec;
    // Staging is created even when the source folder is absent, so the later rename always has a
    // folder to move.
    if (!cocos2d::makePrivateFolder(staging.string())) return false;
    if (!fs::exists(folder)) return true;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // The relative path keeps the layout, e.g. folder/x/y.png maps to staging/x/y.png.
        const fs::path rel = fs::relative(it->path(), folder, ec);
        if (ec) return false;
        const fs::file_status st = it->symlink_status(ec);
        if (fs::is_symlink(st)) {
            // Without this, a linked directory would be walked as if it were part of the folder.
            it.disable_recursion_pending();
            continue;
        }
        if (fs::is_directory(st)) {
            if (!cocos2d::makePrivateFolder((staging / rel).string())) return false;
        } else if (fs::is_regular_file(st) && rel.generic_string() != skipName) {
            // A hard link shares storage with the live file; a copy is made only when linking
            // fails.
            fs::create_hard_link(it->path(), staging / rel, ec);
            if (ec) fs::copy_file(it->path(), staging / rel, ec);
            if (ec) return false;
        }
    }
    return !ec;
}

// Writes one entry's bytes to a new file: the old name is unlinked first, so
// a hard link to the file in use is never written through.
bool writeEntry(unzFile zip, const std::string& path) {
    // A missing file is fine here. O_EXCL then fails if the name reappears, and O_NOFOLLOW refuses
    // a link.
    unlink(path.c_str());
    const int fd = cocos2d::openPrivateDescriptor(path, O_WRONLY | O_EXCL | O_NOFOLLOW);
    if (fd < 0) return false;
    char buffer[8192];
    bool ok = true;
    for (;;) {
        // minizip returns bytes read, 0 at the end of the entry, and a negative value on error.
        const int n = unzReadCurrentFile(zip, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0 || write(fd, buffer, static_cast<size_t>(n)) != n) {
            ok = false;
            break;
        }
    }
    // close runs even after a failed write, so the descriptor is always released.
    return close(fd) == 0 && ok;
}

bool unpackEntries(unzFile zip, const std::string& staging) {
    unz_global_info64 global;
    // Entries are read in directory order, starting from the first entry that unzOpen64 positions
    // on.
    if (unzGetGlobalInfo64(zip, &global) != UNZ_OK) return false;
    for (ZPOS64_T i = 0; i < global.number_entry; ++i) {
        unz_file_info64 info;
        char name[512];
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
        // A name length >= 512 means the name was truncated; any unacceptable entry aborts the
        // whole unpack.
        if (info.size_filename >= sizeof name || !isSafeEntryName(name) || isLinkEntry(info)) return false;
        const std::string full = staging + name;
        if (full.back() == '/') {
            // EEXIST is accepted because copyTree may have made the folder already; lstat then
            // confirms it is a real directory, not a link.
            if (mkdir(full.c_str(), 0700) != 0 && errno != EEXIST) return false;
            struct stat st;
            if (lstat(full.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || chmod(full.c_str(), 0700) != 0) return false;
        } else {
            if (unzOpenCurrentFile(zip) != UNZ_OK) return false;
            const bool written = writeEntry(zip, full);
            if (unzCloseCurrentFile(zip) != UNZ_OK || !written) return false;
        }
        // No move is attempted after the last entry, because there is no next file.
        if (i + 1 < global.number_entry && unzGoToNextFile(zip) != UNZ_OK) return false;
    }
    return true;
}

}  // namespace

bool unpackPackageSafely(const std::string& zipPath, const std::string& folder, const std::string& skipName) {
    // folder carries a trailing slash, so parent_path yields the folder itself: "/w/updata/" gives
    // "/w/updata", with siblings "/w/updata.staging" and "/w/updata.old".
    const fs::path live = fs::path(folder).parent_path();
    const fs::path staging = live.string() + ".staging";
    const fs::path old = live.string() + ".old";
    std::error_code ec;
    // Leftovers from an interrupted earlier run are cleared; errors are ignored.
    fs::remove_all(staging, ec);
    fs::remove_all(old, ec);

    unzFile zip = unzOpen64(zipPath.c_str());
    if (!zip) return false;
    // Copying comes first so unpacked entries replace the linked files, and writeEntry unlinks
    // each one before writing, so the live files keep their contents.
    const bool whole = copyTree(live, staging, skipName) && unpackEntries(zip, withSlash(staging.string()));
    unzClose(zip);
    if (!whole) {
        fs::remove_all(staging, ec);
        return false;
    }
    // The kept package file stays with the folder in use until it is deleted
    // on the main thread.
    fs::rename(live, old, ec);
    if (ec) {
        fs::remove_all(staging, ec);
        return false;
    }
    // If moving staging into place fails, the old folder is renamed back so a live folder still
    // exists.
    fs::rename(staging, live, ec);
    if (ec) {
        fs::rename(old, live, ec);
        return false;
    }
    // The package file was left out of staging, so it is moved from old into the new live folder
    // before old is deleted.
    if (fs::exists(old / skipName)) fs::rename(old / skipName, live / skipName, ec);
    fs::remove_all(old, ec);
    return true;
}

AssetsManager::AssetsManager(const char* packageUrl, const char* versionFileUrl, const char* storagePath)
    : m_packageUrl(packageUrl), m_versionFileUrl(versionFileUrl) {
    setStoragePath(storagePath);
}

AssetsManager::~AssetsManager() {
    // The worker uses this object, so destruction waits for it to finish.
    if (m_worker.joinable()) m_worker.join();
}

void AssetsManager::setStoragePath(const char* path) { m_storagePath = withSlash(path); }

void AssetsManager::resetVersion() {
    // After "0" is stored, the next check sees a new version unless the server also answers "0".
    host()->setStringForKey(m_versionKey.c_str(), "0");
    host()->flush();
}

bool AssetsManager::checkUpdate() {
    // A check while the worker downloads this package would compare against a
    // version that is about to change and race the worker for the files.
    if (m_working || m_versionFileUrl.empty()) return false;
    CURL* curl = curl_easy_init();
    if (!curl) return false;
    // m_version doubles as the response buffer, so a previous answer must not be appended to.
    m_version.clear();
    curl_easy_setopt(curl, CURLOPT_URL, m_versionFileUrl.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &appendToString);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &m_version);
    // With FAILONERROR, an HTTP status of 400 or above fails the request instead of storing an
    // error page as the version.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // A zero timeout leaves curl's default in place.
    if (m_connectionTimeout) curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(m_connectionTimeout));
    velkor::secureTransfer(curl, true);
    const CURLcode res = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    if (res != CURLE_OK) {
        postError(kNetwork);
        return false;
    }
    // An exact string match means there is nothing new; the folder is still put first in the
    // search path so earlier unpacked files are used.
    if (host()->getStringForKey(m_versionKey.c_str()) == m_version) {
        postError(kNoNewVersion);
        host()->addSearchPathFirst(m_storagePath);
        return false;
    }
    return true;
}

void AssetsManager::startUpdate() {
    if (m_working || m_versionFileUrl.empty() || m_packageUrl.empty()) return;
    if (!checkUpdate()) return;
    // A finished worker must be joined first, because assigning to a joinable std::thread
    // terminates the program.
    if (m_worker.joinable()) m_worker.join();
    m_downloadedVersion = host()->getStringForKey(kDownloadedVersionKey);
    // The flag is set before the thread starts, so a second startUpdate returns early.
    m_working = true;
    m_worker = std::thread([this] { downloadAndUnzip(); });
}

void AssetsManager::downloadAndUnzip() {
    // When the stored downloaded version equals the new one, the existing package file is unpacked
    // without downloading it again.
    if (m_downloadedVersion != m_version) {
        if (!downloadPackage()) {
            m_working = false;
            return;
        }
        m_helper.postMessage(1, this);
    }
    if (unpackPackageSafely(packageFile(), m_storagePath, m_updataName))
        m_helper.postMessage(0, this);
    else
        postError(kUncompress);
    // Only the flag is cleared here; the delegate hears the result later, when Helper::update
    // handles the queued message.
    m_working = false;
}

bool AssetsManager::downloadPackage() {
    // "wb" truncates any partial file left by an earlier attempt.
    FILE* file = cocos2d::openPrivateFile(packageFile(), "wb");
    if (!file) {
        postError(kCreateFile);
        return false;
    }
    CURL* curl = curl_easy_init();
    // -1 makes the first callback, even at 0 percent, post a message.
    m_lastPercent = -1;
    curl_easy_setopt(curl, CURLOPT_URL, m_packageUrl.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &writeToFile);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, file);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &AssetsManager::onDownloadProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    if (m_connectionTimeout) curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(m_connectionTimeout));
    velkor::secureTransfer(curl, true);
    const CURLcode res = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    const bool closed = fclose(file) == 0;
    // A failed fclose is reported as a network error as well.
    if (res != CURLE_OK || !closed) {
        postError(kNetwork);
        return false;
    }
    return true;
}

int AssetsManager::onDownloadProgress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* manager = static_cast<AssetsManager*>(self);
    // For example, now 512 and total 2048 give 25; a total of 0 means the size is unknown, which
    // gives 0.
    const int percent = total > 0 ? static_cast<int>(static_cast<double>(now) / static_cast<double>(total) * 100) : 0;
    // One message per percent step: the main thread takes one per frame, so
    // a message per callback would hold the success report back for seconds.
    if (percent != manager->m_lastPercent) {
        manager->m_lastPercent = percent;
        manager->m_helper.postMessage(2, manager, percent);
    }
    // Returning 0 lets curl continue the transfer.
    return 0;
}

void AssetsManager::finishUpdate() {
    // The new version is persisted and the downloaded marker cleared before the package file is
    // removed and the delegate is told.
    host()->setStringForKey(m_versionKey.c_str(), m_version);
    host()->setStringForKey(kDownloadedVersionKey, "");
    host()->flush();
    host()->addSearchPathFirst(m_storagePath);
    std::remove(packageFile().c_str());
    if (m_delegate) m_delegate->onUpdateSuccess();
}

AssetsManager::Helper::~Helper() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages.clear();
}

void AssetsManager::Helper::postMessage(int kind, AssetsManager* manager, int value) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages.push_back({kind, manager, value});
}

// The lock is held only while the message is popped, so the worker can post while delegate calls
// run.
void AssetsManager::Helper::update(float) {
    Message msg;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_messages.empty()) return;
        msg = m_messages.front();
        m_messages.pop_front();
    }
    AssetsManager* m = msg.manager;
    switch (msg.kind) {
        case 0:
            m->finishUpdate();
            break;
        case 1:
            host()->setStringForKey(kDownloadedVersionKey, m->m_version);
            host()->flush();
            break;
        case 2:
            if (m->m_delegate) m->m_delegate->onUpdateProgress(msg.value);
            break;
        case 3:
            if (m->m_delegate) m->m_delegate->onUpdateError(msg.value);
            break;
    }
}

}  // namespace extension
}  // namespace cocos2d

namespace velkor {

namespace {

// formatPath fills the %d in both paths with the chosen server's gid.
constexpr CMgrAssets::Settings kLuaSettings = {"current-version-lua", "cocos2dx-update-lua-package.zip",
                                               "lua_version_for_game_version", "/resources/version?t=lua&s=%d",
                                               "/resources/download?t=lua&s=%d"};
constexpr CMgrAssets::Settings kImgSettings = {"current-version-img", "cocos2dx-update-img-package.zip",
                                               "img_version_for_game_version", "/resources/version?t=img&s=%d",
                                               "/resources/download?t=img&s=%d"};

// The packages are those of the chosen game server.
int chosenServerGid() {
    GameInfo* info = GameInfo::getInstance();
    CServerInfo server;
    info->getServerInfoByIndex(server, static_cast<unsigned>(info->getCurrentServerIndex()));
    return server.gid;
}

// The one storage folder of both packages, created on first use.
std::string storageFolder() {
    const std::string folder = PlatformServices::get()->getWritablePath() + "updata";
    cocos2d::makePrivateFolder(folder);
    return folder;
}

}  // namespace

// Empty URLs are passed here; checkUpdate rebuilds them for the chosen server on every call.
CMgrAssets::CMgrAssets(const Settings& settings) : AssetsManager("", "", ""), m_settings(settings) {
    auto* h = PlatformServices::get();
    setStoragePath(storageFolder().c_str());
    setConnectionTimeout(10);
    setVersionKey(settings.versionKey);
    setUpdataName(settings.packageFileName);
    const int appVersion = h->appVersion();
    // When the app version changes, the stored package version is reset to "0", forcing a fresh
    // download.
    if (appVersion != h->getIntegerForKey(settings.appVersionKey)) {
        h->setIntegerForKey(settings.appVersionKey, appVersion);
        resetVersion();
    }
}

std::string CMgrAssets::formatPath(const char* path) const {
    char buffer[128];
    // snprintf cuts the path at 127 characters.
    snprintf(buffer, sizeof buffer, path, chosenServerGid());
    return webServiceHttpsUrl(buffer);
}

bool CMgrAssets::checkUpdate() {
    if (isUpdating()) return false;
    // A check made during a download keeps kDownloading as the state.
    if (m_state != kDownloading) m_state = kChecking;
    setVersionFileUrl(formatPath(m_settings.versionPath).c_str());
    setPackageUrl(formatPath(m_settings.packagePath).c_str());
    const bool answer = AssetsManager::checkUpdate();
    if (!answer && m_state != kDownloading) m_state = kNothing;
    return answer;
}

// Sends a body-less request and returns the Content-Length, or -1.0 when the request fails, the
// status is not 200, or curl reports the length as unknown (-1).
double CMgrAssets::getPackageSize() {
    CURL* curl = curl_easy_init();
    if (!curl) return -1.0;
    const std::string url = formatPath(m_settings.packagePath);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(curl, CURLOPT_HEADER, 1L);
    // Header bytes are discarded; only the transfer info is read afterwards.
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, +[](char*, size_t size, size_t count, void*) { return size * count; });
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
    secureTransfer(curl, true);
    double size = -1.0;
    long status = 0;
    curl_off_t length = -1;
    if (curl_easy_perform(curl) == CURLE_OK && curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK &&
        status == 200 && curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
        size = static_cast<double>(length);
    curl_easy_cleanup(curl);
    return size;
}

CMgrLuaAssets::CMgrLuaAssets() : CMgrAssets(kLuaSettings) {}
CMgrImgAssets::CMgrImgAssets() : CMgrAssets(kImgSettings) {}

CMgrLuaAssets* CMgrLuaAssets::getInstance() {
    // Created once on the first call and never destroyed, so a running worker never outlives its
    // manager.
    static CMgrLuaAssets* instance = new CMgrLuaAssets();
    return instance;
}

CMgrImgAssets* CMgrImgAssets::getInstance() {
    static CMgrImgAssets* instance = new CMgrImgAssets();
    return instance;
}

}  // namespace velkor
