#include "services/notation/ServiceMrv_NoteExamen.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceNoteExamen, CALVANE_METHODES_IServiceNoteExamen)

void EnregistrerServiceNoteExamen() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceNoteExamen::Table());
}

}  // namespace calvane
