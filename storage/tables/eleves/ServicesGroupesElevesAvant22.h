#pragma once

// The timetable and membership work of the group-membership converter, done
// through the services of the school base and its data verifiers as the base
// lists them. A step whose service or verifier is not listed is left out.

#include <cstdint>

#include "storage/tables/eleves/ConvertisseurRelationGroupeEleveCVLAvant22.h"

namespace calvane {

class TServicesGroupesElevesAvant22 : public IServicesGroupesElevesAvant22 {
 public:
  static constexpr int32_t kMaxErreursSuperposition = 300;

  explicit TServicesGroupesElevesAvant22(TBaseXi& ABase) : FBase(ABase) {}

  // Whether the base lists the service that adds a pupil to a group: without
  // it no membership can be rebuilt.
  static bool Disponibles(const TBaseXi& ABase);

  // Locks the cancellation updates, lifts the locked weeks, recomputes the
  // courses' week sets after the public holidays, deletes the subject-class
  // constraints of subject 0, cancels or deletes the overlapping courses
  // that the verifier finds and checks the cancellations under public
  // holidays.
  void PreparerEmploiDuTemps(TRef<IErreur>& AErreur) override;
  void AffecterLEleveAuGroupeEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                                           TDateTime ADateDebut, TDateTime ADateFin) override;
  // Making room needs the overlap analyser of the timetable: nothing is
  // cancelled here, the membership then fails and is reported.
  TRef<IErreur> FairePlace(TConvertisseurRelationGroupeEleveCVLAvant22& AConvertisseur,
                           uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                           const TypeIntervalDateTime& AInterval) override;
  TTableauIntervalDateTime DatesEleveDansGroupe(uint32_t ANumeroEleve,
                                                uint32_t ANumeroGroupe) override;
  void ActualiserGenreNotation(uint32_t ANumeroGroupe) override;
  // Unlocks the cancellation updates and gives back the locked weeks, each
  // even when the other fails.
  void TerminerEmploiDuTemps() override;

 private:
  TBaseXi& FBase;
  TypeDomaine FVerrouSauve;
  bool FVerrouLeve = false;
};

// Declares the resource texts of the group-membership services.
void EnregistrerServicesGroupesElevesAvant22();

}  // namespace calvane
