#pragma once

// Which teachers a pedagogical inspector follows: those of the disciplines
// the inspector follows.

#include <cstdint>
#include <vector>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiDiscipline;
class TXiInspecteurPedagogique;
class TXiRelationInspecteurDiscipline;
class TXiRelationProfesseurDiscipline;

class TRequetesInspecteur : public TRequetesXi {
  CALVANE_CLASSE(TRequetesInspecteur, TRequetesXi)

 public:
  TRequetesInspecteur(TXiDiscipline& ADisciplines,
                      TXiRelationInspecteurDiscipline& ARelationsInspecteurs,
                      TXiRelationProfesseurDiscipline& ARelationsProfesseurs,
                      TXiInspecteurPedagogique& AInspecteurs)
      : FDisciplines(ADisciplines),
        FRelationsInspecteurs(ARelationsInspecteurs),
        FRelationsProfesseurs(ARelationsProfesseurs),
        FInspecteurs(AInspecteurs) {}

  // In increasing order, without repeats; a discipline no longer in the
  // discipline table brings none.
  std::vector<uint32_t> ProfesseursDInspecteur(uint32_t AInspecteur);
  bool EstProfesseurDInspecteur(uint32_t AProfesseur, uint32_t AInspecteur);

 private:
  TXiDiscipline& FDisciplines;
  TXiRelationInspecteurDiscipline& FRelationsInspecteurs;
  TXiRelationProfesseurDiscipline& FRelationsProfesseurs;
  TXiInspecteurPedagogique& FInspecteurs;
};

}  // namespace calvane
