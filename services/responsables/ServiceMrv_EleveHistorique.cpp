#include "services/responsables/ServiceMrv_EleveHistorique.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceEleveHistorique,
                                        CALVANE_METHODES_IServiceEleveHistorique)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceEleveHistorique() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroCree", "EleveHistorique"},
      {"Supprimer", "ANumeroEleveHistorique", "EleveHistorique"},
      {"SupprimerTableau", "ATableauElevesHistoriques.Elements", "EleveHistorique"},
  };
  return numeros;
}

void EnregistrerServiceEleveHistorique() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceEleveHistorique::Table());
}

}  // namespace calvane
