/*
 * Bridges the client to one Lua state held by a process-wide singleton. init builds the state,
 * removes native loading and adds the script folder, and findScript resolves names against the
 * root, the extra folders and then the cocos2d file search. Each call clears the stack, pushes the
 * global function and its arguments from a printf-like format or a luaValue list, and runs it
 * protected. A failed call runs the named script once and tries again. Results are then copied
 * from the stack into int arrays, text buffers or the luaValue list, and the stack keeps them
 * until the next call clears it.
 */
#include "data/ToLua.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

#include <lua.hpp>

#include "CCFileUtils.h"

#include "data/bindings/BindingSupport.h"
#include "tcpengine/util/log.h"

// Script failures are the scripts' fault, not the client's: a warning each.
#define scriptLog(...) log_write(LOG_WARNING, __FILE__, __LINE__, __PRETTY_FUNCTION__, __VA_ARGS__)

namespace {

// Room every call keeps free above its arguments and results.
constexpr int kStackSlack = LUA_MINSTACK;
// The longest script folder name that init accepts.
constexpr std::size_t kMaxFolder = 254;

// Refuses null, empty and absolute names, names with a backslash, and any path with a '..' part,
// so joining a name to a folder cannot climb out of it by its text.
bool safeScriptName(const char* name) {
    if (!name || !*name || name[0] == '/' || std::strchr(name, '\\')) return false;
    for (const auto& part : std::filesystem::path(name))
        if (part == "..") return false;
    return true;
}

// Counts the conversions of a format; -1 when a letter is not one the
// bridge knows.
int countConversions(const char* fmt) {
    // "%d%s" gives 2; a trailing lone '%' or a letter such as '%x' gives -1.
    int n = 0;
    for (const char* p = fmt ? fmt : ""; *p; ++p) {
        if (*p != '%') continue;
        ++p;
        if (!*p || !std::strchr("difsz", *p)) return -1;
        ++n;
    }
    return n;
}

// Copies up to cap - 1 bytes of a counted text and terminates it. Unlike velkor::copyText, it
// makes no UTF-8 cut and logs nothing.
void copyText(char* buf, std::size_t cap, const char* text, std::size_t len) {
    if (!buf || cap == 0) return;
    std::size_t n = len < cap - 1 ? len : cap - 1;
    std::memcpy(buf, text, n);
    buf[n] = '\0';
}

// dofile and loadfile of the scripts resolve inside the script folders.
int loadScriptArg(lua_State* L) {
    // luaL_checkstring raises a Lua error when the name is not a string.
    const char* name = luaL_checkstring(L, 1);
    std::string path = CToLua::getInstance()->findScript(name);
    if (path.empty()) {
        lua_pushnil(L);
        lua_pushfstring(L, "script '%s' is not in the script folders", name);
        return 2;
    }
    // luaL_loadfile leaves its message on top. nil is slid under that message, so the caller gets
    // nil and the message, as the standard loadfile gives.
    if (luaL_loadfile(L, path.c_str()) != 0) {
        lua_pushnil(L);
        lua_insert(L, -2);
        return 2;
    }
    return 1;
}

int scriptLoadfile(lua_State* L) { return loadScriptArg(L); }

int scriptDofile(lua_State* L) {
    // Only the name is kept, so after a load the chunk sits at index 2 and every result it returns
    // lies above index 1.
    lua_settop(L, 1);
    // On failure the message is on top and becomes the raised error.
    if (loadScriptArg(L) != 1) return lua_error(L);
    lua_call(L, 0, LUA_MULTRET);
    return lua_gettop(L) - 1;
}

// Downloaded scripts get the standard libraries but no native code (no C
// modules through require, no FFI) and no modules from outside the script
// folders: require searches only the folders added after this.
void closeNativeLoaders(lua_State* L) {
    // Empty path and cpath leave require no default or native locations until addLuaSearchPath
    // appends folders. loadlib and a preloaded ffi are removed, and the two pops take preload and
    // package.
    lua_getglobal(L, "package");
    lua_pushstring(L, "");
    lua_setfield(L, -2, "path");
    lua_pushstring(L, "");
    lua_setfield(L, -2, "cpath");
    lua_pushnil(L);
    lua_setfield(L, -2, "loadlib");
    lua_getfield(L, -1, "preload");
    lua_pushnil(L);
    lua_setfield(L, -2, "ffi");
    lua_pop(L, 2);
    lua_register(L, "dofile", scriptDofile);
    lua_register(L, "loadfile", scriptLoadfile);
}

const char* typeName(lua_State* L, int index) { return lua_typename(L, lua_type(L, index)); }

}  // namespace

// Built on first use; its destructor closes the state at exit.
CToLua* CToLua::getInstance() {
    static CToLua instance;
    return &instance;
}

CToLua::~CToLua() { closeLuaState(); }

bool CToLua::init(const char* folder) {
    if (!folder || std::strlen(folder) > kMaxFolder) {
        scriptLog("script folder refused: longer than %zu characters", kMaxFolder);
        return false;
    }
    // A state left from an earlier sign-in would otherwise be lost.
    closeLuaState();
    // The root is set with the new state, and closeLuaState clears both together.
    m_root = folder;
    m_state = luaL_newstate();
    if (!m_state) {
        std::printf("luaL_newstate()没有足够的内存分配\n");
        return false;
    }
    luaL_openlibs(m_state);
    closeNativeLoaders(m_state);
    // After closeNativeLoaders the path is empty, so this leaves the script folder's template as
    // its only entry.
    addLuaSearchPath(folder);
    return true;
}

void CToLua::addLuaSearchPath(const char* folder) {
    if (!m_state) return;
    lua_getglobal(m_state, "package");
    lua_getfield(m_state, -1, "path");
    // Appends ";folder/?.lua" to the current path. The stack then holds package, the old path and
    // the new path, hence -3 for package; the pop removes the old path and package.
    lua_pushfstring(m_state, "%s;%s/?.lua", lua_tostring(m_state, -1), folder);
    lua_setfield(m_state, -3, "path");
    lua_pop(m_state, 2);
}

// Without a state there is no script root: names resolve through the
// script folders alone.
void CToLua::closeLuaState() {
    // Clearing the root as well means findScript falls back to m_folders and the file search.
    if (m_state) lua_close(m_state);
    m_state = nullptr;
    m_root.clear();
}

std::string CToLua::logFolder() const {
    // An explicit log folder wins; otherwise a "log" folder under the writable path is used.
    if (!m_logFolder.empty()) return m_logFolder;
    return cocos2d::CCFileUtils::sharedFileUtils()->getWritablePath() + "log";
}

std::string CToLua::findScript(const char* name) const {
    if (!safeScriptName(name)) {
        scriptLog("script name refused: '%s'", name ? name : "(null)");
        return {};
    }
    std::error_code ec;
    // Builds folder/name and tests it. Empty folders never match, and the error_code keeps the
    // filesystem test from throwing.
    auto holds = [&](const std::string& folder, std::string& path) {
        path = folder + "/" + name;
        return !folder.empty() && std::filesystem::is_regular_file(path, ec);
    };
    std::string path;
    // The search order is the root, then the extra folders in their order, then the cocos2d
    // search. That last answer counts only when it is an absolute path to a regular file.
    if (holds(m_root, path)) return path;
    for (const auto& folder : m_folders)
        if (holds(folder, path)) return path;
    cocos2d::CCFileUtils* files = cocos2d::CCFileUtils::sharedFileUtils();
    path = files->fullPathForFilename(name);
    if (files->isAbsolutePath(path) && std::filesystem::is_regular_file(path, ec)) return path;
    return {};
}

bool CToLua::runScriptFile(const char* name) {
    if (!m_state) return false;
    std::string path = findScript(name);
    if (path.empty()) {
        scriptLog("script '%s' not found in the script folders", name ? name : "(null)");
        return false;
    }
    // A load or runtime error leaves one message on the stack, which is logged and then popped.
    if (luaL_loadfile(m_state, path.c_str()) != 0 || lua_pcall(m_state, 0, LUA_MULTRET, 0) != 0) {
        scriptLog("script '%s' failed to run: %s", name, lua_tostring(m_state, -1));
        lua_pop(m_state, 1);
        return false;
    }
    return true;
}

int CToLua::pushLuaArgs(const char* fmt, va_list args) {
    int n = 0;
    for (const char* p = fmt ? fmt : ""; *p; ++p) {
        if (*p != '%') continue;
        // The letter after '%' picks the type: d and i read an int, f a double, s a string (null
        // is pushed as nil), and z an int pushed as a boolean.
        switch (*++p) {
            case 'd':
            case 'i': lua_pushnumber(m_state, va_arg(args, int)); break;
            case 'f': lua_pushnumber(m_state, va_arg(args, double)); break;
            case 's': {
                const char* s = va_arg(args, const char*);
                if (s) lua_pushstring(m_state, s);
                else lua_pushnil(m_state);
                break;
            }
            case 'z': lua_pushboolean(m_state, va_arg(args, int) != 0); break;
            // An unknown letter pops whatever was pushed so far.
            default: lua_pop(m_state, n); return -1;
        }
        ++n;
    }
    return n;
}

bool CToLua::callOnce(const char* func, int nres, const char* fmt, va_list args, std::string& error) {
    // The stack is cleared, so the previous call's results are gone once another call starts.
    lua_settop(m_state, 0);
    int nargs = countConversions(fmt);
    if (nargs < 0) {
        error = std::string("bad argument format '") + fmt + "'";
        return false;
    }
    // Calls may bring back thousands of results: make room before the call.
    if (!lua_checkstack(m_state, nargs + nres + kStackSlack)) {
        error = "no stack room for " + std::to_string(nres) + " results";
        return false;
    }
    // This is a global lookup. A function not yet defined pushes nil, and the pcall then fails,
    // which is the case protectedCall retries on.
    lua_getfield(m_state, LUA_GLOBALSINDEX, func);
    va_list copy;
    // The list is copied because protectedCall may hand the same args to a second attempt, and a
    // va_list read once cannot be read again.
    va_copy(copy, args);
    pushLuaArgs(fmt, copy);
    va_end(copy);
    // pcall replaces the function and its arguments with nres results, or with one error message.
    if (lua_pcall(m_state, nargs, nres, 0) != 0) {
        const char* msg = lua_tostring(m_state, -1);
        error = msg ? msg : "error";
        return false;
    }
    return true;
}

bool CToLua::protectedCall(const char* file, const char* func, int nres, const char* fmt, va_list args) {
    if (!m_state) {
        scriptLog("%s: no script state", func);
        return false;
    }
    std::string error;
    // The first try runs as things stand. If it fails and a file is named, that file is run, which
    // defines its functions, and the call is tried once more; the error of the last attempt is
    // logged.
    if (callOnce(func, nres, fmt, args, error)) return true;
    if (file && runScriptFile(file) && callOnce(func, nres, fmt, args, error)) return true;
    scriptLog("%s of '%s' failed: %s", func, file ? file : "(no file)", error.c_str());
    return false;
}

void CToLua::readInts(int first, int count, int* out, const char* func) {
    // Walk from the last result down, as the scripts' callers expect.
    for (int i = count - 1; i >= 0; --i) {
        // Results start at stack index first. A non-number leaves out[i] as it was, so ask's
        // zeroed array reads 0 there, and a nil is not logged.
        int index = first + i;
        if (lua_isnumber(m_state, index))
            out[i] = velkor::bind::toI32(lua_tonumber(m_state, index));
        else if (!lua_isnil(m_state, index))
            scriptLog("%s: result %d is a %s, not a number", func, index, typeName(m_state, index));
    }
}

void CToLua::readText(int index, char* buf, std::size_t cap, int* length, const char* func) {
    std::size_t len = 0;
    // lua_tolstring turns a number result into text. Any other non-text gives null, which is
    // treated as length 0.
    const char* s = lua_tolstring(m_state, index, &len);
    if (!s && !lua_isnil(m_state, index))
        scriptLog("%s: result %d is a %s, not a text", func, index, typeName(m_state, index));
    if (!s) len = 0;
    if (len > 0) {
        copyText(buf, cap, s, len);
        // The reported length becomes what was copied: a 10-byte text into cap 8 reports 7.
        if (buf && cap > 0 && len >= cap) len = cap - 1;
    }
    if (length) *length = static_cast<int>(len);
}

int CToLua::callLuaFuncV(const char* file, int nres, int* out, const char* func, const char* fmt,
                         va_list args) {
    // When out is given, it must hold nres ints.
    if (!protectedCall(file, func, nres, fmt, args)) return -1;
    if (nres > 0 && out) readInts(1, nres, out, func);
    return 0;
}

int CToLua::callLuaFunc(const char* file, int nres, int* out, const char* func, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    int r = callLuaFuncV(file, nres, out, func, fmt, args);
    va_end(args);
    return r;
}

double CToLua::callLuaFuncNumber(const char* file, const char* func, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    bool ok = protectedCall(file, func, 1, fmt, args);
    va_end(args);
    if (!ok) return -1.0;
    // A result that is not a number gives 0.0, and -1.0 is kept for a failed call.
    if (lua_isnumber(m_state, 1)) return lua_tonumber(m_state, 1);
    if (!lua_isnil(m_state, 1))
        scriptLog("%s: result 1 is a %s, not a number", func, typeName(m_state, 1));
    return 0.0;
}

int CToLua::callLuaFuncString(const char* file, int nres, int* out, char* text, std::size_t capacity,
                              int* length, const char* func, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    // At least one result, the text, is needed; with nres below 1 no call is made.
    bool ok = nres >= 1 && protectedCall(file, func, nres, fmt, args);
    va_end(args);
    if (!ok) return -1;
    // The text is the last result, and the first nres - 1 results are the numbers.
    readText(nres, text, capacity, length, func);
    if (out) readInts(1, nres - 1, out, func);
    return 0;
}

int CToLua::callLuaFuncTwoStrings(const char* file, int nres, int* out, char* text1, std::size_t cap1,
                                  int* len1, char* text2, std::size_t cap2, int* len2,
                                  const char* func, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    bool ok = nres >= 2 && protectedCall(file, func, nres, fmt, args);
    va_end(args);
    if (!ok) return -1;
    // text1 is the last result and text2 the one before it; the first nres - 2 results are
    // numbers.
    readText(nres, text1, cap1, len1, func);
    readText(nres - 1, text2, cap2, len2, func);
    if (out) readInts(1, nres - 2, out, func);
    return 0;
}

int CToLua::callLuaFuncValues(const char* file, const std::vector<luaValue>& args,
                              std::vector<luaValue>& results, const char* func, bool retry) {
    if (!m_state) {
        scriptLog("%s: no script state", func);
        return -1;
    }
    // The sizes of args and results set the argument and result counts. Each result's type letter
    // says how that result is read.
    const int nargs = static_cast<int>(args.size());
    const int nres = static_cast<int>(results.size());
    lua_settop(m_state, 0);
    std::string error;
    if (!lua_checkstack(m_state, nargs + nres + kStackSlack)) {
        error = "no stack room";
    } else {
        // Each argument is pushed by its letter, as pushLuaArgs does. A bad letter records an
        // error, which skips the call.
        lua_getfield(m_state, LUA_GLOBALSINDEX, func);
        for (const auto& a : args) {
            switch (a.type) {
                case 'd':
                case 'i': lua_pushnumber(m_state, a.value); break;
                case 'f': lua_pushnumber(m_state, a.number); break;
                case 's':
                    if (a.text) lua_pushstring(m_state, a.text);
                    else lua_pushnil(m_state);
                    break;
                case 'z': lua_pushboolean(m_state, a.value != 0); break;
                default: error = std::string("bad argument letter '") + a.type + "'"; break;
            }
        }
        if (error.empty() && lua_pcall(m_state, nargs, nres, 0) != 0) {
            const char* msg = lua_tostring(m_state, -1);
            error = msg ? msg : "error";
        }
    }
    if (!error.empty()) {
        // The retry runs the file and calls once more. Passing retry as false on that second call
        // stops the recursion.
        if (retry && file && runScriptFile(file))
            return callLuaFuncValues(file, args, results, func, false);
        scriptLog("%s of '%s' failed: %s", func, file ? file : "(no file)", error.c_str());
        return -1;
    }
    // Results are read from the last down. A text that is missing, or has no buffer to go into,
    // turns the letter to 'S'. A text with an embedded NUL is copied but also marked 'S'. A number
    // result that is missing or not a number turns the letter to 'D' and keeps its old value.
    for (int k = nres - 1; k >= 0; --k) {
        luaValue& r = results[k];
        const int index = k + 1;
        if (r.type == 's') {
            std::size_t len = 0;
            const char* s = lua_tolstring(m_state, index, &len);
            if (!s || !r.buffer || r.capacity == 0) {
                if (!s && !lua_isnil(m_state, index))
                    scriptLog("%s: result %d is a %s, not a text", func, index, typeName(m_state, index));
                r.type = 'S';
                continue;
            }
            copyText(r.buffer, r.capacity, s, len);
            if (std::memchr(s, '\0', len)) r.type = 'S';
        } else if (r.type == 'd' || r.type == 'i') {
            if (lua_isnumber(m_state, index)) {
                r.value = velkor::bind::toI32(lua_tonumber(m_state, index));
            } else {
                if (!lua_isnil(m_state, index))
                    scriptLog("%s: result %d is a %s, not a number", func, index, typeName(m_state, index));
                r.type = 'D';
            }
        }
    }
    return 0;
}

// Accepts only a pattern with exactly one integer conversion (flags, width, precision, then one of
// diouxX) whose width and precision are each below capacity; '%%' is skipped. With capacity 64,
// "frame_%03d.png" and index 7 give "frame_007.png", while "%s" or "%d_%d" are refused.
bool formatScriptFrameName(char* out, std::size_t capacity, const char* pattern, int index) {
    int conversions = 0;
    bool ok = pattern != nullptr && out != nullptr && capacity > 0;
    // A width or precision beyond the buffer could only make the formatting
    // pad (a script's "%01902915405d" would spin on gigabytes of zeros).
    auto number = [capacity](const char*& p) {
        std::size_t n = 0;
        // Digits stop adding once n reaches capacity, so a long digit run cannot overflow and
        // still fails the check.
        for (; *p >= '0' && *p <= '9'; ++p) n = n < capacity ? n * 10 + static_cast<std::size_t>(*p - '0') : n;
        return n;
    };
    for (const char* p = pattern; ok && *p; ++p) {
        if (*p != '%') continue;
        // A '%%' is a literal percent sign and takes no argument.
        if (*++p == '%') continue;
        while (*p && std::strchr("-+ #0", *p)) ++p;
        ok = number(p) < capacity;
        if (*p == '.') {
            ++p;
            ok = number(p) < capacity && ok;
        }
        // The end of the string or any other letter after the width refuses the pattern. ok being
        // false then stops the loop before it reads past the end.
        ok = ok && *p && std::strchr("diouxX", *p);
        ++conversions;
    }
    if (!ok || conversions != 1) {
        scriptLog("frame-name pattern refused: '%s'", pattern ? pattern : "(null)");
        return false;
    }
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // snprintf cuts at capacity - 1 and terminates the text.
    std::snprintf(out, capacity, pattern, index);
#pragma GCC diagnostic pop
    return true;
}
