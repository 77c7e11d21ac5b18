#pragma once

// The CP half of the sent-SMS service: the operations that only touch the row itself, over
// the tables handed to it. Main thread only.

#include "schooldata/courriers/TableMrv_SMSEnvoye.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "services/interfaces/courriers/ServiceSMSEnvoyeCP.h"
#include "services/messages/ServicePaireCP.h"

namespace calvane {

class TServiceSMSEnvoyeCP : public TServicePaireCP<IServiceSMSEnvoyeCP> {
  CALVANE_CLASSE(TServiceSMSEnvoyeCP, TServicePaireCP<IServiceSMSEnvoyeCP>)

 public:
  TServiceSMSEnvoyeCP(TListeProxiesServicesInvocables& AListe, TBaseXi& ABase,
                      TXiSMSEnvoye& ASMSEnvoyes, TXiSMSType& ASMSTypes, TRuzBase* ARuzBase)
      : TServicePaireCP(AListe, ABase, ARuzBase), FSMSEnvoyes(ASMSEnvoyes), FSMSTypes(ASMSTypes) {}

  TXiSMSEnvoye& SMSEnvoyes() const { return FSMSEnvoyes; }
  TXiSMSType& SMSTypes() const { return FSMSTypes; }

#define CALVANE_PP_DECLARER_OPERATION_SMS_ENVOYE_CP(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceSMSEnvoyeCP(CALVANE_PP_DECLARER_OPERATION_SMS_ENVOYE_CP)
#undef CALVANE_PP_DECLARER_OPERATION_SMS_ENVOYE_CP

      protected : void DeclarerParametresCP(IInfoServiceInvocable& ADescription) override;

 private:
  TXiSMSEnvoye& FSMSEnvoyes;
  TXiSMSType& FSMSTypes;
};

}  // namespace calvane
