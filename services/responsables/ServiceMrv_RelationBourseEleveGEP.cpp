#include "services/responsables/ServiceMrv_RelationBourseEleveGEP.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationBourseEleveGEP,
                                        CALVANE_METHODES_IServiceRelationBourseEleveGEP)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationBourseEleveGEP() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Relation"},
      {"Creer", "ANumeroEleveGEP", "EleveGEP"},
      {"Creer", "ANumeroBourse", "Bourse"},
      {"Creer", "ANumeroCree", "Relation"},
      {"Supprimer", "ANumeroRelationBourseEleveGEP", "Relation"},
      {"SupprimerTableau", "ATableauRelations.Elements", "Relation"},
  };
  return numeros;
}

void EnregistrerServiceRelationBourseEleveGEP() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationBourseEleveGEP::Table());
}

}  // namespace calvane
