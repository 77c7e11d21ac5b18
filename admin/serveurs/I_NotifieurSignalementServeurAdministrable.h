#pragma once

#include "foundation/invocation/InterfaceInvocable.h"

namespace calvane {

// What the administration program that serves the declaration pipe pushes to the other
// administration programs of its version when a server has started; callable before any
// session key.
#define CALVANE_METHODES_INotifieurSignalementServeurAdministrable(M) \
  M(void, SignalerDemarrageServeur)
CALVANE_INTERFACE_INVOCABLE(INotifieurSignalementServeurAdministrable, ::calvane::IInterface,
                            "{5E1C7A93-2B84-4F06-9D3A-C8B05F27E416}",
                            CALVANE_METHODES_INotifieurSignalementServeurAdministrable);

// Client kinds of the signalling pipes' interlocutors.
inline constexpr uint32_t KTypeClientSignalementServeur = 1024;
inline constexpr uint32_t KTypeClientSignalementEcoute = 512;

void EnregistrerNotifieurSignalementServeurAdministrable();

}  // namespace calvane
