/*
 * Keeps the kinds of external file in a map keyed by kind number and joins the two folder parts of
 * each into its root.
 */
#include "schooldata/fichiers/I_ConfigurationFichierExterne.h"

namespace calvane {

std::string TInfosGenreFichierExterne::GetRepertoireRacine() const {
  if (FSousRepertoireGenre.empty()) return FRepertoireRacinePrincipal;
  if (FRepertoireRacinePrincipal.empty()) return FSousRepertoireGenre;
  std::string racine = FRepertoireRacinePrincipal;
  // "/data" and "/data/" with "photos" both give "/data/photos".
  if (racine.back() != '/') racine += '/';
  return racine + FSousRepertoireGenre;
}

const TInfosGenreFichierExterne* TConfigurationFichierExterne::GetInfosGenre(uint32_t AGenre) {
  auto trouve = FGenres.find(AGenre);
  return trouve == FGenres.end() ? nullptr : &trouve->second;
}

void TConfigurationFichierExterne::DeclarerGenre(TInfosGenreFichierExterne AInfos) {
  const uint32_t genre = AInfos.FGenre;
  // Declaring a kind again replaces its entry, and pointers from GetInfosGenre then show the new
  // values.
  FGenres[genre] = std::move(AInfos);
}

TRef<IConfigurationFichierExterne> TInstanciateurConfigurationFichierExterne::CreerConfiguration() {
  return TRef<IConfigurationFichierExterne>(Creer<TConfigurationFichierExterne>(FBase));
}

}  // namespace calvane
