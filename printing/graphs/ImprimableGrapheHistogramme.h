#pragma once

// The histogram of results: for each meta-subject a group of bars in its colour, one per
// period for the evolution of a pupil's averages, on the scale drawn at the left with its
// graduations; each bar's value above it and its label under it; a period without a grade a
// white bar of no height marked "Pas de note".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "printing/graphs/ImprimableGrapheResultat.h"

namespace calvane {

struct TypeBarreHistogramme {
  std::string Libelle;
  // Negative: no grade.
  double Valeur = -1;
};

struct TypeGroupeHistogramme {
  std::string Libelle;
  TColor Couleur = clBlack;
  std::vector<TypeBarreHistogramme> Barres;
};

class TGrapheHistogramme : public TGrapheResultat {
 public:
  std::vector<TypeGroupeHistogramme> FGroupes;

  // Whether some bar has a value within the scale.
  bool AvecMoyenne() const;
};

class TImprimableGrapheHistogramme : public TImprimableGrapheResultat {
 public:
  using TImprimableGrapheResultat::TImprimableGrapheResultat;

  // The graphs with some average.
  void SetGraphes(std::vector<std::unique_ptr<TGrapheHistogramme>> AGraphes);
  void DessinerGraphe(TBlocImpression& ABloc) override;

  // A bar's height in pixels for a plot AHauteur pixels high: 0 without a grade, the value
  // kept within the scale.
  static int32_t HauteurBarre(double AValeur, int32_t ABareme, int32_t AHauteur);
  // The value written above a bar: none for 0, and "Pas de note" without a grade.
  static std::string TexteValeur(double AValeur);
};

}  // namespace calvane
