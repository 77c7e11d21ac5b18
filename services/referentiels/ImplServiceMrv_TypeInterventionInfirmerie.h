#pragma once

// The service of the kinds of intervention; a deleted kind is first cleared from the visits. Main
// thread only.

#include "services/referentiels/ServiceMrv_TypeInterventionInfirmerie.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienTypeInterventionInfirmerie =
    TServiceLienMrv<IServiceTypeInterventionInfirmerie, TXiTypeInterventionInfirmerie>;

class TServiceTypeInterventionInfirmerie : public TServiceLienTypeInterventionInfirmerie,
                                           public virtual IServiceTypeInterventionInfirmerie {
  CALVANE_CLASSE(TServiceTypeInterventionInfirmerie, TServiceLienTypeInterventionInfirmerie)
  CALVANE_INTERFACES(TServiceMorvex, IServiceTypeInterventionInfirmerie)

 public:
  using TServiceLienTypeInterventionInfirmerie::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void CreerSurModele(TypeTypeInterventionInfirmerie& ATypeInterventionInfirmerie,
                      uint32_t& ANumeroCree) override;
  // Always a user's kind, whatever the table's default.
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroTypeInterventionInfirmerie,
                       const std::string& ALibelle) override;
  void Supprimer(uint32_t ANumeroTypeInterventionInfirmerie) override;
  // Under OOT_AnnulerSiErreur one transaction for the whole array.
  TRef<IResultat> SupprimerTableau(
      const std::vector<uint32_t>& ATableauTypesInterventionsInfirmerie,
      TypeOptionOperationTableau AOption) override;
};

}  // namespace calvane
