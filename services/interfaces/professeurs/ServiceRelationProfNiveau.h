/*
 * Declares the remote interface that manages the links between teachers and levels. A link is
 * created from a model, from separate values or as a teacher's defaults, and is then changed or
 * deleted by its own number, not by its teacher and level.
 */
#pragma once

// The levels a teacher may teach, with an order and a maximum number of classes. The slot
// numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/professeurs/TableMrv_RelationProfNiveau.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Creer takes an order but no maximum number of classes; that value has its own call,
// ModifierNombreMaxClasses, made with the number Creer returns. CreerDefautDuProfesseur returns no
// numbers, so its caller has to read the links back. Teacher and level are both uint32_t, so the
// compiler accepts them swapped.
#define CALVANE_METHODES_IServiceRelationProfNiveau(M)                                    \
  M(void, CreerSurModele, (TypeRelationProfNiveau&, ARelationProfNiveau),                 \
    (TSortie<uint32_t>, ANumeroCree))                                                     \
  M(void, Creer, (uint32_t, ANumeroProf), (uint32_t, ANumeroNiveau), (int32_t, AOrdre),   \
    (bool, ACreationManuelle), (TSortie<uint32_t>, ANumeroCree))                          \
  M(void, ModifierNombreMaxClasses, (uint32_t, ANumeroRelationProfNiveau),                \
    (int32_t, ANombreMaxClasses))                                                         \
  M(void, ModifierOrdre, (uint32_t, ANumeroRelationProfNiveau), (int32_t, AOrdre))        \
  M(void, ModifierCreationManuelle, (uint32_t, ANumeroRelationProfNiveau),                \
    (bool, ACreationManuelle))                                                            \
  M(TRef<IResultat>, ModifierCreationManuelleTableau,                                     \
    (const std::vector<uint32_t>&, ATableauRelations), (bool, ACreationManuelle),         \
    (TypeOptionOperationTableau, AOption))                                                \
  M(void, CreerDefautDuProfesseur, (uint32_t, ANumeroProfesseur))                         \
  M(void, Supprimer, (uint32_t, ANumeroRelationProfNiveau))                               \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauRelations), \
    (TypeOptionOperationTableau, AOption))
// The base is fully qualified so that it resolves wherever the macro expands it.
CALVANE_INTERFACE_INVOCABLE(IServiceRelationProfNiveau, ::calvane::IInterface,
                            "{0E1CC309-EFE9-42ED-AAE5-E9ECABCDB237}",
                            CALVANE_METHODES_IServiceRelationProfNiveau);

}  // namespace calvane
