/*
 * Turns the header's method list into the invocable interface and registers its table on request.
 * GetLibelles and ReinitParamWinhttp are the two methods given an explicit value; the others are
 * left out of that list.
 */
#include "shared/administration/I_ServiceAdministrationApplicatifServeur.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceAdministrationApplicatifServeur,
                                        CALVANE_METHODES_IServiceAdministrationApplicatifServeur,
                                        (GetLibelles, 256), (ReinitParamWinhttp, 256))

void EnregistrerServiceAdministrationApplicatifServeur() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceAdministrationApplicatifServeur::Table());
}

}  // namespace calvane
