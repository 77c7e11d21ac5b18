#pragma once

// The comments a class council may add to an orientation opinion. The slot numbers travel on
// the wire.

#include <cstdint>
#include <string>

#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/orientation/TableMrv_CommentaireOrientation.h"

namespace calvane {

#define CALVANE_METHODES_IServiceCommentaireOrientation(M)                                     \
  M(void, Creer, (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree))             \
  M(void, Modifier, (uint32_t, ANumeroCommentaireOrientation), (const std::string&, ALibelle)) \
  M(void, ModifierSurModele, (uint32_t, ANumeroCommentaireOrientation),                        \
    (TypeCommentaireOrientation&, ACommentaireOrientation))                                    \
  M(void, Supprimer, (uint32_t, ANumeroCommentaireOrientation))
CALVANE_INTERFACE_INVOCABLE(IServiceCommentaireOrientation, ::calvane::IInterface,
                            "{E43D61AA-715A-49CB-AACC-4733643B7699}",
                            CALVANE_METHODES_IServiceCommentaireOrientation);

// Registers the interface's description; called at start-up.
void EnregistrerServiceCommentaireOrientation();

}  // namespace calvane
