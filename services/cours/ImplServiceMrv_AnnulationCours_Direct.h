#pragma once

// The record-level service of the cancellations of courses, over the base's cancellation
// table; each operation on one row runs in a transaction of its own. Main thread only.

#include "services/cours/ImplServiceMrv_AccesCours_Direct.h"
#include "services/cours/ServiceMrv_AnnulationCours_Direct.h"

namespace calvane {

class TServiceAnnulationCoursDirect : public TServiceAccesCoursDirect,
                                      public virtual IServiceAnnulationCoursDirect {
  CALVANE_CLASSE(TServiceAnnulationCoursDirect, TServiceAccesCoursDirect)
  CALVANE_INTERFACES(TServiceAccesCoursDirect, IServiceAnnulationCoursDirect)

 public:
  using TServiceAccesCoursDirect::TServiceAccesCoursDirect;

  void Creer(uint32_t ANumeroCours, TypeCauseAnnulationCours AGenreCauseAnnulation,
             uint32_t ANumeroCauseAnnulation, const TypeDomaine& ADomaineAnnulation,
             uint32_t& ANumeroCree) override;
  void ModifierDomaine(uint32_t ANumeroAnnulationCours, const TypeDomaine& ADomaineEnleve,
                       const TypeDomaine& ADomaineAjoute) override;
  TRef<IResultat> ModifierDomaineTableau(const std::vector<uint32_t>& ATableauAnnulations,
                                         const TypeDomaine& ADomaineEnleve,
                                         const TypeDomaine& ADomaineAjoute,
                                         TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroAnnulationCours) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauAnnulations,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiAnnulationCours& Annulations() const;
  // The replacement requests of the cancellation on ASemaines (all of them when null).
  void SupprimerDemandes(uint32_t AAnnulation, const TypeDomaine* ASemaines);
  // The label the course bears on every week of ASemaines, 0 when a week has none or another.
  uint32_t EtiquetteUniqueSurDomaine(uint32_t ACours, const TypeDomaine& ASemaines) const;
  // The course's labels on ASemaines go where it is no longer cancelled; nothing on a base
  // without the label service.
  void SupprimerEtiquettesSiNonAnnule(uint32_t ACours, const TypeDomaine& ASemaines);
  // AOperation on each row in one transaction; a failure ends it under OOT_AnnulerSiErreur,
  // and is reported with its row under the other options.
  template <class F>
  TRef<IResultat> SurTableau(const std::vector<uint32_t>& ATableau,
                             TypeOptionOperationTableau AOption, F&& AOperation);
};

}  // namespace calvane
