/*
 * Registers the violation service's interface table and tells which parameters hold row numbers,
 * each paired with its table: Violation or RelationViolationCours.
 */
#include "services/cours/ServiceMrv_Violation.h"

#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceViolation() {
  // Built once, on the first call; the names are strings the compiler can't check against the
  // interface.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Violation"},
      {"CreerRelationCoursSurModele", "ANumeroCree", "RelationViolationCours"},
      {"ModifierSurModele", "ANumeroViolation", "Violation"},
      {"ModifierRelationCoursSurModele", "ANumeroRelationViolationCours", "RelationViolationCours"},
      {"SupprimerRelationCours", "ANumeroRelationViolationCours", "RelationViolationCours"},
      {"Supprimer", "ANumeroViolation", "Violation"},
  };
  return numeros;
}

void EnregistrerServiceViolation() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceViolation::Table());
}

}  // namespace calvane
