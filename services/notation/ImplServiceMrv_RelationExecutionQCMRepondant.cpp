/*
 * Creates, edits and removes the respondent rows of quiz runs in a single table of the base. Edits
 * are limited to one field, and removal of an array is built on the single removal, so both apply
 * the same check. DeclarerProxies then ties the number and record parameters to that table for
 * remote invocation.
 */
#include "services/notation/ImplServiceMrv_RelationExecutionQCMRepondant.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

TXiRelationExecutionQCMRepondant& TServiceRelationExecutionQCMRepondant::Repondants() const {
  return TableDeBase<TXiRelationExecutionQCMRepondant>(Base());
}

void TServiceRelationExecutionQCMRepondant::CreerSurModele(
    TypeRelationExecutionQCMRepondant& ARelation, uint32_t& ANumeroCree) {
  ANumeroCree = Repondants().Creer(ARelation);
}

void TServiceRelationExecutionQCMRepondant::ModifierRessenti(
    uint32_t ANumeroRelationExecutionQCMRepondant, int32_t ARessenti) {
  // Only RessentiRepondant is assigned, so the rest of the row is left as it was. The parameter is
  // signed and stored as received, negative values included.
  ModifierChampService(
      *this, Repondants(), ANumeroRelationExecutionQCMRepondant,
      [&](TypeRelationExecutionQCMRepondant& ARelation) {
        ARelation.RessentiRepondant = ARessenti;
      },
      true);
}

void TServiceRelationExecutionQCMRepondant::Supprimer(
    uint32_t ANumeroRelationExecutionQCMRepondant) {
  // The check must come before the removal, while the row can still be consulted.
  VerifierArticleSupprimable(*this, Repondants(), ANumeroRelationExecutionQCMRepondant);
  Repondants().Supprimer(ANumeroRelationExecutionQCMRepondant);
}

TRef<IResultat> TServiceRelationExecutionQCMRepondant::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelations, TypeOptionOperationTableau AOption) {
  // Going through Supprimer rather than the table keeps the check for every number the helper
  // hands over.
  return SupprimerTableauService(ATableauRelations, AOption, Repondants(),
                                 [&](uint32_t ARelation) { Supprimer(ARelation); });
}

void TServiceRelationExecutionQCMRepondant::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationExecutionQCMRepondant>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* repondants = &Repondants();
  DeclarerArticleService(description, "CreerSurModele", "ARelation", RuzBase(), repondants);
  DeclarerNumeroArticleService(description, "CreerSurModele", "ANumeroCree", RuzBase(), repondants);
  for (const char* methode : {"ModifierRessenti", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroRelationExecutionQCMRepondant",
                                 RuzBase(), repondants);
  // The suffix designates the numbers inside the array, not the array itself.
  DeclarerNumeroArticleService(description, "SupprimerTableau", "ATableauRelations.Elements",
                               RuzBase(), repondants);
}

}  // namespace calvane
