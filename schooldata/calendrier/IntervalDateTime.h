#pragma once

#include <cstdint>
#include <vector>

#include "foundation/serialisation/InfoType.h"
#include "foundation/temps/TypeDomaine.h"

namespace calvane {

// A closed interval of dates: both ends belong to it.
struct TypeIntervalDateTime {
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;

  void Vider() { *this = {}; }
  friend bool operator==(const TypeIntervalDateTime&, const TypeIntervalDateTime&) = default;
  // The default order: by first date only.
  friend bool operator<(const TypeIntervalDateTime& A, const TypeIntervalDateTime& B) {
    return A.DateDebut < B.DateDebut;
  }
};

using TTableauIntervalDateTime = std::vector<TypeIntervalDateTime>;

TypeIntervalDateTime CreerIntervalle(TDateTime ADebut, TDateTime AFin);
bool DateDansIntervalle(TDateTime ADate, TDateTime ADebut, TDateTime AFin);
bool IntervallesSeChevauchent(const TypeIntervalDateTime& A, const TypeIntervalDateTime& B);
TypeIntervalDateTime IntersectionIntervalles(const TypeIntervalDateTime& A,
                                             const TypeIntervalDateTime& B);
bool IntervalleChevaucheListe(const TypeIntervalDateTime& AIntervalle,
                              const TTableauIntervalDateTime& ATableau);
// The weeks touched by every interval, week 1 starting on APremierJour.
TypeDomaine DomaineDepuisIntervalles(const TTableauIntervalDateTime& ATableau,
                                     TDateTime APremierJour);
// Whole days between start and end, summed.
int32_t NombreJoursIntervalles(const TTableauIntervalDateTime& ATableau);

// Sorted by start, overlapping or adjacent intervals (gap of one day at most) merged.
TTableauIntervalDateTime NormaliserIntervalles(const TTableauIntervalDateTime& ATableau);
TTableauIntervalDateTime IntersecterListesIntervalles(const TTableauIntervalDateTime& A,
                                                      const TTableauIntervalDateTime& B);
// The days of A outside B, normalised.
TTableauIntervalDateTime SoustraireListesIntervalles(const TTableauIntervalDateTime& A,
                                                     const TTableauIntervalDateTime& B);

}  // namespace calvane
