#pragma once

// The days on which a roll call may be entered: today when it is a working day of the grid and
// no bank holiday (for the staff, the last such day when today is not one), then, for a
// teacher, as many working days back as his profile lets him, never before the first day of
// the school year. Holds no state; main thread only.

#include <cstdint>
#include <vector>

#include "foundation/serialisation/InfoType.h"

namespace calvane {

class TBaseXi;

struct TJoursSaisieAppel {
  // Whole days, latest first.
  std::vector<TDateTime> Jours;
  // Today (for the staff, the day they were moved to) is a working day.
  bool JourCourantActif = false;
};

enum class TypeAuteurSaisieAppel : uint8_t { Professeur, Personnel };

// ANombreJoursAvant counts for a teacher only.
TJoursSaisieAppel JoursSaisieAppel(TBaseXi& ABase, TDateTime AMaintenant,
                                   TypeAuteurSaisieAppel AAuteur, uint32_t ANombreJoursAvant);

// Whether the day of ADate (its time left out) is one of them.
bool EstJourSaisieAppel(const TJoursSaisieAppel& AJours, TDateTime ADate);

// Whether the lesson (a row of the base) is given on the day of ADate: a week of its own, at a
// place of that day.
bool CoursDonneLeJour(TBaseXi& ABase, uint32_t ACours, TDateTime ADate);

}  // namespace calvane
