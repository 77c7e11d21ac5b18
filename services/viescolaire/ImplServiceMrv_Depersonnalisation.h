#pragma once

// The purge of the pupils' year-old school-life data: every school-life service's own purge, in
// a fixed order, each on its own; the first failure stops it. Reached only through its proxy.
// Main thread only.

#include "services/interfaces/viescolaire/ServiceDepersonnalisation.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceDepersonnalisation : public TServiceMorvex,
                                   public virtual IServiceDepersonnalisation {
  CALVANE_CLASSE(TServiceDepersonnalisation, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceDepersonnalisation)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_TSERVICEDEPERSONNALISATION(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceDepersonnalisation(
      CALVANE_PP_DECLARER_OPERATION_TSERVICEDEPERSONNALISATION)
#undef CALVANE_PP_DECLARER_OPERATION_TSERVICEDEPERSONNALISATION
};

}  // namespace calvane
