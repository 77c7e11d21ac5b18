#include "schooldata/fichiers/TableCP_FichierExterne.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

std::string TInfosGenreFichierExterne::GetRepertoireRacine() const {
  if (FSousRepertoireGenre.empty()) return FRepertoireRacinePrincipal;
  if (FRepertoireRacinePrincipal.empty()) return FSousRepertoireGenre;
  std::string racine = FRepertoireRacinePrincipal;
  if (racine.back() != '/') racine += '/';
  return racine + FSousRepertoireGenre;
}

void TXiFichierExterne::DeclarerGenre(TInfosGenreFichierExterne AInfos) {
  const uint32_t genre = AInfos.FGenre;
  FGenres[genre] = std::move(AInfos);
}

std::string TXiFichierExterne::GetRepertoireRacine(int32_t AGenre) const {
  if (AGenre < 0) return {};
  auto i = FGenres.find(static_cast<uint32_t>(AGenre));
  return i == FGenres.end() ? std::string() : i->second.GetRepertoireRacine();
}

void EnregistrerTableCP_FichierExterne(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiFichierExterne>();
}

}  // namespace calvane
