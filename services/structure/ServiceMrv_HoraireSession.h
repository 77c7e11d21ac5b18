/*
 * Declares the remote interface that creates, changes, deletes and resets these times. A time is
 * attached to a session, a place in the day and a position within that place; once created it is
 * designated by its own row number.
 */
#pragma once

// The times of the places of a class-council session, finer than the grid's. The slot numbers
// travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/viescolaire/TableMrv_HoraireSession.h"

namespace calvane {

// Slots follow the order of this list, so moving an entry changes what a remote call reaches.
// ModifierHoraire changes the time alone: the session, place and position are given at creation.
// The last method takes a session's number, not that of a time.
#define CALVANE_METHODES_IServiceHoraireSession(M)                                                \
  M(void, CreerSurModele, (TypeHoraireSession&, AHoraireSession),                                 \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, Creer, (uint32_t, ANumeroSession), (uint32_t, APlaceDansJour),                          \
    (TypePositionPlage, APositionPlage), (TDateTime, AHoraire), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, ModifierHoraire, (uint32_t, ANumeroHoraireSession), (TDateTime, AHoraire))              \
  M(void, Supprimer, (uint32_t, ANumeroHoraireSession))                                           \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauHorairesSession),   \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ReinitialiserHorairesPourUneSession, (uint32_t, ANumeroSession))
CALVANE_INTERFACE_INVOCABLE(IServiceHoraireSession, ::calvane::IInterface,
                            "{33749F90-D1BC-4D9D-9218-3D0B08B30716}",
                            CALVANE_METHODES_IServiceHoraireSession);

// Registers the interface's description; called at start-up.
void EnregistrerServiceHoraireSession();

}  // namespace calvane
