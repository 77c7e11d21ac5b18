/*
 * Declares the calls that tie an orientation to a level, change that tie and delete it. The list
 * of rows is the single source: this header expands it into the interface and the .cpp file into
 * the implementation. The nature can be replaced alone, or the whole record rewritten through
 * Modifier.
 */
#pragma once

// The orientations open after a level, each with its nature or none. The slot numbers travel
// on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/orientation/TableMrv_RelationOrientationNiveau.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Every line of the list but the last ends in a backslash, so a row added at the end needs one on
// the line before it. A // comment inside the list would run on through the continued lines and
// swallow their rows.
#define CALVANE_METHODES_IServiceRelationOrientationNiveau(M)                                      \
  M(void, Creer, (uint32_t, ANumeroOrientation), (uint32_t, ANumeroNiveau),                        \
    (uint32_t, ANumeroNature), (TSortie<uint32_t>, ANumeroCree))                                   \
  M(void, Modifier, (uint32_t, ANumeroRelationOrientationNiveau),                                  \
    (TypeRelationOrientationNiveau&, ARelation))                                                   \
  M(void, ModifierNature, (uint32_t, ANumeroRelationOrientationNiveau), (uint32_t, ANumeroNature)) \
  M(void, Supprimer, (uint32_t, ANumeroRelationOrientationNiveau))                                 \
  M(TRef<IResultat>, SupprimerTableau,                                                             \
    (const std::vector<uint32_t>&, ATableauRelationOrientationNiveau),                             \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationOrientationNiveau, ::calvane::IInterface,
                            "{5650693F-D055-4DB6-A604-268DDE2B32B3}",
                            CALVANE_METHODES_IServiceRelationOrientationNiveau);

}  // namespace calvane
