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
# Lots sized by what their cases cost: a program whose cases cost less than the
# usual (a few hundredths of a CPU-second where most build a school base) takes
# more of them per lot, so that a lot costs some 10 to 15 CPU-seconds and the
# program's start-up (a third to a half of one, sanitized) stays a few percent
# of it. Measured per case (CPU-seconds, sanitized, clang 16): foundation,
# platform, printing, http, ui 0.01-0.02; shared, transport 0.03; school data
# 0.11; admin 0.14; web, sessions, timetable 0.16-0.23; storage and services
# 0.06-0.07 (a few school-building cases among many small ones); the
# application 0.46 keeps the default. Beyond some 100 cases a lot gains no more:
# the longer processes spend in user time what their fewer starts save.
set(CALVANE_CAS_PAR_LOT_PROGRAMMES
  calvane_foundation_tests=400 calvane_platform_tests=400 calvane_printing_tests=400
  calvane_http_tests=400 calvane_ui_tests=400 calvane_shared_tests=400
  calvane_transport_tests=400 calvane_schooldata_tests=100 calvane_admin_tests=80
  calvane_storage_tests=100 calvane_services_tests=100
  calvane_web_tests=60 calvane_sessions_tests=60 calvane_timetable_tests=50)
# The seconds that a lot of these programs takes on two busy cores, more than most: CTest
# starts the costliest tests first, so that a long lot does not run alone at the end. After a
# run CTest keeps the measured times and uses them instead; a fresh build folder has only these.
# The administration program's and the server program's lots wait for the programs they start
# (about 10 s each alone, two to three times that on two busy cores).
set(CALVANE_COUT_LOT_PROGRAMMES calvane_admin_tests=25 calvane_serveur_tests=20)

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
  set(cas_par_lot ${CALVANE_CAS_PAR_LOT})
  foreach(programme IN LISTS CALVANE_CAS_PAR_LOT_PROGRAMMES)
    if(programme MATCHES "^${target}=([0-9]+)$")
      set(cas_par_lot ${CMAKE_MATCH_1})
    endif()
  endforeach()
  set(cout_lot 0)
  foreach(programme IN LISTS CALVANE_COUT_LOT_PROGRAMMES)
    if(programme MATCHES "^${target}=([0-9]+)$")
      set(cout_lot ${CMAKE_MATCH_1})
    endif()
  endforeach()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND}
      -D PROGRAMME=$<TARGET_FILE:${target}>
      -D NOM=${target}
      -D REPERTOIRE=${repertoire}
      -D FICHIER=${lots}
      -D RESULTATS=${CMAKE_BINARY_DIR}/resultats-tests
      -D CAS_PAR_LOT=${cas_par_lot}
      -D COUT_LOT=${cout_lot}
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
