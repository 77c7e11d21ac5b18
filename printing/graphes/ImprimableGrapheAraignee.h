#pragma once

// The radar graph of results: one axis per meta-subject in its colour, the pupil's (or the
// class's) averages joined as a polygon, the class averages as a second one, the general
// averages as circles, the scale's graduations and the legend.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "printing/graphes/ImprimableGrapheResultat.h"
#include "printing/graphes/ToileAraignee.h"

namespace calvane {

// One meta-subject's axis: its label, colour and values on the scale (negative: none).
struct TypeAxeAraignee {
  std::string Libelle;
  TColor Couleur = clBlack;
  double Valeur = -1;
  double ValeurClasse = -1;
};

class TGrapheAraignee : public TGrapheResultat {
 public:
  std::vector<TypeAxeAraignee> FAxes;
  double FMoyenneGeneraleEleve = -1;
  double FMoyenneGeneraleClasse = -1;

  // Whether some axis has a value: a graph without one is not drawn.
  bool AvecMoyenne() const;
};

class TImprimableGrapheAraignee : public TImprimableGrapheResultat {
 public:
  TImprimableGrapheAraignee(TRapport& ARapport, std::unique_ptr<TSourcesGraphes> ASources);

  std::unique_ptr<TOptionsImprimableGraphe> CreerOptionsGraphe() const override;
  TOptionsGrapheAraignee& OptionsAraignee() const;

  // The graphs to draw: none with a comparison, and those with some average.
  void SetGraphes(std::vector<std::unique_ptr<TGrapheAraignee>> AGraphes);
  void DessinerGraphe(TBlocImpression& ABloc) override;
  // The general-average circles a graph shows: values within the scale only.
  std::vector<TypeCercle> Cercles(const TGrapheAraignee& AGraphe) const;
};

}  // namespace calvane
