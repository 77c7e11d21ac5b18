#include "application/bases/FabriquesServicesMessagesMrv.h"

#include "application/bases/FabriqueServiceSurTableMrv.h"
#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"
#include "schooldata/courriers/TableMrv_MailType.h"
#include "schooldata/courriers/TableMrv_SMSEnvoye.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "services/courriers/ImplServiceMrv_LettreEnvoyee.h"
#include "services/courriers/ImplServiceMrv_LettreType.h"
#include "services/courriers/ImplServiceMrv_MailType.h"
#include "services/courriers/ServicesCourriers.h"
#include "services/messages/ImplServiceMrv_SMSEnvoye.h"
#include "services/messages/ImplServiceMrv_SMSType.h"
#include "services/messages/ServicesMessages.h"

namespace calvane {

void EnregistrerFabriquesServicesMessagesMrv() {
  EnregistrerServicesMessages();
  EnregistrerServicesCourriers();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceMailType", &CreerServiceSurTableMrv<TServiceMailType, TXiMailType>,
      {InterfaceServiceLocalMrv<IServiceMailType>("IServiceMailType")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceLettreEnvoyee", &CreerServiceSurTableMrv<TServiceLettreEnvoyee, TXiLettreEnvoyee>,
      {InterfaceServiceLocalMrv<IServiceLettreEnvoyee>("IServiceLettreEnvoyee"),
       InterfaceServiceLocalMrv<IServiceLettreEnvoyeeServeur>("IServiceLettreEnvoyeeServeur"),
       {"IServiceLettreEnvoyeeLocal", IServiceLettreEnvoyeeLocal::IID}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceLettreType", &CreerServiceSurTableMrv<TServiceLettreType, TXiLettreType>,
      {InterfaceServiceLocalMrv<IServiceLettreType>("IServiceLettreType"),
       InterfaceServiceLocalMrv<IServiceLettreTypeServeur>("IServiceLettreTypeServeur")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceSMSEnvoye", &CreerServiceSurTableMrv<TServiceSMSEnvoye, TXiSMSEnvoye>,
      {InterfaceServiceLocalMrv<IServiceSMSEnvoye>("IServiceSMSEnvoye")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceSMSType", &CreerServiceSurTableMrv<TServiceSMSType, TXiSMSType>,
      {InterfaceServiceLocalMrv<IServiceSMSType>("IServiceSMSType")});
}

}  // namespace calvane
