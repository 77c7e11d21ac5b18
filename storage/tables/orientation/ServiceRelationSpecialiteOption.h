#pragma once

// The options of a speciality. The slot numbers travel on the wire.

#include <cstdint>

#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/orientation/TableMrv_RelationSpecialiteOption.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationSpecialiteOption(M)               \
  M(void, Creer, (uint32_t, ANumeroOption), (uint32_t, ANumeroSpecialite), \
    (TSortie<uint32_t>, ANumeroCree))                                      \
  M(void, Supprimer, (uint32_t, ANumeroRelationSpecialiteOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationSpecialiteOption, ::calvane::IInterface,
                            "{E5C4ECE9-F9A4-4730-942C-D220C55F440C}",
                            CALVANE_METHODES_IServiceRelationSpecialiteOption);

}  // namespace calvane
