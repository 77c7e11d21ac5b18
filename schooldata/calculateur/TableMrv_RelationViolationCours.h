#pragma once

// The part of a timetable violation that one course carries: over which
// weeks, how much, and with which other course as accomplice.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "schooldata/calculateur/TableMrv_Violation.h"

namespace calvane {

class TBaseXi;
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
  static std::unique_ptr<TXiRelationViolationCours> CreerDansBase(TBaseXi& ABase);
  TXiRelationViolationCours(TXiCours& ACours, TXiViolation& AViolations);

  void DeclarerReferencements() override;

  std::vector<uint32_t> RelationsDeViolation(uint32_t ANumeroViolation);
  std::vector<uint32_t> RelationsDeCours(uint32_t ANumeroCours);
  std::vector<uint32_t> RelationsDeCoursPere(uint32_t ANumeroCours);
  std::vector<uint32_t> RelationsDeComplice(uint32_t ANumeroCours);
  std::vector<uint32_t> RelationsDePereDeComplice(uint32_t ANumeroCours);
  // Whether the course takes part in a violation in any role.
  bool CoursDansViolations(uint32_t ANumeroCours);

 private:
  TXiCours& FCours;
  TXiViolation& FViolations;
  TIndex* FIndexViolation;
  TIndex* FIndexCours;
  TIndex* FIndexComplice;
  TIndex* FIndexCoursPere;
  TIndex* FIndexPereDeComplice;
};

}  // namespace calvane
