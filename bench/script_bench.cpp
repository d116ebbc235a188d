// Cost of the script bridge: one call with two integer arguments and one
// result, as most rule queries make it.
#include <benchmark/benchmark.h>

#include <lua.hpp>

#include "data/ToLua.h"

namespace {

void BridgeCallTwoIntsOneResult(benchmark::State& state) {
    CToLua* bridge = CToLua::getInstance();
    bridge->init(".");
    luaL_dostring(bridge->getLuaState(), "function add(a, b) return a + b end");
    int out[1] = {0};
    int i = 0;
    for (auto _ : state) {
        bridge->callLuaFunc(nullptr, 1, out, "add", "%d%d", i++, 2);
        benchmark::DoNotOptimize(out[0]);
    }
    bridge->closeLuaState();
}
BENCHMARK(BridgeCallTwoIntsOneResult);

}  // namespace
