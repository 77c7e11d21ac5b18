/*
 * Gathers nine table references in one object, so that code needing several of these tables can be
 * handed a single argument. The constructor binds each reference once, and the accessors give the
 * same tables back without reading a row, testing a state or caching a result. Whatever a caller
 * does through an accessor therefore acts directly on the table that was passed in.
 */
#pragma once

// The competence results of pupils, pillar by pillar, and the tables they are
// read with. No operation of its own.

#include "foundation/base/BaseXi.h"

namespace calvane {

// Forward declarations are enough here because the class just binds and returns references. Code
// that calls a method on one of these tables must include that table's own header.
class TXiCompetence;
class TXiElementPilierDeCompetence;
class TXiRelationEleveCompetence;
class TXiRelationEleveElementPilier;
class TXiRelationElevePilierDeCompetence;
class TXiRelationEleveSousItem;
class TXiRelationEvaluationSousItem;
class TXiRelationPalierPilierDeCompetence;
class TXiSousItem;

class TRequetesRelationElevePilierDeCompetence : public TRequetesXi {
  CALVANE_CLASSE(TRequetesRelationElevePilierDeCompetence, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesRelationElevePilierDeCompetence(TXiRelationElevePilierDeCompetence& AElevesPiliers,
                                           TXiRelationPalierPilierDeCompetence& APaliersPiliers,
                                           TXiRelationEleveSousItem& AElevesSousItems,
                                           TXiRelationEleveCompetence& AElevesCompetences,
                                           TXiRelationEvaluationSousItem& AEvaluationsSousItems,
                                           TXiSousItem& ASousItems, TXiCompetence& ACompetences,
                                           TXiRelationEleveElementPilier& AElevesElements,
                                           TXiElementPilierDeCompetence& AElements)
      : FElevesPiliers(AElevesPiliers),
        FPaliersPiliers(APaliersPiliers),
        FElevesSousItems(AElevesSousItems),
        FElevesCompetences(AElevesCompetences),
        FEvaluationsSousItems(AEvaluationsSousItems),
        FSousItems(ASousItems),
        FCompetences(ACompetences),
        FElevesElements(AElevesElements),
        FElements(AElements) {}

  // The const covers the holder and not the table: even through a const holder the caller receives
  // a modifiable reference.
  TXiRelationElevePilierDeCompetence& ElevesPiliers() const { return FElevesPiliers; }
  TXiRelationPalierPilierDeCompetence& PaliersPiliers() const { return FPaliersPiliers; }
  TXiRelationEleveSousItem& ElevesSousItems() const { return FElevesSousItems; }
  TXiRelationEleveCompetence& ElevesCompetences() const { return FElevesCompetences; }
  TXiRelationEvaluationSousItem& EvaluationsSousItems() const { return FEvaluationsSousItems; }
  TXiSousItem& SousItems() const { return FSousItems; }
  TXiCompetence& Competences() const { return FCompetences; }
  TXiRelationEleveElementPilier& ElevesElements() const { return FElevesElements; }
  TXiElementPilierDeCompetence& Elements() const { return FElements; }

 private:
  // The tables must outlive this object, since a reference neither extends a lifetime nor can be
  // bound again. Reference members also rule out default construction and the implicit copy
  // assignment.
  TXiRelationElevePilierDeCompetence& FElevesPiliers;
  TXiRelationPalierPilierDeCompetence& FPaliersPiliers;
  TXiRelationEleveSousItem& FElevesSousItems;
  TXiRelationEleveCompetence& FElevesCompetences;
  TXiRelationEvaluationSousItem& FEvaluationsSousItems;
  TXiSousItem& FSousItems;
  TXiCompetence& FCompetences;
  TXiRelationEleveElementPilier& FElevesElements;
  TXiElementPilierDeCompetence& FElements;
};

}  // namespace calvane
