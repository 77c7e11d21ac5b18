#pragma once

// The school base's letterheads: those of the header service, and a deletion that first hands
// every establishment using the header the main one, all or nothing. Main thread only.

#include "services/partenaires/ImplServiceMrv_EnteteCP.h"

namespace calvane {

class TServiceEntete : public TServiceEnteteCP, public virtual IServiceEntete {
  CALVANE_CLASSE(TServiceEntete, TServiceEnteteCP)
  CALVANE_INTERFACES(TServiceEnteteCP, IServiceEntete)

 public:
  // Over the base's header table.
  TServiceEntete(TListeProxiesServicesInvocables& AListe, TBaseXi& ABase,
                 TRuzBase* ARuzBase = nullptr);

  void Supprimer(uint32_t ANumeroEntete) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauEntetes,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
