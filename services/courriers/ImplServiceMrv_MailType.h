#pragma once

// The school's e-mail-template service: the CP half plus the creation and the whole change with
// typed arguments; a template made or changed here is the timetabling product's. Main thread
// only.

#include "services/courriers/ImplServiceCP_MailType.h"

namespace calvane {

using TServicePaireEcoleMailType = TServicePaireEcole<TServiceMailTypeCP, IServiceMailType>;

class TServiceMailType : public TServicePaireEcoleMailType {
  CALVANE_CLASSE(TServiceMailType, TServicePaireEcoleMailType)

 public:
  TServiceMailType(TListeProxiesServicesInvocables& AListe, TRuzBase& ARuzBase, TBaseXi& ABase);

#define CALVANE_PP_DECLARER_OPERATION_MAIL_TYPE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceMailType(CALVANE_PP_DECLARER_OPERATION_MAIL_TYPE)
#undef CALVANE_PP_DECLARER_OPERATION_MAIL_TYPE

      protected : void DeclarerParametresEcole(IInfoServiceInvocable& ADescription) override;
};

}  // namespace calvane
