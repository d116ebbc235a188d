#ifndef VELKOR_TESTS_SUPPORT_TEMPDIR_H
#define VELKOR_TESTS_SUPPORT_TEMPDIR_H

#include <filesystem>
#include <string>

// A fresh folder removed with everything in it when the test ends.
class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "velkor-XXXXXX").string();
        m_path = mkdtemp(tmpl.data());
    }
    ~TempDir() { std::filesystem::remove_all(m_path); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // The folder with a trailing separator, as the log expects it.
    std::string folder() const { return m_path.string() + "/"; }

private:
    std::filesystem::path m_path;
};

// A folder of that name in the program's own temporary folder, which goes
// with the program (TestMain); for what many tests share, such as the
// scripts' log folder.
inline std::string scratchFolder(const char* name) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(dir);
    return dir.string();
}

#endif
