// A pupil's class parts and groups: entering and leaving a part between two dates, a group
// joined and left through the part of the pupil's class among its components, and the week
// variants of the date operations.

#include <algorithm>
#include <cmath>
#include <set>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/basestockee/ResultatBase.h"
#include "foundation/erreurs/Resultat.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "schooldata/competences/Requetes_Competence.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/cours/Requetes_CoursDeRessource.h"
#include "schooldata/cours/Requetes_EmploiDuTemps.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/groupes/Requetes_Groupe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/administration/OperationTableau.h"
#include "services/cours/ServiceMrv_AnnulationCours.h"
#include "services/interfaces/competences/ServiceEvaluation.h"
#include "services/interfaces/notation/ServiceNoteDEleve.h"
#include "services/ressources/ImplServiceMrv_GestionRessourcesDEleve.h"
#include "services/structure/AuxServiceMrv_GestionGroupe.h"
#include "services/structure/NotificationChgtZAV.h"
#include "services/structure/ServiceMrv_GestionParties.h"
#include "services/structure/ServiceMrv_PartieDeClasse.h"
#include "services/structure/ServiceMrv_Partition.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/substituts/VerrouFairePlace.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/competences/ServiceRelationElevePilierDeCompetence.h"
#include "storage/tables/eleves/ServiceRelationRessourceEleveMrv.h"
#include "storage/tables/eleves/ServiceSubstitut.h"

namespace calvane {

namespace {

// Only the shared partition of a class takes this name; a partition made for a GAEV group takes
// the group's name instead, as CreerPartieGeneree shows.
constexpr char kNomPartitionGeneree[] = "Calvane";
// The kinds of change told to the timetable's listener.
constexpr int32_t kChgtZAVPartiesGAEV = 2;
// Sent when the part entered or left is not GAEV.
constexpr int32_t kChgtZAVParties = 3;

// A TDateTime counts days, with the time of day as its fraction, so the floor keeps the day alone:
// 45000.75 becomes 45000. Two moments of one day compare equal only after this.
TDateTime JourDe(TDateTime ADate) {
  return std::floor(ADate);
}

// Every cause of cancellation but the holidays: a course off on a holiday has no room to make.
constexpr TypeCausesAnnulationCours kCausesHorsJoursFeries{
    cacAbsence,        cacManuelle,        cacPourFairePlace, cacTemporaire,          cacSubstitut,
    cacSessionConseil, cacConseilDeClasse, cacHistorique,     cacCalvaneSuperposition};

// A pupil entering a part may now clash in its courses and in those of the resources linked to
// it: each is marked as making room wherever it takes place, and the make-room rules then keep
// only the cancellations the clashes need.
void MarquerCoursDePartiePourFairePlace(TBaseXi& ABase, uint32_t APartie, TDateTime AD1,
                                        TDateTime AD2) {
  // The two dates choose which courses are looked at, but the marking itself covers every week in
  // which such a course takes place. When one of the queries or the cancellation table is not
  // there, nothing is marked and the entry into the part goes on.
  auto& base = dynamic_cast<TBaseXiMrv&>(ABase);
  auto* coursDeRessource = base.Requetes<TRequetesCoursDeRessource>();
  auto* emploiDuTemps = base.Requetes<TRequetesEmploiDuTemps>();
  auto* annulations = TableDeBaseSiPresente<TXiAnnulationCours>(ABase);
  if (coursDeRessource == nullptr || emploiDuTemps == nullptr || annulations == nullptr) return;
  const TypeDomaine semaines =
      ParametresDeBase<TParametresAnnee>(ABase).DomaineEntreDates(AD1, AD2);
  const TypeEnsembleStatut statuts{EnseignementNormal,       ConseilDeClasse,
                                   EnseignementRemplacement, EnseignementAnnule,
                                   EnseignementPermanence,   EnseignementHistorique};
  const TypeEnsembleCardinal cours = coursDeRessource->CoursDeRessourceEtLiees(
      TypeDateEffet::MakeEntre(AD1, AD2), PartieDivision, false, semaines, statuts, APartie);
  if (cours.Count() == 0) return;
  const TRef<IServiceAnnulationCours> service = ServiceDeBase<IServiceAnnulationCours>(&ABase);
  const TRef<IServiceSubstitut> substituts = ServiceDeBase<IServiceSubstitut>(&ABase);
  for (const uint32_t numero : cours.Items()) {
    // Weeks that already carry this cause are taken out first, so a second entry into the same
    // part does not add them again. For a course that takes place on weeks 3 to 8 and is already
    // marked on 3 to 5, only 6 to 8 are added.
    const TypeDomaine dejaMarquees =
        annulations->DomaineAnnulationDeCoursEtCause(numero, cacPourFairePlace, 0);
    const TypeDomaine aMarquer =
        emploiDuTemps->DomaineEffectifCours(numero, TypeDomaine::Plein(), kCausesHorsJoursFeries) -
        dejaMarquees;
    if (aMarquer.EstVide()) continue;
    if (service) service->AjouterPourLeCours(numero, cacPourFairePlace, 0, aMarquer);
    if (substituts) substituts->MettreAJourAnnulationsPourFairePlace(aMarquer);
  }
}

// A pupil entering a language group is given that group's language pillar.
void AjouterPilierLangueDesGroupes(TBaseXi& ABase, uint32_t AEleve, uint32_t APartie) {
  // Runs as the last step of an entry and stays silent when it has nothing to work on: a missing
  // table or a language pillar numbered 0 ends it without an error.
  auto* requetes = dynamic_cast<TBaseXiMrv&>(ABase).Requetes<TRequetesCompetence>();
  auto* piliers = TableDeBaseSiPresente<TXiPilierDeCompetence>(ABase);
  auto* services = TableDeBaseSiPresente<TXiService>(ABase);
  if (requetes == nullptr || piliers == nullptr || services == nullptr) return;
  const uint32_t langue = piliers->PilierLVEA2();
  if (langue == 0) return;
  for (const uint32_t groupe : TableDeBase<TXiRelationGroupeComposante>(ABase).GroupesDeComposante(
           PartieDivision, APartie)) {
    // One service of the group tied to the language pillar is enough. Groups without such a
    // service are passed over, and the search goes on with the other groups that hold the part.
    const std::vector<uint32_t> servicesDuGroupe = services->ListerServicesDeGroupe(groupe, true);
    if (std::none_of(servicesDuGroupe.begin(), servicesDuGroupe.end(), [&](uint32_t AService) {
          return requetes->PilierDuService(AService) == langue;
        }))
      continue;
    if (const TRef<IServiceRelationElevePilierDeCompetence> relations =
            ServiceDeBase<IServiceRelationElevePilierDeCompetence>(&ABase))
      relations->AjouterLVE(AEleve);
  }
}

// Keeps the order in which numbers were first met and searches the whole list each time, which
// suits the short lists of classes, parts and groups built here.
void AjouterUnique(std::vector<uint32_t>& AListe, uint32_t ANumero) {
  if (std::find(AListe.begin(), AListe.end(), ANumero) == AListe.end()) AListe.push_back(ANumero);
}

// A transaction closed by hand: abandoned unless validated, also when an exception leaves. A
// trial opens it as a simulation, so that what watches the base's changes knows it is one.
class TTransactionManuelle {
 public:
  // The service fills FTransaction. From then on every way out of the scope that does not go
  // through Valider undoes the changes, early returns included, and the group operations rely on
  // that.
  TTransactionManuelle(const TServiceBaseTransactionnel& AService, bool AEssai) {
    AService.OuvrirTransaction(AEssai, FTransaction);
  }
  ~TTransactionManuelle() { Abandonner(); }
  TTransactionManuelle(const TTransactionManuelle&) = delete;
  TTransactionManuelle& operator=(const TTransactionManuelle&) = delete;
  void Valider() {
    // The reference is dropped only after the commit has succeeded. After a commit the destructor
    // finds nothing to undo; if Commit throws, the transaction is still held and the destructor
    // rolls it back.
    if (FTransaction) FTransaction->Commit();
    FTransaction.Reset();
  }
  // May be called by hand and then again by the destructor: the first call releases the
  // transaction, so the second does nothing.
  void Abandonner() {
    try {
      if (FTransaction) FTransaction->Rollback();
    } catch (...) {  // NOLINT(bugprone-empty-catch): an undo never raises out of a scope
    }
    FTransaction.Reset();
  }

 private:
  TRef<ITransactionBase> FTransaction;
};

// A part the service made itself for a group.
bool PartieGeneree(TBaseXi& ABase, uint32_t APartie) {
  // Only parts of these two kinds may be deleted once no pupil is left in them. Parts of another
  // kind stay, even empty.
  const TypeGenreGenerationAutomatiquePartie genre =
      TableDeBase<TXiPartieDeClasse>(ABase).Donnees(APartie).GenerationAutomatique;
  return genre == GAPCalvaneNonGAEV || genre == GACalvaneGAEV;
}

}  // namespace

// Returns the pupil's stays in a class or part, cut to AD1 and AD2. A link from 10 to 20 looked up
// between 15 and 30 gives 15 to 20. The list is empty when he is never there, and most callers
// take that as their test of presence.
TTableauIntervalDateTime TServiceGestionRessourcesDeleve::PeriodesDansRessource(
    uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, TDateTime AD1, TDateTime AD2) {
  TTableauIntervalDateTime periodes;
  for (const uint32_t numero :
       Liens().RelationsDEleveEtRessource(AEleve, AGenre, ARessource, AD1, AD2)) {
    const TypeRelationRessourceEleve& relation = Liens().Donnees(numero);
    const TDateTime debut = std::max(AD1, relation.DateDebut);
    const TDateTime fin = std::min(AD2, relation.DateFin);
    // A link that ends up reversed after the cut has no day in common with the dates and is left
    // out.
    if (debut <= fin) periodes.push_back({debut, fin});
  }
  return NormaliserIntervalles(periodes);
}

// Gives each class once, in rising order of its number, whatever the number of stays in it. An
// empty result is how the callers recognise a pupil without a class.
std::vector<uint32_t> TServiceGestionRessourcesDeleve::ClassesEntre(uint32_t AEleve, TDateTime AD1,
                                                                    TDateTime AD2) {
  std::vector<uint32_t> classes;
  for (const uint32_t numero :
       Liens().RelationsDEleveDeGenre(AEleve, TypeGenreRessource::Classe, AD1, AD2))
    AjouterUnique(classes, Liens().Donnees(numero).NumeroRessource);
  std::sort(classes.begin(), classes.end());
  return classes;
}

// Being GAEV belongs to the partition, so all the parts of one partition give the same answer.
bool TServiceGestionRessourcesDeleve::PartieEstGaev(uint32_t APartie) const {
  return TableDeBase<TXiPartition>(Base()).EstGaev(
      TableDeBase<TXiPartieDeClasse>(Base()).NumeroPartition(APartie));
}

// An evaluation names its group directly or through its service. The result is 0 when neither
// leads to a group, and the callers must not take 0 for a real group number.
uint32_t TServiceGestionRessourcesDeleve::GroupeDEvaluation(const TypeEvaluation& AEvaluation) {
  if (AEvaluation.GenreRessource == Groupe) return AEvaluation.NumeroRessource;
  auto* services = TableDeBaseSiPresente<TXiService>(Base());
  return services && AEvaluation.NumeroService != 0 ? services->GetGroupe(AEvaluation.NumeroService)
                                                    : 0;
}

// Returns the day of the last real grade or evaluation in one of the groups over the intervals, or
// 0 when there is none. Callers add 1 to get the first free day, then take the larger of that and
// their own start, so that 0 changes nothing: a start of 120 stays 120.
TDateTime TServiceGestionRessourcesDeleve::DerniereNoteDansGroupes(
    uint32_t AEleve, const std::vector<uint32_t>& AGroupes,
    const TTableauIntervalDateTime& AIntervalles) {
  if (AGroupes.empty()) return 0;
  // A service without a group gives 0, which must not match even if 0 were in the list.
  const auto dansGroupes = [&](uint32_t AGroupe) {
    return AGroupe != 0 && std::find(AGroupes.begin(), AGroupes.end(), AGroupe) != AGroupes.end();
  };
  auto* notes = TableDeBaseSiPresente<TXiNoteDEleve>(Base());
  auto* devoirs = TableDeBaseSiPresente<TXiDevoir>(Base());
  auto* services = TableDeBaseSiPresente<TXiService>(Base());
  auto* niveaux = TableDeBaseSiPresente<TXiNiveauDAcquisition>(Base());
  TDateTime derniere = 0;
  for (const TypeIntervalDateTime& intervalle : AIntervalles) {
    if (notes != nullptr && devoirs != nullptr && services != nullptr)
      for (const uint32_t note :
           notes->ListerNotesDeLEleveEntreDates(AEleve, intervalle.DateDebut, intervalle.DateFin)) {
        // Absences and ungraded marks do not hold a pupil in a group; only real grades move the
        // date.
        if (notes->EstAbsentOuNonNote(note)) continue;
        const uint32_t devoir = notes->GetDevoir(note);
        if (!dansGroupes(services->GetGroupe(devoirs->GetService(devoir)))) continue;
        derniere = std::max(derniere, JourDe(devoirs->GetDateDevoir(devoir)));
      }
    // The evaluations in those groups count as grades.
    if (niveaux != nullptr)
      PourEvaluationsDeLEleve(AEleve, intervalle.DateDebut, intervalle.DateFin,
                              [&](uint32_t, const TypeRelationEvaluationEleve& ALigne,
                                  const TypeEvaluation& AEvaluation) {
                                // The level kept for absences is the counterpart of an ungraded
                                // mark, so such an evaluation does not hold the pupil either.
                                if (ALigne.NumeroNiveauDAcquisition != niveaux->NiveauAbsent() &&
                                    dansGroupes(GroupeDEvaluation(AEvaluation)))
                                  derniere = std::max(derniere, JourDe(ALigne.DateEvaluation));
                              });
  }
  return derniere;
}

// Applies the same rules as DerniereNoteDansGroupes to a single group, but returns every day with
// a grade or an evaluation instead of the last one. Each day appears once, in rising order.
std::vector<TDateTime> TServiceGestionRessourcesDeleve::JoursNotesEtEvaluationsDansGroupe(
    uint32_t AEleve, uint32_t AGroupe, TDateTime AD1, TDateTime AD2) {
  std::vector<TDateTime> jours;
  auto* services = TableDeBaseSiPresente<TXiService>(Base());
  auto* notes = TableDeBaseSiPresente<TXiNoteDEleve>(Base());
  auto* devoirs = TableDeBaseSiPresente<TXiDevoir>(Base());
  if (notes && devoirs && services)
    for (const uint32_t note : notes->ListerNotesDeLEleveEntreDates(AEleve, AD1, AD2)) {
      if (notes->EstAbsentOuNonNote(note)) continue;
      const uint32_t devoir = notes->GetDevoir(note);
      if (services->GetGroupe(devoirs->GetService(devoir)) == AGroupe)
        jours.push_back(JourDe(devoirs->GetDateDevoir(devoir)));
    }
  // Evaluations are read even when the tables of grades are not there, since the two sources do
  // not depend on each other.
  if (auto* niveaux = TableDeBaseSiPresente<TXiNiveauDAcquisition>(Base()))
    PourEvaluationsDeLEleve(AEleve, AD1, AD2,
                            [&](uint32_t, const TypeRelationEvaluationEleve& ALigne,
                                const TypeEvaluation& AEvaluation) {
                              if (ALigne.NumeroNiveauDAcquisition != niveaux->NiveauAbsent() &&
                                  GroupeDEvaluation(AEvaluation) == AGroupe)
                                jours.push_back(JourDe(ALigne.DateEvaluation));
                            });
  // The sort must come first: std::unique removes only neighbours that are equal, so a day found
  // both as a grade and as an evaluation would otherwise stay twice.
  std::sort(jours.begin(), jours.end());
  jours.erase(std::unique(jours.begin(), jours.end()), jours.end());
  return jours;
}

// A pupil belongs to a group only through its components, so his stays there are those in each
// component, put together. A component may be a whole class or a part, which is why its own kind
// is passed on.
TTableauIntervalDateTime TServiceGestionRessourcesDeleve::PeriodesDansGroupe(uint32_t AEleve,
                                                                             uint32_t AGroupe,
                                                                             TDateTime AD1,
                                                                             TDateTime AD2) {
  TTableauIntervalDateTime periodes;
  for (const TypeGenreRessourceEtNumero& composante :
       TableDeBase<TXiRelationGroupeComposante>(Base()).ListeComposantes(AGroupe))
    for (const TypeIntervalDateTime& periode :
         PeriodesDansRessource(AEleve, composante.Genre, composante.Numero, AD1, AD2))
      periodes.push_back(periode);
  return NormaliserIntervalles(periodes);
}

// Grades hang on groups, not on parts, so the parts are first turned into the groups that contain
// them. A part in no group has no grades and gives 0.
TDateTime TServiceGestionRessourcesDeleve::DerniereNoteDansParties(
    uint32_t AEleve, const std::vector<uint32_t>& AParties,
    const TTableauIntervalDateTime& AIntervalles) {
  auto& composantes = TableDeBase<TXiRelationGroupeComposante>(Base());
  std::vector<uint32_t> groupes;
  for (const uint32_t partie : AParties)
    for (const uint32_t groupe : composantes.GroupesDeComposante(PartieDivision, partie))
      AjouterUnique(groupes, groupe);
  return DerniereNoteDansGroupes(AEleve, groupes, AIntervalles);
}

// Removes the pupil's grades in the groups between the dates, then his evaluations. Absences and
// ungraded marks go without question, while a real grade raises an exception unless deletion is
// forced. The evaluations can still refuse after the grades have gone, so the caller has to hold a
// transaction, as EnleverElevePartie does.
void TServiceGestionRessourcesDeleve::TraiterNotesGroupes(uint32_t AEleve,
                                                          const std::vector<uint32_t>& AGroupes,
                                                          TDateTime AD1, TDateTime AD2,
                                                          bool AForcerSuppressionNotes) {
  auto* notes = TableDeBaseSiPresente<TXiNoteDEleve>(Base());
  auto* devoirs = TableDeBaseSiPresente<TXiDevoir>(Base());
  auto* services = TableDeBaseSiPresente<TXiService>(Base());
  if (notes == nullptr || devoirs == nullptr || services == nullptr || AGroupes.empty()) return;
  // The numbers are gathered before the first deletion. A real grade found late in the list then
  // refuses the operation before anything is deleted, and the list being read does not change
  // under the loop.
  std::vector<uint32_t> aSupprimer;
  for (const uint32_t note : notes->ListerNotesDeLEleveEntreDates(AEleve, AD1, AD2)) {
    const uint32_t groupe = services->GetGroupe(devoirs->GetService(notes->GetDevoir(note)));
    if (std::find(AGroupes.begin(), AGroupes.end(), groupe) == AGroupes.end()) continue;
    if (!notes->EstAbsentOuNonNote(note) && !AForcerSuppressionNotes)
      throw EOperationNonApplicable(
          "Notes non absentes et notées présentes et suppression de notes interdites");
    aSupprimer.push_back(note);
  }
  if (!aSupprimer.empty()) {
    const TRef<IServiceNoteDEleve> service = ServiceDe<IServiceNoteDEleve>(*this);
    for (const uint32_t note : aSupprimer) service->Supprimer(note, true);
  }
  TraiterEvaluationsGroupes(AEleve, AGroupes, AD1, AD2, AForcerSuppressionNotes);
}

// Walks the pupil's evaluations between two dates and hands each one to AAction with its relation
// and its evaluation. AAction receives references to table rows, so it should not delete relations
// itself: TraiterEvaluations collects their numbers and deletes them after the walk.
void TServiceGestionRessourcesDeleve::PourEvaluationsDeLEleve(
    uint32_t AEleve, TDateTime AD1, TDateTime AD2,
    const std::function<void(uint32_t, const TypeRelationEvaluationEleve&, const TypeEvaluation&)>&
        AAction) {
  auto* evaluations = TableDeBaseSiPresente<TXiEvaluation>(Base());
  auto* liens = TableDeBaseSiPresente<TXiRelationEvaluationSousItem>(Base());
  auto* relations = TableDeBaseSiPresente<TXiRelationEvaluationEleve>(Base());
  if (!evaluations || !liens || !relations) return;
  for (const uint32_t relation : relations->ListerRelationsDeLEleve(AEleve)) {
    const TypeRelationEvaluationEleve& ligne = relations->Donnees(relation);
    const TDateTime jour = JourDe(ligne.DateEvaluation);
    // Both ends count as whole days. The start is floored, and the evaluation's own day is floored
    // before it meets the end: an evaluation at 100.6 counts as day 100 and is kept when AD2 is
    // 100.
    if (jour < JourDe(AD1) || jour > AD2) continue;
    // A relation whose link or evaluation no longer exists is passed over, because reading its row
    // would have nothing to read.
    if (!liens->ArticleExiste(ligne.NumeroRelationEvaluationSousItem)) continue;
    const uint32_t evaluation =
        liens->Donnees(ligne.NumeroRelationEvaluationSousItem).NumeroEvaluation;
    if (!evaluations->ArticleExiste(evaluation)) continue;
    AAction(relation, ligne, evaluations->Donnees(evaluation));
  }
}

// Looks at all the pupil's evaluations, whatever their group or service, and leaves absences out.
// The result is 0 when none is found or when the table of levels is not there.
TDateTime TServiceGestionRessourcesDeleve::DerniereEvaluationDeLEleve(uint32_t AEleve,
                                                                      TDateTime AD1,
                                                                      TDateTime AD2) {
  auto* niveaux = TableDeBaseSiPresente<TXiNiveauDAcquisition>(Base());
  if (!niveaux) return 0;
  const uint32_t absent = niveaux->NiveauAbsent();
  TDateTime derniere = 0;
  PourEvaluationsDeLEleve(
      AEleve, AD1, AD2,
      [&](uint32_t, const TypeRelationEvaluationEleve& ALigne, const TypeEvaluation&) {
        if (ALigne.NumeroNiveauDAcquisition != absent)
          derniere = std::max(derniere, JourDe(ALigne.DateEvaluation));
      });
  return derniere;
}

// Deletes the evaluations that AConcernee accepts. It follows the rule used for grades: an absence
// goes freely, another level needs AForcerSuppressionNotes. The exception leaves during the walk,
// before the first deletion.
void TServiceGestionRessourcesDeleve::TraiterEvaluations(
    uint32_t AEleve, const std::function<bool(const TypeEvaluation&)>& AConcernee, TDateTime AD1,
    TDateTime AD2, bool AForcerSuppressionNotes) {
  auto* niveaux = TableDeBaseSiPresente<TXiNiveauDAcquisition>(Base());
  if (!niveaux) return;
  const uint32_t absent = niveaux->NiveauAbsent();
  std::vector<uint32_t> aSupprimer;
  PourEvaluationsDeLEleve(
      AEleve, AD1, AD2,
      [&](uint32_t ARelation, const TypeRelationEvaluationEleve& ALigne,
          const TypeEvaluation& AEvaluation) {
        if (!AConcernee(AEvaluation)) return;
        if (ALigne.NumeroNiveauDAcquisition != absent && !AForcerSuppressionNotes)
          throw EOperationNonApplicable(
              "Évaluations non absentes présentes et suppression d'évaluations interdites");
        aSupprimer.push_back(ARelation);
      });
  if (aSupprimer.empty()) return;
  const TRef<IServiceRelationEvaluationEleve> service =
      ServiceDe<IServiceRelationEvaluationEleve>(*this);
  for (const uint32_t relation : aSupprimer) service->Supprimer(relation);
}

// Narrows TraiterEvaluations to the groups given. The test on 0 keeps evaluations that belong to
// no group out of the deletion.
void TServiceGestionRessourcesDeleve::TraiterEvaluationsGroupes(
    uint32_t AEleve, const std::vector<uint32_t>& AGroupes, TDateTime AD1, TDateTime AD2,
    bool AForcerSuppressionNotes) {
  if (AGroupes.empty()) return;
  TraiterEvaluations(
      AEleve,
      [&](const TypeEvaluation& AEvaluation) {
        const uint32_t groupe = GroupeDEvaluation(AEvaluation);
        return groupe != 0 && std::find(AGroupes.begin(), AGroupes.end(), groupe) != AGroupes.end();
      },
      AD1, AD2, AForcerSuppressionNotes);
}

// Examines an entry into a part and reports what stands in its way, without moving the pupil. The
// checks go from the coarsest to the finest: dates, class, then other parts and grades. A failure
// on the dates or on the class returns at once, so the lists of parts and the dates of grades are
// then empty and mean nothing.
TServiceGestionRessourcesDeleve::TVerificationAjoutPartie
TServiceGestionRessourcesDeleve::VerifierAjoutDansPartie(uint32_t AEleve, uint32_t APartie,
                                                         TDateTime AD1, TDateTime AD2,
                                                         bool AAccepterAjoutPartiel) {
  TVerificationAjoutPartie verification;
  TDateTime n1 = AD1;
  TDateTime n2 = AD2;
  try {
    // The work is done on copies that are narrowed to the pupil's presence. AD1 and AD2 keep the
    // dates asked for, which the next test compares with the narrowed ones.
    NormaliserDatesPresence(AEleve, false, n1, n2);
  } catch (const std::exception&) {
    verification.DatesIncoherentes = true;
    return verification;
  }
  const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(Base());
  // Tells that the pupil's presence shortened the request. 0 and DateInfinie stand for open ends
  // and are compared with the ends of the year. With a year starting on 100, a request from 120
  // narrowed to 130 sets the flag, while a request from 0 that becomes 100 does not.
  verification.HorsPresence = (AD1 == 0 && n1 != annee.GetPremiereDate()) ||
                              (annee.GetPremiereDate() <= AD1 && n1 > AD1) ||
                              (AD2 == DateInfinie && n2 != annee.GetDerniereDate()) ||
                              (annee.GetDerniereDate() >= AD2 && n2 != AD2);

  auto& parties = TableDeBase<TXiPartieDeClasse>(Base());
  const uint32_t classe = parties.NumeroClasse(APartie);
  const TTableauIntervalDateTime dansClasse =
      PeriodesDansRessource(AEleve, TypeGenreRessource::Classe, classe, n1, n2);
  const std::vector<uint32_t> classes = ClassesEntre(AEleve, n1, n2);
  if (classes.empty()) {
    verification.SansClasse = true;
  } else if (classes.size() == 1) {
    // With one class, it has to be the class of the part. If it is, but the pupil is there for
    // only some of the days, the outcome depends on AAccepterAjoutPartiel: for 100 to 130 asked
    // and a stay from 110 to 130, either ClassePartielle or MauvaiseClasse is set.
    verification.MauvaiseClasse = classes[0] != classe;
    if (!verification.MauvaiseClasse &&
        !TableauxIntervallesEgaux(dansClasse, TTableauIntervalDateTime{{n1, n2}})) {
      if (AAccepterAjoutPartiel)
        verification.ClassePartielle = true;
      else
        verification.MauvaiseClasse = true;
    }
  } else if (AAccepterAjoutPartiel &&
             std::find(classes.begin(), classes.end(), classe) != classes.end()) {
    // A pupil who changes class in the period is accepted only with partial adding, and only if
    // the part's class is among his classes. The other days are dropped by the callers.
    verification.ClassePartielle = true;
  } else {
    verification.MauvaiseClasse = true;
  }
  if (verification.MauvaiseClasse || verification.SansClasse) return verification;

  // Only the days spent in the class and not yet in the part are examined. A pupil who is already
  // in the part for all of them meets no obstacle, so asking twice does no harm.
  const TTableauIntervalDateTime aAjouter = SoustraireListesIntervalles(
      dansClasse, PeriodesDansRessource(AEleve, PartieDivision, APartie, n1, n2));
  if (aAjouter.empty()) return verification;
  if (PartieEstGaev(APartie)) {
    // Entering a GAEV part takes the pupil out of its sister parts.
    for (const TypeIntervalDateTime& intervalle : aAjouter)
      for (const uint32_t soeur : parties.PartiesSoeurs(APartie))
        if (!PeriodesDansRessource(AEleve, PartieDivision, soeur, intervalle.DateDebut,
                                   intervalle.DateFin)
                 .empty())
          AjouterUnique(verification.PartiesGenantes, soeur);
  } else {
    // For a part that is not GAEV, each other part the pupil is in on those days is tested against
    // the new one, stay by stay. The result can differ from one stay to the next.
    for (const TypeIntervalDateTime& intervalle : aAjouter) {
      std::vector<uint32_t> autres;
      for (const uint32_t numero : Liens().RelationsDEleveDeGenre(
               AEleve, PartieDivision, intervalle.DateDebut, intervalle.DateFin))
        AjouterUnique(autres, Liens().Donnees(numero).NumeroRessource);
      for (const uint32_t autre : autres) {
        if (autre == APartie) continue;
        for (const TypeIntervalDateTime& periode : PeriodesDansRessource(
                 AEleve, PartieDivision, autre, intervalle.DateDebut, intervalle.DateFin)) {
          TTableauIntervalDateTime datesSubstituts;
          // Starting from a refusal makes an exception in the test count as one: the variable
          // keeps this value when the call does not return.
          TypeRefusLienParties refus = kRefusLienAutre;
          try {
            refus = ServiceDe<IServiceIntegriteGestionParties>(*this)
                        ->TesterLienEntreLesDatesAvecDatesSubstituts(
                            autre, APartie, datesSubstituts, periode.DateDebut, periode.DateFin);
          } catch (const std::exception&) {
            // A check that cannot be made blocks.
          }
          if (refus == 0) continue;
          // A refusal due to substitutes is kept apart because the caller may choose to override
          // it. The stay and the dates returned by the test both go into the intervals, and the
          // part is not listed among those that block outright.
          if (refus == kRefusLienSubstituts) {
            AjouterUnique(verification.PartiesSubstituts, autre);
            verification.IntervallesSubstituts.push_back(periode);
            for (const TypeIntervalDateTime& date : datesSubstituts)
              verification.IntervallesSubstituts.push_back(date);
            verification.IntervallesSubstituts =
                NormaliserIntervalles(verification.IntervallesSubstituts);
            continue;
          }
          AjouterUnique(verification.PartiesGenantes, autre);
          verification.IntervallesGenants.push_back(periode);
          verification.IntervallesGenants = NormaliserIntervalles(verification.IntervallesGenants);
        }
      }
    }
  }
  // Grades are searched only over the days to be added, in the groups of the obstructing parts.
  // Grades outside those days do not prevent the entry.
  verification.DateNoteGenantes =
      DerniereNoteDansParties(AEleve, verification.PartiesGenantes, aAjouter);
  verification.DateNoteSubstituts =
      DerniereNoteDansParties(AEleve, verification.PartiesSubstituts, aAjouter);
  return verification;
}

// Prepares the links between the new part and each other part the pupil is in, over the days they
// share. AjouterElevePartie calls it once per stay in the class, before the new link is written.
void TServiceGestionRessourcesDeleve::AppliquerSubstitutionsParties(uint32_t AEleve,
                                                                    uint32_t APartie, TDateTime AD1,
                                                                    TDateTime AD2) {
  std::vector<uint32_t> autres;
  for (const uint32_t numero : Liens().RelationsDEleveDeGenre(AEleve, PartieDivision, AD1, AD2))
    AjouterUnique(autres, Liens().Donnees(numero).NumeroRessource);
  for (const uint32_t autre : autres) {
    if (autre == APartie) continue;
    // The substitutes in the way of each stay in the other part give way.
    for (const TypeIntervalDateTime& periode :
         PeriodesDansRessource(AEleve, PartieDivision, autre, AD1, AD2))
      ServiceDe<IServiceIntegriteGestionParties>(*this)->PreparerLienEntreLesDates(
          autre, APartie, true, periode.DateDebut, periode.DateFin);
  }
}

// Puts a pupil in a part, in one transaction. The dates are narrowed, the obstacles raise
// exceptions, the class is given if allowed, the conflicting parts are left or prepared, and only
// then are the links rewritten. AD1 and AD2 are the method's own copies, changed inside the
// transaction, and every later step uses the narrowed values.
void TServiceGestionRessourcesDeleve::AjouterElevePartie(
    uint32_t AEleve, uint32_t APartie, TDateTime AD1, TDateTime AD2,
    bool AAccepterAjoutPartielPourPresenceClasse, bool AAffecterEleveSiSansClasse, bool AVerifier,
    bool AGestionEleveDelegue, bool AForcerSuppressionNotes, bool ASubstitutsNonBloquants) {
  auto& parties = TableDeBase<TXiPartieDeClasse>(Base());
  parties.VerifierArticleExiste(APartie, false);
  TableDeBase<TXiEleve>(Base()).VerifierArticleExiste(AEleve, false);
  const bool gaev = PartieEstGaev(APartie);
  EnTransaction([&]() -> TRef<IResultat> {
    const TVerrouFairePlace verrou(Base());
    // Must come before the check and the search for classes: both have to work on the days when
    // the pupil is present.
    NormaliserDatesPresence(AEleve, false, AD1, AD2);
    TVerificationAjoutPartie verification;
    // A GAEV part is examined even when the caller asks for no check, because the sister parts to
    // leave are known only from the result. For other parts, without the check, only the absence
    // of a class is looked up.
    if (AVerifier || gaev) {
      verification = VerifierAjoutDansPartie(AEleve, APartie, AD1, AD2,
                                             AAccepterAjoutPartielPourPresenceClasse);
      if (verification.DatesIncoherentes) throw EErreurDatesIncoherentes();
    } else {
      verification.SansClasse = ClassesEntre(AEleve, AD1, AD2).empty();
    }
    if (verification.SansClasse && !AAffecterEleveSiSansClasse) throw EErreurSansClasse();
    if (verification.MauvaiseClasse) throw EErreurClasse();
    // For a GAEV part neither list is an obstacle, since the pupil is taken out of those parts
    // further down. For another part, substitutes stop the entry unless the caller declared them
    // non-blocking.
    if (!verification.PartiesSubstituts.empty() && !ASubstitutsNonBloquants && !gaev)
      throw EErreurCoursSubstitutsBloquants();
    if (!verification.PartiesGenantes.empty() && !gaev) throw EErreurCoursAnnulablesBloquants();
    // Grades in the parts that obstruct are tested even for a GAEV part, because leaving those
    // parts would delete them.
    if (verification.DateNoteGenantes != 0 && !AForcerSuppressionNotes) throw EErreurNote();
    if (verification.DateNoteSubstituts != 0 && !AForcerSuppressionNotes)
      throw EErreurNote(
          "Ajout élève dans Partie : Présence de notes pour substituts et refus suppression "
          "notes");

    const uint32_t classe = parties.NumeroClasse(APartie);
    // The class has to come first. The part is written only on days spent in its class, so without
    // this step a pupil who has no class would get no link at all.
    if (verification.SansClasse && AAffecterEleveSiSansClasse) {
      TIntervalDatetimeDynArray ajoutees;
      AffecterLEleveALaClasseEntreLesDates(AEleve, classe, AD1, AD2,
                                           AAccepterAjoutPartielPourPresenceClasse,
                                           AGestionEleveDelegue, AForcerSuppressionNotes, ajoutees);
    }
    // From here on the work follows the stays in the class rather than AD1 and AD2. This is how a
    // partial entry drops the remaining days: 100 to 130 asked with a stay from 110 gives 110 to
    // 130.
    const TTableauIntervalDateTime periodes =
        PeriodesDansRessource(AEleve, TypeGenreRessource::Classe, classe, AD1, AD2);
    if (gaev) {
      // Both lists are put together so that the pupil leaves each sister part once per stay. This
      // goes through the ordinary exit, which also deals with grades and with generated parts left
      // empty.
      std::vector<uint32_t> genantes = verification.PartiesGenantes;
      for (const uint32_t partie : verification.PartiesSubstituts) AjouterUnique(genantes, partie);
      for (const uint32_t partie : genantes)
        for (const TypeIntervalDateTime& periode : periodes)
          EnleverLEleveDeLaPartieEntreLesDates(AEleve, partie, periode.DateDebut, periode.DateFin,
                                               false, AForcerSuppressionNotes);
    } else if (ASubstitutsNonBloquants && (!verification.PartiesSubstituts.empty() || !AVerifier)) {
      // This branch is also taken when no check was made. The list of parts with substitutes is
      // then empty because it was not computed, not because there are none, so the preparation
      // runs in any case.
      for (const TypeIntervalDateTime& periode : periodes)
        AppliquerSubstitutionsParties(AEleve, APartie, periode.DateDebut, periode.DateFin);
    }

    const TRef<IServiceRelationRessourceEleveMrv> service =
        ServiceDe<IServiceRelationRessourceEleveMrv>(*this);
    for (const TypeIntervalDateTime& periode : periodes) {
      // The search reaches one day further on each side to catch links that only touch the period.
      // For 110 to 120, existing links 100 to 109 and 118 to 125 are both found and replaced by a
      // single one, 100 to 125.
      const std::vector<uint32_t> rangees = Liens().RelationsDEleveEtRessource(
          AEleve, PartieDivision, APartie, periode.DateDebut - 1, periode.DateFin + 1);
      TDateTime debut = periode.DateDebut;
      TDateTime fin = periode.DateFin;
      for (const uint32_t rangee : rangees) {
        debut = std::min(debut, Liens().Donnees(rangee).DateDebut);
        fin = std::max(fin, Liens().Donnees(rangee).DateFin);
      }
      // Deletion waits until all the dates have been read, since the rows can no longer be read
      // afterwards. With no link found, the new one simply covers the period.
      for (const uint32_t rangee : rangees) service->Detruire(rangee);
      uint32_t cree = 0;
      service->CreerAvecDates(APartie, PartieDivision, AEleve, debut, fin, cree);
    }
    FusionnerRelationsContigues(AEleve, PartieDivision, APartie, AD1, AD2);
    MarquerEleveModifie(AEleve, AD1, AD2, gaev);
    // The courses are marked once the links are final, then the make-room rules are refreshed on
    // the weeks concerned, and only after that is the timetable's listener told.
    MarquerCoursDePartiePourFairePlace(Base(), APartie, AD1, AD2);
    verrou.MettreAJour(ParametresDeBase<TParametresAnnee>(Base()).DomaineEntreDates(AD1, AD2));
    NotifierChgtZAV(gaev ? kChgtZAVPartiesGAEV : kChgtZAVParties);
    AjouterPilierLangueDesGroupes(Base(), AEleve, APartie);
    return {};
  });
}

// Takes a pupil out of a part, in one transaction: the links are cut, the grades of the groups
// concerned are removed or refuse the exit, and a generated part left empty may be deleted.
// AGroupes adds groups whose grades must go too, beyond those that contain the part.
void TServiceGestionRessourcesDeleve::EnleverElevePartie(uint32_t AEleve, uint32_t APartie,
                                                         TDateTime AD1, TDateTime AD2,
                                                         bool AEnleverAPartirDerniereNote,
                                                         bool AForcerSuppressionNotes,
                                                         bool ASupprimerPartiesVides,
                                                         const std::vector<uint32_t>& AGroupes) {
  TableDeBase<TXiPartieDeClasse>(Base()).VerifierArticleExiste(APartie, false);
  TableDeBase<TXiEleve>(Base()).VerifierArticleExiste(AEleve, false);
  const bool gaev = PartieEstGaev(APartie);
  // The dates as given are kept aside because AD1 may move past the last grade and both may be
  // narrowed. The weeks refreshed at the end are computed from the original range.
  const TDateTime d1Donnee = AD1;
  const TDateTime d2Donnee = AD2;
  EnTransaction([&]() -> TRef<IResultat> {
    const TVerrouFairePlace verrou(Base());
    // A grade after the dates keeps the whole range: the pupil leaves only after his last one.
    if (AEnleverAPartirDerniereNote)
      AD1 = std::max(DerniereNoteDansParties(AEleve, {APartie}, {{AD1, DateInfinie}}) + 1, AD1);
    // Nothing is left to take out after the last grade.
    if (JourDe(AD1) > JourDe(AD2)) return {};
    NormaliserDatesPresence(AEleve, true, AD1, AD2);
    const std::vector<uint32_t> rangees =
        Liens().RelationsDEleveEtRessource(AEleve, PartieDivision, APartie, AD1, AD2);
    const TRef<IServiceRelationRessourceEleveMrv> service =
        ServiceDe<IServiceRelationRessourceEleveMrv>(*this);
    // The links that meet the dates are replaced by what remains outside them. Taking 110 to 120
    // out of 100 to 130 leaves 100 to 109 and 121 to 130; when the exit starts on the first day,
    // 100, the left piece would end on 99 and is not created.
    if (!rangees.empty()) {
      TDateTime debut = DateInfinie;
      TDateTime fin = 0;
      for (const uint32_t rangee : rangees) {
        debut = std::min(debut, Liens().Donnees(rangee).DateDebut);
        fin = std::max(fin, Liens().Donnees(rangee).DateFin);
      }
      // All the dates have been read into debut and fin by now, so the rows can go. They must go
      // before the remainders are created, or the pupil would still be in the part.
      for (const uint32_t rangee : rangees) service->Detruire(rangee);
      uint32_t cree = 0;
      if (AD1 - 1 >= debut)
        service->CreerAvecDates(APartie, PartieDivision, AEleve, debut, AD1 - 1, cree);
      if (AD2 + 1 <= fin)
        service->CreerAvecDates(APartie, PartieDivision, AEleve, AD2 + 1, fin, cree);
    }
    FusionnerRelationsContigues(AEleve, PartieDivision, APartie, AD1, AD2);
    // The groups are read before the part may be deleted below, while its links to them still
    // exist.
    std::vector<uint32_t> groupes =
        TableDeBase<TXiRelationGroupeComposante>(Base()).GroupesDeComposante(PartieDivision,
                                                                             APartie);
    for (const uint32_t groupe : AGroupes) AjouterUnique(groupes, groupe);
    // A real grade raises an exception here when its deletion is not forced. The links have
    // already been cut at this point, and it is the transaction that brings them back.
    TraiterNotesGroupes(AEleve, groupes, AD1, AD2, AForcerSuppressionNotes);
    SupprimerCorrespondancesDeGroupes(AEleve, groupes);
    TraiterStagesApresChangement(AEleve, Groupe, 0, groupes, {{AD1, AD2}});
    MarquerEleveModifie(AEleve, AD1, AD2, gaev);
    // Tests the links of all pupils, at any date, so a part that someone joins later in the year
    // is not taken for empty.
    if (ASupprimerPartiesVides && PartieGeneree(Base(), APartie) &&
        Liens().RelationsDeRessource(APartie, PartieDivision).empty())
      ServiceDe<IServicePartieDeClasse>(*this)->Supprimer(
          APartie, TypesForcageDonneesBloquantesSR{FDBSR_PartitionSystem}, {});
    else if (gaev)
      NotifierChgtZAV(kChgtZAVPartiesGAEV);
    const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(Base());
    // The range given may be open, from 0 or to DateInfinie, and is cut to the first and last
    // weeks of the year before it is turned into weeks.
    verrou.MettreAJour(
        annee.DomaineEntreDates(std::max(annee.GetDateDebutPremiereSemaine(), d1Donnee),
                                std::min(annee.GetDateFinDerniereSemaine(), d2Donnee)));
    if (!gaev) NotifierChgtZAV(kChgtZAVParties);
    return {};
  });
}

// Does for the whole base what the exit from a part does for one. The numbers are collected first
// because deleting parts while their list is being read would disturb the loop.
void TServiceGestionRessourcesDeleve::SupprimerPartiesGenereesVides() {
  auto& parties = TableDeBase<TXiPartieDeClasse>(Base());
  std::vector<uint32_t> vides;
  for (const uint32_t partie : parties.ListeNumeros())
    if (PartieGeneree(Base(), partie) &&
        Liens().RelationsDeRessource(partie, PartieDivision).empty())
      vides.push_back(partie);
  if (vides.empty()) return;
  const TRef<IServicePartieDeClasse> service = ServiceDe<IServicePartieDeClasse>(*this);
  for (const uint32_t partie : vides)
    service->Supprimer(partie, TypesForcageDonneesBloquantesSR{FDBSR_PartitionSystem}, {});
}

// Makes a part for a group in a class and returns its number. The parts that are not GAEV share
// one generated partition per class, whereas each GAEV part gets a partition of its own, since the
// parts of a GAEV partition exclude one another.
uint32_t TServiceGestionRessourcesDeleve::CreerPartieGeneree(const std::string& ANom,
                                                             uint32_t AClasse, bool AGAEV) {
  auto& base = dynamic_cast<TBaseXiMrv&>(Base());
  auto& partitions = TableDeBase<TXiPartition>(Base());
  const TypeGenreGenerationAutomatiquePartie generation = AGAEV ? GACalvaneGAEV : GAPCalvaneNonGAEV;
  uint32_t partition = AGAEV ? 0 : partitions.PartitionCalvaneDeClasse(AClasse);
  uint32_t compteur = 0;
  // Reached for every GAEV part, and for the others only the first time in a class. Creer puts the
  // number of the new partition in its last argument, and the part is then created in it.
  if (partition == 0) {
    const std::string nom =
        NomDePartitionLibre(base, AClasse, AGAEV ? ANom : kNomPartitionGeneree, compteur);
    ServiceDe<IServicePartition>(*this)->Creer(nom, AClasse, generation, AGAEV, partition);
  }
  uint32_t partie = 0;
  ServiceDe<IServicePartieDeClasse>(*this)->CreerParGenerationAuto(
      NomDePartieDeClasseLibre(base, AClasse, ANom, 0), AClasse, partition, generation, 0, partie);
  return partie;
}

// Examines each candidate over all the intervals and keeps the one that gives the pupil the most
// days, stopping early if one covers the request exactly. On a tie the later one wins: 10, 12 and
// 12 days keep the third. The result is 0 only if there is no candidate or the candidate itself is
// 0.
uint32_t TServiceGestionRessourcesDeleve::ChoisirPartieDuGroupe(
    uint32_t AEleve, bool AGAEV, const std::vector<uint32_t>& ACandidates,
    const TTableauIntervalDateTime& AIntervalles, bool AAccepterAjoutPartiel,
    bool AForcerSuppressionNotes, bool ASubstitutsNonBloquants, TAjoutGroupe& AAjout) {
  auto& parties = TableDeBase<TXiPartieDeClasse>(Base());
  const TTableauIntervalDateTime demandees = NormaliserIntervalles(AIntervalles);
  uint32_t choisie = 0;
  // Lower than any number of days, so that a candidate offering none can still be chosen and its
  // obstacles reported.
  int32_t meilleurs = -1;
  for (const uint32_t candidate : ACandidates) {
    TTableauIntervalDateTime liste;
    bool trouve = false;
    std::vector<uint32_t> genantes;
    std::vector<uint32_t> substituts;
    for (const TypeIntervalDateTime& intervalle : AIntervalles) {
      const TDateTime a = JourDe(intervalle.DateDebut);
      const TDateTime b = JourDe(intervalle.DateFin);
      const TVerificationAjoutPartie verification =
          VerifierAjoutDansPartie(AEleve, candidate, a, b, AAccepterAjoutPartiel);
      if (verification.DatesIncoherentes) throw EErreurDatesIncoherentes();
      // The pupil cannot enter on this interval at all. It adds no day but marks the attempt as
      // failed, and the other intervals are still examined so that all causes are reported.
      if (verification.MauvaiseClasse || verification.SansClasse) {
        AAjout.Causes.Inclure(craeg_Autre);
        trouve = true;
        continue;
      }
      // On a partial stay in the class, only the days spent there can be offered; otherwise the
      // whole interval is.
      TTableauIntervalDateTime possibles =
          verification.ClassePartielle
              ? PeriodesDansRessource(AEleve, TypeGenreRessource::Classe,
                                      parties.NumeroClasse(candidate), a, b)
              : TTableauIntervalDateTime{{a, b}};
      if (!verification.PartiesGenantes.empty()) AAjout.Causes.Inclure(craeg_EleveOccupe);
      if (!verification.PartiesSubstituts.empty()) AAjout.Causes.Inclure(craeg_CoursSubstituts);
      for (const uint32_t partie : verification.PartiesGenantes) AjouterUnique(genantes, partie);
      for (const uint32_t partie : verification.PartiesSubstituts)
        AjouterUnique(substituts, partie);
      // Grades tied to substitutes matter only if the substitutes themselves can block.
      const TDateTime note =
          std::max(verification.DateNoteGenantes,
                   ASubstitutsNonBloquants ? TDateTime{0} : verification.DateNoteSubstituts);
      // The presence of grades is reported even when their deletion is forced, so the caller can
      // warn about it. Only without the forcing are the days offered reduced.
      if (a <= note && note <= b) {
        AAjout.Causes.Inclure(craeg_PresenceNotes);
        if (!AForcerSuppressionNotes) {
          possibles = IntersecterListesIntervalles(possibles, {{note, b}});
          if (AGAEV) trouve = true;
        }
      }
      if (AGAEV || (verification.PartiesGenantes.empty() &&
                    (verification.PartiesSubstituts.empty() || ASubstitutsNonBloquants))) {
        liste.insert(liste.end(), possibles.begin(), possibles.end());
      } else {
        // The free days are still worked out although the attempt counts as failed. With 100 to
        // 130 asked and a conflict from 110 to 115, the days before and after remain, which lets a
        // trial show what would be possible.
        trouve = true;
        possibles = SoustraireListesIntervalles(possibles, verification.IntervallesGenants);
        if (!ASubstitutsNonBloquants)
          possibles = SoustraireListesIntervalles(possibles, verification.IntervallesSubstituts);
        liste.insert(liste.end(), possibles.begin(), possibles.end());
      }
    }
    liste = NormaliserIntervalles(liste);
    const int32_t jours = NombreJoursIntervalles(liste);
    // The comparison is made only between several candidates; a single one is kept whatever it
    // offers. AjouterEleveGroupePourClasse passes just one.
    if (ACandidates.size() > 1 && jours < meilleurs) continue;
    meilleurs = jours;
    choisie = candidate;
    AAjout.Ajoutees = liste;
    AAjout.PartiesGenantes = genantes;
    AAjout.PartiesSubstituts = substituts;
    AAjout.Erreur = trouve;
    if (ACandidates.size() == 1 || TableauxIntervallesEgaux(liste, demandees)) break;
  }
  return choisie;
}

// Puts the pupil in the group through the part of one class, creating that part if needed.
// Refusals come back as causes in AAjout instead of exceptions. The transaction is validated only
// at the very end, so every earlier return undoes the part that may have been created.
void TServiceGestionRessourcesDeleve::AjouterEleveGroupePourClasse(
    uint32_t AEleve, uint32_t AGroupe, uint32_t AClasse,
    const TTableauIntervalDateTime& AIntervalles, bool AAutoriserCreationParties,
    bool ASubstitutsNonBloquants, bool AAccepterAjoutPartiel, bool AForcerSuppressionNotes,
    bool AEssai, bool AMiseAJourServices, TAjoutGroupe& AAjout) {
  AAjout = {};
  auto& base = dynamic_cast<TBaseXiMrv&>(Base());
  auto& composantes = TableDeBase<TXiRelationGroupeComposante>(Base());
  const std::vector<uint32_t> parties = composantes.PartiesDeGroupeDansClasse(AGroupe, AClasse);
  TRequetesGroupe* requetes = base.Requetes<TRequetesGroupe>();
  const bool gaev = requetes != nullptr && requetes->EstGroupeGaev(AGroupe);
  TTransactionManuelle transaction(*this, AEssai);
  // The server is never the product that lets a group hold several parts of one class.
  if (parties.size() > 1) {
    AAjout.Causes.Inclure(craeg_PasUnicitePartieDeClasse);
    return;
  }
  // 0 means that the group has no part of this class yet; the block below then finds the reason to
  // stop or creates the part.
  uint32_t candidate = parties.empty() ? 0 : parties.front();
  if (parties.empty()) {
    // When the whole class is in the group, the pupil is in it already, so there is no part to
    // enter. The cause is reported without setting Erreur.
    if (composantes.EstComposante(AGroupe, TypeGenreRessource::Classe, AClasse)) {
      AAjout.Causes.Inclure(craeg_ClasseEntiereEleveDansGroupe);
      return;
    }
    if (!AAutoriserCreationParties) {
      AAjout.Causes.Inclure(craeg_CreationPartiePasAutorisee);
      return;
    }
    // A failure while creating the part or attaching it to the group becomes a cause, and the
    // return undoes both steps. CreationPartie stays true, also after a trial, to tell that a part
    // was needed.
    try {
      candidate = CreerPartieGeneree(TableDeBase<TXiGroupe>(Base()).Donnees(AGroupe).NomCALVANE,
                                     AClasse, gaev);
      AAjout.CreationPartie = true;
      TypeDateEffet ajout;
      ajout.InitAnnuel(true);
      TraiterAjoutComposante(base, ajout, TypeDateEffet{}, nullptr, false, AMiseAJourServices,
                             ASubstitutsNonBloquants, AEssai, true, PartieDivision, candidate,
                             AGroupe);
    } catch (const std::exception&) {
      AAjout.Ajoutees.clear();
      AAjout.Causes.Inclure(craeg_Exception);
      return;
    }
  }
  const TypeCausesRefusAjoutEleveGroupe causesAvant = AAjout.Causes;
  const uint32_t partie =
      ChoisirPartieDuGroupe(AEleve, gaev, {candidate}, AIntervalles, AAccepterAjoutPartiel,
                            AForcerSuppressionNotes, ASubstitutsNonBloquants, AAjout);
  AAjout.Causes += causesAvant;
  // A trial stops before this, with its findings in AAjout. A real call goes on only if every
  // interval passed, since one obstacle sets Erreur for all of them.
  if (!AEssai && !AAjout.Erreur) {
    for (const TypeIntervalDateTime& intervalle : AAjout.Ajoutees) {
      try {
        // Only a GAEV group accepts a partial stay in the class here. The check is switched off
        // because ChoisirPartieDuGroupe has just made it, though a GAEV part goes through it again
        // to find the sister parts to leave.
        AjouterElevePartie(AEleve, partie, intervalle.DateDebut, intervalle.DateFin, gaev, false,
                           false, true, AForcerSuppressionNotes, ASubstitutsNonBloquants);
      } catch (const std::exception&) {
        // One interval that fails cancels the others: the list is emptied, and the intervals
        // already written are undone with the transaction.
        AAjout.Causes.Inclure(craeg_Exception);
        AAjout.Ajoutees.clear();
        AAjout.Erreur = true;
        break;
      }
    }
  }
  AAjout.Ajoutees = NormaliserIntervalles(AAjout.Ajoutees);
  // Nothing is validated for a trial, an error or an empty result. After a trial the list is kept,
  // because it is the answer the caller asked for.
  if (AEssai || AAjout.Ajoutees.empty() || AAjout.Erreur) {
    if (!AEssai && AAjout.Erreur) AAjout.Ajoutees.clear();
    return;
  }
  transaction.Valider();
}

// Adds a pupil to a group over several intervals, class by class, and accepts or refuses the
// whole. The transactions opened for each class sit inside this one, so abandoning it undoes
// classes that had succeeded. AAjout is filled as the work goes on and its causes can still be
// read after an exception.
void TServiceGestionRessourcesDeleve::AjouterEleveGroupe(
    uint32_t AGroupe, uint32_t AEleve, const TTableauIntervalDateTime& AIntervalles,
    bool AAutoriserCreationParties, bool ASubstitutsNonBloquants,
    bool AAccepterAjoutPartielPourPresenceClasse, bool AForcerSuppressionNotes, bool AEssai,
    bool AMiseAJourServices, TAjoutGroupe& AAjout) {
  TAjoutGroupe& ajout = AAjout;
  ajout = {};
  TableDeBase<TXiGroupe>(Base()).VerifierArticleExiste(AGroupe, false);
  TableDeBase<TXiEleve>(Base()).VerifierArticleExiste(AEleve, false);
  TTableauIntervalDateTime demandees;
  // Each interval is brought to whole days and to the pupil's presence. One that falls outside it
  // is dropped; the call fails only if none is left, and that holds for a trial too.
  for (const TypeIntervalDateTime& intervalle : AIntervalles) {
    TDateTime debut = JourDe(intervalle.DateDebut);
    TDateTime fin = JourDe(intervalle.DateFin);
    try {
      NormaliserDatesPresence(AEleve, false, debut, fin);
    } catch (const EErreurDatesIncoherentes&) {
      continue;
    }
    demandees.push_back({debut, fin});
  }
  demandees = NormaliserIntervalles(demandees);
  if (demandees.empty())
    throw EErreurDatesIncoherentes("Ajout dans un groupe sur un interval vide");
  const TypeDomaine semaines =
      ParametresDeBase<TParametresAnnee>(Base()).DomaineDIntervalles(demandees);

  TRequetesGroupe* requetes = dynamic_cast<TBaseXiMrv&>(Base()).Requetes<TRequetesGroupe>();
  const bool gaev = requetes != nullptr && requetes->EstGroupeGaev(AGroupe);
  TTransactionManuelle transaction(*this, AEssai);
  TTableauIntervalDateTime dansClasses;
  std::vector<uint32_t> classes;
  {
    // The lock lives in this inner block, so it ends before the transaction is validated or
    // abandoned.
    const TVerrouFairePlace verrou(Base());
    for (const TypeIntervalDateTime& intervalle : demandees) {
      for (const uint32_t classe : ClassesEntre(AEleve, intervalle.DateDebut, intervalle.DateFin))
        AjouterUnique(classes, classe);
      const TTableauIntervalDateTime periodes =
          PeriodesDansClasses(AEleve, 0, intervalle.DateDebut, intervalle.DateFin);
      dansClasses.insert(dansClasses.end(), periodes.begin(), periodes.end());
    }
    for (const uint32_t classe : classes) {
      // A pupil may have changed class during the period. Each class then handles only its own
      // days: with 100 to 130 asked and a change on 115, the first class gets 100 to 114 and the
      // second 115 to 130.
      const TTableauIntervalDateTime periodes = IntersecterListesIntervalles(
          PeriodesDansRessource(AEleve, TypeGenreRessource::Classe, classe, 0, DateInfinie),
          demandees);
      if (periodes.empty()) continue;
      TAjoutGroupe pourClasse;
      // An exception for one class is noted as a cause and the remaining classes are still tried,
      // which gives a full report. The final test decides whether the operation stands.
      try {
        AjouterEleveGroupePourClasse(AEleve, AGroupe, classe, periodes, AAutoriserCreationParties,
                                     ASubstitutsNonBloquants, gaev, AForcerSuppressionNotes, AEssai,
                                     AMiseAJourServices, pourClasse);
      } catch (const std::exception&) {
        ajout.Causes.Inclure(craeg_Exception);
        continue;
      }
      ajout.Causes += pourClasse.Causes;
      ajout.Erreur = ajout.Erreur || pourClasse.Erreur;
      ajout.CreationPartie = ajout.CreationPartie || pourClasse.CreationPartie;
      for (const uint32_t partie : pourClasse.PartiesGenantes)
        AjouterUnique(ajout.PartiesGenantes, partie);
      for (const uint32_t partie : pourClasse.PartiesSubstituts)
        AjouterUnique(ajout.PartiesSubstituts, partie);
      ajout.Ajoutees.insert(ajout.Ajoutees.end(), pourClasse.Ajoutees.begin(),
                            pourClasse.Ajoutees.end());
    }
    // Days asked for but spent in no class cannot be served by any part. They are reported here,
    // since the loop above does not see them.
    if (!TableauxIntervallesEgaux(NormaliserIntervalles(dansClasses), demandees))
      ajout.Causes.Inclure(craeg_EleveSansClasse);
    verrou.MettreAJour(semaines);
  }
  ajout.Ajoutees = NormaliserIntervalles(ajout.Ajoutees);
  // A trial leaves without validating, so the destructor undoes whatever was done, while AAjout
  // keeps its findings.
  if (AEssai) return;
  const TypeCausesRefusAjoutEleveGroupe acceptables{craeg_EleveSansClasse,
                                                    craeg_CreationPartiePasAutorisee};
  // The operation stands if every day asked for was added. Otherwise it stands only when partial
  // adding is accepted and the sole causes are a missing class or a part that could not be
  // created. For 100 to 130 asked and 110 to 130 added, the cause EleveSansClasse alone passes;
  // with grades among the causes it is refused.
  if (TableauxIntervallesEgaux(ajout.Ajoutees, demandees) ||
      (AAccepterAjoutPartielPourPresenceClasse && (ajout.Causes - acceptables).Vide())) {
    transaction.Valider();
    return;
  }
  transaction.Abandonner();
  // The days are cleared because they have just been undone, but the causes stay for the caller:
  // the operation on an array of pupils adds them up when it catches the exception.
  ajout.Ajoutees.clear();
  throw EResultat(TRef<IResultat>(calvane::Creer<TResultatBaseModificationImpossible>()));
}

// Returns the days on which the pupil could not be taken out, so an empty list means success. It
// is also empty when he was not in the component at all.
TTableauIntervalDateTime TServiceGestionRessourcesDeleve::EnleverEleveComposante(
    uint32_t AEleve, TypeGenreRessource AGenre, uint32_t AComposante, TDateTime ADebut,
    TDateTime AFin, bool AForcerSuppressionNotes) {
  const TTableauIntervalDateTime periodes =
      PeriodesDansRessource(AEleve, AGenre, AComposante, ADebut, AFin);
  // A pupil cannot leave a group holding his whole class without leaving the class.
  if (AGenre != PartieDivision) return periodes;
  for (const TypeIntervalDateTime& periode : periodes) {
    try {
      EnleverLEleveDeLaPartieEntreLesDates(AEleve, AComposante, periode.DateDebut, periode.DateFin,
                                           false, AForcerSuppressionNotes);
    } catch (const std::exception&) {
      // All the periods are returned, even those already handled before the failure.
      // EnleverLEleveDuGroupeEntreLesDates then abandons its transaction, which restores them.
      return periodes;
    }
  }
  return {};
}

// Runs an operation between two dates once per week of the domain, in rising order, inside a
// single transaction and under one lock. An exception from the operation ends the loop, so a
// method that wants to pass over a week has to catch it in its own callback.
void TServiceGestionRessourcesDeleve::ParSemaines(
    const TypeDomaine& ADomaine, const std::function<void(TDateTime, TDateTime)>& AOperation) {
  EnTransaction([&]() -> TRef<IResultat> {
    const TVerrouFairePlace verrou(Base());
    const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(Base());
    for (int32_t semaine = 1; semaine <= 55; ++semaine) {
      if (!ADomaine.Contient(semaine)) continue;
      // A week that straddles the start or the end of the year is cut to it. One that lies wholly
      // outside gets its bounds reversed and is passed over.
      const TDateTime debut = std::max(annee.DateDebutSemaine(semaine), annee.GetPremiereDate());
      const TDateTime fin = std::min(annee.DateFinSemaine(semaine), annee.GetDerniereDate());
      if (debut <= fin) AOperation(debut, fin);
      // Once a week reaches the last day of the year, the later ones have nothing to offer.
      if (JourDe(annee.GetDerniereDate()) <= JourDe(fin)) break;
    }
    return {};
  });
}

// With partial adding accepted, a week that fails for any standard exception is passed over and
// the others go on. Without it, the first failure stops the whole domain.
void TServiceGestionRessourcesDeleve::AffecterLEleveALaClasseSurLeDomaine(
    uint32_t ANumeroEleve, uint32_t ANumeroClasse, const TypeDomaine& ADomaine,
    bool AAccepterAjoutPartiel, bool AGestionEleveDelegue, bool AForcerSuppressionNotes) {
  ParSemaines(ADomaine, [&](TDateTime ADebut, TDateTime AFin) {
    TIntervalDatetimeDynArray ajoutees;
    try {
      AffecterLEleveALaClasseEntreLesDates(ANumeroEleve, ANumeroClasse, ADebut, AFin,
                                           AAccepterAjoutPartiel, AGestionEleveDelegue,
                                           AForcerSuppressionNotes, ajoutees);
    } catch (const std::exception&) {
      if (!AAccepterAjoutPartiel) throw;
    }
  });
}

// No exception is caught here, so a week that refuses, for instance because of grades, stops the
// operation for the whole domain.
void TServiceGestionRessourcesDeleve::EnleverLEleveDeSesClassesSurLeDomaine(
    uint32_t ANumeroEleve, const TypeDomaine& ADomaine, bool AGestionEleveDelegue,
    bool AForcerSuppressionNotes) {
  ParSemaines(ADomaine, [&](TDateTime ADebut, TDateTime AFin) {
    EnleverLEleveDeSesClassesEntreLesDates(ANumeroEleve, ADebut, AFin, AGestionEleveDelegue,
                                           AForcerSuppressionNotes);
  });
}

// The form with dates always asks for the full check; only the group operation, which has made it
// beforehand, calls AjouterElevePartie without it.
void TServiceGestionRessourcesDeleve::AffecterLEleveALaPartieEntreLesDates(
    uint32_t ANumeroEleve, uint32_t ANumeroPartie, TDateTime ADateDebut, TDateTime ADateFin,
    bool AAccepterAjoutPartielPourPresenceClasse, bool AAffecterEleveSiSansClasse,
    bool AGestionEleveDelegue, bool AForcerSuppressionNotes, bool ASubstitutsNonBloquants) {
  AjouterElevePartie(ANumeroEleve, ANumeroPartie, ADateDebut, ADateFin,
                     AAccepterAjoutPartielPourPresenceClasse, AAffecterEleveSiSansClasse, true,
                     AGestionEleveDelegue, AForcerSuppressionNotes, ASubstitutsNonBloquants);
}

TRef<IResultat> TServiceGestionRessourcesDeleve::AffecterLEleveAuxPartiesEntreLesDates(
    uint32_t ANumeroEleve, const std::vector<uint32_t>& ATableauParties, TDateTime ADateDebut,
    TDateTime ADateFin, bool AAccepterAjoutPartielPourPresenceClasse,
    bool AAffecterEleveSiSansClasse, bool AGestionEleveDelegue, bool AForcerSuppressionNotes,
    bool ASubstitutsNonBloquants, TypeOptionOperationTableau AOption) {
  // Held for the whole array, around the locks that each entry into a part takes for itself.
  const TVerrouFairePlace verrou(Base());
  return OperationSurTableau(
      ATableauParties, AOption, TableDeBase<TXiPartieDeClasse>(Base()), [&](uint32_t APartie) {
        AffecterLEleveALaPartieEntreLesDates(ANumeroEleve, APartie, ADateDebut, ADateFin,
                                             AAccepterAjoutPartielPourPresenceClasse,
                                             AAffecterEleveSiSansClasse, AGestionEleveDelegue,
                                             AForcerSuppressionNotes, ASubstitutsNonBloquants);
      });
}

// Narrower than its counterpart for classes: with partial adding, only a missing or wrong class
// lets a week be passed over. Grades or conflicting courses still stop the operation. The change
// of a GAEV course's pupils counts on this for weeks when a pupil is not in the class.
void TServiceGestionRessourcesDeleve::AffecterLEleveALaPartieSurLeDomaine(
    uint32_t ANumeroEleve, uint32_t ANumeroPartie, const TypeDomaine& ADomaine,
    bool AAccepterAjoutPartielPourPresenceClasse, bool AAffecterEleveSiSansClasse,
    bool AGestionEleveDelegue, bool AForcerSuppressionNotes, bool ASubstitutsNonBloquants) {
  ParSemaines(ADomaine, [&](TDateTime ADebut, TDateTime AFin) {
    try {
      AffecterLEleveALaPartieEntreLesDates(ANumeroEleve, ANumeroPartie, ADebut, AFin,
                                           AAccepterAjoutPartielPourPresenceClasse,
                                           AAffecterEleveSiSansClasse, AGestionEleveDelegue,
                                           AForcerSuppressionNotes, ASubstitutsNonBloquants);
    } catch (const EErreurSansClasse&) {
      if (!AAccepterAjoutPartielPourPresenceClasse) throw;
    } catch (const EErreurClasse&) {
      if (!AAccepterAjoutPartielPourPresenceClasse) throw;
    }
  });
}

// Always asks for a generated part left without pupils to be deleted, and adds no group beyond
// those of the part.
void TServiceGestionRessourcesDeleve::EnleverLEleveDeLaPartieEntreLesDates(
    uint32_t ANumeroEleve, uint32_t ANumeroPartie, TDateTime ADateDebut, TDateTime ADateFin,
    bool AEnleverAPartirDerniereNote, bool AForcerSuppressionNotes) {
  EnleverElevePartie(ANumeroEleve, ANumeroPartie, ADateDebut, ADateFin, AEnleverAPartirDerniereNote,
                     AForcerSuppressionNotes, true, {});
}

void TServiceGestionRessourcesDeleve::EnleverLEleveDeLaPartieSurLeDomaine(
    uint32_t ANumeroEleve, uint32_t ANumeroPartie, const TypeDomaine& ADomaine,
    bool AEnleverAPartirDerniereNote, bool AForcerSuppressionNotes) {
  // Stays at 0 when no grade has to be respected, and then limits no week.
  TDateTime depuis = 0;
  if (AEnleverAPartirDerniereNote) {
    // The last grade over the weeks the pupil is in the part, once for every week.
    const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(Base());
    const TTableauIntervalDateTime semaines = annee.IntervallesDatesDomaine(ADomaine);
    TTableauIntervalDateTime dansPartie;
    for (const TypeIntervalDateTime& intervalle : semaines) {
      // Only days spent in the part count. A grade received on a week when the pupil was elsewhere
      // does not delay his exit.
      const TTableauIntervalDateTime periodes = PeriodesDansRessource(
          ANumeroEleve, PartieDivision, ANumeroPartie, intervalle.DateDebut, intervalle.DateFin);
      dansPartie.insert(dansPartie.end(), periodes.begin(), periodes.end());
    }
    const TDateTime note = DerniereNoteDansParties(ANumeroEleve, {ANumeroPartie}, dansPartie);
    if (note != 0) depuis = note + 1;
  }
  ParSemaines(ADomaine, [&](TDateTime ADebut, TDateTime AFin) {
    // Weeks that end before the first free day are left alone, and the week containing it starts
    // there. With a last grade on 107, the week 100 to 106 is skipped and the week 107 to 113 is
    // left from 108.
    if (AFin < depuis) return;
    // The search for the last grade is switched off because it is already done. Repeated here, it
    // would run from each week to DateInfinie and let grades beyond the domain hold the pupil.
    EnleverLEleveDeLaPartieEntreLesDates(ANumeroEleve, ANumeroPartie, std::max(depuis, ADebut),
                                         AFin, false, AForcerSuppressionNotes);
  });
}

// The refusal reaches the caller as an exception alone: the causes stay in the local result.
// VerifierAjoutEleveGroupe is the way to learn them.
void TServiceGestionRessourcesDeleve::AffecterLEleveAuGroupeEntreLesDates(
    uint32_t ANumeroEleve, uint32_t ANumeroGroupe, TDateTime ADateEntree, TDateTime ADateSortie,
    bool AAccepterAjoutPartielPourPresenceClasse, bool AAutoriserCreationParties,
    bool AForcerSuppressionNotes, bool ASubstitutsNonBloquants) {
  TAjoutGroupe ajout;
  AjouterEleveGroupe(ANumeroGroupe, ANumeroEleve, {{JourDe(ADateEntree), JourDe(ADateSortie)}},
                     AAutoriserCreationParties, ASubstitutsNonBloquants,
                     AAccepterAjoutPartielPourPresenceClasse, AForcerSuppressionNotes, false, true,
                     ajout);
}

TRef<IResultat> TServiceGestionRessourcesDeleve::AffecterTableauDElevesAuGroupeEntreLesDates(
    const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroGroupe, TDateTime ADateEntree,
    TDateTime ADateSortie, bool AAccepterAjoutPartielPourPresenceClasse,
    bool AAutoriserCreationParties, bool AForcerSuppressionNotes, bool ASubstitutsNonBloquants,
    TypeCausesRefusAjoutEleveGroupe& ACausesRefus, TypeOptionOperationTableau AOption) {
  // Emptied first, since the causes of all the pupils are then added to it one after the other.
  ACausesRefus = {};
  const TVerrouFairePlace verrou(Base());
  return OperationSurTableau(
      ATableauEleves, AOption, TableDeBase<TXiEleve>(Base()), [&](uint32_t AEleve) {
        TAjoutGroupe ajout;
        try {
          AjouterEleveGroupe(ANumeroGroupe, AEleve, {{JourDe(ADateEntree), JourDe(ADateSortie)}},
                             AAutoriserCreationParties, ASubstitutsNonBloquants,
                             AAccepterAjoutPartielPourPresenceClasse, AForcerSuppressionNotes,
                             false, true, ajout);
        } catch (...) {
          // The causes of a pupil that fails count too.
          ACausesRefus += ajout.Causes;
          // Thrown again so that OperationSurTableau learns of the failure and applies the option
          // chosen for the array.
          throw;
        }
        ACausesRefus += ajout.Causes;
      });
}

// Each week is a separate entry into the group. A week that is refused raises its exception
// through the loop, unlike the variant for parts, which can pass over a week without the class.
void TServiceGestionRessourcesDeleve::AffecterLEleveAuGroupeSurLeDomaine(
    uint32_t ANumeroEleve, uint32_t ANumeroGroupe, const TypeDomaine& ADomaine,
    bool AAccepterAjoutPartielPourPresenceClasse, bool AAutoriserCreationParties,
    bool AForcerSuppressionNotes, bool ASubstitutsNonBloquants) {
  ParSemaines(ADomaine, [&](TDateTime ADebut, TDateTime AFin) {
    AffecterLEleveAuGroupeEntreLesDates(
        ANumeroEleve, ANumeroGroupe, ADebut, AFin, AAccepterAjoutPartielPourPresenceClasse,
        AAutoriserCreationParties, AForcerSuppressionNotes, ASubstitutsNonBloquants);
  });
}

TRef<IResultat> TServiceGestionRessourcesDeleve::AffecterLEleveAuxGroupesEntreLesDates(
    uint32_t ANumeroEleve, const std::vector<uint32_t>& ATableauGroupes, TDateTime ADateEntree,
    TDateTime ADateSortie, bool AAccepterAjoutPartielPourPresenceClasse,
    bool AAutoriserCreationPartiesNonGAEV, bool AForcerSuppressionNotes,
    bool ASubstitutsNonBloquants, TypeOptionOperationTableau AOption) {
  const TVerrouFairePlace verrou(Base());
  auto& base = dynamic_cast<TBaseXiMrv&>(Base());
  return OperationSurTableau(
      ATableauGroupes, AOption, TableDeBase<TXiGroupe>(Base()), [&](uint32_t AGroupe) {
        // The permission to create parts is worked out again for each group, because an array may
        // mix both kinds. A GAEV group never gets a new part here, even when the caller allows
        // creation.
        TRequetesGroupe* requetes = base.Requetes<TRequetesGroupe>();
        const bool gaev = requetes != nullptr && requetes->EstGroupeGaev(AGroupe);
        AffecterLEleveAuGroupeEntreLesDates(ANumeroEleve, AGroupe, ADateEntree, ADateSortie,
                                            AAccepterAjoutPartielPourPresenceClasse,
                                            AAutoriserCreationPartiesNonGAEV && !gaev,
                                            AForcerSuppressionNotes, ASubstitutsNonBloquants);
      });
}

// Takes the pupil out of every component of the group, or changes nothing. If the group holds his
// whole class, the exit is refused, since he would have to leave the class itself. A pupil who is
// not in the group passes without error.
void TServiceGestionRessourcesDeleve::EnleverLEleveDuGroupeEntreLesDates(
    uint32_t ANumeroEleve, uint32_t ANumeroGroupe, TDateTime ADateDebut, TDateTime ADateFin,
    bool AEnleverAPartirDerniereNote, bool AForcerSuppressionNotes) {
  TableDeBase<TXiGroupe>(Base()).VerifierArticleExiste(ANumeroGroupe, false);
  TableDeBase<TXiEleve>(Base()).VerifierArticleExiste(ANumeroEleve, false);
  // Starts as the full range and loses the days that a component could not release. Anything
  // missing at the end means that the pupil is still in the group on some day.
  TTableauIntervalDateTime reste{{ADateDebut, ADateFin}};
  TTransactionManuelle transaction(*this, false);
  {
    const TVerrouFairePlace verrou(Base());
    TDateTime depuis = ADateDebut;
    // If the last grade falls on the final day, the start moves past the end. The components then
    // find no stay to cut and the call succeeds without removing anything.
    if (AEnleverAPartirDerniereNote)
      depuis = std::max(
          DerniereNoteDansGroupes(ANumeroEleve, {ANumeroGroupe}, {{ADateDebut, ADateFin}}) + 1,
          ADateDebut);
    for (const TypeGenreRessourceEtNumero& composante :
         TableDeBase<TXiRelationGroupeComposante>(Base()).ListeComposantes(ANumeroGroupe))
      reste = SoustraireListesIntervalles(
          reste, EnleverEleveComposante(ANumeroEleve, composante.Genre, composante.Numero, depuis,
                                        ADateFin, AForcerSuppressionNotes));
  }
  // Compared with the range as asked for, not with the one shortened by the grades: keeping the
  // pupil until his last grade is not a failure.
  if (TableauxIntervallesEgaux(reste, TTableauIntervalDateTime{{ADateDebut, ADateFin}})) {
    transaction.Valider();
    return;
  }
  // Undoes the components already left, so that the pupil does not end up half out of the group.
  transaction.Abandonner();
  throw EResultat(TRef<IResultat>(calvane::Creer<TResultatBaseModificationImpossible>()));
}

TRef<IResultat> TServiceGestionRessourcesDeleve::EnleverTableauDElevesDuGroupeEntreLesDates(
    const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroGroupe, TDateTime ADateDebut,
    TDateTime ADateFin, bool AEnleverAPartirDerniereNote, bool AForcerSuppressionNotes,
    TypeOptionOperationTableau AOption) {
  // One lock surrounds the whole array; each pupil still has a transaction of his own, opened in
  // the call below.
  const TVerrouFairePlace verrou(Base());
  return OperationSurTableau(
      ATableauEleves, AOption, TableDeBase<TXiEleve>(Base()), [&](uint32_t AEleve) {
        EnleverLEleveDuGroupeEntreLesDates(AEleve, ANumeroGroupe, ADateDebut, ADateFin,
                                           AEnleverAPartirDerniereNote, AForcerSuppressionNotes);
      });
}

void TServiceGestionRessourcesDeleve::EnleverLEleveDuGroupeSurLeDomaine(
    uint32_t ANumeroEleve, uint32_t ANumeroGroupe, const TypeDomaine& ADomaine,
    bool AEnleverAPartirDerniereNote, bool AForcerSuppressionNotes) {
  TDateTime depuis = 0;
  if (AEnleverAPartirDerniereNote) {
    TDateTime premiere = 0;
    TDateTime derniere = 0;
    // The last grade is searched from the first to the last day of the domain in one go, gaps
    // between its weeks included. A grade on 115 gives a start on 116 for all the weeks.
    ParametresDeBase<TParametresAnnee>(Base()).BornesDomaine(ADomaine, premiere, derniere);
    depuis =
        std::max(DerniereNoteDansGroupes(ANumeroEleve, {ANumeroGroupe}, {{premiere, derniere}}) + 1,
                 premiere);
  }
  ParSemaines(ADomaine, [&](TDateTime ADebut, TDateTime AFin) {
    // A week that ends before the first free day is skipped. The week that contains it is cut, and
    // the later ones are left whole.
    if (AFin < depuis) return;
    EnleverLEleveDuGroupeEntreLesDates(ANumeroEleve, ANumeroGroupe, std::max(depuis, ADebut), AFin,
                                       false, AForcerSuppressionNotes);
  });
}

// A trial run of the real operation, so its answer follows the same rules. Partial adding is
// accepted and the update of services is turned off. Refusals come back as causes, but a missing
// pupil or group, or intervals wholly outside his presence, still raise an exception.
void TServiceGestionRessourcesDeleve::VerifierAjoutEleveGroupe(
    uint32_t ANumeroEleve, uint32_t ANumeroGroupe, const TIntervalDatetimeDynArray& AIntervalles,
    bool AAutoriserCreationParties, bool ASubstitutsNonBloquants, bool AForcerSuppressionNotes,
    TypeCausesRefusAjoutEleveGroupe& ACauses, bool& ACreationPartie,
    std::vector<uint32_t>& APartiesGenantes, std::vector<uint32_t>& APartiesSubstituts,
    TIntervalDatetimeDynArray& AIntervallesAjoutes) {
  TAjoutGroupe ajout;
  AjouterEleveGroupe(ANumeroGroupe, ANumeroEleve, AIntervalles, AAutoriserCreationParties,
                     ASubstitutsNonBloquants, true, AForcerSuppressionNotes, true, false, ajout);
  ACauses = ajout.Causes;
  ACreationPartie = ajout.CreationPartie;
  APartiesGenantes = ajout.PartiesGenantes;
  APartiesSubstituts = ajout.PartiesSubstituts;
  AIntervallesAjoutes = ajout.Ajoutees;
}

// Gives callers the result of VerifierAjoutDansPartie field by field. When the dates or the class
// are at fault, the lists and the dates of grades come back empty or at their initial values, so
// those three flags should be read first.
void TServiceGestionRessourcesDeleve::VerifierAjoutElevePartie(
    uint32_t ANumeroEleve, uint32_t ANumeroPartie, TDateTime ADateDebut, TDateTime ADateFin,
    bool AAccepterAjoutPartiel, bool& ADatesIncoherentes, bool& ASansClasse, bool& AMauvaiseClasse,
    std::vector<uint32_t>& APartiesGenantes, std::vector<uint32_t>& APartiesSubstituts,
    TIntervalDatetimeDynArray& AIntervallesGenants,
    TIntervalDatetimeDynArray& AIntervallesSubstituts, TDateTime& ADateNoteGenantes,
    TDateTime& ADateNoteSubstituts, bool& AHorsPresence, bool& AClassePartielle) {
  TableDeBase<TXiPartieDeClasse>(Base()).VerifierArticleExiste(ANumeroPartie, false);
  TableDeBase<TXiEleve>(Base()).VerifierArticleExiste(ANumeroEleve, false);
  const TVerificationAjoutPartie verification = VerifierAjoutDansPartie(
      ANumeroEleve, ANumeroPartie, JourDe(ADateDebut), JourDe(ADateFin), AAccepterAjoutPartiel);
  ADatesIncoherentes = verification.DatesIncoherentes;
  ASansClasse = verification.SansClasse;
  AMauvaiseClasse = verification.MauvaiseClasse;
  APartiesGenantes = verification.PartiesGenantes;
  APartiesSubstituts = verification.PartiesSubstituts;
  AIntervallesGenants = verification.IntervallesGenants;
  AIntervallesSubstituts = verification.IntervallesSubstituts;
  ADateNoteGenantes = verification.DateNoteGenantes;
  ADateNoteSubstituts = verification.DateNoteSubstituts;
  AHorsPresence = verification.HorsPresence;
  AClassePartielle = verification.ClassePartielle;
}

}  // namespace calvane
