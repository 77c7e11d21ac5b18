#include "http/espaces/TraitementRequeteAnalyse.h"

#include <charconv>
#include <string_view>

namespace calvane {

TFiltreRequetePrefixe::TFiltreRequetePrefixe(TypeGenreRequeteHttp AGenre, std::string APrefixe)
    : TFiltreTraitementRequeteHttp(AGenre), FPrefixe(EnMinusculesAscii(APrefixe)) {}

bool TFiltreRequetePrefixe::EstConcernePar(const std::string& AChemin) {
  return EnMinusculesAscii(AChemin).starts_with(FPrefixe);
}

std::string TFiltreRequetePrefixe::EnMinusculesAscii(std::string ATexte) {
  for (char& c : ATexte)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return ATexte;
}

uint32_t TTraitementRequeteAnalyse::ParametreNumerique(IConnexionHttp& AConnexion,
                                                       const std::string& ANom) {
  std::string texte = AConnexion.GetParametre(ANom);
  uint32_t valeur = 0;
  auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  if (texte.empty() || erreur != std::errc() || fin != texte.data() + texte.size()) return 0;
  return valeur;
}

}  // namespace calvane
