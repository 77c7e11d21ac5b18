/*
 * Implements the interface that links classes to meeting sessions, describes its row-number
 * parameters and registers its table.
 */
#include "services/structure/ServiceMrv_RelationClasseSessionRencontre.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationClasseSessionRencontre,
                                        CALVANE_METHODES_IServiceRelationClasseSessionRencontre)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationClasseSessionRencontre() {
  // Class and session numbers come from different tables although both are plain numbers, so each
  // gets its own row. CreerTableauEtActualiserRencontres takes several classes for one session:
  // .Elements covers every class number, while ANumeroSession stands for a single row. It has no
  // ANumeroCree row, unlike Creer and CreerEtActualiserRencontres.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerTableauEtActualiserRencontres", "AClasses.Elements", "Classe"},
      {"CreerTableauEtActualiserRencontres", "ANumeroSession", "SessionRencontre"},
      {"Creer", "ANumeroClasse", "Classe"},
      {"Creer", "ANumeroSession", "SessionRencontre"},
      {"Creer", "ANumeroCree", "RelationClasseSessionRencontre"},
      {"CreerEtActualiserRencontres", "ANumeroClasse", "Classe"},
      {"CreerEtActualiserRencontres", "ANumeroSession", "SessionRencontre"},
      {"CreerEtActualiserRencontres", "ANumeroCree", "RelationClasseSessionRencontre"},
      {"Supprimer", "ANumeroRelationClasseSessionRencontre", "RelationClasseSessionRencontre"},
      {"SupprimerTableau", "ATableauRelationsClasseSessionRencontre.Elements",
       "RelationClasseSessionRencontre"},
  };
  return numeros;
}

void EnregistrerServiceRelationClasseSessionRencontre() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationClasseSessionRencontre::Table());
}

}  // namespace calvane
