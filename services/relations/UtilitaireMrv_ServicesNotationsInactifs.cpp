/*
 * Resolves a selection of teachers, classes or subjects to course numbers, then turns each course
 * into its list of fictitious services. GetInfosCoursDeCours answers from the cache and sends only
 * absent or invalidated courses to CalculerInfosCours. That step can first split courses and
 * generate groups inside a transaction, reads the outcome through RemplirInfosCours, then commits,
 * or rolls back in simulation. The table events only mark courses as invalid, so a change costs
 * nothing until the next request. The static helpers at the end are independent of the cache and
 * decide whether a service's group may be deleted.
 */
#include "services/relations/UtilitaireMrv_ServicesNotationsInactifs.h"

#include <set>

#include "foundation/base/BaseXi.h"
#include "foundation/transactions/Transaction.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/Requetes_EmploiDuTemps.h"
#include "schooldata/cours/Requetes_GAEV.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/ressources/TableMrv_ModificationRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/ArrondiDelphi.h"
#include "services/relations/UtilitaireMrv_ImportExport.h"

namespace calvane {

namespace {

// Bank holidays and history copies: the weeks a course is lost for in the grading context.
constexpr TypeCausesAnnulationCours kCausesPerdues{cacJourFerie, cacHistorique};
// Used for the searches by teacher and by class, which are wider than the search by subject: that
// one keeps normal and historical courses only.
constexpr TypeEnsembleStatut kTousStatuts{EnseignementNormal,       ConseilDeClasse,
                                          EnseignementRemplacement, EnseignementAnnule,
                                          EnseignementPermanence,   EnseignementHistorique};
// The anomaly test's context of the grading services.
constexpr int32_t kContexteNotation = 4;

std::vector<uint32_t> Croissants(const TypeEnsembleCardinal& AEnsemble) {
  return AEnsemble.Items();
}

}  // namespace

// The subscription is dropped outside simulation, because the cache is then emptied at each
// request and has nothing to invalidate. The initialisers read the parameters and not the fields:
// FAbonnementBaseXi is declared before FModeSimulation, which has no value yet when it is set.
TCacheCoursPourServicesInactifs::TCacheCoursPourServicesInactifs(TBaseXi& ABaseXi,
                                                                 bool AModeSimulation,
                                                                 bool AAbonnementBaseXi,
                                                                 bool ACreerGroupesManquants,
                                                                 bool ATraiterCoursGAEV)
    : FBaseXi(ABaseXi),
      FAbonnementBaseXi(AAbonnementBaseXi && AModeSimulation),
      FModeSimulation(AModeSimulation),
      FTraiterCoursGAEV(ATraiterCoursGAEV),
      FCreerGroupesManquants(ACreerGroupesManquants),
      FAvecCache(AModeSimulation) {
  if (FAbonnementBaseXi) GererAbonnement(true);
}

// The callbacks hold this object's address, so they must be withdrawn before it goes away.
TCacheCoursPourServicesInactifs::~TCacheCoursPourServicesInactifs() {
  if (FAbonnementBaseXi) GererAbonnement(false);
}

// Both branches name the same table, operation, row 0 and callback, so that the removal designates
// exactly what was registered. A subscription added to one branch needs its counterpart in the
// other.
void TCacheCoursPourServicesInactifs::GererAbonnement(bool AAbonner) {
  auto& publisher = FBaseXi.Publisher();
  const auto surCours =
      TypeCallbackNotification::Methode<&TCacheCoursPourServicesInactifs::SurEvenementCours>(this);
  const auto surLien =
      TypeCallbackNotification::Methode<&TCacheCoursPourServicesInactifs::SurEvenementLien>(this);
  const TCustomXi* cours = &TableDeBase<TXiCours>(FBaseXi);
  const TCustomXi* liens = &TableDeBase<TXiRelationCoursRessource>(FBaseXi);
  if (AAbonner) {
    publisher.AbonnerATable(cours, cNotifGenerique, 0, surCours);
    publisher.AbonnerATable(liens, cNotifGenerique, 0, surLien);
  } else {
    publisher.DesabonnerDeTable(cours, cNotifGenerique, 0, surCours);
    publisher.DesabonnerDeTable(liens, cNotifGenerique, 0, surLien);
  }
}

// Creations are ignored, since a new course is not in FCacheCours and gets computed anyway. A
// deleted course is marked too: if its number is used again, the mark forces a new computation.
void TCacheCoursPourServicesInactifs::SurEvenementCours(TPublisher&, const TypeSegments& AEvenement,
                                                        std::any&) {
  int32_t article = 0;
  const TypeOperation operation = TPublisherStd::OpEtArticle(AEvenement, article);
  // Zero or less names no row, and a negative number would become a huge one in the cast below.
  if (article <= 0) return;
  if (operation == cNotifApresModification || operation == cNotifAvantSuppression)
    FInvaliderCours.Add(static_cast<uint32_t>(article));
}

// A link moved from course 12 to course 15 marks 12 on the event before the change and 15 on the
// one after it. Creation is heard after and deletion before, the moments when the row can be read.
void TCacheCoursPourServicesInactifs::SurEvenementLien(TPublisher&, const TypeSegments& AEvenement,
                                                       std::any&) {
  int32_t article = 0;
  const TypeOperation operation = TPublisherStd::OpEtArticle(AEvenement, article);
  if (article <= 0) return;
  // Before a change the row still names the course the link leaves; after it, the one it joins.
  if (operation != cNotifApresCreation && operation != cNotifAvantModification &&
      operation != cNotifApresModification && operation != cNotifAvantSuppression)
    return;
  auto& liens = TableDeBase<TXiRelationCoursRessource>(FBaseXi);
  const auto numero = static_cast<uint32_t>(article);
  if (!liens.ArticleExiste(numero)) return;
  FInvaliderCours.Add(liens.Donnees(numero).NumeroCours);
}

// Only records the numbers; the work is done when one of these courses is next requested. Without
// the cache the marks have no effect, as ViderCache drops them at the start of the request.
void TCacheCoursPourServicesInactifs::MarquerCoursInvalides(
    const std::vector<uint32_t>& ANumerosCours) {
  for (const uint32_t cours : ANumerosCours) FInvaliderCours.Add(cours);
}

bool TCacheCoursPourServicesInactifs::EstCoursGAEV(uint32_t ACours) {
  return RequetesExigeesDeBaseMrv<TRequetesGAEV>(FBaseXi).EstCoursGAEV(ACours, false);
}

// The set merges the answers, so a course shared by two of the requested teachers appears once.
TypeEnsembleCardinal TCacheCoursPourServicesInactifs::CoursDesRessources(
    TypeGenreRessource AGenre, const std::vector<uint32_t>& ARessources) {
  auto& emploi = RequetesExigeesDeBaseMrv<TRequetesEmploiDuTemps>(FBaseXi);
  auto& cours = TableDeBase<TXiCours>(FBaseXi);
  TypeEnsembleCardinal resultat;
  for (const uint32_t ressource : ARessources)
    for (const uint32_t numero : emploi.CoursDeRessourceDansDomaine(
             AGenre, ressource, kTousStatuts, kCausesPerdues, TypeDomaine::Plein())) {
      // RemplirInfosCours gives no service to a parent course either; leaving it out here spares
      // the computation.
      if (cours.Donnees(numero).Parente == CoursPere) continue;
      if (!FTraiterCoursGAEV && EstCoursGAEV(numero)) continue;
      resultat.Add(numero);
    }
  return resultat;
}

// The table's lookup by subject takes neither statuses nor lost weeks, so those conditions are
// tested here one by one for each course.
TypeEnsembleCardinal TCacheCoursPourServicesInactifs::CoursDesMatieres(
    const std::vector<uint32_t>& AMatieres) {
  auto& emploi = RequetesExigeesDeBaseMrv<TRequetesEmploiDuTemps>(FBaseXi);
  auto& cours = TableDeBase<TXiCours>(FBaseXi);
  TypeEnsembleCardinal resultat;
  for (const uint32_t matiere : AMatieres)
    for (const uint32_t numero : cours.NumerosCoursDeMatiere(matiere)) {
      const TypeCours& article = cours.Donnees(numero);
      if (article.Parente == CoursPere) continue;
      if (article.StatutCours != EnseignementNormal &&
          article.StatutCours != EnseignementHistorique)
        continue;
      const TypeEtatCours etat = cours.EtatCours(numero);
      if (etat != Impose && etat != Pose) continue;
      if (!FTraiterCoursGAEV && EstCoursGAEV(numero)) continue;
      // A course whose weeks all fall under the lost causes has nothing left to grade and is left
      // out.
      if (emploi.DomaineEffectifCours(numero, TypeDomaine::Plein(), kCausesPerdues).EstVide())
        continue;
      resultat.Add(numero);
    }
  return resultat;
}

void TCacheCoursPourServicesInactifs::GetInfosCoursDeSelection(
    TypeGenreRessourceEx AGenreSelection, const std::vector<uint32_t>& ASelection,
    TDictionnaireInfosCours& AInfosCours) {
  TypeEnsembleCardinal cours;
  // An invalid kind or an empty selection leaves the set empty, yet the call at the end still
  // runs, because it is what empties AInfosCours.
  if (AGenreSelection != InvalideEx && !ASelection.empty()) {
    switch (AGenreSelection) {
      case ProfesseurEx:
        cours = CoursDesRessources(Professeur, ASelection);
        break;
      case ClasseEx:
        cours = CoursDesRessources(Classe, ASelection);
        break;
      case MatiereEx:
        cours = CoursDesMatieres(ASelection);
        break;
      default:
        break;
    }
  }
  GetInfosCoursDeCours(Croissants(cours), AInfosCours);
}

// With courses 4 and 7 in the cache, 7 marked invalid, a request for 4, 7 and 9 computes 7 and 9
// only, then answers for all three from FCacheInfosCours. A course that yields no service has no
// entry in the answer.
void TCacheCoursPourServicesInactifs::GetInfosCoursDeCours(
    const std::vector<uint32_t>& ANumerosCours, TDictionnaireInfosCours& AInfosCours) {
  AInfosCours.clear();
  auto& table = TableDeBase<TXiCours>(FBaseXi);
  TypeEnsembleCardinal demandes;
  // Zeros, unknown numbers and duplicates disappear here.
  for (const uint32_t numero : ANumerosCours)
    if (numero != 0 && table.ArticleExiste(numero)) demandes.Add(numero);
  // Even without caching between calls, the computation leaves its lists in FCacheInfosCours, so
  // what the previous request left must go first.
  if (!FAvecCache) ViderCache();
  if (demandes.Count() == 0) return;
  std::vector<uint32_t> aCalculer;
  for (const uint32_t cours : demandes) {
    if (!FTraiterCoursGAEV && EstCoursGAEV(cours)) continue;
    if (FAvecCache && FCacheCours.Contains(cours) && !FInvaliderCours.Contains(cours)) continue;
    aCalculer.push_back(cours);
    // The old list and the mark go before the computation starts. A mark set while it runs is
    // therefore kept, and forces another computation at the next request.
    OublierCours(cours);
  }
  if (!aCalculer.empty()) CalculerInfosCours(aCalculer);
  for (const uint32_t cours : demandes) {
    const auto trouve = FCacheInfosCours.find(cours);
    if (trouve == FCacheInfosCours.end()) continue;
    // The caller receives its own copy, which later invalidations do not touch.
    AInfosCours[cours] = std::make_unique<TListeInfosServicesFictifs>(*trouve->second);
  }
}

void TCacheCoursPourServicesInactifs::ViderCache() {
  FCacheCours = TypeEnsembleCardinal();
  FCacheInfosCours.clear();
  FInvaliderCours = TypeEnsembleCardinal();
}

// The three containers must stay in step: a course left in FCacheCours without its list would be
// answered as having no service.
void TCacheCoursPourServicesInactifs::OublierCours(uint32_t ACours) {
  FCacheCours.Remove(ACours);
  FCacheInfosCours.erase(ACours);
  FInvaliderCours.Remove(ACours);
}

// With group creation on, the order is split, generate groups, read the lists, then close the
// transaction. The lists must be read before the close, since a rollback removes the groups and
// pieces they describe.
void TCacheCoursPourServicesInactifs::CalculerInfosCours(const std::vector<uint32_t>& ACours) {
  if (ACours.empty()) return;
  if (!FCreerGroupesManquants) {
    RemplirInfosCours(ACours);
    return;
  }
  auto& table = TableDeBase<TXiCours>(FBaseXi);
  std::vector<uint32_t> aFractionner;
  for (const uint32_t cours : ACours) {
    if (!table.ArticleExiste(cours)) continue;
    const TypeCours& article = table.Donnees(cours);
    // Child courses and historical ones are never split, but they still go through the group
    // generation below.
    if (article.Parente != CoursFils && article.StatutCours != EnseignementHistorique)
      aFractionner.push_back(cours);
  }
  TRef<ITransactionBase> transaction;
  FBaseXi.CreerTransaction(FModeSimulation, transaction);
  // Clearing the reference tells the outer handler that the rollback is done: if the correction of
  // the groups raises afterwards, the exception is passed on without a second rollback.
  const auto annuler = [&] {
    if (transaction) transaction->Rollback();
    transaction = nullptr;
  };
  try {
    // Starts from the requested courses and gains those born of the split, so that both receive
    // their groups. If the split raises, the insertion is not reached and only the requested
    // courses go on.
    std::set<uint32_t> traites(ACours.begin(), ACours.end());
    try {
      if (!aFractionner.empty()) {
        std::vector<uint32_t> crees, echecs;
        FractionnerCoursSurDomainesHomogenes(FBaseXi, aFractionner, false, crees, echecs);
        traites.insert(crees.begin(), crees.end());
      }
    } catch (...) {
      // The courses are computed as they stand.
    }
    // Kept apart from the split, so that a failure of one step does not prevent the other, nor the
    // reading of the lists.
    try {
      std::vector<uint32_t> groupes;
      GenererGroupesManquants(FBaseXi, {traites.begin(), traites.end()}, groupes);
    } catch (...) {
    }
    // Comes after the group generation because giving the lock back also compacts every course.
    if (!aFractionner.empty() && !FModeSimulation) RelancerCompactageCours(FBaseXi);
    RemplirInfosCours(ACours);
    if (!FModeSimulation) {
      if (transaction) transaction->Commit();
      transaction = nullptr;
    } else {
      annuler();
      // Must follow the rollback: it asks the table which groups still exist.
      CorrigerGroupesFictifs();
    }
  } catch (...) {
    if (transaction) {
      annuler();
      // Lists filled before the failure remain in the cache and may name groups that the rollback
      // has just removed.
      if (FModeSimulation) CorrigerGroupesFictifs();
    }
    throw;
  }
}

// A piece gives a service when it meets the course's potential weeks, passes the anomaly test, has
// a teacher, and comes down to exactly one class or one group with no part left over. Pieces
// failing a condition are skipped without affecting the others.
void TCacheCoursPourServicesInactifs::RemplirInfosCours(const std::vector<uint32_t>& ACours) {
  auto& table = TableDeBase<TXiCours>(FBaseXi);
  auto& liens = TableDeBase<TXiRelationCoursRessource>(FBaseXi);
  auto& compositions = TableDeBase<TXiRelationGroupeComposante>(FBaseXi);
  auto& groupes = TableDeBase<TXiGroupe>(FBaseXi);
  auto& parties = TableDeBase<TXiPartieDeClasse>(FBaseXi);
  auto& emploi = RequetesExigeesDeBaseMrv<TRequetesEmploiDuTemps>(FBaseXi);
  const auto& grille = ParametresDeBase<TParametresGrille>(FBaseXi);
  for (const uint32_t cours : ACours) {
    if (!table.ArticleExiste(cours)) continue;
    ++FNombreCalculs;
    // Recorded before any test, so that a course without services also counts as computed and is
    // not calculated again at each request.
    FCacheCours.Add(cours);
    const TypeCours article = table.Donnees(cours);
    if (article.Parente == CoursPere) continue;
    TypeListeDomaine morceaux;
    DomainesHomogenesDeCours(FBaseXi, cours, false, morceaux);
    auto liste = std::make_unique<TListeInfosServicesFictifs>();
    for (int32_t i = 0; i < morceaux.Count(); ++i) {
      const TypeDomaine morceau = morceaux.GetVal(i);
      const TypeDomaine semaines = morceau * article.DomainePotentiel;
      if (semaines.EstVide()) continue;
      // The first week stands for the whole piece, whose counted resources are the same from end
      // to end.
      if (emploi.RefusCoursSemaine(cours, semaines.PremiereSemaine(), false, kContexteNotation) !=
          0)
        continue;
      TypeEnsemblesRessources ressources = liens.RessourcesDeCoursParGenre(cours, semaines);
      if (ressources[Professeur].Count() == 0) continue;
      // Without this a group would be counted beside its own members. A group of classes 3 and 4
      // linked together with both classes counts 1 + 2 = 3 before and 1 after, so the piece is
      // kept; the two classes without a group count 2 and are refused.
      RetirerComposantesDesGroupes(FBaseXi, ressources);
      if (ressources[Groupe].Count() + ressources[Classe].Count() != 1 ||
          ressources[PartieDivision].Count() != 0)
        continue;
      TypeInfosServiceFictif infos;
      infos.NumeroMatiere = article.NumeroMatiere;
      // The service carries the whole piece; its intersection with the potential weeks serves only
      // for the tests above.
      infos.Domaine = morceau;
      infos.Professeurs = ressources[Professeur];
      if (ressources[Groupe].Count() == 1) {
        const uint32_t groupe = ressources[Groupe].GetVal(0);
        infos.NumeroGroupe = groupe;
        // Rank and name are stored while the group exists, because after a simulated run its
        // number no longer leads to them.
        infos.RangGroupeFictif = static_cast<uint32_t>(groupes.RangParNom(groupe));
        infos.NomGroupeFictif = groupes.Nom(groupe, false);
        for (const TypeGenreRessourceEtNumero& composante :
             compositions.EnsembleComposantes(groupe)) {
          if (composante.Genre == Classe) {
            infos.Classes.Add(composante.Numero);
            infos.ComposantesClasseDuGroupe.Add(composante.Numero);
          } else if (composante.Genre == PartieDivision) {
            infos.Parties.Add(composante.Numero);
            // For a group made of class 3 and a part of class 5, Classes holds 3 and
            // ComposantesClasseDuGroupe holds 3 and 5. A part without a row adds no class.
            if (parties.ArticleExiste(composante.Numero))
              infos.ComposantesClasseDuGroupe.Add(parties.Donnees(composante.Numero).NumeroClasse);
          }
        }
      } else {
        infos.NumeroClasse = ressources[Classe].GetVal(0);
      }
      const TypeDuree lecon = grille.DureeDePlaces(static_cast<int32_t>(article.Duree));
      // A one-hour lesson counts one hour when the course runs in both weeks, and half an hour
      // when it has any other period.
      infos.HeuresEnseignees = article.Periode == SemaineAB
                                   ? lecon
                                   : TypeDuree(MoitieDureeEnMinutes(static_cast<double>(lecon)));
      liste->push_back(std::move(infos));
    }
    // An empty list is never stored: a missing entry is how GetInfosCoursDeCours recognises a
    // course without services.
    if (liste->empty())
      FCacheInfosCours.erase(cours);
    else
      FCacheInfosCours[cours] = std::move(liste);
  }
}

// Keeps the number of a group that exists and drops its name; for a group gone with the rollback
// it does the reverse. It goes over the whole cache, but entries already settled lack one of the
// two and are skipped.
void TCacheCoursPourServicesInactifs::CorrigerGroupesFictifs() {
  auto& groupes = TableDeBase<TXiGroupe>(FBaseXi);
  for (auto& [cours, liste] : FCacheInfosCours)
    for (TypeInfosServiceFictif& infos : *liste) {
      if (infos.NomGroupeFictif.empty() || infos.NumeroGroupe == 0) continue;
      if (groupes.ArticleExiste(infos.NumeroGroupe))
        infos.NomGroupeFictif.clear();
      else
        infos.NumeroGroupe = 0;
    }
}

// The group must have been made by distribution and must not be a GAEV group; the search for
// references comes last, once the simple refusals are exhausted.
bool TUtilitaireServicesInactifs::LeGroupeDuServicePeutEtreSupprime(TBaseXi& ABaseXi,
                                                                    const TypeService& AService,
                                                                    bool AVerifierTableService) {
  if (AService.NumeroGroupe == 0 || AService.GenreService != GS_Matiere) return false;
  if (AService.NumeroClasse != 0) return false;
  auto& groupes = TableDeBase<TXiGroupe>(ABaseXi);
  if (!groupes.ArticleExiste(AService.NumeroGroupe) ||
      !groupes.Donnees(AService.NumeroGroupe).CreeParRepartition)
    return false;
  if (RequetesExigeesDeBaseMrv<TRequetesEleve>(ABaseXi).EstGroupeGAEV(AService.NumeroGroupe))
    return false;
  std::vector<TXiClientServeur_*> ignorees = {&TableDeBase<TXiRelationGroupeComposante>(ABaseXi),
                                              &TableDeBase<TXiRelationCoursRessource>(ABaseXi),
                                              &TableDeBase<TXiModificationRessource>(ABaseXi)};
  // When AVerifierTableService is true the services table is not ignored, so a stored service that
  // names the group is enough to keep it.
  if (!AVerifierTableService) ignorees.push_back(&TableDeBase<TXiService>(ABaseXi));
  return !groupes.EstReferenceHorsTables(AService.NumeroGroupe, ignorees);
}

bool TUtilitaireServicesInactifs::LeGroupeDuServicePeutEtreSupprime(TBaseXi& ABaseXi,
                                                                    uint32_t ANumeroService,
                                                                    bool AVerifierTableService) {
  auto& services = TableDeBase<TXiService>(ABaseXi);
  // An unknown service gives false, so nothing is deleted on its account.
  if (!services.ArticleExiste(ANumeroService)) return false;
  return LeGroupeDuServicePeutEtreSupprime(ABaseXi, services.Donnees(ANumeroService),
                                           AVerifierTableService);
}

}  // namespace calvane
