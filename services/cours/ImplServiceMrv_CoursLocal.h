#pragma once

// The course service whose writes stay in the in-memory copy of the base. Main thread only.

#include "services/cours/ImplServiceMrv_AccesCours_Direct.h"
#include "storage/tables/cours/ServiceCoursLocal.h"

namespace calvane {

class TServiceCoursLocal : public TServiceAccesCoursDirect, public virtual IServiceCoursLocal {
  CALVANE_CLASSE(TServiceCoursLocal, TServiceAccesCoursDirect)
  CALVANE_INTERFACES(TServiceAccesCoursDirect, IServiceCoursLocal)

 public:
  using TServiceAccesCoursDirect::TServiceAccesCoursDirect;

  uint32_t DoCreerCoursLocal(TypeCours& AContenuCours) override;
  void DoModifierCoursLocal(uint32_t ANumeroCours, TypeCours& AContenuCours) override;
  void DoSupprimerCoursLocal(uint32_t ANumeroCours) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
