# Build helpers shared by every folder.
#
# A platform layer (platform/<name>) is an OBJECT library quelm_<name>; all
# layers are linked into the one shared library quelm_platform. A module part
# (foundation/, export_order/, ..., module/) is an OBJECT library linked into
# the module shared library quelm_export. Sources are every .cpp file below
# the folder. include/quelm (the interface host and module compile against)
# is the INTERFACE library quelm_interface.
#
# Dependencies between folders are written in each folder's CMakeLists.txt with
# DEPENDS (other layers or parts, by short name; "interface" for
# include/quelm) so they stay visible; the include test (tests/layering)
# checks every #include of the tree against them and against the layering
# table of docs/architecture.md.

# Adds a folder of the tree; a folder that is listed but missing stops the
# configuration.
function(quelm_add_folder folder)
  if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${folder}/CMakeLists.txt)
    message(FATAL_ERROR "the folder ${folder} is listed in the build but has no CMakeLists.txt")
  endif()
  add_subdirectory(${PROJECT_SOURCE_DIR}/${folder})
endfunction()

find_package(PkgConfig REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)

define_property(GLOBAL PROPERTY QUELM_PLATFORM_LAYERS BRIEF_DOCS "platform layers" FULL_DOCS "platform layers")
define_property(GLOBAL PROPERTY QUELM_PLATFORM_LIBS BRIEF_DOCS "external libs" FULL_DOCS "external libs")
define_property(GLOBAL PROPERTY QUELM_MODULE_PARTS BRIEF_DOCS "module parts" FULL_DOCS "module parts")
define_property(GLOBAL PROPERTY QUELM_MODULE_LIBS BRIEF_DOCS "module external libs" FULL_DOCS "module external libs")

# The standard library's headers that every layer and part reads through the
# platform's core headers, precompiled once (quelm_std_pch) and reused by every
# object library: they compile with the same flags (-fPIC, and -pthread
# everywhere, see CMakeLists.txt). Only headers each source reads anyway, so
# that no source sees a declaration it would not see without it.
add_library(quelm_std_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
target_precompile_headers(quelm_std_pch PRIVATE
  <cstdint> <functional> <map> <memory> <optional> <stdexcept> <string> <string_view>
  <unordered_map> <variant> <vector>)

function(_quelm_object_library target)
  cmake_parse_arguments(A "" "" "DEPENDS;LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    set(srcs ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${target} OBJECT ${srcs})
  target_precompile_headers(${target} REUSE_FROM quelm_std_pch)
  # Read from a precompiled header, the standard headers are no longer known
  # as system headers to the optimizer's bounds checks, which then report
  # std::string's own copies (char_traits.h) as out of bounds.
  target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  foreach(dep IN LISTS A_DEPENDS)
    # Object libraries linking object libraries only pick up usage requirements.
    target_link_libraries(${target} PUBLIC ${dep})
  endforeach()
  if(A_LIBS)
    target_link_libraries(${target} PUBLIC ${A_LIBS})
  endif()
  set(_libs ${A_LIBS} PARENT_SCOPE)
endfunction()

# quelm_platform_layer(<name> [DEPENDS <layer>...] [LIBS <external>...])
function(quelm_platform_layer name)
  cmake_parse_arguments(A "" "" "DEPENDS;LIBS" ${ARGN})
  set(deps)
  foreach(d IN LISTS A_DEPENDS)
    list(APPEND deps quelm_${d})
  endforeach()
  _quelm_object_library(quelm_${name} DEPENDS ${deps} LIBS ${A_LIBS})
  set_property(GLOBAL APPEND PROPERTY QUELM_PLATFORM_LAYERS quelm_${name})
  set_property(GLOBAL APPEND PROPERTY QUELM_PLATFORM_LIBS ${A_LIBS})
endfunction()

# The one interface of host and module: quelm/... headers.
add_library(quelm_interface INTERFACE)
target_include_directories(quelm_interface INTERFACE ${PROJECT_SOURCE_DIR}/include)

# quelm_module_part(<name> [DEPENDS <part>|interface...] [LIBS <external>...])
# Every part depends on the platform; DEPENDS names other module parts, and
# "interface" for include/quelm.
function(quelm_module_part name)
  cmake_parse_arguments(A "" "" "DEPENDS;LIBS" ${ARGN})
  set(deps quelm_platform)
  foreach(d IN LISTS A_DEPENDS)
    if(d STREQUAL "interface")
      list(APPEND deps quelm_interface)
    else()
      if(NOT TARGET quelm_part_${d})
        message(FATAL_ERROR "module part ${name} depends on ${d}, which is not built before it")
      endif()
      list(APPEND deps quelm_part_${d})
    endif()
  endforeach()
  _quelm_object_library(quelm_part_${name} DEPENDS ${deps} LIBS ${A_LIBS})
  set_property(GLOBAL APPEND PROPERTY QUELM_MODULE_PARTS quelm_part_${name})
  set_property(GLOBAL APPEND PROPERTY QUELM_MODULE_LIBS ${A_LIBS})
endfunction()

# Links every platform layer's objects into libquelm_platform.so.
function(quelm_finish_platform)
  get_property(layers GLOBAL PROPERTY QUELM_PLATFORM_LAYERS)
  get_property(libs GLOBAL PROPERTY QUELM_PLATFORM_LIBS)
  add_library(quelm_platform SHARED ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  foreach(layer IN LISTS layers)
    target_sources(quelm_platform PRIVATE $<TARGET_OBJECTS:${layer}>)
    add_dependencies(quelm_platform ${layer})
  endforeach()
  target_include_directories(quelm_platform PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(quelm_platform PUBLIC ${libs} Threads::Threads ${CMAKE_DL_LIBS})
  if(NOT QUELM_SANITIZE)
    target_link_options(quelm_platform PRIVATE -Wl,--no-undefined)
  endif()
  target_link_options(quelm_platform PRIVATE -Wl,-Bsymbolic-functions)
endfunction()

# The C entry points the module exports, read from the interface headers
# (quelm/entry_points.h and the print-export list of quelm/print_exports.h),
# written as a linker version script: these names are global, everything
# else of the module is local.
function(_quelm_write_export_map output)
  set(entry_header ${PROJECT_SOURCE_DIR}/include/quelm/entry_points.h)
  set(print_header ${PROJECT_SOURCE_DIR}/include/quelm/print_exports.h)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${entry_header} ${print_header})
  file(READ ${entry_header} entry_text)
  file(READ ${print_header} print_text)
  string(REGEX MATCHALL "\nvoid [A-Za-z_0-9]+\\(" entries "${entry_text}")
  string(REGEX MATCHALL "X\\([0-9]+, [A-Za-z_0-9]+," rows "${print_text}")
  set(names)
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE "\nvoid ([A-Za-z_0-9]+)\\(" "\\1" entry "${entry}")
    list(APPEND names ${entry})
  endforeach()
  foreach(row IN LISTS rows)
    string(REGEX REPLACE "X\\([0-9]+, ([A-Za-z_0-9]+)," "\\1" row "${row}")
    list(APPEND names ${row})
  endforeach()
  list(LENGTH names count)
  if(count LESS 40)
    message(FATAL_ERROR "found only ${count} entry points in include/quelm")
  endif()
  set(text "{\n  global:\n")
  foreach(name IN LISTS names)
    string(APPEND text "    ${name};\n")
  endforeach()
  string(APPEND text "  local:\n    *;\n};\n")
  file(CONFIGURE OUTPUT ${output} CONTENT "${text}")
endfunction()

function(_quelm_module_library target)
  get_property(parts GLOBAL PROPERTY QUELM_MODULE_PARTS)
  get_property(libs GLOBAL PROPERTY QUELM_MODULE_LIBS)
  add_library(${target} SHARED ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  foreach(part IN LISTS parts)
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:${part}>)
    add_dependencies(${target} ${part})
  endforeach()
  target_link_libraries(${target} PUBLIC quelm_platform quelm_interface ${libs})
endfunction()

# Links every module part's objects into libquelm_export.so, the module the
# host loads: it exports its C entry points and nothing else.
#
# The tests reach the module's parts directly, so they link a twin of it
# built from the same objects with every symbol visible,
# <build>/tests/libquelm_export.so (quelm_export_for_tests). It lies beside
# the test programs, where the host's search finds it first: a host call
# inside a test process loads the very module the test links.
function(quelm_finish_module)
  set(map ${PROJECT_BINARY_DIR}/quelm_export.map)
  _quelm_write_export_map(${map})
  _quelm_module_library(quelm_export)
  target_link_options(quelm_export PRIVATE -Wl,--version-script=${map})
  set_property(TARGET quelm_export APPEND PROPERTY LINK_DEPENDS ${map})

  if(QUELM_TESTS OR QUELM_BENCH)
    _quelm_module_library(quelm_export_for_tests)
    set_target_properties(quelm_export_for_tests PROPERTIES
      OUTPUT_NAME quelm_export
      LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  endif()
endfunction()
