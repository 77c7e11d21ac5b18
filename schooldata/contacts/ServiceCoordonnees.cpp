#include "schooldata/contacts/ServiceCoordonnees.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceCoordonnees, CALVANE_METHODES_IServiceCoordonnees)

void AppliquerEmailCoordonnees(TypeCoordonnees& ACoordonnees, const std::string& AEmail,
                               bool ACorrDefautEmailAutorise) {
  if (ACorrDefautEmailAutorise) {
    if (ACoordonnees.Email.empty())
      ACoordonnees.EmailAutorise = !AEmail.empty();
    else if (AEmail.empty())
      ACoordonnees.EmailAutorise = false;
  }
  ACoordonnees.Email = AEmail;
}

void EnregistrerServiceCoordonnees() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceCoordonnees::Table());
}

}  // namespace calvane
