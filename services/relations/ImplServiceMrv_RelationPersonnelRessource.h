#pragma once

// The staff members' resources, with the set operation that makes a staff member's resources
// of one kind equal to a list. Main thread only.

#include "services/relations/ServiceLienMrv.h"
#include "storage/tables/personnels/ServiceRelationPersonnelRessource.h"

namespace calvane {

using TServiceLienRelationPersonnelRessource =
    TServiceLienMrv<IServiceRelationPersonnelRessource, TXiRelationPersonnelRessource>;

class TServiceRelationPersonnelRessource : public TServiceLienRelationPersonnelRessource,
                                           public virtual IServiceRelationPersonnelRessource {
  CALVANE_CLASSE(TServiceRelationPersonnelRessource, TServiceLienRelationPersonnelRessource)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationPersonnelRessource)

 public:
  using TServiceLienRelationPersonnelRessource::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

#define CALVANE_PP_DECLARER_OPERATION_PERSONNEL_RESSOURCE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceRelationPersonnelRessource(
      CALVANE_PP_DECLARER_OPERATION_PERSONNEL_RESSOURCE)
#undef CALVANE_PP_DECLARER_OPERATION_PERSONNEL_RESSOURCE
};

}  // namespace calvane
