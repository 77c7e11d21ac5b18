/*
 * Finds teaching modalities by code, predefined origin or national modality, and maintains the two
 * row numbers that the class protects from change and deletion.
 */
#include "schooldata/cours/TableMrv_Modalite.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiModalite::TXiModalite(TXiModaliteGEP& AModalitesGEP) : FModalitesGEP(AModalitesGEP) {
  FIndexCode = CreerIndex(true, {"Code"});
  FIndexModaliteGEP = CreerIndex(false, {"NumeroModaliteGEP"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiModalite::PredicatIndex);
}

void TXiModalite::DeclarerReferencements() {
  DeclarerReferencement("NumeroModaliteGEP", &FModalitesGEP, true);
}

int32_t TXiModalite::PredicatIndex(const TypeModalite& AModalite) const {
  // User rows share one origin, so only predefined ones can go in a unique index.
  return AModalite.OrigineCreation == OCMod_Utilisateur ? modeNonIndexe : modeUnique;
}

void TXiModalite::Vider() {
  TXiMrv<TypeModalite>::Vider();
  // Numbers kept from before the emptying could otherwise protect unrelated rows added later under
  // the same numbers.
  FModaliteVide = 0;
  FModaliteCG = 0;
}

// Copies only the two protected numbers, not the rows; they make sense only if this table holds
// the same rows under the same numbers.
void TXiModalite::Assigner(const TXiModalite& AAutre) {
  FModaliteVide = AAutre.FModaliteVide;
  FModaliteCG = AAutre.FModaliteCG;
}

uint32_t TXiModalite::ModaliteDeCode(const std::string& ACode) {
  TypeModalite cle;
  cle.Code = ACode;
  return FIndexCode->ChercherNumero(cle);
}

uint32_t TXiModalite::ModalitePredefinie(TypeOrigineCreationModalite AOrigine) {
  TypeModalite cle;
  cle.OrigineCreation = AOrigine;
  // Asking the index's own predicate keeps this test in step with what is indexed.
  if (PredicatIndex(cle) != modeUnique) return 0;
  return FIndexOrigine->ChercherNumero(cle);
}

std::vector<uint32_t> TXiModalite::ModalitesDeModaliteGEP(uint32_t ANumeroModaliteGEP) {
  TypeModalite cle;
  cle.NumeroModaliteGEP = ANumeroModaliteGEP;
  return FIndexModaliteGEP->NumerosPourCle(cle);
}

std::unique_ptr<TXiModalite> TXiModalite::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiModalite>(TableDeBase<TXiModaliteGEP>(ABase));
}

}  // namespace calvane
