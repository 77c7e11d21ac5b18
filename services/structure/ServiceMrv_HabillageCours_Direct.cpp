/*
 * Describes the group-naming interface for remote calls, lists its row-number arguments and
 * registers it.
 */
#include "services/structure/ServiceMrv_HabillageCours_Direct.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceHabillageCoursDirect,
                                        CALVANE_METHODES_IServiceHabillageCoursDirect)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceHabillageCoursDirect() {
  // The courses come in through the array's elements, while ANumeroGroupe is an output, the number
  // of the group found or made.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"NommerGroupe", "AListeCours.Elements", "Cours"},
      {"NommerGroupe", "ANumeroGroupe", "Groupe"},
  };
  return numeros;
}

void EnregistrerServiceHabillageCoursDirect() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceHabillageCoursDirect::Table());
}

}  // namespace calvane
