#pragma once

// The school's sent-SMS service: the CP half plus the creation, which gives each message a
// unique identifier, and the clean-up of the people that are deleted. Main thread only.

#include <functional>

#include "services/interfaces/courriers/ServiceSMSEnvoye.h"
#include "services/messages/ImplServiceCP_SMSEnvoye.h"

namespace calvane {

using TServicePaireEcoleSMSEnvoye = TServicePaireEcole<TServiceSMSEnvoyeCP, IServiceSMSEnvoye>;

class TServiceSMSEnvoye : public TServicePaireEcoleSMSEnvoye {
  CALVANE_CLASSE(TServiceSMSEnvoye, TServicePaireEcoleSMSEnvoye)

 public:
  TServiceSMSEnvoye(TListeProxiesServicesInvocables& AListe, TRuzBase& ARuzBase, TBaseXi& ABase);

  // The clock whose local time starts a generated identifier; the system's when unset.
  void SetMaintenant(std::function<TDateTime()> AMaintenant) {
    FMaintenant = std::move(AMaintenant);
  }

#define CALVANE_PP_DECLARER_OPERATION_SMS_ENVOYE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceSMSEnvoye(CALVANE_PP_DECLARER_OPERATION_SMS_ENVOYE)
#undef CALVANE_PP_DECLARER_OPERATION_SMS_ENVOYE

      // "yymmddhhnnss" of the moment followed by the number in ten digits.
      static std::string PNSMIDDe(TDateTime AMoment, uint32_t ANombre);

 protected:
  void DeclarerParametresEcole(IInfoServiceInvocable& ADescription) override;

 private:
  std::function<TDateTime()> FMaintenant;
};

}  // namespace calvane
