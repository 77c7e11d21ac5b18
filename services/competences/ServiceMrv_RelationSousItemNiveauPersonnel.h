/*
 * Declares the calls that assign staff members to a level's sub-item in a class and remove them,
 * from one method list shared with the source file.
 */
#pragma once

// The service of the staff members who assess a level's sub-item in a class. The slot numbers
// travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/competences/TableMrv_RelationSousItemNiveauPersonnel.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Entry order fixes the slots. The parameter order differs between the two creations: Creer starts
// with the staff member, while CreerTableau puts the link and the class first and the staff list
// after them. The sub-item is given through its link to a level, not by its own number.
#define CALVANE_METHODES_IServiceRelationSousItemNiveauPersonnel(M)                       \
  M(void, Creer, (uint32_t, ANumeroPersonnel), (uint32_t, ANumeroRelationSousItemNiveau), \
    (uint32_t, ANumeroClasse), (TSortie<uint32_t>, ANumeroCree))                          \
  M(TRef<IResultat>, CreerTableau, (uint32_t, ANumeroRelationSousItemNiveau),             \
    (uint32_t, ANumeroClasse), (const std::vector<uint32_t>&, ATableauPersonnels),        \
    (TypeOptionOperationTableau, AOption))                                                \
  M(void, Supprimer, (uint32_t, ANumeroRelationSousItemNiveauPersonnel))                  \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauArticles),  \
    (TypeOptionOperationTableau, AOption))

// Shares its method list with the implementing macro.
CALVANE_INTERFACE_INVOCABLE(IServiceRelationSousItemNiveauPersonnel, ::calvane::IInterface,
                            "{F325CD29-800D-4B3F-8DFF-49DC5821BB2B}",
                            CALVANE_METHODES_IServiceRelationSousItemNiveauPersonnel);

// Registers the interface's description.
void EnregistrerServiceRelationSousItemNiveauPersonnel();

}  // namespace calvane
