# Registers a GoogleTest program with CTest.
#
# By default every case is a CTest test of its own (precise names for `ctest -R`).
# With CALVANE_TESTS_PAR_LOTS, the cases of a program run in lots of about
# CALVANE_CAS_PAR_LOT cases, each lot one process (GoogleTest's sharding): a
# sanitized test program takes one to two CPU-seconds just to start (relocating
# and registering its globals), far more than most of its cases take to run, so
# one process per case spent most of the suite's time in start-ups. Each lot
# writes its results to resultats-tests/ in the build folder.
option(CALVANE_TESTS_PAR_LOTS "Run the cases of each test program in lots, one process per lot" OFF)
set(CALVANE_CAS_PAR_LOT 40 CACHE STRING "Cases per process when CALVANE_TESTS_PAR_LOTS is on")

#
# A folder that sets CALVANE_TESTS_ENVIRONNEMENT (a list of NAME=value) before calvane_tests
# gives it to every test process of its program.
function(calvane_enregistrer_tests target repertoire)
  if(NOT CALVANE_TESTS_PAR_LOTS)
    if(CALVANE_TESTS_ENVIRONNEMENT)
      gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        WORKING_DIRECTORY ${repertoire}
        PROPERTIES TIMEOUT 300 ENVIRONMENT "${CALVANE_TESTS_ENVIRONNEMENT}")
      return()
    endif()
    # Parametrised cases are named by their generators; the raw bytes of their
    # values would only make CTest's names unreadable.
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
      WORKING_DIRECTORY ${repertoire}
      PROPERTIES TIMEOUT 300)
    return()
  endif()
  # The lots depend on how many cases the program holds, known once it is built:
  # the program lists them after each link and the list of lots is written then.
  set(lots ${CMAKE_CURRENT_BINARY_DIR}/${target}_lots.cmake)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND}
      -D PROGRAMME=$<TARGET_FILE:${target}>
      -D NOM=${target}
      -D REPERTOIRE=${repertoire}
      -D FICHIER=${lots}
      -D RESULTATS=${CMAKE_BINARY_DIR}/resultats-tests
      -D CAS_PAR_LOT=${CALVANE_CAS_PAR_LOT}
      "-D ENVIRONNEMENT=${CALVANE_TESTS_ENVIRONNEMENT}"
      -P ${CMAKE_SOURCE_DIR}/cmake/EcrireLotsDeTests.cmake
    BYPRODUCTS ${lots}
    VERBATIM)
  set(inclusion ${CMAKE_CURRENT_BINARY_DIR}/${target}_inclusion.cmake)
  file(WRITE ${inclusion}
    "if(EXISTS \"${lots}\")\n"
    "  include(\"${lots}\")\n"
    "else()\n"
    "  add_test(${target}_NON_CONSTRUIT ${target}_NON_CONSTRUIT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${inclusion})
endfunction()
