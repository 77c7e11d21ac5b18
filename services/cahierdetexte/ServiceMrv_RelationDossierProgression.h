/*
 * Declares the service that builds and orders the folder tree of a progression, from a list shared
 * with the .cpp. Creer takes two folder numbers and hands back a link number, which the calls that
 * move, swap or delete then use.
 */
#pragma once

// The links between a progression folder and its sub-folders, in their order. The slot
// numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgression.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// The order of the entries fixes the slots. In Creer the father comes before the son, and as both
// are plain uint32_t a swap would compile. Under the rule of OrdreProgression.h, moving the third
// of siblings A, B, C to rank 1 gives C 1, A 2, B 3.
#define CALVANE_METHODES_IServiceRelationDossierProgression(M)                                 \
  M(void, Creer, (uint32_t, ANumeroPere), (uint32_t, ANumeroFils),                             \
    (TSortie<uint32_t>, ANumeroCree))                                                          \
  M(void, ModifierOrdre, (uint32_t, ANumeroRelationDossierProgression), (int32_t, AOrdre),     \
    (bool, AGestionContinuiteOrdre))                                                           \
  M(void, ChangerNumeroPere, (uint32_t, ANumeroRelationDossierProgression),                    \
    (uint32_t, ANumeroNouveauPere))                                                            \
  M(void, EchangerOrdre, (uint32_t, ANumeroRelationSource), (uint32_t, ANumeroRelationTarget)) \
  M(void, Supprimer, (uint32_t, ANumeroRelationDossierProgression))                            \
  M(TRef<IResultat>, SupprimerTableau,                                                         \
    (const std::vector<uint32_t>&, ATableauRelationsDossierProgression),                       \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationDossierProgression, ::calvane::IInterface,
                            "{685FDF11-CF9C-4785-B5A0-E2451D4E765A}",
                            CALVANE_METHODES_IServiceRelationDossierProgression);

void EnregistrerServiceRelationDossierProgression();

}  // namespace calvane
