/*
 * Provides a report target that records pages in memory for a fixed device resolution instead of a
 * printer. Sizes come from the document format in the options: the drawing area in device dots and
 * the page frame in hundredths of a millimetre, both following the report's orientation except for
 * a custom format. The orientation is read when a size is asked for, so the configuration methods
 * only pass the paper size to the report. Fonts are loaded when a target is constructed, before it
 * can create a canvas.
 */
#include "printing/rapports/ImpressionCibleRapportImage.h"

#include <cmath>
#include <mutex>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/Ressources.h"
#include "platform/dessin/PageEnregistree.h"

namespace calvane {

namespace {

// A 32-bit multiply then divide rounded to the nearest, halves away from zero.
int32_t MulDiv(int32_t ANombre, int32_t ANumerateur, int32_t ADenominateur) {
  // The product is held in 64 bits so that it cannot overflow before the division. With a
  // denominator of 2, 5 gives (5 + 1) / 2 = 3 and -5 gives (-5 - 1) / 2 = -3; the denominator must
  // be positive.
  const int64_t produit = int64_t(ANombre) * ANumerateur;
  const int64_t moitie = ADenominateur / 2;
  return static_cast<int32_t>(produit >= 0 ? (produit + moitie) / ADenominateur
                                           : (produit - moitie) / ADenominateur);
}

}  // namespace

void ChargerPolicesImpression() {
  static std::once_flag fait;
  // Concurrent first calls wait for the one that loads. If loading throws, the flag stays unset
  // and the next call tries again.
  std::call_once(fait, [] {
    const auto configuration =
        TRessources::DonneesBrutes(TRessources::ModulePrincipal(), "PolicesImpression");
    if (configuration) ConfigurerPolicesDessin(*configuration);
  });
}

TCibleRapportImage::TCibleRapportImage(TRapport& ARapport)
    : TCibleRapportImage(ARapport, std::make_unique<TOptionsCibleImage>()) {}

TCibleRapportImage::TCibleRapportImage(TRapport& ARapport,
                                       std::unique_ptr<TOptionsCibleImage> AOptions)
    : TCibleRapport(ARapport, std::move(AOptions)),
      FPrinterDisponible(!GetImpressionSansImprimante() &&
                         TConvertisseurUnitesImp::ImprimanteDisponible()) {
  ChargerPolicesImpression();
}

TOptionsCibleImage& TCibleRapportImage::OptionsImage() const {
  auto* options = dynamic_cast<TOptionsCibleImage*>(FOptions.get());
  if (options == nullptr) throw EInvalidCast("Transtypage incorrect");
  return *options;
}

TSize TCibleRapportImage::GetResolutionCible() const {
  return {TConvertisseurUnitesImp::KResolutionSansImprimante,
          TConvertisseurUnitesImp::KResolutionSansImprimante};
}

// A custom format keeps its width and height as entered; other formats are exchanged when the
// report is not portrait. The result is then scaled so that KResolutionEcran pixels become
// KResolutionSansImprimante dots.
void TCibleRapportImage::GetTailleZoneImprimable(TSize& ATaille) {
  const TRenduImage& rendu = OptionsImage().FRenduImage;
  TSize taille = rendu.TailleDocumentPixel();
  if (rendu.FFormatDocument != TypeFormatDocument::impPersonnalise &&
      FRapport.Options().FOrientation != TPrinterOrientation::poPortrait)
    std::swap(taille.cx, taille.cy);
  const TSize resolution = GetResolutionCible();
  ATaille = {MulDiv(taille.cx, resolution.cx, TConvertisseurUnitesImp::KResolutionEcran),
             MulDiv(taille.cy, resolution.cy, TConvertisseurUnitesImp::KResolutionEcran)};
}

// Paper and drawing area are the same here, with no unprintable border, and the report's page size
// is updated on the way.
void TCibleRapportImage::GetTaillePapier(TSize& ATaille) {
  GetTailleZoneImprimable(ATaille);
  FRapport.SetTaillePage(ATaille);
}

std::unique_ptr<TConvertisseurUnitesImp> TCibleRapportImage::CreerConvertisseur() {
  return std::make_unique<TConvertisseurUnitesImp>(TypeGenreHandleConvertisseur::ghcImprimante);
}

TSize TCibleRapportImage::CadrePage() const {
  const TRenduImage& rendu = OptionsImage().FRenduImage;
  const TSize dixiemes = rendu.TailleDocumentMM();
  if (rendu.FFormatDocument == TypeFormatDocument::impPersonnalise)
    return {dixiemes.cx * 10, dixiemes.cy * 10};
  // Sorting the two sides makes the result independent of the order in which the format gives
  // them: 2100 by 2970 tenths becomes 21000 by 29700 in portrait and 29700 by 21000 otherwise.
  const int32_t petit = std::min(dixiemes.cx, dixiemes.cy) * 10;
  const int32_t grand = std::max(dixiemes.cx, dixiemes.cy) * 10;
  return FRapport.Options().FOrientation == TPrinterOrientation::poPortrait ? TSize{petit, grand}
                                                                            : TSize{grand, petit};
}

void TCibleRapportImage::CreerMetafileEtCanvas(std::unique_ptr<TMetafile>& AMetafile,
                                               std::unique_ptr<TCanvas>& ACanvas) {
  TSize taille;
  GetTailleZoneImprimable(taille);
  auto page = std::make_unique<TPageEnregistree>(taille, CadrePage());
  // The canvas is created while the page is still at hand; moving the pointer afterwards does not
  // move the page itself.
  ACanvas = page->CreerCanvas();
  if (GetImpressionSansImprimante())
    TDessinImp::AdapterResolutionFont(TConvertisseurUnitesImp::KResolutionSansImprimante,
                                      ACanvas->Font);
  AMetafile = std::move(page);
}

void TCibleRapportImage::ConfigurerCible() {
  FRapport.SetTaillePapier(OptionsImage().FRenduImage.TailleDocumentMM());
}

void TCibleRapportImage::LireConfigurationCible(bool& ACibleModifie) {
  // With no device whose settings could differ from the options, nothing is ever reported as
  // changed.
  ACibleModifie = false;
  ConfigurerCible();
}

void TCibleRapportImage::OrienterCible(TPrinterOrientation) {
  ConfigurerCible();
}

}  // namespace calvane
