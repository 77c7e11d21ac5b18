/*
 * Serves the competence items: simple calls go straight to the table or through shared helpers,
 * while a change of pillar and a deletion also carry the dependent rows along. Those rows are
 * handled by their own services, so that the rules of these services apply too. ModifierSurModele
 * moves pupils' results inside one transaction, Supprimer passes its cascades and the list of
 * siblings to a common helper, and SupprimerTableau goes back through Supprimer. DeclarerProxies
 * tells the transport which table each row-number parameter refers to.
 */
#include "services/competences/ImplServiceMrv_Competence.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/competences/TableMrv_RelationEleveCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/competences/RangsCompetences.h"
#include "services/competences/ServiceMrv_RelationEleveCompetence.h"
#include "services/interfaces/competences/ServiceEvaluation.h"
#include "services/structure/TableStockeeService.h"
#include "storage/tables/competences/ServiceRelationElevePilierDeCompetence.h"
#include "storage/tables/competences/ServiceSousItem.h"

namespace calvane {

TXiCompetence& TServiceCompetence::Competences() const {
  return TableDeBase<TXiCompetence>(Base());
}

void TServiceCompetence::CreerSurModele(TypeCompetence& ACompetence, uint32_t& ANumeroCree) {
  ANumeroCree = Competences().Creer(ACompetence);
}

// Starts from the table's NouvelArticle, so that fields without a parameter here, such as
// CodeReference, keep the values it gives them.
void TServiceCompetence::Creer(uint32_t ANumeroElementPilierDeCompetence, int32_t AOrdre,
                               const std::string& ALibelle, const std::string& AIdCompetence,
                               bool ADepuisXML, uint32_t& ANumeroCree) {
  TypeCompetence competence = Competences().NouvelArticle();
  competence.NumeroElementPilierDeCompetence = ANumeroElementPilierDeCompetence;
  competence.Ordre = AOrdre;
  competence.Libelle = ALibelle;
  competence.IdCompetence = AIdCompetence;
  competence.DepuisXML = ADepuisXML;
  ANumeroCree = Competences().Creer(competence);
}

// The three reads come before the transaction, so a missing row stops the call with nothing to
// undo. Results are touched only if the new element belongs to another pillar; a move between
// elements of the same pillar just rewrites the item.
void TServiceCompetence::ModifierSurModele(uint32_t ANumeroCompetence,
                                           TypeCompetence& ACompetence) {
  TBaseXi& base = Base();
  auto& competences = Competences();
  auto& elements = TableDeBase<TXiElementPilierDeCompetence>(base);
  // Copied because ACompetence is a modifiable reference: the comparison and the final write then
  // use the same values.
  const TypeCompetence copie = ACompetence;
  TypeCompetence stocke;
  competences.LireArticle(ANumeroCompetence, stocke);
  TypeElementPilierDeCompetence nouvelElement, ancienElement;
  elements.LireArticle(copie.NumeroElementPilierDeCompetence, nouvelElement);
  elements.LireArticle(stocke.NumeroElementPilierDeCompetence, ancienElement);
  EnTransaction([&]() -> TRef<IResultat> {
    if (nouvelElement.NumeroPilierDeCompetence != ancienElement.NumeroPilierDeCompetence) {
      auto& resultats = TableDeBase<TXiRelationEleveCompetence>(base);
      auto& relations = TableDeBase<TXiRelationElevePilierDeCompetence>(base);
      const TRef<IServiceRelationElevePilierDeCompetence> servicePiliers =
          ServiceDe<IServiceRelationElevePilierDeCompetence>(*this);
      const TRef<IServiceRelationEleveCompetence> serviceResultats =
          ServiceDe<IServiceRelationEleveCompetence>(*this);
      for (uint32_t resultat :
           competences.ArticlesReferencantDepuisTable(ANumeroCompetence, &resultats)) {
        // Kept as a copy, since the loop goes on to write relations and this very result.
        const TypeRelationEleveCompetence article = resultats.Donnees(resultat);
        TypeRelationElevePilierDeCompetence ancienne;
        relations.LireArticle(article.NumeroRelationElevePilier, ancienne);
        // Looks for the pupil's relation with the new pillar and palier, in the same service as
        // the old relation. For a result tied to service 12, only a relation of service 12 is
        // taken over.
        uint32_t relation =
            relations.ChercherRelation(article.NumeroEleve, nouvelElement.NumeroPilierDeCompetence,
                                       nouvelElement.NumeroPalier, ancienne.NumeroService);
        // Zero means the pupil has no such relation yet. The created one inherits the acquisition
        // level of the old relation, whereas a relation that already exists keeps its own level.
        if (relation == 0) {
          servicePiliers->Creer(article.NumeroEleve, nouvelElement.NumeroPilierDeCompetence,
                                nouvelElement.NumeroPalier, ancienne.NumeroService, relation);
          servicePiliers->ModifierNiveauDAcquisition(relation, ancienne.NumeroNiveauDAcquisition);
        }
        serviceResultats->ModifierNumeroRelElevePilier(resultat, relation);
      }
    }
    TypeCompetence nouvelle = copie;
    // The stored Ident wins over the one in the model, so a caller cannot change the row's
    // identity by way of a modification.
    nouvelle.Ident = stocke.Ident;
    competences.Modifier(ANumeroCompetence, nouvelle);
    return {};
  });
}

void TServiceCompetence::ModifierCode(uint32_t ANumeroCompetence, const std::string& ACode) {
  ModifierChampService(
      *this, Competences(), ANumeroCompetence,
      [&](TypeCompetence& ACompetence) { ACompetence.CodeReference = ACode; }, true);
}

void TServiceCompetence::ModifierTexteLibelle(uint32_t ANumeroCompetence,
                                              const std::string& ALibelle) {
  ModifierChampService(
      *this, Competences(), ANumeroCompetence,
      [&](TypeCompetence& ACompetence) { ACompetence.Libelle = ALibelle; }, true);
}

// The member pointer tells the shared helper which field holds the rank.
void TServiceCompetence::EchangerOrdre(uint32_t ANumeroCompetenceA, uint32_t ANumeroCompetenceB) {
  EchangerRangs(*this, Competences(), &TypeCompetence::Ordre, ANumeroCompetenceA,
                ANumeroCompetenceB, -1);
}

// The cascades are wrapped in a lambda and handed to SupprimerEtRenumeroter together with the
// deletion itself, so the helper decides when they run. They cover the sub-items, the pupils'
// results and the links with evaluations; the last two calls are skipped when there is nothing to
// remove.
void TServiceCompetence::Supprimer(uint32_t ANumeroCompetence) {
  TBaseXi& base = Base();
  auto& competences = Competences();
  const auto cascades = [&] {
    for (uint32_t sousItem :
         TableDeBase<TXiSousItem>(base).ListerSousItemsDeLaCompetence(ANumeroCompetence))
      ServiceDe<IServiceSousItem>(*this)->Supprimer(sousItem);
    if (const auto resultats = competences.ArticlesReferencantDepuisTable(
            ANumeroCompetence, &TableDeBase<TXiRelationEleveCompetence>(base));
        !resultats.empty())
      ServiceDe<IServiceRelationEleveCompetence>(*this)->SupprimerTableau(resultats, true,
                                                                          OOT_AnnulerSiErreur);
    // Goes through the service method that also cleans up the evaluations concerned, rather than
    // deleting the link rows directly.
    if (const auto liens =
            TableDeBase<TXiRelationEvaluationSousItem>(base).ListerRelationsDeLaCompetence(
                ANumeroCompetence);
        !liens.empty())
      ServiceDe<IServiceRelationEvaluationSousItem>(*this)->SupprimerRelationsEtNettoyerEvaluations(
          liens);
  };
  SupprimerEtRenumeroter(
      *this, competences, &TypeCompetence::Ordre, ANumeroCompetence, cascades,
      [&](const TypeCompetence& ACompetence) {
        // Ranks count within one element, so only the items of the deleted item's element are
        // listed: removing rank 2 of 1, 2, 3 leaves two items to be numbered 1 and 2.
        return competences.ListerCompetencesDeLElement(ACompetence.NumeroElementPilierDeCompetence);
      });
}

// Each row goes through Supprimer, so a bulk deletion runs the same cascades and renumbering as a
// single one.
TRef<IResultat> TServiceCompetence::SupprimerTableau(
    const std::vector<uint32_t>& ATableauCompetences, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauCompetences, AOption, Competences(),
                                 [&](uint32_t ACompetence) { Supprimer(ACompetence); });
}

// Methods and parameters are named by strings that the compiler does not check; a rename in the
// interface must be repeated here.
void TServiceCompetence::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceCompetence>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* competences = &Competences();
  for (const char* methode : {"CreerSurModele", "ModifierSurModele"})
    DeclarerArticleService(description, methode, "ACompetence", RuzBase(), competences);
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), competences);
  // This number points into the table of elements, unlike the other numbers declared here, which
  // are those of items.
  DeclarerNumeroArticleService(description, "Creer", "ANumeroElementPilierDeCompetence", RuzBase(),
                               &TableDeBase<TXiElementPilierDeCompetence>(Base()));
  for (const char* methode :
       {"ModifierSurModele", "ModifierCode", "ModifierTexteLibelle", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCompetence", RuzBase(), competences);
  for (const char* parametre : {"ANumeroCompetenceA", "ANumeroCompetenceB"})
    DeclarerNumeroArticleService(description, "EchangerOrdre", parametre, RuzBase(), competences);
  // The suffix ".Elements" applies the declaration to the numbers inside the array, not to the
  // array as a whole.
  DeclarerNumeroArticleService(description, "SupprimerTableau", "ATableauCompetences.Elements",
                               RuzBase(), competences);
}

}  // namespace calvane
