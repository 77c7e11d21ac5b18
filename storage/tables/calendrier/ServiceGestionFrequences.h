#pragma once

// The service that sets the three frequency week sets of the school year (every week, first
// and second fortnight) and carries the change to courses and caches, and that re-derives them
// once the fully closed weeks changed. Its method list is the one the data server serves: the
// slot numbers travel on the wire.

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/annee/ParametresAnnee.h"

namespace calvane {

// ACoursDepositionnes: whether courses lost their place or were deleted.
#define CALVANE_METHODES_IServiceGestionFrequences(M)                                        \
  M(void, AffecterDomainesFrequences, (const TypeDomainesFrequences&, ADomaineFrequences),   \
    (bool, ASupprimerCoursAdomaineCoursVide), (TSortie<bool>, ACoursDepositionnes))          \
  M(void, MajDomainesFrequencesApresModifSemainesFeriees,                                    \
    (const TypeDomaine&, AOldSemainesCompletesFeriees),                                      \
    (const TypeDomaine&, ANewSemainesCompletesFeriees),                                      \
    (bool, AAvecRepercussionAlternanceFrequences), (bool, ASupprimerCoursAdomaineCoursVide), \
    (TSortie<bool>, ACoursDepositionnes))
CALVANE_INTERFACE_INVOCABLE(IServiceGestionFrequences, ::calvane::IInterface,
                            "{5A36B6E8-24A0-44B2-826C-92DCF79C7987}",
                            CALVANE_METHODES_IServiceGestionFrequences);

// Registers the interface's description; called at start-up.
void EnregistrerServiceGestionFrequences();

}  // namespace calvane
