#pragma once

// Bringing the courses of a timetable into the shape grading services need: the homogeneous
// week pieces of a course (on each piece every counted resource is there throughout or absent
// throughout), the split of a course into one course per piece, and the one group that stands
// for the classes and parts of a course taught to several at once (its final group). The changes go
// through the course services, inside the caller's transaction. No state between calls; main thread
// only.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/erreurs/Exception.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/valeurs/DateEffet.h"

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

// Raised inside the group generation when the course services refuse to take an old group out
// of a course; that course is skipped.
class EExecptionGenerationGroupe : public Exception {
 public:
  using Exception::Exception;
};

// Each eligible course of ACours given its final group in place of its groups, over the whole
// year; AGroupes holds one group per course treated, in course order. Refusals while putting a
// group in go to the trace "GenerationGroupesManquants". The cancellations' lock and the locked
// weeks are restored on every path.
void GenererGroupesManquants(TBaseXi& ABase, const std::vector<uint32_t>& ACours,
                             std::vector<uint32_t>& AGroupes);

// Takes out of ARessources the classes and parts that its groups hold; gives the number of its
// groups that hold none.
int32_t RetirerComposantesDesGroupes(TBaseXi& ABase, TypeEnsemblesRessources& ARessources);
// Whether the course, on the whole year, has more classes and parts than one group covers.
bool CoursAPlusieursComposantes(TBaseXi& ABase, uint32_t ACours);
// The group whose class and part components are exactly those of the course: found (one with
// the prefix, one not made by distribution preferred) or created; 0 for a course of one class.
uint32_t ChercherGroupeFinalCours(TBaseXi& ABase, const TypeDateEffet& ADateEffet, uint32_t ACours,
                                  const std::string& APrefixeRequis,
                                  uint32_t AMatiereCaracteristique);
// The same from the course's resources over the year, already read.
uint32_t ChercherGroupeFinalCours(TBaseXi& ABase, const TypeDateEffet& ADateEffet, uint32_t ACours,
                                  const TypeEnsemblesRessources& ARessources,
                                  const std::string& APrefixeRequis,
                                  uint32_t AMatiereCaracteristique);
// The final group of a course (0 when none or when the search raises).
uint32_t GroupeFinalDeCours(TBaseXi& ABase, uint32_t ACours);

}  // namespace calvane
