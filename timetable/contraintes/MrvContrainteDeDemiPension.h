#pragma once

// The cousin level of a class, class part or teacher on the days it takes
// half-board: it must keep one lunch service that no course overlaps, and
// preferably one that is not full. At its end it writes each evaluated day's
// half-day limits, which the cumulative constraints read.

#include <cstdint>

#include "schooldata/ressources/GenreRessource.h"
#include "timetable/contraintes/MrvContrainteCours.h"
#include "timetable/contraintes/MrvDemiJourneesDesDebuts.h"

namespace calvane {

class TMasqueCours;
class TTableauDomaine;
class TValeursIntermediaires;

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
  // The starts of [ADebut, AFin] that the run reads: all of them, or the evaluated one alone in
  // a run at one place, which reads no other; false when none.
  bool DebutsLus(uint32_t& ADebut, uint32_t& AFin) const;
  // A counter set's DecrementerBits (with its blue range), at the evaluated start alone in a
  // run at one place.
  void DecrementerBits(TValeursIntermediaires& AValeurs, int32_t ASemaine, uint32_t ADebut,
                       uint32_t AFin, uint32_t ADuree, const TMasqueCours* AMasque, uint32_t ABits,
                       const TTableauDomaine* AExclus, TypeDiagnostic ACause) const;
  void Traces(const TypeDomaine& ADomaine) const;

  mutable TypeJoursSemaine FJoursConcernesRessource = 0;
  uint32_t FDebutServicesDP = 0;
  uint32_t FFinServicesDP = 0;
  // Every active service, for a teacher: its services are never full.
  uint8_t FServicesProfesseur = 0;
  // The one start a run at one place reads, kTousLesDebuts in any other run.
  static constexpr uint32_t kTousLesDebuts = 0xFFFFFFFFu;
  uint32_t FDebutUnique = kTousLesDebuts;
  // A day's figures at its end: the entries' storage, and the last figures with their entries.
  TypeEntreesDemiJournees FEntreesDemiJournees;
  TDemiJourneesDesDebuts FDemiJournees;
};

}  // namespace calvane
