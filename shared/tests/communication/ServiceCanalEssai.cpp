#include "shared/tests/communication/ServiceCanalEssai.h"

#include <chrono>
#include <future>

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
  // Answers only when its process ends: nothing ever fulfils this promise, and the bound only
  // ends a child whose test forgot to kill it.
  std::promise<void> jamais;
  jamais.get_future().wait_for(std::chrono::seconds(60));
}

void EnregistrerEssaisCommunication() {
  EnregistrerClassesExceptionSerialisable();
  EnregistrerServicesInvocables();
  EnregistrerInterlocuteurServiceCommunication();
  TRegistreInterfacesInvocables::Enregistrer(IServiceCanalEssai::Table());
}

}  // namespace calvane
