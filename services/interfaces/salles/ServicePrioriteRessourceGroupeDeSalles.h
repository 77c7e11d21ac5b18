#pragma once

// For a group of rooms, the ordered teachers and classes that have priority on it. The slot
// numbers travel on the wire. Declared here so that the course services can bring a group of
// rooms up to date after its courses change.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServicePrioriteRessourceGroupeDeSalles(M)                      \
  M(void, Creer, (uint32_t, ANumeroGroupeDeSalles), (uint32_t, ANumeroRessource),        \
    (TypeGenreRessource, AGenreRessource), (uint32_t, APrioriteRessource),               \
    (TSortie<uint32_t>, ANumeroCree))                                                    \
  M(void, ModifierPrioriteRessource, (uint32_t, ANumeroPrioriteRessourceGroupeDeSalles), \
    (uint32_t, APriorite))                                                               \
  M(void, Supprimer, (uint32_t, ANumeroPrioriteRessourceGroupeDeSalles))                 \
  M(TRef<IResultat>, SupprimerTableau,                                                   \
    (const std::vector<uint32_t>&, ATableauPrioriteRessourceGroupeDeSalles),             \
    (TypeOptionOperationTableau, AOption))                                               \
  M(void, MiseAJourDeGroupeDeSalles, (uint32_t, ANumeroGroupeDeSalles))
CALVANE_INTERFACE_INVOCABLE(IServicePrioriteRessourceGroupeDeSalles, ::calvane::IInterface,
                            "{B2CA5433-A7B3-4D08-9009-871AB65DB810}",
                            CALVANE_METHODES_IServicePrioriteRessourceGroupeDeSalles);

}  // namespace calvane
