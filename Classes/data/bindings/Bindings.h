#ifndef VELKOR_DATA_BINDINGS_BINDINGS_H
#define VELKOR_DATA_BINDINGS_BINDINGS_H

// The ten generated binding modules (one .pkg file each, turned into C++ by
// tolua++ at build time) and the order in which a new script state gets them.

struct lua_State;

int tolua_EatCard_open(lua_State* L);
int tolua_clientInfo_open(lua_State* L);
int tolua_fateClientInfo_open(lua_State* L);
int tolua_warAllChapterInfo_open(lua_State* L);
int tolua_toolData_open(lua_State* L);
int tolua_newGugGuideInfo_open(lua_State* L);
int tolua_ActivityInfo_open(lua_State* L);
int tolua_Notice_open(lua_State* L);
int tolua_RewardCenterInfo_open(lua_State* L);
int tolua_actionwarlevelInfo_open(lua_State* L);

namespace velkor {

struct BindingModule {
    const char* name;
    int (*open)(lua_State*);
};

inline constexpr BindingModule kBindingModules[] = {
    {"EatCard", tolua_EatCard_open},
    {"clientInfo", tolua_clientInfo_open},
    {"fateClientInfo", tolua_fateClientInfo_open},
    {"warAllChapterInfo", tolua_warAllChapterInfo_open},
    {"toolData", tolua_toolData_open},
    {"newGugGuideInfo", tolua_newGugGuideInfo_open},
    {"ActivityInfo", tolua_ActivityInfo_open},
    {"Notice", tolua_Notice_open},
    {"RewardCenterInfo", tolua_RewardCenterInfo_open},
    {"actionwarlevelInfo", tolua_actionwarlevelInfo_open},
};

// Opens the ten modules in the order above. Every record a script can reach
// is the client's own static storage, so the runtime's way for a script to
// take ownership of a record (and have the collector free it) is removed.
void openBindings(lua_State* L);

}  // namespace velkor

#endif
