#pragma once

// Bringing the courses of a timetable into the shape grading services need: the homogeneous
// week pieces of a course (on each piece every counted resource is there throughout or absent
// throughout). No state between calls; main thread only.

#include <cstdint>

#include "schooldata/cours/TableMrv_RelationCoursRessource.h"

namespace calvane {

class TBaseXi;

// The pieces of the course's year, sorted; empty for a missing course, weeks 1..52 for a
// course without a calendar of its own. Room links cut pieces only with ASalles.
void DomainesHomogenesDeCours(TBaseXi& ABase, uint32_t ACours, bool ASalles,
                              TypeListeDomaine& ADomaines);

}  // namespace calvane
