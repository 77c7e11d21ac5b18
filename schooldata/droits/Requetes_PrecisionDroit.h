#pragma once

// Questions on right precisions across rows: whether two courses carry the
// same precisions (a course copied or split keeps its narrow rights).

#include <cstdint>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiAutorisationProfesseur;
class TXiCopieGroupeUtilisateur;
class TXiCours;
class TXiPrecisionDroit;
class TXiProfesseur;
class TXiSalle;

class TRequetesPrecisionDroit : public TRequetesXi {
  CALVANE_CLASSE(TRequetesPrecisionDroit, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesPrecisionDroit(TXiPrecisionDroit& APrecisions, TXiSalle& ASalles, TXiCours& ACours,
                          TXiAutorisationProfesseur& AProfils, TXiProfesseur& AProfesseurs,
                          TXiCopieGroupeUtilisateur& AGroupes)
      : FPrecisions(APrecisions),
        FSalles(ASalles),
        FCours(ACours),
        FProfils(AProfils),
        FProfesseurs(AProfesseurs),
        FGroupes(AGroupes) {}

  // True when both courses have as many precisions and every precision of
  // the first (right and beneficiary) is also on the second; two courses
  // without any precision carry the same.
  bool MemesPrecisionsDeCours(uint32_t ACours1, uint32_t ACours2);

 private:
  TXiPrecisionDroit& FPrecisions;
  TXiSalle& FSalles;
  TXiCours& FCours;
  TXiAutorisationProfesseur& FProfils;
  TXiProfesseur& FProfesseurs;
  TXiCopieGroupeUtilisateur& FGroupes;
};

}  // namespace calvane
