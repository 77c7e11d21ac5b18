/*
 * Trims a name, then numbers it for as long as the caller's test finds it taken.
 */
#include "storage/verificateurs/CorrectionNomSansBlancs.h"

#include "foundation/chiffrement/LoginChiffre.h"

namespace calvane {

std::string NomSansBlancsLibre(std::string_view ANom, TypeSuffixeNom ASuffixe,
                               const std::function<bool(const std::string&)>& ANomPris) {
  const std::string sansBlancs(ChaineSansBlancs(ANom));
  std::string candidat = sansBlancs;
  // The bound ends the search even if every candidate is taken; the name numbered 98 is returned
  // without being tested.
  for (int32_t essai = 1; essai <= 98 && ANomPris(candidat); ++essai)
    candidat = (ASuffixe == TypeSuffixeNom::Cumule ? candidat : sansBlancs) + "_" +
               std::to_string(essai);
  return candidat;
}

}  // namespace calvane
