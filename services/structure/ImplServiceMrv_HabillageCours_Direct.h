#pragma once

// The service that dresses courses with a named group: the checks, the test call, the group
// found by its name or made of the courses' classes and parts, then written into each course
// over the weeks the course has all of them, through the record-level course writes. Main
// thread only.

#include "services/cours/ImplServiceMrv_AccesCours_Direct.h"
#include "services/structure/ServiceMrv_HabillageCours_Direct.h"

namespace calvane {

class TServiceHabillageCoursDirect : public TServiceAccesCoursDirect,
                                     public virtual IServiceHabillageCoursDirect {
  CALVANE_CLASSE(TServiceHabillageCoursDirect, TServiceAccesCoursDirect)
  CALVANE_INTERFACES(TServiceAccesCoursDirect, IServiceHabillageCoursDirect)

 public:
  using TServiceAccesCoursDirect::TServiceAccesCoursDirect;

  TypeRefusNommageGroupeCours NommerGroupe(const std::vector<uint32_t>& AListeCours,
                                           const std::string& ANom, const TypeDomaine& ADomaine,
                                           bool APourZAV, bool APourTest,
                                           uint32_t& ANumeroGroupe) override;

 protected:
  void DeclarerProxies() override;

 private:
  // The checks of the courses against the first one that has resources over the weeks.
  TypeRefusNommageGroupeCours VerifierCours(const std::vector<uint32_t>& AListeCours,
                                            const TypeDomaine& ADomaine, bool APourTest,
                                            std::vector<uint32_t>& AClasses,
                                            std::vector<uint32_t>& AParties);
  // The group takes over, in each course, the weeks in which the course has all the classes
  // and parts; the course's other group relations lose those weeks.
  void EcrireGroupeDansCours(const std::vector<uint32_t>& AListeCours, uint32_t AGroupe,
                             const std::vector<uint32_t>& AClasses,
                             const std::vector<uint32_t>& AParties);
};

}  // namespace calvane
