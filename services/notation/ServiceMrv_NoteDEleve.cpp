#include "services/notation/ServiceMrv_NoteDEleve.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceNoteDEleve, CALVANE_METHODES_IServiceNoteDEleve)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceNoteDEleve() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroEleve", "Eleve"},
      {"Creer", "ANumeroDevoir", "Devoir"},
      {"Creer", "ANumeroCree", "NoteDEleve"},
      {"ModifierValeur", "ANumeroNoteDEleve", "NoteDEleve"},
      {"Supprimer", "ANumeroNoteDEleve", "NoteDEleve"},
  };
  return numeros;
}

void EnregistrerServiceNoteDEleve() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceNoteDEleve::Table());
}

}  // namespace calvane
