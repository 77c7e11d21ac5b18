/*
 * Declares the service for pupil and subject links, with overrides generated from the interface's
 * method list.
 */
#pragma once

// The national database pupils' subjects: plain row upkeep, a changed subject checked. Main
// thread only.

#include "services/responsables/ServiceMrv_RelationMatiereEleveGEP.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationMatiereEleveGEP : public TServiceMorvex,
                                        public virtual IServiceRelationMatiereEleveGEP {
  CALVANE_CLASSE(TServiceRelationMatiereEleveGEP, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationMatiereEleveGEP)

 public:
  using TServiceMorvex::TServiceMorvex;

// One entry of the list becomes one override, with its result type, name and parameters. The
// declarations therefore follow the interface, and a new entry needs a matching body in the
// implementation.
#define CALVANE_PP_DECLARER_SURCHARGE_MIROIR(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceRelationMatiereEleveGEP(CALVANE_PP_DECLARER_SURCHARGE_MIROIR)
#undef CALVANE_PP_DECLARER_SURCHARGE_MIROIR

      protected : void DeclarerProxies() override;
};

}  // namespace calvane
