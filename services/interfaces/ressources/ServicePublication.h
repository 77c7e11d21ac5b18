/*
 * Defines the calls that record when a resource's timetable was published and expands them into an
 * invocable interface. A resource is named by its kind and its number together. Creer gives back a
 * publication number that ModifierDates and Supprimer take, while the Tableau forms accept many
 * such numbers and return an IResultat.
 */
#pragma once

// The weekly publication dates of a resource's timetable (printed, HTML, refreshed HTML). The
// slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/ressources/TableMrv_Publication.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// ModifierDates takes only a date and a domain, so the resource, the kind of publication and the
// calendar are given at creation and have no setter. It is third in the list; an entry put above
// it would change its slot.
#define CALVANE_METHODES_IServicePublication(M)                                                    \
  M(void, CreerSurModele, (TypePublication&, APublication), (TSortie<uint32_t>, ANumeroCree))      \
  M(void, Creer, (TypeGenreRessourceEx, AGenreRessourceEx), (uint32_t, ANumeroRessource),          \
    (TypeGenrePublication, AGenrePublication), (TDateTime, ADate), (const TypeDomaine&, ADomaine), \
    (uint32_t, ANumeroCalendrier), (TSortie<uint32_t>, ANumeroCree))                               \
  M(void, ModifierDates, (uint32_t, ANumeroPublication), (TDateTime, ADate),                       \
    (const TypeDomaine&, ADomaine))                                                                \
  M(TRef<IResultat>, ModifierDatesTableau, (const std::vector<uint32_t>&, ATableauPublications),   \
    (TDateTime, ADate), (const TypeDomaine&, ADomaine), (TypeOptionOperationTableau, AOption))     \
  M(void, Supprimer, (uint32_t, ANumeroPublication))                                               \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauPublications),       \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServicePublication, ::calvane::IInterface,
                            "{327575B5-DF18-43E0-B2BD-0025C48DCA84}",
                            CALVANE_METHODES_IServicePublication);

}  // namespace calvane
