#include "services/structure/ServiceMrv_RelationClasseSimulation.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationClasseSimulation,
                                        CALVANE_METHODES_IServiceRelationClasseSimulation)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationClasseSimulation() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroCLasse", "Classe"},
      {"Creer", "ANumeroSimulation", "Simulation"},
      {"Creer", "ANumeroCree", "RelationClasseSimulation"},
      {"Supprimer", "ANumeroRelationClasseSimulation", "RelationClasseSimulation"},
  };
  return numeros;
}

void EnregistrerServiceRelationClasseSimulation() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationClasseSimulation::Table());
}

}  // namespace calvane
