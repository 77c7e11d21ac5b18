/*
 * Serves the elements that stand between a pillar and its competence items. Creation and field
 * changes go to the table or through shared helpers, while a deletion first has to deal with the
 * items, the pupils' results on the element and the evaluation links. The items are entrusted to
 * the competence service, whose own cascade takes care of what hangs below them. Ranks are kept
 * per pillar and palier together, and SupprimerTableau reuses Supprimer for each row.
 * DeclarerProxies ties the row-number parameters to the tables of elements, pillars and paliers.
 */
#include "services/competences/ImplServiceMrv_ElementPilierDeCompetence.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveElementPilier.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/competences/RangsCompetences.h"
#include "services/competences/ServiceMrv_Competence.h"
#include "services/competences/ServiceMrv_RelationEleveElementPilier.h"
#include "services/interfaces/competences/ServiceEvaluation.h"
#include "services/structure/TableStockeeService.h"

namespace calvane {

TXiElementPilierDeCompetence& TServiceElementPilierDeCompetence::Elements() const {
  return TableDeBase<TXiElementPilierDeCompetence>(Base());
}

void TServiceElementPilierDeCompetence::CreerSurModele(
    TypeElementPilierDeCompetence& AElementPilierDeCompetence, uint32_t& ANumeroCree) {
  ANumeroCree = Elements().Creer(AElementPilierDeCompetence);
}

// Fields that have no parameter here keep the values given by NouvelArticle. The pillar and the
// palier are both set before the row is created, as together they decide among which elements the
// rank counts.
void TServiceElementPilierDeCompetence::Creer(uint32_t ANumeroPilierDeCompetence,
                                              uint32_t ANumeroPalier, int32_t AOrdre,
                                              const std::string& ALibelle,
                                              const std::string& ACodeReference, bool ADepuisXML,
                                              uint32_t& ANumeroCree) {
  TypeElementPilierDeCompetence element = Elements().NouvelArticle();
  element.NumeroPilierDeCompetence = ANumeroPilierDeCompetence;
  element.NumeroPalier = ANumeroPalier;
  element.Ordre = AOrdre;
  element.Libelle = ALibelle;
  element.CodeReference = ACodeReference;
  element.DepuisXML = ADepuisXML;
  ANumeroCree = Elements().Creer(element);
}

// The lambda changes CodeReference alone; the service, the table and the row number go to the
// shared helper, which applies it. ModifierPalier and ModifierLibelle follow the same pattern with
// their own field.
void TServiceElementPilierDeCompetence::ModifierCode(uint32_t ANumeroElementPilierDeCompetence,
                                                     const std::string& ACode) {
  ModifierChampService(
      *this, Elements(), ANumeroElementPilierDeCompetence,
      [&](TypeElementPilierDeCompetence& AElement) { AElement.CodeReference = ACode; }, true);
}

void TServiceElementPilierDeCompetence::ModifierPalier(uint32_t ANumeroElementPilierDeCompetence,
                                                       uint32_t ANumeroPalier) {
  ModifierChampService(
      *this, Elements(), ANumeroElementPilierDeCompetence,
      [&](TypeElementPilierDeCompetence& AElement) { AElement.NumeroPalier = ANumeroPalier; },
      true);
}

void TServiceElementPilierDeCompetence::ModifierLibelle(uint32_t ANumeroElementPilierDeCompetence,
                                                        const std::string& ALibelle) {
  ModifierChampService(
      *this, Elements(), ANumeroElementPilierDeCompetence,
      [&](TypeElementPilierDeCompetence& AElement) { AElement.Libelle = ALibelle; }, true);
}

// Works on the Ordre field, designated by a member pointer, with the same helper and final
// argument as for competence items.
void TServiceElementPilierDeCompetence::EchangerOrdre(uint32_t ANumeroElementPilierA,
                                                      uint32_t ANumeroElementPilierB) {
  EchangerRangs(*this, Elements(), &TypeElementPilierDeCompetence::Ordre, ANumeroElementPilierA,
                ANumeroElementPilierB, -1);
}

// Describes what depends on the element in a lambda and leaves the deletion and renumbering to
// SupprimerEtRenumeroter. Each of the three lists is tested first, so an element without
// dependants causes no call to the other services.
void TServiceElementPilierDeCompetence::Supprimer(uint32_t ANumeroElementPilierDeCompetence) {
  const uint32_t numero = ANumeroElementPilierDeCompetence;
  TBaseXi& base = Base();
  auto& elements = Elements();
  const auto cascades = [&] {
    // The items go first: their deletion also removes their sub-items, results and evaluation
    // links. The link list further down is read only afterwards, and so does not hold links
    // already removed with an item.
    if (const auto items = TableDeBase<TXiCompetence>(base).ListerCompetencesDeLElement(numero);
        !items.empty())
      ServiceDe<IServiceCompetence>(*this)->SupprimerTableau(items, OOT_AnnulerSiErreur);
    // These are the pupils' results on the element itself, distinct from the results on its items,
    // which the competence service removes.
    if (const auto resultats = elements.ArticlesReferencantDepuisTable(
            numero, &TableDeBase<TXiRelationEleveElementPilier>(base));
        !resultats.empty())
      ServiceDe<IServiceRelationEleveElementPilier>(*this)->SupprimerTableau(resultats,
                                                                             OOT_AnnulerSiErreur);
    if (const auto liens = elements.ArticlesReferencantDepuisTable(
            numero, &TableDeBase<TXiRelationEvaluationSousItem>(base));
        !liens.empty())
      ServiceDe<IServiceRelationEvaluationSousItem>(*this)->SupprimerRelationsEtNettoyerEvaluations(
          liens);
  };
  SupprimerEtRenumeroter(*this, elements, &TypeElementPilierDeCompetence::Ordre, numero, cascades,
                         [&](const TypeElementPilierDeCompetence& AElement) {
                           // Siblings share both the pillar and the palier. Deleting rank 2 of
                           // four elements under pillar 4 and palier 1 leaves three to renumber,
                           // while those of pillar 4 under palier 2 keep their ranks.
                           return elements.ListerElementsDuPilierEtDuPalier(
                               AElement.NumeroPilierDeCompetence, AElement.NumeroPalier);
                         });
}

// The row deletion is passed as a lambda around Supprimer, so each element of the array gets its
// cascades and its renumbering; AOption is handed on to the shared helper.
TRef<IResultat> TServiceElementPilierDeCompetence::SupprimerTableau(
    const std::vector<uint32_t>& ATableauElementsPilierDeCompetence,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauElementsPilierDeCompetence, AOption, Elements(),
                                 [&](uint32_t AElement) { Supprimer(AElement); });
}

// Three tables are involved, so each parameter must be declared with the right one: a palier
// number tied to the table of elements would be taken for another row. The names are plain strings
// and have to follow those of the interface.
void TServiceElementPilierDeCompetence::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceElementPilierDeCompetence>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TBaseXi& base = Base();
  const TXiClientServeur_* elements = &Elements();
  DeclarerArticleService(description, "CreerSurModele", "AElementPilierDeCompetence", RuzBase(),
                         elements);
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), elements);
  DeclarerNumeroArticleService(description, "Creer", "ANumeroPilierDeCompetence", RuzBase(),
                               &TableDeBase<TXiPilierDeCompetence>(base));
  // ModifierPalier appears here for its palier and again below for its element, since it takes two
  // row numbers from different tables.
  for (const char* methode : {"Creer", "ModifierPalier"})
    DeclarerNumeroArticleService(description, methode, "ANumeroPalier", RuzBase(),
                                 &TableDeBase<TXiPalier>(base));
  for (const char* methode : {"ModifierCode", "ModifierPalier", "ModifierLibelle", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroElementPilierDeCompetence",
                                 RuzBase(), elements);
  for (const char* parametre : {"ANumeroElementPilierA", "ANumeroElementPilierB"})
    DeclarerNumeroArticleService(description, "EchangerOrdre", parametre, RuzBase(), elements);
  // Declares the numbers held in the array, which are rows of the table of elements.
  DeclarerNumeroArticleService(description, "SupprimerTableau",
                               "ATableauElementsPilierDeCompetence.Elements", RuzBase(), elements);
}

}  // namespace calvane
