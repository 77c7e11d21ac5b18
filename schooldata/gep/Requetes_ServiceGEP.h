#pragma once

// The national-database group of a course, through its services.

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiGroupeGEP;
class TXiRelationCoursRessource;
class TXiRelationCoursServiceGEP;
class TXiRelationGroupeDivisionGEP;
class TXiServiceGEP;

class TRequetesServiceGEP : public TRequetesXi {
  CALVANE_CLASSE(TRequetesServiceGEP, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesServiceGEP(TXiRelationCoursServiceGEP& ARelationsCours, TXiServiceGEP& AServices,
                      TXiGroupeGEP& AGroupes, TXiRelationCoursRessource& ALiens,
                      TXiRelationGroupeDivisionGEP& AGroupesDivisions)
      : FRelationsCours(ARelationsCours),
        FServices(AServices),
        FGroupes(AGroupes),
        FLiens(ALiens),
        FGroupesDivisions(AGroupesDivisions) {}

  TXiRelationCoursRessource& Liens() const { return FLiens; }
  TXiRelationGroupeDivisionGEP& GroupesDivisions() const { return FGroupesDivisions; }

  // The name of the group of the course's first national-database service
  // given to a group; empty when none is, or the group is missing.
  std::string NomGroupeGEPDeCours(uint32_t ACours) const;

 private:
  TXiRelationCoursServiceGEP& FRelationsCours;
  TXiServiceGEP& FServices;
  TXiGroupeGEP& FGroupes;
  TXiRelationCoursRessource& FLiens;
  TXiRelationGroupeDivisionGEP& FGroupesDivisions;
};

}  // namespace calvane
