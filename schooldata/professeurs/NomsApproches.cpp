/*
 * Strips blanks and hyphens from names and compares names on that form.
 */
#include "schooldata/professeurs/NomsApproches.h"

#include "foundation/texte/Chaine.h"

namespace calvane {

std::string NomSansBlancsNiTirets(std::string_view ANom) {
  std::string nom(ANom);
  ChaineSupprimerCaracteres(nom, " -");
  return nom;
}

bool NomsApproches(std::string_view ANomCherche, std::string_view ANom) {
  // Only ANom is stripped here; ANomCherche is compared as given, so the caller must strip it
  // first.
  return ChainesEgalesSansCasseNiAccents(NomSansBlancsNiTirets(ANom), ANomCherche) == 0;
}

}  // namespace calvane
