# The kinds of target in this project. A folder is one target, made of every source below it.

include(GoogleTest)

set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

function(_rummy_precompiled name)
  cmake_parse_arguments(ARG "" "" "HEADERS;DEPENDS" ${ARGN})
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${name} PRIVATE Qt6::Core ${ARG_DEPENDS})
  target_precompile_headers(${name} PRIVATE
    <algorithm> <array> <coroutine> <deque> <functional> <map> <memory> <optional> <set> <span>
    <unordered_map> <variant> <vector> <QDateTime> <QDebug> <QObject> <QPointer> <QString>
    <QStringList> <QUrl> <QVariant> ${ARG_HEADERS})
endfunction()

_rummy_precompiled(precompiled_core)
_rummy_precompiled(precompiled_qml DEPENDS Qt6::Qml HEADERS <QColor> <QtQml/qqml.h> DEPENDS Qt6::Gui)
_rummy_precompiled(precompiled_tests DEPENDS GTest::gmock HEADERS <gmock/gmock.h> <gtest/gtest.h>)

function(_rummy_sources result)
  if(ARGN)
    set(${result} ${ARGN} PARENT_SCOPE)
  else()
    file(GLOB_RECURSE found CONFIGURE_DEPENDS *.cpp *.h)
    set(${result} ${found} PARENT_SCOPE)
  endif()
endfunction()

# Qt's code generator runs again when a header it has read changes, but not when a header is added
# to the target: at configure time, which a new file starts through the glob, a changed list of
# headers makes it run.
function(_rummy_watch_headers target)
  set(headers ${ARGN})
  list(FILTER headers INCLUDE REGEX "\\.h$")
  set(list ${CMAKE_CURRENT_BINARY_DIR}/${target}_headers.txt)
  if(EXISTS ${list})
    file(READ ${list} known)
  endif()
  if(NOT known STREQUAL headers)
    file(WRITE ${list} "${headers}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

# rummy_library(name [SOURCES file...] [DEPENDS target...])
function(rummy_library name)
  cmake_parse_arguments(ARG "" "PRECOMPILED" "SOURCES;DEPENDS" ${ARGN})
  if(NOT ARG_PRECOMPILED)
    set(ARG_PRECOMPILED precompiled_core)
  endif()
  _rummy_sources(sources ${ARG_SOURCES})
  add_library(${name} STATIC ${sources})
  _rummy_watch_headers(${name} ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC Qt6::Core ${ARG_DEPENDS})
  target_precompile_headers(${name} REUSE_FROM ${ARG_PRECOMPILED})
endfunction()

# rummy_qml_library(name URI Rummy.Name [SINGLETONS file...] [SOURCES file...] [DEPENDS target...])
# A library that is also a QML module holding the folder's QML files. Whatever draws them links
# `${name}plugin`.
function(rummy_qml_library name)
  cmake_parse_arguments(ARG "" "URI" "SINGLETONS;SOURCES;DEPENDS" ${ARGN})
  rummy_library(${name} SOURCES ${ARG_SOURCES} DEPENDS Qt6::Quick ${ARG_DEPENDS}
    PRECOMPILED precompiled_qml)
  file(GLOB_RECURSE qml CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
  set_source_files_properties(${ARG_SINGLETONS} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
  # qmllint finds a page's base classes only in the modules that are named here.
  set(modules QtQuick)
  foreach(dependency ${ARG_DEPENDS})
    get_target_property(uri ${dependency} QT_QML_MODULE_URI)
    if(uri)
      list(APPEND modules ${uri})
    endif()
  endforeach()
  qt_add_qml_module(${name} URI ${ARG_URI} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_CACHEGEN
    DEPENDENCIES ${modules} QML_FILES ${qml})

  # The generated type registration includes each header by its bare name.
  get_target_property(headers ${name} SOURCES)
  list(FILTER headers INCLUDE REGEX "\\.h$")
  list(TRANSFORM headers REPLACE "/?[^/]+$" "")
  list(REMOVE_DUPLICATES headers)
  target_include_directories(${name} PRIVATE . ${headers})
endfunction()

# rummy_program(name [SOURCES file...] [DEPENDS target...])
function(rummy_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  _rummy_sources(sources ${ARG_SOURCES})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE Qt6::Core ${ARG_DEPENDS})
  target_precompile_headers(${name} REUSE_FROM precompiled_core)
endfunction()

# rummy_test_support(name SOURCES file... [DEPENDS target...]): fixtures that tests share.
function(rummy_test_support name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  rummy_library(${name} SOURCES ${ARG_SOURCES} DEPENDS GTest::gmock ${ARG_DEPENDS}
    PRECOMPILED precompiled_tests)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/tests)
endfunction()

# rummy_tests([DEPENDS target...]): the folder's tests as `<folder>_tests`, labelled `<folder>`.
function(rummy_tests)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  _rummy_sources(sources)
  add_executable(${folder}_tests ${sources})
  _rummy_watch_headers(${folder}_tests ${sources})
  target_link_libraries(${folder}_tests PRIVATE support_main ${ARG_DEPENDS})
  target_precompile_headers(${folder}_tests REUSE_FROM precompiled_tests)
  gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES TEST_PREFIX ${folder}. PROPERTIES LABELS ${folder})
endfunction()
