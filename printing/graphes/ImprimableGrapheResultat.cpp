/*
 * Sets up a printing of result graphs and divides its pages into named documents. The graphs
 * handed over go to the shared source, while their resource names stay here in a list of the same
 * order, so graph n has its name at position n - 1. Naming a page then goes from page number to
 * graph number through the source, and from there to that list. The graphs must be defined before
 * a page can be named.
 */
#include "printing/graphes/ImprimableGrapheResultat.h"

#include <algorithm>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "printing/moteur/ImpressionDessin.h"

namespace calvane {

TImprimableGrapheResultat::TImprimableGrapheResultat(TRapport& ARapport,
                                                     std::unique_ptr<TSourcesGraphes> ASources)
    : TImprimableGraphe(ARapport, std::move(ASources)) {
  // During construction this virtual call resolves to this class's own version, so a derived class
  // with another options type must set its options again in its own constructor.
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
  // The pointer form of the cast yields null on a mismatch, turned here into an exception so that
  // callers get a valid reference.
  if (options == nullptr) throw EInvalidCast("Options d'un graphe de résultats attendues");
  return *options;
}

void TImprimableGrapheResultat::DefinirGraphes(
    std::vector<std::unique_ptr<TGrapheResultat>> AGraphes) {
  std::vector<std::unique_ptr<TGraphe>> graphes;
  FNomsParGraphe.clear();
  for (auto& graphe : AGraphes) {
    // The name is read before the move, which leaves the pointer null.
    FNomsParGraphe.push_back(graphe->FNomRessource);
    graphes.push_back(std::move(graphe));
  }
  FSourcesGraphes->SetGraphes(std::move(graphes));
}

void TImprimableGrapheResultat::InitialiserImpression() {
  // The page numbers in the graphs' font, unless the report cards set it.
  if (!OptionsResultat().FOptionsMultiImprimableBulletin.FOrigineBulletin)
    FRapport->Options().FPolicePied.FNom = Options().FPolice.FNom;
  // Comes before the base initialisation, so that graphs defined by an override are already in
  // place when it runs.
  PreparerGraphes();
  TImprimableGraphe::InitialiserImpression();
}

void TImprimableGrapheResultat::NouveauDocument(int32_t ANumeroPage, std::string& ANomDocument) {
  EstNouveauDocument(ANumeroPage, ANomDocument);
}

bool TImprimableGrapheResultat::EstNouveauDocument(int32_t ANumeroPage,
                                                   std::string& ANomDocument) const {
  // Gives the lowest-numbered graph placed on the page, or 0 for none, since graphs count from 1.
  const auto grapheDeLaPage = [this](int32_t APage) {
    const auto nombre = static_cast<int32_t>(FNomsParGraphe.size());
    for (int32_t numero = 1; numero <= nombre; ++numero)
      if (FSourcesGraphes->PageDuGraphe(numero) == APage) return numero;
    return 0;
  };
  ANomDocument.clear();
  const int32_t graphe = grapheDeLaPage(ANumeroPage);
  if (graphe == 0) return true;
  ANomDocument = NomDocumentGraphe(graphe);
  // With graphs 1 and 2 of the same name on pages 1 and 2, page 2 finds graph 2 and predecessor 1:
  // the name is filled in, but the result is false. Page 1 has no predecessor and starts a
  // document.
  const int32_t precedent = ANumeroPage > 1 ? grapheDeLaPage(ANumeroPage - 1) : 0;
  return precedent == 0 || !EstMemeDonnee(precedent, graphe);
}

std::string TImprimableGrapheResultat::NomDocumentGraphe(int32_t AGrapheNumero) const {
  // Number 0 gives -1, which becomes a huge unsigned position, so the bound check below also
  // covers it and returns an empty name.
  const auto position = static_cast<size_t>(AGrapheNumero - 1);
  return position < FNomsParGraphe.size() ? FNomsParGraphe[position] : std::string();
}

bool TImprimableGrapheResultat::EstMemeDonnee(int32_t AGrapheNumero, int32_t AAutreNumero) const {
  return NomDocumentGraphe(AGrapheNumero) == NomDocumentGraphe(AAutreNumero);
}

void TImprimableGrapheResultat::DessinerTitre(TBlocImpression& ABloc, const std::string& ATitre) {
  TCanvas& canvas = ABloc.Canvas();
  const TRect zone = ABloc.FRect;
  // At least one pixel, so the title's rectangle is never empty in height.
  const int32_t ligne = std::max(ABloc.FHauteurCellule, 1);
  canvas.Font.Style = fsBold;
  TDessinImp::EcrireTexte(canvas, {zone.Left, zone.Top, zone.Right, zone.Top + ligne}, ATitre,
                          taCenter, KAlignCentre, true, ".");
  // Clears every style instead of restoring the previous one.
  canvas.Font.Style = 0;
}

}  // namespace calvane
