#pragma once

// The places of school-life files, detentions and internship follow-ups; a deleted place is
// cleared from all of them. Main thread only.

#include "services/interfaces/viescolaire/ServiceLieuDossier.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceLieuDossier : public TServiceMorvex, public virtual IServiceLieuDossier {
  CALVANE_CLASSE(TServiceLieuDossier, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceLieuDossier)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_TSERVICELIEUDOSSIER(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceLieuDossier(CALVANE_PP_DECLARER_OPERATION_TSERVICELIEUDOSSIER)
#undef CALVANE_PP_DECLARER_OPERATION_TSERVICELIEUDOSSIER
};

}  // namespace calvane
