/*
 * Builds the symptoms' two indexes and uses the origin one to find a predefined symptom. A missing
 * row counts as not the school's own, so it can be neither changed nor deleted.
 */
#include "schooldata/eleves/TableMrv_SymptomeMedical.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiSymptomeMedical::TXiSymptomeMedical() {
  FIndexLibelle = CreerIndex(true, {"Libelle"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiSymptomeMedical::ModeIndexOrigine);
}

// Origins 1 to 7 are unique; origin 0 stays out of the index, so the school can add many symptoms.
int32_t TXiSymptomeMedical::ModeIndexOrigine(const TypeSymptomeMedical& ASymptome) const {
  return ASymptome.OrigineCreation >= OCSM_Pre_Brulure &&
                 ASymptome.OrigineCreation <= OCSM_Pre_MembreCasse
             ? modeUnique
             : modeNonIndexe;
}

bool TXiSymptomeMedical::EstDeLUtilisateur(uint32_t ANumero) {
  const TypeSymptomeMedical* symptome = ANumero == 0 ? nullptr : Article(ANumero, 0);
  return symptome && symptome->OrigineCreation == OCSM_Utilisateur;
}

uint32_t TXiSymptomeMedical::SymptomeDOrigine(TypeOrigineCreationSymptomeMedical AOrigine) {
  if (AOrigine == OCSM_Utilisateur) return 0;
  TypeSymptomeMedical cle;
  cle.OrigineCreation = AOrigine;
  return FIndexOrigine->ChercherNumero(cle, 1);
}

}  // namespace calvane
