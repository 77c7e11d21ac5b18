/*
 * Finds which absences touch a span, how many half-days they make and how much lesson time they
 * cost. An absence is a first and a last place; dividing a place by the places per day gives its
 * day. Half-days are counted raw by CompterDemiJournees or in hundredths by DemiJourneesCalculees,
 * and both ask ReglesDuJour which halves of a day count. A pupil's sum uses the stored report-card
 * values and drops a raw half-day that an earlier absence already counted. Timetable, internships
 * and other sources are attached after construction and tested for null before use.
 */
#include "schooldata/absences/Requetes_AbsenceEleve.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "foundation/temps/CustomTime.h"
#include "foundation/temps/Duree.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/cours/Requetes_EmploiDuTemps.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/stages/Requetes_Stage.h"
#include "schooldata/viescolaire/Requetes_Dispense.h"

namespace calvane {

namespace {

// The lessons that make a half-day count: every cancelled week is left out.
constexpr TypeCausesAnnulationCours kCausesDemiJourneesAbsence{
    cacAbsence,         cacManuelle,
    cacPourFairePlace,  cacTemporaire,
    cacSubstitut,       cacSessionConseil,
    cacConseilDeClasse, cacJourFerie,
    cacHistorique,      cacCalvaneSuperposition};
// The lesson statuses that DemiJourneesAvecCours asks for; a lesson with another status does not
// make a half-day count.
constexpr TypeEnsembleStatut kStatutsDemiJourneesAbsence{
    EnseignementNormal, EnseignementRemplacement, EnseignementPermanence};

// Rounds halves to the even neighbour, as the report cards do.
int64_t ArrondiPair(double AValeur) {
  // nearbyint follows the current floating-point rounding mode, which sends ties to even unless a
  // program changes it: 2.5 gives 2 and 3.5 gives 4.
  return static_cast<int64_t>(std::nearbyint(AValeur));
}

// The filter is a pair of bits: value 1 lets false through and value 2 lets true through. So 3
// accepts both, 2 keeps the true ones and 0 rejects everything.
bool PasseFiltreBooleen(uint8_t AFiltre, bool AValeur) {
  return (AFiltre & (AValeur ? 2 : 1)) != 0;
}

// A grid whose places last no time makes every missed span the largest Integer: sums of them
// stay there rather than wrap to a negative count.
void AjouterPlaces(int32_t& ASomme, int32_t APlaces) {
  // The addition is done in 64 bits and then clamped: 2147483647 + 10 stays 2147483647.
  ASomme =
      static_cast<int32_t>(std::clamp<int64_t>(int64_t{ASomme} + APlaces, INT32_MIN, INT32_MAX));
}

}  // namespace

TRequetesAbsenceEleve::TRequetesAbsenceEleve(TXiAbsenceEleve& AAbsences,
                                             TXiMotifAbsenceEleve& AMotifs,
                                             const TParametresGrille& AGrille,
                                             const TParametresAnnee& AAnnee,
                                             TRequetesPlaces& APlaces)
    : FAbsences(AAbsences), FMotifs(AMotifs), FGrille(AGrille), FAnnee(AAnnee), FPlaces(APlaces) {}

// Keeps addresses, so the five sources must outlive this object. The methods test the pointers
// first: without FParametres the raw mode applies, and without FEleves the sums of a resource are
// 0.
void TRequetesAbsenceEleve::AttacherSources(const TSourcesDemiJourneesAbsence& ASources) {
  FParametres = &ASources.Parametres;
  FCoursDEleve = &ASources.CoursDEleve;
  FDispenses = &ASources.Dispenses;
  FMatieres = &ASources.Matieres;
  FEleves = &ASources.Eleves;
}

// An unknown number gives 0, which is also a place number, so a caller that must tell the two
// apart checks ArticleExiste first, as the date methods below do.
uint32_t TRequetesAbsenceEleve::PlaceFinEffective(uint32_t AAbsence) {
  if (!FAbsences.ArticleExiste(AAbsence)) return 0;
  return PlaceFinEffective(FAbsences.Donnees(AAbsence));
}

// FMaintenant, when set, takes the place of the usual clock, so the end of an open absence can be
// worked out for a chosen moment.
TDateTime TRequetesAbsenceEleve::Maintenant() const {
  return FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant();
}

// Finds the last open place at or before the present moment. The start is capped at the last place
// of the year, so a call made long after it does not walk back from far beyond: with 10 places a
// day and a last day starting at 3000, the walk begins at 3009 at the latest.
uint32_t TRequetesAbsenceEleve::FinDAbsenceOuverte() {
  const TDateTime maintenant = Maintenant();
  // Worked out signed: a moment before the first week has no place, and the
  // walk back would otherwise start from a wrapped, huge one.
  int64_t place = int64_t{FPlaces.PremierePlaceDeDate(maintenant)} +
                  std::max(FPlaces.PlaceDuJourDeHeure(maintenant), 0);
  // No place after the year's last day is open: the walk back starts there.
  const int64_t derniere =
      int64_t{FPlaces.PremierePlaceDeDate(FAnnee.GetDerniereDate())} + FPlaces.PlacesParJour() - 1;
  place = std::min(place, derniere);
  const bool sansDemiJourneesLibres = !SaisieSurJoursLibresAutorisee();
  // Place 0 is not tested: the walk ends there and 0 is returned, as it is when the moment lies
  // before the first week.
  for (; place > 0; --place)
    if (FPlaces.PlaceOuverte(static_cast<uint32_t>(place), sansDemiJourneesLibres))
      return static_cast<uint32_t>(place);
  return 0;
}

// Both spans include their last place, hence the >=: an absence from 12 to 15 touches a range from
// 15 to 20, since min(15, 20) and max(12, 15) are both 15.
bool TRequetesAbsenceEleve::Chevauche(const TypeAbsenceEleve& AAbsence, uint32_t APremiere,
                                      uint32_t ADerniere) {
  return std::min(PlaceFinEffective(AAbsence), ADerniere) >=
         std::max(AAbsence.PlaceDebut, APremiere);
}

// Turns two dates into an inclusive span, from the first place of the first day to the last place
// of the last one: a day starting at place 20 with 10 places a day ends at 29. Negative places are
// raised to 0, so a period wholly before the first week shrinks to 0..0.
void TRequetesAbsenceEleve::BornesDeDates(TDateTime ADebut, TDateTime AFin, uint32_t& APremiere,
                                          uint32_t& ADerniere) {
  APremiere = static_cast<uint32_t>(std::max(FPlaces.PremierePlaceDeDate(ADebut), 0));
  ADerniere = static_cast<uint32_t>(std::max<int64_t>(
      int64_t{FPlaces.PremierePlaceDeDate(AFin)} + FGrille.GetPlacesParJourMoins1(), 0));
}

std::vector<uint32_t> TRequetesAbsenceEleve::AbsencesDEleveEntrePlaces(uint32_t AEleve,
                                                                       uint32_t APremiere,
                                                                       uint32_t ADerniere) {
  std::vector<uint32_t> absences;
  for (uint32_t numero : FAbsences.AbsencesDEleve(AEleve)) {
    if (!FAbsences.ArticleExiste(numero)) continue;
    const TypeAbsenceEleve& absence = FAbsences.Donnees(numero);
    // This stop relies on the pupil's absences coming in order of their first place: once one
    // starts after the range, so do the rest.
    if (absence.PlaceDebut > ADerniere) break;
    if (Chevauche(absence, APremiere, ADerniere)) absences.push_back(numero);
  }
  return absences;
}

std::vector<uint32_t> TRequetesAbsenceEleve::ListerAbsencesSurPeriode(uint32_t AEleve,
                                                                      TDateTime ADebut,
                                                                      TDateTime AFin) {
  uint32_t premiere = 0;
  uint32_t derniere = 0;
  BornesDeDates(ADebut, AFin, premiere, derniere);
  return AbsencesDEleveEntrePlaces(AEleve, premiere, derniere);
}

// The window opens at the place of the time given and lasts one day's worth of places, so it can
// run into the next day: from place 23 with 10 places a day it covers 23 to 32. When
// PlaceDuJourDeHeure is negative it opens at the day's first place.
std::vector<uint32_t> TRequetesAbsenceEleve::AbsencesDEleveDuJour(uint32_t AEleve,
                                                                  TDateTime ADateHeure) {
  std::vector<uint32_t> absences;
  const int64_t place = int64_t{FPlaces.PremierePlaceDeDate(ADateHeure)} +
                        std::max(FPlaces.PlaceDuJourDeHeure(ADateHeure), 0);
  if (place < 0) return absences;
  const auto debut = static_cast<uint32_t>(place);
  const uint32_t fin = debut + FPlaces.PlacesParJour();
  for (uint32_t numero : FAbsences.AbsencesDEleve(AEleve)) {
    const TypeAbsenceEleve& absence = FAbsences.Donnees(numero);
    if (absence.PlaceDebut >= fin) break;
    if (absence.PlaceDebut >= debut || PlaceFinEffective(absence) >= debut)
      absences.push_back(numero);
  }
  return absences;
}

// Looks through the whole table, across pupils, and keeps the absences that start inside the range
// or were still running at its first place. The final sort puts the result in ascending absence
// number, not in order of date.
std::vector<uint32_t> TRequetesAbsenceEleve::AbsencesEntrePlaces(uint32_t APremiere,
                                                                 uint32_t ADerniere) {
  std::vector<uint32_t> absences;
  for (uint32_t numero : FAbsences.ListeNumeros()) {
    const TypeAbsenceEleve& absence = FAbsences.Donnees(numero);
    const bool commenceDedans = absence.PlaceDebut >= APremiere && absence.PlaceDebut <= ADerniere;
    const bool dejaCommencee =
        absence.PlaceDebut <= APremiere && PlaceFinEffective(absence) >= APremiere;
    if (commenceDedans || dejaCommencee) absences.push_back(numero);
  }
  std::sort(absences.begin(), absences.end());
  return absences;
}

std::vector<uint32_t> TRequetesAbsenceEleve::AbsencesSurPeriode(TDateTime ADebut, TDateTime AFin) {
  uint32_t premiere = 0;
  uint32_t derniere = 0;
  BornesDeDates(ADebut, AFin, premiere, derniere);
  // A reversed period gives nothing, and neither does the 0..0 that BornesDeDates makes of a
  // period before the first week; otherwise an absence at place 0 would be reported for it.
  if (premiere >= derniere) return {};
  return AbsencesEntrePlaces(premiere, derniere);
}

TDateTime TRequetesAbsenceEleve::DateHeureDebut(uint32_t AAbsence) {
  if (!FAbsences.ArticleExiste(AAbsence)) return 0;
  return FPlaces.DateHeureDePlace(FAbsences.Donnees(AAbsence).PlaceDebut, false);
}

TDateTime TRequetesAbsenceEleve::DateHeureFin(uint32_t AAbsence) {
  if (!FAbsences.ArticleExiste(AAbsence)) return 0;
  return FPlaces.DateHeureDePlace(PlaceFinEffective(AAbsence), false);
}

// Asks DateHeureDePlace for the end of the last place, where DateHeureFin asks for its start: the
// two differ by the length of one place.
TDateTime TRequetesAbsenceEleve::DateHeureFinDernierePlace(uint32_t AAbsence) {
  if (!FAbsences.ArticleExiste(AAbsence)) return 0;
  return FPlaces.DateHeureDePlace(PlaceFinEffective(AAbsence), true);
}

// The time of day is dropped before comparing. For a number that does not exist both dates are 0,
// and the answer is true.
bool TRequetesAbsenceEleve::EstSurUnSeulJour(uint32_t AAbsence) {
  return std::floor(DateHeureDebut(AAbsence)) == std::floor(DateHeureFin(AAbsence));
}

bool TRequetesAbsenceEleve::MotifCommunALaPlace(const std::vector<uint32_t>& AEleves,
                                                uint32_t APlace, int64_t& AMotif) {
  AMotif = 0;
  if (AEleves.empty()) return false;
  // -1 stands for a pupil without an absence at the place and 0 for an absence whose motive number
  // is 0, so a present pupil and an absent one do not match. When nobody in the list is absent
  // there, the result is true with AMotif 0.
  const auto motifDEleve = [&](uint32_t AEleve) -> int64_t {
    const std::vector<uint32_t> absences = AbsencesDEleveEntrePlaces(AEleve, APlace, APlace);
    return absences.empty() ? -1 : int64_t{FAbsences.Donnees(absences.front()).NumeroMotif};
  };
  const int64_t premier = motifDEleve(AEleves.front());
  for (size_t i = 1; i < AEleves.size(); ++i)
    if (motifDEleve(AEleves[i]) != premier) return false;
  AMotif = premier > 0 ? premier : 0;
  return true;
}

bool TRequetesAbsenceEleve::EstMotifDispense(uint32_t AAbsence) {
  if (!FAbsences.ArticleExiste(AAbsence)) return false;
  return FMotifs.Dispense(FAbsences.Donnees(AAbsence).NumeroMotif);
}

// Without attached parameters the answer is false, and DemiJourneesBulletin then counts raw
// half-days.
bool TRequetesAbsenceEleve::EstModeDJCalcule() const {
  return FParametres != nullptr && !FParametres->GetDemiJourneeBruteBulletin();
}

// AJour counts days from the start of the first week, that is a place divided by the places per
// day. A TDateTime counts in days, so adding the index is enough.
TDateTime TRequetesAbsenceEleve::DateDuJour(int64_t AJour) const {
  return FAnnee.GetDateDebutPremiereSemaine() + static_cast<double>(AJour);
}

bool TRequetesAbsenceEleve::JourOuvre(int64_t AJour) {
  return AJour >= 0 && FPlaces.JourOuvre(true, DateDuJour(AJour));
}

// Tells which halves of the day hold a lesson for the pupil, leaving out lessons he is exempted
// from. Both come back false when the lesson sources are not attached or the date lies before the
// first week; ReglesDuJour then counts nothing if the parameters make half-days depend on lessons.
void TRequetesAbsenceEleve::DemiJourneesAvecCours(uint32_t AEleve, TDateTime ADate, bool& AMatin,
                                                  bool& AApresMidi) {
  AMatin = AApresMidi = false;
  if (!FCoursDEleve || !FCours) return;
  const int32_t premiere = FPlaces.PremierePlaceDeDate(ADate);
  if (premiere < 0) return;
  const auto debut = static_cast<uint32_t>(premiere);
  const TypeEnsembleCardinal cours = FCoursDEleve->CoursDEleveEntrePlaces(
      AEleve, debut, debut + FPlaces.PlacesParJour() - 1, 0, {CoursPere},
      kStatutsDemiJourneesAbsence, kCausesDemiJourneesAbsence);
  for (uint32_t numero : cours._ItemsByRef()) {
    if (FDispenses && FDispenses->EstDispenseDuCours(AEleve, numero, ADate)) continue;
    if (!FCours->ArticleExiste(numero)) continue;
    const uint32_t place = FCours->PlaceReelleDeCours(numero);
    const uint32_t duree = FCours->Duree(numero);
    if (FPlaces.EstApresMidiDansJour(place)) {
      AApresMidi = true;
    } else {
      AMatin = true;
      // A morning lesson that runs into the afternoon fills both halves: with the afternoon
      // starting at 5, a lesson at place 4 lasting 2 ends at 4 + 2 - 1 = 5. The test on duree
      // keeps a lesson of no length from looking at the place before it.
      if (duree > 0 && FPlaces.EstApresMidiDansJour(place + duree - 1)) AApresMidi = true;
    }
    if (AMatin && AApresMidi) return;
  }
}

TypeSetDemiJournee TRequetesAbsenceEleve::DemiJourneesLibresDuJour(
    int32_t ARang, const TypeDemiJoursLibres& ALibres) {
  TypeSetDemiJournee libres;
  // When entry on free half-days is not allowed the set stays empty, and ReglesDuJour rules those
  // half-days out by reading ALibres itself. The bounds on ARang keep the index within the seven
  // days of the table.
  if (!SaisieSurJoursLibresAutorisee() || ARang < 0 || ARang >= 7) return libres;
  if (ALibres[Matin][ARang]) libres.Inclure(Matin);
  if (ALibres[ApresMidi][ARang]) libres.Inclure(ApresMidi);
  return libres;
}

TypeSetDemiJournee TRequetesAbsenceEleve::DemiJourneesLibresDuJour(int32_t ARang) {
  return DemiJourneesLibresDuJour(ARang, FGrille.GetJoursLibresEnRecord());
}

// Decides which halves of a day may count, from the lessons, the free half-days and the
// internships. Both the raw count and the calculated one go through here, so a change moves the
// two together.
void TRequetesAbsenceEleve::ReglesDuJour(uint32_t AEleve, TDateTime ADate,
                                         const TypeDemiJoursLibres& ALibres, bool& AMatin,
                                         bool& AApresMidi) {
  const int32_t rang = FGrille.NombreJoursOuvres(FGrille.IndiceJourDeDate(ADate));
  const TypeSetDemiJournee libres = DemiJourneesLibresDuJour(rang, ALibres);
  const bool selonCours = FParametres && FParametres->GetPriseEnCompteCoursCalculDansDJ();
  bool coursMatin = true;
  bool coursApresMidi = true;
  if (selonCours) DemiJourneesAvecCours(AEleve, ADate, coursMatin, coursApresMidi);
  const TypeSetDemiJournee seulMatin{Matin};
  const TypeSetDemiJournee seulApresMidi{ApresMidi};
  // The comparison is with a set of one: a half-day that is free on its own is dropped, but when
  // both halves of the day are free libres equals neither set and both still count. With
  // selonCours a half without a lesson is dropped as well.
  const bool matin = !((!coursMatin && selonCours) || libres == seulMatin);
  const bool apresMidi = !((!coursApresMidi && selonCours) || libres == seulApresMidi);
  bool enStage = false;
  if (EnleveDJEnStage() && FParametres &&
      !FParametres->GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ()) {
    bool stageApresMidi = false;
    // The morning answer alone is used afterwards, because DemiJourneesEnStage gives both halves
    // the same value.
    DemiJourneesEnStage(AEleve, ADate, enStage, stageApresMidi);
  }
  const bool saisie = SaisieSurJoursLibresAutorisee();
  const bool dansTable = rang >= 0 && rang < 7;
  // Where entry on free half-days is not allowed, libres is empty and this last test is what rules
  // them out; dansTable keeps the index inside the table.
  AMatin = matin && !enStage && (saisie || !(dansTable && ALibres[Matin][rang]));
  AApresMidi = apresMidi && !enStage && (saisie || !(dansTable && ALibres[ApresMidi][rang]));
}

// Counts a half-day as soon as one of its places is touched. With 10 places a day and the
// afternoon at 5, an absence from 13 to 24 gives premiere 13 and apresFin 25: day 1 has its
// morning (13 < 15) and its afternoon (20 > 15), day 2 its morning alone, since 25 > 25 is false.
// That makes 3, before ReglesDuJour removes some.
int32_t TRequetesAbsenceEleve::CompterDemiJournees(uint32_t AAbsence, uint32_t APremiere,
                                                   uint32_t ADerniere,
                                                   const TypeDemiJoursLibres& ALibres,
                                                   TDetailsJournee& ADetails) {
  if (!FAbsences.ArticleExiste(AAbsence)) return 0;
  const TypeAbsenceEleve& absence = FAbsences.Donnees(AAbsence);
  const int64_t ppj = FPlaces.PlacesParJour();
  if (ppj == 0) return 0;
  const int64_t pdj = FGrille.GetPlaceDemiJourneeAbsence();
  // No day after the year's last one is open: an end place far past it would
  // otherwise have the walk back go through hundreds of millions of days.
  const int64_t derniereDeLAnnee =
      int64_t{FPlaces.PremierePlaceDeDate(FAnnee.GetDerniereDate())} + ppj - 1;
  const int64_t fin =
      std::min({int64_t{PlaceFinEffective(absence)}, int64_t{ADerniere}, derniereDeLAnnee});
  const int64_t debut = std::max(absence.PlaceDebut, APremiere);
  if (fin < debut) return 0;
  int64_t premiere = debut;
  // From here the end is exclusive; the strict comparison with the start of the afternoon below
  // depends on it.
  int64_t apresFin = fin + 1;
  int64_t jour1 = premiere / ppj;
  int64_t jour2 = (apresFin - 1) / ppj;
  // Closed days at both ends are cut off, and the bound moves to the edge of the working day that
  // is kept, so that premiere and apresFin still lie on jour1 and jour2.
  if (!JourOuvre(jour2)) {
    while (jour2 >= jour1 && !JourOuvre(jour2)) --jour2;
    if (jour2 < jour1) return 0;
    apresFin = jour2 * ppj + ppj;
  }
  if (!JourOuvre(jour1)) {
    while (jour1 < jour2 && !JourOuvre(jour1)) ++jour1;
    premiere = jour1 * ppj;
  }
  int32_t nombre = 0;
  for (int64_t jour = jour1; jour <= jour2; ++jour) {
    if (!JourOuvre(jour)) continue;
    const int64_t debutJour = jour == jour1 ? premiere : jour * ppj;
    const int64_t finJour = jour == jour2 ? apresFin : (jour + 1) * ppj;
    const int64_t apresMidi = jour * ppj + pdj;
    const bool matinTouche = debutJour < apresMidi;
    const bool apresMidiTouche = finJour > apresMidi;
    if (!matinTouche && !apresMidiTouche) continue;
    const TDateTime date = DateDuJour(jour);
    bool matinCompte = false;
    bool apresMidiCompte = false;
    ReglesDuJour(absence.NumeroEleve, date, ALibres, matinCompte, apresMidiCompte);
    if (matinTouche && matinCompte) {
      ++nombre;
      // The map holds a set per date: two absences in the same morning leave one entry in it,
      // while the count returned includes that morning for both.
      ADetails[date].Inclure(Matin);
    }
    if (apresMidiTouche && apresMidiCompte) {
      ++nombre;
      ADetails[date].Inclure(ApresMidi);
    }
  }
  return nombre;
}

int32_t TRequetesAbsenceEleve::NombreDemiJournees(uint32_t AAbsence, uint32_t APremiere,
                                                  uint32_t ADerniere) {
  return NombreDemiJournees(AAbsence, APremiere, ADerniere, FGrille.GetJoursLibresEnRecord());
}

int32_t TRequetesAbsenceEleve::NombreDemiJournees(uint32_t AAbsence, uint32_t APremiere,
                                                  uint32_t ADerniere,
                                                  const TypeDemiJoursLibres& ALibres) {
  TDetailsJournee details;
  return CompterDemiJournees(AAbsence, APremiere, ADerniere, ALibres, details);
}

// Fills one map from the whole list and counts what it holds, so a half-day touched twice counts
// once. With the afternoon at 5 and 10 places a day, absences at 10..11 and 13..14 share the
// morning of day 1: they give 1 here, and 2 when NombreDemiJournees is summed.
int32_t TRequetesAbsenceEleve::NombreDemiJourneesDistinctes(const std::vector<uint32_t>& AAbsences,
                                                            uint32_t APremiere,
                                                            uint32_t ADerniere) {
  TDetailsJournee details;
  const TypeDemiJoursLibres libres = FGrille.GetJoursLibresEnRecord();
  for (uint32_t numero : AAbsences)
    if (FAbsences.ArticleExiste(numero))
      CompterDemiJournees(numero, APremiere, ADerniere, libres, details);
  int32_t nombre = 0;
  for (const auto& [date, demiJournees] : details)
    nombre += (demiJournees.Contient(Matin) ? 1 : 0) + (demiJournees.Contient(ApresMidi) ? 1 : 0);
  return nombre;
}

int32_t TRequetesAbsenceEleve::DemiJourneesCalculees(uint32_t AAbsence, uint32_t APremiere,
                                                     uint32_t ADerniere) {
  return DemiJourneesCalculees(AAbsence, APremiere, ADerniere, FGrille.GetJoursLibresEnRecord());
}

// Adds the values one by one without looking for shared half-days, unlike
// NombreDemiJourneesDistinctes, so a number given twice counts twice.
int32_t TRequetesAbsenceEleve::DemiJourneesCalculees(const std::vector<uint32_t>& AAbsences,
                                                     uint32_t APremiere, uint32_t ADerniere) {
  int32_t somme = 0;
  for (uint32_t numero : AAbsences) somme += DemiJourneesCalculees(numero, APremiere, ADerniere);
  return somme;
}

// Weighs half-days by the places missed, in hundredths. With 10 places a day and the afternoon at
// 5, an absence from 13 to 24 misses 2 + 5 morning places and 5 afternoon ones: 100 × 7 / 5 + 100
// × 5 / 5 = 240, where the raw count gives 3 half-days. That is before exemptions are taken off.
int32_t TRequetesAbsenceEleve::DemiJourneesCalculees(uint32_t AAbsence, uint32_t APremiere,
                                                     uint32_t ADerniere,
                                                     const TypeDemiJoursLibres& ALibres) {
  if (!FAbsences.ArticleExiste(AAbsence)) return 0;
  const TypeAbsenceEleve& absence = FAbsences.Donnees(AAbsence);
  const int64_t ppj = FPlaces.PlacesParJour();
  if (ppj == 0) return 0;
  const int64_t pdj = FGrille.GetPlaceDemiJourneeAbsence();
  const uint32_t finBornee = std::min(PlaceFinEffective(absence), ADerniere);
  const uint32_t debutBorne = std::max(absence.PlaceDebut, APremiere);
  if (finBornee < debutBorne) return 0;
  // The end stays inclusive here, unlike in CompterDemiJournees, hence the + 1 in the place counts
  // below.
  int64_t derniere = finBornee;
  int64_t premiere = debutBorne;
  int64_t jourPremiere = premiere / ppj;
  int64_t jourDerniere = derniere / ppj;
  if (!JourOuvre(jourDerniere)) {
    while (jourDerniere >= jourPremiere && !JourOuvre(jourDerniere)) --jourDerniere;
    if (jourDerniere < jourPremiere) return 0;
    derniere = jourDerniere * ppj + ppj - 1;
  }
  if (!JourOuvre(jourPremiere)) {
    while (jourPremiere < jourDerniere && !JourOuvre(jourPremiere)) ++jourPremiere;
    premiere = jourPremiere * ppj;
  }
  int64_t matin = 0;
  int64_t apresMidi = 0;
  // Adds the places of a working day whose half-days let them count.
  const auto ajouter = [&](int64_t AJour, int64_t AMatin, int64_t AApresMidi) {
    if (!JourOuvre(AJour)) return;
    bool matinCompte = false;
    bool apresMidiCompte = false;
    ReglesDuJour(absence.NumeroEleve, DateDuJour(AJour), ALibres, matinCompte, apresMidiCompte);
    if (matinCompte) matin += AMatin;
    if (apresMidiCompte) apresMidi += AApresMidi;
  };
  if (jourPremiere == jourDerniere) {
    // Inside one day the span is split at the start of the afternoon: from 12 to 16 with the
    // afternoon at 15, the morning gets 15 - 12 = 3 places and the afternoon 16 - 15 + 1 = 2.
    const int64_t debutApresMidi = jourPremiere * ppj + pdj;
    const int64_t placesMatin =
        premiere < debutApresMidi
            ? (derniere < debutApresMidi ? derniere - premiere + 1 : debutApresMidi - premiere)
            : 0;
    const int64_t placesApresMidi =
        derniere >= debutApresMidi ? derniere - std::max(debutApresMidi, premiere) + 1 : 0;
    ajouter(jourPremiere, placesMatin, placesApresMidi);
  } else {
    // A first or last day that is cut short is added separately and taken out of the range of
    // whole days; one that starts on its first place, or ends on its last, stays in the loop. For
    // 13 to 24 both ends are cut, so the loop would go from 2 to 1 and does not run.
    int64_t premierJourEntier = jourPremiere;
    if (premiere % ppj != 0) {
      const int64_t debutApresMidi = jourPremiere * ppj + pdj;
      if (premiere < debutApresMidi)
        ajouter(jourPremiere, debutApresMidi - premiere, ppj - pdj);
      else
        ajouter(jourPremiere, 0, jourPremiere * ppj + ppj - 1 - premiere + 1);
      ++premierJourEntier;
    }
    int64_t dernierJourEntier = jourDerniere;
    if (derniere % ppj != ppj - 1) {
      const int64_t debutApresMidi = jourDerniere * ppj + pdj;
      if (derniere >= debutApresMidi)
        ajouter(jourDerniere, pdj, derniere - debutApresMidi + 1);
      else
        ajouter(jourDerniere, derniere - jourDerniere * ppj + 1, 0);
      --dernierJourEntier;
    }
    // Closed days in the middle need no test here, since ajouter leaves them out.
    for (int64_t jour = premierJourEntier; jour <= dernierJourEntier; ++jour)
      ajouter(jour, pdj, ppj - pdj);
  }
  // The lookup takes a closing moment, so it is given the start of the place after the last one. A
  // half loses its exempted places when it has at least that many counted, which keeps the totals
  // from going negative.
  if (FDispenses) {
    const TypePlacesDispensees dispensees = FDispenses->PlacesDispenseesDEleve(
        absence.NumeroEleve, FPlaces.DateHeureDePlace(static_cast<uint32_t>(premiere), false),
        FPlaces.DateHeureDePlace(static_cast<uint32_t>(derniere + 1), false));
    const int64_t dispenseesMatin = dispensees.NombrePlacesMatin;
    const int64_t dispenseesApresMidi = dispensees.NombrePlaces - dispensees.NombrePlacesMatin;
    if (matin >= dispenseesMatin) matin -= dispenseesMatin;
    if (apresMidi >= dispenseesApresMidi) apresMidi -= dispenseesApresMidi;
  }
  const int64_t placesApresMidi = ppj - pdj;
  double valeur = 0;
  // A grid may put its whole day in one half, with pdj equal to 0 or to ppj; the other half is
  // then left out of the sum, which avoids a division by zero.
  if (pdj != 0 && placesApresMidi != 0)
    valeur = 100.0 * static_cast<double>(matin) / static_cast<double>(pdj) +
             100.0 * static_cast<double>(apresMidi) / static_cast<double>(placesApresMidi);
  else if (pdj != 0)
    valeur = 100.0 * static_cast<double>(matin) / static_cast<double>(pdj);
  else if (placesApresMidi != 0)
    valeur = 100.0 * static_cast<double>(apresMidi) / static_cast<double>(placesApresMidi);
  return static_cast<int32_t>(ArrondiPair(valeur));
}

int32_t TRequetesAbsenceEleve::DemiJourneesBulletin(uint32_t AAbsence, bool& ACalcule) {
  return DemiJourneesBulletin(AAbsence, FGrille.GetJoursLibresEnRecord(), ACalcule);
}

// ACalcule reports the mode in force even when the value is 0 because the absence does not exist
// or its motive exempts. The raw count is multiplied by 100 so that both modes answer in
// hundredths: 3 half-days give 300.
int32_t TRequetesAbsenceEleve::DemiJourneesBulletin(uint32_t AAbsence,
                                                    const TypeDemiJoursLibres& ALibres,
                                                    bool& ACalcule) {
  ACalcule = EstModeDJCalcule();
  if (!FAbsences.ArticleExiste(AAbsence) || EstMotifDispense(AAbsence)) return 0;
  if (ACalcule) return DemiJourneesCalculees(AAbsence, 0, kPlaceFinOuverte, ALibres);
  return 100 * NombreDemiJournees(AAbsence, 0, kPlaceFinOuverte, ALibres);
}

// Tells whether a listed absence before this one ends in the half-day where this one starts or
// ends, according to ACote. It walks back through the pupil index, relying on a pupil's absences
// being in order there, and stops at the first that ends on another day. An absence whose motive
// exempts does not use up the half-day.
bool TRequetesAbsenceEleve::EstDemiJourneeDejaComptee(uint32_t AAbsence, TypeCoteAbsence ACote,
                                                      const std::vector<uint32_t>& AListe) {
  if (!FAbsences.ArticleExiste(AAbsence)) return false;
  const TypeAbsenceEleve& absence = FAbsences.Donnees(AAbsence);
  const uint32_t place =
      ACote == TypeCoteAbsence::Debut ? absence.PlaceDebut : PlaceFinEffective(absence);
  const uint32_t demiJournee = FPlaces.DebutDemiJournee(place);
  const uint32_t ppj = FPlaces.PlacesParJour();
  const uint32_t jour = place / ppj;
  TXiAbsenceEleve::TIndex& index = FAbsences.IndexEleve();
  for (int32_t rang = index.RangDeNumero(AAbsence) - 1; rang >= 0; --rang) {
    const uint32_t numero = index.NumeroParRang(rang);
    const TypeAbsenceEleve& precedente = FAbsences.Donnees(numero);
    const uint32_t fin = PlaceFinEffective(precedente);
    if (std::find(AListe.begin(), AListe.end(), numero) != AListe.end() &&
        precedente.NumeroEleve == absence.NumeroEleve &&
        FPlaces.DebutDemiJournee(fin) == demiJournee && !FMotifs.Dispense(precedente.NumeroMotif))
      return true;
    if (fin / ppj != jour) break;
  }
  return false;
}

// Gives the answer of EstDemiJourneeDejaComptee for the starting side, from a pupil's list with
// one flag per row. AListe must be in the order of the pupil index, and AComptees must have as
// many entries.
bool TRequetesAbsenceEleve::DebutDejaCompteDansListe(
    const std::vector<uint32_t>& AListe, size_t ARang, const std::vector<bool>& AComptees,
    const TRequetesPlaces::TDemiJournees& ADemiJournees) {
  // The absences before this one in the pupil index are the list's before it, then other
  // pupils' (which never count), so the index's walk back is the list's: no rank look-up, no
  // search of the counted ones.
  if (ARang == 0) return false;
  const TypeAbsenceEleve& absence = FAbsences.Donnees(AListe[ARang]);
  const uint32_t ppj = ADemiJournees.PlacesParJour;
  const uint32_t jour = absence.PlaceDebut / ppj;
  const uint32_t debutJour = jour * ppj;
  // Inside one day, two places share a half-day when both are in its afternoon or neither is:
  // one division a place.
  const bool apresMidi = absence.PlaceDebut - debutJour >= ADemiJournees.PlaceApresMidi;
  // The decrement inside the test visits ARang - 1 down to 0, so the unsigned rank is not used
  // below zero.
  for (size_t rang = ARang; rang-- > 0;) {
    const TypeAbsenceEleve& precedente = FAbsences.Donnees(AListe[rang]);
    const uint32_t fin = PlaceFinEffective(precedente);
    // One that ends on another day ends in another half-day, and so do those before it.
    if (fin / ppj != jour) break;
    // With 10 places a day and the afternoon at 5, an absence starting at 12 shares its morning
    // with one that ended at 11; one starting at 16 does not.
    if (AComptees[rang] && precedente.NumeroEleve == absence.NumeroEleve &&
        (fin - debutJour >= ADemiJournees.PlaceApresMidi) == apresMidi &&
        !FMotifs.Dispense(precedente.NumeroMotif))
      return true;
  }
  return false;
}

int32_t TRequetesAbsenceEleve::DemiJourneesBulletinSurPlaces(
    uint32_t AAbsence, uint32_t APremiere, uint32_t ADerniere,
    const std::vector<uint32_t>& AComptees) {
  // The walk through the index is handed over as a callable, so it runs in the one case that needs
  // it: a raw absence wholly inside the range.
  return DemiJourneesBulletinSurPlacesSelon(AAbsence, APremiere, ADerniere, [&] {
    return EstDemiJourneeDejaComptee(AAbsence, TypeCoteAbsence::Debut, AComptees);
  });
}

// Gives an absence's report-card value, in hundredths, for the part inside the range. Wholly
// inside, the stored DemiJourneesBulletin is used; cut by the range, the value is worked out again
// by the mode stored on the absence. The cut cases do not call ADejaComptee, so they keep a
// half-day shared with an earlier absence.
template <class TDejaComptee>
int32_t TRequetesAbsenceEleve::DemiJourneesBulletinSurPlacesSelon(uint32_t AAbsence,
                                                                  uint32_t APremiere,
                                                                  uint32_t ADerniere,
                                                                  TDejaComptee&& ADejaComptee) {
  // A calculation that fails counts nothing rather than stopping a report card.
  try {
    if (!FAbsences.ArticleExiste(AAbsence)) return 0;
    const TypeAbsenceEleve& absence = FAbsences.Donnees(AAbsence);
    const uint32_t finEffective = PlaceFinEffective(absence);
    const uint32_t fin = std::min(finEffective, ADerniere);
    const uint32_t debut = std::max(absence.PlaceDebut, APremiere);
    if (fin < debut) return 0;
    if (debut == absence.PlaceDebut && fin == finEffective) {
      if (absence.ModeCalculDJBulletin != TypeModeCalculDJBulletin::DJBrute)
        return absence.DemiJourneesBulletin;
      // A raw value counts its first half-day in full, so 100 comes off when an earlier absence
      // already counted it: 300 becomes 200. The max keeps a stored 0 from going to -100.
      int32_t valeur = absence.DemiJourneesBulletin;
      if (ADejaComptee()) valeur -= 100;
      return std::max(valeur, 0);
    }
    switch (absence.ModeCalculDJBulletin) {
      case TypeModeCalculDJBulletin::DJBrute:
        return 100 * NombreDemiJournees(AAbsence, APremiere, ADerniere);
      case TypeModeCalculDJBulletin::DJCalculee:
        return DemiJourneesCalculees(AAbsence, APremiere, ADerniere);
      // A personalised value cannot be found again from the places, so it is shared out by open
      // ones: 300 over 20 open places, 8 of them in the range, gives 300 × 8 / 20 = 120. An
      // absence without an open place gives 0 and avoids the division.
      case TypeModeCalculDJBulletin::Personnalise: {
        const int32_t total = FPlaces.NombrePlacesOuvertes(static_cast<int32_t>(absence.PlaceDebut),
                                                           static_cast<int32_t>(finEffective));
        if (total <= 0) return 0;
        const int32_t dedans =
            FPlaces.NombrePlacesOuvertes(static_cast<int32_t>(debut), static_cast<int32_t>(fin));
        return static_cast<int32_t>(
            ArrondiPair(static_cast<double>(absence.DemiJourneesBulletin) * dedans / total));
      }
    }
    return 0;
  } catch (...) {
    return 0;
  }
}

// An absence has to pass each test in turn. An empty AMotifs rules no motive out, and the two byte
// filters are read by PasseFiltreBooleen.
bool TRequetesAbsenceEleve::PasseFiltres(const TypeAbsenceEleve& AAbsence, bool AExclureDispenses,
                                         uint8_t AMotifRecevable, uint8_t AReglee,
                                         const std::vector<uint32_t>& AMotifs) {
  if (AExclureDispenses && FMotifs.Dispense(AAbsence.NumeroMotif)) return false;
  if (!PasseFiltreBooleen(AMotifRecevable, AAbsence.MotifRecevable)) return false;
  if (!PasseFiltreBooleen(AReglee, AAbsence.Reglee)) return false;
  return AMotifs.empty() ||
         std::find(AMotifs.begin(), AMotifs.end(), AAbsence.NumeroMotif) != AMotifs.end();
}

int64_t TRequetesAbsenceEleve::SommeDEleve(uint32_t AEleve, uint32_t APremiere, uint32_t ADerniere,
                                           bool AExclureDispenses, uint8_t AMotifRecevable,
                                           uint8_t AReglee, const std::vector<uint32_t>& AMotifs) {
  int64_t somme = 0;
  // The lists are the object's, kept from pupil to pupil: a class's or a school's sums
  // allocate nothing per pupil. Nothing below asks for a sum again.
  std::vector<uint32_t>& absences = FAbsencesDeLEleve;
  std::vector<bool>& comptees = FAbsencesComptees;
  FAbsences.AbsencesDEleve(AEleve, absences);
  // assign clears the flags left by the previous pupil as well as setting the length.
  comptees.assign(absences.size(), false);
  const TRequetesPlaces::TDemiJournees demiJournees = FPlaces.DemiJournees();
  for (size_t rang = 0; rang < absences.size(); ++rang) {
    const uint32_t numero = absences[rang];
    if (!FAbsences.ArticleExiste(numero)) continue;
    if (!PasseFiltres(FAbsences.Donnees(numero), AExclureDispenses, AMotifRecevable, AReglee,
                      AMotifs))
      continue;
    somme += DemiJourneesBulletinSurPlacesSelon(numero, APremiere, ADerniere, [&] {
      return DebutDejaCompteDansListe(absences, rang, comptees, demiJournees);
    });
    // Set after the value is taken, and not reached by absences that the filters rejected: one
    // that was filtered out does not take a half-day away from the next.
    comptees[rang] = true;
  }
  return somme;
}

// Rounds once, on the sum: 250 hundredths give 2 and 350 give 4, while TotalDemiJourneesDEleve
// keeps 2.5 and 3.5.
int32_t TRequetesAbsenceEleve::NombreDemiJourneesDEleve(uint32_t AEleve, uint32_t APremiere,
                                                        uint32_t ADerniere, bool AExclureDispenses,
                                                        uint8_t AMotifRecevable, uint8_t AReglee,
                                                        const std::vector<uint32_t>& AMotifs) {
  return static_cast<int32_t>(
      ArrondiPair(static_cast<double>(SommeDEleve(AEleve, APremiere, ADerniere, AExclureDispenses,
                                                  AMotifRecevable, AReglee, AMotifs)) /
                  100.0));
}

double TRequetesAbsenceEleve::TotalDemiJourneesDEleve(uint32_t AEleve, uint32_t APremiere,
                                                      uint32_t ADerniere, bool AExclureDispenses,
                                                      uint8_t AMotifRecevable, uint8_t AReglee,
                                                      const std::vector<uint32_t>& AMotifs) {
  return static_cast<double>(SommeDEleve(AEleve, APremiere, ADerniere, AExclureDispenses,
                                         AMotifRecevable, AReglee, AMotifs)) /
         100.0;
}

int32_t TRequetesAbsenceEleve::NombreDemiJourneesDeRessource(
    TypeGenreRessource AGenre, uint32_t ARessource, bool AExclureDispenses, TDateTime ADebut,
    TDateTime AFin, uint8_t AMotifRecevable, uint8_t AReglee) {
  if (!FEleves) return 0;
  uint32_t premiere = 0;
  uint32_t derniere = 0;
  BornesDeDates(ADebut, AFin, premiere, derniere);
  double total = 0;
  // Unrounded totals are added and the rounding comes at the end: two pupils with 0.5 each give 1,
  // whereas rounding each pupil first would give 0.
  for (uint32_t eleve : FEleves->ElevesDeRessource(AGenre, ARessource, ADebut, AFin, 0).Items())
    total += TotalDemiJourneesDEleve(eleve, premiere, derniere, AExclureDispenses, AMotifRecevable,
                                     AReglee);
  return static_cast<int32_t>(ArrondiPair(total));
}

int64_t TRequetesAbsenceEleve::SommeDemiJourneesBulletin(const std::vector<uint32_t>& AAbsences,
                                                         uint32_t APremiere, uint32_t ADerniere) {
  std::vector<uint32_t> ordonnees;
  for (uint32_t numero : AAbsences)
    if (FAbsences.ArticleExiste(numero)) ordonnees.push_back(numero);
  TXiAbsenceEleve::TIndex& index = FAbsences.IndexEleve();
  // Index order matters because an absence looks for those counted before it. In another order the
  // later one would be valued while the earlier one is not yet in comptees, and a half-day they
  // share would count twice.
  std::sort(ordonnees.begin(), ordonnees.end(), [&index](uint32_t AGauche, uint32_t ADroite) {
    return index.RangDeNumero(AGauche) < index.RangDeNumero(ADroite);
  });
  int64_t somme = 0;
  std::vector<uint32_t> comptees;
  for (uint32_t numero : ordonnees) {
    somme += DemiJourneesBulletinSurPlaces(numero, APremiere, ADerniere, comptees);
    comptees.push_back(numero);
  }
  return somme;
}

// Tells whether two absences of one pupil, with the same motive, follow each other with no school
// time between them. A reporting date on either absence, for the family or the academy, is enough
// to keep them apart.
bool TRequetesAbsenceEleve::SontContinues(const TypeAbsenceEleve& APosterieure,
                                          const TypeAbsenceEleve& AAnterieure) {
  if (APosterieure.NumeroEleve != AAnterieure.NumeroEleve ||
      APosterieure.NumeroMotif != AAnterieure.NumeroMotif)
    return false;
  if (APosterieure.DTSignalementFamille != 0 || APosterieure.DTSignalementAcademie != 0 ||
      AAnterieure.DTSignalementFamille != 0 || AAnterieure.DTSignalementAcademie != 0)
    return false;
  // Widened to 64 bits: in 32 bits the largest end place plus 1 would wrap to 0 and match an
  // absence starting at place 0.
  if (uint64_t{AAnterieure.PlaceFin} + 1 == APosterieure.PlaceDebut) return true;
  const uint32_t ppj = FPlaces.PlacesParJour();
  if (ppj == 0) return false;
  // Places that do not touch can still be continuous if the first absence runs to the end of its
  // day and the second starts a day. jour then becomes the next weekday in use: with a closed
  // weekend, an end on Friday, day 4, moves it from 5 to 7, so a start on Monday is accepted.
  if (AAnterieure.PlaceFin % ppj != ppj - 1 || APosterieure.PlaceDebut % ppj != 0) return false;
  uint64_t jour = AAnterieure.PlaceFin / ppj + 1;
  // A week without any working day would never end the walk.
  for (int32_t essai = 0; essai < 7 && !FGrille.GetJoursOuvres(static_cast<int32_t>(jour % 7));
       ++essai)
    ++jour;
  if (!SaisieSurJoursLibresAutorisee()) {
    // Free half-days are crossed in steps of half a day. With 10 places a day and both halves of
    // day 3 free, an end at 29 moves to 34, then to 39, and jour becomes 39 / 10 + 1 = 4.
    uint64_t place = AAnterieure.PlaceFin;
    while (place + 1 <= kPlaceFinOuverte &&
           FPlaces.DemiJourneeLibre(static_cast<uint32_t>(place + 1))) {
      place += ppj / 2;
      jour = place / ppj + 1;
    }
  }
  return APosterieure.PlaceDebut / ppj <= jour;
}

int32_t TRequetesAbsenceEleve::PlacesDeDuree(const TypeDuree& ADuree) const {
  const double place = static_cast<double>(FGrille.GetDureePlace());
  if (place <= 0) return 2147483647;
  // A hair above the quotient: whole places of minutes would otherwise round down.
  return static_cast<int32_t>(std::floor(static_cast<double>(ADuree) / place + 1e-9));
}

// Converts the duration that the timetable gives for the pupil into places, so the result is not
// simply the width of the span. The grid is tested first: one whose places last no time gives the
// largest value even when no timetable is attached.
int32_t TRequetesAbsenceEleve::PlacesManquees(uint32_t AEleve, uint32_t APremiere,
                                              uint32_t ADerniere) {
  if (FGrille.GetDureePlace() <= TypeDuree()) return 2147483647;
  if (!FEmploiDuTemps) return 0;
  return PlacesDeDuree(FEmploiDuTemps->DureeEleveEntrePlaces(AEleve, APremiere, ADerniere, false));
}

int32_t TRequetesAbsenceEleve::PlacesManqueesDAbsence(uint32_t AAbsence) {
  if (!FAbsences.ArticleExiste(AAbsence)) return 0;
  const TypeAbsenceEleve& absence = FAbsences.Donnees(AAbsence);
  return PlacesManquees(absence.NumeroEleve, absence.PlaceDebut, PlaceFinEffective(absence));
}

int32_t TRequetesAbsenceEleve::PlacesManqueesDAbsenceSurPlaces(uint32_t AAbsence,
                                                               uint32_t APremiere,
                                                               uint32_t ADerniere) {
  if (!FAbsences.ArticleExiste(AAbsence)) return 0;
  const TypeAbsenceEleve& absence = FAbsences.Donnees(AAbsence);
  return PlacesManquees(absence.NumeroEleve, std::max(absence.PlaceDebut, APremiere),
                        std::min(PlaceFinEffective(absence), ADerniere));
}

int32_t TRequetesAbsenceEleve::PlacesManqueesDEleve(uint32_t AEleve, uint32_t APremiere,
                                                    uint32_t ADerniere, bool AExclureDispenses,
                                                    uint8_t AMotifRecevable, uint8_t AReglee,
                                                    const std::vector<uint32_t>& AMotifs) {
  if (AEleve == 0 || ADerniere < APremiere) return 0;
  int32_t somme = 0;
  // The absences listed here overlap the range, so the span that PlacesManqueesDAbsenceSurPlaces
  // clips cannot come out reversed.
  for (uint32_t numero : AbsencesDEleveEntrePlaces(AEleve, APremiere, ADerniere))
    if (PasseFiltres(FAbsences.Donnees(numero), AExclureDispenses, AMotifRecevable, AReglee,
                     AMotifs))
      AjouterPlaces(somme, PlacesManqueesDAbsenceSurPlaces(numero, APremiere, ADerniere));
  return somme;
}

int32_t TRequetesAbsenceEleve::PlacesManqueesDeRessource(TypeGenreRessource AGenre,
                                                         uint32_t ARessource,
                                                         bool AExclureDispenses, TDateTime ADebut,
                                                         TDateTime AFin) {
  if (!FEleves) return 0;
  uint32_t premiere = 0;
  uint32_t derniere = 0;
  BornesDeDates(ADebut, AFin, premiere, derniere);
  int32_t somme = 0;
  for (uint32_t eleve : FEleves->ElevesDeRessource(AGenre, ARessource, ADebut, AFin, 0).Items())
    AjouterPlaces(somme,
                  PlacesManqueesDEleveSurPlaces(eleve, premiere, derniere, AExclureDispenses));
  return somme;
}

int32_t TRequetesAbsenceEleve::PlacesManqueesDeCours(uint32_t AEleve, uint32_t ACours,
                                                     const TypeDomaine& ASemaines,
                                                     uint32_t APremiere, uint32_t ADerniere) {
  if (FGrille.GetDureePlace() <= TypeDuree()) return 2147483647;
  if (!FEmploiDuTemps) return 0;
  return PlacesDeDuree(FEmploiDuTemps->DureeEleveDansCoursEntrePlaces(
      AEleve, ACours, false, false, APremiere, ADerniere, ASemaines));
}

// Shares the missed places among the subjects of the lessons inside the absence. AMapping is
// emptied before the early returns, so a caller does not read the figures of a previous absence.
// Lessons with nothing missed, or whose subject number is 0, leave no entry.
void TRequetesAbsenceEleve::PlacesManqueesParMatiereDAbsence(uint32_t AAbsence, uint32_t APremiere,
                                                             uint32_t ADerniere,
                                                             TMappingPlacesParMatiere& AMapping) {
  AMapping.clear();
  if (!FAbsences.ArticleExiste(AAbsence) || ADerniere < APremiere) return;
  if (!FCoursDEleve || !FCours) return;
  const TypeAbsenceEleve& absence = FAbsences.Donnees(AAbsence);
  const uint32_t debut = std::max(absence.PlaceDebut, APremiere);
  const uint32_t fin = std::min(PlaceFinEffective(absence), ADerniere);
  MappingCardinalDomaine cours;
  FCoursDEleve->CoursDEleveALaPlaceAvecDomaines(absence.NumeroEleve, debut, cours, 0,
                                                kCausesDemiJourneesAbsence, fin);
  for (uint32_t numero : cours.Keys(true)) {
    const TypeDomaine semaines = cours.GetValue(numero);
    const int32_t manquees =
        PlacesManqueesDeCours(absence.NumeroEleve, numero, semaines, debut, fin);
    if (manquees == 0) continue;
    // A lesson with the status EnseignementPermanence goes under MatiereVide, or is dropped when
    // no subject table is attached. For another lesson the subject is asked for this pupil and
    // these weeks.
    const uint32_t matiere =
        FCours->StatutCours(numero) == EnseignementPermanence
            ? (FMatieres ? FMatieres->MatiereVide() : 0)
            : FCoursDEleve->MatiereDuCoursPourEleve(numero, absence.NumeroEleve, 0, semaines);
    if (matiere != 0) AjouterPlaces(AMapping[matiere], manquees);
  }
}

void TRequetesAbsenceEleve::PlacesManqueesParMatiere(uint32_t AEleve, uint32_t APremiere,
                                                     uint32_t ADerniere,
                                                     TMappingPlacesParMatiere& AMapping) {
  AMapping.clear();
  if (AEleve == 0 || ADerniere < APremiere) return;
  // A separate mapping is needed because the method for one absence clears the one it is given;
  // its figures are then added subject by subject.
  TMappingPlacesParMatiere uneAbsence;
  for (uint32_t numero : AbsencesDEleveEntrePlaces(AEleve, APremiere, ADerniere)) {
    PlacesManqueesParMatiereDAbsence(numero, APremiere, ADerniere, uneAbsence);
    for (const auto& [matiere, places] : uneAbsence) AjouterPlaces(AMapping[matiere], places);
  }
}

bool TRequetesAbsenceEleve::EstAbsentAuCoursPrecedent(uint32_t AEleve, uint32_t AProfesseur,
                                                      uint32_t ACours, int32_t ASemaine) {
  if (!FEmploiDuTemps || !FCours) return false;
  int32_t semaine = 0;
  // Earlier lessons of the same day count; every cause of cancellation leaves a lesson out.
  const uint32_t precedent =
      FEmploiDuTemps->SeancePrecedente(AProfesseur, ASemaine, false, true, ACours, semaine);
  if (precedent == 0 || !FCours->ArticleExiste(precedent)) return false;
  const TypePlaceEtDuree lecon = FCours->PlaceEtDuree(precedent);
  // The week is the one that SeancePrecedente wrote into semaine, which may differ from ASemaine,
  // since the previous lesson can lie in an earlier week.
  const uint32_t premiere = FPlaces.PlaceAnnee(lecon.Place, semaine);
  // The last place is inclusive and a duration of 0 is treated as 1: a lesson at 12 lasting 2
  // covers 12 and 13, and one without duration covers its own place.
  const uint32_t derniere =
      FPlaces.PlaceAnnee(lecon.Place + std::max<uint32_t>(lecon.Duree, 1) - 1, semaine);
  return FAbsences.NombreAbsencesDEleveSurPlaces(AEleve, premiere, derniere) > 0;
}

// Gives lesson time rather than places, over the absence's own span. Without a timetable, or for
// an unknown number, the duration is a default-constructed one.
TypeDuree TRequetesAbsenceEleve::DureeCoursDAbsence(uint32_t AAbsence) {
  if (!FEmploiDuTemps || !FAbsences.ArticleExiste(AAbsence)) return TypeDuree();
  const TypeAbsenceEleve& absence = FAbsences.Donnees(AAbsence);
  return FEmploiDuTemps->DureeEleveEntrePlaces(absence.NumeroEleve, absence.PlaceDebut,
                                               PlaceFinEffective(absence), false);
}

// The internship source answers for a date, not for a half-day, so both outputs carry the same
// value; it is false when no source is attached.
void TRequetesAbsenceEleve::DemiJourneesEnStage(uint32_t AEleve, TDateTime ADate, bool& AMatin,
                                                bool& AApresMidi) {
  AMatin = AApresMidi = FStages != nullptr && FStages->EleveEnStageALaDate(AEleve, ADate);
}

// The caller picks raw or calculated here, whereas TRequetesAbsenceEleve::DemiJourneesBulletin
// follows the parameters. An unknown number gives 0, since it has no exempting motive and both
// counts return 0 for it.
int32_t TCalculDemiJourneesBulletinAbsences::DemiJourneesBulletin(uint32_t AAbsence, bool ABrutes) {
  if (FRequetes.EstMotifDispense(AAbsence)) return 0;
  if (ABrutes) return 100 * FRequetes.NombreDemiJournees(AAbsence);
  return FRequetes.DemiJourneesCalculees(AAbsence);
}

}  // namespace calvane
