#pragma once

// The service of the calendars of a school base, found in the base's list of service proxies: a
// calendar, built on a model, owns the periods that cut the year; the calendar of rank 1 is the
// default one. The slot numbers travel on the wire.

#include <cstdint>
#include <string>

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"

namespace calvane {

#define CALVANE_METHODES_IServiceCalendrier(M)                                                     \
  M(void, Creer, (const std::string&, ALibelle), (TypeModeleCalendrier, AModele),                  \
    (uint32_t, ARang), (TSortie<uint32_t>, ANumeroCree))                                           \
  M(void, CreerCalendrierEtPeriodes, (TypeModeleCalendrier, AModele), (uint32_t, ARang),           \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, ModifierLibelle, (uint32_t, ANumeroCalendrier), (const std::string&, ALibelle))          \
  M(void, ReinitialiserDeModele, (TypeModeleCalendrier, AModeleCalendrier),                        \
    (TDateTime, APremiereDate), (TDateTime, ADerniereDate),                                        \
    (const TDomaineDynArray&, ADomainesFrequences))                                                \
  M(void, MettreAJourHebdomadaireSurChangementFrequences)                                          \
  M(void, Supprimer, (uint32_t, ANumeroCalendrier))                                                \
  M(void, ChangerModele, (uint32_t, ANumeroCalendrier), (TypeModeleCalendrier, AModeleCalendrier), \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, ScinderNouvellePeriode, (uint32_t, ANumeroCalendrier), (const std::string&, ALibelle),   \
    (const TypeDomaine&, ADomaine), (TSortie<uint32_t>, ANumeroPeriodeCreee))
CALVANE_INTERFACE_INVOCABLE(IServiceCalendrier, ::calvane::IInterface,
                            "{5AF30104-D380-4818-AC2F-8A783B3AC410}",
                            CALVANE_METHODES_IServiceCalendrier);

// Registers the interface's description; called at start-up.
void EnregistrerServiceCalendrier();

}  // namespace calvane
