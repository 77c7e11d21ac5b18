#include "services/structure/ServiceMrv_RelationConseilCoursMaintenu.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationConseilCoursMaintenu,
                                        CALVANE_METHODES_IServiceRelationConseilCoursMaintenu)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationConseilCoursMaintenu() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroConseil", "ConseilDeClasse"},
      {"Creer", "ANumeroCoursMaintenu", "Cours"},
      {"Creer", "ANumeroCree", "RelationConseilCoursMaintenu"},
      {"Supprimer", "ANumeroRelationConseilCoursMaintenu", "RelationConseilCoursMaintenu"},
      {"SupprimerTableau", "ATableauRelationsConseilCoursMaintenu.Elements",
       "RelationConseilCoursMaintenu"},
  };
  return numeros;
}

void EnregistrerServiceRelationConseilCoursMaintenu() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationConseilCoursMaintenu::Table());
}

}  // namespace calvane
