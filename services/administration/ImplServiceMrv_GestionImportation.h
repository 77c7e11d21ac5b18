#pragma once

// The import service of a school base: the verifier is never locked here, and the orphan rows
// are removed by the base itself, table by table. Main thread only.

#include "services/administration/ServiceMrv_GestionImportation.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceGestionImportation : public TServiceMorvex,
                                   public virtual IServiceGestionImportation {
  CALVANE_CLASSE(TServiceGestionImportation, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceGestionImportation)

 public:
  using TServiceMorvex::TServiceMorvex;

  void VerouillerLeVerificateur() override {}
  void DeverouillerLeVerificateur() override {}
  void SupprimerLesArticlesOrphelins() override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
