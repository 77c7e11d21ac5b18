/*
 * Describes the father-and-child course service for invocation, registers that description, and
 * lists which of its parameters carry course numbers.
 */
#include "services/cours/ServiceMrv_ParenteCours_Direct.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceParenteCoursDirect,
                                        CALVANE_METHODES_IServiceParenteCoursDirect)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceParenteCoursDirect() {
  // DupliquerFils returns one new course, hence Result without .Elements; the other two methods
  // return refusals, so their results have no row.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"DupliquerFils", "ACoursFils", "Cours"},
      {"DupliquerFils", "Result", "Cours"},
      {"AncrerSeancesPere", "ACours", "Cours"},
      {"CoursPeresEnSimples", "AListeCoursPeres.Elements", "Cours"},
  };
  return numeros;
}

void EnregistrerServiceParenteCoursDirect() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceParenteCoursDirect::Table());
}

}  // namespace calvane
