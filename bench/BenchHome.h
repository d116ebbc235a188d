#ifndef VELKOR_BENCH_BENCHHOME_H
#define VELKOR_BENCH_BENCHHOME_H

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

// Everything a benchmark's client (and its servers) write goes to a folder
// of the benchmark's own, removed at the end; the window and sound are
// headless unless the caller chose otherwise.
class BenchHome {
public:
    BenchHome() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velkor-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        m_root = pattern;
        for (const char* variable : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
            const std::filesystem::path dir = m_root / variable;
            std::filesystem::create_directories(dir);
            setenv(variable, dir.c_str(), 1);
        }
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    ~BenchHome() {
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    std::string file(const char* name) const { return (m_root / name).string(); }

private:
    std::filesystem::path m_root;
};

#endif
