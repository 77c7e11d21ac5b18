#pragma once

// The grade of one pupil in one assessment, with its display mask (the mask value -2 means
// none), and on request the assessment's average again. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/notes/Note.h"

namespace calvane {

#define CALVANE_METHODES_IServiceNoteDEleve(M)                                                   \
  M(void, Creer, (TypeNote, ANote), (TypeNote, AMasque), (uint32_t, ANumeroEleve),               \
    (uint32_t, ANumeroDevoir), (bool, AMAJDevoir), (TSortie<uint32_t>, ANumeroCree))             \
  M(void, ModifierValeur, (uint32_t, ANumeroNoteDEleve), (TypeNote, ANote), (TypeNote, AMasque), \
    (bool, AMAJDevoir))                                                                          \
  M(void, Supprimer, (uint32_t, ANumeroNoteDEleve), (bool, AAvecMAJDevoir))
CALVANE_INTERFACE_INVOCABLE(IServiceNoteDEleve, ::calvane::IInterface,
                            "{0C3B71C8-C25E-4056-B9BF-B903F4872B06}",
                            CALVANE_METHODES_IServiceNoteDEleve);

// Registers the interface's description; called at start-up.
void EnregistrerServiceNoteDEleve();

}  // namespace calvane
