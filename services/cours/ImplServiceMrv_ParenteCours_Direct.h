#pragma once

// The record-level service of father and child courses of a school base. It keeps no state;
// the course operations it relies on (splits, deletions, unplacing, resources) go through the
// base's course services. Main thread only.

#include <cstdint>
#include <utility>
#include <vector>

#include "services/cours/ImplServiceMrv_AccesCours_Direct.h"
#include "services/cours/MrvCoursVolatils.h"
#include "services/cours/ServiceMrv_ParenteCours_Direct.h"

namespace calvane {

class TServiceParenteCoursDirect : public TServiceAccesCoursDirect,
                                   public virtual IServiceParenteCoursDirect {
  CALVANE_CLASSE(TServiceParenteCoursDirect, TServiceAccesCoursDirect)
  CALVANE_INTERFACES(TServiceAccesCoursDirect, IServiceParenteCoursDirect)

 public:
  using TServiceAccesCoursDirect::TServiceAccesCoursDirect;

  // The bound on the arrangements of a father's children left free.
  uint32_t MaxAgencementsPereDesancres = kMaxAgencementsPereDesancresParDefaut;

  uint32_t DupliquerFils(const TypeDateEffet& ADateEffet, uint32_t ACoursFils) override;
  TypeRefus AncrerSeancesPere(uint32_t ACours, bool AAncrer) override;
  TypeRefusMultiple CoursPeresEnSimples(const TypeDateEffet& ADateEffet,
                                        const std::vector<uint32_t>& AListeCoursPeres,
                                        bool AAutoriserDepose,
                                        const TypeDomaine& ADomaine) override;

  // The multiple rooms of the course's room relations met more often than they occur, with
  // the number of occurrences too many; a room counts once per relation, itself or as one of
  // the room groups above it.
  std::vector<std::pair<uint32_t, uint32_t>> SallesEnSurnombre(uint32_t ACours);
  // Records in the father's precisions which teacher each of its rooms follows, from the
  // rooms and teachers its children held.
  void SauverSallesSuivantProfs(uint32_t APere);

 protected:
  void DeclarerProxies() override;

 private:
  // One entry of CoursPeresEnSimples; its refusals go at APosition.
  void PereEnSimple(const TypeDateEffet& ADateEffet, uint32_t APere, int32_t APosition,
                    bool AAutoriserDepose, const TypeDomaine& ADomaine, TypeRefusMultiple& ARefus);
  // False when a simple copy of the father, unplaced with its family, would meet a course in
  // the way at APlaceEtDuree. Everything is rolled back.
  bool CopieSimpleSansGenant(const TypeDateEffet& ADateEffet, uint32_t APere,
                             const TypeCours& APereAvant, const TypePlaceEtDuree& APlaceEtDuree);
  // Substitutes, cancelled or on-duty courses in the way of the new simple course are
  // cancelled over their weeks.
  void AnnulerPourSubstitutsGenants(uint32_t ACours, const TypePlaceEtDuree& APlaceEtDuree);
};

}  // namespace calvane
