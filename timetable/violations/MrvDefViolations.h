/*
 * Declares a small hierarchy in which a course is asked for its contribution and each level
 * refines the answer of the one below. ContributionCoursCourant is const, yet the subject kinds
 * write mutable members in it: the two week sets describe the last course asked, and the weekly
 * order also remembers a place. An object therefore answers one course at a time, and its order of
 * calls matters. What the quantity holds depends on the kind: places, a weighted amount, a number
 * of links, or flags per part of the day.
 */
#pragma once

// The kinds of potential violation and how each course takes part in one:
// master and slave pairs (subject successions, sites), subject constraints,
// the weekly order of two subjects, teaching weights, occupation peaks,
// worked half-days, shortened days and lunch services. A diagnostic without
// a kind of its own (the maximum hours of a resource among them) takes the
// plain potential violation. Main thread.

#include <cstdint>

#include "timetable/violations/MrvViolationPotentielle.h"

namespace calvane {

// Common base of the kinds tied to a fixed pair of courses. Both numbers come from the
// pre-violation and take part in the merge test.
class TViolationMaitreEsclave : public TViolationPotentielle {
 public:
  TViolationMaitreEsclave(TBaseXiMrv& ABase, const TypePreViolation& APreViolation);
  TypeContributionViolation ContributionCoursCourant(uint32_t ANumeroCours,
                                                     TypeInfosPoseViolation& AInfosPose,
                                                     bool AEstCoursEvalue,
                                                     uint32_t& ANumeroMaitre) const override;
  // Requires the base class's agreement as well as the same two courses.
  bool EstFusionnableAvec(const TViolationPotentielle& AViolation) const override;

 protected:
  // The course rows are looked up at each call; only the numbers are kept.
  uint32_t FCoursMaitre;
  uint32_t FCoursEsclave;
};

// Adds the subjects to the pair: both courses count one place, on the weeks where each teaches its
// side of the constraint.
class TViolationSuccessionMatiere : public TViolationMaitreEsclave {
 public:
  using TViolationMaitreEsclave::TViolationMaitreEsclave;
  TypeContributionViolation ContributionCoursCourant(uint32_t ANumeroCours,
                                                     TypeInfosPoseViolation& AInfosPose,
                                                     bool AEstCoursEvalue,
                                                     uint32_t& ANumeroMaitre) const override;
};

// Unlike a subject succession, it reads no subject, and only the master counts a place.
class TViolationSite : public TViolationMaitreEsclave {
 public:
  using TViolationMaitreEsclave::TViolationMaitreEsclave;
  TypeContributionViolation ContributionCoursCourant(uint32_t ANumeroCours,
                                                     TypeInfosPoseViolation& AInfosPose,
                                                     bool AEstCoursEvalue,
                                                     uint32_t& ANumeroMaitre) const override;
};

// Works out on which weeks a course teaches each subject of the constraint to the resource, and
// leaves the use of these weeks to the derived kinds.
class TViolationCumulMatiere : public TViolationPotentielle {
 public:
  using TViolationPotentielle::TViolationPotentielle;
  std::string FormatViolation() const override;
  TypeContributionViolation ContributionCoursCourant(uint32_t ANumeroCours,
                                                     TypeInfosPoseViolation& AInfosPose,
                                                     bool AEstCoursEvalue,
                                                     uint32_t& ANumeroMaitre) const override;

 protected:
  // Weeks of the first and second subject for the last course asked. They are a by-product of
  // ContributionCoursCourant, overwritten at each call, and empty for a subject not taught to the
  // resource.
  mutable TypeDomaine FDomaineMat1;
  mutable TypeDomaine FDomaineMat2;
};

// For constraints in which the two subjects play the same part: a week counts as soon as either is
// taught.
class TViolationCumulMatiereSymetrique : public TViolationCumulMatiere {
 public:
  using TViolationCumulMatiere::TViolationCumulMatiere;
  TypeContributionViolation ContributionCoursCourant(uint32_t ANumeroCours,
                                                     TypeInfosPoseViolation& AInfosPose,
                                                     bool AEstCoursEvalue,
                                                     uint32_t& ANumeroMaitre) const override;
};

// Incompatible subjects and imposed successions count one place per course.
class TViolationIncompatibiliteMatieres : public TViolationCumulMatiereSymetrique {
 public:
  using TViolationCumulMatiereSymetrique::TViolationCumulMatiereSymetrique;
  TypeContributionViolation ContributionCoursCourant(uint32_t ANumeroCours,
                                                     TypeInfosPoseViolation& AInfosPose,
                                                     bool AEstCoursEvalue,
                                                     uint32_t& ANumeroMaitre) const override;
};

// Same calculation as its base; a separate type so that imposed successions are created under
// their own class.
class TViolationSuccessionImposee : public TViolationIncompatibiliteMatieres {
 public:
  using TViolationIncompatibiliteMatieres::TViolationIncompatibiliteMatieres;
};

// Here the two subjects are not interchangeable: the fault is a first subject placed later in the
// week than the second.
class TViolationOrdreHebdo : public TViolationCumulMatiere {
 public:
  TViolationOrdreHebdo(TBaseXiMrv& ABase, const TypePreViolation& APreViolation);
  TypeContributionViolation ContributionCoursCourant(uint32_t ANumeroCours,
                                                     TypeInfosPoseViolation& AInfosPose,
                                                     bool AEstCoursEvalue,
                                                     uint32_t& ANumeroMaitre) const override;

 private:
  // True when the cousins are matched on the first subject, the evaluated course then being
  // matched on the second. Fixed at construction.
  bool FComplicesSontMat1;
  // The evaluated course is always asked before its cousins.
  mutable uint32_t FPlaceCoursEvalue = 0xFFFFFFFF;
};

// The quantity is the number of places multiplied by the weight of the course for the resource.
class TViolationPoidsPedagogiques : public TViolationPotentielle {
 public:
  using TViolationPotentielle::TViolationPotentielle;
  TypeContributionViolation ContributionCoursCourant(uint32_t ANumeroCours,
                                                     TypeInfosPoseViolation& AInfosPose,
                                                     bool AEstCoursEvalue,
                                                     uint32_t& ANumeroMaitre) const override;
};

// The quantity is the number of links between course and resource, not a length.
class TViolationPicOccurrences : public TViolationPotentielle {
 public:
  using TViolationPotentielle::TViolationPotentielle;
  TypeContributionViolation ContributionCoursCourant(uint32_t ANumeroCours,
                                                     TypeInfosPoseViolation& AInfosPose,
                                                     bool AEstCoursEvalue,
                                                     uint32_t& ANumeroMaitre) const override;
};

// The quantity holds flags at day * 3 plus 0, 1 or 2; a course that runs across midday sets more
// than one.
class TViolationRepartitionDemiJournees : public TViolationPotentielle {
 public:
  using TViolationPotentielle::TViolationPotentielle;
  TypeContributionViolation ContributionCoursCourant(uint32_t ANumeroCours,
                                                     TypeInfosPoseViolation& AInfosPose,
                                                     bool AEstCoursEvalue,
                                                     uint32_t& ANumeroMaitre) const override;
};

// The quantity holds flags at day * 2 plus 0 or 1, against limits read from the resource. Only
// teachers, classes and division parts have theirs read.
class TViolationJoursEcourtesGarantis : public TViolationPotentielle {
 public:
  using TViolationPotentielle::TViolationPotentielle;
  TypeContributionViolation ContributionCoursCourant(uint32_t ANumeroCours,
                                                     TypeInfosPoseViolation& AInfosPose,
                                                     bool AEstCoursEvalue,
                                                     uint32_t& ANumeroMaitre) const override;
};

// The quantity holds a single number at index 0, whose four low bits are the services the course
// overlaps.
class TViolationDemiPension : public TViolationPotentielle {
 public:
  using TViolationPotentielle::TViolationPotentielle;
  TypeContributionViolation ContributionCoursCourant(uint32_t ANumeroCours,
                                                     TypeInfosPoseViolation& AInfosPose,
                                                     bool AEstCoursEvalue,
                                                     uint32_t& ANumeroMaitre) const override;
};

// The class of each diagnostic, declared once at start-up.
void DeclarerClassesViolations();

}  // namespace calvane
