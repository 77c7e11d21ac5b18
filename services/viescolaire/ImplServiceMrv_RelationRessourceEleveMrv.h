#pragma once

// The pupils' dated memberships of classes, groups and class parts. A simulated change of
// class-part membership resets the pupil queries' caches, so that the simulation's next queries
// see it. Main thread only.

#include "storage/tables/eleves/ServiceRelationRessourceEleveMrv.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationRessourceEleveMrv : public TServiceMorvex,
                                          public virtual IServiceRelationRessourceEleveMrv {
  CALVANE_CLASSE(TServiceRelationRessourceEleveMrv, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationRessourceEleveMrv)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 private:
  TXiRelationRessourceEleve& Liens() const;
  void ApresChangement(TypeGenreRessource AGenre) const;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_RELATION_RESSOURCE_ELEVE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceRelationRessourceEleveMrv(
      CALVANE_PP_DECLARER_OPERATION_RELATION_RESSOURCE_ELEVE)
#undef CALVANE_PP_DECLARER_OPERATION_RELATION_RESSOURCE_ELEVE
};

}  // namespace calvane
