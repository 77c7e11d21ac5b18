#pragma once

// The hand-out of a progression's element to courses and weeks: for each course of the array
// and each of its weeks, the copies of the same element handed out there before go, the entry
// is made when missing, and the caller puts the new copy in it.

#include <cstdint>
#include <functional>

#include "schooldata/cahierdetexte/GenreElementCDT.h"
#include "storage/tables/cahierdetexte/CoursDomaine.h"

namespace calvane {

class TBaseXi;

struct TDistributionProgression {
  // The progression element link the copies remember; 0 when the element has none.
  uint32_t Relation = 0;
  TypeGenreElementCDT Genre = tGECDT_ContenuDeCours;
  // Deletes an earlier copy (its element number).
  std::function<void(uint32_t)> SupprimerCopie;
  // Called once per course before its weeks; may refuse by raising.
  std::function<void(uint32_t)> VerifierCours;
  // Puts a copy in the entry of the course for the week.
  std::function<void(uint32_t ACours, int32_t ASemaine, uint32_t ACahier)> Distribuer;
};

void DistribuerAuxCoursEtDomaines(TBaseXi& ABase, const TypeCoursDomaine& ACoursDomaines,
                                  const TDistributionProgression& ADistribution);

}  // namespace calvane
