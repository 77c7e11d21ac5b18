#pragma once

// The pupils' European credits over the base's table. Main thread only.

#include "services/notation/ServiceMrv_ECTSEleve.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceECTSEleve : public TServiceMorvex, public virtual IServiceECTSEleve {
  CALVANE_CLASSE(TServiceECTSEleve, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceECTSEleve)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(uint32_t ANumeroEleve, uint32_t ANumeroRelationPeriodeNotationService, int32_t ANbECTS,
             uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroECTSEleve, int32_t ANbECTS) override;
  void Supprimer(uint32_t ANumeroECTSEleve) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauECTSEleve,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiECTSEleve& Credits() const;
};

}  // namespace calvane
