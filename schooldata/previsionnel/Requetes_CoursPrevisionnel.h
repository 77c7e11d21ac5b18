#pragma once

// The forecast-course query object of a school base: it holds the forecast
// course, service and class tables for its users and answers nothing of its
// own yet.

#include "foundation/base/BaseXi.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/previsionnel/TableMrv_CoursPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"

namespace calvane {

class TRequetesCoursPrevisionnel : public TRequetesXi {
  CALVANE_CLASSE(TRequetesCoursPrevisionnel, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesCoursPrevisionnel(TXiCoursPrevisionnel& ACours, TXiServicePrevisionnel& AServices,
                             TXiClassePrev& AClassesPrev)
      : FCours(ACours), FServices(AServices), FClassesPrev(AClassesPrev) {}

 private:
  TXiCoursPrevisionnel& FCours;
  TXiServicePrevisionnel& FServices;
  TXiClassePrev& FClassesPrev;
};

}  // namespace calvane
