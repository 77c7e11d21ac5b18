/*
 * Implements the invocable interface IServiceRelationEleveService from its method list, tells
 * which of its parameters carry row numbers and of which kind, and hands the interface's table to
 * the registry.
 */
#include "services/responsables/ServiceMrv_RelationEleveService.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationEleveService,
                                        CALVANE_METHODES_IServiceRelationEleveService)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationEleveService() {
  // Each entry is a method, a parameter and a kind of row. ModifierRelationPeriodeNotationService
  // has two entries because two of its parameters carry numbers; the suffix .Elements points at
  // the entries of an array parameter.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroEleve", "Eleve"},
      {"Creer", "ANumeroRelationPeriodeNotationService", "RelationPeriodeNotationService"},
      {"Creer", "ANumeroCree", "Relation"},
      {"ModifierBonus", "ANumeroRelationEleveService", "Relation"},
      {"ModifierRelationPeriodeNotationService", "ANumeroRelationEleveService", "Relation"},
      {"ModifierRelationPeriodeNotationService", "ANumeroRelationPeriodeNotationService",
       "RelationPeriodeNotationService"},
      {"Supprimer", "ANumeroRelationEleveService", "Relation"},
      {"SupprimerTableau", "ATableauRelationsEleveService.Elements", "Relation"},
  };
  return numeros;
}

void EnregistrerServiceRelationEleveService() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationEleveService::Table());
}

}  // namespace calvane
