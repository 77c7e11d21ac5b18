/*
 * Generates the implementation of INotifieurCSGrille from the same method list that declares it.
 */
#include "schooldata/grille/NotifieurCSGrille.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(INotifieurCSGrille, CALVANE_METHODES_INotifieurCSGrille)

}  // namespace calvane
