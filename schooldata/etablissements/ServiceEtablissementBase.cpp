#include "schooldata/etablissements/ServiceEtablissementBase.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceEtablissementBase,
                                        CALVANE_METHODES_IServiceEtablissementBase)

void EnregistrerServiceEtablissementBase() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceEtablissementBase::Table());
}

}  // namespace calvane
