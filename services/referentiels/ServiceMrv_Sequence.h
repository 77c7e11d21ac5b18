#pragma once

// The named sequences of grid places. The slot numbers travel on the wire.

#include <cstdint>
#include <string>

#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/grille/TableMrv_Sequence.h"

namespace calvane {

#define CALVANE_METHODES_IServiceSequence(M)                                               \
  M(void, CreerSurModele, (TypeSequence&, ASequence), (TSortie<uint32_t>, ANumeroCree))    \
  M(void, Creer, (const std::string&, ACode), (uint32_t, APlaceDebut), (uint32_t, ADuree), \
    (TSortie<uint32_t>, ANumeroCree))                                                      \
  M(void, Modifier, (uint32_t, ANumeroSequence), (TypeSequence&, ASequence))               \
  M(void, Supprimer, (uint32_t, ANumeroSequence))
CALVANE_INTERFACE_INVOCABLE(IServiceSequence, ::calvane::IInterface,
                            "{AC46F093-F6C4-47CD-93CE-2805C0B0FF40}",
                            CALVANE_METHODES_IServiceSequence);

}  // namespace calvane
