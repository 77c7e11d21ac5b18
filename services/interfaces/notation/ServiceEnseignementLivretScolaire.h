#pragma once

// The service of the booklet's teachings of a course of study: their kind and display rank.
// The slot numbers travel on the wire.

#include <cstdint>

#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/valeurs/GenreEnseignement.h"

namespace calvane {

#define CALVANE_METHODES_IServiceEnseignementLivretScolaire(M)                                  \
  M(void, Creer, (uint32_t, ANumeroFiliere), (uint32_t, ANumeroMetaMatiere),                    \
    (TypeGenreEnseignement, AGenreEnseignement), (int32_t, ARangAffichage),                     \
    (TSortie<uint32_t>, ANumeroCree))                                                           \
  M(void, Supprimer, (uint32_t, ANumeroEnseignementLivretScolaire))                             \
  M(void, DeplacerVersGenreEnseignementEtRangAffichage,                                         \
    (uint32_t, ANumeroEnseignementLivretScolaire), (TypeGenreEnseignement, AGenreEnseignement), \
    (int32_t, ARangAffichage))

CALVANE_INTERFACE_INVOCABLE(IServiceEnseignementLivretScolaire, ::calvane::IInterface,
                            "{66C94B13-0331-41B8-9444-3E8EB6BA7565}",
                            CALVANE_METHODES_IServiceEnseignementLivretScolaire);

// Registers the interface's description; called at start-up.
void EnregistrerServiceEnseignementLivretScolaire();

}  // namespace calvane
