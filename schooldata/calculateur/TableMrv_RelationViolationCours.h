#pragma once

// The part of a timetable violation that one course carries: over which
// weeks, how much, and with which other course as accomplice.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/calculateur/TableMrv_Violation.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiCours;

struct TypeContributionViolation {
  uint32_t FNumeroCompliceEsclave = 0;
  // Computed: the parent course of the accomplice, or the accomplice itself.
  uint32_t FNumeroPereDeCompliceEsclave = 0;
  TypeDomaine FDomaineContribue;
  TypeQuantiteViolation FQuantiteContribuee;
};
BOOST_DESCRIBE_STRUCT(TypeContributionViolation, (),
                      (FNumeroCompliceEsclave, FNumeroPereDeCompliceEsclave, FDomaineContribue,
                       FQuantiteContribuee))

struct TypeRelationViolationCours {
  uint32_t Ident = 0;
  uint32_t FNumeroCours = 0;
  // Computed: the parent course of FNumeroCours, or that course itself.
  uint32_t FNumeroCoursPere = 0;
  uint32_t FNumeroViolation = 0;
  TypeDomaine FDomaineVioleSiCoursAbsent;
  TypeContributionViolation FContribution;
};
BOOST_DESCRIBE_STRUCT(TypeRelationViolationCours, (),
                      (Ident, FNumeroCours, FNumeroCoursPere, FNumeroViolation,
                       FDomaineVioleSiCoursAbsent, FContribution))

class TXiRelationViolationCours : public TXiMrv<TypeRelationViolationCours> {
  CALVANE_CLASSE(TXiRelationViolationCours, TXiMrv<TypeRelationViolationCours>)

 public:
  TXiRelationViolationCours(TXiCours& ACours, TXiViolation& AViolations)
      : FCours(ACours), FViolations(AViolations) {}

  void DeclarerReferencements() override;

 private:
  TXiCours& FCours;
  TXiViolation& FViolations;
};

void EnregistrerTableMrv_RelationViolationCours(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
