/*
 * Declares three invocable interfaces that work together to build a menu. A meal and a dish are
 * created independently, each call giving back a number in ANumeroCree. The link interface then
 * takes both numbers to put the dish in the meal, so the two creations must come first. A dish can
 * thus serve in several meals without being created again.
 */
#pragma once

// The services of the canteen menus of the web spaces: meals, dishes and the links that put
// dishes into meals, found in the base's list of service proxies. The slot numbers travel on
// the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Creer takes the published state along with the date and name, so a meal can be prepared
// unpublished and shown later with ModifierPublie.
#define CALVANE_METHODES_IServiceInternetRepas(M)                                                 \
  M(void, CreerSurModele, (TypeInternetRepas&, AInternetRepas), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, Creer, (TDateTime, ADate), (const std::string&, ANom), (bool, APublie),                 \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, ModifierDate, (uint32_t, ANumeroInternetRepas), (TDateTime, ADate))                     \
  M(void, ModifierNom, (uint32_t, ANumeroInternetRepas), (const std::string&, ANom))              \
  M(void, ModifierPublie, (uint32_t, ANumeroInternetRepas), (bool, APublie))                      \
  M(void, Supprimer, (uint32_t, ANumeroInternetRepas))
CALVANE_INTERFACE_INVOCABLE(IServiceInternetRepas, ::calvane::IInterface,
                            "{9A714FA5-B16D-4D81-99A9-C9D89A2AEBC2}",
                            CALVANE_METHODES_IServiceInternetRepas);

// Only the name has a setter. The kind of dish, APlat, is given at creation, and no entry here
// changes it alone.
#define CALVANE_METHODES_IServiceInternetAliment(M)                                    \
  M(void, CreerSurModele, (TypeInternetAliment&, AInternetAliment),                    \
    (TSortie<uint32_t>, ANumeroCree))                                                  \
  M(void, Creer, (const std::string&, ANom), (TypeGenrePlat, APlat),                   \
    (TSortie<uint32_t>, ANumeroCree))                                                  \
  M(void, ModifierNom, (uint32_t, ANumeroInternetAliment), (const std::string&, ANom)) \
  M(void, Supprimer, (uint32_t, ANumeroInternetAliment))
CALVANE_INTERFACE_INVOCABLE(IServiceInternetAliment, ::calvane::IInterface,
                            "{0E99FE23-D6B9-466E-B48B-FFE06BD11CB4}",
                            CALVANE_METHODES_IServiceInternetAliment);

// The dish comes before the meal in both adding entries; in the single one both are uint32_t, so a
// swap compiles. The array form ties many dishes to one meal: dishes {4, 7} with meal 12 ask for
// the links 4-12 and 7-12. It has no ANumeroCree and reports through an IResultat. The deleting
// entries take link numbers, not dish numbers. No entry edits a link, so moving a dish to another
// meal means deleting one link and adding another.
#define CALVANE_METHODES_IServiceInternetRelationRepasAliment(M)                                \
  M(void, CreerSurModele, (TypeInternetRelationRepasAliment&, ARelation),                       \
    (TSortie<uint32_t>, ANumeroCree))                                                           \
  M(void, AjouterRelationAlimentAuRepas, (uint32_t, ANumeroInternetAliment),                    \
    (uint32_t, ANumeroInternetRepas), (TSortie<uint32_t>, ANumeroCree))                         \
  M(TRef<IResultat>, AjouterTableauRelationAlimentAuRepas,                                      \
    (const std::vector<uint32_t>&, ATableauInternetAliments), (uint32_t, ANumeroInternetRepas), \
    (TypeOptionOperationTableau, AOption))                                                      \
  M(void, Supprimer, (uint32_t, ANumeroInternetRelationRepasAliment))                           \
  M(TRef<IResultat>, SupprimerTableauRelationAlimentDuRepas,                                    \
    (const std::vector<uint32_t>&, ATableauRelations), (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceInternetRelationRepasAliment, ::calvane::IInterface,
                            "{824A86E6-48B2-42E9-A2FE-A02D7143FD7B}",
                            CALVANE_METHODES_IServiceInternetRelationRepasAliment);

// Registers the interfaces' descriptions; called at start-up.
void EnregistrerServicesInternetMenus();

}  // namespace calvane
