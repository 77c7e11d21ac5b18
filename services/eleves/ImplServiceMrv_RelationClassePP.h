#pragma once

// The classes' main teachers: a link made without checks of its own, many for one class or one
// teacher with the refused ones reported, deleted when deletable, a class's set emptied or
// replaced in one transaction. Main thread only.

#include "schooldata/classes/ServiceRelationClassePP.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationClassePP : public TServiceMorvex, public virtual IServiceRelationClassePP {
  CALVANE_CLASSE(TServiceRelationClassePP, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationClassePP)

 public:
  using TServiceMorvex::TServiceMorvex;

#define CALVANE_PP_DECLARER_SURCHARGE_PP(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceRelationClassePP(CALVANE_PP_DECLARER_SURCHARGE_PP)
#undef CALVANE_PP_DECLARER_SURCHARGE_PP

      protected : void DeclarerProxies() override;
};

}  // namespace calvane
