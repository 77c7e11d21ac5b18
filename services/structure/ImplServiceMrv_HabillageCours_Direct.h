#pragma once

// The service that dresses courses with a named group. The checks, the test call and the
// group's finding or making are served; writing the group into the courses waits for the
// course services' record-level writes, so a naming that reaches it answers crngc_Exception
// and keeps nothing. Main thread only.

#include "services/structure/ServiceMrv_HabillageCours_Direct.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceHabillageCoursDirect : public TServiceMorvex,
                                     public virtual IServiceHabillageCoursDirect {
  CALVANE_CLASSE(TServiceHabillageCoursDirect, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceHabillageCoursDirect)

 public:
  using TServiceMorvex::TServiceMorvex;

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
};

}  // namespace calvane
