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

# The files below a folder compiled as raw-data resources named after their path relative to it,
# as the web client's declarations name them: "Espace/Declaration/main.xml" of the instance
# "ServeurHttp" is "SERVEURHTTP_ESPACE_DECLARATION_MAIN_XML" ("+" as "_PLUS_", "-" as "_MOINS_").
function(calvane_ressources_nommees_par_chemin target fonction instance racine)
  set(fichiers ${ARGN})
  set(noms "")
  foreach(fichier IN LISTS fichiers)
    file(RELATIVE_PATH relatif ${racine} ${fichier})
    string(REPLACE "/" "_" nom "${relatif}")
    string(REPLACE "." "_" nom "${nom}")
    string(TOUPPER "${instance}_${nom}" nom)
    string(REPLACE "+" "_PLUS_" nom "${nom}")
    string(REPLACE "-" "_MOINS_" nom "${nom}")
    list(APPEND noms ${nom})
  endforeach()
  set(sortie ${CMAKE_CURRENT_BINARY_DIR}/${fonction}.cpp)
  string(REPLACE ";" "|" liste "${fichiers}")
  string(REPLACE ";" "|" listeNoms "${noms}")
  add_custom_command(OUTPUT ${sortie}
    COMMAND ${CMAKE_COMMAND} -DFONCTION=${fonction} -DSORTIE=${sortie} "-DFICHIERS=${liste}"
      "-DNOMS=${listeNoms}" -P ${CALVANE_SCRIPT_RESSOURCES}
    DEPENDS ${fichiers} ${CALVANE_SCRIPT_RESSOURCES}
    COMMENT "Resources of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${sortie})
endfunction()
