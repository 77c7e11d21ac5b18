/*
 * Declares the remotely callable interface through which the needs of forecast classes are
 * created, changed, grouped and deleted. One macro lists the methods, and a second macro receives
 * that list to declare the interface, so a signature is written in a single place. New numbers
 * come back through TSortie output parameters. The two calls that change a whole table of needs
 * return an IResultat and take an option, while the other methods return nothing.
 */
#pragma once

// The service of the needs of the forecast classes: a discipline taught in a number of
// structures of one kind of division, linked to the forecast services it serves. The slot
// numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_StructureClassePrev.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// The position of an entry decides the slot that callers use, so inserting, removing or reordering
// a line shifts the methods after it and breaks a peer built on the old order; a new method
// belongs after Supprimer. Each entry gives the return type, the name, then one parenthesised pair
// of type and name per parameter. The parentheses keep the comma inside a pair from splitting it
// into two macro arguments.
#define CALVANE_METHODES_IServiceStructureClassePrev(M)                                          \
  M(void, CreerSurModele, (TypeStructureClassePrev&, AStructureClassePrev),                      \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, Creer, (uint32_t, ANumeroDiscipline), (TypeGenreDureePrev, AGenreDuree),               \
    (uint32_t, ANombreStructures), (TSortie<uint32_t>, ANumeroCree))                             \
  M(void, ModifierDiscipline, (uint32_t, ANumeroStructureClassePrev),                            \
    (uint32_t, ANumeroDiscipline))                                                               \
  M(TRef<IResultat>, ModifierDisciplineTableau,                                                  \
    (const std::vector<uint32_t>&, ATableauStructuresClassePrev), (uint32_t, ANumeroDiscipline), \
    (TypeOptionOperationTableau, AOption))                                                       \
  M(void, ModifierEffectif, (uint32_t, ANumeroStructureClassePrev), (int32_t, AEffectif))        \
  M(void, ModifierNombreStructures, (uint32_t, ANumeroStructureClassePrev),                      \
    (uint32_t, ANombreStructures))                                                               \
  M(TRef<IResultat>, ModifierNombreStructuresTableau,                                            \
    (const std::vector<uint32_t>&, ATableauStructuresClassePrev), (uint32_t, ANombreStructures), \
    (TypeOptionOperationTableau, AOption))                                                       \
  M(void, CreerDeServicePrevPourGenresDuree, (uint32_t, ANumeroServicePrev),                     \
    (TypeGenresDureePrev, AGenresDureePrev))                                                     \
  M(void, Regrouper, (const std::vector<uint32_t>&, ATableauStructuresClassePrev),               \
    (TSortie<uint32_t>, ANumeroStructure))                                                       \
  M(void, SupprimerLeRegroupement, (uint32_t, ANumeroStructureClassePrev))                       \
  M(void, SupprimerDeServicePrevPourGenresDuree, (uint32_t, ANumeroServicePrev),                 \
    (TypeGenresDureePrev, AGenresDureePrev))                                                     \
  M(void, Supprimer, (uint32_t, ANumeroStructureClassePrev))
// The GUID is the identity of the interface and must stay as it is for peers that ask for it by
// that value. The list is passed by its macro name, without arguments, so that the declaring macro
// can expand it with an M of its own.
CALVANE_INTERFACE_INVOCABLE(IServiceStructureClassePrev, ::calvane::IInterface,
                            "{3889E2EA-50CF-4D4D-95D8-29986C72F204}",
                            CALVANE_METHODES_IServiceStructureClassePrev);

// Registers the interface's description; called at start-up.
void EnregistrerServiceStructureClassePrev();

}  // namespace calvane
