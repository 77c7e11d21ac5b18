/*
 * Keeps the indexes of the media and protects the predefined rows. New rows start as user media,
 * and only user media count as modifiable. Lookups of one medium fill a key row with the direction
 * and either an origin or a label, then search the matching unique index.
 */
#include "schooldata/viescolaire/TableMrv_Media.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiMedia::TXiMedia() {
  // A label once in each direction: "Téléphone" is both an outgoing and an incoming medium.
  FIndexLibelleEnvoi = CreerIndex(true, {"Libelle", "Envoi"});
  CreerIndex(false, {"Ordre", "Libelle"});
  CreerIndex(false, {"Envoi", "Ordre", "Libelle"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation", "Envoi"}, &TXiMedia::PredicatIndexOrigine);
}

int32_t TXiMedia::PredicatIndexOrigine(const TypeMedia& AMedia) const {
  return EstPredefinie(AMedia.OrigineCreation) ? modeUnique : modeNonIndexe;
}

void TXiMedia::InitialiserNouvelArticle(TypeMedia& AArticle) const {
  TXiMrv<TypeMedia>::InitialiserNouvelArticle(AArticle);
  AArticle.OrigineCreation = OCM_Utilisateur;
}

bool TXiMedia::ArticleModifiable(uint32_t AMedia) {
  return ArticleExiste(AMedia) && Donnees(AMedia).OrigineCreation == OCM_Utilisateur;
}

uint32_t TXiMedia::MediaDOrigine(TypeOrigineCreationMedia AOrigine, bool AEnvoi) {
  // User media are not in the origin index, so the answer is given without a search.
  if (!EstPredefinie(AOrigine)) return 0;
  TypeMedia cle;
  cle.OrigineCreation = AOrigine;
  cle.Envoi = AEnvoi;
  return FIndexOrigine->ChercherNumero(cle, 2);
}

uint32_t TXiMedia::MediaDeLibelle(const std::string& ALibelle, bool AEnvoi) {
  TypeMedia cle;
  cle.Libelle = ALibelle;
  cle.Envoi = AEnvoi;
  return FIndexLibelleEnvoi->ChercherNumero(cle, 2);
}

std::vector<uint32_t> TXiMedia::MediasDeSens(bool AEnvoi) {
  std::vector<uint32_t> medias;
  // Envoi is the second field of this index and cannot serve as a search prefix, so the whole
  // index is walked in label order and filtered.
  for (uint32_t numero : FIndexLibelleEnvoi->ListeNumeros().Items())
    if (Donnees(numero).Envoi == AEnvoi) medias.push_back(numero);
  return medias;
}

}  // namespace calvane
