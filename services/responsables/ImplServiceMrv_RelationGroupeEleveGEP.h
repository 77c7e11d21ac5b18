/*
 * Declares the service for pupil and group links, its overrides generated from the interface's own
 * method list.
 */
#pragma once

// The national database pupils' groups: plain row upkeep. Main thread only.

#include "services/responsables/ServiceMrv_RelationGroupeEleveGEP.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationGroupeEleveGEP : public TServiceMorvex,
                                       public virtual IServiceRelationGroupeEleveGEP {
  CALVANE_CLASSE(TServiceRelationGroupeEleveGEP, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationGroupeEleveGEP)

 public:
  using TServiceMorvex::TServiceMorvex;

// Turns one entry of the method list into an override declaration. A method added to that list is
// thereby declared here and then needs its body in the implementation.
#define CALVANE_PP_DECLARER_SURCHARGE_MIROIR(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceRelationGroupeEleveGEP(CALVANE_PP_DECLARER_SURCHARGE_MIROIR)
#undef CALVANE_PP_DECLARER_SURCHARGE_MIROIR

      protected : void DeclarerProxies() override;
};

}  // namespace calvane
