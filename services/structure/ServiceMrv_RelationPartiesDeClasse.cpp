#include "services/structure/ServiceMrv_RelationPartiesDeClasse.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationPartiesDeClasse,
                                        CALVANE_METHODES_IServiceRelationPartiesDeClasse)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationPartiesDeClasse() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "RelationPartiesDeClasse"},
      {"Creer", "ANumeroPartie1", "PartieDeClasse"},
      {"Creer", "ANumeroPartie2", "PartieDeClasse"},
      {"Creer", "ANumeroCree", "RelationPartiesDeClasse"},
      {"ModifierObligatoire", "ANumeroRelationPartiesDeClasse", "RelationPartiesDeClasse"},
      {"ModifierObligatoireTableau", "ATableauRelationsPartiesDeClasse.Elements",
       "RelationPartiesDeClasse"},
      {"Supprimer", "ANumeroRelationPartiesDeClasse", "RelationPartiesDeClasse"},
      {"SupprimerTableau", "ATableauRelationsPartiesDeClasse.Elements", "RelationPartiesDeClasse"},
  };
  return numeros;
}

void EnregistrerServiceRelationPartiesDeClasse() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationPartiesDeClasse::Table());
}

}  // namespace calvane
