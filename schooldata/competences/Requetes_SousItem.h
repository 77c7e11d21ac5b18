#pragma once

// Competence sub-items of pillar elements, and the code of the next one.

#include <cstdint>
#include <string>
#include <vector>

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

  // "code.n": the pillar's code and the ident the next sub-item will take;
  // raises EExceptionArticleInexistant for a missing pillar.
  std::string ProchainCodeSousItem(uint32_t APilier) const;
  // Competence by competence of the element, each one's sub-items by order.
  std::vector<uint32_t> ListeSousItemsDElement(uint32_t AElement) const;
  // The same sub-items, all ordered by their order.
  std::vector<uint32_t> SousItemsDElement(uint32_t AElement) const;

 private:
  [[maybe_unused]] TXiPalier& FPaliers;
  TXiCompetence& FCompetences;
  [[maybe_unused]] TXiElementPilierDeCompetence& FElements;
  TXiSousItem& FSousItems;
  TXiPilierDeCompetence& FPiliers;
};

}  // namespace calvane
