#pragma once

// The correspondence between the school's groups and the divisions of the
// national database's groups.

#include <cstdint>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/collections/MappingCardinalCardinal.h"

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

  // Whether the school's group matches the national group: every component
  // finds a division of it whose class part is the component's class's
  // division. ACorrespondance receives the class parts mapped to their
  // division; two parts of one class leave that class's parts unmapped.
  bool CorrespondanceGroupeDivisions(uint32_t AGroupe, uint32_t AGroupeGEP,
                                     MappingCardinalCardinal& ACorrespondance) const;
  bool GroupeCorrespondADivisions(uint32_t AGroupe, uint32_t AGroupeGEP) const;
  // The classes of the national group's divisions, sorted; AUnique turns
  // false when a division has no class or several (it then adds none).
  std::vector<uint32_t> ClassesDeGroupeGEP(uint32_t AGroupeGEP, bool& AUnique) const;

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
