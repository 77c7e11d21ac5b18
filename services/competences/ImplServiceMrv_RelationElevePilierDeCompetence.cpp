/*
 * Maintains the relations that tie a pupil to a pillar at a stage through a service, and keeps the
 * dependent rows in step. Creer also creates or links the pupil's brevet row for the stage, and
 * Supprimer undoes this after clearing the results attached to the relation. The class change and
 * LVE methods work out which relations should exist, then go through CreerSiAbsente and
 * SupprimerTableau, so they end in those same two operations. Creer and Supprimer run in a
 * transaction because each touches several tables.
 */
#include "services/competences/ImplServiceMrv_RelationElevePilierDeCompetence.h"

#include <algorithm>
#include <set>
#include <utility>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/Requetes_Competence.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationClassePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveElementPilier.h"
#include "schooldata/competences/TableMrv_RelationEleveSousItem.h"
#include "schooldata/competences/TableMrv_RelationPalierPilierDeCompetence.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/competences/ServiceMrv_RelationEleveCompetence.h"
#include "services/competences/ServiceMrv_RelationEleveElementPilier.h"
#include "services/competences/ServicesElevePilier.h"
#include "services/interfaces/competences/ServiceRelationEleveSousItem.h"
#include "services/structure/ServiceMrv_RelationClassePilierDeCompetence.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/competences/ServiceInfosBrevetEleve.h"

namespace calvane {

namespace {

// The stage/pillar pairs the class's class/pillar relations give it.
std::set<std::pair<uint32_t, uint32_t>> PairesDeLaClasse(TBaseXi& ABase, uint32_t AClasse) {
  // A set, so that a pair given by several relations counts once and the class change can compare
  // two classes by simple lookups.
  std::set<std::pair<uint32_t, uint32_t>> paires;
  auto& classesPiliers = TableDeBase<TXiRelationClassePilierDeCompetence>(ABase);
  for (uint32_t relation : classesPiliers.ListerRelationsDeLaClasse(AClasse)) {
    const TypeRelationClassePilierDeCompetence& article = classesPiliers.Donnees(relation);
    // Stage first, pillar second. The creation methods take pillar then stage, so code that
    // unpacks a pair has to swap them.
    paires.emplace(article.NumeroPalier, article.NumeroPilierDeCompetence);
  }
  return paires;
}

}  // namespace

TXiRelationElevePilierDeCompetence& TServiceRelationElevePilierDeCompetence::Relations() const {
  return TableDeBase<TXiRelationElevePilierDeCompetence>(Base());
}

// The four numbers together identify a relation, and 0 from ChercherRelation means there is none.
// This makes the callers repeatable: running them twice, or reaching the same relation by two
// paths, creates it once.
void TServiceRelationElevePilierDeCompetence::CreerSiAbsente(uint32_t AEleve, uint32_t APilier,
                                                             uint32_t APalier, uint32_t AService) {
  if (Relations().ChercherRelation(AEleve, APilier, APalier, AService) != 0) return;
  uint32_t cree = 0;
  Creer(AEleve, APilier, APalier, AService, cree);
}

// One relation per service: a pupil with services 4 and 9 for the pillar gets two relations at the
// same stage. With no matching service, nothing is created.
void TServiceRelationElevePilierDeCompetence::CreerPourServicesDeLEleve(uint32_t AEleve,
                                                                        uint32_t APilier,
                                                                        uint32_t APalier) {
  for (uint32_t service : ServicesDeLElevePourPilier(Base(), AEleve, APilier))
    CreerSiAbsente(AEleve, APilier, APalier, service);
}

// Writes the given row directly; the brevet handling done by Creer is not part of this path.
void TServiceRelationElevePilierDeCompetence::CreerSurModele(
    TypeRelationElevePilierDeCompetence& ARelationElevePilierDeCompetence, uint32_t& ANumeroCree) {
  ANumeroCree = Relations().Creer(ARelationElevePilierDeCompetence);
}

void TServiceRelationElevePilierDeCompetence::Creer(uint32_t ANumeroEleve,
                                                    uint32_t ANumeroPilierDeCompetence,
                                                    uint32_t ANumeroPalier, uint32_t ANumeroService,
                                                    uint32_t& ANumeroCree) {
  // The four references are checked before the transaction opens, so a bad number fails with
  // nothing to roll back.
  TBaseXi& base = Base();
  TableDeBase<TXiEleve>(base).VerifierArticleExiste(ANumeroEleve, false);
  auto& piliers = TableDeBase<TXiPilierDeCompetence>(base);
  piliers.VerifierArticleExiste(ANumeroPilierDeCompetence, false);
  TableDeBase<TXiPalier>(base).VerifierArticleExiste(ANumeroPalier, false);
  TableDeBase<TXiService>(base).VerifierArticleExiste(ANumeroService, true);
  // The relation and the brevet row must appear together: if the brevet step throws, the relation
  // must not remain alone.
  EnTransaction([&]() -> TRef<IResultat> {
    TypeRelationElevePilierDeCompetence relation = Relations().NouvelArticle();
    relation.NumeroEleve = ANumeroEleve;
    relation.NumeroPilierDeCompetence = ANumeroPilierDeCompetence;
    relation.NumeroPalier = ANumeroPalier;
    relation.NumeroService = ANumeroService;
    const uint32_t cree = Relations().Creer(relation);
    // Only a relation on the LVE pillar may be the one the brevet row points to.
    const bool lve = piliers.EstPilierLVEA2(ANumeroPilierDeCompetence);
    auto& brevets = TableDeBase<TXiInfosBrevetEleve>(base);
    // There is at most one brevet row to consider per pupil and stage, whatever the number of
    // pillars; 0 means it has yet to be created.
    const uint32_t brevet = brevets.ChercherInfos(ANumeroEleve, ANumeroPalier);
    const TRef<IServiceInfosBrevetEleve> service = ServiceDe<IServiceInfosBrevetEleve>(*this);
    // Three outcomes, for one pupil and stage: a first relation on another pillar creates the
    // brevet row with link 0; LVE relation 45 then sets the link to 45; a further LVE relation 46
    // finds it taken and leaves 45 in place.
    if (brevet == 0) {
      uint32_t nouveau = 0;
      service->Creer(ANumeroEleve, ANumeroPalier, lve ? cree : 0, nouveau);
    } else if (lve && brevets.Donnees(brevet).NumeroRelationElevePilier == 0) {
      service->ModifierRelationElevePilier(brevet, cree);
    }
    // Set last, so the caller's variable is untouched when an earlier step throws.
    ANumeroCree = cree;
    return {};
  });
}

void TServiceRelationElevePilierDeCompetence::ModifierService(
    uint32_t ANumeroRelationElevePilierDeCompetence, uint32_t ANumeroService) {
  // Tested outside the change, so an unknown service is refused before the relation is read.
  TableDeBase<TXiService>(Base()).VerifierArticleExiste(ANumeroService, true);
  ModifierChampService(*this, Relations(), ANumeroRelationElevePilierDeCompetence,
                       [&](TypeRelationElevePilierDeCompetence& ARelation) {
                         ARelation.NumeroService = ANumeroService;
                       });
}

void TServiceRelationElevePilierDeCompetence::ModifierNiveauDAcquisition(
    uint32_t ANumeroRelationElevePilierDeCompetence, uint32_t ANumeroNiveauDAcquisition) {
  // Sets the level on the relation alone; the results attached to it on elements, items and
  // sub-items are not recalculated here.
  ModifierChampService(
      *this, Relations(), ANumeroRelationElevePilierDeCompetence,
      [&](TypeRelationElevePilierDeCompetence& ARelation) {
        ARelation.NumeroNiveauDAcquisition = ANumeroNiveauDAcquisition;
      },
      true);
}

TRef<IResultat> TServiceRelationElevePilierDeCompetence::ModifierNiveauDAcquisitionTableau(
    const std::vector<uint32_t>& ATableauRelations, uint32_t ANumeroNiveauDAcquisition,
    TypeOptionOperationTableau AOption) {
  // Reuses the single-row change, so a rule added there covers the array as well.
  return ModifierTableauService(ATableauRelations, AOption, Relations(), [&](uint32_t ARelation) {
    ModifierNiveauDAcquisition(ARelation, ANumeroNiveauDAcquisition);
  });
}

void TServiceRelationElevePilierDeCompetence::ModifierObservation(
    uint32_t ANumeroRelationElevePilierDeCompetence, const std::string& AObservation) {
  ModifierChampService(*this, Relations(), ANumeroRelationElevePilierDeCompetence,
                       [&](TypeRelationElevePilierDeCompetence& ARelation) {
                         ARelation.Observation = AObservation;
                       });
}

void TServiceRelationElevePilierDeCompetence::ModifierDate(
    uint32_t ANumeroRelationElevePilierDeCompetence, TDateTime ADate) {
  ModifierChampService(
      *this, Relations(), ANumeroRelationElevePilierDeCompetence,
      [&](TypeRelationElevePilierDeCompetence& ARelation) { ARelation.Date = ADate; }, true);
}

TRef<IResultat> TServiceRelationElevePilierDeCompetence::ModifierDateTableau(
    const std::vector<uint32_t>& ATableauRelations, TDateTime ADate,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauRelations, AOption, Relations(),
                                [&](uint32_t ARelation) { ModifierDate(ARelation, ADate); });
}

// Three cases: leaving every class deletes the pupil's relations, entering a first class creates
// those the class calls for, and moving between classes merges the two sets of stage/pillar pairs.
// The order of the tests matters, since a new class of 0 wins even when the old one is 0 too.
void TServiceRelationElevePilierDeCompetence::
    ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(uint32_t ANumeroEleve,
                                                            uint32_t ANumeroNouvelleClasse,
                                                            uint32_t ANumeroAncienneClasse) {
  TBaseXi& base = Base();
  if (ANumeroNouvelleClasse == 0) {
    // The true flag asks for locked results to be unlocked, and one failing relation does not stop
    // the others. The last relation removed at a stage takes the pupil's brevet row with it.
    SupprimerTableau(Relations().ListerRelationsDeLEleve(ANumeroEleve), true,
                     OOT_ContinuerSiErreur);
    return;
  }
  auto& classesPiliers = TableDeBase<TXiRelationClassePilierDeCompetence>(base);
  if (ANumeroAncienneClasse == 0) {
    for (uint32_t relation : classesPiliers.ListerRelationsDeLaClasse(ANumeroNouvelleClasse)) {
      // Held by value, so the pair stays fixed whatever the creations below do to the tables.
      const TypeRelationClassePilierDeCompetence article = classesPiliers.Donnees(relation);
      CreerPourServicesDeLEleve(ANumeroEleve, article.NumeroPilierDeCompetence,
                                article.NumeroPalier);
    }
    return;
  }
  // Both sets are read before anything is created. The pairs added to the new class just below are
  // therefore not in nouvelles, and the comparisons that follow still describe the situation
  // before the move.
  const auto anciennes = PairesDeLaClasse(base, ANumeroAncienneClasse);
  const auto nouvelles = PairesDeLaClasse(base, ANumeroNouvelleClasse);
  // The new class takes the pillars the pupil had in the old one; that gives its pupils theirs.
  for (const auto& [palier, pilier] : anciennes)
    if (!nouvelles.contains({palier, pilier})) {
      uint32_t cree = 0;
      ServiceDe<IServiceRelationClassePilierDeCompetence>(*this)->Creer(ANumeroNouvelleClasse,
                                                                        pilier, palier, cree);
    }
  // 0 means the base has no such pillar; the test on lve below then keeps a pair without a pillar
  // from being taken for it.
  const uint32_t lve = TableDeBase<TXiPilierDeCompetence>(base).PilierLVEA2();
  std::set<std::pair<uint32_t, uint32_t>> aCreer;
  // Example: the old class has pairs (1,5) and (1,6), the new one (1,6) and (1,7). The new class
  // receives (1,5), and the pupil gets relations for (1,7). If pillar 6 is the LVE one, (1,6) is
  // added as well and the flag becomes true.
  bool ancienneAvecLVE = false;
  for (const auto& paire : nouvelles)
    if (!anciennes.contains(paire)) aCreer.insert(paire);
  for (const auto& paire : anciennes)
    if (lve != 0 && paire.second == lve) {
      // LVE pairs are taken even when both classes have them, because the pupil's language
      // services may differ in the new class and each service needs its own relation.
      aCreer.insert(paire);
      ancienneAvecLVE = true;
    }
  // Pairs are unpacked as stage then pillar and passed as pillar then stage. Relations that
  // already exist are left alone by CreerSiAbsente.
  for (const auto& [palier, pilier] : aCreer)
    CreerPourServicesDeLEleve(ANumeroEleve, pilier, palier);
  // Without an LVE pair in the old class, no relation is removed on a move: those of the old
  // services stay.
  if (!ancienneAvecLVE) return;
  const auto& annee = ParametresDeBase<TParametresAnnee>(base);
  // Covers the whole school year, from its first to its last date, and not just the day of the
  // move.
  const TypeEnsembleCardinal services =
      RequetesExigeesDeBaseMrv<TRequetesServiceNotation>(base).ListerServicesDeLEleve(
          ANumeroEleve, annee.GetPremiereDate(), annee.GetDerniereDate());
  // The outdated numbers are gathered first and deleted afterwards, so the list being walked is
  // not altered. Deleting after the creations also matters: Supprimer drops the brevet row when it
  // removes the last relation at a stage, and a replacement created beforehand prevents that.
  std::vector<uint32_t> perimees;
  for (uint32_t relation : Relations().ListerRelationsDeLEleve(ANumeroEleve)) {
    const uint32_t service = Relations().GetService(relation);
    // A relation without a service (0) is kept, since it cannot be tied to a service the pupil has
    // left. The test covers all the pupil's relations, not just those on the LVE pillar.
    if (service != 0 && !services.Contains(service)) perimees.push_back(relation);
  }
  if (!perimees.empty()) SupprimerTableau(perimees, true, OOT_AnnulerSiErreur);
}

// Starts from the pupil's services for the LVE pillar, finds the classes behind each one, and
// creates a relation at each stage where such a class has that pillar.
void TServiceRelationElevePilierDeCompetence::AjouterLVE(uint32_t ANumeroEleve) {
  TBaseXi& base = Base();
  const uint32_t lve = TableDeBase<TXiPilierDeCompetence>(base).PilierLVEA2();
  if (lve == 0) return;
  auto& services = TableDeBase<TXiService>(base);
  auto& classesPiliers = TableDeBase<TXiRelationClassePilierDeCompetence>(base);
  for (uint32_t service : ServicesDeLElevePourPilier(base, ANumeroEleve, lve)) {
    // A number that no longer matches a service is skipped, because Donnees is read right after.
    if (!services.ArticleExiste(service)) continue;
    const TypeService article = services.Donnees(service);
    std::vector<uint32_t> classes;
    // A service is given either to one class or to a group. For a group, all its component classes
    // are examined, since any of them may carry the pillar.
    if (article.NumeroClasse != 0)
      classes.push_back(article.NumeroClasse);
    else
      classes = TableDeBase<TXiRelationGroupeComposante>(base)
                    .ClassesDeGroupe(article.NumeroGroupe)
                    .Items();
    // If a group joins classes 3 and 4 and both have the pillar at stage 2, the second class asks
    // for the same relation as the first, and CreerSiAbsente creates it once.
    for (uint32_t classe : classes)
      for (uint32_t relation : classesPiliers.ListerRelationsDeLaClasseEtDuPilier(classe, lve))
        CreerSiAbsente(ANumeroEleve, lve, classesPiliers.Donnees(relation).NumeroPalier, service);
  }
}

// Acts on a change of the subject's flag: true to false removes relations, false to true adds
// them, and equal values do nothing.
void TServiceRelationElevePilierDeCompetence::AjouterLVESurChangementStickerLVE(
    uint32_t ANumeroMatiere, bool AAncienneValeurLVE, bool ANouvelleValeurLVE) {
  if (AAncienneValeurLVE && !ANouvelleValeurLVE) {
    RetirerLVE(ANumeroMatiere);
    return;
  }
  if (AAncienneValeurLVE || !ANouvelleValeurLVE) return;
  TBaseXi& base = Base();
  const uint32_t lve = TableDeBase<TXiPilierDeCompetence>(base).PilierLVEA2();
  if (lve == 0) return;
  auto& services = TableDeBase<TXiService>(base);
  auto& classesPiliers = TableDeBase<TXiRelationClassePilierDeCompetence>(base);
  // Gathered as a set, so a class with several services in the subject is handled once. Services
  // with no class of their own do not contribute here.
  std::set<uint32_t> classes;
  for (uint32_t service : services.ListeNumeros())
    if (services.ArticleExiste(service) &&
        services.Donnees(service).NumeroMatiere == ANumeroMatiere &&
        services.Donnees(service).NumeroClasse != 0)
      classes.insert(services.Donnees(service).NumeroClasse);
  // For each stage where the class has the LVE pillar, the pupils attached to the class over the
  // year receive a relation for each of their services on that pillar.
  auto& eleves = RequetesExigeesDeBaseMrv<TRequetesEleve>(base);
  for (uint32_t classe : classes)
    for (uint32_t relation : classesPiliers.ListerRelationsDeLaClasseEtDuPilier(classe, lve)) {
      const uint32_t palier = classesPiliers.Donnees(relation).NumeroPalier;
      for (uint32_t eleve : eleves.ElevesDontClasseSurAnnee(classe).Items())
        CreerPourServicesDeLEleve(eleve, lve, palier);
    }
}

// Works in three passes: list the subject's services and those that can be cleared, hold back
// incomplete groups, then delete the relations of what is left. The separate passes are needed
// because one service's fate depends on others in its group that may come later in the list.
void TServiceRelationElevePilierDeCompetence::RetirerLVE(uint32_t AMatiere) {
  TBaseXi& base = Base();
  const uint32_t lve = TableDeBase<TXiPilierDeCompetence>(base).PilierLVEA2();
  if (lve == 0) return;
  auto& services = TableDeBase<TXiService>(base);
  auto& classesPiliers = TableDeBase<TXiRelationClassePilierDeCompetence>(base);
  auto& relations = Relations();
  // A service stays while one of its pupils' relations holds something or is referred to.
  const auto libre = [&](uint32_t AService) {
    // One relation that is filled in or referred to is enough to hold the service. A service
    // without relations counts as free, so it does not block its group.
    for (uint32_t relation : relations.ListerRelationsDuService(AService))
      if (relations.EstRenseignee(relation) || relations.EstReference(relation)) return false;
    return true;
  };
  // gardes holds the services whose relations may be deleted, not those to preserve; deLaMatiere
  // holds all the subject's services, including those that failed the test.
  std::set<uint32_t> gardes;
  std::vector<uint32_t> deLaMatiere;
  for (uint32_t service : services.ListeNumeros()) {
    if (!services.ArticleExiste(service) || services.Donnees(service).NumeroMatiere != AMatiere ||
        services.Donnees(service).GenreService != GS_Matiere)
      continue;
    deLaMatiere.push_back(service);
    const uint32_t classe = services.Donnees(service).NumeroClasse;
    // Both conditions count: a service whose class lacks the pillar stays out of gardes just like
    // one that holds results, and so holds back the rest of its group.
    if (classesPiliers.ClasseAvecPilier(classe, lve) && libre(service)) gardes.insert(service);
  }
  // A group's services go together or not at all.
  std::vector<uint32_t> aSupprimer;
  for (uint32_t service : gardes) {
    const uint32_t groupe = services.Donnees(service).NumeroGroupe;
    // Example: services 21 and 22 share group 8, and 22 has a filled relation. Only 21 is in
    // gardes, the search finds 22 missing, and neither loses its relations. A service without a
    // group (0) is decided alone.
    bool groupeEntier = true;
    if (groupe != 0)
      for (uint32_t autre : deLaMatiere)
        if (services.Donnees(autre).NumeroGroupe == groupe && !gardes.contains(autre))
          groupeEntier = false;
    if (!groupeEntier) continue;
    // Numbers are collected for a single deletion at the end, so the tests above run on relations
    // that are still complete.
    for (uint32_t relation : relations.ListerRelationsDuService(service))
      aSupprimer.push_back(relation);
  }
  if (!aSupprimer.empty()) SupprimerTableau(aSupprimer, true, OOT_ContinuerSiErreur);
}

// Clears the attached results, then the brevet links, then the relation itself. The steps follow
// the references: whatever points to the relation has to go or be unlinked before it does.
void TServiceRelationElevePilierDeCompetence::Supprimer(
    uint32_t ANumeroRelationElevePilierDeCompetence, bool ADeverrouiller) {
  const uint32_t numero = ANumeroRelationElevePilierDeCompetence;
  TBaseXi& base = Base();
  auto& relations = Relations();
  EnTransaction([&]() -> TRef<IResultat> {
    // Read at the start because the pupil and the stage are needed for the brevet row further
    // down; an unreadable relation also stops the deletion before anything is touched.
    TypeRelationElevePilierDeCompetence relation;
    relations.LireArticle(numero, relation);
    // Asks the table again at each call, which lets the same helper list what to delete and later
    // check what is left.
    const auto attaches = [&](TXiClientServeur_& ATable) {
      return relations.ArticlesReferencantDepuisTable(numero, &ATable);
    };
    // Results on elements have no lock, so no unlocking flag is passed, unlike the two deletions
    // that follow.
    if (const auto elements = attaches(TableDeBase<TXiRelationEleveElementPilier>(base));
        !elements.empty())
      ServiceDe<IServiceRelationEleveElementPilier>(*this)->SupprimerTableau(elements,
                                                                             OOT_AnnulerSiErreur);
    if (const auto items = attaches(TableDeBase<TXiRelationEleveCompetence>(base)); !items.empty())
      ServiceDe<IServiceRelationEleveCompetence>(*this)->SupprimerTableau(items, ADeverrouiller,
                                                                          OOT_AnnulerSiErreur);
    if (const auto sousItems = attaches(TableDeBase<TXiRelationEleveSousItem>(base));
        !sousItems.empty())
      ServiceDe<IServiceRelationEleveSousItem>(*this)->SupprimerTableau(sousItems, ADeverrouiller,
                                                                        OOT_AnnulerSiErreur);
    // Locked results kept by the cascades still need their anchor: the relation stays with them.
    if (!attaches(TableDeBase<TXiRelationEleveCompetence>(base)).empty() ||
        !attaches(TableDeBase<TXiRelationEleveSousItem>(base)).empty())
      return {};
    // Reached only when no item or sub-item result remains. Otherwise the early return above ends
    // normally, with the relation and its brevet link kept.
    auto& brevets = TableDeBase<TXiInfosBrevetEleve>(base);
    const TRef<IServiceInfosBrevetEleve> serviceBrevets =
        ServiceDe<IServiceInfosBrevetEleve>(*this);
    // Unlinked before the deletion so that no brevet row points to a missing relation. A link of 0
    // is also what Creer looks for when it attaches a new LVE relation.
    for (uint32_t brevet : brevets.ListerParRelationElevePilier(numero))
      serviceBrevets->ModifierRelationElevePilier(brevet, 0);
    // The relation is still in the table here, so a count of 1 means it is the last one for this
    // pupil and stage and the brevet row goes too. With 2, another pillar still needs that row.
    // Moving this test after the deletion would change the count to look for.
    if (relations.ListerRelationsDeLEleveAuPalier(relation.NumeroEleve, relation.NumeroPalier)
            .size() == 1)
      if (const uint32_t brevet =
              brevets.ChercherInfos(relation.NumeroEleve, relation.NumeroPalier);
          brevet != 0)
        serviceBrevets->Supprimer(brevet);
    relations.Supprimer(numero);
    return {};
  });
}

TRef<IResultat> TServiceRelationElevePilierDeCompetence::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelations, bool ADeverrouiller,
    TypeOptionOperationTableau AOption) {
  // Each relation is deleted by Supprimer in its own turn, with its cascade; a relation kept for
  // its locked results raises no error there.
  return SupprimerTableauService(ATableauRelations, AOption, Relations(),
                                 [&](uint32_t ARelation) { Supprimer(ARelation, ADeverrouiller); });
}

// Links each number parameter to its table by method and parameter name. The strings must follow
// the interface letter for letter, and this includes the long class-change name, whose spelling
// has to stay as declared.
void TServiceRelationElevePilierDeCompetence::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationElevePilierDeCompetence>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TBaseXi& base = Base();
  const TXiClientServeur_* relations = &Relations();
  DeclarerArticleService(description, "CreerSurModele", "ARelationElevePilierDeCompetence",
                         RuzBase(), relations);
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), relations);
  for (const char* methode : {"ModifierService", "ModifierNiveauDAcquisition",
                              "ModifierObservation", "ModifierDate", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroRelationElevePilierDeCompetence",
                                 RuzBase(), relations);
  // Observation has no array form in this service, so three array methods are listed here.
  for (const char* methode :
       {"ModifierNiveauDAcquisitionTableau", "ModifierDateTableau", "SupprimerTableau"})
    DeclarerNumeroArticleService(description, methode, "ATableauRelations.Elements", RuzBase(),
                                 relations);
  // These methods all name the pupil ANumeroEleve, which allows one loop; a parameter with a
  // different name would need its own call.
  for (const char* methode :
       {"Creer", "ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse", "AjouterLVE"})
    DeclarerNumeroArticleService(description, methode, "ANumeroEleve", RuzBase(),
                                 &TableDeBase<TXiEleve>(base));
  DeclarerNumeroArticleService(description, "Creer", "ANumeroPilierDeCompetence", RuzBase(),
                               &TableDeBase<TXiPilierDeCompetence>(base));
  DeclarerNumeroArticleService(description, "Creer", "ANumeroPalier", RuzBase(),
                               &TableDeBase<TXiPalier>(base));
  for (const char* methode : {"Creer", "ModifierService"})
    DeclarerNumeroArticleService(description, methode, "ANumeroService", RuzBase(),
                                 &TableDeBase<TXiService>(base));
  for (const char* methode : {"ModifierNiveauDAcquisition", "ModifierNiveauDAcquisitionTableau"})
    DeclarerNumeroArticleService(description, methode, "ANumeroNiveauDAcquisition", RuzBase(),
                                 &TableDeBase<TXiNiveauDAcquisition>(base));
  // The old and the new class are two parameters of one method, so here the loop runs over
  // parameter names instead of methods.
  for (const char* parametre : {"ANumeroNouvelleClasse", "ANumeroAncienneClasse"})
    DeclarerNumeroArticleService(description,
                                 "ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse",
                                 parametre, RuzBase(), &TableDeBase<TXiClasse>(base));
  DeclarerNumeroArticleService(description, "AjouterLVESurChangementStickerLVE", "ANumeroMatiere",
                               RuzBase(), &TableDeBase<TXiMatiere>(base));
}

}  // namespace calvane
