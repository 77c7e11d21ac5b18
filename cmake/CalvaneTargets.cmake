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

# Unity batches: the sources of one folder are compiled a few at a time, each
# batch a generated file that includes them, so that the standard library and
# the folder's common headers are parsed once per batch instead of once per
# file. Batches follow the folders (sorted), so adding a file rebuilds only its
# folder's batches; the includes are relative to the build folder, so that the
# generated files read the same in every checkout (the compile cache then
# serves other clones). A folder with one source compiles it as it is.
function(calvane_unity target batch)
  if(NOT CALVANE_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(SORT sources)
  set(keys "")
  foreach(src IN LISTS sources)
    get_filename_component(dir ${src} DIRECTORY)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir})
    string(MAKE_C_IDENTIFIER "${rel}" key)
    list(APPEND keys ${key})
    list(APPEND group_${key} ${src})
  endforeach()
  list(REMOVE_DUPLICATES keys)
  set(unity_dir ${CMAKE_CURRENT_BINARY_DIR}/unity_${target})
  set(batches "")
  foreach(key IN LISTS keys)
    list(LENGTH group_${key} count)
    if(count LESS 2)
      list(APPEND batches ${group_${key}})
      continue()
    endif()
    set(index 0)
    set(content "")
    set(in_batch 0)
    foreach(src IN LISTS group_${key})
      file(RELATIVE_PATH rel ${unity_dir} ${src})
      string(APPEND content "#include \"${rel}\"\n")
      math(EXPR in_batch "${in_batch} + 1")
      if(in_batch EQUAL batch)
        file(CONFIGURE OUTPUT ${unity_dir}/${key}_${index}.cpp CONTENT "${content}")
        list(APPEND batches ${unity_dir}/${key}_${index}.cpp)
        math(EXPR index "${index} + 1")
        set(content "")
        set(in_batch 0)
      endif()
    endforeach()
    if(in_batch GREATER 0)
      file(CONFIGURE OUTPUT ${unity_dir}/${key}_${index}.cpp CONTENT "${content}")
      list(APPEND batches ${unity_dir}/${key}_${index}.cpp)
    endif()
  endforeach()
  # The original sources stay listed (editors, tidy) but are compiled only
  # through their batch.
  set_source_files_properties(${sources} TARGET_DIRECTORY ${target}
    PROPERTIES HEADER_FILE_ONLY ON)
  target_sources(${target} PRIVATE ${batches})
  set_source_files_properties(${batches} TARGET_DIRECTORY ${target}
    PROPERTIES HEADER_FILE_ONLY OFF)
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
  calvane_unity(${target} ${CALVANE_UNITY_BATCH})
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
  calvane_unity(${target} ${CALVANE_UNITY_BATCH})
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
