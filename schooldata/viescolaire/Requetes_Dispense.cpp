/*
 * Matches a pupil's exemptions against the timetable, either for one lesson or as a count of grid
 * places over a span. The single-lesson questions first resolve the subject the course teaches the
 * pupil, then look for an exemption from that subject covering the date. The count works in year
 * places: the span and the exemption are cut to a half-open range, which is then walked course by
 * course and week by week. In both, subject 0 marks a lesson that does not count.
 */
#include "schooldata/viescolaire/Requetes_Dispense.h"

#include <algorithm>
#include <cmath>

namespace calvane {

namespace {

// A lesson counts unless it is cancelled or replaced that week, whatever the cause.
constexpr TypeCausesAnnulationCours kToutesCausesDispense{
    cacAbsence,         cacManuelle,
    cacPourFairePlace,  cacTemporaire,
    cacSubstitut,       cacSessionConseil,
    cacConseilDeClasse, cacJourFerie,
    cacHistorique,      cacCalvaneSuperposition};

// The lessons a pupil really sits: the timetable without its history copies.
constexpr TypeEnsembleStatut kStatutsDispense{EnseignementNormal, EnseignementRemplacement,
                                              EnseignementPermanence};

// A TDateTime holds the day in its integer part and the time in its fraction, so 45000.5 has a
// time and 45000.0 does not. An instant at exactly midnight therefore reads as a whole date.
bool AUneHeureDispense(TDateTime ADateHeure) {
  return ADateHeure != std::floor(ADateHeure);
}

TypeDomaine SemaineSeuleDispense(int32_t ASemaine) {
  TypeDomaine domaine;
  domaine.AjouterSemaine(ASemaine);
  return domaine;
}

}  // namespace

TRequetesDispense::TRequetesDispense(TXiDispense& ADispenses, TXiCours& ACours,
                                     TRequetesCoursDEleve& ACoursDEleve, TRequetesPlaces& APlaces,
                                     const TParametresAnnee& AAnnee,
                                     const TParametresGrille& AGrille,
                                     TRequetesSubstituts& ASubstituts)
    : FDispenses(ADispenses),
      FCours(ACours),
      FCoursDEleve(ACoursDEleve),
      FPlaces(APlaces),
      FAnnee(AAnnee),
      FGrille(AGrille),
      FSubstituts(ASubstituts) {}

uint32_t TRequetesDispense::MatiereComptee(uint32_t AEleve, uint32_t ACours,
                                           const TypeDomaine& ASemaines) {
  // The state is tested before the subject is asked for, so a course that is not placed gives 0
  // just like a missing one.
  if (!FCours.ArticleExiste(ACours) || !EstPlace(FCours.EtatCours(ACours))) return 0;
  return FCoursDEleve.MatiereDuCoursPourEleve(ACours, AEleve, 0, ASemaines);
}

uint32_t TRequetesDispense::PremiereDispenseCouvrant(uint32_t AEleve, uint32_t AMatiere,
                                                     TDateTime ADate) {
  // Without this exit, an exemption whose own subject is 0 would match a lesson that does not
  // count.
  if (AMatiere == 0) return 0;
  for (uint32_t numero : FDispenses.DispensesDEleve(AEleve)) {
    const TypeDispense& dispense = FDispenses.Donnees(numero);
    // A last day given without a time of day is covered whole, whatever the hour asked.
    const bool avantFin = AUneHeureDispense(dispense.DateFin) ? ADate <= dispense.DateFin
                                                              : ADate < dispense.DateFin + 1;
    // With a last day of 100, an instant of 100.6 is covered because it is below 101; with an end
    // of 100.5 it is not. The first match in the table's order wins.
    if (dispense.NumeroMatiere == AMatiere && dispense.DateDebut <= ADate && avantFin)
      return numero;
  }
  return 0;
}

uint32_t TRequetesDispense::DispenseDuCours(uint32_t AEleve, uint32_t ACours, TDateTime ADate) {
  bool valide = false;
  const int32_t semaine = FAnnee.NumeroSemaineDeDate(ADate, valide);
  return PremiereDispenseCouvrant(
      AEleve, MatiereComptee(AEleve, ACours, SemaineSeuleDispense(semaine)), ADate);
}

uint32_t TRequetesDispense::DispenseDuCoursEnSemaine(uint32_t AEleve, uint32_t ACours,
                                                     int32_t ASemaine) {
  if (ASemaine < 1) return 0;
  const uint32_t matiere = MatiereComptee(AEleve, ACours, SemaineSeuleDispense(ASemaine));
  if (matiere == 0) return 0;
  // The exemption is tested at the date of the course's own place in that week, so one that starts
  // or ends within the week covers only the lessons on its side of the bound.
  const TDateTime date =
      FPlaces.DateDePlace(FPlaces.PlaceAnnee(FCours.PlaceReelleDeCours(ACours), ASemaine));
  return PremiereDispenseCouvrant(AEleve, matiere, date);
}

uint32_t TRequetesDispense::PlaceDeDebut(TDateTime ADateHeure) {
  if (AUneHeureDispense(ADateHeure)) return FPlaces.PlaceDeDateHeure(ADateHeure);
  // The lookup is signed; a negative result is raised to 0 because the cast would otherwise turn
  // it into a huge place.
  return static_cast<uint32_t>(std::max(FPlaces.PremierePlaceDeDate(ADateHeure), 0));
}

uint32_t TRequetesDispense::PlaceApresFin(TDateTime ADateHeure) {
  // The place found for the instant is itself the excluded bound, so it is not counted.
  if (AUneHeureDispense(ADateHeure)) return FPlaces.PlaceDeDateHeure(ADateHeure);
  // With 10 places a day, a date whose first place is 40 gives 50, the first place of the next
  // day.
  const int32_t premiere = FPlaces.PremierePlaceDeDate(ADateHeure);
  return static_cast<uint32_t>(
      std::max(premiere + static_cast<int32_t>(FGrille.GetPlacesParJour()), 0));
}

TypePlacesDispensees TRequetesDispense::PlacesDispensees(uint32_t ADispense, TDateTime ADebut,
                                                         TDateTime AFin) {
  TypePlacesDispensees resultat{ADebut, AFin, 0, 0};
  if (!FDispenses.ArticleExiste(ADispense)) return resultat;
  const TypeDispense& dispense = FDispenses.Donnees(ADispense);
  const TDateTime debut = std::max(dispense.DateDebut, ADebut);
  const uint32_t premiere = PlaceDeDebut(debut);
  // Excluded: the first place after the span.
  const uint32_t apres = std::min(PlaceApresFin(dispense.DateFin), PlaceApresFin(AFin));
  // Catches an exemption that lies outside the span, and also keeps the subtraction below from
  // wrapping when the excluded bound is 0.
  if (apres <= premiere) return resultat;
  const uint32_t derniere = apres - 1;

  const uint32_t ppsc = FGrille.GetPlacesParSemaineComplete();
  const uint32_t ppj = FGrille.GetPlacesParJour();
  if (ppsc == 0 || ppj == 0) return resultat;
  // Year places count from 0 and weeks from 1: with 70 places a week, place 150 falls in week 3
  // and place 215 in week 4.
  const int32_t premiereSemaine = static_cast<int32_t>(premiere / ppsc) + 1;
  const int32_t derniereSemaine = static_cast<int32_t>(derniere / ppsc) + 1;
  const uint32_t demiJournee = FGrille.GetPlaceDemiJourneeAbsence();

  const TypeEnsembleCardinal cours = FCoursDEleve.CoursDEleveEntreDates(
      dispense.NumeroEleve, FPlaces.DateDePlace(premiere), FPlaces.DateDePlace(derniere), 0,
      {Impose, Pose}, {CoursPere}, kStatutsDispense);
  for (uint32_t numero : cours) {
    // The subject is settled once per course over the full domain, not again for each week of the
    // loop below.
    if (MatiereComptee(dispense.NumeroEleve, numero, TypeDomaine::Plein()) !=
        dispense.NumeroMatiere)
      continue;
    const TypePlaceEtDuree placeEtDuree = FCours.PlaceEtDuree(numero);
    // The course's place in the seven-day form of the bounds.
    const uint32_t place = FPlaces.PlaceSemaineComplete(placeEtDuree.Place);
    for (int32_t semaine = premiereSemaine; semaine <= derniereSemaine; ++semaine) {
      // A week counts only if the course takes place in it, its place is a working one and the
      // lesson is not cancelled that week. The cancellation test gets a one-week domain so that
      // other weeks have no effect.
      if (!placeEtDuree.Domaine.Contient(semaine)) continue;
      if (!FPlaces.PlaceOuvree(FPlaces.PlaceAnnee(placeEtDuree.Place, semaine), false)) continue;
      if (FSubstituts.EstAnnuleDansDomaine(numero, SemaineSeuleDispense(semaine),
                                           kToutesCausesDispense))
        continue;
      // Only the first and last weeks are cut. With 70 places a week and a range of 150 to 215,
      // week 3 starts at place 10 and week 4 stops before place 6; a lesson at place 8 lasting 4
      // then counts places 10 and 11 in week 3.
      const uint32_t borneInf = semaine == premiereSemaine ? premiere % ppsc : 0;
      const uint32_t borneSup = semaine == derniereSemaine ? derniere % ppsc + 1 : ppsc;
      for (uint32_t q = std::max(place, borneInf);
           q < std::min(place + placeEtDuree.Duree, borneSup); ++q) {
        ++resultat.NombrePlaces;
        // The remainder is the rank within the day: with 10 places a day and a half-day limit of
        // 5, place 34 has rank 4 and is a morning one.
        if (q % ppj < demiJournee) ++resultat.NombrePlacesMatin;
      }
    }
  }
  return resultat;
}

TypePlacesDispensees TRequetesDispense::PlacesDispenseesDEleve(uint32_t AEleve, TDateTime ADebut,
                                                               TDateTime AFin) {
  TypePlacesDispensees resultat{ADebut, AFin, 0, 0};
  for (uint32_t numero : FDispenses.DispensesDEleve(AEleve)) {
    // Each call cuts the span to that exemption's own dates, while the total keeps the bounds
    // asked for.
    const TypePlacesDispensees une = PlacesDispensees(numero, ADebut, AFin);
    resultat.NombrePlaces += une.NombrePlaces;
    resultat.NombrePlacesMatin += une.NombrePlacesMatin;
  }
  return resultat;
}

std::vector<uint32_t> TRequetesDispense::DispensesDEleveAvecCours(uint32_t AEleve,
                                                                  uint32_t APremiere,
                                                                  uint32_t ADerniere) {
  std::vector<uint32_t> resultat;
  const std::vector<uint32_t> dispenses = FDispenses.DispensesDEleveSurPeriode(
      AEleve, FPlaces.DateDePlace(APremiere), FPlaces.DateDePlace(ADerniere));
  if (dispenses.empty()) return resultat;
  TypeEnsembleCardinal matieres;
  for (uint32_t numero : FCoursDEleve.CoursDEleveEntrePlaces(AEleve, APremiere, ADerniere, 0,
                                                             {CoursPere}, kStatutsDispense, {}))
    matieres.Add(FCours.NumeroMatiere(numero));
  // Filtering the exemptions rather than the courses lists each one once, however many lessons
  // share its subject, and keeps the table's order.
  for (uint32_t numero : dispenses)
    if (matieres.Contains(FDispenses.Donnees(numero).NumeroMatiere)) resultat.push_back(numero);
  return resultat;
}

}  // namespace calvane
