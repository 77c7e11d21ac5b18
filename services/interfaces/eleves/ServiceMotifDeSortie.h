#pragma once

// The service of the motives for which pupils left the school, found in the base's list of
// service proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/invocation/TypeParametre.h"
#include "schooldata/eleves/TableMrv_MotifDeSortie.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceMotifDeSortie(M)                                                  \
  M(void, CreerSurModele, (TypeMotifDeSortie&, AMotifDeSortie), (TSortie<uint32_t>, ANumeroCree))  \
  M(void, Creer, (const std::string&, ALibelleLong), (TSortie<uint32_t>, ANumeroCree))             \
  M(void, ModifierLibelleLong, (uint32_t, ANumeroMotifDeSortie),                                   \
    (const std::string&, ALibelleLong))                                                            \
  M(void, ModifierLibelleCourt, (uint32_t, ANumeroMotifDeSortie),                                  \
    (const std::string&, ALibelleCourt))                                                           \
  M(void, ModifierCodeSconet, (uint32_t, ANumeroMotifDeSortie), (const std::string&, ACodeSconet)) \
  M(void, Supprimer, (uint32_t, ANumeroMotifDeSortie))                                             \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauMotifs),             \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceMotifDeSortie, ::calvane::IInterface,
                            "{D4AEF15E-0E58-4D31-A5FE-23F3E2254DEA}",
                            CALVANE_METHODES_IServiceMotifDeSortie);

// Registers the interface's description; called at start-up.
void EnregistrerServiceMotifDeSortie();

}  // namespace calvane
