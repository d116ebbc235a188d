#include "fuzz/FuzzSupport.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "CCAutoreleasePool.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "tcpengine/util/log.h"

namespace fuzz {

namespace {

std::filesystem::path& root() {
    static std::filesystem::path folder;
    return folder;
}

void removeRoot() {
    std::error_code ec;
    std::filesystem::remove_all(root(), ec);
}

void useFolder(const char* variable, const char* name) {
    const std::filesystem::path dir = root() / name;
    std::filesystem::create_directories(dir);
    setenv(variable, dir.c_str(), 1);
}

void writeSeeds(const std::vector<std::string>& seeds) {
    const char* out = std::getenv("VELKOR_FUZZ_SEEDS");
    if (!out) return;
    std::filesystem::create_directories(out);
    for (size_t i = 0; i < seeds.size(); ++i) {
        std::ofstream file(std::filesystem::path(out) / ("seed-" + std::to_string(i)), std::ios::binary);
        file.write(seeds[i].data(), static_cast<std::streamsize>(seeds[i].size()));
    }
}

// The private folder. Its path ends up in what the targets compare and
// hash (file names in the engine's caches, the user-defaults path), so a run
// whose temporary folder is its own, as tests/fuzz/fuzz.sh gives each
// target, takes the same name every time; a shared temporary folder gets a
// unique one.
std::filesystem::path privateFolder() {
    const std::filesystem::path fixed = std::filesystem::temp_directory_path() / "velkor-fuzz";
    if (mkdir(fixed.c_str(), 0700) == 0) return fixed;
    std::string tmpl = (std::filesystem::temp_directory_path() / "velkor-fuzz-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    return tmpl;
}

}  // namespace

void setUp(const std::vector<std::string>& seeds) {
    umask(077);
    root() = privateFolder();
    std::atexit(removeRoot);
    useFolder("HOME", "home");
    useFolder("XDG_DATA_HOME", "data");
    useFolder("XDG_CONFIG_HOME", "config");
    useFolder("XDG_CACHE_HOME", "cache");
    useFolder("TMPDIR", "tmp");
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The software GL driver otherwise writes its compiled shaders to disk
    // from a thread of its own, whose allocations fall between the input's
    // at moments that depend on the machine's load: the addresses objects
    // get, and with them the paths the engine's address-keyed tables take,
    // would differ from run to run.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    log_init(LOG_ERROR + 1, nullptr);  // no lines: they would only slow the run
    writeSeeds(seeds);
}

std::string scratch(const std::string& name) { return (root() / name).string(); }

void openWindow() {
    cocos2d::CCEGLView* view = cocos2d::CCEGLView::sharedOpenGLView();
    view->setFrameSize(640, 960);
    cocos2d::CCDirector::sharedDirector()->setOpenGLView(view);
}

void writeFile(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void drainPool() { cocos2d::CCPoolManager::sharedPoolManager()->pop(); }

}  // namespace fuzz
