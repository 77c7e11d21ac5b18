#pragma once

// A teacher keeps its guaranteed free days and half-days each week.

#include <cstdint>

#include "timetable/contraintes/MrvContrainteRepartitionDemiJournees.h"

namespace calvane {

class TContraintePlagesHorairesGaranties : public TContrainteRepartitionDemiJournees {
 public:
  explicit TContraintePlagesHorairesGaranties(TBaseXiMrv* ABase);
  bool Applicable(const TypeDomaine& ADomaine) const override;
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 private:
  // What a day leaves missing once the other days are counted, and its own free time.
  struct TypeBesoinsJour {
    int32_t Jours = 0;
    int32_t DemiJours = 0;
    int32_t DemiJoursLibres = 0;
    bool JourLibre = false;
  };
  // On a relaxed grid, the needs the day itself cannot meet are recorded over the whole day.
  void Delocaliser(TValeursPlaces& AValeursPlaces, int32_t ASemaine, uint32_t AJour,
                   const TypeBesoinsJour& ABesoins);
};

}  // namespace calvane
