/*
 * Declares the calls that assign teachers to a level's sub-item in a class and remove them, from
 * one method list shared with the source file.
 */
#pragma once

// The service of the teachers who assess a level's sub-item in a class. The slot numbers travel
// on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/competences/TableMrv_RelationSousItemNiveauProfesseur.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Entry order fixes the slots. Creer takes the teacher first, but CreerTableau takes the link and
// the class before the list of teachers; as all the single numbers are uint32_t, the compiler does
// not catch a mix-up. One call in bulk covers one link in one class.
#define CALVANE_METHODES_IServiceRelationSousItemNiveauProfesseur(M)                       \
  M(void, Creer, (uint32_t, ANumeroProfesseur), (uint32_t, ANumeroRelationSousItemNiveau), \
    (uint32_t, ANumeroClasse), (TSortie<uint32_t>, ANumeroCree))                           \
  M(TRef<IResultat>, CreerTableau, (uint32_t, ANumeroRelationSousItemNiveau),              \
    (uint32_t, ANumeroClasse), (const std::vector<uint32_t>&, ATableauProfesseurs),        \
    (TypeOptionOperationTableau, AOption))                                                 \
  M(void, Supprimer, (uint32_t, ANumeroRelationSousItemNiveauProfesseur))                  \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauArticles),   \
    (TypeOptionOperationTableau, AOption))

// Shares its method list with the implementing macro.
CALVANE_INTERFACE_INVOCABLE(IServiceRelationSousItemNiveauProfesseur, ::calvane::IInterface,
                            "{076740FA-4E85-4FA3-BC10-7000CBCBDF5A}",
                            CALVANE_METHODES_IServiceRelationSousItemNiveauProfesseur);

// Registers the interface's description.
void EnregistrerServiceRelationSousItemNiveauProfesseur();

}  // namespace calvane
