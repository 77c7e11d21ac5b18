#pragma once

// What the result graphs share: their kinds, their options, and one document per pupil or
// class, named after it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "printing/reports/ImprimableGraphe.h"

namespace calvane {

enum TypeImpGrapheResultat : uint8_t {
  impAraignee,
  impHistogrammeMoyennes,
  impHistogrammeEcart,
  impHistogrammeEvolution
};

class TOptionsImprimableGrapheResultat : public TOptionsImprimableGraphe {
 public:
  TypeImpGrapheResultat FTypeGraphe = impAraignee;
  // Pupils or classes side by side on one graph: no radar is drawn.
  bool FAvecComparaison = false;
  bool FAvecMoyenneClasse = true;
  bool FAvecMoyGeneraleEleve = false;
  bool FAvecMoyGeneraleClasse = false;
  // Histograms: each bar's value above it and its label under it.
  bool FAvecValeurs = true;
  bool FAvecLibelles = true;
};

// A graph of one pupil or class.
class TGrapheResultat : public TGraphe {
 public:
  std::string FTitre;
  // The pupil or class the graph is of: one graph, one document.
  std::string FNomRessource;
  bool FGrapheClasse = false;
  int32_t FBareme = 20;
};

class TImprimableGrapheResultat : public TImprimableGraphe {
 public:
  TImprimableGrapheResultat(TRapport& ARapport, std::unique_ptr<TSourcesGraphes> ASources);

  std::unique_ptr<TOptionsImprimableGraphe> CreerOptionsGraphe() const override;
  TOptionsImprimableGrapheResultat& OptionsResultat() const;
  void NouveauDocument(int32_t ANumeroPage, std::string& ANomDocument) override;

 protected:
  // A graph's title, bold and centred on the block's first row.
  static void DessinerTitre(TBlocImpression& ABloc, const std::string& ATitre);
  // The graphs to draw, in order.
  void DefinirGraphes(std::vector<std::unique_ptr<TGrapheResultat>> AGraphes);

 private:
  std::vector<std::string> FNomsParGraphe;
};

}  // namespace calvane
