/*
 * Gives a class a pillar for a stage and takes it away again, keeping the pupils' own pillar
 * relations in step. Creer adds the pupil relations that are lacking. Supprimer works the other
 * way in one transaction: pupil relations, then current evaluations, then historical ones, and the
 * class relation last. The two evaluation helpers share a pattern: collect links, delete them,
 * then delete the evaluations left without a link.
 */
#include "services/competences/ImplServiceMrv_RelationClassePilierDeCompetence.h"

#include <set>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/Requetes_Competence.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/competences/ServicesElevePilier.h"
#include "services/interfaces/competences/ServiceEvaluation.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/competences/ServiceRelationElevePilierDeCompetence.h"

namespace calvane {

TXiRelationClassePilierDeCompetence& TServiceRelationClassePilierDeCompetence::Relations() const {
  return TableDeBase<TXiRelationClassePilierDeCompetence>(Base());
}

void TServiceRelationClassePilierDeCompetence::Creer(uint32_t ANumeroClasse,
                                                     uint32_t ANumeroPilierDeCompetence,
                                                     uint32_t ANumeroPalier,
                                                     uint32_t& ANumeroCree) {
  TBaseXi& base = Base();
  // The class, pillar and stage are all checked before the first write, so a wrong number leaves
  // no relation behind.
  TableDeBase<TXiClasse>(base).VerifierArticleExiste(ANumeroClasse, false);
  TableDeBase<TXiPilierDeCompetence>(base).VerifierArticleExiste(ANumeroPilierDeCompetence, false);
  TableDeBase<TXiPalier>(base).VerifierArticleExiste(ANumeroPalier, false);
  TypeRelationClassePilierDeCompetence relation = Relations().NouvelArticle();
  relation.NumeroClasse = ANumeroClasse;
  relation.NumeroPilierDeCompetence = ANumeroPilierDeCompetence;
  relation.NumeroPalier = ANumeroPalier;
  ANumeroCree = Relations().Creer(relation);
  const TRef<IServiceRelationElevePilierDeCompetence> service =
      ServiceDe<IServiceRelationElevePilierDeCompetence>(*this);
  auto& elevesPiliers = TableDeBase<TXiRelationElevePilierDeCompetence>(base);
  // A pupil may have several services for the pillar and gets one relation for each. With two
  // services of which one already has its relation for this stage, a single relation is added.
  for (uint32_t eleve : RequetesExigeesDeBaseMrv<TRequetesEleve>(base)
                            .ElevesDontClasseSurAnnee(ANumeroClasse)
                            .Items())
    for (uint32_t serviceEleve : ServicesDeLElevePourPilier(base, eleve, ANumeroPilierDeCompetence))
      if (elevesPiliers.ChercherRelation(eleve, ANumeroPilierDeCompetence, ANumeroPalier,
                                         serviceEleve) == 0) {
        // The out parameter is required by the call; the pupil relation's number is not used
        // afterwards.
        uint32_t cree = 0;
        service->Creer(eleve, ANumeroPilierDeCompetence, ANumeroPalier, serviceEleve, cree);
      }
}

void TServiceRelationClassePilierDeCompetence::Supprimer(
    uint32_t ANumeroRelationClassePilierDeCompetence) {
  const uint32_t numero = ANumeroRelationClassePilierDeCompetence;
  TBaseXi& base = Base();
  EnTransaction([&]() -> TRef<IResultat> {
    TypeRelationClassePilierDeCompetence relation;
    // The row is read into a local copy, which gives the class, pillar and stage that all the
    // steps below work from.
    Relations().LireArticle(numero, relation);
    auto& elevesPiliers = TableDeBase<TXiRelationElevePilierDeCompetence>(base);
    // Numbers are gathered for the whole class first and deleted in one batch, so the table does
    // not change while it is being searched.
    std::vector<uint32_t> relationsEleves;
    for (uint32_t eleve : RequetesExigeesDeBaseMrv<TRequetesEleve>(base)
                              .ElevesDontClasseSurAnnee(relation.NumeroClasse)
                              .Items())
      for (uint32_t relationEleve : elevesPiliers.ListerRelationsDeLEleveDuPilierAuPalier(
               eleve, relation.NumeroPilierDeCompetence, relation.NumeroPalier))
        relationsEleves.push_back(relationEleve);
    if (!relationsEleves.empty())
      ServiceDe<IServiceRelationElevePilierDeCompetence>(*this)->SupprimerTableau(
          relationsEleves, true, OOT_AnnulerSiErreur);
    SupprimerEvaluationsDeClasse(relation.NumeroClasse, relation.NumeroPilierDeCompetence,
                                 relation.NumeroPalier);
    SupprimerEvaluationsHistoriquesDeClasse(
        relation.NumeroClasse, relation.NumeroPilierDeCompetence, relation.NumeroPalier);
    // The class relation goes last, once the pupil relations and evaluations found through its
    // three numbers have been handled.
    Relations().Supprimer(numero);
    return {};
  });
}

// Removes the class's current evaluations from the pillar and stage. An evaluation that also bears
// on another pillar loses just the links concerned here and survives with the rest.
void TServiceRelationClassePilierDeCompetence::SupprimerEvaluationsDeClasse(uint32_t AClasse,
                                                                            uint32_t APilier,
                                                                            uint32_t APalier) {
  TBaseXi& base = Base();
  auto& evaluations = TableDeBase<TXiEvaluation>(base);
  auto& liens = TableDeBase<TXiRelationEvaluationSousItem>(base);
  // The kind of resource is tested along with the number, because the same number may belong to a
  // resource that is not a class.
  const auto deLaClasse = [&](uint32_t AEvaluation) {
    return evaluations.ArticleExiste(AEvaluation) &&
           evaluations.Donnees(AEvaluation).GenreRessource == TypeGenreRessource::Classe &&
           evaluations.Donnees(AEvaluation).NumeroRessource == AClasse;
  };
  std::vector<uint32_t> aSupprimer;
  // A set, because one evaluation may be reached through several links and must be examined once.
  std::set<uint32_t> notees;
  const auto retenir = [&](const std::vector<uint32_t>& ALiens) {
    for (uint32_t lien : ALiens) {
      const TypeRelationEvaluationSousItem& article = liens.Donnees(lien);
      // The kind is tested first: NumeroEvaluation is looked up in the table of current
      // evaluations only for links of that kind. Historical ones are left to the other helper.
      if (article.GenreEvaluation != tGE_Evaluation || !deLaClasse(article.NumeroEvaluation))
        continue;
      aSupprimer.push_back(lien);
      notees.insert(article.NumeroEvaluation);
    }
  };
  // Links are sought from both sides, since an evaluation can be attached to a sub-item or
  // directly to a competence.
  for (uint32_t sousItem :
       TableDeBase<TXiSousItem>(base).ListerSousItemsDuPilierEtDuPalier(APilier, APalier))
    retenir(liens.ListerRelationsDuSousItem(sousItem));
  for (uint32_t competence :
       TableDeBase<TXiCompetence>(base).ListerCompetencesDuPilierEtDuPalier(APilier, APalier))
    retenir(liens.ListerRelationsDeLaCompetence(competence));
  if (aSupprimer.empty()) return;
  // The links must go before the search for empty evaluations below, which would otherwise still
  // find them and keep every evaluation.
  ServiceDe<IServiceRelationEvaluationSousItem>(*this)->SupprimerTableau(aSupprimer,
                                                                         OOT_AnnulerSiErreur);
  std::vector<uint32_t> videes;
  for (uint32_t evaluation : notees)
    if (liens.ListerRelationsDeLEvaluation(tGE_Evaluation, evaluation).empty())
      videes.push_back(evaluation);
  if (!videes.empty())
    ServiceDe<IServiceEvaluation>(*this)->SupprimerTableau(videes, OOT_AnnulerSiErreur);
}

// Does the same for historical evaluations, with one difference: these can be shared by several
// classes, and what another class still uses must stay.
void TServiceRelationClassePilierDeCompetence::SupprimerEvaluationsHistoriquesDeClasse(
    uint32_t AClasse, uint32_t APilier, uint32_t APalier) {
  TBaseXi& base = Base();
  auto& requetes = RequetesExigeesDeBaseMrv<TRequetesCompetence>(base);
  auto& liens = TableDeBase<TXiRelationEvaluationSousItem>(base);
  std::vector<uint32_t> aSupprimer;
  std::set<uint32_t> notees;
  bool partagee = false;
  for (uint32_t lien :
       requetes.ListerRelationsHistoriquesDeLaClasse(AClasse, APilier, APalier).Items()) {
    // A count above 1 means another class uses this link too. If classes 3 and 8 share it and 3
    // loses the pillar, the link stays for 8, and the flag has the results of class 3's pupils
    // removed at the end.
    if (requetes.ListerClassesDeLaRelationHistorique(lien, APilier, APalier).Count() > 1) {
      partagee = true;
      continue;
    }
    aSupprimer.push_back(lien);
    // The evaluation is noted now because it is found through the link, which is about to be
    // deleted.
    notees.insert(liens.GetEvaluation(lien));
  }
  if (!aSupprimer.empty())
    ServiceDe<IServiceRelationEvaluationSousItem>(*this)->SupprimerTableau(aSupprimer,
                                                                           OOT_AnnulerSiErreur);
  std::vector<uint32_t> videes;
  // Evaluations known solely through shared links are not in this set, so they are not considered
  // for deletion.
  for (uint32_t evaluation : notees)
    if (liens.ListerRelationsDeLEvaluation(tGE_EvaluationHistorique, evaluation).empty())
      videes.push_back(evaluation);
  if (!videes.empty())
    ServiceDe<IServiceEvaluationHistorique>(*this)->SupprimerTableau(videes, OOT_AnnulerSiErreur);
  // The class's pupils lose their results on an evaluation the class shares with another.
  if (partagee)
    if (const std::vector<uint32_t> resultats =
            requetes.ListerRelationsEleveHistoriquesDeLaClasse(AClasse, APilier, APalier).Items();
        !resultats.empty())
      ServiceDe<IServiceRelationEvaluationEleve>(*this)->SupprimerTableau(resultats,
                                                                          OOT_AnnulerSiErreur);
}

TRef<IResultat> TServiceRelationClassePilierDeCompetence::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsClassePilierDeCompetence,
    TypeOptionOperationTableau AOption) {
  // Each relation passes through Supprimer, and so through its own transaction body and full
  // cascade.
  return SupprimerTableauService(ATableauRelationsClassePilierDeCompetence, AOption, Relations(),
                                 [&](uint32_t ARelation) { Supprimer(ARelation); });
}

void TServiceRelationClassePilierDeCompetence::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationClassePilierDeCompetence>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TBaseXi& base = Base();
  const TXiClientServeur_* relations = &Relations();
  DeclarerNumeroArticleService(description, "Creer", "ANumeroCree", RuzBase(), relations);
  // The numbers given to Creer belong to different tables, so each parameter is declared with its
  // own: class, pillar and stage. Declaring one with the relations table would tie it to the wrong
  // kind of article.
  DeclarerNumeroArticleService(description, "Creer", "ANumeroClasse", RuzBase(),
                               &TableDeBase<TXiClasse>(base));
  DeclarerNumeroArticleService(description, "Creer", "ANumeroPilierDeCompetence", RuzBase(),
                               &TableDeBase<TXiPilierDeCompetence>(base));
  DeclarerNumeroArticleService(description, "Creer", "ANumeroPalier", RuzBase(),
                               &TableDeBase<TXiPalier>(base));
  DeclarerNumeroArticleService(description, "Supprimer", "ANumeroRelationClassePilierDeCompetence",
                               RuzBase(), relations);
  // Here the declaration concerns the numbers within the array, which are relations and not
  // classes or pillars.
  DeclarerNumeroArticleService(description, "SupprimerTableau",
                               "ATableauRelationsClassePilierDeCompetence.Elements", RuzBase(),
                               relations);
}

}  // namespace calvane
