/*
 * Turns grid places into dates and back, tells which are open, and walks to the nearest open one.
 * The conversions divide by the slots per day and per full week, so most of them need a grid with
 * at least one slot per day. The tests stack: PlaceOuverte asks PlaceOuvree, which turns the place
 * into a date and asks JourOuvre, where the school year, the working days and the bank holidays
 * are read. The walks repeat these tests, skipping a closed day in one jump and a free half-day
 * place by place. No result is kept between calls, so a change to the parameters shows in the next
 * answer.
 */
#include "schooldata/grille/Requetes_Places.h"

#include <algorithm>
#include <cmath>

#include "schooldata/calendrier/FormatDate.h"
#include "schooldata/calendrier/MethodesCalendrier.h"

namespace calvane {

namespace {

// A date a call carries may be any double: one that is not a number, or further than ten
// million days away, is held to that bound, past any year's places.
constexpr double kJoursBorne = 1e7;

// Drops the time of day: 45000.75 gives 45000. The test is written in the negative so that a value
// that is not a number also fails it and gets the lower bound; converting such a value to an
// integer directly would be undefined.
int64_t Jour(TDateTime ADate) {
  if (!(ADate > -kJoursBorne && ADate < kJoursBorne))
    return static_cast<int64_t>(ADate > 0 ? kJoursBorne : -kJoursBorne);
  return static_cast<int64_t>(std::trunc(ADate));
}

// Rounds to the nearest second, because a time stored as a fraction of a day is seldom exact: 8:00
// is 0.3333 of a day and must give 28800, not 28799.
int64_t Secondes(TDateTime AHeure) {
  return std::llround(AHeure * 86400.0);
}

// Replaces the first "%s" only; a text without one comes back unchanged.
std::string MessageDate(const TChaineRessource& AChaine, TDateTime ADate) {
  std::string message = ChaineRessource(AChaine);
  const size_t position = message.find("%s");
  if (position != std::string::npos)
    message.replace(position, 2, FormaterDate("dd/mm/yyyy", ADate));
  return message;
}

}  // namespace

TRequetesPlaces::TRequetesPlaces(TXiJourFerie& AJoursFeries, TXiLibelleHoraire& ALibellesHoraires,
                                 const TParametresGrille& AGrille, const TParametresAnnee& AAnnee)
    : FJoursFeries(AJoursFeries),
      FLibellesHoraires(ALibellesHoraires),
      FGrille(AGrille),
      FAnnee(AAnnee) {}

// The range is tested before the grid is read, so an index outside 0 to 6 simply counts as closed.
bool TRequetesPlaces::EstJourOuvreSemaine(int32_t AIndiceJour) const {
  return AIndiceJour >= 0 && AIndiceJour < 7 && FGrille.GetJoursOuvres(AIndiceJour);
}

// Conversions

TDateTime TRequetesPlaces::DateDePlace(uint32_t APlace) const {
  // The integer division drops the slot: with 10 slots a day, place 23 gives the start date plus 2
  // days. A grid without slots gives the start date itself.
  return FAnnee.GetDateDebutPremiereSemaine() + (PPJ() ? APlace / PPJ() : 0);
}

int32_t TRequetesPlaces::PremierePlaceDeDate(TDateTime ADate) const {
  // Both dates lose their time before the subtraction, so any hour of a day gives the same place.
  // A date before week 1 gives a negative result, which is why the type is signed.
  return static_cast<int32_t>((Jour(ADate) - Jour(FAnnee.GetDateDebutPremiereSemaine())) *
                              static_cast<int64_t>(PPJ()));
}

// Weeks count from 1: with 10 slots a day and 70 a week, place 75 is week 2, full-week place 5.
int32_t TRequetesPlaces::SemaineDePlace(uint32_t APlace, uint32_t& APlaceSemaineComplete) const {
  APlaceSemaineComplete = APlace % PPSC();
  return static_cast<int32_t>(APlace / PPSC()) + 1;
}

uint32_t TRequetesPlaces::PlaceSemaineCompacte(uint32_t APlaceSemaineComplete,
                                               bool& AOuvert) const {
  const uint32_t jour = APlaceSemaineComplete / PPJ();
  if (!EstJourOuvreSemaine(static_cast<int32_t>(jour))) {
    AOuvert = false;
    // A closed day has no week place. The value returned is the first one past the valid range, so
    // AOuvert must be read before the result is used.
    return FGrille.GetPlacesParSemaine();
  }
  AOuvert = true;
  uint32_t fermes = 0;
  for (uint32_t i = 0; i < jour; ++i)
    if (!FGrille.GetJoursOuvres(static_cast<int32_t>(i))) ++fermes;
  // Each closed day earlier in the week takes one day of slots away. With 10 slots a day and the
  // third day closed, full-week place 34 is on day index 3 and becomes 24.
  return APlaceSemaineComplete - PPJ() * fermes;
}

uint32_t TRequetesPlaces::PlaceSemaineComplete(uint32_t APlaceSemaine) const {
  const uint32_t q = APlaceSemaine / PPJ();
  uint32_t ouverts = 0;
  uint32_t fermes = 0;
  // Goes through the week until the working day of rank q is reached, counting the closed days
  // passed on the way. With the third day closed, week place 24 has q = 2, meets one closed day
  // and gives back 34, the reverse of PlaceSemaineCompacte.
  for (int32_t i = 0; i < 7 && ouverts < q + 1; ++i) {
    if (FGrille.GetJoursOuvres(i))
      ++ouverts;
    else
      ++fermes;
  }
  return APlaceSemaine + fermes * PPJ();
}

// ASemaine starts at 1, and week 1 adds nothing. Week place 24 in week 2, with the third day
// closed, is 34 + 70 = 104.
uint32_t TRequetesPlaces::PlaceAnnee(uint32_t APlaceSemaine, int32_t ASemaine) const {
  return PlaceSemaineComplete(APlaceSemaine) + PPSC() * static_cast<uint32_t>(ASemaine - 1);
}

// ASemaine is filled even when the day is closed; the returned place has a meaning only when
// AOuvert is true.
uint32_t TRequetesPlaces::PlaceSemaineEtSemaine(uint32_t APlace, int32_t& ASemaine,
                                                bool& AOuvert) const {
  ASemaine = static_cast<int32_t>(APlace / PPSC()) + 1;
  return PlaceSemaineCompacte(APlace % PPSC(), AOuvert);
}

TDateTime TRequetesPlaces::DateDePlaceSemaine(uint32_t APlaceSemaine, int32_t ASemaine) const {
  const uint32_t place = PlaceAnnee(APlaceSemaine, ASemaine);
  // Both divisions are between integers, so the result falls on a whole number of days from the
  // start. Place 104 gives 7 days for the week and 34 / 10 = 3 for the day, 10 in all.
  return FAnnee.GetDateDebutPremiereSemaine() + 7.0 * (place / PPSC()) + (place % PPSC()) / PPJ();
}

TDateTime TRequetesPlaces::DateDuJourSemaine(int32_t AIndiceJour, int32_t ASemaine) const {
  return std::trunc(FAnnee.GetDateDebutPremiereSemaine() + 7.0 * (ASemaine - 1) + AIndiceJour);
}

TDateTime TRequetesPlaces::DateDuJourOuvre(int32_t ARang, int32_t ASemaine) const {
  return DateDuJourSemaine(FGrille.IndiceJourOuvre(ARang), ASemaine);
}

// A week place skips closed days, so its quotient is a rank among working days and has to be
// mapped to a real day index.
int32_t TRequetesPlaces::JourDePlaceCompacte(uint32_t APlaceSemaine) const {
  return FGrille.IndiceJourOuvre(static_cast<int32_t>(APlaceSemaine / PPJ()));
}

bool TRequetesPlaces::EstApresMidi(uint32_t APlace) const {
  return (APlace % PPSC()) % PPJ() >= FGrille.GetPlaceDemiJourneeAbsence();
}

bool TRequetesPlaces::EstApresMidiDansJour(uint32_t APlace) const {
  return APlace % PPJ() >= FGrille.GetPlaceDemiJourneeAbsence();
}

uint32_t TRequetesPlaces::DebutDemiJournee(uint32_t APlace) const {
  // With 10 slots a day and the afternoon starting at slot 5, place 27 gives 25 and place 23 gives
  // 20.
  return DemiJournees().Debut(APlace);
}

TRequetesPlaces::TDemiJournees TRequetesPlaces::DemiJournees() const {
  return {PPJ(), FGrille.GetPlaceDemiJourneeAbsence()};
}

uint32_t TRequetesPlaces::DecalerPlaceDansJour(uint32_t APlace, int32_t ADecalage,
                                               bool AAutoriserHorsJour) const {
  // Computed in signed 64 bits, so that a negative shift cannot wrap round to a huge place.
  const int64_t base = static_cast<int64_t>(APlace / PPJ()) * PPJ();
  const int64_t dansJour = APlace % PPJ();
  int64_t resultat;
  // With 10 slots a day, place 23 shifted by -5 stops at 20, or at 19 when leaving the day is
  // allowed; shifted by +9 it stops at 30.
  if (ADecalage < 0)
    resultat = base + std::max<int64_t>(dansJour + ADecalage, AAutoriserHorsJour ? -1 : 0);
  else
    resultat = base + std::min<int64_t>(dansJour + ADecalage, PPJ());
  // Before the year's first place there is none: that place answers.
  return resultat < 0 ? 0 : static_cast<uint32_t>(resultat);
}

uint32_t TRequetesPlaces::PlaceDeDateHeure(TDateTime ADateHeure) {
  return static_cast<uint32_t>(PlaceDuJourDeHeure(ADateHeure) + PremierePlaceDeDate(ADateHeure));
}

TDateTime TRequetesPlaces::DateHeureDePlace(uint32_t APlace, bool AFin) {
  const uint32_t dansJour = APlace % PPJ();
  TDateTime heure;
  // A slot ends where the next one starts, so the end is read from the next slot's start label.
  // The day's last slot has no next one and uses its own end label. A missing label reads as 0,
  // which leaves the date at midnight.
  if (!AFin)
    heure = FLibellesHoraires.GetHeure(TypePositionPlage::H_Debut, dansJour);
  else if (dansJour + 1 == PPJ())
    heure = FLibellesHoraires.GetHeure(TypePositionPlage::H_Fin, dansJour);
  else
    heure = FLibellesHoraires.GetHeure(TypePositionPlage::H_Debut, dansJour + 1);
  return DateDePlace(APlace) + heure;
}

// Tests

bool TRequetesPlaces::JourOuvre(bool AAvecJoursFeries, TDateTime ADate) {
  // The date is cut to its day first, so the hour never changes the answer, even on the last day
  // of the year.
  const TDateTime jour = std::floor(ADate);
  return FAnnee.DateDansAnnee(jour) && EstJourOuvreSemaine(FGrille.IndiceJourDeDate(jour)) &&
         !(AAvecJoursFeries && FJoursFeries.EstJourFerie(jour));
}

bool TRequetesPlaces::PlaceOuvree(uint32_t APlace, bool AAvecJoursFeries) {
  return JourOuvre(AAvecJoursFeries, DateDePlace(APlace));
}

bool TRequetesPlaces::DemiJourneeLibre(uint32_t APlace) {
  const TDateTime date = DateDePlace(APlace);
  // The free half-days are stored by rank among the working days, so a closed day is refused
  // before its rank is asked. Bank holidays are not looked at here; the callers add that test.
  if (!JourOuvre(false, date)) return false;
  return FGrille.GetJoursLibres(EstApresMidi(APlace) ? 1 : 0,
                                FGrille.NombreJoursOuvres(FGrille.IndiceJourDeDate(date)));
}

bool TRequetesPlaces::PlaceOuverte(uint32_t APlace, bool AAvecDemiJourneesLibres) {
  return PlaceOuvree(APlace, true) && !(AAvecDemiJourneesLibres && DemiJourneeLibre(APlace));
}

// True only for a place whose day is open but whose half-day is free. The walks need this
// difference: such a place is left one step at a time, since the other half of the day may be
// open.
bool TRequetesPlaces::PlaceDemiJourneeLibre(uint32_t APlace) {
  return PlaceOuvree(APlace, true) && DemiJourneeLibre(APlace);
}

bool TRequetesPlaces::DemiJourneeOuvreeDeDate(int32_t ADemiJournee, bool AAvecJoursFeries,
                                              TDateTime ADate) {
  // Only the year and the working day are tested here; the bank holiday comes last because it
  // depends on AAvecJoursFeries.
  if (!JourOuvre(false, ADate)) return false;
  if (FGrille.GetJoursLibres(ADemiJournee,
                             FGrille.NombreJoursOuvres(FGrille.IndiceJourDeDate(ADate))))
    return false;
  return !(AAvecJoursFeries && FJoursFeries.EstJourFerie(ADate));
}

bool TRequetesPlaces::PlaceSemaineEnDemiJourneeLibre(uint32_t APlaceSemaine) const {
  const auto jour = static_cast<int32_t>(APlaceSemaine / PPJ());
  const uint32_t dansJour = APlaceSemaine % PPJ();
  const bool matin = FGrille.GetJoursLibres(0, jour);
  const bool apresMidi = FGrille.GetJoursLibres(1, jour);
  // Slots inside the half-board span belong to neither half-day, so they are free only when both
  // halves are. With a span from 4 to 6 and a free morning alone, slot 3 is free and slot 4 is
  // not.
  return (dansJour < FGrille.GetDebutDemiPension() && matin) ||
         (dansJour >= FGrille.GetFinDemiPension() && apresMidi) || (matin && apresMidi);
}

// Searches and counts

uint32_t TRequetesPlaces::PlaceOuvreeSuivante(uint32_t APlace, bool AAvecDemiJourneesLibres,
                                              bool AAvecJoursFeries) {
  if (PPJ() == 0) return APlace;
  // The walk gives up at the last slot of the year's last day, and returns the place it has
  // reached, open or not.
  const int64_t borne = static_cast<int64_t>(PremierePlaceDeDate(FAnnee.GetDerniereDate())) +
                        FGrille.GetPlacesParJourMoins1();
  // The search starts strictly after APlace, so an open APlace is not its own answer. The 64-bit
  // type keeps the bound comparisons signed.
  int64_t place = static_cast<int64_t>(APlace) + 1;
  TDateTime date = DateDePlace(static_cast<uint32_t>(place));
  bool trouve;
  do {
    // One step per turn is enough to leave a free half-day, and the test just below deals with a
    // step that lands on a closed day.
    if (AAvecDemiJourneesLibres && PlaceDemiJourneeLibre(static_cast<uint32_t>(place))) {
      ++place;
      date = DateDePlace(static_cast<uint32_t>(place));
    }
    if (!PlaceOuvree(static_cast<uint32_t>(place), AAvecJoursFeries)) {
      // A closed day is skipped whole: from place 23 with 10 slots a day, the walk goes on at 30,
      // the next day's first place.
      date += 1;
      // A day whose first place no 32-bit number holds lies far past the year: nothing is
      // open there, and the walk stops rather than going round to the places before it.
      const int32_t suivante = PremierePlaceDeDate(date);
      if (suivante < place - PPJ()) break;
      place = suivante;
    }
    trouve = AAvecDemiJourneesLibres ? PlaceOuverte(static_cast<uint32_t>(place), true)
                                     : PlaceOuvree(static_cast<uint32_t>(place), AAvecJoursFeries);
  } while (!trouve && place < borne);
  return static_cast<uint32_t>(place);
}

uint32_t TRequetesPlaces::PlaceOuvreePrecedente(uint32_t APlace, bool AAvecDemiJourneesLibres,
                                                bool AAvecJoursFeries) {
  if (PPJ() == 0) return APlace;
  // Without free half-days a day is open or closed as a whole, so once the first day's last slot
  // has failed there is nothing left to try. With them the morning can differ from the afternoon,
  // so the bound drops to the first afternoon slot, and the step below it still tries the last
  // morning slot.
  const int64_t borne = static_cast<int64_t>(PremierePlaceDeDate(FAnnee.GetPremiereDate())) +
                        (AAvecDemiJourneesLibres ? FGrille.GetPlaceDemiJourneeAbsence()
                                                 : FGrille.GetPlacesParJourMoins1());
  int64_t place = static_cast<int64_t>(APlace) - 1;
  if (place < 0) return APlace;  // nothing before the year's first place
  // No place after the year's last day is open: a walk from far past it starts there
  // rather than going back through every day in between.
  const int64_t derniere =
      static_cast<int64_t>(PremierePlaceDeDate(FAnnee.GetDerniereDate())) + PPJ() - 1;
  // The extra one puts the start on the day after the year, which is closed, so the loop's own
  // jump brings it to the last day's last slot.
  if (derniere >= 0) place = std::min(place, derniere + 1);
  TDateTime date = DateDePlace(static_cast<uint32_t>(place));
  bool trouve;
  do {
    if (AAvecDemiJourneesLibres && PlaceDemiJourneeLibre(static_cast<uint32_t>(place))) {
      --place;
      if (place < 0) break;
      date = DateDePlace(static_cast<uint32_t>(place));
    }
    if (!PlaceOuvree(static_cast<uint32_t>(place), AAvecJoursFeries)) {
      date -= 1;
      // Going back, a closed day is left for the last slot of the day before: from place 23 with
      // 10 slots a day, the walk goes on at 19.
      place = static_cast<int64_t>(PremierePlaceDeDate(date)) + PPJ() - 1;
      if (place < 0) break;
    }
    trouve = AAvecDemiJourneesLibres ? PlaceOuverte(static_cast<uint32_t>(place), true)
                                     : PlaceOuvree(static_cast<uint32_t>(place), AAvecJoursFeries);
  } while (!trouve && place >= borne);
  // A walk that ran past the beginning answers place 0, which may be closed.
  return place < 0 ? 0 : static_cast<uint32_t>(place);
}

uint32_t TRequetesPlaces::PlaceOuvreeOuSuivante(uint32_t APlace, bool AAvecJoursFeries) {
  // The place is tested first because the walk never considers its starting point.
  return PlaceOuvree(APlace, AAvecJoursFeries)
             ? APlace
             : PlaceOuvreeSuivante(APlace, false, AAvecJoursFeries);
}

uint32_t TRequetesPlaces::PlaceOuvreeOuPrecedente(uint32_t APlace, bool AAvecJoursFeries) {
  return PlaceOuvree(APlace, AAvecJoursFeries)
             ? APlace
             : PlaceOuvreePrecedente(APlace, false, AAvecJoursFeries);
}

uint32_t TRequetesPlaces::PlaceOuverteOuSuivante(uint32_t APlace, bool AAvecDemiJourneesLibres) {
  // PlaceOuverte excludes bank holidays in every case, so the walk is asked to exclude them too.
  return PlaceOuverte(APlace, AAvecDemiJourneesLibres)
             ? APlace
             : PlaceOuvreeSuivante(APlace, AAvecDemiJourneesLibres, true);
}

uint32_t TRequetesPlaces::PlaceOuverteOuPrecedente(uint32_t APlace, bool AAvecDemiJourneesLibres) {
  return PlaceOuverte(APlace, AAvecDemiJourneesLibres)
             ? APlace
             : PlaceOuvreePrecedente(APlace, AAvecDemiJourneesLibres, true);
}

int32_t TRequetesPlaces::NombrePlacesOuvertes(int32_t APremiere, int32_t ADerniere) {
  int32_t nombre = 0;
  // A negative start is raised to 0, and a reversed range counts nothing. The counter has 64 bits
  // so that it can pass the largest ADerniere and end the loop.
  for (int64_t place = std::max(APremiere, 0); place <= ADerniere; ++place)
    if (PlaceOuverte(static_cast<uint32_t>(place), true)) ++nombre;
  return nombre;
}

bool TRequetesPlaces::BornesPlacesValides(uint32_t APremiere, uint32_t ADerniere,
                                          uint32_t& APremierePlaceSemaine,
                                          uint32_t& ADernierePlaceSemaine,
                                          int32_t& APremiereSemaine,
                                          int32_t& ADerniereSemaine) const {
  // Moves the first end forward to a working day. Only the days of the week count here: the school
  // year and bank holidays are not consulted.
  bool premiereOuverte = false;
  uint32_t place = APremiere;
  for (;;) {
    APremierePlaceSemaine = PlaceSemaineEtSemaine(place, APremiereSemaine, premiereOuverte);
    if (premiereOuverte || place >= ADerniere) break;
    ++place;
  }
  // The last end moves back at most to the place after the first end, never onto it. If no working
  // day is found by then the range is refused, although the output arguments have been filled.
  const uint32_t limite = place + 1;
  bool derniereOuverte = false;
  place = ADerniere;
  for (;;) {
    ADernierePlaceSemaine = PlaceSemaineEtSemaine(place, ADerniereSemaine, derniereOuverte);
    if (derniereOuverte || place == 0 || place - 1 < limite) break;
    --place;
  }
  return premiereOuverte && derniereOuverte;
}

bool TRequetesPlaces::SemaineEtJourDeDate(int32_t AMode, int32_t& ASemaine, TDateTime ADate,
                                          int32_t& ARang) {
  ASemaine = -1;
  ARang = 0;
  TDateTime date = std::floor(ADate);
  const TDateTime debut = FAnnee.GetDateDebutPremiereSemaine();
  const TDateTime fin = FAnnee.GetDateFinDerniereSemaine();
  // Mode 0 may only move forwards, so it accepts a date before the first week and refuses one
  // after the last; mode 1 does the reverse, and mode 2 refuses both.
  if (date < debut) {
    if (AMode != 0) return false;
    date = debut;
  }
  if (date > fin) {
    if (AMode != 1) return false;
    date = fin;
  }
  if (AMode == 2 && !JourOuvre(false, date)) return false;
  while (ASemaine == -1 && debut <= date && date <= fin) {
    const int32_t indice = FGrille.IndiceJourDeDate(date);
    // The first and last weeks can hold days outside the school year, which JourOuvre would
    // refuse. For those only the day of the week is judged, so modes 0 and 1 can still stop there.
    const bool ouvre =
        FAnnee.DateDansAnnee(date) ? JourOuvre(false, date) : EstJourOuvreSemaine(indice);
    if (ouvre) {
      bool valide;
      ASemaine = FAnnee.NumeroSemaineDeDate(date, valide);
      ARang = FGrille.NombreJoursOuvres(indice);
    } else if (AMode == 0) {
      date += 1;
    } else if (AMode == 1) {
      date -= 1;
    } else {
      return false;
    }
  }
  return ASemaine >= 1;
}

int32_t TRequetesPlaces::PlaceDuJourDeHeure(TDateTime AHeure) {
  // Keeps the time of day alone. A time a fraction of a second before midnight rounds up to 86400,
  // and the remainder brings it back to 0.
  const int64_t t = Secondes(AHeure - std::floor(AHeure)) % 86400;
  const uint32_t places = PPJ();
  if (places == 0) return -1;
  auto debut = [&](uint32_t APlace) {
    return Secondes(FLibellesHoraires.GetHeure(TypePositionPlage::H_Debut, APlace));
  };
  auto fin = [&](uint32_t APlace) {
    return Secondes(FLibellesHoraires.GetHeure(TypePositionPlage::H_Fin, APlace));
  };
  // Times outside the grid go to the nearest end: before the first start gives slot 0, from the
  // last end onwards gives the last slot.
  if (debut(0) > t) return 0;
  if (t >= fin(places - 1)) return static_cast<int32_t>(places - 1);
  // A slot holds until the next one starts, so a break belongs to the slot before it: if slot 0
  // ends at 8:55 and slot 1 starts at 9:00, 8:57 gives 0. When the place after the last slot has
  // no label, its start reads as 0 and the slot's own end decides.
  for (uint32_t i = 0; i < places; ++i)
    if (debut(i) <= t && (t < debut(i + 1) || t < fin(i))) return static_cast<int32_t>(i);
  return -1;
}

void TRequetesPlaces::AjouterSemainesDuJour(int32_t AJourSemaine, TDateTime ADebut, TDateTime AFin,
                                            TypeDomaine& AResultat) const {
  if (AJourSemaine < 1 || AJourSemaine > 7) return;
  // A start with a time of day moves to the next midnight, then on to the first day with the
  // wanted weekday.
  TDateTime date = std::ceil(ADebut);
  while (JourDeSemaine(date) != AJourSemaine) date += 1;
  // Days long before the first week or after the last one all give the same
  // week as their neighbours: a period of any length costs a few steps there.
  const TDateTime avant = FAnnee.GetDateDebutPremiereSemaine() - 7;
  // Jumps by whole weeks, which keeps the weekday: a date 20 days before the limit moves 14 days
  // and stays 6 short of it.
  if (date < avant) date += 7 * std::floor((avant - date) / 7);
  const TDateTime fin = std::min(AFin, FAnnee.GetDateFinDerniereSemaine() + 14);
  bool precedenteDansAnnee = false;
  int32_t semaine = 0;
  for (bool premiere = true; date <= fin; date += 7, premiere = false) {
    // While the previous date was inside the year, the next week is the number plus one, held at
    // 52. Otherwise the calendar is asked again, since dates outside the year do not advance the
    // number week by week.
    if (premiere || !precedenteDansAnnee) {
      semaine = FAnnee.NumeroSemaineDeDate(date, precedenteDansAnnee);
    } else {
      semaine = std::min(semaine + 1, 52);
      precedenteDansAnnee = FAnnee.DateDansAnnee(date);
    }
    AResultat.AjouterSemaine(semaine);
  }
}

void TRequetesPlaces::DomaineFermeDePlace(uint32_t APlaceSemaine, const TypeDomaine& AFiltre,
                                          TypeDomaine& AResultat) {
  AResultat.Vider();
  if (PPJ() == 0 || APlaceSemaine >= FGrille.GetPlacesParSemaine()) return;
  // The bank holidays and year limits are compared by weekday, so the week place is first turned
  // from a rank among working days into a weekday number.
  const int32_t jour = FGrille.JourSemaineDuJourOuvre(static_cast<int32_t>(APlaceSemaine / PPJ()));
  for (uint32_t numero : FJoursFeries.ListeNumeros()) {
    const TypeJourFerie& ferie = FJoursFeries.Donnees(numero);
    AjouterSemainesDuJour(jour, ferie.DateDebut, ferie.DateFin, AResultat);
  }
  // The first and last weeks may overlap the year's limits: a weekday that falls before the first
  // date or after the last one is closed in that week too.
  AjouterSemainesDuJour(jour, FAnnee.GetDateDebutPremiereSemaine(), FAnnee.GetPremiereDate() - 1,
                        AResultat);
  AjouterSemainesDuJour(jour, FAnnee.GetDerniereDate() + 1, FAnnee.GetDateFinDerniereSemaine(),
                        AResultat);
  // Applied last, so the filter also cuts the weeks added for the year's limits.
  AResultat.Intersecter(AFiltre);
}

TDateTime TRequetesPlaces::DateJourOuvreValide(bool APrecedent, bool AAvecMessage, TDateTime ADate,
                                               std::string& AMessage, TDateTime ABorneInf,
                                               TDateTime ABorneSup) {
  AMessage.clear();
  // A lower bound of 0 means that no bounds were given, so the upper one is replaced as well,
  // whatever its value.
  if (ABorneInf == 0) {
    ABorneInf = FAnnee.GetPremiereDate();
    ABorneSup = FAnnee.GetDerniereDate();
  }
  const TChaineRessource* raison = nullptr;
  // The first reason that applies is the one reported: a bank holiday outside the year is reported
  // as outside the year.
  if (!FAnnee.DateDansAnnee(std::floor(ADate)))
    raison = &kRSDateChoisieNEstPasUnJourComprisDansLAnnee;
  else if (FJoursFeries.EstJourFerie(ADate))
    raison = &kRSDateChoisieEstFerie;
  else if (!EstJourOuvreSemaine(FGrille.IndiceJourDeDate(ADate)))
    raison = &kRSDateChoisieNEstPasOuvre;
  // A date of 0 comes back as it is, with no search and no message.
  if (raison == nullptr || ADate == 0) return std::trunc(ADate);
  if (AAvecMessage) AMessage = MessageDate(*raison, ADate);

  // The upper limit is raised to the lower one when the bounds are reversed, because std::clamp
  // requires them in order.
  const TDateTime depart = std::clamp(ADate, ABorneInf, std::max(ABorneInf, ABorneSup));
  auto chercher = [&](bool AArriere) {
    TDateTime date = depart;
    while (!JourOuvre(true, date) && ABorneInf <= date && date <= ABorneSup)
      date += AArriere ? -1 : 1;
    return date;
  };
  TDateTime date = chercher(APrecedent);
  // A search that finds nothing ends just outside the bounds. The other direction is then tried
  // from the same start, and its result is returned even if it fails too.
  if (ABorneInf <= date && date <= ABorneSup) return std::trunc(date);
  return std::trunc(chercher(!APrecedent));
}

TDateTime TRequetesPlaces::DateJourOuvreValide(bool APrecedent, TDateTime ADate,
                                               TDateTime ABorneInf, TDateTime ABorneSup) {
  std::string message;
  return DateJourOuvreValide(APrecedent, false, ADate, message, ABorneInf, ABorneSup);
}

TDateTime TRequetesPlaces::AjouterJoursOuvres(uint32_t ANombre, TDateTime ADate) {
  TDateTime date = ADate;
  const TDateTime derniere = FAnnee.GetDerniereDate();
  // No day before the year is open: the count starts on its eve, its time of day kept. A date far
  // enough back would not move by a day's step, and the search would never end.
  const TDateTime veille = std::floor(FAnnee.GetPremiereDate()) - 1;
  if (!(date >= veille)) date = veille + (std::isfinite(date) ? date - std::floor(date) : 0);
  if (date < derniere) {
    // Past the year's end no open day is left: stop counting there.
    for (uint32_t i = 0; i < ANombre && date <= derniere; ++i) {
      date += 1;
      while (!JourOuvre(true, date) && date <= derniere) date += 1;
    }
  }
  return FAnnee.DateBorneeDansAnnee(date);
}

TDateTime TRequetesPlaces::RetirerJoursOuvres(uint32_t ANombre, TDateTime ADate) {
  TDateTime date = ADate;
  const TDateTime premiere = FAnnee.GetPremiereDate();
  // Likewise back from a date after the year: from the day after its last one.
  const TDateTime lendemain = std::floor(FAnnee.GetDerniereDate()) + 1;
  if (!(date <= lendemain)) date = lendemain + (std::isfinite(date) ? date - std::floor(date) : 0);
  if (date > premiere) {
    // The mirror of AjouterJoursOuvres: each turn goes back to the previous open day, and stops
    // counting once before the year's first date.
    for (uint32_t i = 0; i < ANombre && date >= premiere; ++i) {
      date -= 1;
      while (!JourOuvre(true, date) && date >= premiere) date -= 1;
    }
  }
  return FAnnee.DateBorneeDansAnnee(date);
}

TDateTime TRequetesPlaces::DateDansDomaine(const TypeDomaine& ADomaine, TDateTime ADate) const {
  if (ADomaine.EstVide()) return ADate;
  bool dansAnnee;
  const int32_t semaine = FAnnee.NumeroSemaineDeDate(ADate, dansAnnee);
  TDateTime date = ADate;
  // A date outside the year is first brought to the nearer end of the school weeks, told apart by
  // its week number.
  if (!dansAnnee)
    date = semaine == 1 ? FAnnee.GetDateDebutPremiereSemaine() : FAnnee.GetDateFinDerniereSemaine();
  if (ADomaine.Contient(semaine)) return date;
  // Later weeks are preferred, and give their first day. When none is left the answer goes back to
  // the end of the domain's last week: for weeks 3 and 10, a date in week 5 gives the start of 10,
  // and one in week 12 the end of 10.
  for (int32_t suivante = semaine + 1; suivante <= 52; ++suivante)
    if (ADomaine.Contient(suivante)) return FAnnee.DateDebutSemaine(suivante);
  return FAnnee.DateFinSemaine(ADomaine.DerniereSemaine());
}

void TRequetesPlaces::BornesDemiPension(int32_t& ADebut, int32_t& AFin) const {
  ADebut = 0;
  AFin = static_cast<int32_t>(PPJ());
  for (int32_t service = 0; service < TParametresGrille::kNombreServicesDP; ++service) {
    if (!FGrille.GetServiceDemiPensionActif(service)) continue;
    // Keeps what the active services have in common, the latest start and the earliest end: 4 to 6
    // and 5 to 7 give 5 to 6. Services that do not overlap give a start beyond the end, and with
    // no active service the whole day remains.
    ADebut = std::max(ADebut, static_cast<int32_t>(FGrille.GetDebutServiceDemiPension(service)));
    AFin = std::min(AFin, static_cast<int32_t>(FGrille.GetFinServiceDemiPension(service)));
  }
}

}  // namespace calvane
