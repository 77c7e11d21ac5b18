#pragma once

// The arithmetic of a grid conversion: the old grid and year saved before anything changes,
// the grid block and what depends on it rewritten for the target grid, and what each timed
// value of the base (a duration, a place of the week or of the day, a week set, a range of
// an unavailability) becomes on the new grid. Old values come from the saved copies, new
// ones from the base's live blocks. Main thread only; lives for one conversion.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "services/conversion/ServiceMrv_GestionConversionBase.h"

namespace calvane {

class TBaseXi;
class TParametresAnnee;
class TParametresGrille;

// The grid and year blocks and the time labels of a base as they were before a conversion.
class TParametresSauvegardeConversion {
 public:
  explicit TParametresSauvegardeConversion(TBaseXi& ABase);
  ~TParametresSauvegardeConversion();

  const TParametresGrille& Grille() const { return *FGrille; }
  const TParametresAnnee& Annee() const { return *FAnnee; }
  const std::vector<TypeLibelleHoraire>& Libelles(TypePositionPlage APosition) const {
    return APosition == TypePositionPlage::H_Debut ? FDebuts : FFins;
  }

 private:
  std::unique_ptr<TParametresGrille> FGrille;
  std::unique_ptr<TParametresAnnee> FAnnee;
  std::vector<TypeLibelleHoraire> FDebuts;
  std::vector<TypeLibelleHoraire> FFins;
};

class TAuxServiceGestionConversionBase {
 public:
  TAuxServiceGestionConversionBase(const TParametresSauvegardeConversion& AParametresSauvConv,
                                   const TypeParametresGrilleConversion& AParametresGrilleConv,
                                   TBaseXi& ABaseXiMrv);

  // The grid block, the free half-days, the lunch window and services, the absence half-day
  // boundary and the time labels.
  void ConvertirParametresBase();

  // A count of old places as new places, rounded down; 2147483647 when a new place lasts
  // nothing.
  int32_t DureeCorrespondante(int32_t ADuree) const;
  // An old place of the week on the new grid; the new places per week (not placed) when
  // its day is no longer worked or its slot falls outside the new day.
  uint32_t PlaceCorrespondante(uint32_t APlace, int32_t ANbSequencesDebut) const;
  // The new place of the day of a time label; false when none.
  bool PlaceCorrespondanteLibelle(uint32_t APlace, TypePositionPlage ATypePositionPlace,
                                  uint32_t& APlaceConv) const;
  // A potential week set: one whose last week now ends in the next new week gains it.
  TypeDomaine TranslaterDomaineCours(const TypeDomaine& ADomaineCours) const;
  // A week set of an event at the old place APlace, week by week.
  TypeDomaine TranslaterDomaineCours(const TypeDomaine& ADomaineCours, uint32_t APlace) const;
  // Scaled and cut to whole new places (at least one when not zero); true when cut.
  bool TronquerLaDureeSuivantPasHoraire(TypeDuree& ADuree) const;
  // A resource's daily, morning and afternoon maxima in new places; zero stays zero.
  void ConvertirMaxHoraires(uint32_t& AMaxHeuresParJour, uint32_t& AMaxHeuresMatin,
                            uint32_t& AMaxHeuresApresMidi) const;
  // A resource's guaranteed shortened days (capped at the new working days) and the counts of
  // early- and late-shortened places.
  void ConvertirJoursEcourtesGarantis(uint32_t& AJoursAuPlusTot, uint32_t& AHeuresAuPlusTot,
                                      uint32_t& AHeuresAuPlusTard,
                                      uint32_t& AJoursAuPlusTard) const;
  // A range of week places of an unavailability; false when nothing of it remains.
  // AChevalSur2Semaines when it now runs from one week's end into the next week's start.
  bool ConvertirPlacesIndisponibilite(uint32_t& APlaceDebut, uint32_t& APlaceFin,
                                      bool& AChevalSur2Semaines) const;
  // A range of year places of an absence, kept at its clock times inside the new year's
  // open days; false when nothing of it remains.
  bool ConvertirPlacesAbsence(uint32_t& APlaceDebut, uint32_t& APlaceFin) const;

 private:
  // The new week holding the date of the old week place APlace in week ASemaine.
  int32_t SemaineCorrespondante(uint32_t APlace, int32_t ASemaine) const;
  int32_t DecalageJours() const;
  // The slot of the day on the new grid, before clamping.
  int32_t SlotCorrespondant(int32_t ASlot) const;
  void ConvertirDemiPension();
  void ConvertirPlaceDemiJourneeAbsence();
  // The sites' pauses stay between two places of the new day.
  void ConvertirPositionsPauses();
  void ConvertirJoursLibres();
  void ConvertirLibellesHoraire();

  const TParametresSauvegardeConversion& FParametresSauvConv;
  TypeParametresGrilleConversion FParametresGrilleConv;
  TBaseXi& FBaseXiMrv;
  TParametresGrille& FParametresGrille;
  TParametresAnnee& FParametresAnnee;
};

}  // namespace calvane
