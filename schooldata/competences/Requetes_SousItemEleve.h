#pragma once

// Pupils' results on competence sub-items and the tables they are read with.
// No operation of its own.

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiCompetence;
class TXiElementPilierDeCompetence;
class TXiRelationEleveSousItem;
class TXiSousItem;

class TRequetesSousItemEleve : public TRequetesXi {
  CALVANE_CLASSE(TRequetesSousItemEleve, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesSousItemEleve(TXiRelationEleveSousItem& AElevesSousItems,
                         TXiElementPilierDeCompetence& AElements, TXiCompetence& ACompetences,
                         TXiSousItem& ASousItems)
      : FElevesSousItems(AElevesSousItems),
        FElements(AElements),
        FCompetences(ACompetences),
        FSousItems(ASousItems) {}

  TXiRelationEleveSousItem& ElevesSousItems() const { return FElevesSousItems; }
  TXiElementPilierDeCompetence& Elements() const { return FElements; }
  TXiCompetence& Competences() const { return FCompetences; }
  TXiSousItem& SousItems() const { return FSousItems; }

 private:
  TXiRelationEleveSousItem& FElevesSousItems;
  TXiElementPilierDeCompetence& FElements;
  TXiCompetence& FCompetences;
  TXiSousItem& FSousItems;
};

}  // namespace calvane
