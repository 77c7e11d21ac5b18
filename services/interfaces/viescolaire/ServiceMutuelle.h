#pragma once

// The service of the pupils' mutual insurers, found in the base's list of service proxies. The
// slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/invocation/TypeParametre.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceMutuelle(M)                                              \
  M(void, Creer, (const std::string&, ANom), (TSortie<uint32_t>, ANumeroCree))            \
  M(void, ModifierNom, (uint32_t, ANumeroMutuelle), (const std::string&, ANom))           \
  M(void, Supprimer, (uint32_t, ANumeroMutuelle))                                         \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauMutuelles), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceMutuelle, ::calvane::IInterface,
                            "{FA0AE06F-C5B4-4F24-8C9C-2B4D401963F4}",
                            CALVANE_METHODES_IServiceMutuelle);

// Registers the interface's description; called at start-up.
void EnregistrerServiceMutuelle();

}  // namespace calvane
