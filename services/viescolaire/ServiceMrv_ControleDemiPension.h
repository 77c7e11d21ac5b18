/*
 * Declares the canteen control's remote interface from a single macro list, which the implementing
 * unit expands again. A control row is created with its day, hour, lock and counts, and the number
 * handed back by the creation is what the later changes and the deletion take. One method works by
 * date and meal kind instead, to follow a change in the pupils' meal absences.
 */
#pragma once

// The daily half-board control of the canteen: per day and per meal the counts of registered
// pupils, of meals to prepare and of meals served, and whether the meal is locked. The slot
// numbers travel on the wire.

#include <cstdint>

#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/valeurs/TypeGenreRepasEleve.h"

namespace calvane {

// No entry carries a slot number, so its place in the list matters: moving or inserting one can
// shift those after it for callers already built. Most parameters are plain uint32_t, so a swap
// compiles silently: Modifier takes the meal kind before the counts, while the ModifierNombre
// methods take the count first. The locking call brings the hour and three counts along with the
// flag.
#define CALVANE_METHODES_IServiceControleDemiPension(M)                                          \
  M(void, Creer, (TDateTime, ADate), (TDateTime, AHeure), (bool, AVerrouille),                   \
    (uint32_t, AGenreRepas), (uint32_t, ANbrInscrits), (uint32_t, ANbrAPreparer),                \
    (uint32_t, ANbrAPreparerSup), (uint32_t, ANbrServis), (uint32_t, ANbrServisSup),             \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, Modifier, (uint32_t, ANumeroControleDemiPension), (uint32_t, AGenreRepas),             \
    (uint32_t, ANbrInscrits), (uint32_t, ANbrAbsents), (uint32_t, ANbrAPreparer),                \
    (uint32_t, ANbrServis), (uint32_t, ANbrServisSup))                                           \
  M(void, ModifierNombreRepasAPreparerDemiPension, (uint32_t, ANumeroControleDemiPension),       \
    (uint32_t, ANombre), (uint32_t, AGenreRepas))                                                \
  M(void, ModifierNombreRepasAPreparerSupDemiPension, (uint32_t, ANumeroControleDemiPension),    \
    (uint32_t, ANombre), (uint32_t, AGenreRepas))                                                \
  M(void, ModifierNombreRepasServisDemiPension, (uint32_t, ANumeroControleDemiPension),          \
    (uint32_t, ANombre), (uint32_t, AGenreRepas))                                                \
  M(void, ModifierNombreRepasServisSupDemiPension, (uint32_t, ANumeroControleDemiPension),       \
    (uint32_t, ANombre), (uint32_t, AGenreRepas))                                                \
  M(void, ModifierVerrouillageDemiPension, (uint32_t, ANumeroControleDemiPension),               \
    (bool, AVerrouille), (uint32_t, AGenreRepas), (TDateTime, AHeure), (uint32_t, ANbrInscrits), \
    (uint32_t, ANbrAPreparer), (uint32_t, ANbrServis))                                           \
  M(void, GererSurModificationGenreAbsenceRepasALaDate, (TypeGenreRepasEleve, AGenreRepas),      \
    (TDateTime, ADate), (TypeSetEtatAbsenceRepas, AOldSet), (TypeSetEtatAbsenceRepas, ANewSet))  \
  M(void, Supprimer, (uint32_t, ANumeroControleDemiPension))
// The same list must be named here and in the implementation.
CALVANE_INTERFACE_INVOCABLE(IServiceControleDemiPension, ::calvane::IInterface,
                            "{092AFBE0-E13D-4CF7-8F0A-AAC411B20F82}",
                            CALVANE_METHODES_IServiceControleDemiPension);

// Registers the interface's description; called at start-up.
void EnregistrerServiceControleDemiPension();

}  // namespace calvane
