#pragma once

// The companies' professional domains: creation, renaming, and a deletion that first takes the
// domain off its companies through the companies' service. Main thread only.

#include "services/entreprises/ServiceMrv_DomaineProfessionnel.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceDomaineProfessionnel : public TServiceMorvex,
                                     public virtual IServiceDomaineProfessionnel {
  CALVANE_CLASSE(TServiceDomaineProfessionnel, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceDomaineProfessionnel)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeDomaineProfessionnel& ADomaineProfessionnel,
                      uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroDomaineProfessionnel, const std::string& ALibelle) override;
  void Supprimer(uint32_t ANumeroDomaineProfessionnel) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauDomainesProfessionnel,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
