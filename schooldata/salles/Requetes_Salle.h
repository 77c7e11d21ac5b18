#pragma once

// Rooms and the links between rooms. No operation of its own.

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiRelationSalles;
class TXiSalle;

class TRequetesSalle : public TRequetesXi {
  CALVANE_CLASSE(TRequetesSalle, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesSalle(TXiSalle& ASalles, TXiRelationSalles& ARelationsSalles)
      : FSalles(ASalles), FRelationsSalles(ARelationsSalles) {}

  TXiSalle& Salles() const { return FSalles; }
  TXiRelationSalles& RelationsSalles() const { return FRelationsSalles; }

 private:
  TXiSalle& FSalles;
  TXiRelationSalles& FRelationsSalles;
};

}  // namespace calvane
