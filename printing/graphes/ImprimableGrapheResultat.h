#pragma once

// What the result graphs share: their options, and one document per pupil or class.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "printing/graphes/OptionsGrapheResultat.h"
#include "printing/rapports/ImprimableGraphe.h"

namespace calvane {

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
  TOptionsGrapheResultat& OptionsResultat() const;
  void NouveauDocument(int32_t ANumeroPage, std::string& ANomDocument) override;
  // Whether the page starts a document, and its name: the graph printed on the page names it; a
  // page whose graph is of the same data as the previous page's goes on with that document.
  // Without a known graph the name is empty and the page starts one.
  bool EstNouveauDocument(int32_t ANumeroPage, std::string& ANomDocument) const;
  // The report cards' orientation when the graphs come from them.
  TPrinterOrientation GetOrientationCourante() override;
  // The graphs are prepared once a printing starts, then walked.
  void InitialiserImpression() override;

 protected:
  // Builds the graphs of the printing from the data they are of; nothing here, where the graphs
  // are given beforehand.
  virtual void PreparerGraphes() {}
  // The document of graph AGrapheNumero (1-based), and whether two graphs are of the same data;
  // here the graph's resource decides both.
  virtual std::string NomDocumentGraphe(int32_t AGrapheNumero) const;
  virtual bool EstMemeDonnee(int32_t AGrapheNumero, int32_t AAutreNumero) const;
  // A graph's title, bold and centred on the block's first row.
  static void DessinerTitre(TBlocImpression& ABloc, const std::string& ATitre);
  // The graphs to draw, in order.
  void DefinirGraphes(std::vector<std::unique_ptr<TGrapheResultat>> AGraphes);

 private:
  std::vector<std::string> FNomsParGraphe;
};

}  // namespace calvane
