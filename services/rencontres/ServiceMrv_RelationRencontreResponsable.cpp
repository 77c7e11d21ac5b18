#include "services/rencontres/ServiceMrv_RelationRencontreResponsable.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationRencontreResponsable,
                                        CALVANE_METHODES_IServiceRelationRencontreResponsable)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationRencontreResponsable() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroRencontre", "Rencontre"},
      {"Creer", "ANumeroResponsable", "Responsable"},
      {"Creer", "ANumeroCree", "RelationRencontreResponsable"},
      {"ModifierResponsable", "ANumeroRelationRencontreResponsable",
       "RelationRencontreResponsable"},
      {"ModifierResponsable", "ANumeroResponsable", "Responsable"},
      {"Supprimer", "ANumeroRelationRencontreResponsable", "RelationRencontreResponsable"},
      {"SupprimerTableau", "ATableauRelationsRencontreResponsable.Elements",
       "RelationRencontreResponsable"},
  };
  return numeros;
}

void EnregistrerServiceRelationRencontreResponsable() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationRencontreResponsable::Table());
}

}  // namespace calvane
