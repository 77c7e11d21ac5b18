#pragma once

// Competence sub-items of pillar elements, and the code of the next one.

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiCompetence;
class TXiElementPilierDeCompetence;
class TXiPalier;
class TXiPilierDeCompetence;
class TXiSousItem;

class TRequetesSousItem : public TRequetesXi {
  CALVANE_CLASSE(TRequetesSousItem, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesSousItem(TXiPalier& APaliers, TXiCompetence& ACompetences,
                    TXiElementPilierDeCompetence& AElements, TXiSousItem& ASousItems,
                    TXiPilierDeCompetence& APiliers)
      : FPaliers(APaliers),
        FCompetences(ACompetences),
        FElements(AElements),
        FSousItems(ASousItems),
        FPiliers(APiliers) {}

 private:
  TXiPalier& FPaliers;
  TXiCompetence& FCompetences;
  TXiElementPilierDeCompetence& FElements;
  TXiSousItem& FSousItems;
  TXiPilierDeCompetence& FPiliers;
};

}  // namespace calvane
