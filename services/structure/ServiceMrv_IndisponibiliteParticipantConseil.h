/*
 * Defines the remote calls that manage when a participant is unavailable within a council session.
 * One macro list feeds the interface declaration here and its implementation in the source file,
 * so both always have the same signatures. A range is reached either by its own row number or
 * through the session and the participant, and the participant is in turn given by a kind and a
 * number together.
 */
#pragma once

// The place ranges of a council session during which a participant is unavailable. The slot
// numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteParticipantConseil.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

// ANumeroParticipant means nothing without AGenreParticipant, which is why the three methods that
// take one take the other just before it. Places are unsigned, but the two Decaler methods take
// signed 32-bit values, so an offset can be negative and move a range backwards. The position of
// an entry decides its slot, so reordering the list changes what a remote call reaches even though
// everything still compiles. Renaming a parameter also requires the same change in the row-number
// table, which refers to it by text.
#define CALVANE_METHODES_IServiceIndisponibiliteParticipantConseil(M)                         \
  M(void, Creer, (uint32_t, ANumeroSession), (uint32_t, APlaceDebut), (uint32_t, APlaceFin),  \
    (TypeParticipantConseil, AGenreParticipant), (uint32_t, ANumeroParticipant),              \
    (TSortie<uint32_t>, ANumeroCree))                                                         \
  M(void, ModifierPlaces, (uint32_t, ANumeroIndisponibiliteParticipantConseil),               \
    (uint32_t, APlaceDebut), (uint32_t, APlaceFin))                                           \
  M(void, DecalerSurModification, (uint32_t, ANumeroIndisponibiliteParticipantConseil),       \
    (int32_t, AOffSetDateDebut), (int32_t, ADureeParJourSession))                             \
  M(TRef<IResultat>, DecalerTableauSurModification,                                           \
    (const std::vector<uint32_t>&, ATableauIndisposParticipant), (int32_t, AOffSetDateDebut), \
    (int32_t, ADureeParJourSession), (TypeOptionOperationTableau, AOption))                   \
  M(void, EnleverAuParticipantConseil, (uint32_t, ANumeroSession),                            \
    (TypeParticipantConseil, AGenreParticipant), (uint32_t, ANumeroParticipant),              \
    (uint32_t, AEffaceDebut), (uint32_t, AEffaceFin))                                         \
  M(void, AjouterAuParticipantConseil, (uint32_t, ANumeroSession),                            \
    (TypeParticipantConseil, AGenreParticipant), (uint32_t, ANumeroParticipant),              \
    (uint32_t, AAjoutDebut), (uint32_t, AAjoutFin))                                           \
  M(void, Supprimer, (uint32_t, ANumeroIndisponibiliteParticipantConseil))                    \
  M(TRef<IResultat>, SupprimerTableau,                                                        \
    (const std::vector<uint32_t>&, ATableauIndisponibilitesParticipantConseil),               \
    (TypeOptionOperationTableau, AOption))
// Passes the list macro by name, without its argument, so that the interface macro can expand it
// with whatever M it needs.
CALVANE_INTERFACE_INVOCABLE(IServiceIndisponibiliteParticipantConseil, ::calvane::IInterface,
                            "{FEAC06EA-9D4D-4029-938D-F8758E73CE65}",
                            CALVANE_METHODES_IServiceIndisponibiliteParticipantConseil);

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>&
NumerosArticlesServiceIndisponibiliteParticipantConseil();

// Registers the interface's description; called at start-up.
void EnregistrerServiceIndisponibiliteParticipantConseil();

}  // namespace calvane
