#pragma once

// The grading periods as the averages see them: building the selection of
// the context, whether the current assessment counts for it, the settings a
// class keeps per period, and the period helpers of the grade pages. All of
// it reads the grading context (TContexteNotation) and the current rows of
// the base; main thread only.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/moyennes/ContexteNotation.h"
#include "schooldata/notation/BaseCouranteNotes.h"
#include "schooldata/notes/Note.h"

namespace calvane {

class TXiDevoir;
class TXiRelationDevoirService;
class TXiService;

// Predefined period indexes: 0-2 the terms, 3-4 the semesters, 5 the year.
inline constexpr int32_t kIndiceTrimestre1 = 0;
inline constexpr int32_t kIndiceSemestre1 = 3;
inline constexpr int32_t kIndiceSemestre2 = 4;
inline constexpr int32_t kIndiceAnnuelle = 5;

class TPeriodeNotation {
 public:
  TPeriodeNotation() = delete;
  // A predefined period: neither a user's period nor an exam one; false for a missing row.
  static bool EstUnePeriodeNotationOfficielle(TBaseXi& ABase, uint32_t APeriode);
  static std::string StrLibelle(TBaseXi& ABase, uint32_t APeriode);
};

class TUtilitairePeriodeNotation {
 public:
  TUtilitairePeriodeNotation() = delete;
  // The period that the genre's choice of the context designates; 0 for none.
  static uint32_t ConvertChoixParNotationEnNumeroPeriode(TBaseXi& ABase, TypeGenreNotation AGenre);
  // The choice that designates the predefined period in its genre; 0 for another period.
  static uint8_t ConvertNumeroPeriodeEnChoixParNotation(TBaseXi& ABase, uint32_t APeriode);
};

// The selection of the context's choice and period, on the year's grading
// dates for a span of dates.
void ConstruirePeriodeNotationCalcul(TBaseXi& ABase, TypePeriodeNotationCalcul& ACalcul);
// Rebuilds the context's selection from its choice and period.
void ReconstruirePeriodeNotationCalcul(TBaseXi& ABase);

uint32_t NumeroPeriodeDeGenre(TBaseXi& ABase, TypeGenreNotation AGenre);
// The predefined periods of the genre (its grading cycle), in order; none for a genre without.
std::vector<uint32_t> ListerPeriodesPredefiniesDuGenre(TBaseXi& ABase, TypeGenreNotation AGenre);
int32_t PeriodePredefinieDeGenre(TypeGenreNotation AGenre);
int32_t PeriodePredefinieFinDeGenre(TypeGenreNotation AGenre);
bool EstDernierePeriodeDuGenre(TBaseXi& ABase, uint32_t APeriode);
int32_t RangPeriodeDansGenre(TBaseXi& ABase, uint32_t APeriode);
bool PeriodeAvecDateDebut(TBaseXi& ABase, uint32_t APeriode);
bool PeriodeAvecDateFin(TBaseXi& ABase, uint32_t APeriode);

// Whether an assessment of APeriode counts for the context; the current
// assessment (for a span of dates) and the current assessment-service link
// (for a user's period) are read.
bool DevoirDansPeriodeNotation(TBaseXi& ABase, uint32_t APeriode, bool AStrict);
// The current assessment counts for the context through one of its links:
// of a service of AClasse (any when 0) whose pupils include some at the
// assessment's date.
bool DevoirDansContexte(TBaseXi& ABase, uint32_t AClasse);
// Whether the class (its share of the group when AGroupe is not 0) has pupils at the date.
bool ClasseAvecElevesALaDate(TBaseXi& ABase, uint32_t AClasse, uint32_t AGroupe, TDateTime ADate);
// DevoirDansContexte, the pupils' presence answered by AAvecEleves (as ClasseAvecElevesALaDate
// does): a caller that tests many assessments of a class keeps those answers by date.
bool DevoirDansContexteAvecEleves(
    TBaseXi& ABase, uint32_t AClasse,
    const std::function<bool(uint32_t AClasse, uint32_t AGroupe, TDateTime ADate)>& AAvecEleves);
// The same over ALiens, the current assessment's links as the caller found them: all of them,
// or with AClasse not 0 at least its links to AClasse's services (the others are passed over).
bool DevoirDansContexteParLiens(
    TBaseXi& ABase, uint32_t AClasse, std::span<const uint32_t> ALiens,
    const std::function<bool(uint32_t AClasse, uint32_t AGroupe, TDateTime ADate)>& AAvecEleves);
// The tables the context test reads, a base's: a caller that tests many assessments finds them
// once instead of by type for each test.
struct TTablesContexteDevoir {
  TXiDevoir& Devoirs;
  TXiRelationDevoirService& Relations;
  TXiService& Services;
  TXiPeriodeNotation& Periodes;
};
// DevoirDansContexteParLiens of ADevoir, read from the rows given instead of the current ones: no
// row is made current, and none has to be put back.
bool DevoirDansContexteDuDevoir(
    const TTablesContexteDevoir& ATables, uint32_t ADevoir, uint32_t AClasse,
    std::span<const uint32_t> ALiens,
    const std::function<bool(uint32_t AClasse, uint32_t AGroupe, TDateTime ADate)>& AAvecEleves);
// Gives DevoirDansContexte to the report code's test of the current assessment.
void BrancherDevoirDansContexte();

TypeNote CoefficientClassePeriode(TBaseXi& ABase, uint32_t AClasse, uint32_t APeriode);
TypeArrondiNote ArrondiClassePeriode(TBaseXi& ABase, uint32_t AClasse, uint32_t APeriode);
TDateTime DateFinClassePeriode(TBaseXi& ABase, uint32_t AClasse, uint32_t APeriode);
// The dates of the period as the class sees it (its genre's period); the
// end never before the start.
void DatesPeriodePourClasse(TBaseXi& ABase, uint32_t APeriode, uint32_t AClasse, TDateTime& ADebut,
                            TDateTime& AFin);

// Of the current service: the flag of its subject's settings for the
// context period (see the definition for which service holds them).
bool MoyenneParSousMatiereService(TBaseXi& ABase);
// The current service's coefficient over the context periods of its class:
// -2 with no settings, -1 when they differ.
TypeNote CoefficientServicesDeClasse(TBaseXi& ABase);
// Over the context periods of the class of the service holding the current
// service's sub-subject settings: whether some say to average sub-subjects
// apart and whether some say not to.
void AvecMoyenneParSousMatiereServices(TBaseXi& ABase, bool& AAvecVrai, bool& AAvecFaux);
// The given service (its parent for a class-and-group one) and the current
// service are both active in some period of their class's genre or in a
// user's period.
bool ServicesActifsSurPeriodesDeClasse(TBaseXi& ABase, uint32_t AService);
// Moves the service table to the service holding the grades for the context
// period: the service itself, or for a class share whose group service does
// not keep the report card on the class, the share's parent. False for a
// missing service or parent.
bool ServicePorteurDesNotes(TBaseXi& ABase, uint32_t AService);
// The current service's period settings, the period current, until AAction
// answers true.
bool PourChaquePeriodeDuService(TBaseXi& ABase, const TypeActionBaseCourante& AAction,
                                void* ADonnees);
int32_t NombreElevesClasse(TBaseXi& ABase, uint32_t AClasse, TDateTime ADepuis, TDateTime AJusquA);
// A user's period that the class's level has no settings for.
bool SansRelationNiveauPeriode(TBaseXi& ABase, uint32_t APeriode, uint32_t AClasse);
// The same for a group over the context dates, through the levels of its
// pupils' classes: 1 when none has settings for the period, 0 when all have
// (and for a predefined period), kSansRelationNiveauMixte when some have or
// the group has no pupil.
inline constexpr int32_t kSansRelationNiveauMixte = 0x7FFF;
int32_t SansRelationNiveauPeriodeGroupe(TBaseXi& ABase, uint32_t APeriode, uint32_t AGroupe);
// For the context's period: the class's answer when a class is given, else the group's.
int32_t SansRelationNiveauPeriodeContexte(TBaseXi& ABase, uint32_t AClasse, uint32_t AGroupe);
// The forms that name the class and the group by their positions (from 1, 0 for none) in the
// tables' indexes by name, as the report card's lines carry them.
bool SansRelationNiveauPeriodeClasse(TBaseXi& ABase, uint32_t APeriode, int32_t ARangClasse);
int32_t SansRelationNiveauPeriodeGroupeDeRang(TBaseXi& ABase, uint32_t APeriode,
                                              int32_t ARangGroupe);
int32_t SansRelationNiveauPeriodeDeRangs(TBaseXi& ABase, uint32_t APeriode, int32_t ARangClasse,
                                         int32_t ARangGroupe);
// For the context's period.
int32_t SansRelationNiveauPeriodeContexteDeRangs(TBaseXi& ABase, int32_t ARangClasse,
                                                 int32_t ARangGroupe);
// The current service's group (its class without group) is of the current
// period's genre, or the period has none; a group of several genres when one
// of its pupils of the year has a class of that genre over the year.
bool GenreServiceCompatiblePeriode(TBaseXi& ABase);
// The class has a transcript template.
bool ClasseAvecMaquetteReleve(TBaseXi& ABase, uint32_t AClasse);

}  // namespace calvane
