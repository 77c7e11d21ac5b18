#include "application/bases/FabriquesServicesMessagesMrv.h"

#include "application/bases/FabriqueServiceSurTableMrv.h"
#include "schooldata/courriers/TableMrv_SMSEnvoye.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "services/messages/ImplServiceMrv_SMSEnvoye.h"
#include "services/messages/ImplServiceMrv_SMSType.h"
#include "services/messages/ServicesMessages.h"

namespace calvane {

void EnregistrerFabriquesServicesMessagesMrv() {
  EnregistrerServicesMessages();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceSMSEnvoye", &CreerServiceSurTableMrv<TServiceSMSEnvoye, TXiSMSEnvoye>,
      {InterfaceServiceLocalMrv<IServiceSMSEnvoye>("IServiceSMSEnvoye")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceSMSType", &CreerServiceSurTableMrv<TServiceSMSType, TXiSMSType>,
      {InterfaceServiceLocalMrv<IServiceSMSType>("IServiceSMSType")});
}

}  // namespace calvane
