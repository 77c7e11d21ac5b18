#pragma once

// The record-level history service of a school base: the past of a course changed from a
// date is kept as history courses and history cancellations. Found in the base's list of
// services.

#include <cstdint>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/temps/TypeDomaine.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

enum TypeOptionHistorisation : uint8_t { cHistoMemeSiNonPlace, cHistoAvecOubli };
using TypeOptionsHistorisation =
    TEnsemble<TypeOptionHistorisation, cHistoMemeSiNonPlace, cHistoAvecOubli>;

// History courses copy the course on its weeks outside ADomaineEffet (Historiser: the
// history courses created); AnnulerPourHistorique extends the course's one history
// cancellation by the weeks (0 when none); RendreHistorique makes a placed normal course a
// history course on the weeks still valid, or deletes it; SupprimerLesHistorisations forgets
// the past kept on the weeks, locked or not. The slot numbers travel on the wire.
#define CALVANE_METHODES_IServiceCoursHistoriqueDirect(M)                              \
  M(std::vector<uint32_t>, Historiser, (uint32_t, ANumeroCoursModele),                 \
    (const TypeDomaine&, ADomaineEffet), (const TypeOptionsHistorisation&, AOptions))  \
  M(void, Supprimer, (uint32_t, ANumeroCoursHisto), (const TypeDomaine&, ASurDomaine), \
    (uint32_t, ANumeroDeposant), (bool, AConserverAnnulation))                         \
  M(uint32_t, AnnulerPourHistorique, (uint32_t, ANumeroCoursNormal),                   \
    (const TypeDomaine&, ADomaineAnnulation))                                          \
  M(void, RendreHistorique, (uint32_t, ANumeroCoursNormal), (const TypeDomaine&, ADomaineValide)) \
  M(void, SupprimerLesHistorisations, (const TypeDomaine&, ASurDomaine))
CALVANE_INTERFACE_INVOCABLE(IServiceCoursHistoriqueDirect, ::calvane::IInterface,
                            "{16586F28-EDE6-43A0-A07E-38E6D4FFC533}",
                            CALVANE_METHODES_IServiceCoursHistoriqueDirect);

// Its parameters that carry course and cancellation numbers.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceCoursHistoriqueDirect();

// Registers the interface's description; called at start-up.
void EnregistrerServiceCoursHistoriqueDirect();

}  // namespace calvane
