#pragma once

// Bringing the courses of a timetable into the shape grading services need: the homogeneous
// week pieces of a course (on each piece every counted resource is there throughout or absent
// throughout), and the split of a course into one course per piece. The changes go through the
// course services, inside the caller's transaction. No state between calls; main thread only.

#include <cstdint>
#include <vector>

#include "schooldata/cours/TableMrv_RelationCoursRessource.h"

namespace calvane {

class TBaseXi;

// The pieces of the course's year, sorted; empty for a missing course, weeks 1..52 for a
// course without a calendar of its own. Room links cut pieces only with ASalles.
void DomainesHomogenesDeCours(TBaseXi& ABase, uint32_t ACours, bool ASalles,
                              TypeListeDomaine& ADomaines);

// Each existing course of ACours split into one course per piece, the last piece first. A
// course one of whose pieces no fraction meets, or whose split is refused, is in AEchecs and
// its split stops there. Both lists ascending. Takes one compaction lock that it keeps:
// RelancerCompactageCours gives it back.
void FractionnerCoursSurDomainesHomogenes(TBaseXi& ABase, const std::vector<uint32_t>& ACours,
                                          bool ASalles, std::vector<uint32_t>& ACrees,
                                          std::vector<uint32_t>& AEchecs);

// Gives back the compaction lock of the split, then compacts every course.
void RelancerCompactageCours(TBaseXi& ABase);

}  // namespace calvane
