# Included from Classes/CMakeLists.txt. The script bindings: each .pkg file is turned into C++ by the tolua++
# generator at build time, then its conversions are made safe. The runtime is
# the static tolua++ library linked against LuaJIT (not the Lua 5.1 library).
find_program(TOLUA_GENERATOR tolua++5.1 REQUIRED)
find_library(TOLUA_RUNTIME NAMES libtolua++5.1.a REQUIRED)
add_library(tolua_runtime STATIC IMPORTED GLOBAL)
set_target_properties(tolua_runtime PROPERTIES
  IMPORTED_LOCATION "${TOLUA_RUNTIME}"
  INTERFACE_LINK_LIBRARIES PkgConfig::LUAJIT)

file(GLOB BINDING_PACKAGES CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.pkg")
set(BINDING_OUT "${CMAKE_CURRENT_BINARY_DIR}/bindings")
file(MAKE_DIRECTORY "${BINDING_OUT}")
foreach(pkg IN LISTS BINDING_PACKAGES)
  get_filename_component(module "${pkg}" NAME_WE)
  set(out "${BINDING_OUT}/tolua_${module}.cpp")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND "${TOLUA_GENERATOR}" -n ${module} -o "${out}" "${pkg}"
    COMMAND "${CMAKE_COMMAND}" -DFILE=${out} -P "${CMAKE_CURRENT_LIST_DIR}/FixupBinding.cmake"
    DEPENDS "${pkg}" "${CMAKE_CURRENT_LIST_DIR}/${module}.h"
            "${CMAKE_CURRENT_LIST_DIR}/FixupBinding.cmake"
    WORKING_DIRECTORY "${CMAKE_CURRENT_LIST_DIR}/../.."
    COMMENT "tolua++ ${module}.pkg"
    VERBATIM)
  target_sources(store PRIVATE "${out}")
endforeach()
target_link_libraries(store PUBLIC tolua_runtime)
