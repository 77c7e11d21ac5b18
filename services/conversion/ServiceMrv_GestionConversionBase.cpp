#include "services/conversion/ServiceMrv_GestionConversionBase.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceGestionConversionBase,
                                        CALVANE_METHODES_IServiceGestionConversionBase)

void EnregistrerServiceGestionConversionBase() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceGestionConversionBase::Table());
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionCoursNonAnuelSurChgtPremJour>();
}

}  // namespace calvane
