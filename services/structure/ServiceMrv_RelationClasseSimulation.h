#pragma once

// Which classes take part in a simulation. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/invocation/InterfaceInvocable.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationClasseSimulation(M)               \
  M(void, Creer, (uint32_t, ANumeroCLasse), (uint32_t, ANumeroSimulation), \
    (TSortie<uint32_t>, ANumeroCree))                                      \
  M(void, Supprimer, (uint32_t, ANumeroRelationClasseSimulation))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationClasseSimulation, ::calvane::IInterface,
                            "{771D3F3F-7911-4816-AB3A-094EACBCE018}",
                            CALVANE_METHODES_IServiceRelationClasseSimulation);

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationClasseSimulation();

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationClasseSimulation();

}  // namespace calvane
