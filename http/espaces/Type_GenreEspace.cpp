/*
 * Maps a space number to its page name and to the space whose publication it follows. Both
 * functions accept any number, known or not.
 */
#include "http/espaces/Type_GenreEspace.h"

#include <iterator>

namespace calvane {

const char* PageDEspace(uint32_t AGenreEspace) {
  // The index is the space number, so the order must follow TypeGenreEspace. The empty entries 10
  // to 12 keep "viescolaire.html" at 13.
  static constexpr const char* pages[] = {"",
                                          "professeur.html",
                                          "parent.html",
                                          "eleve.html",
                                          "entreprise.html",
                                          "academie.html",
                                          "mobile.eleve.html",
                                          "mobile.parent.html",
                                          "mobile.professeur.html",
                                          "mobile.html",
                                          "",
                                          "",
                                          "",
                                          "viescolaire.html"};
  // A number past the table, such as 14, gives an empty name.
  return AGenreEspace < std::size(pages) ? pages[AGenreEspace] : "";
}

uint32_t EspaceDePublication(uint32_t AGenreEspace) {
  switch (AGenreEspace) {
    case Mobile_Eleve:
      return Espace_Eleve;
    case Mobile_Parent:
      return Espace_Parent;
    case Mobile_Professeur:
      return Espace_Professeur;
    case Mobile_Commun:
      return Espace_Commun;
    default:
      // Other spaces map to themselves, so a second call changes nothing: 8 gives 1, and 1 gives
      // 1.
      return AGenreEspace;
  }
}

}  // namespace calvane
