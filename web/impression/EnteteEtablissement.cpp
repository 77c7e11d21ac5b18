/*
 * Draws a row of the headers table on a canvas: logo, frame and text lines together, or the text
 * lines alone. Both drawing methods look up the row, work out a text zone in pixels and pass it to
 * one shared routine that stacks the lines downwards. The logo is placed before the text because
 * the text gets what the logo leaves, to its right or under it. Nothing is kept from one call to
 * the next.
 */
#include "web/impression/EnteteEtablissement.h"

#include <memory>
#include <string>

#include "foundation/texte/Ressources.h"
#include "printing/moteur/ImpressionDessin.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/images/ImageJPEG.h"
#include "storage/images/UtilitaireGestionPhotos.h"

namespace calvane {

namespace {

TAlignment AlignementDe(TypeAlignementTexte AAlignement) {
  switch (AAlignement) {
    case at_Centre:
      return taCenter;
    case at_Droit:
      return taRightJustify;
    default:
      return taLeftJustify;
  }
}

// The logo of a header without one, as a JPEG picture; none when the resource is missing.
std::unique_ptr<TImageJPEG> LogoParDefaut() {
  const std::optional<std::string_view> octets =
      TRessources::DonneesBrutes(TRessources::ModulePrincipal(), "LogoParDefaut");
  if (!octets) return nullptr;
  // The resource is handed over as PNG, whereas a row's own logo is handed over as JPEG.
  return ConvertirOctetsImageEnJPEG(std::vector<uint8_t>(octets->begin(), octets->end()), ".png");
}

// Lines 1 to 5 from the top of the area; a line is drawn when it fits above the bottom and has
// a text, and only a drawn line moves the next one down.
void ImprimerLignes(TCanvas& ACanvas, const TypeEnteteCP& AEntete, const TRect& AZone,
                    const TMarges& AMarges, TAlignment AAlignement) {
  const TPolice sauvegarde = ACanvas.Font;
  const int32_t haut = AMarges.HautEnPixels();
  const int32_t bas = AMarges.BasEnPixels();
  int32_t y = AZone.Top;
  for (size_t ligne = 0; ligne < kNombreLignesLogo; ++ligne) {
    TDessinImp::FixerPolice(ACanvas.Font, AEntete.Police[ligne == 0 ? 0 : 1],
                            AEntete.Height[ligne]);
    ACanvas.Font.Couleur = clBlack;
    ACanvas.Font.Style = TEnteteEtablissement::StylePolice(AEntete.Style[ligne]);
    const int32_t hauteurLigne =
        ConvertisseurUnites().PicasEnPixelsY(AEntete.Height[ligne]) + haut + bas;
    // The bottom margin may pass the edge: at y 70, a 34-pixel line with a 4-pixel bottom margin
    // still fits above 100. The loop goes on after a line that does not fit, as a smaller one
    // further down may.
    if (AZone.Bottom < y + hauteurLigne - bas || AEntete.Texte[ligne].empty()) continue;
    TDessinImp::EcrireTexte(ACanvas, {AZone.Left, y + haut, AZone.Right, y + hauteurLigne - bas},
                            AEntete.Texte[ligne], AAlignement, KAlignCentre, true, ".");
    y += hauteurLigne;
  }
  ACanvas.Font.Nom = sauvegarde.Nom;
}

}  // namespace

TFontStyles TEnteteEtablissement::StylePolice(uint16_t ACode) {
  TFontStyles style = 0;
  // The bits add up: 3 gives bold italic, 6 bold underlined, and higher bits are ignored.
  if ((ACode & 1) != 0) style |= fsItalic;
  if ((ACode & 2) != 0) style |= fsBold;
  if ((ACode & 4) != 0) style |= fsUnderline;
  return style;
}

int32_t TEnteteEtablissement::GetHauteurLogoEtablissement() {
  return ConvertisseurUnites().CentimetresEnPixelsY(2.5);
}

void TEnteteEtablissement::ImprimerLogoEtablissement(TBaseXi& ABase, TCanvas& ACanvas,
                                                     const TRect& ARect, uint32_t ALogoIdent) {
  auto& entetes = TableDeBase<TXiEntete>(ABase);
  uint32_t numero = ALogoIdent;
  if (!entetes.ArticleExiste(numero)) numero = entetes.EnteteParDefaut();
  if (!entetes.ArticleExiste(numero)) return;
  const TypeEnteteCP entete = entetes.Donnees(numero);
  const TConvertisseurUnitesImp& convertisseur = ConvertisseurUnites();
  // Both sides on the horizontal axis, as the header's box is laid out.
  const TRect cadre{ARect.Left, ARect.Top, ARect.Left + convertisseur.CentimetresEnPixelsX(7.5),
                    ARect.Top + convertisseur.CentimetresEnPixelsX(2.5)};
  TRect logo{cadre.Left, cadre.Top, cadre.Left, cadre.Top};
  if (entete.AfficherLeLogo) {
    std::unique_ptr<TImageJPEG> image =
        entete.Logo.empty() ? LogoParDefaut() : ConvertirOctetsImageEnJPEG(entete.Logo, ".jpg");
    // A TailleR of 252 fills the box's width and 126 half of it; TailleB counts the same way
    // against 84 for the height. The 64-bit product keeps the multiplication from overflowing.
    logo.Right = cadre.Left + static_cast<int32_t>(int64_t{cadre.Width()} * entete.TailleR / 252);
    logo.Bottom = cadre.Top + static_cast<int32_t>(int64_t{cadre.Height()} * entete.TailleB / 84);
    // Without a readable picture the logo's rectangle still keeps its place, so the text does not
    // move.
    if (image) ACanvas.DessinerJpeg(image->Octets(), logo);
  }
  if (entete.AffichageCadre) TDessinImp::EncadrerRect(ACanvas, cadre, impTraitCadre);
  if (!entete.AfficherLeTexte) return;
  const TMarges marges(0.04, 0.03, 0.04, 0.03);
  TRect zone = cadre;
  if (entete.AfficherLeLogo) {
    if (entete.AffichageADroite)
      zone.Left = logo.Right;
    else
      zone.Top = logo.Bottom;
  }
  zone.Left += marges.GaucheEnPixels();
  zone.Right -= marges.DroiteEnPixels();
  // A logo as large as the box leaves no room for text.
  if (zone.Width() <= 0 || zone.Height() <= 0) return;
  ImprimerLignes(ACanvas, entete, zone, marges, AlignementDe(entete.AlignementTexte));
}

void TEnteteEtablissement::ImprimerTexteEtablissement(TBaseXi& ABase, TCanvas& ACanvas,
                                                      const TRect& ARect, uint32_t ANumeroEntete,
                                                      const TMarges& AMargesTexte) {
  auto& entetes = TableDeBase<TXiEntete>(ABase);
  // Here a missing row draws nothing: there is no fallback to the default header.
  if (!entetes.ArticleExiste(ANumeroEntete) || ARect.Width() <= 0 || ARect.Height() <= 0) return;
  TRect zone = ARect;
  zone.Left += AMargesTexte.GaucheEnPixels();
  zone.Right -= AMargesTexte.DroiteEnPixels();
  ImprimerLignes(ACanvas, entetes.Donnees(ANumeroEntete), zone, AMargesTexte, taLeftJustify);
}

}  // namespace calvane
