#pragma once

// Turns the absences and lateness that bases below 24 kept in the national
// exchange format into current absences and lateness on the places of the
// weekly grid. The grid is first fitted to the old day sequences (its start
// hour, its length, places of 10 or 15 minutes when the old times need them),
// so that the old times land on places of their own.

#include <cstdint>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/basestockee/DictionnaireConvertisseurs.h"
#include "storage/tables/absences/RuzTableMrv_AbsenceFormatGEP.h"

namespace calvane {

// What a place of the day depends on: the start times of the first place
// and of the place just after the day (time labels), and the grid's sizes.
struct TypeGrillePlacesFormatGEP {
  TDateTime HeureDebutJournee = 0;
  TDateTime HeureFinJournee = 0;
  uint32_t PlacesParJour = 0;
  uint32_t PlacesParSequence = 0;
  uint32_t DureePlaceEnMinutes = 0;
};

// The place within its day of a time of day: 0 before the day, PlacesParJour
// after it (0 when the day's labels are not in order), else the place the
// time falls in, the grid's sequences being counted as hours. Raises when the
// grid has places of no duration.
uint32_t PlaceDuJourFormatGEP(const TypeGrillePlacesFormatGEP& AGrille, TDateTime ADateHeure);

// The minutes from the time of day of ADebut to that of AFin, at least 1.
uint32_t DureeRetardFormatGEP(TDateTime ADebut, TDateTime AFin);

class TConvertisseurAbsenceFormatGEPAvant24 : public TObjetInterfacable,
                                              public virtual IConvertisseurPostLecture,
                                              public virtual IConvertisseurAbsenceFormatGEPAvant24 {
  CALVANE_CLASSE(TConvertisseurAbsenceFormatGEPAvant24, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture,
                     IConvertisseurAbsenceFormatGEPAvant24)

 public:
  explicit TConvertisseurAbsenceFormatGEPAvant24(TBaseXi& ABase) : FBase(ABase) {}

  void AjouterAbsence(const TypeAbsenceFormatGEPAvant24& AAbsence) override {
    FAbsences.push_back(AAbsence);
  }
  void AjouterSequence(const TypeSequenceAbsenceAvant24& ASequence) override {
    FSequences.push_back(ASequence);
  }
  // Only a base whose pupil-absence table is still empty gets the old rows.
  // Rows are made through the absence and lateness services when the base
  // lists them, else on the loaded tables; the grid is fitted only through
  // its service. A row that fails is skipped.
  void Executer(TRef<IErreur>& AErreur) override;

  const std::vector<TypeAbsenceFormatGEPAvant24>& Absences() const { return FAbsences; }
  const std::vector<TypeSequenceAbsenceAvant24>& Sequences() const { return FSequences; }

 private:
  void AjusterGrille();
  void ConvertirAbsences();
  void ConvertirRetard(const TypeAbsenceFormatGEPAvant24& AAbsence,
                       const TypeGrillePlacesFormatGEP& AGrille, TDateTime APremierJour);
  void ConvertirAbsence(const TypeAbsenceFormatGEPAvant24& AAbsence,
                        const TypeGrillePlacesFormatGEP& AGrille, TDateTime APremierJour);

  TBaseXi& FBase;
  std::vector<TypeAbsenceFormatGEPAvant24> FAbsences;
  std::vector<TypeSequenceAbsenceAvant24> FSequences;
};

}  // namespace calvane
