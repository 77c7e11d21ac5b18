#pragma once

// The course history facade: each operation reaches the base's history service, looked up at
// each call, with the publisher blocked around it. Main thread only.

#include "services/cours/ServiceMrv_CoursHistorique.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TAPICoursHistorique : public TServiceMorvex, public virtual IServiceCoursHistorique {
  CALVANE_CLASSE(TAPICoursHistorique, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceCoursHistorique)

 public:
  using TServiceMorvex::TServiceMorvex;

  std::vector<uint32_t> Historiser(uint32_t ACoursModele, const TypeDomaine& ADomaineEffet,
                                   const TypeOptionsHistorisation& AOptions) override;
  void Supprimer(uint32_t ACoursHisto, const TypeDomaine& ASurDomaine, uint32_t ADeposePar,
                 bool AConserverAnnulation) override;
  uint32_t AnnulerPourHistorique(uint32_t ANumeroCours,
                                 const TypeDomaine& ADomaineAnnulation) override;
  // Refused by name: the history service has no such operation yet.
  void SupprimerLesHistorisations(const TypeDomaine& ASurDomaine) override;

 protected:
  // A local proxy: a peer never reaches the facade.
  void DeclarerProxies() override;

 private:
  TRef<IServiceCoursHistoriqueDirect> Direct() const;
};

}  // namespace calvane
