#pragma once

// The school's signature service: the CP half over the school base's signature table, whose
// deletion it also offers by its own name. Main thread only.

#include "services/referentiels/ImplServiceCP_Signature.h"

namespace calvane {

using TServicePaireEcoleSignature = TServicePaireEcole<TServiceSignatureCP, IServiceSignature>;

class TServiceSignature : public TServicePaireEcoleSignature {
  CALVANE_CLASSE(TServiceSignature, TServicePaireEcoleSignature)

 public:
  TServiceSignature(TListeProxiesServicesInvocables& AListe, TRuzBase& ARuzBase, TBaseXi& ABase);

  // The same as the CP deletion, on the same row.
  void Supprimer(uint32_t ANumeroSignature) override;

 protected:
  void DeclarerParametresEcole(IInfoServiceInvocable& ADescription) override;
};

}  // namespace calvane
