#pragma once

// Pupils' absences by span of places or dates, where an open absence (one
// without an end yet) runs to the last open place at or before now; the date
// bounds of an absence and the reason several pupils share at one place.
// Holds no state; main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/absences/CalculDemiJourneesBulletin.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/parametres/ParametresSelonPays.h"
#include "schooldata/ressources/GenreRessource.h"

namespace calvane {

class TRequetesCoursDEleve;
class TRequetesDispense;
class TRequetesEleve;
class TRequetesEmploiDuTemps;
class TRequetesStage;
class TXiCours;
class TXiMatiere;
struct IParametresAbsenceEleve;
struct TypeDuree;

using TypeSetDemiJournee = TEnsemble<TypeDemiJournee>;
// The half-days already counted on each date (a date with no time).
using TDetailsJournee = std::map<TDateTime, TypeSetDemiJournee>;
// Missed grid places by subject.
using TMappingPlacesParMatiere = std::map<uint32_t, int32_t>;

// Which side of an absence a half-day is looked for at.
enum class TypeCoteAbsence : uint8_t { Debut, Fin };

// What the half-day counts read beyond the absence tables: the settings, the
// pupils' courses and exemptions, the subjects and the class members.
struct TSourcesDemiJourneesAbsence {
  const IParametresAbsenceEleve& Parametres;
  TRequetesCoursDEleve& CoursDEleve;
  TRequetesDispense& Dispenses;
  TXiMatiere& Matieres;
  TRequetesEleve& Eleves;
};

class TRequetesAbsenceEleve : public TRequetesXi {
  CALVANE_CLASSE(TRequetesAbsenceEleve, TRequetesXi)

 public:
  // The end of an open absence.
  static constexpr uint32_t kPlaceFinOuverte = TXiAbsenceEleve::kPlaceFinOuverte;

  // Keeps every reference for its whole life and owns none.
  TRequetesAbsenceEleve(TXiAbsenceEleve& AAbsences, TXiMotifAbsenceEleve& AMotifs,
                        const TParametresGrille& AGrille, const TParametresAnnee& AAnnee,
                        TRequetesPlaces& APlaces);

  // The settings, courses, exemptions, subjects and class members that the
  // half-day counts read; without them no lesson, exemption or member is seen.
  void AttacherSources(const TSourcesDemiJourneesAbsence& ASources);
  // Where the family option that takes internship days out of the counts is
  // read; off by default.
  void SetEnleveDJEnStage(std::function<bool()> AEnleve) { FEnleveDJEnStage = std::move(AEnleve); }
  bool EnleveDJEnStage() const { return FEnleveDJEnStage && FEnleveDJEnStage(); }

  // The clock that ends open absences; the local time by default.
  void SetMaintenant(std::function<TDateTime()> AMaintenant) {
    FMaintenant = std::move(AMaintenant);
  }
  // Now, by that clock.
  TDateTime Maintenant() const;
  // Where the product's option whether absences may fall on free half-days is
  // read; allowed by default.
  void SetSaisieSurJoursLibres(std::function<bool()> ASaisie) { FSaisie = std::move(ASaisie); }
  bool SaisieSurJoursLibresAutorisee() const { return !FSaisie || FSaisie(); }
  // The timetable that tells a teacher's previous lesson and the lessons an absence misses;
  // without it no previous lesson is found and nothing is missed.
  void AttacherEmploiDuTemps(TRequetesEmploiDuTemps& AEmploiDuTemps, TXiCours& ACours) {
    FEmploiDuTemps = &AEmploiDuTemps;
    FCours = &ACours;
  }

  // The internships that tell the days a pupil spends in a company; without them no pupil is
  // ever in internship.
  void AttacherStage(TRequetesStage& AStages) { FStages = &AStages; }
  // Both half-days of the date are spent in internship, or neither is.
  void DemiJourneesEnStage(uint32_t AEleve, TDateTime ADate, bool& AMatin, bool& AApresMidi);

  // Report-card half-days are calculated hundredths, not whole half-days.
  bool EstModeDJCalcule() const;
  // Whether the pupil has a (non-exempted) lesson in the morning and in the
  // afternoon of the date.
  void DemiJourneesAvecCours(uint32_t AEleve, TDateTime ADate, bool& AMatin, bool& AApresMidi);
  // The free half-days of the working day of rank ARang, empty when absences
  // may not fall on free half-days.
  TypeSetDemiJournee DemiJourneesLibresDuJour(int32_t ARang, const TypeDemiJoursLibres& ALibres);
  TypeSetDemiJournee DemiJourneesLibresDuJour(int32_t ARang);

  // The whole half-days the absence touches within [APremiere, ADerniere],
  // each also added to ADetails (counted even when already there).
  int32_t CompterDemiJournees(uint32_t AAbsence, uint32_t APremiere, uint32_t ADerniere,
                              const TypeDemiJoursLibres& ALibres, TDetailsJournee& ADetails);
  int32_t NombreDemiJournees(uint32_t AAbsence, uint32_t APremiere = 0,
                             uint32_t ADerniere = kPlaceFinOuverte);
  int32_t NombreDemiJournees(uint32_t AAbsence, uint32_t APremiere, uint32_t ADerniere,
                             const TypeDemiJoursLibres& ALibres);
  // The (date, half-day) pairs that the absences cover, each once.
  int32_t NombreDemiJourneesDistinctes(const std::vector<uint32_t>& AAbsences, uint32_t APremiere,
                                       uint32_t ADerniere);
  // The share of the places of each half-day missed, in hundredths of a
  // half-day, less the places the pupil is exempted from.
  int32_t DemiJourneesCalculees(uint32_t AAbsence, uint32_t APremiere = 0,
                                uint32_t ADerniere = kPlaceFinOuverte);
  int32_t DemiJourneesCalculees(uint32_t AAbsence, uint32_t APremiere, uint32_t ADerniere,
                                const TypeDemiJoursLibres& ALibres);
  int32_t DemiJourneesCalculees(const std::vector<uint32_t>& AAbsences, uint32_t APremiere,
                                uint32_t ADerniere);
  // What the report card counts of the absence, in hundredths: 0 for an
  // exemption reason. ACalcule tells which way it was counted.
  int32_t DemiJourneesBulletin(uint32_t AAbsence, bool& ACalcule);
  int32_t DemiJourneesBulletin(uint32_t AAbsence, const TypeDemiJoursLibres& ALibres,
                               bool& ACalcule);
  // The report-card value of the part of the absence inside [APremiere,
  // ADerniere], given the pupil's absences counted before it; 0 on any error.
  int32_t DemiJourneesBulletinSurPlaces(uint32_t AAbsence, uint32_t APremiere, uint32_t ADerniere,
                                        const std::vector<uint32_t>& AComptees);
  // Whether an earlier absence of the list, of the same pupil and not for an
  // exemption reason, ends in the half-day where this one starts (or ends).
  bool EstDemiJourneeDejaComptee(uint32_t AAbsence, TypeCoteAbsence ACote,
                                 const std::vector<uint32_t>& AListe);

  // The filters: AMotifRecevable and AReglee keep rows whose flag is false
  // (bit 1) or true (bit 2); AMotifs, when not empty, the rows of those reasons.
  int32_t NombreDemiJourneesDEleve(uint32_t AEleve, uint32_t APremiere, uint32_t ADerniere,
                                   bool AExclureDispenses, uint8_t AMotifRecevable, uint8_t AReglee,
                                   const std::vector<uint32_t>& AMotifs = {});
  double TotalDemiJourneesDEleve(uint32_t AEleve, uint32_t APremiere, uint32_t ADerniere,
                                 bool AExclureDispenses, uint8_t AMotifRecevable, uint8_t AReglee,
                                 const std::vector<uint32_t>& AMotifs = {});
  int32_t NombreDemiJourneesDeRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                        bool AExclureDispenses, TDateTime ADebut, TDateTime AFin,
                                        uint8_t AMotifRecevable, uint8_t AReglee);
  // In hundredths, over the absences put in pupil and start order.
  int64_t SommeDemiJourneesBulletin(const std::vector<uint32_t>& AAbsences, uint32_t APremiere,
                                    uint32_t ADerniere);
  // Whether ALaterieure carries on AAnterieure: same pupil and reason, no
  // report date, and nothing but closed days or free half-days between them.
  bool SontContinues(const TypeAbsenceEleve& APosterieure, const TypeAbsenceEleve& AAnterieure);

  // Lesson time the pupil has from APremiere to ADerniere, in whole grid
  // places; the largest Integer when a place lasts no time.
  int32_t PlacesManquees(uint32_t AEleve, uint32_t APremiere, uint32_t ADerniere);
  int32_t PlacesManqueesDAbsence(uint32_t AAbsence);
  int32_t PlacesManqueesDAbsenceSurPlaces(uint32_t AAbsence, uint32_t APremiere,
                                          uint32_t ADerniere);
  int32_t PlacesManqueesDEleve(uint32_t AEleve, uint32_t APremiere, uint32_t ADerniere,
                               bool AExclureDispenses, uint8_t AMotifRecevable, uint8_t AReglee,
                               const std::vector<uint32_t>& AMotifs);
  int32_t PlacesManqueesDEleveSurPlaces(uint32_t AEleve, uint32_t APremiere, uint32_t ADerniere,
                                        bool AExclureDispenses) {
    return PlacesManqueesDEleve(AEleve, APremiere, ADerniere, AExclureDispenses, 3, 3, {});
  }
  int32_t PlacesManqueesDeRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                    bool AExclureDispenses, TDateTime ADebut, TDateTime AFin);
  int32_t PlacesManqueesDeCours(uint32_t AEleve, uint32_t ACours, const TypeDomaine& ASemaines,
                                uint32_t APremiere, uint32_t ADerniere);
  // Missed places by subject; a study period books under the empty subject.
  void PlacesManqueesParMatiereDAbsence(uint32_t AAbsence, uint32_t APremiere, uint32_t ADerniere,
                                        TMappingPlacesParMatiere& AMapping);
  void PlacesManqueesParMatiere(uint32_t AEleve, uint32_t APremiere, uint32_t ADerniere,
                                TMappingPlacesParMatiere& AMapping);

  // PlaceFin, or for an open absence the last open place at or before now
  // (0 when none); 0 for a missing row.
  uint32_t PlaceFinEffective(uint32_t AAbsence);
  // Inline: the sums ask it of every absence, and nearly all of them are closed.
  uint32_t PlaceFinEffective(const TypeAbsenceEleve& AAbsence) {
    return AAbsence.PlaceFin != kPlaceFinOuverte ? AAbsence.PlaceFin : FinDAbsenceOuverte();
  }

  // The pupil's absences that overlap [APremiere, ADerniere], by first place.
  std::vector<uint32_t> AbsencesDEleveEntrePlaces(uint32_t AEleve, uint32_t APremiere,
                                                  uint32_t ADerniere);
  // The same from the first place of ADebut to the last place of AFin.
  std::vector<uint32_t> ListerAbsencesSurPeriode(uint32_t AEleve, TDateTime ADebut, TDateTime AFin);
  // The pupil's absences that start within the day from the place holding
  // ADateHeure (the whole day for a date), or that started at or before that
  // place and have not ended before it.
  std::vector<uint32_t> AbsencesDEleveDuJour(uint32_t AEleve, TDateTime ADateHeure);
  // Every pupil's absences that start within [APremiere, ADerniere], or that
  // started before and have not ended before APremiere; by row number.
  std::vector<uint32_t> AbsencesEntrePlaces(uint32_t APremiere, uint32_t ADerniere);
  // The same from the first place of ADebut to the last place of AFin; empty
  // when that span holds at most one place.
  std::vector<uint32_t> AbsencesSurPeriode(TDateTime ADebut, TDateTime AFin);

  // The start of the first place; 0 for a missing row.
  TDateTime DateHeureDebut(uint32_t AAbsence);
  // The start of the effective last place; 0 for a missing row.
  TDateTime DateHeureFin(uint32_t AAbsence);
  // The end of the absence's last place (its start would show a one-place absence ending when
  // it starts); 0 for a missing absence.
  TDateTime DateHeureFinDernierePlace(uint32_t AAbsence);
  bool EstSurUnSeulJour(uint32_t AAbsence);

  // Whether the pupils share one reason at the place: each one's is the reason
  // of his first absence there, or -1 without any. AMotif receives the shared
  // reason, 0 when it is not a positive one. False for no pupils.
  bool MotifCommunALaPlace(const std::vector<uint32_t>& AEleves, uint32_t APlace, int64_t& AMotif);

  // Whether the absence's reason is an exemption reason; false when missing.
  bool EstMotifDispense(uint32_t AAbsence);

  // Whether the pupil was absent at the lesson that the teacher gave, in the same subject to
  // the same pupils, before the course's lesson of week ASemaine (earlier that day or in an
  // earlier week, neither cancelled nor replaced); false when there is none.
  bool EstAbsentAuCoursPrecedent(uint32_t AEleve, uint32_t AProfesseur, uint32_t ACours,
                                 int32_t ASemaine);
  // The time of the lessons the pupil has from the absence's first place to its effective last
  // one; nothing for a missing row.
  TypeDuree DureeCoursDAbsence(uint32_t AAbsence);

 private:
  // Whether each half-day of the working date lets its places count.
  void ReglesDuJour(uint32_t AEleve, TDateTime ADate, const TypeDemiJoursLibres& ALibres,
                    bool& AMatin, bool& AApresMidi);
  bool JourOuvre(int64_t AJour);
  TDateTime DateDuJour(int64_t AJour) const;
  bool PasseFiltres(const TypeAbsenceEleve& AAbsence, bool AExclureDispenses,
                    uint8_t AMotifRecevable, uint8_t AReglee, const std::vector<uint32_t>& AMotifs);
  int64_t SommeDEleve(uint32_t AEleve, uint32_t APremiere, uint32_t ADerniere,
                      bool AExclureDispenses, uint8_t AMotifRecevable, uint8_t AReglee,
                      const std::vector<uint32_t>& AMotifs);
  // DemiJourneesBulletinSurPlaces, whether an earlier absence was counted in the half-day where
  // this one starts told by ADejaComptee, asked only when the answer counts.
  template <class TDejaComptee>
  int32_t DemiJourneesBulletinSurPlacesSelon(uint32_t AAbsence, uint32_t APremiere,
                                             uint32_t ADerniere, TDejaComptee&& ADejaComptee);
  // EstDemiJourneeDejaComptee at the start of AListe[ARang], AListe being a pupil's absences in
  // the pupil index's order and AComptees telling which of them were counted.
  bool DebutDejaCompteDansListe(const std::vector<uint32_t>& AListe, size_t ARang,
                                const std::vector<bool>& AComptees,
                                const TRequetesPlaces::TDemiJournees& ADemiJournees);
  int32_t PlacesDeDuree(const TypeDuree& ADuree) const;
  bool Chevauche(const TypeAbsenceEleve& AAbsence, uint32_t APremiere, uint32_t ADerniere);
  // The first place of ADebut and the last place of AFin, each at least 0.
  void BornesDeDates(TDateTime ADebut, TDateTime AFin, uint32_t& APremiere, uint32_t& ADerniere);

  // Where an open absence ends: the last open place up to now.
  uint32_t FinDAbsenceOuverte();

  TXiAbsenceEleve& FAbsences;
  TXiMotifAbsenceEleve& FMotifs;
  const TParametresGrille& FGrille;
  const TParametresAnnee& FAnnee;
  TRequetesPlaces& FPlaces;
  // SommeDEleve's lists, kept for the next pupil's.
  std::vector<uint32_t> FAbsencesDeLEleve;
  std::vector<bool> FAbsencesComptees;
  std::function<TDateTime()> FMaintenant;
  std::function<bool()> FSaisie;
  TRequetesEmploiDuTemps* FEmploiDuTemps = nullptr;
  TXiCours* FCours = nullptr;
  TRequetesStage* FStages = nullptr;
  const IParametresAbsenceEleve* FParametres = nullptr;
  TRequetesCoursDEleve* FCoursDEleve = nullptr;
  TRequetesDispense* FDispenses = nullptr;
  TXiMatiere* FMatieres = nullptr;
  TRequetesEleve* FEleves = nullptr;
  std::function<bool()> FEnleveDJEnStage;
};

// The base's report-card calculation: the pupils' absence queries.
class TCalculDemiJourneesBulletinAbsences : public TCalculDemiJourneesBulletin {
  CALVANE_CLASSE(TCalculDemiJourneesBulletinAbsences, TCalculDemiJourneesBulletin)

 public:
  explicit TCalculDemiJourneesBulletinAbsences(TRequetesAbsenceEleve& ARequetes)
      : FRequetes(ARequetes) {}
  int32_t DemiJourneesBulletin(uint32_t AAbsence, bool ABrutes) override;

 private:
  TRequetesAbsenceEleve& FRequetes;
};

}  // namespace calvane
