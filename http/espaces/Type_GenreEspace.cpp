#include "http/espaces/Type_GenreEspace.h"

#include <iterator>

namespace calvane {

const char* PageDEspace(uint32_t AGenreEspace) {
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
  return AGenreEspace < std::size(pages) ? pages[AGenreEspace] : "";
}

}  // namespace calvane
