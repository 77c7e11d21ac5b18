# One library target per layout folder, named calvane_<folder>, built from every
# source of the folder except its tests; one test executable per folder.
#
# Precompiled headers: every unit of a folder gets the standard headers below,
# the heavy headers its folder names (PCH argument of calvane_library) and those
# of the folders it builds on; the test programs add GoogleTest, GoogleMock and
# the headers of their own fixtures (PCH argument of calvane_tests).
# Headers are named <like/this> so that the precompiled header reads the same in
# every checkout (the compile cache then serves other clones).

set(CALVANE_PCH_STANDARD
  <algorithm> <array> <cstdint> <cstring> <functional> <map> <memory> <mutex>
  <span> <string> <string_view> <unordered_map> <vector>)
set(CALVANE_PCH_TESTS <gmock/gmock.h> <gtest/gtest.h>)

# A target of one or two compiled units (batches, once calvane_unity has made
# them) gets none: the header would cost more to precompile than it saves.
function(calvane_precompiler target)
  if(NOT CALVANE_PCH)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set(unites 0)
  foreach(src IN LISTS sources)
    get_source_file_property(seul ${src} TARGET_DIRECTORY ${target} HEADER_FILE_ONLY)
    if(src MATCHES "\\.cpp$" AND NOT seul)
      math(EXPR unites "${unites} + 1")
    endif()
  endforeach()
  if(unites GREATER_EQUAL 3)
    target_precompile_headers(${target} PRIVATE ${CALVANE_PCH_STANDARD} ${ARGN})
  endif()
endfunction()

# Unity batches: the sources of a target are compiled a few at a time, each
# batch a generated file that includes them, so that the standard library and
# the common headers are parsed once per batch instead of once per file. A
# folder with at least a batch of sources gets batches of its own; smaller
# folders are packed whole, in sorted order, into shared batches, so that adding
# a file rebuilds its own batch and seldom its neighbours. The includes are
# relative to the build folder, so that the generated files read the same in
# every checkout (the compile cache then serves other clones). A batch of one
# source compiles it as it is.
function(calvane_unity target batch)
  if(NOT CALVANE_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(SORT sources)
  # A source marked CALVANE_HORS_LOT is compiled on its own: its headers cannot meet those of
  # its neighbours in one unit.
  set(hors_lot "")
  foreach(src IN LISTS sources)
    get_source_file_property(seul ${src} CALVANE_HORS_LOT)
    if(seul)
      list(APPEND hors_lot ${src})
    endif()
  endforeach()
  if(hors_lot)
    list(REMOVE_ITEM sources ${hors_lot})
  endif()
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
  # Writes one batch file (or keeps a lone source as it is).
  macro(calvane_unity_ecrire name files)
    list(LENGTH ${files} n)
    if(n EQUAL 1)
      list(APPEND batches ${${files}})
    elseif(n GREATER 1)
      set(content "")
      foreach(src IN LISTS ${files})
        file(RELATIVE_PATH rel ${unity_dir} ${src})
        string(APPEND content "#include \"${rel}\"\n")
      endforeach()
      file(CONFIGURE OUTPUT ${unity_dir}/${name}.cpp CONTENT "${content}")
      list(APPEND batches ${unity_dir}/${name}.cpp)
    endif()
  endmacro()
  set(packed "")
  set(packed_name "")
  foreach(key IN LISTS keys)
    list(LENGTH group_${key} count)
    if(count LESS batch)
      list(LENGTH packed in_packed)
      math(EXPR total "${in_packed} + ${count}")
      if(total GREATER batch)
        calvane_unity_ecrire("${packed_name}" packed)
        set(packed "")
      endif()
      if(NOT packed)
        set(packed_name ${key}_p)
      endif()
      list(APPEND packed ${group_${key}})
      continue()
    endif()
    set(index 0)
    set(current "")
    foreach(src IN LISTS group_${key})
      list(APPEND current ${src})
      list(LENGTH current n)
      if(n EQUAL batch)
        calvane_unity_ecrire(${key}_${index} current)
        math(EXPR index "${index} + 1")
        set(current "")
      endif()
    endforeach()
    calvane_unity_ecrire(${key}_${index} current)
  endforeach()
  calvane_unity_ecrire("${packed_name}" packed)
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
  add_library(${target} ${CALVANE_GENRE_BIBLIOTHEQUE} ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  set_target_properties(${target} PROPERTIES CALVANE_PCH "${pch}")
  calvane_unity(${target} ${CALVANE_UNITY_BATCH})
  calvane_precompiler(${target} ${pch})
  if(CMAKE_BUILD_TYPE STREQUAL "Check" AND folder IN_LIST CALVANE_CHECK_OPTIMISES)
    # After the configuration's -O0, so it wins.
    target_compile_options(${target} PRIVATE -O1)
  endif()
endfunction()

function(calvane_tests folder)
  cmake_parse_arguments(ARG "" "" "DEPS;PCH" ${ARGN})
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
  calvane_unity(${target} ${CALVANE_UNITY_BATCH_TESTS})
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
  calvane_precompiler(${target} ${pch} ${CALVANE_PCH_TESTS} ${ARG_PCH})
  calvane_enregistrer_tests(${target} ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

# The server's programs allocate through mimalloc outside the sanitized builds: its library
# takes malloc and free for the whole process, the libraries' allocations too. Under load the
# listening threads free what the main thread allocated and the other way round, which costs
# glibc's allocator a lock of the block's arena each time (with three loops, an eighth of the
# server's time went to waiting on them); mimalloc frees another thread's block without a lock.
function(calvane_allocateur_serveur target)
  if(TARGET mimalloc)
    target_link_libraries(${target} PRIVATE mimalloc)
  endif()
endfunction()
