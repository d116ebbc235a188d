// Calls into the scripts, whose answers come from downloaded packages: the
// bridge's typed argument and result lists, the printf-like argument format
// (with as many integer arguments as it may ask for), the text results cut to
// their buffers, and the frame-name patterns the scripts hand back.
//
// Input: a selector byte, then what that entry reads (see below).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/ToLua.h"
#include "fuzz/FuzzSupport.h"

namespace {

// echo returns its arguments; mixed(n) returns n values of every kind
// (integers, huge and odd numbers, texts with a zero byte, a table, nil).
constexpr const char* kScript = R"(
function echo(...) return ... end
function mixed(n)
  local kinds = {7, "text", true, {}, 2.5, "with\0zero", -1e300, 1e300, 0/0, -2147483649, 4294967296}
  local out, count = {}, (tonumber(n) or 0) % 64
  for i = 1, count do out[i] = kinds[(i - 1) % #kinds + 1] end
  return unpack(out, 1, count)
end
)";

constexpr int kMaxIntArgs = 8;

class Reader {
public:
    Reader(const uint8_t* data, size_t size) : m_p(data), m_end(data + size) {}
    uint8_t byte() { return m_p < m_end ? *m_p++ : 0; }
    std::string rest() { return std::string(reinterpret_cast<const char*>(m_p), static_cast<size_t>(m_end - m_p)); }
    std::string text() {
        const size_t n = byte() % 32;
        std::string s;
        for (size_t i = 0; i < n; ++i) s += static_cast<char>(byte());
        return s;
    }

private:
    const uint8_t* m_p;
    const uint8_t* m_end;
};

// Only integer conversions, at most eight, can be matched by the integers
// passed: any other letter is refused by the bridge before it reads one.
bool fitsEightInts(const std::string& fmt) {
    int ints = 0;
    for (size_t i = 0; i < fmt.size(); ++i) {
        if (fmt[i] != '%') continue;
        if (++i == fmt.size()) return true;  // refused: a sign without a letter
        if (fmt[i] == 'f' || fmt[i] == 's') return false;
        if (std::strchr("diz", fmt[i]) && ++ints > kMaxIntArgs) return false;
        if (!std::strchr("diz", fmt[i])) return true;  // refused at this letter
    }
    return true;
}

// 0: the printf-like format (rest of the input) with eight integers,
//    results counted by the next byte.
void formatCall(Reader& in) {
    const int nres = in.byte();
    const std::string fmt = in.rest();
    if (!fitsEightInts(fmt)) return;
    std::vector<int> out(static_cast<size_t>(nres) + 1);
    CToLua::getInstance()->callLuaFunc("fuzz.lua", nres, out.data(), nres % 2 ? "mixed" : "echo", fmt.c_str(), 1,
                                       -2, 3, 2147483647, 5, 6, 7, 8);
}

// 1: typed lists: an argument count, each argument's letter and value,
//    a result count, each result's letter and text room.
void valueCall(Reader& in) {
    std::vector<std::string> texts;
    texts.reserve(16);
    std::vector<luaValue> args;
    for (int n = in.byte() % 8; n > 0; --n) {
        luaValue v;
        v.type = static_cast<char>(in.byte());
        v.value = static_cast<int8_t>(in.byte()) * 1000003;
        v.number = static_cast<int8_t>(in.byte()) * 1e37;
        texts.push_back(in.text());
        v.text = in.byte() % 2 ? texts.back().c_str() : nullptr;
        args.push_back(v);
    }
    std::vector<std::vector<char>> buffers;
    std::vector<luaValue> results;
    for (int n = in.byte() % 16; n > 0; --n) {
        luaValue r;
        r.type = static_cast<char>(in.byte());
        buffers.emplace_back(in.byte() % 8);
        r.buffer = buffers.back().empty() ? nullptr : buffers.back().data();
        r.capacity = buffers.back().size();
        results.push_back(r);
    }
    const char* func = in.byte() % 2 ? "mixed" : "echo";
    CToLua::getInstance()->callLuaFuncValues("fuzz.lua", args, results, func, false);
}

// 2: a text result cut to a small buffer, beside integer results.
void textCall(Reader& in) {
    const int nres = 1 + in.byte() % 12;
    std::vector<int> out(static_cast<size_t>(nres));
    std::vector<char> text(in.byte() % 16 + 1);
    int length = 0;
    CToLua::getInstance()->callLuaFuncString("fuzz.lua", nres, out.data(), text.data(), text.size(), &length, "mixed",
                                             "%d", static_cast<int>(in.byte()));
}

// 3: a frame-name pattern, as a script hands it back.
void framePattern(Reader& in) {
    char name[64];
    const int index = static_cast<int8_t>(in.byte());
    formatScriptFrameName(name, sizeof name, in.rest().c_str(), index);
}

std::vector<std::string> seeds() {
    return {std::string("\0\3%d%d", 6), std::string("\0\4%d%q", 6), std::string("\1\2d\1\0\0\1s\1\3abc\1\2s\4d\0\1", 19),
            std::string("\2\5\3\7", 4), std::string("\3\7card_%02d.png", 15), std::string("\3\7%s%n", 7)};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp(seeds());
    const std::string folder = fuzz::scratch("scripts");
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/fuzz.lua") << kScript;
    CToLua* bridge = CToLua::getInstance();
    bridge->setLogFolder(fuzz::scratch("scripts-log"));
    bridge->setScriptFolders({folder});
    if (!bridge->init(folder.c_str()) || !bridge->runScriptFile("fuzz.lua")) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Reader in(data, size);
    switch (in.byte() % 4) {
        case 0: formatCall(in); break;
        case 1: valueCall(in); break;
        case 2: textCall(in); break;
        default: framePattern(in); break;
    }
    return 0;
}
