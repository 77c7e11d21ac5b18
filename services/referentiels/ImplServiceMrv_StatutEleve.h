#pragma once

// The service of the pupils' statuses; a deleted status is first cleared from the active and
// previous schooling and from the national mirror. Main thread only.

#include "services/referentiels/ServiceMrv_StatutEleve.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienStatutEleve = TServiceLienMrv<IServiceStatutEleve, TXiStatutEleve>;

class TServiceStatutEleve : public TServiceLienStatutEleve, public virtual IServiceStatutEleve {
  CALVANE_CLASSE(TServiceStatutEleve, TServiceLienStatutEleve)
  CALVANE_INTERFACES(TServiceMorvex, IServiceStatutEleve)

 public:
  using TServiceLienStatutEleve::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void CreerSurModele(TypeStatutEleve& AStatutEleve, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelleLong, uint32_t& ANumeroCree) override;
  void ModifierLibelleLong(uint32_t ANumeroStatutEleve, const std::string& ALibelleLong) override;
  void ModifierLibelleCourt(uint32_t ANumeroStatutEleve, const std::string& ALibelleCourt) override;
  void ModifierCodeSconet(uint32_t ANumeroStatutEleve, const std::string& ACodeSconet) override;
  void Supprimer(uint32_t ANumeroStatutEleve) override;
  // Under OOT_AnnulerSiErreur one transaction for the whole array.
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauStatutsEleve,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace calvane
