#pragma once

// The CP half of the signature service, over the signature table handed to it: creation, label
// and picture under the modifiability test, deletion under the deletable test. None opens a
// transaction of its own. Main thread only.

#include "services/messages/ServicePaireCP.h"
#include "storage/tables/courriers/ServiceSignature.h"

namespace calvane {

class TServiceSignatureCP : public TServicePaireCP<IServiceSignatureCP> {
  CALVANE_CLASSE(TServiceSignatureCP, TServicePaireCP<IServiceSignatureCP>)

 public:
  TServiceSignatureCP(TListeProxiesServicesInvocables& AListe, TBaseXi& ABase,
                      TXiSignature& ASignatures, TRuzBase* ARuzBase)
      : TServicePaireCP(AListe, ABase, ARuzBase), FSignatures(ASignatures) {}

  TXiSignature& Signatures() const { return FSignatures; }

#define CALVANE_PP_DECLARER_OPERATION_SIGNATURE_CP(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceSignatureCP(CALVANE_PP_DECLARER_OPERATION_SIGNATURE_CP)
#undef CALVANE_PP_DECLARER_OPERATION_SIGNATURE_CP

      protected : void DeclarerParametresCP(IInfoServiceInvocable& ADescription) override;

 private:
  TXiSignature& FSignatures;
};

}  // namespace calvane
