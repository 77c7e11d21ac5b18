#pragma once

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesAbsenceRessource;
class TRequetesVisuClasse;
class TRequetesVisuProfesseur;
class TXiLibelleHoraire;
class TXiPartieDeClasse;
struct IParametresGrille;

// The resource-absence formatter of the base: it holds the grid and its time labels, the teacher
// and class formatters, the resource-absence queries and the class parts and offers no text of its
// own.
class TRequetesVisuAbsenceRessource : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuAbsenceRessource, TRequetesVisu)

 public:
  TRequetesVisuAbsenceRessource(const IParametresGrille& AGrille,
                                const TRequetesVisuProfesseur& AProfesseurs,
                                const TRequetesVisuClasse& AClasses,
                                TRequetesAbsenceRessource& AAbsences, TXiPartieDeClasse& AParties,
                                TXiLibelleHoraire& ALibellesHoraires)
      : FGrille(AGrille),
        FProfesseurs(AProfesseurs),
        FClasses(AClasses),
        FAbsences(AAbsences),
        FParties(AParties),
        FLibellesHoraires(ALibellesHoraires) {}

 private:
  [[maybe_unused]] const IParametresGrille& FGrille;
  [[maybe_unused]] const TRequetesVisuProfesseur& FProfesseurs;
  [[maybe_unused]] const TRequetesVisuClasse& FClasses;
  [[maybe_unused]] TRequetesAbsenceRessource& FAbsences;
  [[maybe_unused]] TXiPartieDeClasse& FParties;
  [[maybe_unused]] TXiLibelleHoraire& FLibellesHoraires;
};

}  // namespace calvane
