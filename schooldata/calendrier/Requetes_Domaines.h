#pragma once

// Week-set queries over calendars, periods and bank holidays: the periods a
// set of weeks touches, the weeks without any open day, the fortnights after
// the year's weeks move.

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/calendrier/TableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "schooldata/grille/ParametresGrille.h"

namespace calvane {

class TRequetesDomaines : public TRequetesXi {
  CALVANE_CLASSE(TRequetesDomaines, TRequetesXi)

 public:
  static constexpr uint32_t kSansCalendrier = 0;
  static constexpr int32_t kNombreRangsCloture = 3;

  // Keeps every reference for its whole life and owns none.
  TRequetesDomaines(TXiCalendrier& ACalendriers, TXiPeriodeCalendrier& APeriodes,
                    TXiRelationAlternancePeriodeCalendrierCalendrier& ARelations,
                    TXiJourFerie& AJoursFeries, const IParametresAnnee& AAnnee,
                    const IParametresGrille& AGrille);

  // The weeks of every period (of the calendar, or of all) that ADomaine touches.
  void DomaineDesPeriodesTouchees(const TypeDomaine& ADomaine, uint32_t ACalendrier,
                                  TypeDomaine& AResultat);
  // The same, without the weeks of closed periods when asked.
  void DomaineDesPeriodesToucheesHorsCloture(uint32_t ACalendrier, const TypeDomaine& ADomaine,
                                             TypeDomaine& AResultat, bool AAvecCloture);

  // The weeks 1 to 52 without any open day; computed once until ConsommerRecalcul.
  void DomaineSemainesFermees(TypeDomaine& AResultat);
  void ActualiserDomaineSemainesFermees(TypeDomaine& AAncien, TypeDomaine& ANouveau);
  // Whether the cache was valid; the next read recomputes it.
  bool ConsommerRecalcul();
  int32_t NombreSemainesOuvertes(const TypeDomaine& ADomaine);

  // The fortnights once week i has become week i - ADecalage.
  static void DecalerDomainesQuinzaines(int32_t ADecalage, const TypeDomaine& AFermees,
                                        const TypeDomaine& AHebdo, const TypeDomaine& AQ1,
                                        const TypeDomaine& AQ2, const TypeDomaine& AR1,
                                        const TypeDomaine& AR2, TypeDomaine& AO1, TypeDomaine& AO2);
  // The A and B weeks once week i has become week i - ADecalage; a week that falls outside
  // the year or on a new bank-holiday week is lost.
  static void DecalerDomainesFrequences(int32_t ADecalage,
                                        const TypeDomaine& ANouvellesSemainesFeriees,
                                        const TypeDomaine& ASemainesA,
                                        const TypeDomaine& ASemainesB, TypeDomaine& ADecaleesA,
                                        TypeDomaine& ADecaleesB);

  bool EstPeriodeDeQuinzaine(uint32_t APeriode) const;
  bool PeriodesDeQuinzaine(TypeEnsembleCardinal& APeriodes, uint32_t ACalendrier);
  void DomaineDesPeriodesDeQuinzaine(uint32_t ACalendrier, TypeDomaine& AResultat);
  bool EstPeriodeEnSemainesFermees(uint32_t APeriode);
  bool PeriodesEnSemainesFermees(TypeEnsembleCardinal& APeriodes, uint32_t ACalendrier);

  // The weeks of closed periods by calendar rank (0 to 2); a rank beyond has none.
  TypeDomaine SemainesPeriodesCloturees(uint32_t ARang) const;
  void SetSemainesPeriodesCloturees(uint32_t ARang, const TypeDomaine& ADomaine);

 private:
  TypeDomaine CalculerSemainesFermees() const;
  // The periods of the calendar (mode 2), or every period.
  std::vector<uint32_t> Periodes(uint32_t ACalendrier);
  template <class Test>
  bool PeriodesQui(TypeEnsembleCardinal& APeriodes, uint32_t ACalendrier, Test ATest);

  TXiCalendrier& FCalendriers;
  TXiPeriodeCalendrier& FPeriodes;
  TXiRelationAlternancePeriodeCalendrierCalendrier& FRelations;
  TXiJourFerie& FJoursFeries;
  const IParametresAnnee& FAnnee;
  const IParametresGrille& FGrille;
  TypeDomaine FSemainesFermees;
  bool FSemainesFermeesValides = false;
  std::array<TypeDomaine, kNombreRangsCloture> FSemainesCloturees{};
};

}  // namespace calvane
