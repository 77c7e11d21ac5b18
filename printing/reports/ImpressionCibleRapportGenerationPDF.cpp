/*
 * Turns the pages of a report into PDF documents. InitPDF creates the writer and the text layouts
 * that the page canvases share, so it has to run before pages are drawn or documents generated.
 * Each page is recorded by CreerMetafileEtCanvas, then GenererUnDocumentPDF hands the recorded
 * pages of one document to the writer between its begin and end calls. LibererPDF drops the writer
 * and this object's hold on the layouts.
 */
#include "printing/reports/ImpressionCibleRapportGenerationPDF.h"

#include <cmath>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "platform/dessin/MisesEnPageTextes.h"
#include "platform/dessin/PageEnregistree.h"
#include "printing/engine/ImpressionExceptions.h"

namespace calvane {

TCibleRapportGenerationPDF::TCibleRapportGenerationPDF(TRapport& ARapport)
    : TCibleRapportImage(ARapport, std::make_unique<TOptionsCiblePDF>()) {}

// FOptions is held under a more general type. The constructor puts a TOptionsCiblePDF there, and
// if it is empty or replaced by another kind the cast gives null and this throws.
TOptionsCiblePDF& TCibleRapportGenerationPDF::OptionsPDF() const {
  auto* options = dynamic_cast<TOptionsCiblePDF*>(FOptions.get());
  if (options == nullptr) throw EInvalidCast("Transtypage incorrect");
  return *options;
}

// Starts from a released state, so a second call leaves no pages or password from the first. An
// editable PDF is written without protection, hence the early return before the password and the
// derivations.
void TCibleRapportGenerationPDF::InitPDF(bool) {
  LibererPDF();
  FTextes = std::make_shared<TMisesEnPageTextes>();
  FPDFPrinter = std::make_unique<TPDFQuelm>();
  FPDFPrinter->SetSortieFichier(false);
  const TOptionsCiblePDF& options = OptionsPDF();
  FPDFPrinter->FImprimable = options.FPDFImprimable && options.FAutorisePDFImprimable;
  FPDFPrinter->FModifiable = options.FPDFModifiable && options.FAutorisePDFImprimable;
  if (FPDFPrinter->FModifiable) return;
  // The whole password: the protection takes UTF-8.
  FPDFPrinter->UserPassword = options.FPDFProtegeParMdp ? options.FPDFMdp : std::string();
  FPDFPrinter->PreparerDerivations(FFilsProtection);
}

void TCibleRapportGenerationPDF::LibererPDF() {
  FPDFPrinter.reset();
  FTextes.reset();
}

void TCibleRapportGenerationPDF::AjouterPageAuDocument(int32_t ANumeroPage) {
  // The base class decides whether the page opens a new document, and a grown list is the sign
  // that it did. The count must therefore be taken before the call.
  const int32_t documents = FListeDocuments->Count();
  TCibleRapportImage::AjouterPageAuDocument(ANumeroPage);
  if (FPDFPrinter && FListeDocuments->Count() > documents) FPDFPrinter->AnnoncerDocument();
}

// Returns false for a document without pages, before the writer is needed, and also when an error
// was raised but TraiterErreurGeneration accepted it. An error it declines goes on to the caller.
bool TCibleRapportGenerationPDF::GenererUnDocumentPDF(const TDocument& ADocument,
                                                      std::vector<uint8_t>* AStreamSortie) {
  if (ADocument.FPages.Count() == 0) return false;
  if (!FPDFPrinter) throw EExceptionImpression("Aucun PDF préparé");
  TPDFQuelm& pdf = *FPDFPrinter;
  // The suffix is added before DebuterDocument cleans the name. It is appended on each call, so a
  // file name must be set again for each document.
  pdf.Filename += ".pdf";
  AvantGenerationDocument();
  try {
    if (AStreamSortie != nullptr) pdf.SetFluxSortie(AStreamSortie);
    pdf.DebuterDocument();
    const TSize taille = OptionsPDF().FRenduImage.TailleDocumentPixel();
    const double resolution = TConvertisseurUnitesImp::KResolutionEcran;
    for (const TPage& page : ADocument.FPages) {
      FRapport.Options().FOrientation = page.Orientation;
      const TMetafile* metafile = FRapport.PageApercu(page.NumeroPage);
      if (metafile == nullptr) throw EExceptionImpression("Page absente du rapport");
      // Screen pixels become points, 72 to the inch, rounded down. At 96 pixels per inch, for
      // example, 794 pixels give 595.5 and so 595 points. Any orientation but portrait swaps the
      // two sides.
      double largeur = std::floor(taille.cx * 72 / resolution);
      double hauteur = std::floor(taille.cy * 72 / resolution);
      if (page.Orientation != TPrinterOrientation::poPortrait) {
        largeur = std::floor(taille.cy * 72 / resolution);
        hauteur = std::floor(taille.cx * 72 / resolution);
      }
      // The writer keeps a pointer to the metafile and reads it in TerminerDocument, so the report
      // must keep its pages alive until then.
      pdf.DessinerPage(*metafile, largeur, hauteur,
                       TConvertisseurUnitesImp::KResolutionSansImprimante,
                       TConvertisseurUnitesImp::KResolutionSansImprimante);
      FRapport.Progresser(1);
    }
    pdf.TerminerDocument();
  } catch (const std::exception& erreur) {
    // A document whose pages failed is not written as if it were whole.
    pdf.AbandonnerDocument();
    if (!TraiterErreurGeneration(erreur)) throw;
    return false;
  }
  return true;
}

void TCibleRapportGenerationPDF::CreerMetafileEtCanvas(std::unique_ptr<TMetafile>& AMetafile,
                                                       std::unique_ptr<TCanvas>& ACanvas) {
  TSize taille;
  GetTailleZoneImprimable(taille);
  auto page = std::make_unique<TPageEnregistree>(taille, CadrePage());
  ACanvas = page->CreerCanvas(FTextes);
  if (GetImpressionSansImprimante())
    TDessinImp::AdapterResolutionFont(TConvertisseurUnitesImp::KResolutionSansImprimante,
                                      ACanvas->Font);
  // The page is handed over last, since the canvas has to be created from it first.
  AMetafile = std::move(page);
}

bool TCibleRapportGenerationPDF::Lancer() {
  throw EExceptionImpression("TCibleRapportGenerationPDF ne gère pas Lancer");
}

}  // namespace calvane
