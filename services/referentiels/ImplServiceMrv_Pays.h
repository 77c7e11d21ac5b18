#pragma once

// The service of the countries. Main thread only.

#include "services/referentiels/ServiceMrv_Pays.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienPays = TServiceLienMrv<IServicePays, TXiPays>;

class TServicePays : public TServiceLienPays, public virtual IServicePays {
  CALVANE_CLASSE(TServicePays, TServiceLienPays)
  CALVANE_INTERFACES(TServiceMorvex, IServicePays)

 public:
  using TServiceLienPays::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void Creer(const std::string& ANom, const std::string& ANationalite, const std::string& ACode,
             uint32_t& ANumeroCree) override;
  void ModifierNom(uint32_t ANumeroPays, const std::string& ANom) override;
  void ModifierNationalite(uint32_t ANumeroPays, const std::string& ANationalite) override;
  void ModifierCode(uint32_t ANumeroPays, const std::string& ACode) override;
  // One transaction: every row naming the country loses it, then the country goes.
  void Supprimer(uint32_t ANumeroPays) override;
};

}  // namespace calvane
