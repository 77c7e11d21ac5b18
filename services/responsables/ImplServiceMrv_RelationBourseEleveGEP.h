#pragma once

// The national database pupils' grants: plain row upkeep; an array deletion that stops at its
// first failure is undone whole. Main thread only.

#include "services/interfaces/gep/ServiceRelationBourseEleveGEP.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationBourseEleveGEP : public TServiceMorvex,
                                       public virtual IServiceRelationBourseEleveGEP {
  CALVANE_CLASSE(TServiceRelationBourseEleveGEP, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationBourseEleveGEP)

 public:
  using TServiceMorvex::TServiceMorvex;

#define CALVANE_PP_DECLARER_SURCHARGE_MIROIR(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceRelationBourseEleveGEP(CALVANE_PP_DECLARER_SURCHARGE_MIROIR)
#undef CALVANE_PP_DECLARER_SURCHARGE_MIROIR

      protected : void DeclarerProxies() override;
};

}  // namespace calvane
