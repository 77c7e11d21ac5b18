#pragma once

// The service of the guardians' situations. Main thread only.

#include "services/referentiels/ServiceMrv_Situation.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienSituation = TServiceLienMrv<IServiceSituation, TXiSituation>;

class TServiceSituation : public TServiceLienSituation, public virtual IServiceSituation {
  CALVANE_CLASSE(TServiceSituation, TServiceLienSituation)
  CALVANE_INTERFACES(TServiceMorvex, IServiceSituation)

 public:
  using TServiceLienSituation::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void CreerSurModele(TypeSituation& ASituation, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelleLong, const std::string& ALibelleCourt,
             uint32_t& ANumeroCree) override;
  void ModifierLibelleLong(uint32_t ANumeroSituation, const std::string& ALibelleLong) override;
  void ModifierLibelleCourt(uint32_t ANumeroSituation, const std::string& ALibelleCourt) override;
  void ModifierCodeSconet(uint32_t ANumeroSituation, const std::string& ACodeSconet) override;
  void Supprimer(uint32_t ANumeroSituation) override;
};

}  // namespace calvane
