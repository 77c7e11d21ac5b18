/*
 * Turns a report's recorded pages into PDF documents, one at a time on request or as a whole run
 * handed over in order. InitPDF creates the writer and picks the text layouts that later page
 * canvases use; before it, a request to generate a document with pages throws. While pages are
 * laid out, a new document is announced to the writer, so that key derivation overlaps with
 * layout. Both ways of generating draw through DessinerDocument, then either finish the document
 * at once or keep it in the writer until its bytes can be handed over. LibererPDF ends the run.
 */
#include "printing/rapports/ImpressionCibleRapportGenerationPDF.h"

#include <cmath>
#include <deque>
#include <utility>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "platform/dessin/MisesEnPageTextes.h"
#include "platform/dessin/PageEnregistree.h"
#include "platform/pdf/FlotsDeflatesRetenus.h"
#include "printing/moteur/ImpressionExceptions.h"

namespace calvane {

// Passing TOptionsCiblePDF to the base is what lets both OptionsPDF and the base's OptionsImage
// succeed on the same FOptions object.
TCibleRapportGenerationPDF::TCibleRapportGenerationPDF(TRapport& ARapport)
    : TCibleRapportImage(ARapport, std::make_unique<TOptionsCiblePDF>()) {}

TOptionsCiblePDF& TCibleRapportGenerationPDF::OptionsPDF() const {
  auto* options = dynamic_cast<TOptionsCiblePDF*>(FOptions.get());
  if (options == nullptr) throw EInvalidCast("Transtypage incorrect");
  return *options;
}

// The argument is ignored: the writer is set to non-file output in either case. Starting with
// LibererPDF gives a repeated call a fresh writer and clean announcement state, while the objects
// shared by the caller are taken up again.
void TCibleRapportGenerationPDF::InitPDF(bool) {
  LibererPDF();
  FPremierDocumentAnnonce = false;
  FTextes = FTextesPartages ? FTextesPartages : std::make_shared<TMisesEnPageTextes>();
  FPDFPrinter = std::make_unique<TPDFQuelm>();
  FPDFPrinter->SetSortieFichier(false);
  FPDFPrinter->SetFlotsRetenus(FFlotsPartages ? FFlotsPartages
                                              : std::make_shared<TFlotsDeflatesRetenus>());
  const TOptionsCiblePDF& options = OptionsPDF();
  FPDFPrinter->FImprimable = options.FPDFImprimable && options.FAutorisePDFImprimable;
  FPDFPrinter->FModifiable = options.FPDFModifiable && options.FAutorisePDFImprimable;
  // For a modifiable PDF the set-up ends here; the password and the key derivations below are
  // reached only when FModifiable is false.
  if (FPDFPrinter->FModifiable) return;
  // The whole password: the protection takes UTF-8.
  FPDFPrinter->UserPassword = options.FPDFProtegeParMdp ? options.FPDFMdp : std::string();
  if (FDerivationsPartagees)
    FPDFPrinter->PartagerDerivations(FDerivationsPartagees);
  else
    FPDFPrinter->PreparerDerivations(FFilsProtection);
}

// Only the run's own references go; FTextesPartages, FFlotsPartages and FDerivationsPartagees stay
// set for the next InitPDF.
void TCibleRapportGenerationPDF::LibererPDF() {
  FPDFPrinter.reset();
  FTextes.reset();
}

// Whether the page began a document is seen from the list's count before and after the base call.
// With two documents, the count going from 0 to 1 only consumes the flag set by
// CreerMetafileEtCanvas, and going from 1 to 2 announces the second.
void TCibleRapportGenerationPDF::AjouterPageAuDocument(int32_t ANumeroPage) {
  const int32_t documents = FListeDocuments->Count();
  TCibleRapportImage::AjouterPageAuDocument(ANumeroPage);
  if (!FPDFPrinter || FListeDocuments->Count() == documents) return;
  // The first document was announced when its first page began.
  if (std::exchange(FPremierDocumentAnnonce, false)) return;
  FPDFPrinter->AnnoncerDocument();
}

void TCibleRapportGenerationPDF::DessinerDocument(const TDocument& ADocument,
                                                  std::vector<uint8_t>* AStreamSortie) {
  TPDFQuelm& pdf = *FPDFPrinter;
  if (AStreamSortie != nullptr) pdf.SetFluxSortie(AStreamSortie);
  pdf.DebuterDocument();
  const TSize taille = OptionsPDF().FRenduImage.TailleDocumentPixel();
  const double resolution = TConvertisseurUnitesImp::KResolutionEcran;
  for (const TPage& page : ADocument.FPages) {
    // The report's orientation follows the page being drawn and is left at that of the last page.
    FRapport.Options().FOrientation = page.Orientation;
    const TMetafile* metafile = FRapport.PageApercu(page.NumeroPage);
    if (metafile == nullptr) throw EExceptionImpression("Page absente du rapport");
    // Screen pixels become whole points, rounded down: KResolutionEcran pixels give 72. Width and
    // height are exchanged for a page that is not portrait.
    double largeur = std::floor(taille.cx * 72 / resolution);
    double hauteur = std::floor(taille.cy * 72 / resolution);
    if (page.Orientation != TPrinterOrientation::poPortrait) {
      largeur = std::floor(taille.cy * 72 / resolution);
      hauteur = std::floor(taille.cx * 72 / resolution);
    }
    pdf.DessinerPage(*metafile, largeur, hauteur,
                     TConvertisseurUnitesImp::KResolutionSansImprimante,
                     TConvertisseurUnitesImp::KResolutionSansImprimante);
    FRapport.Progresser(1);
  }
}

bool TCibleRapportGenerationPDF::GenererUnDocumentPDF(const TDocument& ADocument,
                                                      std::vector<uint8_t>* AStreamSortie) {
  // Tested before the writer, so a document without pages gives false even when InitPDF was not
  // called.
  if (ADocument.FPages.Count() == 0) return false;
  if (!FPDFPrinter) throw EExceptionImpression("Aucun PDF préparé");
  TPDFQuelm& pdf = *FPDFPrinter;
  pdf.Filename += ".pdf";
  AvantGenerationDocument();
  try {
    DessinerDocument(ADocument, AStreamSortie);
    pdf.TerminerDocument();
  } catch (const std::exception& erreur) {
    // A document whose pages failed is not written as if it were whole.
    pdf.AbandonnerDocument();
    // The document is already abandoned whichever way the hook answers; the bare throw keeps the
    // exception's original type.
    if (!TraiterErreurGeneration(erreur)) throw;
    return false;
  }
  return true;
}

void TCibleRapportGenerationPDF::GenererDocumentsPDF(
    const std::function<void(int32_t, std::vector<uint8_t>&)>& ARemettre) {
  if (!FPDFPrinter) throw EExceptionImpression("Aucun PDF préparé");
  TPDFQuelm& pdf = *FPDFPrinter;
  // The documents laid out and not handed yet, oldest first; a deque keeps each one's bytes in
  // place for the writer that fills them.
  std::deque<std::pair<int32_t, std::vector<uint8_t>>> gardes;
  // Looks only at the oldest document, so a later one that is ready first still waits its turn and
  // the order holds. With AAttendre true it goes on until gardes is empty.
  const auto remettre = [&](bool AAttendre) {
    // Past the bound of the kept bytes, the oldest waits for its keys: memory stays bounded.
    while (!gardes.empty() &&
           (AAttendre || pdf.PremierGardePret() || pdf.GardesAuDelaDeLaBorne())) {
      try {
        pdf.RemettreDocumentGarde();
      } catch (const std::exception& erreur) {
        // The failed entry leaves the queue before the hook is asked, so a swallowed failure goes
        // on with the following document and ARemettre is not called for this one.
        gardes.pop_front();
        if (!TraiterErreurGeneration(erreur)) throw;
        continue;
      }
      ARemettre(gardes.front().first, gardes.front().second);
      gardes.pop_front();
    }
  };
  try {
    for (int32_t position = 0; position < FListeDocuments->Count(); ++position) {
      const TDocument& document = *FListeDocuments->GetValeur(position);
      if (document.FPages.Count() == 0) continue;
      pdf.Filename += ".pdf";
      AvantGenerationDocument();
      // The entry must exist before drawing, since the writer is given the address of its bytes.
      // Positions are those of the full list: if document 1 of 0 to 2 has no pages, ARemettre
      // receives 0 and 2.
      gardes.emplace_back(position, std::vector<uint8_t>());
      try {
        DessinerDocument(document, &gardes.back().second);
        pdf.GarderDocument();
      } catch (const std::exception& erreur) {
        pdf.AbandonnerDocument();
        // The failed document is the newest entry, hence the back; older ones still waiting are
        // untouched.
        gardes.pop_back();
        if (!TraiterErreurGeneration(erreur)) throw;
      }
      remettre(false);
    }
    remettre(true);
  } catch (...) {
    // The writer must not fill the bytes of documents dropped here.
    pdf.AbandonnerDocumentsGardes();
    throw;
  }
}

void TCibleRapportGenerationPDF::CreerMetafileEtCanvas(std::unique_ptr<TMetafile>& AMetafile,
                                                       std::unique_ptr<TCanvas>& ACanvas) {
  // The run's first page begins its first document: its keys are derived while it is laid out,
  // not only once it is done (a request of one card would then wait for them).
  if (FPDFPrinter && FListeDocuments->Count() == 0 && !FPremierDocumentAnnonce) {
    FPDFPrinter->AnnoncerDocument();
    FPremierDocumentAnnonce = true;
  }
  TSize taille;
  GetTailleZoneImprimable(taille);
  auto page = std::make_unique<TPageEnregistree>(taille, CadrePage());
  // Unlike the base version, the canvas receives the run's text layouts, so text already shaped on
  // one page can be reused on another.
  ACanvas = page->CreerCanvas(FTextes);
  if (GetImpressionSansImprimante())
    TDessinImp::AdapterResolutionFont(TConvertisseurUnitesImp::KResolutionSansImprimante,
                                      ACanvas->Font);
  AMetafile = std::move(page);
}

bool TCibleRapportGenerationPDF::Lancer() {
  throw EExceptionImpression("TCibleRapportGenerationPDF ne gère pas Lancer");
}

}  // namespace calvane
