/*
 * Declares the calls that link an internship session to a resource, change the group of a link and
 * delete links. The method list feeds CALVANE_INTERFACE_INVOCABLE, which makes the interface from
 * it. Creer and CreerTableau name a resource by genre and number together; the Modifier and
 * Supprimer calls name the link by its own number, singly or in an array.
 */
#pragma once

// The service of the classes and groups an internship session applies to, found in the base's
// list of service proxies. A link that internships of the session depend on stays. The slot
// numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/stages/TableMrv_RelationSessionDeStageRessource.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// CreerTableau receives AGenreRessource once for the whole array, so links to classes and links to
// groups take two calls. It returns void and has no TSortie parameter, so the new link numbers do
// not come back to the caller. ModifierGroupeTableau returns void as well, although it takes an
// AOption; SupprimerTableau is the array call here that hands back an IResultat.
#define CALVANE_METHODES_IServiceRelationSessionDeStageRessource(M)                               \
  M(void, CreerSurModele,                                                                         \
    (TypeRelationSessionDeStageRessource&, ARelationSessionDeStageRessource),                     \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, Creer, (uint32_t, ANumeroSessionDeStage), (TypeGenreRessource, AGenreRessource),        \
    (uint32_t, ANumeroRessource), (TSortie<uint32_t>, ANumeroCree))                               \
  M(void, CreerTableau, (uint32_t, ANumeroSessionDeStage), (TypeGenreRessource, AGenreRessource), \
    (const std::vector<uint32_t>&, ATableauRessources), (TypeOptionOperationTableau, AOption))    \
  M(void, ModifierGroupe, (uint32_t, ANumeroRelationSessionDeStageRessource),                     \
    (uint32_t, ANumeroGroupe))                                                                    \
  M(void, ModifierGroupeTableau,                                                                  \
    (const std::vector<uint32_t>&, ATableauRelationsSessionDeStageRessource),                     \
    (uint32_t, ANumeroGroupe), (TypeOptionOperationTableau, AOption))                             \
  M(void, Supprimer, (uint32_t, ANumeroRelationSessionDeStageRessource))                          \
  M(TRef<IResultat>, SupprimerTableau,                                                            \
    (const std::vector<uint32_t>&, ATableauRelationsSessionDeStageRessource),                     \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationSessionDeStageRessource, ::calvane::IInterface,
                            "{B39B54F8-9420-4375-98F2-F6719B12E2B6}",
                            CALVANE_METHODES_IServiceRelationSessionDeStageRessource);

}  // namespace calvane
