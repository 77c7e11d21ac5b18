#pragma once

// The school's SMS-template service: the CP half plus the creation and changes with typed
// arguments; deleting a template first clears the references that school-life rows hold to
// it, each through its own service. Main thread only.

#include <vector>

#include "services/messages/ImplServiceCP_SMSType.h"
#include "services/messages/NettoyageReferences.h"
#include "services/messages/ServiceMrv_SMSType.h"

namespace calvane {

using TServicePaireEcoleSMSType = TServicePaireEcole<TServiceSMSTypeCP, IServiceSMSType>;

class TServiceSMSType : public TServicePaireEcoleSMSType {
  CALVANE_CLASSE(TServiceSMSType, TServicePaireEcoleSMSType)

 public:
  TServiceSMSType(TListeProxiesServicesInvocables& AListe, TRuzBase& ARuzBase, TBaseXi& ABase);

#define CALVANE_PP_DECLARER_OPERATION_SMS_TYPE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceSMSType(CALVANE_PP_DECLARER_OPERATION_SMS_TYPE)
#undef CALVANE_PP_DECLARER_OPERATION_SMS_TYPE

      // The cascades of a deletion, one row per field that may name a template.
      static const std::vector<TNettoyageReferences>& Nettoyages();

 protected:
  void DeclarerParametresEcole(IInfoServiceInvocable& ADescription) override;
  void TraiterAvantSuppression(uint32_t ANumero) override;
};

}  // namespace calvane
