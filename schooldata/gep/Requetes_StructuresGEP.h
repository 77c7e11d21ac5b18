#pragma once

// The correspondence between the school's groups and the divisions of the
// national database's groups.

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiCivilite;
class TXiClasse;
class TXiDisciplineGEP;
class TXiDivisionGEP;
class TXiEleveGEP;
class TXiMEFGEP;
class TXiPartieDeClasse;
class TXiProfesseurGEP;
class TXiRelationGroupeComposante;
class TXiRelationGroupeDivisionGEP;

class TRequetesStructuresGEP : public TRequetesXi {
  CALVANE_CLASSE(TRequetesStructuresGEP, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesStructuresGEP(TXiDivisionGEP& ADivisions, TXiDisciplineGEP& ADisciplines,
                         TXiMEFGEP& AMEF, TXiProfesseurGEP& AProfesseurs, TXiEleveGEP& AEleves,
                         TXiClasse& AClasses, TXiPartieDeClasse& AParties, TXiCivilite& ACivilites,
                         TXiRelationGroupeComposante& AComposantes,
                         TXiRelationGroupeDivisionGEP& AGroupesDivisions)
      : FDivisions(ADivisions),
        FDisciplines(ADisciplines),
        FMEF(AMEF),
        FProfesseurs(AProfesseurs),
        FEleves(AEleves),
        FClasses(AClasses),
        FParties(AParties),
        FCivilites(ACivilites),
        FComposantes(AComposantes),
        FGroupesDivisions(AGroupesDivisions) {}

  TXiDisciplineGEP& Disciplines() const { return FDisciplines; }
  TXiMEFGEP& MEF() const { return FMEF; }
  TXiProfesseurGEP& Professeurs() const { return FProfesseurs; }
  TXiEleveGEP& Eleves() const { return FEleves; }
  TXiCivilite& Civilites() const { return FCivilites; }

 private:
  TXiDivisionGEP& FDivisions;
  TXiDisciplineGEP& FDisciplines;
  TXiMEFGEP& FMEF;
  TXiProfesseurGEP& FProfesseurs;
  TXiEleveGEP& FEleves;
  TXiClasse& FClasses;
  TXiPartieDeClasse& FParties;
  TXiCivilite& FCivilites;
  TXiRelationGroupeComposante& FComposantes;
  TXiRelationGroupeDivisionGEP& FGroupesDivisions;
};

}  // namespace calvane
