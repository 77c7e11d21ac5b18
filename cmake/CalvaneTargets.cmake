# One library target per layout folder, named calvane_<folder>, built from every
# source of the folder except its tests; one test executable per folder.
#
# Precompiled headers: every unit of a folder gets the standard headers below,
# the heavy headers its folder names (PCH argument of calvane_library) and those
# of the folders it builds on; the test programs add GoogleTest and GoogleMock.
# Headers are named <like/this> so that the precompiled header reads the same in
# every checkout (the compile cache then serves other clones).

set(CALVANE_PCH_STANDARD
  <algorithm> <array> <cstdint> <cstring> <functional> <map> <memory> <mutex>
  <span> <string> <string_view> <unordered_map> <vector>)
set(CALVANE_PCH_TESTS <gmock/gmock.h> <gtest/gtest.h>)

function(calvane_precompiler target)
  if(CALVANE_PCH)
    target_precompile_headers(${target} PRIVATE ${CALVANE_PCH_STANDARD} ${ARGN})
  endif()
endfunction()

function(calvane_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;PCH" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/tests/")
  set(target calvane_${folder})
  # The heavy headers of this folder and of the folders below it.
  set(pch "")
  foreach(dep IN LISTS ARG_DEPS)
    if(TARGET ${dep})
      get_target_property(pch_dep ${dep} CALVANE_PCH)
      if(pch_dep)
        list(APPEND pch ${pch_dep})
      endif()
    endif()
  endforeach()
  list(APPEND pch ${ARG_PCH})
  list(REMOVE_DUPLICATES pch)
  if(NOT sources)
    # A folder that has no code yet still gives its target, so that its users link.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    set_target_properties(${target} PROPERTIES CALVANE_PCH "${pch}")
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  set_target_properties(${target} PROPERTIES CALVANE_PCH "${pch}")
  calvane_precompiler(${target} ${pch})
endfunction()

function(calvane_tests folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  if(NOT CALVANE_TESTS)
    return()
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target calvane_${folder}_tests)
  add_executable(${target} ${sources})
  if(CALVANE_UNITY_TESTS)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON
      UNITY_BUILD_BATCH_SIZE ${CALVANE_UNITY_BATCH})
  endif()
  target_link_libraries(${target} PRIVATE calvane_${folder} ${ARG_DEPS}
    GTest::gtest GTest::gmock GTest::gtest_main)
  # Relative to the folder the tests run in, so that the units compile alike in
  # every checkout.
  file(RELATIVE_PATH donnees ${CMAKE_CURRENT_BINARY_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/tests/data)
  target_compile_definitions(${target} PRIVATE CALVANE_TEST_DATA="${donnees}")
  get_target_property(pch calvane_${folder} CALVANE_PCH)
  if(NOT pch)
    set(pch "")
  endif()
  calvane_precompiler(${target} ${pch} ${CALVANE_PCH_TESTS})
  # Parametrised cases are named by their generators; the raw bytes of their
  # values would only make CTest's names unreadable.
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES TIMEOUT 300)
endfunction()
