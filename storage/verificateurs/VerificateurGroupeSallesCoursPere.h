#pragma once

// Whether a parent course holds as many occurrences of each of its room
// groups as its children use at once: the test the course verifier runs,
// which the engine also asks before it trusts a parent as homogeneous.
// Reads the tables only.

#include <cstdint>
#include <map>

namespace calvane {

class TBaseXiMrv;

struct TypeOccurencesGroupeSalles {
  int32_t Pere = 0;
  int32_t MaxFils = 0;
};

// For each room group of a normal parent course: its links in the parent and
// the most its children use at one relative place and fortnight week. Empty
// for any other course.
std::map<uint32_t, TypeOccurencesGroupeSalles> OccurencesGroupesSallesDeCoursPere(TBaseXiMrv& ABase,
                                                                                  uint32_t ACours);

// True when a group's links in the parent are fewer than its children use.
bool CousPereManqueOccurrencesGroupeSalles(TBaseXiMrv& ABase, uint32_t ACours);

}  // namespace calvane
