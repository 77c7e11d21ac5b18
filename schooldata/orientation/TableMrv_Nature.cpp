/*
 * Builds the natures' three indexes: by label, by order then label, and by origin for the
 * predefined ones alone. The origin also decides which natures may change, and the header applies
 * the same answer to deletion.
 */
#include "schooldata/orientation/TableMrv_Nature.h"

namespace calvane {

TXiNature::TXiNature() {
  FIndexLibelle = CreerIndex(true, {"Libelle"});
  // Not unique, so natures may share an Ordre; the label then decides between them.
  FIndexOrdre = CreerIndex(false, {"Ordre", "Libelle"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiNature::PredicatOrigineNature);
}

// Leaving OCN_Utilisateur out lets several user natures coexist.
int32_t TXiNature::PredicatOrigineNature(const TypeNature& ANature) const {
  return ANature.OrigineCreation >= TypeOrigineCreationNature::OCN_Pre_Apprentissage &&
                 ANature.OrigineCreation <= TypeOrigineCreationNature::OCN_Pre_VieActive
             ? modeUnique
             : modeNonIndexe;
}

bool TXiNature::ArticleModifiable(uint32_t ANumero) {
  return ArticleExiste(ANumero) &&
         Donnees(ANumero).OrigineCreation == TypeOrigineCreationNature::OCN_Utilisateur;
}

uint32_t TXiNature::NatureDeLibelle(const std::string& ALibelle) const {
  TypeNature cle;
  cle.Libelle = ALibelle;
  return FIndexLibelle->ChercherNumero(cle, 1);
}

uint32_t TXiNature::NatureDOrigine(TypeOrigineCreationNature AOrigine) const {
  if (AOrigine == TypeOrigineCreationNature::OCN_Utilisateur) return 0;
  TypeNature cle;
  cle.OrigineCreation = AOrigine;
  return FIndexOrigine->ChercherNumero(cle, 1);
}

}  // namespace calvane
