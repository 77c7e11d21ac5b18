/*
 * Declares the calls that create and delete links between items and levels, singly or in bulk,
 * from one method list shared with the source file.
 */
#pragma once

// The service of the links between competence items and school levels. The slot numbers travel
// on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/competences/TableMrv_RelationItemNiveau.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Entry order fixes the slots. No entry alters a link, so changing one means deleting it and
// creating another. The level comes before the item, and both are plain uint32_t, so swapped
// arguments still compile. CreerTableau applies one level and one ANumeroMatiereLVE to all the
// items.
#define CALVANE_METHODES_IServiceRelationItemNiveau(M)                                   \
  M(void, Creer, (uint32_t, ANumeroNiveau), (uint32_t, ANumeroItem),                     \
    (uint32_t, ANumeroMatiereLVE), (TSortie<uint32_t>, ANumeroCree))                     \
  M(TRef<IResultat>, CreerTableau, (uint32_t, ANumeroNiveau),                            \
    (const std::vector<uint32_t>&, ATableauItems), (uint32_t, ANumeroMatiereLVE),        \
    (TypeOptionOperationTableau, AOption))                                               \
  M(void, Supprimer, (uint32_t, ANumeroRelationItemNiveau))                              \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauArticles), \
    (TypeOptionOperationTableau, AOption))

// Shares its method list with the implementing macro.
CALVANE_INTERFACE_INVOCABLE(IServiceRelationItemNiveau, ::calvane::IInterface,
                            "{42DBBAD0-97C6-49EF-8838-8409886DC0FA}",
                            CALVANE_METHODES_IServiceRelationItemNiveau);

// Registers the interface's description.
void EnregistrerServiceRelationItemNiveau();

}  // namespace calvane
