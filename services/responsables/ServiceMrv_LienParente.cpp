#include "services/responsables/ServiceMrv_LienParente.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceLienParente, CALVANE_METHODES_IServiceLienParente)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceLienParente() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "LienParente"},
      {"Creer", "ANumeroCree", "LienParente"},
      {"ModifierLibelleLong", "ANumeroLienParente", "LienParente"},
      {"ModifierLibelleCourt", "ANumeroLienParente", "LienParente"},
      {"ModifierCodeSconet", "ANumeroLienParente", "LienParente"},
      {"Supprimer", "ANumeroLienParente", "LienParente"},
  };
  return numeros;
}

void EnregistrerServiceLienParente() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceLienParente::Table());
}

}  // namespace calvane
