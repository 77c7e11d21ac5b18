#pragma once

// The insurance companies: creation, a renaming under the modifiability test, and a deletion that
// first takes the company off the companies and pupils that name it, through their services.
// Main thread only.

#include "services/referentiels/ServiceMrv_CompagnieAssurance.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceCompagnieAssurance : public TServiceMorvex,
                                   public virtual IServiceCompagnieAssurance {
  CALVANE_CLASSE(TServiceCompagnieAssurance, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceCompagnieAssurance)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeCompagnieAssurance& ACompagnieAssurance, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ANom, uint32_t& ANumeroCree) override;
  void ModifierNom(uint32_t ANumeroCompagnieAssurance, const std::string& ANom) override;
  void Supprimer(uint32_t ANumeroCompagnieAssurance) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauCompagnie,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
