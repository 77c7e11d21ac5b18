/*
 * Converts between year places and date-times for school-life events, closing open absences at the
 * current time and cutting bounds to the minute.
 */
#include "web/viescolaire/TypesEvenementsVieScolaire.h"

#include <algorithm>
#include <cmath>

#include "schooldata/grille/Requetes_Places.h"

namespace calvane {

uint32_t PlaceFinEffectiveAbsence(TRequetesPlaces& APlaces, uint32_t APlaceDebut,
                                  uint32_t APlaceFin, TDateTime AMaintenant) {
  if (APlaceFin != KPlaceFinAbsenceOuverte) return APlaceFin;
  // An absence starting at place 120 while now is place 118 ends at 120, so the range never runs
  // backwards.
  return std::max(APlaceDebut, APlaces.PlaceDeDateHeure(AMaintenant));
}

TDateTime TronquerALaMinute(TDateTime ADateHeure) {
  const double jour = std::floor(ADateHeure);
  // Milliseconds first, so that a time stored just below a whole minute keeps that minute.
  const auto millisecondes = static_cast<int64_t>(std::llround((ADateHeure - jour) * 86400000.0));
  // 09:30:45 gives 34245000 milliseconds, hence minute 570, or 09:30. The integer division drops
  // the seconds.
  return jour + static_cast<double>(millisecondes / 60000) / 1440.0;
}

bool BornesDePlaces(TRequetesPlaces& APlaces, uint32_t APremierePlace, uint32_t ADernierePlace,
                    TDateTime& ADebut, TDateTime& AFin) {
  if (ADernierePlace < APremierePlace) return false;
  ADebut = TronquerALaMinute(APlaces.DateHeureDePlace(APremierePlace, false));
  AFin = TronquerALaMinute(APlaces.DateHeureDePlace(ADernierePlace, true));
  return true;
}

uint32_t PlaceDeDateHeureFin(TRequetesPlaces& APlaces, uint32_t APlacesParJour,
                             TDateTime ADateHeure) {
  if (APlacesParJour == 0) return APlaces.PlaceDeDateHeure(ADateHeure);
  const TDateTime jour = std::floor(ADateHeure);
  const int32_t premiere = APlaces.PremierePlaceDeDate(jour);
  // A day starting at place 96 with 48 places ends at 143; from the end of that place on, the next
  // day's first place is returned.
  const auto derniere = static_cast<uint32_t>(premiere + static_cast<int32_t>(APlacesParJour) - 1);
  if (ADateHeure >= APlaces.DateHeureDePlace(derniere, true))
    return static_cast<uint32_t>(APlaces.PremierePlaceDeDate(jour + 1));
  return APlaces.PlaceDeDateHeure(ADateHeure);
}

}  // namespace calvane
