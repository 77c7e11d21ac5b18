/*
 * Finds kinds by label, tells predefined ones from user-made ones, and resets the table with its
 * extra state.
 */
#include "schooldata/stages/TableMrv_TypeDeStage.h"

namespace calvane {

TXiTypeDeStage::TXiTypeDeStage() {
  // Two kinds never share a label; each predefined kind exists once.
  FIndexLibelle = CreerIndex(true, {"Libelle"});
  // The predicate decides row by row whether the origin is indexed.
  CreerIndexFiltre({"OrigineCreation"}, &TXiTypeDeStage::PredicatIndexOrigine);
}

uint32_t TXiTypeDeStage::TypeDeLibelle(std::string_view ALibelle) const {
  TypeTypeDeStage cle;
  cle.Libelle = std::string(ALibelle);
  return FIndexLibelle->ChercherNumero(cle, 1);
}

bool TXiTypeDeStage::EstTypePredefini(uint32_t ANumero) const {
  return ArticleExiste(ANumero) && Donnees(ANumero).OrigineCreation != OCTDS_Utilisateur;
}

int32_t TXiTypeDeStage::PredicatIndexOrigine(const TypeTypeDeStage& AType) const {
  // User-made kinds all share one origin, so a unique entry would allow just one of them; they
  // stay out of the index.
  return AType.OrigineCreation != OCTDS_Utilisateur ? modeUnique : modeNonIndexe;
}

void TXiTypeDeStage::Vider() {
  TXiMrv<TypeTypeDeStage>::Vider();
  // These numbers name rows just removed; kept, they would lock new rows that reuse them.
  FTypesInitiaux.clear();
  FTypeDeStageParDefaut = 0;
}

}  // namespace calvane
