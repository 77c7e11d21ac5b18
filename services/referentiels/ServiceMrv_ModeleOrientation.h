#pragma once

// The display models of the orientation statistics; the predefined models can be rewritten
// whole but never deleted. The slot numbers travel on the wire.

#include <cstdint>
#include <string>

#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/orientation/TableMrv_ModeleOrientation.h"

namespace calvane {

#define CALVANE_METHODES_IServiceModeleOrientation(M)                              \
  M(void, CreerSurModele, (TypeModeleOrientation&, AModeleOrientation),            \
    (TSortie<uint32_t>, ANumeroCree))                                              \
  M(void, Creer, (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, Modifier, (uint32_t, ANumeroModeleOrientation),                          \
    (TypeModeleOrientation&, AModeleOrientation))                                  \
  M(void, Supprimer, (uint32_t, ANumeroModeleOrientation))
CALVANE_INTERFACE_INVOCABLE(IServiceModeleOrientation, ::calvane::IInterface,
                            "{97485690-254D-423B-A2D9-1746E99BFC70}",
                            CALVANE_METHODES_IServiceModeleOrientation);

}  // namespace calvane
