/*
 * Puts the sub-family interface on top of the common service base, with the table looked up
 * through the base on each call.
 */
#pragma once

// The sub-families of the families over the base's table. Main thread only.

#include "services/familles/ServiceMrv_SousFamille.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceSousFamille : public TServiceMorvex, public virtual IServiceSousFamille {
  CALVANE_CLASSE(TServiceSousFamille, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceSousFamille)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(const std::string& ANom, uint32_t ANumeroFamille, uint32_t& ANumeroCree) override;
  void ModifierNom(uint32_t ANumeroSousFamille, const std::string& ANom) override;
  // Also deletes the memberships of the sub-family, so callers need not empty it first.
  void Supprimer(uint32_t ANumeroSousFamille) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauSousFamilles,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  // Must follow the interface's method and parameter names, which the implementation repeats as
  // strings.
  void DeclarerProxies() override;

 private:
  TXiSousFamille& SousFamilles() const;
};

}  // namespace calvane
