#pragma once

// The pupils' school-life files: created around a punishment or a sanction, their setters, the
// deletion that takes the events belonging only to them, and the purge of the year-old ones.
// Main thread only.

#include <functional>

#include "services/interfaces/viescolaire/ServiceDossier.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceDossier : public TServiceMorvex, public virtual IServiceDossier {
  CALVANE_CLASSE(TServiceDossier, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceDossier)

 public:
  using TServiceMorvex::TServiceMorvex;

  // The clock that dates the purges; the system's local time when unset.
  void SetMaintenant(std::function<TDateTime()> AMaintenant) {
    FMaintenant = std::move(AMaintenant);
  }

 protected:
  void DeclarerProxies() override;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_TSERVICEDOSSIER(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceDossier(CALVANE_PP_DECLARER_OPERATION_TSERVICEDOSSIER)
#undef CALVANE_PP_DECLARER_OPERATION_TSERVICEDOSSIER

      private : std::function<TDateTime()> FMaintenant;
};

}  // namespace calvane
