#pragma once

// The service of the links between a school-life convocation and the events that caused it,
// found in the base's list of service proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/invocation/TypeParametre.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaireEvenement.h"

namespace calvane {

#define CALVANE_METHODES_IServiceConvocationVieScolaireEvenement(M)                         \
  M(void, CreerEvenementVSSurModele,                                                        \
    (TypeConvocationVieScolaireEvenement&, AEvenementConvocationVS),                        \
    (TSortie<uint32_t>, ANumeroCree))                                                       \
  M(void, ModifierEvenementVSSurModele, (uint32_t, ANumeroConvocationVieScolaireEvenement), \
    (const TypeConvocationVieScolaireEvenement&, AEvenementConvocationVS))                  \
  M(void, SupprimerEvenementVS, (uint32_t, ANumeroConvocationVieScolaireEvenement))         \
  M(TRef<IResultat>, SupprimerTableauEvenementVS,                                           \
    (const std::vector<uint32_t>&, ATableauEvenementsConvocationVS),                        \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceConvocationVieScolaireEvenement, ::calvane::IInterface,
                            "{4CA9EDCD-45A2-44D9-A3C8-21AF50F076C9}",
                            CALVANE_METHODES_IServiceConvocationVieScolaireEvenement);

// Registers the interface's description; called at start-up.
void EnregistrerServiceConvocationVieScolaireEvenement();

}  // namespace calvane
