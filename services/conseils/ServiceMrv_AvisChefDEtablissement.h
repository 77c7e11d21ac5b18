/*
 * Declares an invocable interface from a single macro list, which the declaration here and the
 * implementation in the .cpp both expand, so the two cannot disagree on signatures or order.
 * Records are created from a model, then addressed by number to be changed whole, changed one
 * field at a time, or deleted.
 */
#pragma once

// The opinions of the head of school given in the pupils' brevet records. The slot numbers
// travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/notation/TableMrv_AvisChefDEtablissement.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Each entry gives the return type, the name, then one (type, name) pair per parameter; TSortie
// marks a value handed back to the caller. No entry states its slot, so keep the order: inserting
// one in the middle would shift those after it.
#define CALVANE_METHODES_IServiceAvisChefDEtablissement(M)                                 \
  M(void, CreerSurModele, (TypeAvisChefDEtablissement&, AAvisChefDEtablissement),          \
    (TSortie<uint32_t>, ANumeroCree))                                                      \
  M(void, ModifierSurModele, (uint32_t, ANumeroAvisChefDEtablissement),                    \
    (TypeAvisChefDEtablissement&, AAvisChefDEtablissement))                                \
  M(void, ModifierLibelle, (uint32_t, ANumeroAvisChefDEtablissement),                      \
    (const std::string&, ALibelle))                                                        \
  M(void, ModifierOrdre, (uint32_t, ANumeroAvisChefDEtablissement), (int32_t, AOrdre))     \
  M(void, ModifierActivation, (uint32_t, ANumeroAvisChefDEtablissement), (bool, AActiver)) \
  M(void, Supprimer, (uint32_t, ANumeroAvisChefDEtablissement))                            \
  M(TRef<IResultat>, SupprimerTableau,                                                     \
    (const std::vector<uint32_t>&, ATableauAvisChefDEtablissement),                        \
    (TypeOptionOperationTableau, AOption))
// The GUID identifies the interface, so it must stay unchanged for existing callers.
CALVANE_INTERFACE_INVOCABLE(IServiceAvisChefDEtablissement, ::calvane::IInterface,
                            "{5D18714C-9716-4007-B111-768B5349A1A9}",
                            CALVANE_METHODES_IServiceAvisChefDEtablissement);

// Registers the interface's description; called at start-up.
void EnregistrerServiceAvisChefDEtablissement();

}  // namespace calvane
