/*
 * Declares two calls, one to link a speciality to a host establishment and one to delete the link
 * by its number, from a list that the .cpp file expands again to implement them.
 */
#pragma once

// The host establishments of a speciality. The slot numbers travel on the wire.

#include <cstdint>

#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/orientation/TableMrv_RelationSpecialiteEtablissement.h"

namespace calvane {

// Creer takes the speciality first and the establishment second, and the compiler cannot tell the
// two uint32_t numbers apart.
#define CALVANE_METHODES_IServiceRelationSpecialiteEtablissement(M)                      \
  M(void, Creer, (uint32_t, ANumeroSpecialite), (uint32_t, ANumeroEtablissementAccueil), \
    (TSortie<uint32_t>, ANumeroCree))                                                    \
  M(void, Supprimer, (uint32_t, ANumeroRelationSpecialiteEtablissement))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationSpecialiteEtablissement, ::calvane::IInterface,
                            "{466BCA5D-84DE-4D32-81ED-9DCF591D79B1}",
                            CALVANE_METHODES_IServiceRelationSpecialiteEtablissement);

}  // namespace calvane
