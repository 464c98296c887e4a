# Build helpers shared by every folder.
#
# A platform layer (platform/<name>) is an OBJECT library quelm_<name>; all
# layers are linked into the one shared library quelm_platform. A module part
# (foundation/, export_order/, ...) is an OBJECT library linked into the module
# shared library quelm_export. Sources are every .cpp file below the folder.
#
# Dependencies between folders are written in each folder's CMakeLists.txt with
# DEPENDS (other layers or parts, by short name) so they stay visible.

find_package(PkgConfig REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)

define_property(GLOBAL PROPERTY QUELM_PLATFORM_LAYERS BRIEF_DOCS "platform layers" FULL_DOCS "platform layers")
define_property(GLOBAL PROPERTY QUELM_PLATFORM_LIBS BRIEF_DOCS "external libs" FULL_DOCS "external libs")
define_property(GLOBAL PROPERTY QUELM_MODULE_PARTS BRIEF_DOCS "module parts" FULL_DOCS "module parts")
define_property(GLOBAL PROPERTY QUELM_MODULE_LIBS BRIEF_DOCS "module external libs" FULL_DOCS "module external libs")

function(_quelm_object_library target)
  cmake_parse_arguments(A "" "" "DEPENDS;LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    set(srcs ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${target} OBJECT ${srcs})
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

# quelm_module_part(<name> [DEPENDS <part>...] [LIBS <external>...])
# Every part depends on the platform; DEPENDS names other module parts.
function(quelm_module_part name)
  cmake_parse_arguments(A "" "" "DEPENDS;LIBS" ${ARGN})
  set(deps quelm_platform)
  foreach(d IN LISTS A_DEPENDS)
    list(APPEND deps quelm_part_${d})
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
endfunction()

# Links every module part's objects into libquelm_export.so.
function(quelm_finish_module)
  get_property(parts GLOBAL PROPERTY QUELM_MODULE_PARTS)
  get_property(libs GLOBAL PROPERTY QUELM_MODULE_LIBS)
  add_library(quelm_export SHARED ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  foreach(part IN LISTS parts)
    target_sources(quelm_export PRIVATE $<TARGET_OBJECTS:${part}>)
    add_dependencies(quelm_export ${part})
  endforeach()
  target_link_libraries(quelm_export PUBLIC quelm_platform ${libs})
endfunction()
