#pragma once

// The alternation that fits a course's weeks and period, the weekly numerator
// of a week set in a calendar, and the week sets of the calendar periods a
// course can use.

#include <cstdint>

#include "foundation/base/BaseXi.h"
#include "schooldata/calendrier/TableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"

namespace calvane {

class TRequetesAlternance : public TRequetesXi {
  CALVANE_CLASSE(TRequetesAlternance, TRequetesXi)

 public:
  // Bit 0 of DomainesDesPeriodesDeCours's options: keep the periods that meet
  // the filter, and leave the whole year out when other periods exist.
  static constexpr uint32_t kOptionFiltrerPeriodes = 1;

  // Keeps the tables for its whole life and owns none.
  TRequetesAlternance(TXiAlternance& AAlternances, TXiCalendrier& ACalendriers, TXiCours& ACours,
                      TXiPeriodeCalendrier& APeriodes,
                      TXiRelationAlternancePeriodeCalendrierCalendrier& ARelations);

  // The empty alternation unless the weeks are all weeks or the course is in
  // both weeks; else the alternation of exactly these weeks, in the course's
  // calendar, whose frequencies fit the course's best.
  uint32_t AlternanceDeCoursEtDomaine(const TypeCours& ACours, const TypeDomaine& ADomaine);
  uint32_t AlternanceDeCours(const TypeCours& ACours) {
    return AlternanceDeCoursEtDomaine(ACours, ACours.DomainePotentiel);
  }
  uint32_t NumerateurAlternanceHebdomadaire(const TypeDomaine& ADomaine, uint32_t ACalendrier);
  // Leaves AListe unchanged for a missing course.
  void DomainesDesPeriodesDeCours(uint32_t ACours, uint32_t AOptions, TypeListeDomaine& AListe,
                                  const TypeDomaine& AFiltre);

 private:
  bool AlternanceDansCalendrier(uint32_t AAlternance, uint32_t ACalendrier) {
    return !FRelations.RelationsDAlternanceEtCalendrier(AAlternance, ACalendrier).empty();
  }

  TXiAlternance& FAlternances;
  TXiCalendrier& FCalendriers;
  TXiCours& FCours;
  TXiPeriodeCalendrier& FPeriodes;
  TXiRelationAlternancePeriodeCalendrierCalendrier& FRelations;
};

}  // namespace calvane
