#pragma once

// The slot of a punishment's session, as a timetable shows it, and the pair
// of a punishment with one of its sessions.

#include <cstdint>
#include <vector>

#include "foundation/serialisation/InfoType.h"
#include "foundation/temps/Duree.h"

namespace calvane {

struct TypeInfosProgrammationRetenue {
  static constexpr uint32_t kPlaceInconnue = 0xFFFFFFFF;

  // The day of the session (whole day).
  TDateTime Date = 0;
  // The first day place; kPlaceInconnue when unknown.
  uint32_t PlaceDebut = 0;
  TypeDuree Duree;
  TDateTime HoraireDebut = 0;
  // Never later than 23:59:59.059 of the day.
  TDateTime HoraireFin = 0;
  // The last day place the session covers.
  uint32_t PlaceFin = 0;
  // The session reaches or passes the end of the day's grid.
  bool HorsGrille = false;

  bool EstProgrammee() const { return Date > 0 && PlaceDebut != kPlaceInconnue; }
};

struct TypeNumeroPunitionEtProgrammation {
  uint32_t NumeroPunition = 0;
  uint32_t NumeroProgrammation = 0;
};
using TypeNumerosPunitionEtProgrammation = std::vector<TypeNumeroPunitionEtProgrammation>;

}  // namespace calvane
