# Run after a test program is linked (see LotsDeTests.cmake): counts its cases and
# writes the CTest declarations of its lots. Lot i runs the cases whose position
# in the program's order is i modulo the number of lots, so the slow cases of one
# suite are spread over the lots. A suite whose name ends in "ProcessusNeuf"
# observes what a process does once (a singleton's first use): each of its cases
# runs alone, in a process of its own. COUT_LOT, when not 0, is each lot's CTest cost.
execute_process(COMMAND ${PROGRAMME} --gtest_list_tests
  WORKING_DIRECTORY ${REPERTOIRE}
  OUTPUT_VARIABLE liste
  RESULT_VARIABLE resultat
  TIMEOUT 60)
if(NOT resultat EQUAL 0)
  message(FATAL_ERROR "${PROGRAMME} --gtest_list_tests a échoué (${resultat})")
endif()

# Suites are the unindented lines ("Suite." and maybe a comment), cases the lines
# indented by two spaces under them.
string(REPLACE ";" "\\;" liste "${liste}")
string(REPLACE "\n" ";" lignes "${liste}")
set(nombre 0)
set(seuls "")
set(suite "")
foreach(ligne IN LISTS lignes)
  if(ligne MATCHES "^([^ #][^ ]*\\.)")
    set(suite "${CMAKE_MATCH_1}")
  elseif(ligne MATCHES "^  ([^ ]+)")
    set(cas "${CMAKE_MATCH_1}")
    if(suite MATCHES "ProcessusNeuf\\.$")
      list(APPEND seuls "${suite}${cas}")
    else()
      math(EXPR nombre "${nombre} + 1")
    endif()
  endif()
endforeach()

math(EXPR nombre_lots "(${nombre} + ${CAS_PAR_LOT} - 1) / ${CAS_PAR_LOT}")
if(nombre_lots LESS 1)
  set(nombre_lots 1)
endif()
math(EXPR dernier "${nombre_lots} - 1")
set(contenu "")
set(ENVIRONNEMENT_COMMUN "")
foreach(variable IN LISTS ENVIRONNEMENT)
  string(APPEND ENVIRONNEMENT_COMMUN "${variable};")
endforeach()
macro(declarer nom filtre environnement cout)
  string(APPEND contenu
    "add_test([=[${nom}]=] [=[${PROGRAMME}]=] --gtest_brief=1 [=[--gtest_filter=${filtre}]=])\n"
    "set_tests_properties([=[${nom}]=] PROPERTIES\n"
    "  WORKING_DIRECTORY [=[${REPERTOIRE}]=] TIMEOUT 900\n")
  if(NOT "${cout}" STREQUAL "" AND NOT "${cout}" STREQUAL "0")
    string(APPEND contenu "  COST ${cout}\n")
  endif()
  string(APPEND contenu
    "  ENVIRONMENT [=[${ENVIRONNEMENT_COMMUN}${environnement}GTEST_OUTPUT=xml:${RESULTATS}/${nom}.xml]=])\n")
endmacro()
foreach(i RANGE ${dernier})
  declarer(${NOM}.lot${i} "-*ProcessusNeuf.*"
    "GTEST_TOTAL_SHARDS=${nombre_lots};GTEST_SHARD_INDEX=${i};" "${COUT_LOT}")
endforeach()
foreach(cas IN LISTS seuls)
  declarer(${NOM}.${cas} "${cas}" "" "")
endforeach()
file(WRITE ${FICHIER} "${contenu}")
