#pragma once

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesVisuProfesseur;
class TXiAutorisationProfesseur;
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiPrecisionDroit;
class TXiProfesseur;

// The rights-precision formatter of the base: it holds the rights precisions, the teacher formatter
// and table, the teacher authorisations and the user copies and offers no text of its own.
class TRequetesVisuPrecisionDroit : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuPrecisionDroit, TRequetesVisu)

 public:
  TRequetesVisuPrecisionDroit(TXiPrecisionDroit& APrecisions,
                              const TRequetesVisuProfesseur& AVisuProfesseurs,
                              TXiAutorisationProfesseur& AAutorisations,
                              TXiProfesseur& AProfesseurs,
                              TXiCopieGroupeUtilisateur& ACopiesGroupes,
                              TXiCopieUtilisateur& ACopies)
      : FPrecisions(APrecisions),
        FVisuProfesseurs(AVisuProfesseurs),
        FAutorisations(AAutorisations),
        FProfesseurs(AProfesseurs),
        FCopiesGroupes(ACopiesGroupes),
        FCopies(ACopies) {}

 private:
  [[maybe_unused]] TXiPrecisionDroit& FPrecisions;
  [[maybe_unused]] const TRequetesVisuProfesseur& FVisuProfesseurs;
  [[maybe_unused]] TXiAutorisationProfesseur& FAutorisations;
  [[maybe_unused]] TXiProfesseur& FProfesseurs;
  [[maybe_unused]] TXiCopieGroupeUtilisateur& FCopiesGroupes;
  [[maybe_unused]] TXiCopieUtilisateur& FCopies;
};

}  // namespace calvane
