#pragma once

// The calendar periods of a school base. The cuts of a calendar's model, the week-set changes
// that move alternations and courses, and the school-year carry-over are refused by name until
// they are built. Main thread only.

#include "services/structure/ServiceMrv_PeriodeCalendrier.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

#define CALVANE_PP_DECLARER_SURCHARGE_PERIODE_CALENDRIER(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

class TServicePeriodeCalendrier : public TServiceMorvex, public virtual IServicePeriodeCalendrier {
  CALVANE_CLASSE(TServicePeriodeCalendrier, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServicePeriodeCalendrier)

 public:
  using TServiceMorvex::TServiceMorvex;

  CALVANE_METHODES_IServicePeriodeCalendrier(CALVANE_PP_DECLARER_SURCHARGE_PERIODE_CALENDRIER)

      protected : void DeclarerProxies() override;

 private:
  void ReinitialiserAlternancePredefinieVidee(uint32_t AAlternance);
};

#undef CALVANE_PP_DECLARER_SURCHARGE_PERIODE_CALENDRIER

}  // namespace calvane
