#pragma once

// The service of the links between a company and its trades. Main thread only.

#include "schooldata/entreprises/TableMrv_RelationEntrepriseMetier.h"
#include "services/entreprises/ServiceMrv_Metier.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienRelationEntrepriseMetier =
    TServiceLienMrv<IServiceRelationEntrepriseMetier, TXiRelationEntrepriseMetier>;

class TServiceRelationEntrepriseMetier : public TServiceLienRelationEntrepriseMetier,
                                         public virtual IServiceRelationEntrepriseMetier {
  CALVANE_CLASSE(TServiceRelationEntrepriseMetier, TServiceLienRelationEntrepriseMetier)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationEntrepriseMetier)

 public:
  using TServiceLienRelationEntrepriseMetier::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

#define CALVANE_PP_DECLARER_OPERATION_RELATIONENTREPRISEMETIER(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceRelationEntrepriseMetier(
      CALVANE_PP_DECLARER_OPERATION_RELATIONENTREPRISEMETIER)
#undef CALVANE_PP_DECLARER_OPERATION_RELATIONENTREPRISEMETIER
};

}  // namespace calvane
