#pragma once

// The CP half of the e-mail-template service, over the table handed to it: label, subject, text,
// deletion. Main thread only.

#include "schooldata/courriers/TableCP_MailType.h"
#include "services/courriers/ServiceMrv_MailType.h"
#include "services/messages/ServicePaireCP.h"

namespace calvane {

class TServiceMailTypeCP : public TServicePaireCP<IServiceMailTypeCP> {
  CALVANE_CLASSE(TServiceMailTypeCP, TServicePaireCP<IServiceMailTypeCP>)

 public:
  TServiceMailTypeCP(TListeProxiesServicesInvocables& AListe, TBaseXi& ABase,
                     TXiMailTypeCP& AMailsTypes, TRuzBase* ARuzBase)
      : TServicePaireCP(AListe, ABase, ARuzBase), FMailsTypes(AMailsTypes) {}

  TXiMailTypeCP& MailsTypes() const { return FMailsTypes; }

#define CALVANE_PP_DECLARER_OPERATION_MAIL_TYPE_CP(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceMailTypeCP(CALVANE_PP_DECLARER_OPERATION_MAIL_TYPE_CP)
#undef CALVANE_PP_DECLARER_OPERATION_MAIL_TYPE_CP

      protected : void DeclarerParametresCP(IInfoServiceInvocable& ADescription) override;

 private:
  TXiMailTypeCP& FMailsTypes;
};

}  // namespace calvane
