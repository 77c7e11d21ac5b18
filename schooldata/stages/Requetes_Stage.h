#pragma once

// Internships against the calendar: their periods and school years, their
// state on a date, and which internships concern a pupil, a tutor, a
// referent teacher, a session or a grading period. Never changes a row and
// caches nothing; missing rows answer empty lists, false, 0 or the zero
// interval. Main thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/calendrier/IntervalDateTime.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/stages/TableMrv_Stage.h"

namespace calvane {

class TParametresAnnee;
class TRequetesAutorisation;
class TRequetesBulletin;
class TRequetesEleve;
class TRequetesEquipePedagogique;
class TXiAnneePrecedente;
class TXiDatesSession;
class TXiDatesStage;
class TXiRelationStageMaitreDeStage;
class TXiRelationStagePeriodeNotation;
class TXiRelationSessionDeStageRessource;
class TXiRelationStageProfesseur;
class TXiSessionDeStageHistorique;

// A set of internship states: bit 0 is ST_AVenir.
using TypeEnsembleEtatsStage = uint8_t;

inline constexpr TypeEnsembleEtatsStage EtatStageDansEnsemble(TypeEtatStage AEtat) {
  return static_cast<TypeEnsembleEtatsStage>(1u << AEtat);
}

struct TSourcesRequetesStage {
  TXiStage& Stages;
  TXiDatesStage& Dates;
  TXiRelationStageMaitreDeStage& MaitresDeStage;
  TXiRelationStageProfesseur& Professeurs;
  TXiRelationStagePeriodeNotation& PeriodesNotation;
  TXiDatesSession& DatesSessions;
  TXiSessionDeStageHistorique& SessionsHistoriques;
  TXiAnneePrecedente& AnneesPrecedentes;
  const TParametresAnnee& Annee;
  TRequetesEleve& Eleves;
  TXiRelationSessionDeStageRessource& SessionsRessources;
  TRequetesBulletin& Bulletins;
  TRequetesEquipePedagogique& Equipes;
  TRequetesAutorisation& Autorisations;
};

class TRequetesStage : public TRequetesXi {
  CALVANE_CLASSE(TRequetesStage, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  explicit TRequetesStage(const TSourcesRequetesStage& ASources);

  // Today, for the states of a session's internships (the machine's date by
  // default).
  void SetMaintenant(std::function<TDateTime()> AMaintenant) {
    FMaintenant = std::move(AMaintenant);
  }
  TDateTime Maintenant() const;

  // The periods by increasing end; EExceptionArticleInexistant when a listed
  // period cannot be read.
  TTableauIntervalDateTime PeriodeValiditeStage(uint32_t AStage);
  TypeIntervalDateTime PeriodeValiditeGlobaleStage(uint32_t AStage);
  // The periods ending within the school year that begins in calendar year
  // AAnnee, their starts clipped to that year.
  TTableauIntervalDateTime PeriodeValiditeStageDansLAnneeScolaire(uint32_t AStage, int32_t AAnnee);
  TypeIntervalDateTime PeriodeValiditeGlobaleStageDansLAnneeScolaire(uint32_t AStage,
                                                                     int32_t AAnnee);
  // The school years of the internship (by the calendar year each begins
  // in), increasing, never empty.
  std::vector<int32_t> AnneesDuStage(uint32_t AStage);
  // One global interval per year, the latest year first.
  TTableauIntervalDateTime PeriodesValiditeStageParAnnee(uint32_t AStage);
  // The first and last days of the school year that begins in AAnnee.
  void BornesAnneeScolaire(int32_t AAnnee, TDateTime& ADebut, TDateTime& AFin);
  // The calendar year in which the school year of the date begins.
  int32_t AnneeScolaireDeDate(TDateTime ADate) const;

  TypeEtatStage EtatStage(uint32_t AStage, TDateTime ADate);
  std::vector<uint32_t> StagesDeSessionSelonEtats(uint32_t ASession, TypeEnsembleEtatsStage AEtats);
  std::vector<uint32_t> StagesNonInterrompusDeSession(uint32_t ASession);

  // Historical and interrupted internships count.
  bool EleveEnStageALaDate(uint32_t AEleve, TDateTime ADate);
  std::vector<uint32_t> StagesDEleveSurPeriode(uint32_t AEleve, TDateTime ADebut, TDateTime AFin);
  bool EleveEnStageSurPeriode(uint32_t AEleve, TDateTime ADebut, TDateTime AFin);
  // Unless any internship is accepted, only one with a session counts.
  bool EleveAUnStage(uint32_t AEleve, bool ATousStages);
  std::vector<uint32_t> StagesDEleveDePeriodeNotation(uint32_t AEleve, uint32_t APeriode);
  uint32_t ClasseDEleveDuStage(uint32_t AStage);
  // The sessions of the pupil's internships that have a period meeting one of the intervals
  // and are linked to one of the resources of that kind.
  std::vector<uint32_t> SessionsDEleveLieesAuxRessources(
      uint32_t AEleve, TypeGenreRessource AGenre, const std::vector<uint32_t>& ARessources,
      const TTableauIntervalDateTime& AIntervalles);
  std::vector<uint32_t> ElevesDeClasseEnStageDansSession(uint32_t ASession, uint32_t AClasse);
  // A pupil of one of the session's internships belongs to the linked class, group or class
  // part during one of that internship's periods; false for a missing link.
  bool RelationSessionRessourceUtilisee(uint32_t ARelation);
  // The report-card template of the internship's pupil for the period; 0 for a missing one.
  uint32_t BulletinDuStagePourPeriode(uint32_t AStage, uint32_t APeriode);
  // The current, uninterrupted internships of the template's pupils for the period.
  std::vector<uint32_t> StagesDesElevesDuBulletin(uint32_t ABulletin, uint32_t APeriode);

  bool ProfesseurReferentDEleve(uint32_t AEleve, uint32_t AProfesseur, bool ATousStages);
  // A pupil of the class or group (over the year) has an internship the teacher may see: any
  // internship with a session when his rights are not limited or he is in the class's or
  // group's teaching team, else one of which he is a referent. False for other kinds.
  bool ProfesseurVoitStagesDeRessource(uint32_t ARessource, TypeGenreRessource AGenre,
                                       uint32_t AProfesseur);
  std::vector<uint32_t> StagesDeMaitreDeStagePourEleve(uint32_t AMaitre, uint32_t AEleve);
  std::vector<uint32_t> ElevesDeMaitreDeStage(uint32_t AMaitre);

  // The internships that a new first or last date of the year would cut.
  std::vector<uint32_t> StagesCommencantAvant(TDateTime ADate);
  std::vector<uint32_t> StagesFinissantApres(TDateTime ADate);

 private:
  TSourcesRequetesStage FSources;
  std::function<TDateTime()> FMaintenant;
};

}  // namespace calvane
