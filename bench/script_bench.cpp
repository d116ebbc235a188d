// Cost of the script bridge: one call with two integer arguments and one
// result, as most rule queries make it; and one card template query, which
// calls the template script and the card-kind script and copies the row.
#include <benchmark/benchmark.h>

#include <lua.hpp>

#include "data/GameInfo.h"
#include "data/ToLua.h"
#include "data/bindings/Bindings.h"

namespace {

constexpr const char* kScripts = R"(
function add(a, b) return a + b end
function GetCardType(tid) return 1 end
function getGeneralInfoClient(tid, star, level, degree)
  local g = g_GeneralClientInfo[0]
  g.name = "Zhao Yun"
  g.general_country = "Shu"
  g.general_small_image = "g1001_s.png"
  g.general_image = "g1001.png"
  g.max_class, g.max_star = 5, 5
  g.attack, g.defense, g.healthpower = 100 + level, 80 + level, 900 + level * 10
  g.maxexp = level * 100
  return 1
end
)";

CToLua* startScripts() {
    CToLua* bridge = CToLua::getInstance();
    bridge->init(".");
    velkor::openBindings(bridge->getLuaState());
    luaL_dostring(bridge->getLuaState(), kScripts);
    return bridge;
}

void BridgeCallTwoIntsOneResult(benchmark::State& state) {
    CToLua* bridge = startScripts();
    int out[1] = {0};
    int i = 0;
    for (auto _ : state) {
        bridge->callLuaFunc(nullptr, 1, out, "add", "%d%d", i++, 2);
        benchmark::DoNotOptimize(out[0]);
    }
    bridge->closeLuaState();
}
BENCHMARK(BridgeCallTwoIntsOneResult);

void CardTemplateQuery(benchmark::State& state) {
    CToLua* bridge = startScripts();
    velkor::GeneralCardEx card;
    int level = 0;
    for (auto _ : state) {
        GameInfo::getInstance()->getGeneralInfoClient(card, 1001, 3, ++level % 90, 1);
        benchmark::DoNotOptimize(card.attrs.attack);
    }
    bridge->closeLuaState();
    GameInfo::destroyInstance();
}
BENCHMARK(CardTemplateQuery);

}  // namespace
