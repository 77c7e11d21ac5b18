/*
 * Builds two invocable interfaces of the same shape, one for links held by news items and one for
 * links held by events. Each method list gives, entry by entry, the return type, the method name
 * and the typed parameters, and CALVANE_INTERFACE_INVOCABLE makes the interface from that list and
 * its identifier. Since calls go by method number, the order of the entries is part of the
 * contract between the two sides.
 */
#pragma once

// The services of the links from the school's web news items and events to
// its attached documents. Reached locally or across the link by the method
// numbers of their lists below.

#include <cstdint>
#include <span>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Creer takes the document's number first and the news item's second. Both are uint32_t, so
// swapped arguments compile without a word. Modifier, Supprimer and SupprimerTableau take the
// number of the link itself, the one handed back in ANumeroCree.
#define CALVANE_METHODES_IServiceInternetRelationActualiteDocJointEtablissement(M)               \
  M(void, CreerSurModele, (TypeInternetRelationActualiteDocJointEtablissement&, ARelation),      \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, Creer, (uint32_t, ANumeroDocJointEtablissement), (uint32_t, ANumeroInternetActualite), \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, Modifier, (uint32_t, ANumeroRelation),                                                 \
    (TypeInternetRelationActualiteDocJointEtablissement&, ARelation))                            \
  M(void, Supprimer, (uint32_t, ANumeroRelation))                                                \
  M(TRef<IResultat>, SupprimerTableau, (std::span<const uint32_t>, ATableauRelations),           \
    (TypeOptionOperationTableau, AOption))
// Derives straight from IInterface, so the news and event interfaces are unrelated types despite
// their matching methods.
CALVANE_INTERFACE_INVOCABLE(
    IServiceInternetRelationActualiteDocJointEtablissement, ::calvane::IInterface,
    "{B7EE31AB-528B-446E-AFE8-4C3DA0379E35}",
    CALVANE_METHODES_IServiceInternetRelationActualiteDocJointEtablissement);

// Matches the news list entry for entry; the differences are the record type and the second key of
// Creer, here an event.
#define CALVANE_METHODES_IServiceInternetRelationEvenementDocJointEtablissement(M)               \
  M(void, CreerSurModele, (TypeInternetRelationEvenementDocJointEtablissement&, ARelation),      \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, Creer, (uint32_t, ANumeroDocJointEtablissement), (uint32_t, ANumeroInternetEvenement), \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, Modifier, (uint32_t, ANumeroRelation),                                                 \
    (TypeInternetRelationEvenementDocJointEtablissement&, ARelation))                            \
  M(void, Supprimer, (uint32_t, ANumeroRelation))                                                \
  M(TRef<IResultat>, SupprimerTableau, (std::span<const uint32_t>, ATableauRelations),           \
    (TypeOptionOperationTableau, AOption))
// Has its own identifier, which keeps it distinct from the news interface.
CALVANE_INTERFACE_INVOCABLE(
    IServiceInternetRelationEvenementDocJointEtablissement, ::calvane::IInterface,
    "{1FD789A0-8C77-4F60-89A2-6A1CE3E619EE}",
    CALVANE_METHODES_IServiceInternetRelationEvenementDocJointEtablissement);

// Declares the interfaces' descriptions, which proxies and skeletons are made from.
void EnregistrerServicesInternetRelationDocJointEtablissement();

}  // namespace calvane
