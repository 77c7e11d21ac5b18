/*
 * Prepares result graphs for printing: it keeps each graph's resource name beside the graphs
 * handed to the source, then names the documents from that list as pages come out. DefinirGraphes
 * fills both lists in the same order, and has to run before NouveauDocument looks a page up. The
 * orientation and the footer font give way to the report card's settings when FOrigineBulletin is
 * set.
 */
#include "printing/graphs/ImprimableGrapheResultat.h"

#include <algorithm>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "printing/engine/ImpressionDessin.h"

namespace calvane {

TImprimableGrapheResultat::TImprimableGrapheResultat(TRapport& ARapport,
                                                     std::unique_ptr<TSourcesGraphes> ASources)
    : TImprimableGraphe(ARapport, std::move(ASources)) {
  // Inside a constructor this virtual call reaches this class's version even when a derived object
  // is being built, so a derived class with its own options has to set them itself.
  SetOptions(CreerOptionsGraphe());
  ARapport.Options().FOrientation = TPrinterOrientation::poLandscape;
}

TPrinterOrientation TImprimableGrapheResultat::GetOrientationCourante() {
  const TOptionsMultiImprimableBulletin& bulletin =
      OptionsResultat().FOptionsMultiImprimableBulletin;
  return bulletin.FOrigineBulletin ? bulletin.FOrientation
                                   : TImprimableGraphe::GetOrientationCourante();
}

std::unique_ptr<TOptionsImprimableGraphe> TImprimableGrapheResultat::CreerOptionsGraphe() const {
  return std::make_unique<TOptionsGrapheResultat>();
}

TOptionsGrapheResultat& TImprimableGrapheResultat::OptionsResultat() const {
  auto* options = dynamic_cast<TOptionsGrapheResultat*>(&Options());
  if (options == nullptr) throw EInvalidCast("Options d'un graphe de résultats attendues");
  return *options;
}

void TImprimableGrapheResultat::DefinirGraphes(
    std::vector<std::unique_ptr<TGrapheResultat>> AGraphes) {
  std::vector<std::unique_ptr<TGraphe>> graphes;
  FNomsParGraphe.clear();
  for (auto& graphe : AGraphes) {
    // The name is read before the move, which leaves graphe null.
    FNomsParGraphe.push_back(graphe->FNomRessource);
    graphes.push_back(std::move(graphe));
  }
  FSourcesGraphes->SetGraphes(std::move(graphes));
}

void TImprimableGrapheResultat::InitialiserImpression() {
  // The page numbers in the graphs' font, unless the report cards set it.
  if (!OptionsResultat().FOptionsMultiImprimableBulletin.FOrigineBulletin)
    FRapport->Options().FPolicePied.FNom = Options().FPolice.FNom;
  PreparerGraphes();
  TImprimableGraphe::InitialiserImpression();
}

void TImprimableGrapheResultat::NouveauDocument(int32_t ANumeroPage, std::string& ANomDocument) {
  // The graph printed on the page names its document.
  ANomDocument.clear();
  // Graphs are numbered from 1 while the names start at 0. The first graph found on the page wins,
  // and a page matched by no graph keeps the empty name.
  for (size_t position = 0; position < FNomsParGraphe.size(); ++position)
    if (FSourcesGraphes->PageDuGraphe(static_cast<int32_t>(position + 1)) == ANumeroPage) {
      ANomDocument = FNomsParGraphe[position];
      return;
    }
}

void TImprimableGrapheResultat::DessinerTitre(TBlocImpression& ABloc, const std::string& ATitre) {
  TCanvas& canvas = ABloc.Canvas();
  const TRect zone = ABloc.FRect;
  // A cell height of 0 still gives a row one pixel high.
  const int32_t ligne = std::max(ABloc.FHauteurCellule, 1);
  canvas.Font.Style = fsBold;
  TDessinImp::EcrireTexte(canvas, {zone.Left, zone.Top, zone.Right, zone.Top + ligne}, ATitre,
                          taCenter, KAlignCentre, true, ".");
  canvas.Font.Style = 0;
}

}  // namespace calvane
