/*
 * Indexes course labels by unique text and, for predefined ones only, by unique origin.
 */
#include "schooldata/cours/TableMrv_LibelleCours.h"

namespace calvane {

TXiLibelleCours::TXiLibelleCours() {
  FIndexLibelle = CreerIndex(true, {"Libelle"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiLibelleCours::PredicatIndex);
}

int32_t TXiLibelleCours::PredicatIndex(const TypeLibelleCours& ALibelle) const {
  // User labels share one origin and would clash in a unique index.
  return ALibelle.OrigineCreation == OCLC_Utilisateur ? modeNonIndexe : modeUnique;
}

bool TXiLibelleCours::EstUtilisateur(uint32_t ANumero) const {
  return ArticleExiste(ANumero) && Donnees(ANumero).OrigineCreation == OCLC_Utilisateur;
}

}  // namespace calvane
