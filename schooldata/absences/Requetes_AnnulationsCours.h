#pragma once

// What a cancellation of a course really removes: the weeks it takes away
// from the course, and whether an absence of a resource leaves the course
// without any resource of the absent one's kind. Reads the tables afresh on
// every question; a missing row gives false or an empty week set.

#include <cstdint>

#include "foundation/base/BaseXi.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/absences/Requetes_AbsenceRessource.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"

namespace calvane {

class TRequetesAnnulationsCours : public TRequetesXi {
  CALVANE_CLASSE(TRequetesAnnulationsCours, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesAnnulationsCours(TXiAnnulationCours& AAnnulations, TXiCours& ACours,
                            TXiRelationCoursRessource& ALiens, TXiAbsenceRessource& AAbsences,
                            TRequetesAbsenceRessource& ARequetesAbsences);

  // The cancellation's weeks that the course holds (its potential weeks for a
  // cancellation kept from the history); for an absence, only the absence's
  // weeks. Empty for a missing cancellation.
  TypeDomaine DomaineEffectifAnnulation(uint32_t AAnnulation);

  // Whether, over W, the absence takes away every resource of its kind that
  // the course has: classes and parts count as one kind. False when the
  // course has none of that kind, or a row is missing.
  bool AbsenceAnnuleCours(uint32_t ACours, uint32_t AAbsence, const TypeDomaine& ADomaine);

 private:
  TXiAnnulationCours& FAnnulations;
  TXiCours& FCours;
  TXiRelationCoursRessource& FLiens;
  TXiAbsenceRessource& FAbsences;
  TRequetesAbsenceRessource& FRequetesAbsences;
};

}  // namespace calvane
