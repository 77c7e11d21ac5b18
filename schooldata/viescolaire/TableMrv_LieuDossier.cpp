/*
 * Indexes the places by kind and name and, apart, by creation origin, then answers each lookup by
 * filling a key row and searching one of those indexes.
 */
#include "schooldata/viescolaire/TableMrv_LieuDossier.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiLieuDossier::TXiLieuDossier() {
  FIndexGenreNom = CreerIndex(true, {"GenreLieu", "Nom"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiLieuDossier::PredicatOrigine);
}

// User places share one origin value, so they stay out of the unique index; each other origin can
// belong to one place at most.
int32_t TXiLieuDossier::PredicatOrigine(const TypeLieuDossier& ALieu) const {
  return ALieu.OrigineCreation == OCLD_Utilisateur ? modeNonIndexe : modeUnique;
}

uint32_t TXiLieuDossier::LieuDOrigine(TypeOrigineCreationLieuDossier AOrigine) {
  if (AOrigine == OCLD_Utilisateur) return 0;
  TypeLieuDossier cle;
  cle.OrigineCreation = AOrigine;
  return FIndexOrigine->ChercherNumero(cle, 1);
}

uint32_t TXiLieuDossier::LieuDeGenreEtNom(TypeGenreLieuDossier AGenre, const std::string& ANom) {
  TypeLieuDossier cle;
  cle.GenreLieu = AGenre;
  cle.Nom = ANom;
  return FIndexGenreNom->ChercherNumero(cle, 2);
}

std::vector<uint32_t> TXiLieuDossier::LieuxDeGenre(TypeGenreLieuDossier AGenre) {
  TypeLieuDossier cle;
  cle.GenreLieu = AGenre;
  return FIndexGenreNom->NumerosPourCle(cle, 1);
}

}  // namespace calvane
