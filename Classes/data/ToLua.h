#ifndef VELKOR_DATA_TOLUA_H
#define VELKOR_DATA_TOLUA_H

// The one bridge between the client and the Lua rule scripts (LuaJIT through
// the Lua 5.1 interface). Main thread only; calls must not interleave, since
// every call begins by clearing the shared stack.
//
// Argument formats of the printf-like calls: every "%" is followed by one
// conversion letter, all other characters are ignored.
//   d, i  one int      -> a number
//   f     one double   -> a number
//   s     one text     -> a string (a null pointer pushes nil)
//   z     one int      -> a boolean (non-zero is true)
// Any other letter is refused: the call fails before anything runs.
//
// Results: numbers are truncated toward zero into 32-bit ints; a result that
// is not a number leaves the caller's slot as it was. Texts are copied into
// the caller's buffer, cut to its capacity. Every call answers 0 on success
// and -1 on failure (-1.0 for callLuaFuncNumber), and logs why it failed.
//
// Script files are run on first use: when a call fails and a file name is
// given, the file is run and the call is made once more. Script names, from
// callers or from the scripts' own dofile and loadfile, resolve inside the
// script folders only (no absolute paths, no ".."): the script root given to
// init, any folders set with setScriptFolders, then the engine's resource
// search paths (the downloaded package folder first, then the bundled
// scripts).

#include <cstdarg>
#include <cstddef>
#include <string>
#include <vector>

struct lua_State;

// A typed value of the vector form of the call. For a text result the value
// names the caller's buffer and its capacity. After a call a result may be
// marked "S" (text not delivered) or "D" (integer result not a number).
struct luaValue {
    char type = 'd';
    int value = 0;
    double number = 0.0;
    const char* text = nullptr;
    char* buffer = nullptr;
    std::size_t capacity = 0;

    luaValue() = default;
    luaValue(int v) : type('d'), value(v) {}
    luaValue(const char* s) : type('s'), text(s) {}
    luaValue(char* buf, std::size_t cap) : type('s'), buffer(buf), capacity(cap) {}
    static luaValue ofDouble(double d) { luaValue v; v.type = 'f'; v.number = d; return v; }
    static luaValue ofBool(bool b) { luaValue v; v.type = 'z'; v.value = b ? 1 : 0; return v; }
};

class CToLua {
public:
    static CToLua* getInstance();
    ~CToLua();

    // A fresh state (closing one left from before) with the standard
    // libraries but no native loaders, the script folder as the only place
    // require looks. False when the folder is too long (254 characters at
    // most) or the state cannot be created.
    bool init(const char* folder);
    void addLuaSearchPath(const char* folder);
    void closeLuaState();
    lua_State* getLuaState() const { return m_state; }
    void onEnterBackground() {}

    // Folders searched after the script root and before the engine's search
    // paths.
    void setScriptFolders(std::vector<std::string> folders) { m_folders = std::move(folders); }
    // Full path of a script name in the first script folder that holds it;
    // empty when the name is unsafe or no folder holds it.
    std::string findScript(const char* name) const;
    // The folder the scripts write their own log files into: the one set, or
    // the "log" folder of the writable path.
    void setLogFolder(std::string folder) { m_logFolder = std::move(folder); }
    std::string logFolder() const;

    bool runScriptFile(const char* name);

    int callLuaFunc(const char* file, int nres, int* out, const char* func, const char* fmt, ...);
    double callLuaFuncNumber(const char* file, const char* func, const char* fmt, ...);
    int callLuaFuncString(const char* file, int nres, int* out, char* text, std::size_t capacity,
                          int* length, const char* func, const char* fmt, ...);
    int callLuaFuncTwoStrings(const char* file, int nres, int* out, char* text1, std::size_t cap1,
                              int* len1, char* text2, std::size_t cap2, int* len2, const char* func,
                              const char* fmt, ...);
    int callLuaFuncValues(const char* file, const std::vector<luaValue>& args,
                          std::vector<luaValue>& results, const char* func, bool retry = true);

    // va_list form of callLuaFunc for callers that wrap it.
    int callLuaFuncV(const char* file, int nres, int* out, const char* func, const char* fmt,
                     va_list args);

    // Pushes the arguments of a format; -1 (nothing left pushed) for a
    // conversion letter outside the table above.
    int pushLuaArgs(const char* fmt, va_list args);

private:
    CToLua() = default;
    bool protectedCall(const char* file, const char* func, int nres, const char* fmt, va_list args);
    bool callOnce(const char* func, int nres, const char* fmt, va_list args, std::string& error);
    void readInts(int first, int count, int* out, const char* func);
    void readText(int index, char* buf, std::size_t cap, int* length, const char* func);

    lua_State* m_state = nullptr;
    std::string m_root;
    std::vector<std::string> m_folders;
    std::string m_logFolder;
};

// Frame names built from a pattern that came from a script: the pattern is
// used only when it holds exactly one integer conversion (flags, width and
// precision below the buffer's size allowed, "%%" literal); otherwise it is
// refused with a log line and false is returned. The name is cut to the
// buffer.
bool formatScriptFrameName(char* out, std::size_t capacity, const char* pattern, int index);

#endif
