/*
 * Keeps the rows that place a competence pillar in a stage, each with its options, references and
 * rank. Field changes, rank swaps and deletions go to shared helpers, which receive this service,
 * the table given by Relations() and a lambda or member pointer saying what to touch. Dropping
 * sub-items or a whole placement also removes dependent rows, and does so through the services of
 * those rows rather than their tables, so the cascades and checks of those services apply.
 * DeclarerProxies tells the generic proxy which parameters are row numbers and of which table.
 */
#include "services/competences/ImplServiceMrv_RelationPalierPilierDeCompetence.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationClassePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/competences/RangsCompetences.h"
#include "services/competences/ServiceMrv_ElementPilierDeCompetence.h"
#include "services/structure/ServiceMrv_RelationClassePilierDeCompetence.h"
#include "services/structure/TableStockeeService.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/competences/ImportCompetences.h"
#include "storage/tables/competences/ServiceSousItem.h"

namespace calvane {

TXiRelationPalierPilierDeCompetence& TServiceRelationPalierPilierDeCompetence::Relations() const {
  return TableDeBase<TXiRelationPalierPilierDeCompetence>(Base());
}

// The rank is stored as the caller gives it. Since a unique key guards (parent, rank), it has to
// be one that no other placement of the stage holds. AAvecSousItems only sets the flag: no
// sub-item is created here.
void TServiceRelationPalierPilierDeCompetence::Creer(
    uint32_t ANumeroPalier, uint32_t ANumeroPilierDeCompetence, bool ALectureSeule,
    bool AAvecSousItems, bool AAvecValidationDomaine, const std::string& AReferenceBO,
    bool ADepuisXML, const std::string& AIdLPC, const std::string& ACodeNOTANET,
    int32_t AOrdreDansPalier, uint32_t& ANumeroCree) {
  TypeRelationPalierPilierDeCompetence relation = Relations().NouvelArticle();
  relation.NumeroPalier = ANumeroPalier;
  relation.NumeroPilierDeCompetence = ANumeroPilierDeCompetence;
  relation.LectureSeule = ALectureSeule;
  relation.AvecSousItems = AAvecSousItems;
  relation.AvecValidationDomaine = AAvecValidationDomaine;
  relation.ReferenceBO = AReferenceBO;
  relation.DepuisXML = ADepuisXML;
  relation.IdLPC = AIdLPC;
  relation.CodeNOTANET = ACodeNOTANET;
  relation.OrdreDansPalier = AOrdreDansPalier;
  ANumeroCree = Relations().Creer(relation);
}

// Turning the flag on only stores it, while turning it off also deletes the sub-items found under
// the pillar's elements in this stage. Deletions and flag change share one transaction, so a
// placement is not left marked without sub-items while some of them remain.
void TServiceRelationPalierPilierDeCompetence::ModifierAvecSousItems(
    uint32_t ANumeroRelationPalierPilierDeCompetence, bool AAvecSousItems) {
  const uint32_t numero = ANumeroRelationPalierPilierDeCompetence;
  TBaseXi& base = Base();
  EnTransaction([&]() -> TRef<IResultat> {
    VerifierArticleModifiable(*this, Relations(), numero);
    TypeRelationPalierPilierDeCompetence relation;
    Relations().LireArticle(numero, relation);
    relation.AvecSousItems = AAvecSousItems;
    if (!AAvecSousItems) {
      auto& elements = TableDeBase<TXiElementPilierDeCompetence>(base);
      auto& competences = TableDeBase<TXiCompetence>(base);
      auto& sousItems = TableDeBase<TXiSousItem>(base);
      // The numbers are gathered in full before the first deletion, because deleting a sub-item
      // removes a row and renumbers its siblings in the very table being listed. With 2 elements
      // of 3 competences holding 4 sub-items each, 24 numbers are collected.
      std::vector<uint32_t> aSupprimer;
      for (uint32_t element : elements.ListerElementsDuPilierEtDuPalier(
               relation.NumeroPilierDeCompetence, relation.NumeroPalier))
        for (uint32_t competence : competences.ListerCompetencesDeLElement(element))
          for (uint32_t sousItem : sousItems.ListerSousItemsDeLaCompetence(competence))
            aSupprimer.push_back(sousItem);
      const TRef<IServiceSousItem> service = ServiceDe<IServiceSousItem>(*this);
      // Going through the service takes each sub-item's pupil results and evaluation links along
      // with it; deleting straight from the table would skip both.
      for (uint32_t sousItem : aSupprimer) service->Supprimer(sousItem);
    }
    Relations().Modifier(numero, relation);
    return {};
  });
}

// The lambda touches one field, and no dependent row is visited, in contrast to
// ModifierAvecSousItems.
void TServiceRelationPalierPilierDeCompetence::ModifierAvecValidationDomaine(
    uint32_t ANumeroRelationPalierPilierDeCompetence, bool AAvecValidationDomaine) {
  ModifierChampService(
      *this, Relations(), ANumeroRelationPalierPilierDeCompetence,
      [&](TypeRelationPalierPilierDeCompetence& ARelation) {
        ARelation.AvecValidationDomaine = AAvecValidationDomaine;
      },
      true);
}

void TServiceRelationPalierPilierDeCompetence::ModifierLectureSeule(
    uint32_t ANumeroRelationPalierPilierDeCompetence, bool ALectureSeule) {
  ModifierChampService(
      *this, Relations(), ANumeroRelationPalierPilierDeCompetence,
      [&](TypeRelationPalierPilierDeCompetence& ARelation) {
        ARelation.LectureSeule = ALectureSeule;
      },
      true);
}

// With A on rank 2 and B on rank 5, B is parked on INT32_MIN, A takes 5, then B takes 2. Writing A
// first would put two placements on rank 5 and break the unique key. INT32_MIN therefore has to
// stay free of real ranks. Giving the same number twice ends on the rank it started from.
void TServiceRelationPalierPilierDeCompetence::EchangerOrdreDansPalier(uint32_t ANumeroRelationA,
                                                                       uint32_t ANumeroRelationB) {
  EchangerRangs(*this, Relations(), &TypeRelationPalierPilierDeCompetence::OrdreDansPalier,
                ANumeroRelationA, ANumeroRelationB, INT32_MIN);
}

void TServiceRelationPalierPilierDeCompetence::RechargerSousItemsDepuisXML() {
  auto& piliers = TableDeBase<TXiPilierDeCompetence>(Base());
  TypePilierDeCompetence pilier;
  // Only the pillar's Code is used from this record: the importer finds the pillar by code, not by
  // row number.
  piliers.LireArticle(piliers.PilierINFCOM(), pilier);
  // Without a readable reference list there is nothing to reload from, as at a load.
  if (TImportateurCompetences* importateur =
          TImportateurCompetenceFactrory::GetImportateurCompetence(Base(), false, true))
    importateur->ImporterPilier(pilier.Code, 3);
}

// The dependent rows are removed in the callback handed to the helper, class pillars first and
// then elements, both limited to this placement's pillar and stage. The same pillar placed in
// another stage keeps its own.
void TServiceRelationPalierPilierDeCompetence::Supprimer(
    uint32_t ANumeroRelationPalierPilierDeCompetence) {
  const uint32_t numero = ANumeroRelationPalierPilierDeCompetence;
  TBaseXi& base = Base();
  SupprimerArticleService(*this, Relations(), numero, [&] {
    // Both lists below need the pillar and the stage, so the placement's row must still exist when
    // this callback runs. The copy keeps the two values at hand while other services delete rows.
    const TypeRelationPalierPilierDeCompetence relation = Relations().Donnees(numero);
    // A class pillar that cannot go stays; the placement goes all the same.
    if (const auto classes = TableDeBase<TXiRelationClassePilierDeCompetence>(base)
                                 .ListerRelationsDuPilierEtDuPalier(
                                     relation.NumeroPilierDeCompetence, relation.NumeroPalier);
        !classes.empty())
      ServiceDe<IServiceRelationClassePilierDeCompetence>(*this)->SupprimerTableau(
          classes, OOT_ContinuerSiErreur);
    // Elements are deleted under the cancel-on-error option, where the class pillars above use
    // continue-on-error. The service is not called for an empty list.
    if (const auto elements =
            TableDeBase<TXiElementPilierDeCompetence>(base).ListerElementsDuPilierEtDuPalier(
                relation.NumeroPilierDeCompetence, relation.NumeroPalier);
        !elements.empty())
      ServiceDe<IServiceElementPilierDeCompetence>(*this)->SupprimerTableau(elements,
                                                                            OOT_AnnulerSiErreur);
  });
}

// Works on the whole record. The deletion of sub-items that goes with clearing AvecSousItems
// belongs to ModifierAvecSousItems and is not done here.
void TServiceRelationPalierPilierDeCompetence::Modifier(
    uint32_t ANumeroRelationPalierPilierDeCompetence,
    TypeRelationPalierPilierDeCompetence& ARelationPalierPilierDeCompetence) {
  ModifierArticleService(*this, Relations(), ANumeroRelationPalierPilierDeCompetence,
                         ARelationPalierPilierDeCompetence, false);
}

// The method and parameter names are plain strings that the compiler cannot match against the
// interface, so renaming a method or a parameter means changing it here too.
void TServiceRelationPalierPilierDeCompetence::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationPalierPilierDeCompetence>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TBaseXi& base = Base();
  const TXiClientServeur_* relations = &Relations();
  DeclarerNumeroArticleService(description, "Creer", "ANumeroCree", RuzBase(), relations);
  DeclarerNumeroArticleService(description, "Creer", "ANumeroPalier", RuzBase(),
                               &TableDeBase<TXiPalier>(base));
  DeclarerNumeroArticleService(description, "Creer", "ANumeroPilierDeCompetence", RuzBase(),
                               &TableDeBase<TXiPilierDeCompetence>(base));
  // These five methods share one parameter name for the placement's number, which is what lets a
  // single loop declare them.
  for (const char* methode : {"ModifierAvecSousItems", "ModifierAvecValidationDomaine",
                              "ModifierLectureSeule", "Supprimer", "Modifier"})
    DeclarerNumeroArticleService(description, methode, "ANumeroRelationPalierPilierDeCompetence",
                                 RuzBase(), relations);
  for (const char* parametre : {"ANumeroRelationA", "ANumeroRelationB"})
    DeclarerNumeroArticleService(description, "EchangerOrdreDansPalier", parametre, RuzBase(),
                                 relations);
  // This parameter is a whole record rather than a number, hence the other declaring function; the
  // row's number was declared in the loop above.
  DeclarerArticleService(description, "Modifier", "ARelationPalierPilierDeCompetence", RuzBase(),
                         relations);
}

}  // namespace calvane
