#include "services/structure/ServiceMrv_RelationGroupeDivisionGEP.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationGroupeDivisionGEP,
                                        CALVANE_METHODES_IServiceRelationGroupeDivisionGEP)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationGroupeDivisionGEP() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "RelationGroupeDivisionGEP"},
      {"Creer", "ANumeroGroupe", "GroupeGEP"},
      {"Creer", "ANumeroDivisionSiPasGroupe", "DivisionGEP"},
      {"Creer", "ANumeroDivision", "DivisionGEP"},
      {"Creer", "ANumeroCree", "RelationGroupeDivisionGEP"},
      {"Supprimer", "ANumeroRelationGroupeDivisionGEP", "RelationGroupeDivisionGEP"},
      {"SupprimerTableau", "ATableauRelationsGroupeDivisionGEP.Elements",
       "RelationGroupeDivisionGEP"},
  };
  return numeros;
}

void EnregistrerServiceRelationGroupeDivisionGEP() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationGroupeDivisionGEP::Table());
}

}  // namespace calvane
