#pragma once

// The service of the rows that tell, per class, the teachers of its courses outside its
// restricted teaching team and the members of that team who do not teach it, found in the
// base's list of service proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceHorsEquipePedagogiqueRestreinte(M)                                \
  M(void, Creer, (uint32_t, ANumeroProfesseur), (uint32_t, ANumeroClasse), (bool, AEstRemplacant), \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, Supprimer, (uint32_t, ANumeroHorsEquipePedagogiqueRestreinte))                           \
  M(TRef<IResultat>, SupprimerTableau,                                                             \
    (const std::vector<uint32_t>&, ATableauHorsEquipePedagogiqueRestreinte),                       \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, Purger)                                                                                  \
  M(void, AffecterPourClasse, (uint32_t, ANumeroClasse), (const std::vector<uint32_t>&, AProfsElus))
CALVANE_INTERFACE_INVOCABLE(IServiceHorsEquipePedagogiqueRestreinte, ::calvane::IInterface,
                            "{D590B778-07BE-4F65-B911-4902987B1556}",
                            CALVANE_METHODES_IServiceHorsEquipePedagogiqueRestreinte);

// Registers the interface's description; called at start-up.
void EnregistrerServiceHorsEquipePedagogiqueRestreinte();

}  // namespace calvane
