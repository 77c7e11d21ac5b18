#pragma once

// The service of the AHE rows: plain setters, and a deletion that takes the row's teacher links
// with it. Main thread only.

#include "services/referentiels/ServiceMrv_AHE.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienAHE = TServiceLienMrv<IServiceAHE, TXiAHE>;

class TServiceAHE : public TServiceLienAHE, public virtual IServiceAHE {
  CALVANE_CLASSE(TServiceAHE, TServiceLienAHE)
  CALVANE_INTERFACES(TServiceMorvex, IServiceAHE)

 public:
  using TServiceLienAHE::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void CreerSurModele(TypeAHE& AAHE, uint32_t& ANumeroCree) override;
  void ModifierCode(uint32_t ANumeroAHE, const std::string& ACode) override;
  void ModifierLibelle(uint32_t ANumeroAHE, const std::string& ALibelle) override;
  void ModifierLibelleLong(uint32_t ANumeroAHE, const std::string& ALibelleLong) override;
  void ModifierGenre(uint32_t ANumeroAHE, TypeGenreAHE AGenre) override;
  TRef<IResultat> ModifierGenreTableau(const std::vector<uint32_t>& ATableauAHE,
                                       TypeGenreAHE AGenre,
                                       TypeOptionOperationTableau AOption) override;
  void ModifierDepuisGEP(uint32_t ANumeroAHE, bool ADepuisGEP) override;
  TRef<IResultat> ModifierDepuisGEPTableau(const std::vector<uint32_t>& ATableauAHE,
                                           bool ADepuisGEP,
                                           TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroAHE) override;
};

}  // namespace calvane
