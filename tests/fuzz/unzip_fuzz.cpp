// Downloaded script and image packages (zip), unpacked as the updater does:
// into a staging copy of the package folder that replaces it when whole.
// Whatever the archive says, nothing may be written outside that folder and
// no link may appear in it; a breach stops the run as a crash.

#include <sys/stat.h>

#include <zip.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "tcpengine/http/AssetsManager.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kPackage = "package.zip";

struct Entry {
    std::string name, data;
    bool link = false;
};

std::string zipOf(const std::vector<Entry>& entries) {
    const std::string path = fuzz::scratch("seed.zip");
    zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    for (const Entry& e : entries) {
        zip_fileinfo info{};
        info.external_fa = static_cast<uLong>(e.link ? S_IFLNK | 0777 : S_IFREG | 0644) << 16;
        zipOpenNewFileInZip3_64(zf, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, 0);
        zipWriteInFileInZip(zf, e.data.data(), static_cast<unsigned>(e.data.size()));
        zipCloseFileInZip(zf);
    }
    zipClose(zf, nullptr);
    std::stringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    fs::remove(path);
    return bytes.str();
}

std::vector<std::string> seeds() {
    return {zipOf({{"a/", ""}, {"a/b.lua", "return 2"}, {"c.png", "png"}}),
            zipOf({{"a/", ""}, {"../escape.lua", "x"}}), zipOf({{"/abs.lua", "x"}}),
            zipOf({{"a/", ""}, {"a/link", "/etc/passwd", true}}), zipOf({{"a/b/c.lua", "no folder entry"}})};
}

[[noreturn]] void breach(const char* what, const fs::path& path) {
    std::fprintf(stderr, "package unpack breach: %s %s\n", what, path.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp(seeds());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // jail/root/updata/ holds the package in use and the new package file;
    // root/outside/ and jail/ stand for everything beyond it.
    const fs::path jail = fuzz::scratch("jail");
    const fs::path root = jail / "root";
    fs::remove_all(jail);
    const fs::path live = root / "updata";
    fs::create_directories(live / "old");
    fs::create_directories(root / "outside");
    std::ofstream(live / "old" / "kept.lua") << "return 1";
    fuzz::writeFile((live / kPackage).string(), data, size);

    cocos2d::extension::unpackPackageSafely((live / kPackage).string(), live.string() + "/", kPackage);

    for (const auto& e : fs::recursive_directory_iterator(jail)) {
        const fs::path rel = fs::relative(e.path(), jail);
        auto part = rel.begin();
        if (*part != "root") breach("written outside:", e.path());
        if (++part == rel.end()) continue;
        if (*part == "outside" && std::next(part) != rel.end()) breach("written outside:", e.path());
        if (*part != "updata" && *part != "outside") breach("left behind:", e.path());
        if (fs::is_symlink(e.symlink_status())) breach("link:", e.path());
    }
    fs::remove_all(jail);
    return 0;
}
