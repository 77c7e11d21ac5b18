/*
 * Creates, changes and deletes the rows that hold a pupil's result on a pillar element. Each
 * change sets one field through ModifierChampService, and each array method repeats the matching
 * single-row method through a shared helper, so a rule added to the single-row method reaches the
 * array version as well. No lock date is involved, which is the main difference from the results
 * on competence items. DeclarerProxies ties the number parameters to their tables for generic
 * invocation.
 */
#include "services/competences/ImplServiceMrv_RelationEleveElementPilier.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

TXiRelationEleveElementPilier& TServiceRelationEleveElementPilier::Relations() const {
  return TableDeBase<TXiRelationEleveElementPilier>(Base());
}

void TServiceRelationEleveElementPilier::Creer(uint32_t ANumeroEleve, uint32_t ANumeroElementPilier,
                                               uint32_t ANumeroRelationElevePilier,
                                               uint32_t ANumeroNiveauDAcquisition, TDateTime ADate,
                                               uint32_t& ANumeroCree) {
  // Fields without a parameter, such as Observation, keep the value the blank row gives them until
  // ModifierObservation sets them.
  TypeRelationEleveElementPilier relation = Relations().NouvelArticle();
  relation.NumeroEleve = ANumeroEleve;
  relation.NumeroElementPilier = ANumeroElementPilier;
  relation.NumeroRelationElevePilier = ANumeroRelationElevePilier;
  relation.NumeroNiveauDAcquisition = ANumeroNiveauDAcquisition;
  relation.Date = ADate;
  // The number reaches the caller only if the table accepts the row; when the creation throws,
  // ANumeroCree keeps its former value.
  ANumeroCree = Relations().Creer(relation);
}

void TServiceRelationEleveElementPilier::ModifierNiveauDAcquisition(
    uint32_t ANumeroRelationEleveElementPilier, uint32_t ANumeroNiveauDAcquisition) {
  // The helper supplies the row and the lambda sets a single field on it, so the other fields keep
  // their stored values. ModifierDate and ModifierObservation are built the same way and differ
  // only in the field.
  ModifierChampService(
      *this, Relations(), ANumeroRelationEleveElementPilier,
      [&](TypeRelationEleveElementPilier& ARelation) {
        ARelation.NumeroNiveauDAcquisition = ANumeroNiveauDAcquisition;
      },
      true);
}

TRef<IResultat> TServiceRelationEleveElementPilier::ModifierNiveauDAcquisitionTableau(
    const std::vector<uint32_t>& ATableauRelations, uint32_t ANumeroNiveauDAcquisition,
    TypeOptionOperationTableau AOption) {
  // The lambda captures the level by reference and is run during this call, once per number
  // handled. AOption decides in the helper how a failing row affects the others, and the returned
  // result reports on the list.
  return ModifierTableauService(ATableauRelations, AOption, Relations(), [&](uint32_t ARelation) {
    ModifierNiveauDAcquisition(ARelation, ANumeroNiveauDAcquisition);
  });
}

void TServiceRelationEleveElementPilier::ModifierDate(uint32_t ANumeroRelationEleveElementPilier,
                                                      TDateTime ADate) {
  // The date is stored as given, with its time part if it has one; it is not compared with the
  // school year here.
  ModifierChampService(
      *this, Relations(), ANumeroRelationEleveElementPilier,
      [&](TypeRelationEleveElementPilier& ARelation) { ARelation.Date = ADate; }, true);
}

TRef<IResultat> TServiceRelationEleveElementPilier::ModifierDateTableau(
    const std::vector<uint32_t>& ATableauRelations, TDateTime ADate,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauRelations, AOption, Relations(),
                                [&](uint32_t ARelation) { ModifierDate(ARelation, ADate); });
}

void TServiceRelationEleveElementPilier::ModifierObservation(
    uint32_t ANumeroRelationEleveElementPilier, const std::string& AObservation) {
  // Replaces the whole text. An empty string is stored like another value, which clears the
  // remark.
  ModifierChampService(
      *this, Relations(), ANumeroRelationEleveElementPilier,
      [&](TypeRelationEleveElementPilier& ARelation) { ARelation.Observation = AObservation; },
      true);
}

TRef<IResultat> TServiceRelationEleveElementPilier::ModifierObservationTableau(
    const std::vector<uint32_t>& ATableauRelations, const std::string& AObservation,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauRelations, AOption, Relations(), [&](uint32_t ARelation) {
    ModifierObservation(ARelation, AObservation);
  });
}

void TServiceRelationEleveElementPilier::CreerListe(
    const std::vector<TypeRelationEleveElementPilier>& ATableauRelations) {
  // The loop variable is a copy on purpose: the list is const, and the table gets a row of its own
  // to work on. Rows are created in list order and an empty list does nothing.
  for (TypeRelationEleveElementPilier relation : ATableauRelations) Relations().Creer(relation);
}

void TServiceRelationEleveElementPilier::Supprimer(uint32_t ANumeroRelationEleveElementPilier) {
  // The permission check comes before the deletion, so a refused row is still in the table when
  // the error reaches the caller.
  VerifierArticleSupprimable(*this, Relations(), ANumeroRelationEleveElementPilier);
  Relations().Supprimer(ANumeroRelationEleveElementPilier);
}

TRef<IResultat> TServiceRelationEleveElementPilier::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelations, TypeOptionOperationTableau AOption) {
  // Goes through Supprimer above, so each row gets its own permission check. The pillar relation
  // service uses this method to clear a relation's elements before deleting the relation itself.
  return SupprimerTableauService(ATableauRelations, AOption, Relations(),
                                 [&](uint32_t ARelation) { Supprimer(ARelation); });
}

// Names are plain strings that must match the interface's methods and parameters exactly; the
// compiler will not notice a rename. Dates, texts and options refer to no table and so do not
// appear.
void TServiceRelationEleveElementPilier::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationEleveElementPilier>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TBaseXi& base = Base();
  const TXiClientServeur_* relations = &Relations();
  DeclarerArticleService(description, "CreerListe", "ATableauRelations.Elements", RuzBase(),
                         relations);
  // ANumeroCree is an output, yet it is declared like the inputs because it too holds a row number
  // of this table.
  DeclarerNumeroArticleService(description, "Creer", "ANumeroCree", RuzBase(), relations);
  DeclarerNumeroArticleService(description, "Creer", "ANumeroEleve", RuzBase(),
                               &TableDeBase<TXiEleve>(base));
  DeclarerNumeroArticleService(description, "Creer", "ANumeroElementPilier", RuzBase(),
                               &TableDeBase<TXiElementPilierDeCompetence>(base));
  DeclarerNumeroArticleService(description, "Creer", "ANumeroRelationElevePilier", RuzBase(),
                               &TableDeBase<TXiRelationElevePilierDeCompetence>(base));
  // The level is declared against its own table for the creation and for both forms of the change,
  // since all three take it under the same parameter name.
  for (const char* methode :
       {"Creer", "ModifierNiveauDAcquisition", "ModifierNiveauDAcquisitionTableau"})
    DeclarerNumeroArticleService(description, methode, "ANumeroNiveauDAcquisition", RuzBase(),
                                 &TableDeBase<TXiNiveauDAcquisition>(base));
  for (const char* methode :
       {"ModifierNiveauDAcquisition", "ModifierDate", "ModifierObservation", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroRelationEleveElementPilier",
                                 RuzBase(), relations);
  // For lists, the declaration bears on the entries, hence the ".Elements" suffix after the
  // array's name.
  for (const char* methode : {"ModifierNiveauDAcquisitionTableau", "ModifierDateTableau",
                              "ModifierObservationTableau", "SupprimerTableau"})
    DeclarerNumeroArticleService(description, methode, "ATableauRelations.Elements", RuzBase(),
                                 relations);
}

}  // namespace calvane
