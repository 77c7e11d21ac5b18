/*
 * Describes the course placement service for invocation, registers that description, and lists
 * which of its parameters carry course or calendar numbers.
 */
#include "services/cours/ServiceMrv_PlacementCours_Direct.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServicePlacementCoursDirect,
                                        CALVANE_METHODES_IServicePlacementCoursDirect)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServicePlacementCoursDirect() {
  // Outputs are listed like inputs: ACousinsGenants and AFractionne are filled by Placer, yet hold
  // course numbers. ActiverViolations has no row because its only parameter is an option.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Placer", "ACours", "Cours"},
      {"Placer", "ACousinsGenants.Elements", "Cours"},
      {"Placer", "AFractionne", "Cours"},
      {"PoserFils", "ACoursFils", "Cours"},
      {"PoserFils", "ACousinsGenants.Elements", "Cours"},
      {"Deposer", "AListeCours.Elements", "Cours"},
      {"ModifierDomaine", "AListeCours.Elements", "Cours"},
      {"ModifierDomaine", "ACalendrier", "Calendrier"},
      {"MettreAJourViolations", "ACours.Elements", "Cours"},
  };
  return numeros;
}

void EnregistrerServicePlacementCoursDirect() {
  TRegistreInterfacesInvocables::Enregistrer(IServicePlacementCoursDirect::Table());
}

}  // namespace calvane
