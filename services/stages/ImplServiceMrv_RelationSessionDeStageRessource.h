#pragma once

// The service of the classes and groups an internship session applies to: a link that an internship
// of the session depends on cannot go. Main thread only.

#include "services/interfaces/stages/ServiceRelationSessionDeStageRessource.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienRelationSessionDeStageRessource =
    TServiceLienMrv<IServiceRelationSessionDeStageRessource, TXiRelationSessionDeStageRessource>;

class TServiceRelationSessionDeStageRessource
    : public TServiceLienRelationSessionDeStageRessource,
      public virtual IServiceRelationSessionDeStageRessource {
  CALVANE_CLASSE(TServiceRelationSessionDeStageRessource,
                 TServiceLienRelationSessionDeStageRessource)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationSessionDeStageRessource)

 public:
  using TServiceLienRelationSessionDeStageRessource::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

#define CALVANE_PP_DECLARER_OPERATION_RELATIONSESSIONRESSOURCE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceRelationSessionDeStageRessource(
      CALVANE_PP_DECLARER_OPERATION_RELATIONSESSIONRESSOURCE)
#undef CALVANE_PP_DECLARER_OPERATION_RELATIONSESSIONRESSOURCE
};

}  // namespace calvane
