/*
 * Declares the interface through which travel times between sites are created, changed and
 * deleted. One macro lists the methods with their parameters, and CALVANE_INTERFACE_INVOCABLE
 * turns that list into IServiceTrajetSite. The matching .cpp hands the same list to the
 * implementing macro, so a signature is written once and both sides stay in agreement.
 */
#pragma once

// The travel time between two sites of the school, one row per ordered pair. The slot numbers
// travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/salles/TableMrv_TrajetSite.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Entries give the return type, the name, then one (type, name) pair per parameter. They carry no
// slot number of their own, so treat their order as part of the wire format: an entry put before
// Supprimer would move Supprimer and SupprimerTableau along by one. With one row per ordered pair,
// 3 to 5 and 5 to 3 are two rows, and ModifierDureeTrajet names a single row by its own number.
#define CALVANE_METHODES_IServiceTrajetSite(M)                                                  \
  M(void, CreerSurModele, (TypeTrajetSite&, ATrajetSite), (TSortie<uint32_t>, ANumeroCree))     \
  M(void, Creer, (uint32_t, ANumeroSiteA), (uint32_t, ANumeroSiteB),                            \
    (const TypeDuree&, ADureeTrajet), (TSortie<uint32_t>, ANumeroCree))                         \
  M(void, ModifierDureeTrajet, (uint32_t, ANumeroTrajetSite), (const TypeDuree&, ADureeTrajet)) \
  M(TRef<IResultat>, ModifierDureeTrajetTableau,                                                \
    (const std::vector<uint32_t>&, ATableauTrajetsSite), (const TypeDuree&, ADureeTrajet),      \
    (TypeOptionOperationTableau, AOption))                                                      \
  M(void, CreerDuSite, (uint32_t, ANumeroSite))                                                 \
  M(void, CreerDesSitesExistants)                                                               \
  M(void, Supprimer, (uint32_t, ANumeroTrajetSite))                                             \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauTrajetsSite),     \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceTrajetSite, ::calvane::IInterface,
                            "{676C3290-C0E2-41BD-99CE-0E8C9AA07E08}",
                            CALVANE_METHODES_IServiceTrajetSite);

}  // namespace calvane
