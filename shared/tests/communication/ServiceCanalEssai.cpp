#include "shared/tests/communication/ServiceCanalEssai.h"

#include <chrono>
#include <thread>

#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/invocation/ImplServiceGestionProxies.h"
#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "shared/communication/InterlocuteurServiceCommunication.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceCanalEssai, CALVANE_METHODES_IServiceCanalEssai,
                                        (Bonjour, 256))

void TServiceCanalEssai::Echouer(const std::string& AMessage) {
  throw EListError(AMessage);
}

void TServiceCanalEssai::Bloquer() {
  std::this_thread::sleep_for(std::chrono::seconds(20));
}

void EnregistrerEssaisCommunication() {
  EnregistrerClassesExceptionSerialisable();
  EnregistrerServicesInvocables();
  EnregistrerInterlocuteurServiceCommunication();
  TRegistreInterfacesInvocables::Enregistrer(IServiceCanalEssai::Table());
}

}  // namespace calvane
