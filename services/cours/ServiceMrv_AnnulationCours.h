#pragma once

// The working level of the cancellations of courses: adds or removes weeks of cancellation
// for a course and a cause whether its row exists or not. Reached in this process only.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"

namespace calvane {

struct IServiceAnnulationCours : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{3AA0176C-AF13-4F17-B446-F5B20F1A6D2D}");
  // Extends the row of the course and cause, or makes it.
  virtual void AjouterPourLeCours(uint32_t ANumeroCours,
                                  TypeCauseAnnulationCours AGenreCauseAnnulation,
                                  uint32_t ANumeroCauseAnnulation,
                                  const TypeDomaine& ADomaineAnnulation) = 0;
  // History cancellations are refused.
  virtual void EnleverPourLeCours(uint32_t ANumeroCours,
                                  TypeCauseAnnulationCours AGenreCauseAnnulation,
                                  uint32_t ANumeroCauseAnnulation,
                                  const TypeDomaine& ADomaineAnnulation) = 0;
  virtual void SupprimerToutesSurDomaine(const TypeDomaine& ADomaine) = 0;
  virtual void DeclarerPreventive(uint32_t ANumeroCours, const TypeDomaine& ADomaineAnnulation) = 0;
  virtual void SupprimerPreventives() = 0;
  virtual void TransformerEnManuelLesDuesAuxAbsences() = 0;
};

}  // namespace calvane
