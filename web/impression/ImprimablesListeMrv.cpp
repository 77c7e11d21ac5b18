/*
 * Places and draws the school's pictures in a printed list: the logo of a header row, the stamp
 * and a signature found by its label. The bytes come from the school base reached through the
 * report. The logo is fitted straight into its rectangle; the stamp and the signature go through
 * ImprimerImage, which asks PlacerImage for a zone of the wanted height and fits the picture
 * inside it. A missing picture answers false and draws nothing.
 */
#include "web/impression/ImprimablesListeMrv.h"

#include <algorithm>
#include <cmath>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "printing/moteur/ImpressionDessin.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/courriers/TableMrv_Signature.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/parametres/ParametresIdentite.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/images/ImageJPEG.h"
#include "storage/images/UtilitaireGestionPhotos.h"
#include "web/impression/RapportMrv.h"

namespace calvane {

TImprimableListeMrv::TImprimableListeMrv(TRapport& ARapport, bool AInitOptions)
    : TImprimableListe(ARapport, AInitOptions) {}

TBaseXiMrv& TImprimableListeMrv::GetBaseXiMrv() const {
  auto* rapport = dynamic_cast<TRapportMrv*>(&Rapport());
  if (!rapport) throw EInvalidCast("Le rapport n'est pas un rapport de l'établissement");
  return rapport->FBaseXiMrv;
}

int32_t TImprimableListeMrv::GetHauteurSignatureEnPixel() const {
  // Millimetres become centimetres; dividing by 10.0 keeps the fraction, so 25 mm gives 2.5 cm and
  // not 2.
  return ConvertisseurUnites().CentimetresEnPixelsY(FHauteurSignatureEnMM / 10.0);
}

int32_t TImprimableListeMrv::GetHauteurCachetEtablissementEnPixel() const {
  return ConvertisseurUnites().CentimetresEnPixelsY(FHauteurCachetEtablissementEnMM / 10.0);
}

bool TImprimableListeMrv::ImprimerLogo(TBlocImpression& ABloc, const TRect& ARect,
                                       uint32_t ANumeroEntete, bool AAvecCadre) {
  auto& entetes = TableDeBase<TXiEntete>(GetBaseXiMrv());
  const uint32_t numero = ANumeroEntete == 0 ? entetes.EnteteParDefaut() : ANumeroEntete;
  if (!entetes.ArticleExiste(numero)) return false;
  const TypeEnteteCP entete = entetes.Donnees(numero);
  if (entete.Logo.empty()) return false;
  const std::unique_ptr<TImageJPEG> image = ConvertirOctetsImageEnJPEG(entete.Logo, ".jpg");
  // The sizes are divisors just below, so an empty picture must leave here.
  if (!image || image->Largeur() <= 0 || image->Hauteur() <= 0) return false;
  const double rapportX = static_cast<double>(ARect.Width()) / image->Largeur();
  const double rapportY = static_cast<double>(ARect.Height()) / image->Hauteur();
  TRect rect = ARect;
  // The smaller ratio is the limiting side, and the other side is shrunk around the middle. A 400
  // x 200 logo in a 100 x 100 rectangle at 0 has ratios 0.25 and 0.5: half its height is 100 *
  // 0.25 = 25, so it runs from 25 to 75 over the full width.
  if (rapportX < rapportY) {
    const double demi = (image->Hauteur() / 2) * rapportX;
    rect.Top = static_cast<int32_t>(std::trunc(ARect.Top + ARect.Height() / 2 - demi));
    rect.Bottom = static_cast<int32_t>(std::trunc(ARect.Bottom - ARect.Height() / 2 + demi));
  } else {
    // Width is reduced here; with equal ratios the logo also comes this way and fills the
    // rectangle, but for rounding.
    const double demi = (image->Largeur() / 2) * rapportY;
    rect.Left = static_cast<int32_t>(std::trunc(ARect.Left + ARect.Width() / 2 - demi));
    rect.Right = static_cast<int32_t>(std::trunc(ARect.Right - ARect.Width() / 2 + demi));
  }
  DessinerImageSurCanvas(ABloc.Canvas(), rect, clNone, &image->Octets());
  // The frame hugs the fitted logo, not the rectangle the caller gave.
  if (AAvecCadre) TDessinImp::EncadrerRect(ABloc.Canvas(), rect, impTraitCadre);
  return true;
}

TRect TImprimableListeMrv::PlacerImage(const TRect& ARect, TSize ATailleImage, int32_t AAlignement,
                                       int32_t AHauteurEnMM) const {
  const TConvertisseurUnitesImp& convertisseur = ConvertisseurUnites();
  const int32_t marge = FMargeAutourDUneImageEnPixel;
  const int32_t hauteur = convertisseur.CentimetresEnPixelsY(AHauteurEnMM / 10.0);
  // The cast comes before the division to keep the proportions: a 600 x 300 picture 25 mm high is
  // 5 cm wide. The picture's height must not be 0, which ImprimerImage checks first.
  const int32_t largeur = convertisseur.CentimetresEnPixelsX(static_cast<double>(ATailleImage.cx) /
                                                             ATailleImage.cy * AHauteurEnMM / 10.0);
  TRect zone = ARect;
  zone.Top = ARect.Top + marge;
  // The bottom follows from the wanted height, not from ARect.Bottom, so the caller must supply a
  // rectangle at least that high.
  zone.Bottom = ARect.Top + hauteur - marge;
  const int32_t milieu = ARect.Left + ARect.Width() / 2;
  // Left and right are clamped to the margins, so a picture wider than the rectangle gets a
  // narrower zone instead of overflowing sideways.
  switch (AAlignement) {
    case 0:
      zone.Left = ARect.Left + marge;
      zone.Right = std::min(ARect.Right - marge, ARect.Left + largeur);
      break;
    case 1:
      zone.Left = std::max(ARect.Left + marge, ARect.Right - largeur);
      zone.Right = ARect.Right - marge;
      break;
    case 2:
      zone.Left = std::max(ARect.Left + marge, milieu - largeur / 2);
      zone.Right = std::min(ARect.Right - marge, milieu + largeur / 2);
      break;
    // Any other alignment takes the whole rectangle, without margins or wanted height.
    default:
      zone = ARect;
      break;
  }
  return zone;
}

bool TImprimableListeMrv::ImprimerImage(TBlocImpression& ABloc, const TRect& ARect,
                                        const TImageJPEG* AImage, int32_t AAlignementZone,
                                        int32_t AAlignementImage, int32_t AHauteurEnMM,
                                        bool ADessiner) {
  // The null test lets callers pass on the result of a conversion that gave no picture.
  if (AImage == nullptr || AImage->Largeur() <= 0 || AImage->Hauteur() <= 0) return false;
  const TSize taille{AImage->Largeur(), AImage->Hauteur()};
  const TRect zone = PlacerImage(ARect, taille, AAlignementZone, AHauteurEnMM);
  // The answer is true even when nothing is drawn: it says that there is a picture to print.
  if (ADessiner)
    DessinerImageSurCanvas(ABloc.Canvas(),
                           TDessinImp::GetRectangleLimiteImage(zone, &taille, AAlignementImage),
                           clNone, &AImage->Octets());
  return true;
}

bool TImprimableListeMrv::ImprimerLeCachetEtablissement(TBlocImpression& ABloc, const TRect& ARect,
                                                        int32_t AAlignement) {
  const std::vector<uint8_t>& octets =
      ParametresDeBase<TParametresIdentite>(GetBaseXiMrv()).GetContenuJpegCachet();
  if (octets.empty()) return false;
  std::unique_ptr<TImageJPEG> image;
  try {
    image = TImageJPEG::DeOctets(octets, 90);
  } catch (const Exception&) {
    // A stamp that does not decode only loses its picture.
    return false;
  }
  // The one alignment serves twice, for the zone in the rectangle and for the stamp in its zone.
  return ImprimerImage(ABloc, ARect, image.get(), AAlignement, AAlignement,
                       FHauteurCachetEtablissementEnMM, true);
}

bool TImprimableListeMrv::ImprimerLaSignatureDeLibelle(TBlocImpression& ABloc, const TRect& ARect,
                                                       bool ASimulation,
                                                       const std::string& ALibelle,
                                                       int32_t AAlignement) {
  auto& signatures = TableDeBase<TXiSignature>(GetBaseXiMrv());
  const uint32_t numero = signatures.NumeroDeLibelle(ALibelle);
  // Number 0 means that no signature bears this label.
  if (numero == 0) return false;
  const std::vector<uint8_t> logo = signatures.Donnees(numero).Logo;
  if (logo.empty()) return false;
  const std::unique_ptr<TImageJPEG> image = ConvertirOctetsImageEnJPEG(logo, ".jpg");
  // AAlignement places the zone, while the picture stays centred inside it.
  return ImprimerImage(ABloc, ARect, image.get(), AAlignement, KAlignCentre, FHauteurSignatureEnMM,
                       !ASimulation);
}

}  // namespace calvane
