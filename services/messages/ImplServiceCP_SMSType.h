/*
 * Declares the service that edits SMS templates, generating its operations from the interface's
 * own method list.
 */
#pragma once

// The CP half of the SMS-template service, over the template table handed to it. Main
// thread only.

#include "schooldata/courriers/TableMrv_SMSType.h"
#include "services/messages/ServiceCP_SMSType.h"
#include "services/messages/ServicePaireCP.h"

namespace calvane {

class TServiceSMSTypeCP : public TServicePaireCP<IServiceSMSTypeCP> {
  CALVANE_CLASSE(TServiceSMSTypeCP, TServicePaireCP<IServiceSMSTypeCP>)

 public:
  TServiceSMSTypeCP(TListeProxiesServicesInvocables& AListe, TBaseXi& ABase,
                    TXiSMSTypeCP& ASMSTypes, TRuzBase* ARuzBase)
      : TServicePaireCP(AListe, ABase, ARuzBase), FSMSTypes(ASMSTypes) {}

  TXiSMSTypeCP& SMSTypes() const { return FSMSTypes; }

// The interface's list macro expands this once for each operation. An operation added to that list
// is thus declared here as an override by itself and still needs a body.
#define CALVANE_PP_DECLARER_OPERATION_SMS_TYPE_CP(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceSMSTypeCP(CALVANE_PP_DECLARER_OPERATION_SMS_TYPE_CP)
#undef CALVANE_PP_DECLARER_OPERATION_SMS_TYPE_CP

      protected : void DeclarerParametresCP(IInfoServiceInvocable& ADescription) override;

 private:
  // Held by reference, not owned: the table must outlive the service.
  TXiSMSTypeCP& FSMSTypes;
};

}  // namespace calvane
