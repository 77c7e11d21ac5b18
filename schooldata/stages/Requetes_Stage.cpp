/*
 * Relates internships to the calendar and to the people around them. The period methods read an
 * internship's date rows, sort them by end and reduce them to one interval, for the whole
 * internship or for one school year; the school years themselves are worked out from the current
 * year's dates and the previous years' table. The state of an internship on a day comes from the
 * same rows and drives the selections by session. The other methods start from a pupil, tutor,
 * teacher, link or report-card template, walk to the internships and filter them.
 */
#include "schooldata/stages/Requetes_Stage.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "foundation/temps/CustomTime.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/annee/TableMrv_AnneePrecedente.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/equipes/Requetes_EquipePedagogique.h"
#include "schooldata/notation/Requetes_Bulletin.h"
#include "schooldata/profils/Requetes_Autorisation.h"
#include "schooldata/stages/TableMrv_DatesSession.h"
#include "schooldata/stages/TableMrv_DatesStage.h"
#include "schooldata/stages/TableMrv_RelationSessionDeStageRessource.h"
#include "schooldata/stages/TableMrv_RelationStageMaitreDeStage.h"
#include "schooldata/stages/TableMrv_RelationStagePeriodeNotation.h"
#include "schooldata/stages/TableMrv_RelationStageProfesseur.h"
#include "schooldata/stages/TableMrv_SessionDeStageHistorique.h"

namespace calvane {

namespace {

// The whole part of a date is its day and the fraction its time: 45000.75 becomes 45000. Dates
// passed through here compare by day.
TDateTime JourStage(TDateTime ADate) {
  return std::floor(ADate);
}

int32_t MoisStage(TDateTime ADate) {
  int32_t annee = 0;
  int32_t mois = 0;
  int32_t jour = 0;
  DecoderDate(ADate, annee, mois, jour);
  return mois;
}

// The date of year AAnnee with the month and day of AModele; 29 February
// becomes the 28th in a year without it.
TDateTime MemeJourEnAnneeStage(TDateTime AModele, int32_t AAnnee) {
  int32_t annee = 0;
  int32_t mois = 0;
  int32_t jour = 0;
  DecoderDate(AModele, annee, mois, jour);
  // Century years are leap years only when divisible by 400: 2000 has a 29 February, 2100 has
  // none.
  const bool bissextile = (AAnnee % 4 == 0 && AAnnee % 100 != 0) || AAnnee % 400 == 0;
  if (mois == 2 && jour == 29 && !bissextile) jour = 28;
  return EncoderDate(AAnnee, mois, jour);
}

int32_t AnneeCivileStage(TDateTime ADate) {
  int32_t annee = 0;
  int32_t mois = 0;
  int32_t jour = 0;
  DecoderDate(ADate, annee, mois, jour);
  return annee;
}

// The sort is stable, so periods with the same end keep the order in which their rows were listed.
void TrierParFinStage(TTableauIntervalDateTime& AIntervalles) {
  std::stable_sort(AIntervalles.begin(), AIntervalles.end(),
                   [](const TypeIntervalDateTime& AUn, const TypeIntervalDateTime& AAutre) {
                     return AUn.DateFin < AAutre.DateFin;
                   });
}

// Expects the list sorted by end, as TrierParFinStage leaves it. The start comes from the first
// period and the end from the last: 3 to 14 March and 5 to 16 May give 3 March to 16 May, gap
// included. An empty list gives the zero interval, which PeriodesValiditeStageParAnnee tests for.
TypeIntervalDateTime GlobalStage(const TTableauIntervalDateTime& AIntervalles) {
  if (AIntervalles.empty()) return {};
  return {AIntervalles.front().DateDebut, AIntervalles.back().DateFin};
}

// Turns a list into a set: increasing numbers, each once. The sort must precede std::unique, which
// only compares neighbours.
std::vector<uint32_t> EnEnsembleStage(std::vector<uint32_t> ANumeros) {
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
  return ANumeros;
}

}  // namespace

// Copying the sources copies references, so the struct passed in may vanish afterwards while the
// tables and query objects behind it must live on.
TRequetesStage::TRequetesStage(const TSourcesRequetesStage& ASources) : FSources(ASources) {}

TTableauIntervalDateTime TRequetesStage::PeriodeValiditeStage(uint32_t AStage) {
  TTableauIntervalDateTime intervalles;
  for (uint32_t numero : FSources.Dates.DatesDeStage(AStage)) {
    TypeDatesStage dates;
    FSources.Dates.LireArticle(numero, dates);
    intervalles.push_back({dates.DateDebut, dates.DateFin});
  }
  TrierParFinStage(intervalles);
  return intervalles;
}

TypeIntervalDateTime TRequetesStage::PeriodeValiditeGlobaleStage(uint32_t AStage) {
  return GlobalStage(PeriodeValiditeStage(AStage));
}

void TRequetesStage::BornesAnneeScolaire(int32_t AAnnee, TDateTime& ADebut, TDateTime& AFin) {
  const TDateTime premiere = FSources.Annee.GetPremiereDate();
  const TDateTime derniere = FSources.Annee.GetDerniereDate();
  // The previous years are searched with a day slightly inside the year rather than on its edge.
  // With a first date of 1 September 2024 and AAnnee 2022, the date looked up is 6 September 2022.
  const TDateTime repere = MemeJourEnAnneeStage(premiere + 5, AAnnee);
  if (const uint32_t precedente = FSources.AnneesPrecedentes.AnneeDeDate(repere)) {
    ADebut = FSources.AnneesPrecedentes.PremiereDate(precedente);
    AFin = FSources.AnneesPrecedentes.DerniereDate(precedente);
    return;
  }
  // Reached only when no previous year matched; the current year then gives its own dates
  // unchanged.
  if (AAnnee == AnneeCivileStage(premiere)) {
    ADebut = premiere;
    AFin = derniere;
    return;
  }
  // For a year known to neither source, the current year's days are moved to it. With a current
  // year from 1 September 2024 to 5 July 2025, AAnnee 2021 gives 1 September 2021 to 5 July 2022,
  // because month 9 is greater than month 7.
  ADebut = MemeJourEnAnneeStage(premiere, AAnnee);
  // A school year spanning two calendar years ends in the next one.
  AFin = MemeJourEnAnneeStage(derniere,
                              MoisStage(premiere) > MoisStage(derniere) ? AAnnee + 1 : AAnnee);
}

// Only months are compared, so the closing month belongs whole to the year that ends in it. For a
// year from September to July, 15 March 2025 and 31 July 2025 both give 2024, while 10 August 2025
// gives 2025. When the year fits in one calendar year, the answer is the date's own year.
int32_t TRequetesStage::AnneeScolaireDeDate(TDateTime ADate) const {
  const int32_t moisFin = MoisStage(FSources.Annee.GetDerniereDate());
  const bool surDeuxAnnees = MoisStage(FSources.Annee.GetPremiereDate()) > moisFin;
  const int32_t annee = AnneeCivileStage(ADate);
  return surDeuxAnnees && MoisStage(ADate) <= moisFin ? annee - 1 : annee;
}

TTableauIntervalDateTime TRequetesStage::PeriodeValiditeStageDansLAnneeScolaire(uint32_t AStage,
                                                                                int32_t AAnnee) {
  TDateTime debut = 0;
  TDateTime fin = 0;
  BornesAnneeScolaire(AAnnee, debut, fin);
  TTableauIntervalDateTime intervalles;
  for (uint32_t numero : FSources.Dates.DatesDeStage(AStage)) {
    TypeDatesStage dates;
    FSources.Dates.LireArticle(numero, dates);
    // The two ends are treated differently: a period ending after the year is dropped whole, while
    // one starting before it is kept and clipped. For 1 September 2024 to 5 July 2025, a period
    // from 20 August to 10 September 2024 becomes 1 to 10 September, and one ending on 12 July
    // 2025 is left out.
    if (dates.DateFin < debut || dates.DateFin > fin || dates.DateDebut > fin) continue;
    // The starts are compared by day, so a period starting on the year's first day keeps its own
    // time.
    intervalles.push_back(
        {JourStage(dates.DateDebut) < JourStage(debut) ? debut : dates.DateDebut, dates.DateFin});
  }
  TrierParFinStage(intervalles);
  return intervalles;
}

TypeIntervalDateTime TRequetesStage::PeriodeValiditeGlobaleStageDansLAnneeScolaire(uint32_t AStage,
                                                                                   int32_t AAnnee) {
  return GlobalStage(PeriodeValiditeStageDansLAnneeScolaire(AStage, AAnnee));
}

std::vector<int32_t> TRequetesStage::AnneesDuStage(uint32_t AStage) {
  // The set both sorts the years and removes repeats, which PeriodesValiditeStageParAnnee relies
  // on to walk them backwards.
  std::set<int32_t> annees;
  for (uint32_t numero : FSources.Dates.DatesDeStage(AStage))
    annees.insert(AnneeScolaireDeDate(FSources.Dates.Donnees(numero).DateDebut));
  // The session is consulted only when the internship has no period of its own. The dates of its
  // session and the year of its historical session then add up, neither replacing the other.
  if (annees.empty() && FSources.Stages.ArticleExiste(AStage)) {
    const TypeStage& stage = FSources.Stages.Donnees(AStage);
    if (stage.NumeroSessionDeStage != 0)
      for (uint32_t numero : FSources.DatesSessions.DatesDeSession(stage.NumeroSessionDeStage))
        annees.insert(AnneeScolaireDeDate(FSources.DatesSessions.Donnees(numero).DateDebut));
    if (FSources.SessionsHistoriques.ArticleExiste(stage.NumeroSessionStageHistorique))
      annees.insert(FSources.SessionsHistoriques.Donnees(stage.NumeroSessionStageHistorique).Annee);
  }
  // Last resort, for a missing internship as well: the current school year, so that callers always
  // get at least one year.
  if (annees.empty()) annees.insert(AnneeScolaireDeDate(FSources.Annee.GetPremiereDate()));
  return {annees.begin(), annees.end()};
}

TTableauIntervalDateTime TRequetesStage::PeriodesValiditeStageParAnnee(uint32_t AStage) {
  TTableauIntervalDateTime resultat;
  const std::vector<int32_t> annees = AnneesDuStage(AStage);
  for (auto annee = annees.rbegin(); annee != annees.rend(); ++annee) {
    const TypeIntervalDateTime global =
        PeriodeValiditeGlobaleStageDansLAnneeScolaire(AStage, *annee);
    // A year can come from a session or from the last resort without any period of the internship
    // ending in it. Its interval is then zero and is skipped, so the result may be shorter than
    // the list of years.
    if (global != TypeIntervalDateTime{}) resultat.push_back(global);
  }
  return resultat;
}

TDateTime TRequetesStage::Maintenant() const {
  return FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant();
}

// An interruption date overrides the calendar, whatever the day asked. Otherwise the answer starts
// as finished, or as to come when there is no period, and the walk looks for a reason to change
// it. With periods of 3 to 14 March and 5 to 16 May, 1 March is to come, 10 March and 1 April are
// in progress, and 20 May is finished.
TypeEtatStage TRequetesStage::EtatStage(uint32_t AStage, TDateTime ADate) {
  if (FSources.Stages.ArticleExiste(AStage) && FSources.Stages.Donnees(AStage).DateInterruption > 0)
    return ST_Interrompu;
  // The latest-ending period first; walked from the earliest-ending one.
  const std::vector<uint32_t> periodes = FSources.Dates.DatesDeStage(AStage);
  const size_t nombre = periodes.size();
  TypeEtatStage etat = nombre == 0 ? ST_AVenir : ST_Termine;
  const TDateTime jour = JourStage(ADate);
  // The walk must stop at the first state found. Before the first of two periods the earliest one
  // gives ST_AVenir; going on to index 0 would replace it with ST_EnCours. The index is unsigned,
  // hence the test before the decrement takes effect.
  for (size_t i = nombre; i-- > 0 && etat == ST_Termine;) {
    const TypeDatesStage& dates = FSources.Dates.Donnees(periodes[i]);
    const TDateTime debut = JourStage(dates.DateDebut);
    if (debut <= jour && jour <= JourStage(dates.DateFin))
      etat = ST_EnCours;
    else if (nombre >= 2 && i == 0 && jour < debut)
      etat = ST_EnCours;  // between two periods
    else if (i == nombre - 1 && jour < debut)
      etat = ST_AVenir;
  }
  return etat;
}

std::vector<uint32_t> TRequetesStage::StagesDeSessionSelonEtats(uint32_t ASession,
                                                                TypeEnsembleEtatsStage AEtats) {
  // The day is read once, so that all the session's internships are judged on the same date even
  // if midnight passes during the loop.
  const TDateTime aujourdhui = JourStage(Maintenant());
  std::vector<uint32_t> resultat;
  for (uint32_t stage : FSources.Stages.StagesDeSession(ASession))
    if (AEtats & EtatStageDansEnsemble(EtatStage(stage, aujourdhui))) resultat.push_back(stage);
  return EnEnsembleStage(std::move(resultat));
}

// Passes every state but ST_Interrompu; a state added to the enumeration stays out until it is
// named here.
std::vector<uint32_t> TRequetesStage::StagesNonInterrompusDeSession(uint32_t ASession) {
  return StagesDeSessionSelonEtats(ASession, EtatStageDansEnsemble(ST_AVenir) |
                                                 EtatStageDansEnsemble(ST_EnCours) |
                                                 EtatStageDansEnsemble(ST_Termine));
}

bool TRequetesStage::EleveEnStageALaDate(uint32_t AEleve, TDateTime ADate) {
  for (uint32_t stage : FSources.Stages.StagesDEleve(AEleve))
    for (uint32_t numero : FSources.Dates.DatesDeStage(stage)) {
      const TypeDatesStage& dates = FSources.Dates.Donnees(numero);
      // Both ends count, and times are compared as they stand, whereas EtatStage compares whole
      // days.
      if (dates.DateDebut <= ADate && ADate <= dates.DateFin) return true;
    }
  return false;
}

std::vector<uint32_t> TRequetesStage::StagesDEleveSurPeriode(uint32_t AEleve, TDateTime ADebut,
                                                             TDateTime AFin) {
  std::vector<uint32_t> resultat;
  for (uint32_t stage : FSources.Stages.StagesDEleve(AEleve))
    for (uint32_t numero : FSources.Dates.DatesDeStage(stage)) {
      const TypeDatesStage& dates = FSources.Dates.Donnees(numero);
      // Two closed intervals meet when each starts no later than the other ends: a period of 3 to
      // 14 March matches a request for 14 to 20 March.
      if (dates.DateDebut <= AFin && dates.DateFin >= ADebut) {
        resultat.push_back(stage);
        // One period is enough; without this exit an internship would be listed once for each
        // matching period.
        break;
      }
    }
  return resultat;
}

bool TRequetesStage::EleveEnStageSurPeriode(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
  return !StagesDEleveSurPeriode(AEleve, ADebut, AFin).empty();
}

bool TRequetesStage::EleveAUnStage(uint32_t AEleve, bool ATousStages) {
  for (uint32_t stage : FSources.Stages.StagesDEleve(AEleve))
    if (ATousStages || FSources.Stages.Donnees(stage).NumeroSessionDeStage != 0) return true;
  return false;
}

std::vector<uint32_t> TRequetesStage::StagesDEleveDePeriodeNotation(uint32_t AEleve,
                                                                    uint32_t APeriode) {
  std::vector<uint32_t> resultat;
  for (uint32_t stage : FSources.Stages.StagesDEleveSelonHistorique(AEleve, false))
    if (FSources.PeriodesNotation.EstStageDePeriodeNotation(stage, APeriode))
      resultat.push_back(stage);
  return EnEnsembleStage(std::move(resultat));
}

uint32_t TRequetesStage::ClasseDEleveDuStage(uint32_t AStage) {
  if (!FSources.Stages.ArticleExiste(AStage)) return 0;
  return FSources.Eleves.ClasseDEleveSurAnnee(FSources.Stages.Donnees(AStage).NumeroEleve);
}

std::vector<uint32_t> TRequetesStage::ElevesDeClasseEnStageDansSession(uint32_t ASession,
                                                                       uint32_t AClasse) {
  std::vector<uint32_t> resultat;
  for (uint32_t stage : StagesNonInterrompusDeSession(ASession)) {
    const uint32_t eleve = FSources.Stages.Donnees(stage).NumeroEleve;
    // Membership of the class is tested over the whole school year, not over the internship's
    // dates.
    if (FSources.Eleves
            .RessourcesDEleve(TypeGenreRessource::Classe, eleve, 0,
                              FSources.Annee.GetPremiereDate(), FSources.Annee.GetDerniereDate())
            .Contains(AClasse))
      resultat.push_back(eleve);
  }
  // A pupil with several internships in the session is returned once.
  return EnEnsembleStage(std::move(resultat));
}

bool TRequetesStage::ProfesseurReferentDEleve(uint32_t AEleve, uint32_t AProfesseur,
                                              bool ATousStages) {
  // The same internship must pass both tests: having a session, unless all are accepted, and
  // having this teacher as referent.
  for (uint32_t stage : FSources.Stages.StagesDEleve(AEleve))
    if ((ATousStages || FSources.Stages.Donnees(stage).NumeroSessionDeStage != 0) &&
        FSources.Professeurs.EstProfesseurDeStage(stage, AProfesseur))
      return true;
  return false;
}

std::vector<uint32_t> TRequetesStage::StagesDeMaitreDeStagePourEleve(uint32_t AMaitre,
                                                                     uint32_t AEleve) {
  std::vector<uint32_t> resultat;
  for (uint32_t stage : FSources.MaitresDeStage.StagesDeMaitreDeStage(AMaitre))
    if (FSources.Stages.ArticleExiste(stage) &&
        FSources.Stages.Donnees(stage).NumeroEleve == AEleve)
      resultat.push_back(stage);
  return resultat;
}

std::vector<uint32_t> TRequetesStage::ElevesDeMaitreDeStage(uint32_t AMaitre) {
  std::vector<uint32_t> resultat;
  for (uint32_t stage : FSources.MaitresDeStage.StagesDeMaitreDeStage(AMaitre))
    if (FSources.Stages.ArticleExiste(stage))
      resultat.push_back(FSources.Stages.Donnees(stage).NumeroEleve);
  return EnEnsembleStage(std::move(resultat));
}

std::vector<uint32_t> TRequetesStage::StagesCommencantAvant(TDateTime ADate) {
  const TDateTime premiere = FSources.Annee.GetPremiereDate();
  std::vector<uint32_t> resultat;
  for (uint32_t numero : FSources.Dates.DatesParDebut()) {
    const TypeDatesStage& dates = FSources.Dates.Donnees(numero);
    if (!(dates.DateFin > premiere)) continue;
    // Leaving the loop here relies on DatesParDebut listing the rows by increasing start: once one
    // starts at or after ADate, so do all that follow. A row that ends by the year's first date is
    // only skipped, since later rows may still match.
    if (!(dates.DateDebut < ADate)) break;
    resultat.push_back(dates.NumeroStage);
  }
  return EnEnsembleStage(std::move(resultat));
}

std::vector<uint32_t> TRequetesStage::StagesFinissantApres(TDateTime ADate) {
  const TDateTime derniere = FSources.Annee.GetDerniereDate();
  std::vector<uint32_t> resultat;
  for (uint32_t numero : FSources.Dates.DatesParDebut()) {
    const TypeDatesStage& dates = FSources.Dates.Donnees(numero);
    // Rows ordered by start can end in any order, so a row that fails says nothing about the next
    // and the whole list is read.
    if (dates.DateDebut < derniere && dates.DateFin > ADate) resultat.push_back(dates.NumeroStage);
  }
  return EnEnsembleStage(std::move(resultat));
}

std::vector<uint32_t> TRequetesStage::SessionsDEleveLieesAuxRessources(
    uint32_t AEleve, TypeGenreRessource AGenre, const std::vector<uint32_t>& ARessources,
    const TTableauIntervalDateTime& AIntervalles) {
  std::vector<uint32_t> sessions;
  for (uint32_t stage : FSources.Stages.StagesDEleve(AEleve)) {
    if (!FSources.Stages.ArticleExiste(stage)) continue;
    const uint32_t session = FSources.Stages.Donnees(stage).NumeroSessionDeStage;
    if (session == 0) continue;
    bool rencontre = false;
    for (uint32_t numero : FSources.Dates.DatesDeStage(stage)) {
      const TypeDatesStage& dates = FSources.Dates.Donnees(numero);
      // A single meeting between any period and any interval is enough, ends included. With no
      // interval given nothing can meet, and the result is empty.
      for (const TypeIntervalDateTime& intervalle : AIntervalles)
        rencontre = rencontre || (dates.DateDebut <= intervalle.DateFin &&
                                  intervalle.DateDebut <= dates.DateFin);
    }
    if (!rencontre) continue;
    const TypeEnsembleCardinal liees =
        FSources.SessionsRessources.RessourcesDeSession(session, AGenre);
    // The linked resources are fetched only for internships that passed the date test; one
    // resource in common keeps the session.
    if (std::any_of(ARessources.begin(), ARessources.end(),
                    [&liees](uint32_t ARessource) { return liees.Contains(ARessource); }))
      sessions.push_back(session);
  }
  return EnEnsembleStage(std::move(sessions));
}

bool TRequetesStage::RelationSessionRessourceUtilisee(uint32_t ARelation) {
  // Number 0 means no link and is not looked up; a link that cannot be found gives a null pointer
  // and the answer false.
  const TypeRelationSessionDeStageRessource* lien =
      ARelation == 0 ? nullptr : FSources.SessionsRessources.Article(ARelation, 0);
  if (!lien) return false;
  for (uint32_t stage : FSources.Stages.StagesDeSession(lien->NumeroSessionDeStage)) {
    if (!FSources.Stages.ArticleExiste(stage)) continue;
    const uint32_t eleve = FSources.Stages.Donnees(stage).NumeroEleve;
    for (uint32_t numero : FSources.Dates.DatesDeStage(stage)) {
      const TypeDatesStage& dates = FSources.Dates.Donnees(numero);
      // Membership is tested over each period's own dates, so a pupil who belongs to the resource
      // only outside the internship does not make the link used.
      if (FSources.Eleves.EleveDansRessourceSurPeriode(eleve, lien->GenreRessource,
                                                       lien->NumeroRessource, dates.DateDebut,
                                                       dates.DateFin, 0))
        return true;
    }
  }
  return false;
}

uint32_t TRequetesStage::BulletinDuStagePourPeriode(uint32_t AStage, uint32_t APeriode) {
  const TypeStage* stage = AStage == 0 ? nullptr : FSources.Stages.Article(AStage, 0);
  // The internship only serves to find the pupil: the template is the one that pupil has for the
  // period.
  return stage ? FSources.Bulletins.BulletinDeLEleve(stage->NumeroEleve, APeriode) : 0;
}

std::vector<uint32_t> TRequetesStage::StagesDesElevesDuBulletin(uint32_t ABulletin,
                                                                uint32_t APeriode) {
  TypeEnsembleCardinal eleves;
  FSources.Bulletins.ElevesDuBulletin(ABulletin, APeriode, eleves);
  std::vector<uint32_t> stages;
  for (uint32_t eleve : eleves)
    for (uint32_t stage : FSources.Stages.StagesDEleveSelonHistorique(eleve, false))
      if (FSources.Stages.Donnees(stage).DateInterruption <= 0) stages.push_back(stage);
  return EnEnsembleStage(std::move(stages));
}

bool TRequetesStage::ProfesseurVoitStagesDeRessource(uint32_t ARessource, TypeGenreRessource AGenre,
                                                     uint32_t AProfesseur) {
  const TDateTime debut = FSources.Annee.GetPremiereDate();
  const TDateTime fin = FSources.Annee.GetDerniereDate();
  // The teaching team as the lists of the web spaces read it for internships.
  const TypeEnsembleStatut statuts{EnseignementNormal, EnseignementHistorique};
  TypeEnsembleCardinal eleves;
  bool equipe = false;
  // Each kind has its own way to list the pupils over the year and to test the teaching team, and
  // both must be set before the loop.
  if (AGenre == Groupe) {
    eleves = FSources.Eleves.ElevesDesComposantesDeGroupe(ARessource, 0, debut, fin);
    equipe =
        FSources.Equipes.EstDansEquipePedagogiqueDeGroupe(AProfesseur, ARessource, true, statuts);
  } else if (AGenre == TypeGenreRessource::Classe) {
    eleves = FSources.Eleves.ElevesDontClasse(ARessource, debut, fin);
    equipe = FSources.Equipes.EstDansEquipePedagogiqueDeClasse(AProfesseur, ARessource, true, true,
                                                               false, statuts);
  } else {
    return false;
  }
  // The teacher's right and team membership are settled once, since they do not depend on the
  // pupil.
  const bool toutVoir = FSources.Autorisations.ConsultationStagesNonLimitee(AProfesseur) || equipe;
  for (uint32_t eleve : eleves) {
    // Both tests pass false, so an internship without a session never makes the answer true, even
    // for its referent. The referent test also runs for a teacher who may see everything, but can
    // add nothing then.
    if (toutVoir && EleveAUnStage(eleve, false)) return true;
    if (ProfesseurReferentDEleve(eleve, AProfesseur, false)) return true;
  }
  return false;
}

}  // namespace calvane
