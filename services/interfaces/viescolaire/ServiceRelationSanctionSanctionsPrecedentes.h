#pragma once

// The service of the links from a sanction to the earlier sanctions whose suspension it
// revokes, found in the base's list of service proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/viescolaire/TableMrv_RelationSanctionSanctionsPrecedentes.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationSanctionSanctionsPrecedentes(M)                \
  M(void, CreerSurModele,                                                               \
    (TypeRelationSanctionSanctionsPrecedentes&, ARelationSanctionSanctionsPrecedentes), \
    (TSortie<uint32_t>, ANumeroCree))                                                   \
  M(void, Creer, (uint32_t, ANumeroSanction), (uint32_t, ANumeroSanctionPrecedente),    \
    (TSortie<uint32_t>, ANumeroCree))                                                   \
  M(void, Supprimer, (uint32_t, ANumeroRelationSanctionSanctionsPrecedentes))           \
  M(void, SupprimerTableau,                                                             \
    (const std::vector<uint32_t>&, ATableauRelationsSanctionSanctionsPrecedentes),      \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationSanctionSanctionsPrecedentes, ::calvane::IInterface,
                            "{DFDEEF86-6CB0-4300-A0B7-768FC93E918C}",
                            CALVANE_METHODES_IServiceRelationSanctionSanctionsPrecedentes);

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationSanctionSanctionsPrecedentes();

}  // namespace calvane
