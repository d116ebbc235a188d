/*
 * Opens every binding module, then removes tolua.takeownership from scripts' reach.
 */
#include "data/bindings/Bindings.h"

#include <lua.hpp>

void velkor::openBindings(lua_State* L) {
    for (const auto& module : kBindingModules) module.open(L);
    lua_getglobal(L, "tolua");
    if (lua_istable(L, -1)) {
        lua_pushnil(L);
        lua_setfield(L, -2, "takeownership");
    }
    // Pops the looked-up tolua value whether or not it was a table.
    lua_pop(L, 1);
}
