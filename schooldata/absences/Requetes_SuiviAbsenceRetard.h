/*
 * Gathers references to the follow-up table, the pupil queries and the four event tables, so that
 * code handling follow-ups can reach them through one object. The constructor binds them and the
 * accessors hand the same objects back, so whoever builds it must keep those objects alive for as
 * long as it is used.
 */
#pragma once

// The follow-ups of absences and lateness and the events they follow. No
// operation of its own.

#include "foundation/base/BaseXi.h"

namespace calvane {

// Forward declarations are enough while the class stores and returns references; code that calls
// into one of these tables must include its header.
class TRequetesEleve;
class TXiAbsenceEleve;
class TXiAbsenceInternat;
class TXiAbsenceRepas;
class TXiRetard;
class TXiSuiviAbsenceRetard;

class TRequetesSuiviAbsenceRetard : public TRequetesXi {
  CALVANE_CLASSE(TRequetesSuiviAbsenceRetard, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesSuiviAbsenceRetard(TXiSuiviAbsenceRetard& ASuivis, TRequetesEleve& ARequetesEleve,
                              TXiRetard& ARetards, TXiAbsenceInternat& AAbsencesInternat,
                              TXiAbsenceRepas& AAbsencesRepas, TXiAbsenceEleve& AAbsencesEleve)
      : FSuivis(ASuivis),
        FRequetesEleve(ARequetesEleve),
        FRetards(ARetards),
        FAbsencesInternat(AAbsencesInternat),
        FAbsencesRepas(AAbsencesRepas),
        FAbsencesEleve(AAbsencesEleve) {}

  // The accessors are const yet give modifiable objects: a const holder does not protect the
  // tables behind it.
  TXiSuiviAbsenceRetard& Suivis() const { return FSuivis; }
  TRequetesEleve& RequetesEleve() const { return FRequetesEleve; }
  TXiRetard& Retards() const { return FRetards; }
  TXiAbsenceInternat& AbsencesInternat() const { return FAbsencesInternat; }
  TXiAbsenceRepas& AbsencesRepas() const { return FAbsencesRepas; }
  TXiAbsenceEleve& AbsencesEleve() const { return FAbsencesEleve; }

 private:
  TXiSuiviAbsenceRetard& FSuivis;
  TRequetesEleve& FRequetesEleve;
  TXiRetard& FRetards;
  TXiAbsenceInternat& FAbsencesInternat;
  TXiAbsenceRepas& FAbsencesRepas;
  TXiAbsenceEleve& FAbsencesEleve;
};

}  // namespace calvane
