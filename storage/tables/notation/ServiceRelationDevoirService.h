/*
 * Declares the remote interface through which links between assessments and services are created,
 * changed and deleted. The operations are written once, as a macro list that takes another macro M
 * and applies it to each entry. The interface declaration below and the implementation in the .cpp
 * both expand that list, so a signature changed here changes in both. Callers and implementers on
 * the two ends of the wire must be built from the same list.
 */
#pragma once

// The links of an assessment to the teaching services and grading periods it counts in (a
// principal and an optional secondary period). The slot numbers travel on the wire. Declared
// here so that the grading periods' service reaches the links of a period it deletes.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// An entry holds the result type, the name, then one (type, name) pair per parameter. No entry
// states a number, so its slot can only come from its position: inserting, removing or moving one
// shifts those after it. AffecterDevoirAuService takes four uint32_t in a row, which the compiler
// lets a caller swap unnoticed. The three arrays of ModifierPeriodesDuDevoirNumeroPourTableau are
// separate parameters, and nothing in the signature ties their lengths together.
#define CALVANE_METHODES_IServiceRelationDevoirService(M)                                        \
  M(void, AffecterDevoirAuService, (uint32_t, ANumeroDevoir), (uint32_t, ANumeroService),        \
    (uint32_t, ANumeroPeriodePrincipale), (uint32_t, ANumeroPeriodeSecondaire),                  \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, Modifier, (uint32_t, ANumeroRelationDevoirService),                                    \
    (TypeRelationDevoirService&, ARelationDevoirService))                                        \
  M(void, ModifierPeriodePrincipale, (uint32_t, ANumeroRelationDevoirService),                   \
    (uint32_t, ANumeroPeriodeNotation))                                                          \
  M(void, ModifierPeriodeSecondaire, (uint32_t, ANumeroRelationDevoirService),                   \
    (uint32_t, ANumeroPeriodeNotation))                                                          \
  M(void, ModifierService, (uint32_t, ANumeroRelationDevoirService), (uint32_t, ANumeroService)) \
  M(TRef<IResultat>, ModifierPeriodesDuDevoirNumeroPourTableau,                                  \
    (const std::vector<uint32_t>&, ATableauServices), (uint32_t, ANumeroDevoir),                 \
    (const std::vector<uint32_t>&, ATableauPeriodesNotation1),                                   \
    (const std::vector<uint32_t>&, ATableauPeriodesNotation2),                                   \
    (TypeOptionOperationTableau, AOption))                                                       \
  M(void, Detruire, (uint32_t, ANumeroRelationDevoirService))                                    \
  M(void, Supprimer, (uint32_t, ANumeroRelationDevoirService))                                   \
  M(TRef<IResultat>, SupprimerTableau,                                                           \
    (const std::vector<uint32_t>&, ATableauRelationsDevoirService),                              \
    (TypeOptionOperationTableau, AOption))
// The braced identifier belongs to this interface alone; an interface copied from this one needs
// its own.
CALVANE_INTERFACE_INVOCABLE(IServiceRelationDevoirService, ::calvane::IInterface,
                            "{2940CD4B-9DC1-45DF-B37B-25447570EB90}",
                            CALVANE_METHODES_IServiceRelationDevoirService);

}  // namespace calvane
