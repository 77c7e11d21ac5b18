#pragma once

// The service of the symptoms; a deleted symptom's links with the visits go first, the visits stay.
// Main thread only.

#include "services/referentiels/ServiceMrv_SymptomeMedical.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienSymptomeMedical = TServiceLienMrv<IServiceSymptomeMedical, TXiSymptomeMedical>;

class TServiceSymptomeMedical : public TServiceLienSymptomeMedical,
                                public virtual IServiceSymptomeMedical {
  CALVANE_CLASSE(TServiceSymptomeMedical, TServiceLienSymptomeMedical)
  CALVANE_INTERFACES(TServiceMorvex, IServiceSymptomeMedical)

 public:
  using TServiceLienSymptomeMedical::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void CreerSurModele(TypeSymptomeMedical& ASymptomeMedical, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroSymptomeMedical, const std::string& ALibelle) override;
  void Supprimer(uint32_t ANumeroSymptomeMedical) override;
  // Under OOT_AnnulerSiErreur one transaction for the whole array.
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauSymptomesMedicals,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace calvane
