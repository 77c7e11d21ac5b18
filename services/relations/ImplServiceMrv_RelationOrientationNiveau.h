/*
 * Declares the link service for orientation, level and nature, on top of the shared
 * TServiceLienMrv base. Besides creation and removal, a link can be rewritten from a full record
 * or have its nature alone replaced.
 */
#pragma once

// The service of the orientations open after a level. Main thread only.

#include "services/interfaces/orientation/ServiceRelationOrientationNiveau.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienRelationOrientationNiveau =
    TServiceLienMrv<IServiceRelationOrientationNiveau, TXiRelationOrientationNiveau>;

class TServiceRelationOrientationNiveau : public TServiceLienRelationOrientationNiveau,
                                          public virtual IServiceRelationOrientationNiveau {
  CALVANE_CLASSE(TServiceRelationOrientationNiveau, TServiceLienRelationOrientationNiveau)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationOrientationNiveau)

 public:
  using TServiceLienRelationOrientationNiveau::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void Creer(uint32_t ANumeroOrientation, uint32_t ANumeroNiveau, uint32_t ANumeroNature,
             uint32_t& ANumeroCree) override;
  // The link to change is given by the first argument, apart from the record, which is passed by
  // non-const reference.
  void Modifier(uint32_t ANumeroRelationOrientationNiveau,
                TypeRelationOrientationNiveau& ARelation) override;
  // Saves the caller from reading and sending back the whole record when the nature is all that
  // changes.
  void ModifierNature(uint32_t ANumeroRelationOrientationNiveau, uint32_t ANumeroNature) override;
  // Also the one-row step that SupprimerTableau runs, so a change to it affects removal by list as
  // well.
  void Supprimer(uint32_t ANumeroRelationOrientationNiveau) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationOrientationNiveau,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace calvane
