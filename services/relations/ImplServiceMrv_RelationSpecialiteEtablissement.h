/*
 * Declares a link service with just a creation and a single deletion; it overrides no array
 * operation.
 */
#pragma once

// The service of the host establishments of a speciality. Main thread only.

#include "services/interfaces/orientation/ServiceRelationSpecialiteEtablissement.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienRelationSpecialiteEtablissement =
    TServiceLienMrv<IServiceRelationSpecialiteEtablissement, TXiRelationSpecialiteEtablissement>;

class TServiceRelationSpecialiteEtablissement
    : public TServiceLienRelationSpecialiteEtablissement,
      public virtual IServiceRelationSpecialiteEtablissement {
  CALVANE_CLASSE(TServiceRelationSpecialiteEtablissement,
                 TServiceLienRelationSpecialiteEtablissement)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationSpecialiteEtablissement)

 public:
  using TServiceLienRelationSpecialiteEtablissement::TServiceLienMrv;

  // Static so that the description can be read without an instance; the virtual Descripteur
  // returns this same object.
  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  // The establishment parameter is named ANumeroEtablissementAccueil here but fills the row's
  // NumeroEtablissement field, a mapping the descriptor holds.
  void Creer(uint32_t ANumeroSpecialite, uint32_t ANumeroEtablissementAccueil,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationSpecialiteEtablissement) override;
};

}  // namespace calvane
