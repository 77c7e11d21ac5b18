#pragma once

// The service of the families under which the school files its elements, each accepting some
// kinds of element; deleting one takes its sub-families and memberships. The slot numbers travel on
// the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/familles/TableMrv_Famille.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceFamille(M)                                                   \
  M(void, Creer, (const std::string&, ANom), (TypeGenresFamille, AGenresFamille),             \
    (TSortie<uint32_t>, ANumeroCree))                                                         \
  M(void, AjouterGenre, (uint32_t, ANumeroFamille), (TypeGenreFamille, AGenreFamille))        \
  M(void, EnleverGenre, (uint32_t, ANumeroFamille), (TypeGenreFamille, AGenreFamille))        \
  M(void, ModifierNom, (uint32_t, ANumeroFamille), (const std::string&, ANom))                \
  M(TRef<IResultat>, ModifierGenres, (uint32_t, ANumeroFamille),                              \
    (TypeGenresFamille, AGenresAjoutes), (TypeGenresFamille, AGenresSoustraits),              \
    (TypeOptionOperationTableau, AOption))                                                    \
  M(TRef<IResultat>, ModifierGenresTableau, (const std::vector<uint32_t>&, ATableauFamilles), \
    (TypeGenresFamille, AGenresAjoutes), (TypeGenresFamille, AGenresSoustraits),              \
    (TypeOptionOperationTableau, AOption))                                                    \
  M(void, Supprimer, (uint32_t, ANumeroFamille))                                              \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauFamilles),      \
    (TypeOptionOperationTableau, AOption))

CALVANE_INTERFACE_INVOCABLE(IServiceFamille, ::calvane::IInterface,
                            "{2738955B-6FD1-4D14-B1C0-5ABE12ED1A8C}",
                            CALVANE_METHODES_IServiceFamille);

// Registers the interface's description; called at start-up.
void EnregistrerServiceFamille();

}  // namespace calvane
