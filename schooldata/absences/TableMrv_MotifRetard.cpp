#include "schooldata/absences/TableMrv_MotifRetard.h"

#include "foundation/xi/IndexXi.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// Origins 1 to 14 are the predefined reasons.
bool EstOrigineMotifRetardPredefini(TypeOrigineCreationMotifRetard AOrigine) {
  const auto valeur = static_cast<uint8_t>(AOrigine);
  return valeur >= 1 &&
         valeur <=
             static_cast<uint8_t>(TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu);
}

}  // namespace

TXiMotifRetard::TXiMotifRetard(TXiLettreType& ALettresTypes, TXiSMSType& ASMSTypes)
    : FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes) {
  FIndexLibelle = CreerIndex(true, {"Libelle"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiMotifRetard::PredicatIndexOrigine);
  CreerIndex(false, {"NumeroLettreType"});
  CreerIndex(false, {"NumeroSMSType"});
}

int32_t TXiMotifRetard::PredicatIndexOrigine(const TypeMotifRetard& AMotif) const {
  return EstOrigineMotifRetardPredefini(AMotif.OrigineCreation) ? modeUnique : modeNonIndexe;
}

void TXiMotifRetard::DeclarerReferencements() {
  DeclarerReferencement("NumeroLettreType", &FLettresTypes, true);
  DeclarerReferencement("NumeroSMSType", &FSMSTypes, true);
}

void TXiMotifRetard::InitialiserNouvelArticle(TypeMotifRetard& AArticle) const {
  TXiMotifRetard_Base::InitialiserNouvelArticle(AArticle);
  AArticle.Couleur = 0x0000FFFF;
}

uint32_t TXiMotifRetard::MotifDOrigine(TypeOrigineCreationMotifRetard AOrigine) {
  if (!EstOrigineMotifRetardPredefini(AOrigine)) return 0;
  TypeMotifRetard cle;
  cle.OrigineCreation = AOrigine;
  return FIndexOrigine->ChercherNumero(cle);
}

uint32_t TXiMotifRetard::MotifDeLibelle(const std::string& ALibelle) {
  TypeMotifRetard cle;
  cle.Libelle = ALibelle;
  return FIndexLibelle->ChercherNumero(cle);
}

void EnregistrerTableMrv_MotifRetard(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiMotifRetard>([](TBaseXi& ABase) {
    return CreerPossede<TXiMotifRetard>(TableDeBase<TXiLettreType>(ABase),
                                        TableDeBase<TXiSMSType>(ABase));
  });
}

}  // namespace calvane
