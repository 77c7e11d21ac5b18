#pragma once

// The cousin level of a class, class part or teacher on the days it takes
// half-board: it must keep one lunch service that no course overlaps, and
// preferably one that is not full. At its end it writes each evaluated day's
// half-day limits, which the cumulative constraints read.

#include <cstdint>

#include "schooldata/ressources/GenreRessource.h"
#include "timetable/contraintes/MrvContrainteCours.h"

namespace calvane {

class TContrainteDeDemiPension : public TContrainteIndirecteCours {
 public:
  explicit TContrainteDeDemiPension(TBaseXiMrv* ABase);
  // Not for a room, a teacher of several occurrences, nor a course that
  // meets lunch wherever it starts.
  bool Applicable(const TypeDomaine& ADomaine) const override;
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // A cousin takes the services of its own day.
  bool LitCousinsDesAutresJours() const override { return false; }

 private:
  // The reason when it is active and the resource takes half-board that day.
  TypeDiagnostic CauseDP(TypeDiagnostic ADiagnostic, uint32_t AJour) const;
  // Every start of the course meets the services [APremierService,
  // ADerniereFin); a heterogeneous father is judged week by week on the
  // longest run its children occupy.
  bool DejeunerInevitable(uint32_t APremierService, uint32_t ADerniereFin,
                          const TypeDomaine& ADomaine) const;
  void RemplirDemiJournees(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine);
  void Traces(const TypeDomaine& ADomaine) const;

  mutable TypeJoursSemaine FJoursConcernesRessource = 0;
  uint32_t FDebutServicesDP = 0;
  uint32_t FFinServicesDP = 0;
  // Every active service, for a teacher: its services are never full.
  uint8_t FServicesProfesseur = 0;
};

}  // namespace calvane
