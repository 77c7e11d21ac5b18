#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace calvane {

class TRequetesPlaces;

// The school-life columns of the roll-call and school-life tables.
enum TypeColonneDetail : uint8_t {
  ccAbsence = 0,
  ccRetard = 1,
  ccAbsenceRepas = 2,
  ccAbsenceInternat = 3,
  ccInfirmerie = 4,
  ccPunition = 5,
  ccExclusion = 6,
  ccObservation = 7,
  ccSanction = 8,
};

// The period choices of the school-life lists.
enum TChoixPeriode : uint8_t {
  dcMoisEnCours = 0,
  dcTrimestreEnCours = 1,
  dcSemestreEnCours = 2,
  dcAnneeScolaire = 3,
  dcPersonnalise = 4,
};

// Column modes: 0 hides the column, 2 shows it for entry, any other value shows it read-only.
inline constexpr uint8_t KModeColonneCachee = 0;
inline constexpr uint8_t KModeColonneEditable = 2;

// The mode of a column granted by a right.
inline uint8_t ModeColonneDeDroit(bool ADroit) {
  return ADroit ? KModeColonneEditable : KModeColonneCachee;
}

// The end place that marks an absence still open.
inline constexpr uint32_t KPlaceFinAbsenceOuverte = 0xFFFFFFFF;

// The last place of an absence: an open one ends at the place of now, never before its start.
uint32_t PlaceFinEffectiveAbsence(TRequetesPlaces& APlaces, uint32_t APlaceDebut,
                                  uint32_t APlaceFin, TDateTime AMaintenant);

// The date-time without its seconds and milliseconds.
TDateTime TronquerALaMinute(TDateTime ADateHeure);

// The start of the first place and the end of the last, both cut to the minute; false, and
// nothing set, when the last place is before the first.
bool BornesDePlaces(TRequetesPlaces& APlaces, uint32_t APremierePlace, uint32_t ADernierePlace,
                    TDateTime& ADebut, TDateTime& AFin);

// The year place of a date-time; a time at or after the end of the day's last slot gives the
// first place of the next day.
uint32_t PlaceDeDateHeureFin(TRequetesPlaces& APlaces, uint32_t APlacesParJour,
                             TDateTime ADateHeure);

}  // namespace calvane
