#pragma once

// The places of the school, each with its colour, and the base-wide parameters of the changes of
// site between courses. A deleted site hands its rooms to the main site and its journeys go; the
// main site never goes. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/parametres/TypesParametres.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceSite(M)                                                           \
  M(void, CreerSurModele, (TypeSite&, ASite), (TSortie<uint32_t>, ANumeroCree))                    \
  M(void, Creer, (const std::string&, ANom), (TColor, ACouleur), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, ModifierNom, (uint32_t, ANumeroSite), (const std::string&, ANom))                        \
  M(void, ModifierCouleur, (uint32_t, ANumeroSite), (TColor, ACouleur))                            \
  M(TRef<IResultat>, ModifierCouleurTableau, (const std::vector<uint32_t>&, ATableauSites),        \
    (TColor, ACouleur), (TypeOptionOperationTableau, AOption))                                     \
  M(void, ModifierGenreActivation, (TypeGenreActivation, AGenreActivation))                        \
  M(void, ModifierActivationPause, (TypeGenrePauseSite, AGenre), (bool, AActivation))              \
  M(void, ModifierPositionPause, (TypeGenrePauseSite, AGenre), (int32_t, APosition))               \
  M(void, ModifierMaxChangements, (TypeGenreRessourceSite, AGenre), (int32_t, AMaxChangement))     \
  M(void, ModifierMaxChangementsHebdo, (TypeGenreRessourceSite, AGenre),                           \
    (int32_t, AMaxChangement))                                                                     \
  M(void, Supprimer, (uint32_t, ANumeroSite))                                                      \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauSites),              \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceSite, ::calvane::IInterface,
                            "{2EFC789A-666C-4D48-8B2D-37558576B415}",
                            CALVANE_METHODES_IServiceSite);

}  // namespace calvane
