# Compiles files into a target as raw-data resources. Each file becomes the
# resource named after its file name without extension ("CHAINES.xml" gives
# "CHAINES"). The generated source defines
#   void calvane::<function>(calvane::TypeModule)
# which adds them to that module (see foundation/texte/Ressources.h); the program calls
# it at start-up.
set(CALVANE_SCRIPT_RESSOURCES ${CMAKE_CURRENT_LIST_DIR}/GenererRessources.cmake)

function(calvane_ressources_integrees target fonction)
  set(fichiers ${ARGN})
  set(sortie ${CMAKE_CURRENT_BINARY_DIR}/${fonction}.cpp)
  string(REPLACE ";" "|" liste "${fichiers}")
  add_custom_command(OUTPUT ${sortie}
    COMMAND ${CMAKE_COMMAND} -DFONCTION=${fonction} -DSORTIE=${sortie} "-DFICHIERS=${liste}"
      -P ${CALVANE_SCRIPT_RESSOURCES}
    DEPENDS ${fichiers} ${CALVANE_SCRIPT_RESSOURCES}
    COMMENT "Resources of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${sortie})
endfunction()
