#pragma once

// The history service of a school base over its substitute and cancellation services: a
// course changed from a date keeps, on the weeks before, history courses that copy it and a
// history cancellation on the past weeks on which it was not given. Main thread only.

#include "services/cours/ImplServiceMrv_AccesCours_Direct.h"
#include "services/cours/ServiceMrv_CoursHistorique_Direct.h"

namespace calvane {

class TXiAnnulationCours;

class TServiceCoursHistoriqueDirect : public TServiceAccesCoursDirect,
                                      public virtual IServiceCoursHistoriqueDirect {
  CALVANE_CLASSE(TServiceCoursHistoriqueDirect, TServiceAccesCoursDirect)
  CALVANE_INTERFACES(TServiceAccesCoursDirect, IServiceCoursHistoriqueDirect)

 public:
  using TServiceAccesCoursDirect::TServiceAccesCoursDirect;

  std::vector<uint32_t> Historiser(uint32_t ANumeroCoursModele, const TypeDomaine& ADomaineEffet,
                                   const TypeOptionsHistorisation& AOptions) override;
  void Supprimer(uint32_t ANumeroCoursHisto, const TypeDomaine& ASurDomaine,
                 uint32_t ANumeroDeposant, bool AConserverAnnulation) override;
  uint32_t AnnulerPourHistorique(uint32_t ANumeroCoursNormal,
                                 const TypeDomaine& ADomaineAnnulation) override;
  void RendreHistorique(uint32_t ANumeroCoursNormal, const TypeDomaine& ADomaineValide) override;
  void SupprimerLesHistorisations(const TypeDomaine& ASurDomaine) override;

 protected:
  void DeclarerProxies() override;

 private:
  // The weeks of ADomaine that the course's history courses and history cancellation hold.
  TypeDomaine DomaineDejaHistorise(uint32_t ACours, const TypeDomaine& ADomaine);
  // Removes the normal course's history courses and history cancellation on ADomaine; the
  // course gets its place back there.
  void SupprimerHistorisationsDeCours(uint32_t ACours, const TypeDomaine& ADomaine);
  TXiAnnulationCours& Annulations() const;
};

}  // namespace calvane
