#pragma once

// The working level of the cancellations of courses: one row per course and cause, extended
// or shrunk through the record-level cancellation service of the base. Main thread only.

#include "services/cours/ImplServiceMrv_AccesCours_Direct.h"
#include "services/cours/ServiceMrv_AnnulationCours.h"

namespace calvane {

struct IServiceAnnulationCoursDirect;

class TServiceAnnulationCours : public TServiceAccesCoursDirect,
                                public virtual IServiceAnnulationCours {
  CALVANE_CLASSE(TServiceAnnulationCours, TServiceAccesCoursDirect)
  CALVANE_INTERFACES(TServiceAccesCoursDirect, IServiceAnnulationCours)

 public:
  using TServiceAccesCoursDirect::TServiceAccesCoursDirect;

  void AjouterPourLeCours(uint32_t ANumeroCours, TypeCauseAnnulationCours AGenreCauseAnnulation,
                          uint32_t ANumeroCauseAnnulation,
                          const TypeDomaine& ADomaineAnnulation) override;
  void EnleverPourLeCours(uint32_t ANumeroCours, TypeCauseAnnulationCours AGenreCauseAnnulation,
                          uint32_t ANumeroCauseAnnulation,
                          const TypeDomaine& ADomaineAnnulation) override;
  void SupprimerToutesSurDomaine(const TypeDomaine& ADomaine) override;
  void DeclarerPreventive(uint32_t ANumeroCours, const TypeDomaine& ADomaineAnnulation) override;
  void SupprimerPreventives() override;
  void TransformerEnManuelLesDuesAuxAbsences() override;

 protected:
  void DeclarerProxies() override;

 private:
  TRef<IServiceAnnulationCoursDirect> Direct() const;
  TXiAnnulationCours& Annulations() const;
};

}  // namespace calvane
