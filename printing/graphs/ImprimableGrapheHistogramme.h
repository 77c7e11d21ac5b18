#pragma once

// The histogram of results: groups of bars, each in its colour, on the scale drawn at the left
// with its graduations: for each meta-subject one bar a period for the evolution of a pupil's
// averages, or for each subject its averages or their deviations from the class's, on option a
// red line at the class average over them. A bar is filled with a lightening gradient from the zero
// line, upwards or downwards; its value at its far end and its label under the plot; a value
// without a grade is a white bar of no height marked "Pas de note".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "printing/graphs/ImprimableGrapheResultat.h"

namespace calvane {

struct TypeBarreHistogramme {
  std::string Libelle;
  // Below the scale's lowest value: no grade.
  double Valeur = -1;
};

struct TypeGroupeHistogramme {
  std::string Libelle;
  TColor Couleur = clBlack;
  std::vector<TypeBarreHistogramme> Barres;
  // The class average of the group's subject, a red line over its bars when the options ask;
  // below the scale: none.
  double MoyClasse = -1;
};

class TGrapheHistogramme : public TGrapheResultat {
 public:
  std::vector<TypeGroupeHistogramme> FGroupes;
  // The scale's lowest value: 0, or below for deviations, which run from -M to M.
  int32_t FBaremeMin = 0;

  // Whether some bar has a value within the scale.
  bool AvecMoyenne() const;
  bool SansNote(double AValeur) const { return AValeur < FBaremeMin; }
  // The bars of all groups.
  int32_t NombreBarres() const;
  // The group that holds bar ANumero (bars counted from 0 over the groups in order); the last
  // group for the count of bars itself; -1 beyond, for a negative number, or without bars.
  int32_t GetSerieDeClasseNumero(int32_t ANumero) const;
};

class TImprimableGrapheHistogramme : public TImprimableGrapheResultat {
 public:
  TImprimableGrapheHistogramme(TRapport& ARapport, std::unique_ptr<TSourcesGraphes> ASources);

  std::unique_ptr<TOptionsImprimableGraphe> CreerOptionsGraphe() const override;
  TOptionsGrapheHistogramme& OptionsHisto() const;

  // The graphs with some average.
  void SetGraphes(std::vector<std::unique_ptr<TGrapheHistogramme>> AGraphes);
  void DessinerGraphe(TBlocImpression& ABloc) override;

  // A bar's height in pixels for a plot AHauteur pixels high: 0 without a grade, the value
  // kept within the scale.
  static int32_t HauteurBarre(double AValeur, int32_t ABareme, int32_t AHauteur);
  // The lighter end of a bar's gradient: the colour with its lightness (0 to 240) raised by
  // two thirds of what it lacks; white is drawn as silver first.
  static TColor CouleurEclaircie(TColor ACouleur);
  // The value written above a bar: none for 0, and "Pas de note" without a grade.
  static std::string TexteValeur(double AValeur);
};

}  // namespace calvane
