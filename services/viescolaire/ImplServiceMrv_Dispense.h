#pragma once

// The pupils' exemptions from a subject over a period. Deleting one takes it out of the school-life
// files and the attached documents; the purge takes those begun over a year and a day ago, by
// the service's clock. Main thread only.

#include <functional>

#include "services/interfaces/viescolaire/ServiceDispense.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceDispense : public TServiceMorvex, public virtual IServiceDispense {
  CALVANE_CLASSE(TServiceDispense, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceDispense)

 public:
  using TServiceMorvex::TServiceMorvex;

  // The purge's clock; the system's by default.
  void SetMaintenant(std::function<TDateTime()> AMaintenant) {
    FMaintenant = std::move(AMaintenant);
  }

 private:
  TXiDispense& Dispenses() const;
  std::function<TDateTime()> FMaintenant;

 protected:
  void DeclarerProxies() override;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_TSERVICEDISPENSE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceDispense(CALVANE_PP_DECLARER_OPERATION_TSERVICEDISPENSE)
#undef CALVANE_PP_DECLARER_OPERATION_TSERVICEDISPENSE
};

}  // namespace calvane
