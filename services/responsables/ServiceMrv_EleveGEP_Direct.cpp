#include "services/responsables/ServiceMrv_EleveGEP_Direct.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceEleveGEPDirect,
                                        CALVANE_METHODES_IServiceEleveGEPDirect)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceEleveGEPDirect() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "EleveGEP"},
      {"ModifierSurModele", "ANumeroEleveGEP", "EleveGEP"},
      {"Supprimer", "ANumeroEleveGEP", "EleveGEP"},
      {"SupprimerTableau", "ATableauElevesGEP.Elements", "EleveGEP"},
  };
  return numeros;
}

void EnregistrerServiceEleveGEPDirect() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceEleveGEPDirect::Table());
}

}  // namespace calvane
