#include "services/relations/ServicesLiens.h"

#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

void EnregistrerServicesLiens() {
  TServicesLiensMrv::PourChaque([]<class S>() {
    TRegistreInterfacesInvocables::Enregistrer(S::TypeInterface::Table());
    EnregistrerDescripteurServiceLien(S::DescripteurStatique());
  });
}

}  // namespace calvane
