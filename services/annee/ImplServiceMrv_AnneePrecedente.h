#pragma once

// The service of the previous school years of a school base. Main thread only.

#include "services/annee/ServiceMrv_AnneePrecedente.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceAnneePrecedente : public TServiceMorvex, public virtual IServiceAnneePrecedente {
  CALVANE_CLASSE(TServiceAnneePrecedente, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceAnneePrecedente)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeAnneePrecedente& AAnneePrecedente, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroAnneePrecedente) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiAnneePrecedente& Annees() const;
};

}  // namespace calvane
