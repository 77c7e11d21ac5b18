#include "schooldata/releves/TableMrv_Bulletin.h"

#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiBulletin::TXiBulletin(TXiEntete& AEntetes) : FEntetes(AEntetes) {
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiBulletin::PredicatIndexOrigine);
  FIndexNom = CreerIndex(true, {"Nom"});
}

void TXiBulletin::DeclarerReferencements() {
  // A model read with an unknown letterhead is kept without one.
  DeclarerReferencement("NumeroEntete", &FEntetes, true);
}

void TXiBulletin::Vider() {
  TXiMrv<TypeBulletin>::Vider();
  FBulletinsFixes.Clear();
  FBulletinStandard = 0;
}

int32_t TXiBulletin::PredicatIndexOrigine(const TypeBulletin& ABulletin) const {
  return ABulletin.OrigineCreation == OCB_Utilisateur ? modeNonIndexe : modeUnique;
}

uint32_t TXiBulletin::ChercherParOrigine(TypeOrigineCreationBulletin AOrigine) {
  if (AOrigine == OCB_Utilisateur) return 0;
  TypeBulletin cle;
  cle.OrigineCreation = AOrigine;
  return FIndexOrigine->ChercherNumero(cle);
}

uint32_t TXiBulletin::ChercherParNom(const std::string& ANom) {
  TypeBulletin cle;
  cle.Nom = ANom;
  return FIndexNom->ChercherNumero(cle);
}

void EnregistrerTableMrv_Bulletin(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiBulletin>(
      [](TBaseXi& ABase) { return CreerPossede<TXiBulletin>(TableDeBase<TXiEntete>(ABase)); });
}

}  // namespace calvane
