# Script mode: writes SORTIE, a C++ source holding the bytes of FICHIERS
# (separated by "|") and the function FONCTION that registers them.
string(REPLACE "|" ";" fichiers "${FICHIERS}")
# NOMS (optional, separated by "|"): the resource names of the files, in the same order.
string(REPLACE "|" ";" noms "${NOMS}")
set(tableaux "")
set(enregistrements "")
set(index 0)
foreach(fichier IN LISTS fichiers)
  if(noms)
    list(GET noms ${index} nom)
  else()
    get_filename_component(nom ${fichier} NAME_WE)
  endif()
  file(READ ${fichier} hexa HEX)
  string(LENGTH "${hexa}" longueur)
  math(EXPR taille "${longueur} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," octets "${hexa}")
  # Sixteen bytes a line keeps the file readable and diffs small.
  string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){16})" "\\1\n    " octets "${octets}")
  string(APPEND tableaux "// ${nom}\nconstexpr unsigned char k${FONCTION}${index}[] = {\n    ${octets}0x00};\n")
  string(APPEND enregistrements
    "  TRessources::AjouterDonneesBrutes(\n      aModule, \"${nom}\",\n"
    "      std::string_view(reinterpret_cast<const char*>(k${FONCTION}${index}), ${taille}), true);\n")
  math(EXPR index "${index} + 1")
endforeach()
string(CONCAT contenu "// Generated at build time from resource files; do not edit.\n"
  "#include \"foundation/texte/Ressources.h\"\n\n"
  "namespace {\n\n${tableaux}\n}  // namespace\n\n"
  "namespace calvane {\n\n"
  "void ${FONCTION}(TypeModule aModule) {\n  (void)aModule;\n${enregistrements}}\n\n"
  "}  // namespace calvane\n")
file(WRITE ${SORTIE} "${contenu}")
