/*
 * Builds the invocable description of IServiceSubstitutDirect from the header's method list, hands
 * it to the interface registry, and lists two parameters that hold course numbers.
 */
#include "services/cours/ServiceMrv_Substitut_Direct.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSubstitutDirect,
                                        CALVANE_METHODES_IServiceSubstitutDirect)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceSubstitutDirect() {
  // Methods and parameters are named by plain strings, so renaming one in the method list means
  // renaming it here.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"AnnulerCours", "ACoursInitial", "Cours"},
      {"AnnulerOuSupprimer", "ANumerosCours", "Cours"},
  };
  return numeros;
}

void EnregistrerServiceSubstitutDirect() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceSubstitutDirect::Table());
}

}  // namespace calvane
