#pragma once

// The service of the recruitment zones; a zone goes once no establishment or orientation wish
// names it. Main thread only.

#include "services/referentiels/ServiceMrv_Zone.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienZone = TServiceLienMrv<IServiceZone, TXiZone>;

class TServiceZone : public TServiceLienZone, public virtual IServiceZone {
  CALVANE_CLASSE(TServiceZone, TServiceLienZone)
  CALVANE_INTERFACES(TServiceMorvex, IServiceZone)

 public:
  using TServiceLienZone::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void CreerSurModele(TypeZone& AZone, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroZone, TypeZone& AZone) override;
  // A supplied zone is refused by its table whatever AForcerSiParDefaut says.
  void Supprimer(uint32_t ANumeroZone, bool AForcerSiParDefaut) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauZones,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace calvane
