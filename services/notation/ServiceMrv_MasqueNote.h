#pragma once

// The mask of a pupil's grade: a value shown in place of the grade's own. The slot numbers
// travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/notes/Note.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

#define CALVANE_METHODES_IServiceMasqueNote(M)                              \
  M(void, Creer, (uint32_t, ANumeroNoteDEleve), (TypeNote, AMasque),        \
    (TSortie<uint32_t>, ANumeroCree))                                       \
  M(void, Modifier, (uint32_t, ANumeroMasqueNote), (TypeNote, AMasqueNote)) \
  M(void, Supprimer, (uint32_t, ANumeroMasqueNote))
CALVANE_INTERFACE_INVOCABLE(IServiceMasqueNote, ::calvane::IInterface,
                            "{C6E8F2E0-4E82-4FD3-AE55-E98F3D11A387}",
                            CALVANE_METHODES_IServiceMasqueNote);

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceMasqueNote();

// Registers the interface's description; called at start-up.
void EnregistrerServiceMasqueNote();

}  // namespace calvane
