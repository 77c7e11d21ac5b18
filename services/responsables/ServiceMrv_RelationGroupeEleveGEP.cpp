#include "services/responsables/ServiceMrv_RelationGroupeEleveGEP.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationGroupeEleveGEP,
                                        CALVANE_METHODES_IServiceRelationGroupeEleveGEP)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationGroupeEleveGEP() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Relation"},
      {"Creer", "ANumeroEleveGEP", "EleveGEP"},
      {"Creer", "ANumeroGroupeGEP", "GroupeGEP"},
      {"Creer", "ANumeroCree", "Relation"},
      {"Supprimer", "ANumeroRelationGroupeEleveGEP", "Relation"},
      {"SupprimerTableau", "ATableauRelations.Elements", "Relation"},
  };
  return numeros;
}

void EnregistrerServiceRelationGroupeEleveGEP() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationGroupeEleveGEP::Table());
}

}  // namespace calvane
