/*
 * Copies print settings, moves them to and from a property store and turns their sizes into pixels
 * or millimetres. Reading starts from the values already held and hands them over as defaults, so
 * an object should carry its defaults before LireProps runs. Nested settings sit in sub-sets that
 * are optional on reading and created on writing, and derived classes run their base class's step
 * before their own. Sizes stay in their own unit and are converted on demand, mostly through the
 * shared ConvertisseurUnites(), so a pixel result belongs to the converter in place at the time of
 * the call.
 */
#include "printing/moteur/ImpressionOptions.h"

#include <algorithm>
#include <cmath>

#include "foundation/chiffrement/LoginChiffre.h"
#include "printing/moteur/LiaisonProprietes.h"
#include "shared/proprietes/SauvegardeurProprietes.h"

namespace calvane {

namespace {

// A stored PDF password starts with this mark followed by its envelope; a value without it
// is an older one kept in clear, still read.
constexpr std::string_view KMarqueMotDePasseProtege = "*";

// Null means the sub-set is absent, and callers then leave the matching options as they are.
// Existence is tested first so that an optional name never reaches GetAvecException.
const TProprietes* Ensemble(const TProprietes& AProps, std::string_view ANom) {
  if (!AProps.ProprieteExiste(ANom)) return nullptr;
  return AProps.GetAvecException(ANom).EnProprietes();
}

// AValeur is both default and destination, so it must be initialised before the call.
void LireBooleen(const TProprietes& AProps, std::string_view ANom, bool& AValeur) {
  AValeur = AProps.Get(ANom, AValeur);
}

void LireEntier(const TProprietes& AProps, std::string_view ANom, int32_t& AValeur) {
  AValeur = AProps.Get(ANom, AValeur);
}

}  // namespace

// ADelta is added before the conversion, so it counts in font size units and not in pixels: a size
// of 10 with a delta of -2 converts 8.
int32_t TPoliceImpression::TailleSouhaiteeEnPixels(int32_t ADelta) const {
  return ConvertisseurUnites().PicasEnPixelsY(FTailleSouhaitee + ADelta);
}

int32_t TPoliceImpression::TailleMinEnPixels() const {
  return ConvertisseurUnites().PicasEnPixelsY(FTailleMin);
}

void TPoliceImpression::Assign(const TPoliceImpression& ASource) {
  FTailleSouhaitee = ASource.FTailleSouhaitee;
  FTailleMin = ASource.FTailleMin;
  FNom = ASource.FNom;
}

void TPoliceImpression::LireProps(const TProprietes& AProps) {
  LireEntier(AProps, "TailleSouhaitee", FTailleSouhaitee);
  LireEntier(AProps, "TailleMin", FTailleMin);
  FNom = AProps.Get("Nom", FNom);
}

void TPoliceImpression::EcrireProps(TProprietes& AProps) const {
  AProps.Ajouter("TailleSouhaitee", FTailleSouhaitee);
  AProps.Ajouter("TailleMin", FTailleMin);
  AProps.Ajouter("Nom", FNom);
}

// The parameter is the base type, so a plain font can be assigned too: name and sizes are taken
// and the present FStyle stays.
void TPoliceImpressionComplete::Assign(const TPoliceImpression& ASource) {
  TPoliceImpression::Assign(ASource);
  if (const auto* complete = dynamic_cast<const TPoliceImpressionComplete*>(&ASource))
    FStyle = complete->FStyle;
}

void TPoliceImpressionComplete::LireProps(const TProprietes& AProps) {
  TPoliceImpression::LireProps(AProps);
  AProps.GetSet("Style", &FStyle, 1);
}

void TPoliceImpressionComplete::EcrireProps(TProprietes& AProps) const {
  TPoliceImpression::EcrireProps(AProps);
  AProps.AjouterSet("Style", &FStyle, 1);
}

// Positions run 0 left, 1 top, 2 right, 3 bottom. Even positions use the X resolution and odd ones
// the Y resolution, which may differ on a printer.
int32_t TMargesBase::EnPixels(int32_t APosition) const {
  const double valeur = static_cast<double>(FValeurs[APosition]);
  const bool horizontal = APosition == 0 || APosition == 2;
  switch (FUnite) {
    case TypeUniteImp::impCentimetre:
      return horizontal ? ConvertisseurUnites().CentimetresEnPixelsX(valeur)
                        : ConvertisseurUnites().CentimetresEnPixelsY(valeur);
    case TypeUniteImp::impPixel:
      // Adding 0.5 before floor rounds halves upwards, for negative values too: 2.5 gives 3 and
      // -2.5 gives -2.
      return static_cast<int32_t>(std::floor(valeur + 0.5));
    case TypeUniteImp::impInch:
      return horizontal ? ConvertisseurUnites().InchesEnPixelsX(valeur)
                        : ConvertisseurUnites().InchesEnPixelsY(valeur);
  }
  return 0;
}

// The unit is shared by the four margins, so setting one in pixels first converts them all;
// otherwise the other three would keep centimetre or inch numbers now read as pixels.
void TMargesBase::SetEnPixels(int32_t APosition, int32_t AValeur) {
  if (FUnite != TypeUniteImp::impPixel) {
    // FUnite must change only after this loop, because EnPixels reads it to interpret each value.
    // Overwriting in place is fine since a conversion looks only at its own position.
    for (int32_t position = 0; position < 4; ++position) FValeurs[position] = EnPixels(position);
    FUnite = TypeUniteImp::impPixel;
  }
  FValeurs[APosition] = AValeur;
}

void TMargesBase::Assign(const TMargesBase& ASource) {
  FUnite = ASource.FUnite;
  FValeurs = ASource.FValeurs;
}

// Unlike EnPixels, the axis comes from the caller and has to agree with APosition: true for 0 and
// 2. It matters only for margins held in pixels.
double TMarges::EnMillimetres(int32_t APosition, bool AEstHorizontale) const {
  const double valeur = static_cast<double>(FValeurs[APosition]);
  switch (FUnite) {
    case TypeUniteImp::impCentimetre:
      return valeur * 10;
    case TypeUniteImp::impInch:
      // Dividing by the inches in one centimetre gives centimetres, then 10 gives millimetres: 1
      // inch becomes 2.54 cm, then 25.4 mm.
      return valeur / 0.3937007874 * 10;
    case TypeUniteImp::impPixel: {
      const TConvertisseurUnitesImp& convertisseur = ConvertisseurUnites();
      const int32_t pixels = ArrondiImp(valeur);
      // Pixels of the output go through screen pixels first, as the millimetre conversion used
      // here starts from the screen. Both steps must stay on the same axis.
      return AEstHorizontale ? convertisseur.PixelsEcranXEnMillimetres(
                                   convertisseur.PixelsEnPixelsEcranX(pixels))
                             : convertisseur.PixelsEcranYEnMillimetres(
                                   convertisseur.PixelsEnPixelsEcranY(pixels));
    }
  }
  return 0;
}

// Height of one line at the desired font size, not the minimum one. Text and margins are each
// whole pixels before the sum: 12 for the text with margins of 2 and 2 gives 16.
int32_t TOptionsImprimable::HauteurLigneStd(int32_t ADeltaTaillePolice) const {
  return FPolice.TailleSouhaiteeEnPixels(ADeltaTaillePolice) + FMargesTexte.HautEnPixels() +
         FMargesTexte.BasEnPixels();
}

int32_t TOptionsImprimable::HauteurLigneCommentaireStd(int32_t ADeltaTaillePolice) const {
  return FPoliceCommentaire.TailleSouhaiteeEnPixels(ADeltaTaillePolice) +
         FMargesTexte.HautEnPixels() + FMargesTexte.BasEnPixels();
}

// Three quarters of the smallest text margin, in whole pixels and never below 1. Multiplying first
// keeps the precision: 5 gives 15 / 4 = 3, while 1 gives 0 and is raised to 1.
int32_t TOptionsImprimable::MiniMargeTexteEnPixels() const {
  const int32_t plusPetite =
      std::min({FMargesTexte.HautEnPixels(), FMargesTexte.BasEnPixels(),
                FMargesTexte.GaucheEnPixels(), FMargesTexte.DroiteEnPixels()});
  return std::max(1, plusPetite * 3 / 4);
}

void TOptionsImprimable::LireProps(const TProprietes& AProps) {
  int32_t gestion = static_cast<int32_t>(FGestionRenvois);
  LireEntier(AProps, "GestionRenvois", gestion);
  // A stored number outside the enumeration is brought to the nearest end before the cast: 9
  // becomes 3 and -1 becomes 0.
  FGestionRenvois = static_cast<TypeGestionRenvoisImp>(std::clamp(gestion, 0, 3));
  if (const TProprietes* police = Ensemble(AProps, "Police")) FPolice.LireProps(*police);
  LireBooleen(AProps, "EstRenvoisParBloc", FEstRenvoisParBloc);
  if (const TProprietes* titre = Ensemble(AProps, "RenduTitre.Police"))
    FRenduTitre.FPolice.LireProps(*titre);
  if (const TProprietes* commentaire = Ensemble(AProps, "PoliceCommentaire"))
    FPoliceCommentaire.LireProps(*commentaire);
}

void TOptionsImprimable::EcrireProps(TProprietes& AProps) const {
  AProps.Ajouter("GestionRenvois", static_cast<int32_t>(FGestionRenvois));
  FPolice.EcrireProps(NouvelEnsemble(AProps, "Police"));
  AProps.Ajouter("EstRenvoisParBloc", FEstRenvoisParBloc);
  // The outer set is created before the dotted name that lies inside it; LireProps looks up the
  // same full path.
  NouvelEnsemble(AProps, "RenduTitre");
  FRenduTitre.FPolice.EcrireProps(NouvelEnsemble(AProps, "RenduTitre.Police"));
  FPoliceCommentaire.EcrireProps(NouvelEnsemble(AProps, "PoliceCommentaire"));
}

// Date, page number and logo count as soon as their flag is on; the base name and the left heading
// also need some visible text, so a flag over a blank string does not make a header.
bool TOptionsRapport::EnTetePagePresente() const {
  const auto nonBlanc = [](const std::string& ATexte) {
    // Spaces and control characters count as blank. The unsigned cast makes bytes from 0x80 up, as
    // in accented UTF-8 letters, count as text; as signed chars they would be negative and look
    // blank.
    return std::any_of(ATexte.begin(), ATexte.end(),
                       [](char ACaractere) { return static_cast<uint8_t>(ACaractere) > ' '; });
  };
  return FAvecDate || FAvecPage || FAvecLogo || (FAvecBase && nonBlanc(FNomBase)) ||
         (FAvecEtablissement && nonBlanc(FEnteteGauche));
}

void TOptionsRapport::LireProps(const TProprietes& AProps) {
  int32_t orientation = static_cast<int32_t>(FOrientation);
  LireEntier(AProps, "Orientation", orientation);
  // Only 0 means portrait; any other stored number gives landscape, so no invalid enumeration
  // value can result.
  FOrientation =
      orientation == 0 ? TPrinterOrientation::poPortrait : TPrinterOrientation::poLandscape;
  LireBooleen(AProps, "Page.Entete.NomBase", FAvecBase);
  LireBooleen(AProps, "Page.Entete.Logo", FAvecLogo);
  FLogoIdent = AProps.Get("Page.Entete.LogoIdent", FLogoIdent);
  LireBooleen(AProps, "Page.Entete.NomEtablissement", FAvecEtablissement);
  LireBooleen(AProps, "Page.Entete.NumPage", FAvecPage);
  LireBooleen(AProps, "Page.Entete.Date", FAvecDate);
  // The margins are stored as bare numbers without their unit, so they are taken in the unit
  // FMargesPage has at this moment. The indexes follow the order left, top, right, bottom.
  FMargesPage.FValeurs[1] = AProps.Get("Page.Marges.Haut", FMargesPage.FValeurs[1]);
  FMargesPage.FValeurs[3] = AProps.Get("Page.Marges.Bas", FMargesPage.FValeurs[3]);
  FMargesPage.FValeurs[0] = AProps.Get("Page.Marges.Gauche", FMargesPage.FValeurs[0]);
  FMargesPage.FValeurs[2] = AProps.Get("Page.Marges.Droite", FMargesPage.FValeurs[2]);
  // Tested for existence because the default passed here is an empty string: without the test, a
  // store lacking a footer would wipe the lines already in FPied.
  if (AProps.ProprieteExiste("Page.Pied"))
    FPied = SeparerLignesTexte(AProps.Get("Page.Pied", std::string()));
  LireBooleen(AProps, "Page.AvecPied", FAvecPied);
  if (const TProprietes* pied = Ensemble(AProps, "PolicePied")) FPolicePied.LireProps(*pied);
}

void TOptionsRapport::EcrireProps(TProprietes& AProps) const {
  AProps.Ajouter("Orientation", static_cast<int32_t>(FOrientation));
  NouvelEnsemble(AProps, "Page");
  AProps.Ajouter("Page.AvecPied", FAvecPied);
  // The footer lines are joined into one string here and split again by LireProps, so the two
  // helpers must stay inverse of each other.
  AProps.Ajouter("Page.Pied", JoindreLignesTexte(FPied));
  NouvelEnsemble(AProps, "Page.Entete");
  AProps.Ajouter("Page.Entete.NomBase", FAvecBase);
  AProps.Ajouter("Page.Entete.Logo", FAvecLogo);
  AProps.Ajouter("Page.Entete.LogoIdent", FLogoIdent);
  AProps.Ajouter("Page.Entete.NomEtablissement", FAvecEtablissement);
  AProps.Ajouter("Page.Entete.NumPage", FAvecPage);
  AProps.Ajouter("Page.Entete.Date", FAvecDate);
  NouvelEnsemble(AProps, "Page.Marges");
  AProps.Ajouter("Page.Marges.Haut", FMargesPage.FValeurs[1]);
  AProps.Ajouter("Page.Marges.Bas", FMargesPage.FValeurs[3]);
  AProps.Ajouter("Page.Marges.Gauche", FMargesPage.FValeurs[0]);
  AProps.Ajouter("Page.Marges.Droite", FMargesPage.FValeurs[2]);
  FPolicePied.EcrireProps(NouvelEnsemble(AProps, "PolicePied"));
}

void TRenduImage::SetTailleDocumentPersonnaliseX(int32_t AValeur) {
  FTailleDocumentPersonnalise.cx = std::min(AValeur, FTailleMaxDocPerso);
}

void TRenduImage::SetTailleDocumentPersonnaliseY(int32_t AValeur) {
  FTailleDocumentPersonnalise.cy = std::max(AValeur, FTailleMinDocPerso);
}

// Width then height in millimetres, upright. The default branch gives A4 and also catches
// impPersonnalise, so callers must deal with the custom format before calling.
TSize TRenduImage::TailleFormatMM(TypeFormatDocument AFormat) {
  switch (AFormat) {
    case TypeFormatDocument::impA5:
      return {148, 210};
    case TypeFormatDocument::impA3:
      return {297, 420};
    default:
      return {210, 297};
  }
}

TSize TRenduImage::TailleDocumentPixel() const {
  // A custom size is already held in pixels and is returned unconverted.
  if (FFormatDocument == TypeFormatDocument::impPersonnalise) return FTailleDocumentPersonnalise;
  // The fixed formats are taken on the screen of a converter made for the default printer.
  const TConvertisseurUnitesImp convertisseur(TypeGenreHandleConvertisseur::ghcImprimante);
  const TSize millimetres = TailleFormatMM(FFormatDocument);
  return {convertisseur.MillimetresEnPixelsEcranX(millimetres.cx),
          convertisseur.MillimetresEnPixelsEcranY(millimetres.cy)};
}

// The result is in tenths of a millimetre: A4 gives 2100 by 2970.
TSize TRenduImage::TailleDocumentMM() const {
  if (FFormatDocument != TypeFormatDocument::impPersonnalise) {
    const TSize millimetres = TailleFormatMM(FFormatDocument);
    return {millimetres.cx * 10, millimetres.cy * 10};
  }
  const TConvertisseurUnitesImp convertisseur(TypeGenreHandleConvertisseur::ghcImprimante);
  // The factor 10 is applied before rounding, which keeps the tenth: 210.26 mm gives 2103, where
  // rounding first would give 2100.
  return {ArrondiImp(convertisseur.PixelsEcranXEnMillimetres(FTailleDocumentPersonnalise.cx) * 10),
          ArrondiImp(convertisseur.PixelsEcranYEnMillimetres(FTailleDocumentPersonnalise.cy) * 10)};
}

void TRenduImage::Assign(const TRenduImage& ASource) {
  FFormatDocument = ASource.FFormatDocument;
  FTailleDocumentPersonnalise = ASource.FTailleDocumentPersonnalise;
  FUniteDocumentPersonnalise = ASource.FUniteDocumentPersonnalise;
}

void TOptionsCible::LireProps(const TProprietes& AProps) {
  LireBooleen(AProps, "UnDocumentParRessource", FUnDocumentParRessource);
}

// Of the fields that Assign copies, only this one is stored; the non-printable margins and the
// alert settings do not survive a save and reload.
void TOptionsCible::EcrireProps(TProprietes& AProps) const {
  AProps.Ajouter("UnDocumentParRessource", FUnDocumentParRessource);
}

void TOptionsCible::Assign(const TOptionsCible& ASource) {
  FMargesNonImprimable.Assign(ASource.FMargesNonImprimable);
  FUnDocumentParRessource = ASource.FUnDocumentParRessource;
  FDeclencherAlerteCible = ASource.FDeclencherAlerteCible;
  FLimiteAlerteCible = ASource.FLimiteAlerteCible;
}

void TOptionsCibleImage::LireProps(const TProprietes& AProps) {
  const TProprietes* image = Ensemble(AProps, "ImageHTML");
  // Settings may lie in an ImageHTML sub-set or directly in AProps. EcrireProps writes the direct
  // form, so both layouts must remain readable. The base options are read from whichever set is
  // chosen.
  const TProprietes& props = image != nullptr ? *image : AProps;
  TOptionsCible::LireProps(props);
  int32_t format = static_cast<int32_t>(FRenduImage.FFormatDocument);
  LireEntier(props, "FormatDocument", format);
  FRenduImage.FFormatDocument = static_cast<TypeFormatDocument>(std::clamp(format, 0, 3));
  int32_t largeur = FRenduImage.FTailleDocumentPersonnalise.cx;
  int32_t hauteur = FRenduImage.FTailleDocumentPersonnalise.cy;
  LireEntier(props, "TailleDocumentPersonnaliseX", largeur);
  LireEntier(props, "TailleDocumentPersonnaliseY", hauteur);
  // The setters apply the size limits, so a stored size is bounded like one set by a caller.
  // Writing the fields directly would bypass them.
  FRenduImage.SetTailleDocumentPersonnaliseX(largeur);
  FRenduImage.SetTailleDocumentPersonnaliseY(hauteur);
  int32_t unite = static_cast<int32_t>(FRenduImage.FUniteDocumentPersonnalise);
  LireEntier(props, "UniteDocumentPersonnalise", unite);
  FRenduImage.FUniteDocumentPersonnalise = static_cast<TypeUniteImageImp>(std::clamp(unite, 0, 1));
}

void TOptionsCibleImage::EcrireProps(TProprietes& AProps) const {
  TOptionsCible::EcrireProps(AProps);
  AProps.Ajouter("FormatDocument", static_cast<int32_t>(FRenduImage.FFormatDocument));
  AProps.Ajouter("TailleDocumentPersonnaliseX", FRenduImage.FTailleDocumentPersonnalise.cx);
  AProps.Ajouter("TailleDocumentPersonnaliseY", FRenduImage.FTailleDocumentPersonnalise.cy);
  AProps.Ajouter("UniteDocumentPersonnalise",
                 static_cast<int32_t>(FRenduImage.FUniteDocumentPersonnalise));
}

void TOptionsCibleAvecProtectionPDF::LireProps(const TProprietes& AProps) {
  TOptionsCibleImage::LireProps(AProps);
  // The PDF keys are read from AProps itself, even when the image settings came from the ImageHTML
  // sub-set.
  LireBooleen(AProps, "PDFModifiable", FPDFModifiable);
  LireBooleen(AProps, "PDFImprimable", FPDFImprimable);
  if (AProps.ProprieteExiste("PDFMdP")) {
    const std::string stocke = AProps.Get("PDFMdP", std::string());
    // The stored text is taken as it stands first, so it remains the password when there is no
    // mark or when decoding throws an Exception. It is replaced only once the envelope has been
    // opened.
    FPDFMdp = stocke;
    if (stocke.starts_with(KMarqueMotDePasseProtege)) {
      try {
        TypeMotDePasseChiffre protege;
        protege.DepuisChaine(stocke.substr(KMarqueMotDePasseProtege.size()));
        FPDFMdp = protege.EnClair();
      } catch (const Exception&) {
        // Not an envelope: an older password in clear that happens to start with the mark.
      }
    }
  }
  LireBooleen(AProps, "PDFProtegeParMdp", FPDFProtegeParMdp);
}

void TOptionsCibleAvecProtectionPDF::EcrireProps(TProprietes& AProps) const {
  TOptionsCibleImage::EcrireProps(AProps);
  AProps.Ajouter("PDFModifiable", FPDFModifiable);
  AProps.Ajouter("PDFImprimable", FPDFImprimable);
  AProps.Ajouter("PDFProtegeParMdp", FPDFProtegeParMdp);
  // The password is written in its marked form whatever FPDFProtegeParMdp says, so one that was
  // read in clear is converted at the next save.
  TypeMotDePasseChiffre protege;
  protege.Creer(FPDFMdp);
  AProps.Ajouter("PDFMdP", std::string(KMarqueMotDePasseProtege) + protege.EnChaine());
}

void TOptionsCiblePDF::LireProps(const TProprietes& AProps) {
  TOptionsCibleAvecProtectionPDF::LireProps(AProps);
  LireBooleen(AProps, "OuvertureDossier", FOuvertureDossier);
}

void TOptionsCiblePDF::EcrireProps(TProprietes& AProps) const {
  TOptionsCibleAvecProtectionPDF::EcrireProps(AProps);
  AProps.Ajouter("OuvertureDossier", FOuvertureDossier);
}

void TOptionsCiblePDF::Assign(const TOptionsCible& ASource) {
  TOptionsCible::Assign(ASource);
  // A source of another target type supplies only the common options; the image rendering and
  // folder settings here then keep their values.
  if (const auto* pdf = dynamic_cast<const TOptionsCiblePDF*>(&ASource)) {
    FRenduImage.Assign(pdf->FRenduImage);
    FRepertoire = pdf->FRepertoire;
    FOuvertureDossier = pdf->FOuvertureDossier;
    FConfirmationRepertoire = pdf->FConfirmationRepertoire;
  }
}

}  // namespace calvane
