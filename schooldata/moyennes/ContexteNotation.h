#pragma once

// The grading context: which assessments count and which period's settings
// apply to every average. One object for the server, on the main thread; a
// computation that changes it for a while does so under a
// TGardeContexteNotation, which puts it back on every exit, exceptions
// included.

#include <array>
#include <cstdint>

#include "schooldata/notation/TableMrv_PeriodeNotation.h"

namespace calvane {

class TIndexCalculMoyennes;

// One choice per notation genre: 0 none, 1 the year, 2/3/4 the genre's
// first/second/third period.
using TypeChoixParNotationParGenre = std::array<uint8_t, 5>;

struct TContexteNotationSauve {
  TypePeriodeNotationCalcul PeriodeNotationCalcul;
  uint32_t NumeroPeriodeNotationCourante = 0;
  TypeChoixNotation ChoixNotationCourant = TousLesDevoirs;
  TypeGenreNotation GenreNotationCourant = Aucun;
};

class TContexteNotation {
 public:
  static TContexteNotation& Instance();

  TypePeriodeNotationCalcul PeriodeNotationCalcul;
  uint32_t NumeroPeriodeNotationCourante = 0;
  TypeChoixNotation ChoixNotationCourant = TousLesDevoirs;
  TypeGenreNotation GenreNotationCourant = Aucun;
  TypeChoixParNotationParGenre ChoixParNotationParGenre{};
  // The teacher whose grades a grade request computes, 0 for none.
  uint32_t NumeroProfesseurCourant = 0;
  // The look-ups of the computation over many pupils in progress, null between computations.
  TIndexCalculMoyennes* IndexCalcul = nullptr;

  // What each request sets before it computes.
  void InitialiserChoixParNotationParGenre() { ChoixParNotationParGenre = {0, 2, 2, 1, 0}; }
  // The copy kept for the print jobs.
  void SauverContexteNotation();
  void RestaurerContexteNotation();
  // Back to the start: everything zeroed.
  void Reinitialiser();

  TContexteNotationSauve Etat() const {
    return {PeriodeNotationCalcul, NumeroPeriodeNotationCourante, ChoixNotationCourant,
            GenreNotationCourant};
  }
  void Definir(const TContexteNotationSauve& AEtat);

 private:
  TContexteNotationSauve FSauve;
};

// Remembers the whole context, the per-genre choices and the teacher included,
// and restores it when it goes out of scope.
class TGardeContexteNotation {
 public:
  TGardeContexteNotation()
      : FEtat(TContexteNotation::Instance().Etat()),
        FChoix(TContexteNotation::Instance().ChoixParNotationParGenre),
        FProfesseur(TContexteNotation::Instance().NumeroProfesseurCourant) {}
  ~TGardeContexteNotation() {
    TContexteNotation& contexte = TContexteNotation::Instance();
    contexte.Definir(FEtat);
    contexte.ChoixParNotationParGenre = FChoix;
    contexte.NumeroProfesseurCourant = FProfesseur;
  }
  TGardeContexteNotation(const TGardeContexteNotation&) = delete;
  TGardeContexteNotation& operator=(const TGardeContexteNotation&) = delete;

 private:
  TContexteNotationSauve FEtat;
  TypeChoixParNotationParGenre FChoix;
  uint32_t FProfesseur;
};

}  // namespace calvane
