#ifndef VELKOR_DATA_BINDINGS_BINDINGSUPPORT_H
#define VELKOR_DATA_BINDINGS_BINDINGSUPPORT_H

// Conversions used by the generated binding code and the script bridge.
// The generator's own casts from a Lua number are undefined for values out of
// range; the build rewrites them to these (see FixupBinding.cmake).
//   32-bit: truncated toward zero, out of range -> the nearer end, NaN -> 0
//   16-bit: the 32-bit value's low 16 bits
//   float:  rounded to the nearest float
// A whole record assigned to an array element must be a record of the
// element's class; anything else raises the variable-assignment error
// instead of being copied from.

#include <cmath>
#include <cstdint>

#include <tolua++.h>

namespace velkor::bind {

inline int32_t toI32(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(v);
}

inline int16_t toI16(double v) {
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(toI32(v))));
}

inline float toF32(double v) { return static_cast<float>(v); }

template <class Record>
const Record& recordArg(lua_State* L, const char* type) {
    // The runtime's own test lets nil through; a nil record is no record.
    tolua_Error err{3, 0, type};
    if (lua_isnil(L, 3) || !tolua_isusertype(L, 3, type, 0, &err))
        tolua_error(L, "#vinvalid type in variable assignment.", &err);  // does not return
    return *static_cast<const Record*>(tolua_tousertype(L, 3, nullptr));
}

}  // namespace velkor::bind

#endif
