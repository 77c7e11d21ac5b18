#include "services/notation/ServiceMrv_RelationDevoirService.h"

#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationDevoirService() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"AffecterDevoirAuService", "ANumeroDevoir", "Devoir"},
      {"AffecterDevoirAuService", "ANumeroService", "Service"},
      {"AffecterDevoirAuService", "ANumeroPeriodePrincipale", "PeriodeNotation"},
      {"AffecterDevoirAuService", "ANumeroPeriodeSecondaire", "PeriodeNotation"},
      {"AffecterDevoirAuService", "ANumeroCree", "RelationDevoirService"},
      {"Modifier", "ANumeroRelationDevoirService", "RelationDevoirService"},
      {"ModifierPeriodePrincipale", "ANumeroRelationDevoirService", "RelationDevoirService"},
      {"ModifierPeriodePrincipale", "ANumeroPeriodeNotation", "PeriodeNotation"},
      {"ModifierPeriodeSecondaire", "ANumeroRelationDevoirService", "RelationDevoirService"},
      {"ModifierPeriodeSecondaire", "ANumeroPeriodeNotation", "PeriodeNotation"},
      {"ModifierService", "ANumeroRelationDevoirService", "RelationDevoirService"},
      {"ModifierService", "ANumeroService", "Service"},
      {"ModifierPeriodesDuDevoirNumeroPourTableau", "ATableauServices.Elements", "Service"},
      {"ModifierPeriodesDuDevoirNumeroPourTableau", "ANumeroDevoir", "Devoir"},
      {"ModifierPeriodesDuDevoirNumeroPourTableau", "ATableauPeriodesNotation1.Elements",
       "PeriodeNotation"},
      {"ModifierPeriodesDuDevoirNumeroPourTableau", "ATableauPeriodesNotation2.Elements",
       "PeriodeNotation"},
      {"Detruire", "ANumeroRelationDevoirService", "RelationDevoirService"},
      {"Supprimer", "ANumeroRelationDevoirService", "RelationDevoirService"},
      {"SupprimerTableau", "ATableauRelationsDevoirService.Elements", "RelationDevoirService"},
  };
  return numeros;
}

void EnregistrerServiceRelationDevoirService() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationDevoirService::Table());
}

}  // namespace calvane
