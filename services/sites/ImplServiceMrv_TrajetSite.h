#pragma once

// The service of the journeys between sites. A site's journeys are made with a zero duration,
// both ways, without looking for those that already exist. Main thread only.

#include "services/interfaces/salles/ServiceTrajetSite.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienTrajetSite = TServiceLienMrv<IServiceTrajetSite, TXiTrajetSite>;

class TServiceTrajetSite : public TServiceLienTrajetSite, public virtual IServiceTrajetSite {
  CALVANE_CLASSE(TServiceTrajetSite, TServiceLienTrajetSite)
  CALVANE_INTERFACES(TServiceMorvex, IServiceTrajetSite)

 public:
  using TServiceLienTrajetSite::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void CreerSurModele(TypeTrajetSite& ATrajetSite, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroSiteA, uint32_t ANumeroSiteB, const TypeDuree& ADureeTrajet,
             uint32_t& ANumeroCree) override;
  void ModifierDureeTrajet(uint32_t ANumeroTrajetSite, const TypeDuree& ADureeTrajet) override;
  TRef<IResultat> ModifierDureeTrajetTableau(const std::vector<uint32_t>& ATableauTrajetsSite,
                                             const TypeDuree& ADureeTrajet,
                                             TypeOptionOperationTableau AOption) override;
  // Each other site gets both journeys in a transaction of its own.
  void CreerDuSite(uint32_t ANumeroSite) override;
  void CreerDesSitesExistants() override;
  void Supprimer(uint32_t ANumeroTrajetSite) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauTrajetsSite,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace calvane
