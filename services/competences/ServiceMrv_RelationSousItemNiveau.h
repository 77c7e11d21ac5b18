/*
 * Declares the calls that attach sub-items to levels and detach them, singly or in bulk, from one
 * method list shared with the source file.
 */
#pragma once

// The service of the sub-items of competences attached to school levels. The slot numbers
// travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/competences/TableMrv_RelationSousItemNiveau.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Entry order fixes the slots. CreerTableau pairs one level with each listed sub-item: level 3
// with sub-items 10 and 11 asks for two links. Supprimer expects the number of the link, which
// Creer gives back in ANumeroCree, and not that of the sub-item.
#define CALVANE_METHODES_IServiceRelationSousItemNiveau(M)                                    \
  M(void, Creer, (uint32_t, ANumeroNiveau), (uint32_t, ANumeroSousItem),                      \
    (TSortie<uint32_t>, ANumeroCree))                                                         \
  M(TRef<IResultat>, CreerTableau, (uint32_t, ANumeroNiveau),                                 \
    (const std::vector<uint32_t>&, ATableauSousItems), (TypeOptionOperationTableau, AOption)) \
  M(void, Supprimer, (uint32_t, ANumeroRelationSousItemNiveau))                               \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauArticles),      \
    (TypeOptionOperationTableau, AOption))

// Shares its method list with the implementing macro.
CALVANE_INTERFACE_INVOCABLE(IServiceRelationSousItemNiveau, ::calvane::IInterface,
                            "{5B1B196E-0462-4BD7-AB55-0D9CA657CDF9}",
                            CALVANE_METHODES_IServiceRelationSousItemNiveau);

// Registers the interface's description.
void EnregistrerServiceRelationSousItemNiveau();

}  // namespace calvane
