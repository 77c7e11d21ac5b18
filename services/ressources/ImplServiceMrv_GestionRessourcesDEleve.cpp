/*
 * Moves a pupil into a class, or out of all classes when the class number is 0, over a range of
 * days, and brings the data hanging on that membership into line. The entry methods check the
 * numbers and open a transaction, then ChangerClasseEntreDates does the work: it settles the
 * dates, rewrites the dated membership rows, and follows up on work placements, class parts,
 * change marks and report book links. Rows are read through Liens() but written through the
 * relation service. Row dates are whole days and both ends are included, which is why neighbouring
 * periods meet at plus or minus one day. DeclarerProxies registers the service and tells the
 * remote layer which parameters carry article numbers.
 */
#include "services/ressources/ImplServiceMrv_GestionRessourcesDEleve.h"

#include <algorithm>
#include <cmath>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/stages/Requetes_Stage.h"
#include "schooldata/stages/TableMrv_RelationSessionDeStageRessource.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/administration/OperationTableau.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/notation/ServiceEvaluationLivretScolaire.h"
#include "services/interfaces/notation/ServiceNoteDEleve.h"
#include "services/interfaces/ressources/ServiceMrv_ModificationRessource.h"
#include "services/interfaces/stages/ServiceRelationSessionDeStageRessource.h"
#include "services/interfaces/stages/ServiceStage.h"
#include "services/structure/CascadeSuppression.h"
#include "services/structure/NotificationChgtZAV.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/competences/ServiceRelationElevePilierDeCompetence.h"
#include "storage/tables/eleves/ServiceRelationRessourceEleveMrv.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "storage/tables/notation/ServiceCorrespondanceLivretScolaire.h"
#include "transport/client/ProxyServiceLocal.h"
#include "transport/services/SerialisateurNumeroEtGenreArticle.h"

namespace calvane {

namespace {

// Drops the time of day, so 45200.75 becomes 45200. The comparisons and the plus or minus one day
// steps below count on whole days.
TDateTime Jour(TDateTime ADate) {
  return std::floor(ADate);
}

// The kind of timetable change a class change tells the listener.
constexpr int32_t kChgtZAVClasse = 3;

}  // namespace

// Read access to the pupil's membership rows. Changes go through IServiceRelationRessourceEleveMrv
// instead, so keep this for lookups.
TXiRelationRessourceEleve& TServiceGestionRessourcesDeleve::Liens() const {
  return TableDeBase<TXiRelationRessourceEleve>(Base());
}

// Rewrites both bounds in place. With a year running from day 100 to 400 and an entry on day 120,
// a closed request for 50 to 500 becomes 120 to 400, while an open request for the same days
// becomes 0 to DateInfinie. ChangerClasseEntreDates asks for the open form when it removes a pupil
// from classes.
void TServiceGestionRessourcesDeleve::NormaliserDatesPresence(uint32_t AEleve, bool AOuvert,
                                                              TDateTime& ADebut,
                                                              TDateTime& AFin) const {
  ADebut = Jour(ADebut);
  AFin = Jour(AFin);
  const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(Base());
  if (AOuvert) {
    // A bound that reaches the edge of the year is opened completely, so that a removal also takes
    // in membership days lying outside the year. A bound strictly inside the year stays as it is.
    if (annee.GetPremiereDate() >= ADebut) ADebut = 0;
    if (annee.GetDerniereDate() <= AFin) AFin = DateInfinie;
  } else {
    const TXiEleve& eleves = TableDeBase<TXiEleve>(Base());
    // The latest of the three dates wins: a pupil can't be given a class before joining the school
    // or before the year starts.
    ADebut =
        Jour(std::max({ADebut, eleves.DateEntreeEtablissement(AEleve), annee.GetPremiereDate()}));
    AFin = Jour(std::min(AFin, annee.GetDerniereDate()));
    TDateTime sortie = 0;
    // The leaving date is looked up against the end already cut to the year, and replaces it only
    // when the lookup reports one.
    if (eleves.DateSortieAvant(AEleve, AFin, sortie)) AFin = Jour(sortie);
  }
  // Equal bounds are valid and mean a single day. Clamping can cause this failure too: a request
  // for days 100 to 110 fails for a pupil who enters on day 120.
  if (ADebut > AFin)
    throw EErreurDatesIncoherentes("La date d'entrée est supérieure à la date de sortie");
}

// Moves the first day of one membership row. With APropagerAuxParties, a class row takes along the
// pupil's part rows that start before the new date; part rows starting later keep their start. The
// recursive call passes false, so it goes no deeper than one level.
void TServiceGestionRessourcesDeleve::ModifierDateDebutRelation(uint32_t ARelation,
                                                                bool APropagerAuxParties,
                                                                TDateTime ADate) {
  EnTransaction([&]() -> TRef<IResultat> {
    // This is a local copy: the part search below uses the row's dates as they were before the
    // move, and the final write sends back the whole row with just its start changed.
    TypeRelationRessourceEleve relation;
    Liens().VerifierArticleExiste(ARelation, false);
    Liens().LireArticle(ARelation, relation);
    if (relation.GenreRessource == TypeGenreRessource::Classe && APropagerAuxParties)
      for (const uint32_t partie : Liens().RelationsDEleveDeGenre(
               relation.NumeroEleve, PartieDivision, relation.DateDebut, relation.DateFin))
        if (Liens().Donnees(partie).DateDebut < ADate)
          ModifierDateDebutRelation(partie, false, ADate);
    relation.DateDebut = ADate;
    ServiceDe<IServiceRelationRessourceEleveMrv>(*this)->Modifier(ARelation, relation);
    return {};
  });
}

// Joins rows of the same pupil and resource that follow each other without a free day. Rows 10 to
// 19, 20 to 29 and 30 to 39 end as the single row 10 to 39, which keeps the number of the last
// one.
void TServiceGestionRessourcesDeleve::FusionnerRelationsContigues(uint32_t AEleve,
                                                                  TypeGenreRessource AGenre,
                                                                  uint32_t ARessource,
                                                                  TDateTime AD1, TDateTime AD2) {
  // The search is one day wider on each side, so that a row which merely touches the period is
  // found as well.
  const std::vector<uint32_t> relations =
      Liens().RelationsDEleveEtRessource(AEleve, AGenre, ARessource, AD1 - 1, AD2 + 1);
  const TRef<IServiceRelationRessourceEleveMrv> service =
      ServiceDe<IServiceRelationRessourceEleveMrv>(*this);
  // Only list neighbours are compared, so this relies on the rows coming in date order. The start
  // date is read again at each turn because the previous turn may have moved it: after 10 to 19 is
  // merged into 20 to 29, the next comparison must carry day 10 forward.
  for (size_t i = 1; i < relations.size(); ++i) {
    // Has to be a copy, since its start date is still needed after the row is destroyed.
    const TypeRelationRessourceEleve precedente = Liens().Donnees(relations[i - 1]);
    if (precedente.DateFin + 1 != Liens().Donnees(relations[i]).DateDebut) continue;
    // The earlier row goes first, so the two rows don't overlap while the later one is stretched
    // back.
    service->Detruire(relations[i - 1]);
    ModifierDateDebutRelation(relations[i], false, precedente.DateDebut);
  }
}

// Clears a pupil's grades and evaluations for one class over a period, or refuses. An absence or
// ungraded entry can always be deleted here; a real grade stops everything with an exception
// unless AForcerSuppressionNotes is set.
void TServiceGestionRessourcesDeleve::TraiterNotes(uint32_t AEleve, uint32_t AClasse, TDateTime AD1,
                                                   TDateTime AD2, bool AForcerSuppressionNotes) {
  auto* notes = TableDeBaseSiPresente<TXiNoteDEleve>(Base());
  auto* devoirs = TableDeBaseSiPresente<TXiDevoir>(Base());
  auto* services = TableDeBaseSiPresente<TXiService>(Base());
  // Grades are collected first and deleted afterwards, so a refusal on the last grade comes before
  // the first one has been deleted.
  std::vector<uint32_t> aSupprimer;
  if (notes != nullptr && devoirs != nullptr && services != nullptr)
    for (const uint32_t note : notes->ListerNotesDeLEleveEntreDates(AEleve, AD1, AD2)) {
      // A grade holds no class of its own: it is reached through its assignment and that
      // assignment's service. Grades earned in other classes on the same days are kept.
      if (services->GetClasse(devoirs->GetService(notes->GetDevoir(note))) != AClasse) continue;
      if (!notes->EstAbsentOuNonNote(note) && !AForcerSuppressionNotes)
        throw EOperationNonApplicable(
            "Notes non absentes et notées présentes et suppression de notes interdites");
      aSupprimer.push_back(note);
    }
  if (!aSupprimer.empty()) {
    const TRef<IServiceNoteDEleve> service = ServiceDe<IServiceNoteDEleve>(*this);
    for (const uint32_t note : aSupprimer) service->Supprimer(note, true);
  }
  // The class's evaluations: those made for the class itself or in one of its grading services.
  TraiterEvaluations(
      AEleve,
      [&](const TypeEvaluation& AEvaluation) {
        // Without the service table, only evaluations made directly for the class can match. A
        // service number of 0 means the evaluation has no service, so it is ruled out before the
        // lookup.
        return (AEvaluation.GenreRessource == TypeGenreRessource::Classe &&
                AEvaluation.NumeroRessource == AClasse) ||
               (services != nullptr && AEvaluation.NumeroService != 0 &&
                services->GetClasse(AEvaluation.NumeroService) == AClasse);
      },
      AD1, AD2, AForcerSuppressionNotes);
}

// Walks the pupil's class rows over the period and turns them into AClasse. For a pupil in A on
// days 1 to 100 who gets B on 40 to 60, the row is cut into A 1 to 39 and A 40 to 100, the second
// becomes B 40 to 60, and A 61 to 100 is created after the loop. Rows already in AClasse are left
// alone, apart from the final merge.
void TServiceGestionRessourcesDeleve::AffecterClasseEntreDates(uint32_t AEleve, uint32_t AClasse,
                                                               TDateTime AD1, TDateTime AD2,
                                                               bool AAccepterAjoutPartiel,
                                                               bool AForcerSuppressionNotes) {
  const TRef<IServiceRelationRessourceEleveMrv> service =
      ServiceDe<IServiceRelationRessourceEleveMrv>(*this);
  auto* notes = TableDeBaseSiPresente<TXiNoteDEleve>(Base());
  const auto creer = [&](uint32_t AClasseCreee, TDateTime ADebut, TDateTime AFin) {
    uint32_t cree = 0;
    service->CreerAvecDates(AClasseCreee, TypeGenreRessource::Classe, AEleve, ADebut, AFin, cree);
  };
  // First day of the period not dealt with yet. It moves past each row in turn, so a row starting
  // later than this day reveals a gap.
  TDateTime curseur = AD1;
  // Reset for each row, so after the loop it tells whether the last row was changed, which is what
  // the tail case needs to know.
  bool modifiee = false;
  TypeRelationRessourceEleve derniere;
  TDateTime fin = AD2;
  std::vector<uint32_t> anciennes;
  for (const uint32_t numero :
       Liens().RelationsDEleveDeGenre(AEleve, TypeGenreRessource::Classe, AD1, AD2)) {
    // A copy taken before any write: the former class and dates are needed later to recreate the
    // days that stay in the old class.
    const TypeRelationRessourceEleve relation = Liens().Donnees(numero);
    derniere = relation;
    modifiee = false;
    anciennes.push_back(relation.NumeroRessource);
    // A gap before the row is filled with the new class. When removing, a gap is already what is
    // wanted, so nothing is created.
    if (relation.DateDebut > curseur && AClasse != 0) {
      creer(AClasse, curseur, relation.DateDebut - 1);
    } else if (relation.DateDebut < curseur && relation.NumeroRessource != AClasse) {
      // The days before the period keep the former class.
      ModifierDateDebutRelation(numero, false, curseur);
      // The existing row has just been shortened to start at curseur, so this new row for the
      // earlier days doesn't overlap it. The existing number stays with the part inside the
      // period, which is the part changed below.
      creer(relation.NumeroRessource, relation.DateDebut, curseur - 1);
    }
    if (relation.NumeroRessource != AClasse) {
      const TDateTime debut = std::max(curseur, relation.DateDebut);
      fin = std::min(AD2, relation.DateFin);
      // The pupil's last grade or evaluation of the period, absences left out.
      const TDateTime note =
          std::max(notes != nullptr ? notes->DateDerniereNoteDeLEleve(AEleve, debut, fin) : 0,
                   DerniereEvaluationDeLEleve(AEleve, debut, fin));
      // Decides from which day the row changes class. With a last grade on day 45 in 40 to 60,
      // partial mode starts at 46 and leaves the graded days in the former class; otherwise the
      // change starts at 40 and TraiterNotes must delete the grade or refuse.
      const TDateTime depart =
          note >= debut && !AAccepterAjoutPartiel ? debut : std::max(note + 1, debut);
      // Runs before the row is rewritten, while the former class is still the one in force. In
      // partial mode the range starts after the last grade, so only absences and ungraded entries
      // should be met.
      TraiterNotes(AEleve, relation.NumeroRessource, depart, fin, AForcerSuppressionNotes);
      // Fails when partial mode finds a grade on the last day: with a grade on day 60 of 40 to 60,
      // the start would be 61. The row then keeps its class, and the merge at the end joins it
      // again with the piece cut off before the period.
      if (depart <= fin) {
        if (AClasse == 0) {
          service->Detruire(numero);
        } else {
          // Read again rather than taken from the copy above, because the row's start may have
          // been moved since.
          TypeRelationRessourceEleve modifie = Liens().Donnees(numero);
          modifie.NumeroRessource = AClasse;
          modifie.DateDebut = depart;
          modifie.DateFin = fin;
          service->Modifier(numero, modifie);
          // True when a grade pushed the start forward. The days up to that grade go back to the
          // former class in a row of their own, 40 to 45 in the example with a grade on day 45.
          if (note + 1 == depart) creer(relation.NumeroRessource, debut, note);
        }
        modifiee = true;
      }
    }
    // Uses the row's original end, not the end cut to the period. It can therefore pass AD2, which
    // is how the code below sees that the last row ran over the end.
    curseur = relation.DateFin + 1;
  }
  // Either days are left at the end of the period and get the new class, or the last row covered
  // the end. In the second case its days beyond the period were cut off by the change and have to
  // be recreated.
  if (curseur <= AD2 && AClasse != 0)
    creer(AClasse, curseur, AD2);
  else if (curseur > AD2 && modifiee && fin < derniere.DateFin)
    // The days after the period keep the former class.
    creer(derniere.NumeroRessource, fin + 1, derniere.DateFin);
  // Joins the new rows with rows of the same class inside or right beside the period, so that
  // moving a pupil in two adjoining steps leaves one row.
  FusionnerRelationsContigues(AEleve, TypeGenreRessource::Classe, AClasse, AD1, AD2);
  // The days a former class keeps up to its last grade touch its row before the period: they
  // become one row too.
  for (const uint32_t ancienne : anciennes)
    if (ancienne != AClasse)
      FusionnerRelationsContigues(AEleve, TypeGenreRessource::Classe, ancienne, AD1, AD2);
}

// Lists the days a pupil spends in one class, or in whichever class when AClasse is 0, cut to the
// period. Rows 1 to 39 and 61 to 100 seen over 30 to 70 give 30 to 39 and 61 to 70.
TTableauIntervalDateTime TServiceGestionRessourcesDeleve::PeriodesDansClasses(uint32_t AEleve,
                                                                              uint32_t AClasse,
                                                                              TDateTime AD1,
                                                                              TDateTime AD2) {
  TTableauIntervalDateTime periodes;
  for (const uint32_t numero :
       Liens().RelationsDEleveDeGenre(AEleve, TypeGenreRessource::Classe, AD1, AD2)) {
    const TypeRelationRessourceEleve& relation = Liens().Donnees(numero);
    if (AClasse != 0 && relation.NumeroRessource != AClasse) continue;
    periodes.push_back({std::max(AD1, relation.DateDebut), std::min(AD2, relation.DateFin)});
  }
  return NormaliserIntervalles(periodes);
}

// Takes the pupil out of class parts on the days when he is no longer in the class the part
// belongs to. Call it once the class rows are final, since it compares against them. If class A
// now covers 1 to 39 and 61 to 100, a part of A held from 1 to 100 loses 40 to 60.
void TServiceGestionRessourcesDeleve::EnleverPartiesHorsClasse(uint32_t AEleve,
                                                               bool AForcerSuppressionNotes,
                                                               TDateTime AD1, TDateTime AD2,
                                                               bool ASupprimerPartiesVides) {
  // Distinct part numbers are gathered before anything is removed: a pupil can have several rows
  // for one part, and the removals alter the very rows being listed.
  std::vector<uint32_t> parties;
  for (const uint32_t numero : Liens().RelationsDEleveDeGenre(AEleve, PartieDivision, AD1, AD2)) {
    const uint32_t partie = Liens().Donnees(numero).NumeroRessource;
    if (std::find(parties.begin(), parties.end(), partie) == parties.end())
      parties.push_back(partie);
  }
  auto& tableParties = TableDeBase<TXiPartieDeClasse>(Base());
  for (const uint32_t partie : parties) {
    const TTableauIntervalDateTime hors = SoustraireListesIntervalles(
        PeriodesDansRessource(AEleve, PartieDivision, partie, AD1, AD2),
        PeriodesDansClasses(AEleve, tableParties.NumeroClasse(partie), AD1, AD2));
    for (const TypeIntervalDateTime& intervalle : hors)
      EnleverElevePartie(AEleve, partie, intervalle.DateDebut, intervalle.DateFin, false,
                         AForcerSuppressionNotes, ASupprimerPartiesVides, {});
  }
}

// Flags the pupil as modified on the days of the period that fall within the school year. It does
// nothing if no day is left or if the base has no modification service. AGAEV narrows the marking
// to gmrZavActualise alone.
void TServiceGestionRessourcesDeleve::MarquerEleveModifie(uint32_t AEleve, TDateTime AD1,
                                                          TDateTime AD2, bool AGAEV) {
  const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(Base());
  // The bounds may be 0 and DateInfinie after a removal, so they are cut to the year before being
  // turned into a domain.
  const TDateTime debut = std::max(annee.GetPremiereDate(), AD1);
  const TDateTime fin = std::min(annee.GetDerniereDate(), AD2);
  if (debut > fin) return;
  const TRef<IServiceModificationRessource> modifications =
      ServiceDeBase<IServiceModificationRessource>(&Base());
  if (!modifications) return;
  modifications->MarquerModifieeALaDateRessourceDuGenre(
      EleveEx, AEleve,
      AGAEV ? TypeGenresModificationRessource{gmrZavActualise}
            : TypeGenresModificationRessource{gmrZav, gmrZavActualise},
      annee.DomaineEntreDates(debut, fin));
}

// Keeps work placements attached after a membership change. If the new resource exists, the
// sessions linked to the former ones are linked to it too. If there is none, placements that no
// remaining group or class reaches are tied to the pupil's class of the year, or deleted when that
// can't be done.
void TServiceGestionRessourcesDeleve::TraiterStagesApresChangement(
    uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource,
    const std::vector<uint32_t>& AAnciennes, const TTableauIntervalDateTime& AIntervalles) {
  auto* stages = TableDeBaseSiPresente<TXiStage>(Base());
  auto* liens = TableDeBaseSiPresente<TXiRelationSessionDeStageRessource>(Base());
  if (stages == nullptr || liens == nullptr || stages->StagesDEleve(AEleve).empty()) return;
  const auto lier = [&](uint32_t ASession, TypeGenreRessource AGenreLie, uint32_t ARessourceLiee) {
    uint32_t cree = 0;
    ServiceDe<IServiceRelationSessionDeStageRessource>(*this)->Creer(ASession, AGenreLie,
                                                                     ARessourceLiee, cree);
  };
  // True only for an existing class, group or part. Number 0, which stands for a removal, and
  // other kinds of resource lead to the second path.
  const auto vivante = [&]() {
    if (ARessource == 0) return false;
    if (AGenre == TypeGenreRessource::Classe)
      return TableDeBase<TXiClasse>(Base()).ArticleExiste(ARessource);
    if (AGenre == Groupe) return TableDeBase<TXiGroupe>(Base()).ArticleExiste(ARessource);
    if (AGenre == PartieDivision)
      return TableDeBase<TXiPartieDeClasse>(Base()).ArticleExiste(ARessource);
    return false;
  };
  if (vivante()) {
    // The link is created only if missing, so repeating a change doesn't duplicate it. Links to
    // the former resources are not touched here.
    for (const uint32_t session :
         RequetesExigeesDeBaseMrv<TRequetesStage>(Base()).SessionsDEleveLieesAuxRessources(
             AEleve, AGenre, AAnciennes, AIntervalles))
      if (liens->RelationSessionRessource(session, AGenre, ARessource) == 0)
        lier(session, AGenre, ARessource);
    return;
  }
  auto& requetes = RequetesExigeesDeBaseMrv<TRequetesEleve>(Base());
  // The memberships were changed just before, so cached answers could still name the groups and
  // classes the pupil has left.
  requetes.ReinitialiserCaches();
  const TypeEnsembleCardinal groupes = requetes.GroupesDEleveSurAnnee(AEleve, 0);
  const TypeEnsembleCardinal classes = requetes.ClassesDEleveSurAnnee(AEleve);
  const uint32_t classe = requetes.ClasseDEleveSurAnnee(AEleve);
  std::vector<uint32_t> perdus;
  for (const uint32_t stage : stages->StagesDEleve(AEleve)) {
    const TypeStage& article = stages->Donnees(stage);
    // With only a historical session there is no current session to link, so the placement is
    // neither relinked nor deleted.
    if (article.NumeroSessionStageHistorique != 0 && article.NumeroSessionDeStage == 0) continue;
    // One link to a class or group the pupil still has during the year is enough to keep the
    // placement as it is.
    bool atteint = false;
    for (const uint32_t lien : liens->RelationsDeSession(article.NumeroSessionDeStage)) {
      const TypeRelationSessionDeStageRessource& relation = liens->Donnees(lien);
      atteint = atteint ||
                (relation.GenreRessource == Groupe && groupes.Contains(relation.NumeroRessource)) ||
                (relation.GenreRessource == TypeGenreRessource::Classe &&
                 classes.Contains(relation.NumeroRessource));
    }
    if (atteint) continue;
    try {
      // Thrown inside the try on purpose of control flow: having no class and failing to create
      // the link end in the same place, the list of placements to delete.
      if (classe == 0) throw EOperationNonApplicable("Élève sans classe sur l'année");
      lier(article.NumeroSessionDeStage, TypeGenreRessource::Classe, classe);
    } catch (const std::exception&) {
      perdus.push_back(stage);
    }
  }
  // Deletion waits until the loop is over, so the placements are not removed while they are being
  // walked through.
  if (!perdus.empty())
    ServiceDe<IServiceStage>(*this)->SupprimerTableau(perdus, OOT_ContinuerSiErreur);
}

// Removes all report book links of the pupil, in one batch, then the report book evaluations one
// at a time.
void TServiceGestionRessourcesDeleve::SupprimerCorrespondancesLivret(uint32_t AEleve) {
  const std::vector<uint32_t> correspondances =
      LignesDuChamp<TXiCorrespondanceLivretScolaire,
                    &TypeCorrespondanceLivretScolaire::NumeroEleve>(Base(), AEleve);
  if (!correspondances.empty())
    ServiceDe<IServiceCorrespondanceLivretScolaire>(*this)->SupprimerTableau(correspondances,
                                                                             OOT_ContinuerSiErreur);
  SupprimerUnParUn<IServiceEvaluationLivretScolaire>(
      *this, LignesDuChamp<TXiEvaluationLivretScolaire, &TypeEvaluationLivretScolaire::NumeroEleve>(
                 Base(), AEleve));
}

// Removes only the links whose service is no longer the pupil's. The test covers the whole school
// year, not just the days that were changed.
void TServiceGestionRessourcesDeleve::SupprimerCorrespondancesInactives(uint32_t AEleve) {
  const auto& annee = ParametresDeBase<TParametresAnnee>(Base());
  auto& notation = RequetesExigeesDeBaseMrv<TRequetesServiceNotation>(Base());
  const std::vector<uint32_t> inactives = LignesTellesQue<TXiCorrespondanceLivretScolaire>(
      Base(), [&](const TypeCorrespondanceLivretScolaire& ACorrespondance) {
        return ACorrespondance.NumeroEleve == AEleve &&
               !notation.EstServiceDeLEleve(ACorrespondance.NumeroService, AEleve, true,
                                            annee.GetPremiereDate(), annee.GetDerniereDate());
      });
  if (!inactives.empty())
    ServiceDe<IServiceCorrespondanceLivretScolaire>(*this)->SupprimerTableau(inactives,
                                                                             OOT_ContinuerSiErreur);
}

// Removes the pupil's links whose service belongs to one of the given groups. Without the service
// table the group can't be found, so nothing is removed.
void TServiceGestionRessourcesDeleve::SupprimerCorrespondancesDeGroupes(
    uint32_t AEleve, const std::vector<uint32_t>& AGroupes) {
  if (AGroupes.empty()) return;
  auto* services = TableDeBaseSiPresente<TXiService>(Base());
  if (!services) return;
  const std::vector<uint32_t> deGroupes = LignesTellesQue<TXiCorrespondanceLivretScolaire>(
      Base(), [&](const TypeCorrespondanceLivretScolaire& ACorrespondance) {
        return ACorrespondance.NumeroEleve == AEleve &&
               std::find(AGroupes.begin(), AGroupes.end(),
                         services->GetGroupe(ACorrespondance.NumeroService)) != AGroupes.end();
      });
  if (!deGroupes.empty())
    ServiceDe<IServiceCorrespondanceLivretScolaire>(*this)->SupprimerTableau(deGroupes,
                                                                             OOT_ContinuerSiErreur);
}

// Brings the report book links into line with the pupil's class of the year. No class left means
// no links left. From a class of stream 2 to another of stream 2, only inactive links go; from
// stream 2 to stream 5, all of them go. In both cases links are then requested for the subjects of
// the new stream.
void TServiceGestionRessourcesDeleve::TraiterCorrespondancesLivret(uint32_t AEleve,
                                                                   uint32_t AClasseAvant,
                                                                   uint32_t AClasseApres) {
  if (TableDeBaseSiPresente<TXiCorrespondanceLivretScolaire>(Base()) == nullptr) return;
  if (AClasseApres == 0) {
    SupprimerCorrespondancesLivret(AEleve);
    return;
  }
  SupprimerCorrespondancesInactives(AEleve);
  auto& classes = TableDeBase<TXiClasse>(Base());
  const uint32_t filiere = classes.NumeroFiliere(AClasseApres);
  // A former class that is 0 or deleted counts as a change of stream. Its existence is tested
  // before its stream is read, and the order of the conditions guarantees that.
  if (AClasseAvant == 0 || !classes.ArticleExiste(AClasseAvant) ||
      classes.NumeroFiliere(AClasseAvant) != filiere)
    SupprimerCorrespondancesLivret(AEleve);
  auto* enseignements = TableDeBaseSiPresente<TXiEnseignementLivretScolaire>(Base());
  if (enseignements == nullptr) return;
  const std::vector<uint32_t> matieres = enseignements->MetaMatieresDeFiliere(filiere).Items();
  if (matieres.empty()) return;
  ServiceDe<IServiceCorrespondanceLivretScolaire>(*this)
      ->CreerPourFiliereNumeroEleveNumeroClasseNumeroPourTableauMetaMatiere(filiere, AEleve,
                                                                            AClasseApres, matieres);
}

// Carries out a class change with all its consequences. It must run inside the caller's
// transaction, because some refusals come after rows have already been written. ADatesAjoutees
// returns the periods really obtained, which can be shorter than those asked for in partial mode.
void TServiceGestionRessourcesDeleve::ChangerClasseEntreDates(
    uint32_t AEleve, uint32_t AClasse, TDateTime AD1, TDateTime AD2, bool AAccepterAjoutPartiel,
    bool AGestionEleveDelegue, bool AForcerSuppressionNotes, bool ASupprimerPartiesVides,
    TIntervalDatetimeDynArray& ADatesAjoutees) {
  ADatesAjoutees.clear();
  TTableauIntervalDateTime ajoutees;
  const TRef<IServiceSubstitut> substitut = ServiceDeBase<IServiceSubstitut>(&Base());
  if (substitut) substitut->VerrouillerMajAnnulationsPourFairePlace();
  // Its destructor runs on normal return and on exceptions alike, so the substitute service is
  // unlocked and the periods are handed back in both cases. It holds references, so it sees what
  // is put into ajoutees later on, and it must be declared after the variables it refers to.
  struct TLiberer {
    const TRef<IServiceSubstitut>& Substitut;
    TTableauIntervalDateTime& Ajoutees;
    TIntervalDatetimeDynArray& Sortie;
    ~TLiberer() {
      Sortie = Ajoutees;
      if (Substitut) Substitut->DeverrouillerMajAnnulationsPourFairePlace();
    }
  } liberer{substitut, ajoutees, ADatesAjoutees};

  NormaliserDatesPresence(AEleve, AClasse == 0, AD1, AD2);
  auto* base = dynamic_cast<TBaseXiMrv*>(&Base());
  // Stays null when the base is of another type or the pupil is missing. The former and new class
  // of the year then both count as 0, and the steps tied to a class change are skipped.
  TRequetesEleve* requetes = base != nullptr && TableDeBase<TXiEleve>(Base()).ArticleExiste(AEleve)
                                 ? base->RequetesEleve()
                                 : nullptr;
  // The class of the year and the former classes have to be read before the rows are rewritten;
  // afterwards they could no longer be found.
  const uint32_t avant = requetes != nullptr ? requetes->ClasseDEleveSurAnnee(AEleve) : 0;
  const std::vector<uint32_t> anciennes = requetes != nullptr
                                              ? requetes->ClassesDEleve(AEleve, AD1, AD2).Items()
                                              : std::vector<uint32_t>{};
  AffecterClasseEntreDates(AEleve, AClasse, AD1, AD2, AAccepterAjoutPartiel,
                           AForcerSuppressionNotes);
  // For an assignment, the result is the days now spent in the class, including those already
  // spent there. For a removal, it is the days of the period left without a class.
  if (AClasse != 0)
    ajoutees = PeriodesDansClasses(AEleve, AClasse, AD1, AD2);
  else
    ajoutees = SoustraireListesIntervalles({{AD1, AD2}}, PeriodesDansClasses(AEleve, 0, AD1, AD2));
  ajoutees = NormaliserIntervalles(ajoutees);
  // From the first to the last day obtained, with any gaps in between included. If nothing was
  // obtained, the whole period is used.
  const TDateTime b1 = ajoutees.empty() ? AD1 : ajoutees.front().DateDebut;
  const TDateTime b2 = ajoutees.empty() ? AD2 : ajoutees.back().DateFin;
  // Without partial mode, the result must be one interval equal to the normalised period: asking
  // for 40 to 60 and getting 46 to 60 is refused. The rows are already written at this point, so
  // the exception relies on the transaction to undo them.
  if (!AAccepterAjoutPartiel &&
      !(ajoutees.size() == 1 && ajoutees[0].DateDebut == AD1 && ajoutees[0].DateFin == AD2))
    throw EOperationNonApplicable(AClasse != 0 ? "Ajout partiel non autorisé"
                                               : "Suppression partiel non autorisé");
  // Without this, the class of the year read next could still be the former one, and the change
  // would go unnoticed.
  if (requetes != nullptr) requetes->ReinitialiserCaches();
  const uint32_t apres = requetes != nullptr ? requetes->ClasseDEleveSurAnnee(AEleve) : 0;
  TraiterStagesApresChangement(AEleve, TypeGenreRessource::Classe, AClasse, anciennes, ajoutees);
  EnleverPartiesHorsClasse(AEleve, AForcerSuppressionNotes, b1, b2, ASupprimerPartiesVides);
  MarquerEleveModifie(AEleve, b1, b2);
  // Compares the class of the year, not that of the period: a move of a few days may leave it the
  // same, and then neither the competences nor the delegate status is touched.
  if (apres != avant) {
    if (ServiceDeBase<IServiceRelationElevePilierDeCompetence>(&Base()))
      ServiceDe<IServiceRelationElevePilierDeCompetence>(*this)
          ->ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(AEleve, apres, avant);
    if (AGestionEleveDelegue)
      ServiceDe<IServiceEleve>(*this)->ChangerStatutDelegue(AEleve, false, true, b1);
  }
  NotifierChgtZAV(kChgtZAVClasse);
  TraiterCorrespondancesLivret(AEleve, avant, apres);
}

// Entry point for one pupil. The class check has to let 0 through, because the removal method
// calls this one with 0. Emptied parts are set to be deleted.
void TServiceGestionRessourcesDeleve::AffecterLEleveALaClasseEntreLesDates(
    uint32_t ANumeroEleve, uint32_t ANumeroClasse, TDateTime ADateDebut, TDateTime ADateFin,
    bool AAccepterAjoutPartiel, bool AGestionEleveDelegue, bool AForcerSuppressionNotes,
    TIntervalDatetimeDynArray& ADatesAjoutees) {
  TableDeBase<TXiEleve>(Base()).VerifierArticleExiste(ANumeroEleve, false);
  TableDeBase<TXiClasse>(Base()).VerifierArticleExiste(ANumeroClasse, true);
  EnTransaction([&]() -> TRef<IResultat> {
    ChangerClasseEntreDates(ANumeroEleve, ANumeroClasse, ADateDebut, ADateFin,
                            AAccepterAjoutPartiel, AGestionEleveDelegue, AForcerSuppressionNotes,
                            true, ADatesAjoutees);
    return {};
  });
}

TRef<IResultat> TServiceGestionRessourcesDeleve::AffecterTableauDElevesALaClasseEntreLesDates(
    const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroClasse, TDateTime ADateDebut,
    TDateTime ADateFin, bool AAccepterAjoutPartiel, bool AGestionEleveDelegue,
    bool AForcerSuppressionNotes, TypeOptionOperationTableau AOption) {
  // Each pupil goes through the single-pupil method and so gets an EnTransaction call of his own.
  // The periods obtained are not reported back here.
  return OperationSurTableau(
      ATableauEleves, AOption, TableDeBase<TXiEleve>(Base()), [&](uint32_t AEleve) {
        TIntervalDatetimeDynArray ajoutees;
        AffecterLEleveALaClasseEntreLesDates(AEleve, ANumeroClasse, ADateDebut, ADateFin,
                                             AAccepterAjoutPartiel, AGestionEleveDelegue,
                                             AForcerSuppressionNotes, ajoutees);
      });
}

// A removal is an assignment to class 0 with partial mode off. A real grade in the period
// therefore blocks it unless AForcerSuppressionNotes is set.
void TServiceGestionRessourcesDeleve::EnleverLEleveDeSesClassesEntreLesDates(
    uint32_t ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin, bool AGestionEleveDelegue,
    bool AForcerSuppressionNotes) {
  TIntervalDatetimeDynArray ajoutees;
  AffecterLEleveALaClasseEntreLesDates(ANumeroEleve, 0, ADateDebut, ADateFin, false,
                                       AGestionEleveDelegue, AForcerSuppressionNotes, ajoutees);
}

void TServiceGestionRessourcesDeleve::DeclarerProxies() {
  // Each row gives a method, the path of a parameter and the key of the table its number refers
  // to; ".Elements" steps into an array. These are plain strings the compiler can't check, so
  // renaming a method or parameter means changing its rows here too.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"AffecterLEleveALaClasseEntreLesDates", "ANumeroEleve", "Eleve"},
      {"AffecterLEleveALaClasseEntreLesDates", "ANumeroClasse", "Classe"},
      {"AffecterTableauDElevesALaClasseEntreLesDates", "ATableauEleves.Elements", "Eleve"},
      {"AffecterTableauDElevesALaClasseEntreLesDates", "ANumeroClasse", "Classe"},
      {"AffecterLEleveALaClasseSurLeDomaine", "ANumeroEleve", "Eleve"},
      {"AffecterLEleveALaClasseSurLeDomaine", "ANumeroClasse", "Classe"},
      {"EnleverLEleveDeSesClassesEntreLesDates", "ANumeroEleve", "Eleve"},
      {"EnleverLEleveDeSesClassesSurLeDomaine", "ANumeroEleve", "Eleve"},
      {"AffecterLEleveALaPartieEntreLesDates", "ANumeroEleve", "Eleve"},
      {"AffecterLEleveALaPartieEntreLesDates", "ANumeroPartie", "Partie"},
      {"AffecterLEleveAuxPartiesEntreLesDates", "ANumeroEleve", "Eleve"},
      {"AffecterLEleveAuxPartiesEntreLesDates", "ATableauParties.Elements", "Partie"},
      {"AffecterLEleveALaPartieSurLeDomaine", "ANumeroEleve", "Eleve"},
      {"AffecterLEleveALaPartieSurLeDomaine", "ANumeroPartie", "Partie"},
      {"EnleverLEleveDeLaPartieEntreLesDates", "ANumeroEleve", "Eleve"},
      {"EnleverLEleveDeLaPartieEntreLesDates", "ANumeroPartie", "Partie"},
      {"EnleverLEleveDeLaPartieSurLeDomaine", "ANumeroEleve", "Eleve"},
      {"EnleverLEleveDeLaPartieSurLeDomaine", "ANumeroPartie", "Partie"},
      {"AffecterLEleveAuGroupeEntreLesDates", "ANumeroEleve", "Eleve"},
      {"AffecterLEleveAuGroupeEntreLesDates", "ANumeroGroupe", "Groupe"},
      {"AffecterTableauDElevesAuGroupeEntreLesDates", "ATableauEleves.Elements", "Eleve"},
      {"AffecterTableauDElevesAuGroupeEntreLesDates", "ANumeroGroupe", "Groupe"},
      {"AffecterLEleveAuGroupeSurLeDomaine", "ANumeroEleve", "Eleve"},
      {"AffecterLEleveAuGroupeSurLeDomaine", "ANumeroGroupe", "Groupe"},
      {"AffecterLEleveAuxGroupesEntreLesDates", "ANumeroEleve", "Eleve"},
      {"AffecterLEleveAuxGroupesEntreLesDates", "ATableauGroupes.Elements", "Groupe"},
      {"EnleverLEleveDuGroupeEntreLesDates", "ANumeroEleve", "Eleve"},
      {"EnleverLEleveDuGroupeEntreLesDates", "ANumeroGroupe", "Groupe"},
      {"EnleverTableauDElevesDuGroupeEntreLesDates", "ATableauEleves.Elements", "Eleve"},
      {"EnleverTableauDElevesDuGroupeEntreLesDates", "ANumeroGroupe", "Groupe"},
      {"EnleverLEleveDuGroupeSurLeDomaine", "ANumeroEleve", "Eleve"},
      {"EnleverLEleveDuGroupeSurLeDomaine", "ANumeroGroupe", "Groupe"},
      {"EnleverTableauDElevesDeLaPartieSurLeDomaine", "ATableauEleves.Elements", "Eleve"},
      {"EnleverTableauDElevesDeLaPartieSurLeDomaine", "ANumeroPartie", "Partie"},
      {"EnleverLesElevesDesPartiesEntreLesDates", "APartiesEleves.Elements.NumeroEleve", "Eleve"},
      {"EnleverLesElevesDesPartiesEntreLesDates", "APartiesEleves.Elements.ListeParties.Elements",
       "Partie"},
      {"ViderLaPartieEntreLesDates", "ANumeroPartieDeClasse", "Partie"},
      {"ViderTableauPartiesEntreLesDates", "ATableauParties.Elements", "Partie"},
      {"ViderLaPartieSurLeDomaine", "ANumeroPartieDeClasse", "Partie"},
      {"ViderTableauPartiesSurLeDomaine", "ATableauParties.Elements", "Partie"},
      {"ChangerLEleveDePartieEntreLesDates", "ANumeroEleve", "Eleve"},
      {"ChangerLEleveDePartieEntreLesDates", "ANumeroPartieAvant", "Partie"},
      {"ChangerLEleveDePartieEntreLesDates", "ANumeroPartieApres", "Partie"},
      {"EnleverTableauDElevesDuGroupeSurLeDomaine", "ATableauEleves.Elements", "Eleve"},
      {"EnleverTableauDElevesDuGroupeSurLeDomaine", "ANumeroGroupe", "Groupe"},
      {"ChangerLEleveDeGroupeEntreLesDates", "ANumeroEleve", "Eleve"},
      {"ChangerLEleveDeGroupeEntreLesDates", "ANumeroGroupeAvant", "Groupe"},
      {"ChangerLEleveDeGroupeEntreLesDates", "ANumeroGroupeApres", "Groupe"},
      {"AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates", "ANumeroEleve", "Eleve"},
      {"AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates", "ANumeroClasse", "Classe"},
      {"AffecterLEleveALaClasseEtAuxGroupesPartiesPourLesDates", "ANumeroEleve", "Eleve"},
      {"AffecterLEleveALaClasseEtAuxGroupesPartiesPourLesDates", "ANumeroClasse", "Classe"},
      {"ModifierLesElevesDuCoursGAEVSurLeDomaine", "ANumeroCours", "Cours"},
      {"ModifierLesElevesDuCoursGAEVSurLeDomaine", "AElevesAEnlever.Elements", "Eleve"},
      {"ModifierLesElevesDuCoursGAEVSurLeDomaine", "AElevesAAjouter.Elements", "Eleve"},
  };
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceGestionRessourcesDeleve>(false, 10);
  // The keys must match the third column of the list above. A table missing from the base is
  // passed as null.
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(), numeros, RuzBase(),
                          {{"Eleve", TableDeBaseSiPresente<TXiEleve>(Base())},
                           {"Classe", TableDeBaseSiPresente<TXiClasse>(Base())},
                           {"Partie", TableDeBaseSiPresente<TXiPartieDeClasse>(Base())},
                           {"Groupe", TableDeBaseSiPresente<TXiGroupe>(Base())},
                           {"Cours", TableDeBaseSiPresente<TXiCours>(Base())}});
  // The groups or parts of a class move travel in the table of the kind the call names.
  if (auto* base = dynamic_cast<TBaseXiMrv*>(&Base())) {
    std::vector<TRuzXiClientServeur_*> tables;
    // Fills the tables in the order of the resource kinds, from Professeur to Salle, one entry for
    // each kind. AGenreRessources names the kind for the call, so keep this order in step with the
    // enumeration.
    for (int64_t genre = Professeur; genre <= Salle; ++genre)
      tables.push_back(TableStockeeService(RuzBase(), base->TableDeGenreRessource(genre)));
    for (const char* methode : {"AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates",
                                "AffecterLEleveALaClasseEtAuxGroupesPartiesPourLesDates"})
      for (const char* parametre :
           {"ATableauRessources.Elements", "ATableauRessourcesNonGAEVAConserver.Elements"})
        DeclarerSerialisateurNumeroEtGenreArticle(*proxy->GetInfoServiceInvocable(), methode,
                                                  parametre, tables, "AGenreRessources");
  }
  RecenserProxy(calvane::Creer<TProxyServiceLocal>(IServiceIntegriteRessourcesDEleve::IID));
}

}  // namespace calvane
