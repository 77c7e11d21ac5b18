/*
 * Declares the calls that make and delete links between a grading period and a level, from one
 * list that the .cpp file expands again to implement them. No row changes a link, so pointing it
 * elsewhere takes a deletion and a new creation.
 */
#pragma once

// The grading periods that concern a level. The slot numbers travel on the wire.

#include <cstdint>

#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/notation/TableMrv_RelationNiveauPeriodeNotation.h"

namespace calvane {

// Creer takes the period before the level; both are uint32_t, so swapped arguments compile without
// complaint.
#define CALVANE_METHODES_IServiceRelationNiveauPeriodeNotation(M)                               \
  M(void, CreerSurModele, (TypeRelationNiveauPeriodeNotation&, ARelationNiveauPeriodeNotation), \
    (TSortie<uint32_t>, ANumeroCree))                                                           \
  M(void, Creer, (uint32_t, ANumeroPeriodeNotation), (uint32_t, ANumeroNiveau),                 \
    (TSortie<uint32_t>, ANumeroCree))                                                           \
  M(void, Supprimer, (uint32_t, ANumeroRelationNiveauPeriodeNotation))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationNiveauPeriodeNotation, ::calvane::IInterface,
                            "{CC4CDC90-8106-41E8-A82D-090E5FC8CAAE}",
                            CALVANE_METHODES_IServiceRelationNiveauPeriodeNotation);

}  // namespace calvane
