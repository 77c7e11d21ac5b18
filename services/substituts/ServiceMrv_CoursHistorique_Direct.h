#pragma once

// The record-level history service of a school base: the past of a course changed from a
// date is kept as history courses and history cancellations. Found in the base's list of
// services.

#include <cstdint>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/temps/TypeDomaine.h"

namespace calvane {

enum TypeOptionHistorisation : uint8_t { cHistoMemeSiNonPlace, cHistoAvecOubli };
using TypeOptionsHistorisation =
    TEnsemble<TypeOptionHistorisation, cHistoMemeSiNonPlace, cHistoAvecOubli>;

struct IServiceCoursHistoriqueDirect : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{16586F28-EDE6-43A0-A07E-38E6D4FFC533}");
  // History courses copy the course on its weeks outside ADomaineEffet; the history courses
  // created.
  virtual std::vector<uint32_t> Historiser(uint32_t ANumeroCoursModele,
                                           const TypeDomaine& ADomaineEffet,
                                           const TypeOptionsHistorisation& AOptions) = 0;
  virtual void Supprimer(uint32_t ANumeroCoursHisto, const TypeDomaine& ASurDomaine,
                         uint32_t ANumeroDeposant, bool AConserverAnnulation) = 0;
  // The course's one history cancellation, extended by the weeks; 0 when none.
  virtual uint32_t AnnulerPourHistorique(uint32_t ANumeroCoursNormal,
                                         const TypeDomaine& ADomaineAnnulation) = 0;
  // A placed normal course becomes a history course on the weeks still valid, or goes.
  virtual void RendreHistorique(uint32_t ANumeroCoursNormal, const TypeDomaine& ADomaineValide) = 0;
};

}  // namespace calvane
