#ifndef VELKOR_DATA_LOCALINFOQUERY_H
#define VELKOR_DATA_LOCALINFOQUERY_H

// The one shape of a query, shared by the LocalInfo*.cpp files: call
// function F of script S with typed arguments for N results (a zeroed int
// array, so results that are not numbers read 0), then place the results.
// Each query is a line of data (its Script) and a one-line call.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "data/TextField.h"
#include "data/ToLua.h"

namespace velkor::query {

struct Script {
    const char* file;
    const char* func;
    const char* fmt;
};

template <int N>
using Results = std::optional<std::array<int, N>>;

// An out-value and the result, counted from 1, that it receives.
struct Out {
    int result;
    int32_t* i32 = nullptr;
    int16_t* i16 = nullptr;
    Out(int r, int32_t* p) : result(r), i32(p) {}
    Out(int r, int16_t* p) : result(r), i16(p) {}
    void set(int value) const {
        if (i32) *i32 = value;
        if (i16) *i16 = static_cast<int16_t>(value);
    }
};

template <int N, class... Args>
Results<N> ask(const Script& s, Args... args) {
    std::array<int, N> r{};
    if (CToLua::getInstance()->callLuaFunc(s.file, N, r.data(), s.func, s.fmt, args...) != 0)
        return std::nullopt;
    return r;
}

// Asks and, on success, places the results into the out-values (null
// out-values are skipped).
template <int N, class... Args>
Results<N> into(const Script& s, std::initializer_list<Out> outs, Args... args) {
    auto r = ask<N>(s, args...);
    if (r)
        for (const Out& o : outs)
            if (o.result >= 1 && o.result <= N) o.set((*r)[o.result - 1]);
    return r;
}

// Asks and, on success, copies all N results into the caller's array.
template <int N, class... Args>
Results<N> copyAll(const Script& s, int32_t* out, Args... args) {
    auto r = ask<N>(s, args...);
    if (r && out)
        for (int i = 0; i < N; ++i) out[i] = (*r)[i];
    return r;
}

template <class R>
int status(const R& r) { return r ? 0 : -1; }

template <class R>
int first(const R& r, int failed = -1) { return r ? (*r)[0] : failed; }

// The first result of a call, or -1.
template <class... Args>
int number(const Script& s, Args... args) { return first(ask<1>(s, args...)); }

// Scripts that answer with a row of a script-bound table: called for their
// first result only; false when the call fails.
template <class... Args>
bool row(const Script& s, Args... args) {
    return CToLua::getInstance()->callLuaFuncNumber(s.file, s.func, s.fmt, args...) != -1.0;
}

// One text result into the caller's buffer; 0 or -1.
template <class... Args>
int text(const Script& s, char* buf, std::size_t cap, int* length, Args... args) {
    return CToLua::getInstance()->callLuaFuncString(s.file, 1, nullptr, buf, cap, length, s.func, s.fmt,
                                                   args...);
}

// Typed-value form; the results vector on success.
inline std::optional<std::vector<luaValue>> values(const Script& s, const std::vector<luaValue>& args,
                                                   std::vector<luaValue> results) {
    if (CToLua::getInstance()->callLuaFuncValues(s.file, args, results, s.func) != 0) return std::nullopt;
    return results;
}

// Non-zero results up to the first zero, appended to a list.
template <std::size_t N>
void appendUntilZero(const std::array<int, N>& r, std::vector<int>& list) {
    for (int v : r) {
        if (v == 0) break;
        list.push_back(v);
    }
}

// A script-bound text copied into a fixed field, cut to the field.
template <std::size_t N>
void copyField(char (&dst)[N], const std::string& src, const char* field) {
    copyText(dst, src.c_str(), field);
}

}  // namespace velkor::query

#endif
