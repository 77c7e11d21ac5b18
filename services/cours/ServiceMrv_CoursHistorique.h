#pragma once

// The in-process face of the course history service: keeping the past of a course changed
// from a date, with the base's publisher blocked for the call. Local only.

#include <cstdint>
#include <vector>

#include "foundation/objet/Interface.h"
#include "foundation/temps/TypeDomaine.h"
#include "services/cours/ServiceMrv_CoursHistorique_Direct.h"

namespace calvane {

struct IServiceCoursHistorique : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{559FD3AD-BB7A-43AB-B5A9-93ED78FE10A4}");
  // Empty at once, the history service not asked, for a course not placed without option and
  // for a change over the whole school year without cHistoAvecOubli.
  virtual std::vector<uint32_t> Historiser(uint32_t ACoursModele, const TypeDomaine& ADomaineEffet,
                                           const TypeOptionsHistorisation& AOptions) = 0;
  virtual void Supprimer(uint32_t ACoursHisto, const TypeDomaine& ASurDomaine, uint32_t ADeposePar,
                         bool AConserverAnnulation) = 0;
  virtual uint32_t AnnulerPourHistorique(uint32_t ANumeroCours,
                                         const TypeDomaine& ADomaineAnnulation) = 0;
  virtual void SupprimerLesHistorisations(const TypeDomaine& ASurDomaine) = 0;

 protected:
  ~IServiceCoursHistorique() = default;
};

}  // namespace calvane
