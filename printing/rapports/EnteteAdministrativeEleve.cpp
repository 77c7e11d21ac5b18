/*
 * Prints the header of a pupil's page, either complete (school, date, title box, optional logo and
 * address, pupil's lines) or reduced to two lines. The static Imprimer sets up a temporary object
 * with the options and calls the member Imprimer, which chooses the layout and then restores the
 * block's cell height and font. Lines follow one sequence: Police sets the font and cell height,
 * Ligne0 gives the rectangle, Ecrire fills it and Avancer moves on. FBloc.FPosLigneRef, relative
 * to the top of the block, carries the vertical position between steps. When FTest is set, the
 * position is still computed but no text or image is drawn.
 */
#include "printing/rapports/EnteteAdministrativeEleve.h"

#include <algorithm>

#include "foundation/texte/Chaine.h"
#include "printing/moteur/ImpressionBloc.h"
#include "printing/moteur/ImpressionDessin.h"
#include "printing/rapports/ImprimableListe.h"

namespace calvane {

namespace {

// These three are centimetres. With a logo, 2.7 is kept free on the left and 0.3 of it separates
// the image from the text, leaving 2.4 for the image; 1.3 is the inset on each side of the title
// box.
constexpr double KLargeurLogo = 2.7;
constexpr double KEcartTitre = 1.3;
constexpr double KRetraitLogo = 0.3;
// The title box's text never shrinks below this size.
constexpr int32_t KTailleMinTitre = 10;

}  // namespace

TEnteteAdministrativeEleve::TEnteteAdministrativeEleve(TImprimableListe& AImprimable,
                                                       TBlocImpression& ABloc,
                                                       IDonneesEnteteAdministrative& ADonnees,
                                                       uint32_t ANumeroEleve)
    : FBloc(ABloc), FImprimable(AImprimable), FDonnees(ADonnees), FNumeroEleve(ANumeroEleve) {}

bool TEnteteAdministrativeEleve::Imprimer(TImprimableListe& AImprimable, TBlocImpression& ABloc,
                                          IDonneesEnteteAdministrative& ADonnees,
                                          uint32_t ANumeroEleve, bool ATitreComplet,
                                          const std::string& ATitre, const std::string& ASousTitre,
                                          const TypeInfosCoursImp* AInfosAdresse, bool AAvecLogo,
                                          bool AAvecAdresse, bool AAvecCadreAdresse,
                                          TReservationRectsNumeroPage* ARectsReservation,
                                          TDateTime ADateFinPeriode, uint32_t ANumeroLogo) {
  TEnteteAdministrativeEleve entete(AImprimable, ABloc, ADonnees, ANumeroEleve);
  // With the test mode off, the header is drawn and the block stays positioned below it on return.
  entete.FTest = false;
  entete.FInfosAdresse = AInfosAdresse;
  entete.FAvecAdresse = AAvecAdresse;
  entete.FAvecCadreAdresse = AAvecCadreAdresse;
  entete.FRectsReservation = ARectsReservation;
  entete.FDateFinPeriode = ADateFinPeriode;
  entete.FNumeroLogo = ANumeroLogo;
  return entete.Imprimer(ATitreComplet, ATitre, ASousTitre, AAvecLogo);
}

// Returns true when the header, including the gap under it, moved the reference position down. The
// subtitle and the logo count only for the complete layout.
bool TEnteteAdministrativeEleve::Imprimer(bool ATitreComplet, const std::string& ATitre,
                                          const std::string& ASousTitre, bool AAvecLogo) {
  // The steps below change the position, the cell height and the canvas font, so all three are
  // saved first.
  const int32_t posLigneRef = FBloc.FPosLigneRef;
  const int32_t hauteurCellule = FBloc.FHauteurCellule;
  const TPolice police = FBloc.Canvas().Font;
  if (ATitreComplet)
    ImprimerEnteteComplet(ATitre, ASousTitre, AAvecLogo);
  else
    ImprimerLignesEleve(true, ATitre);
  // A gap under the header.
  FBloc.SetHauteurCellule(FImprimable.Options().FRenduTitre.FMargeTitre.VerticalEnPixels());
  Avancer();
  // This comparison must come before the position is put back for test mode, otherwise it would
  // always give false.
  const bool resultat = FBloc.FPosLigneRef > posLigneRef;
  FBloc.SetHauteurCellule(hauteurCellule);
  FBloc.Canvas().Font = police;
  if (FTest) FBloc.FPosLigneRef = posLigneRef;
  return resultat;
}

// Works from top to bottom, except for the logo, which comes after the title box because its
// column ends where the box ends.
void TEnteteAdministrativeEleve::ImprimerEnteteComplet(const std::string& ATitre,
                                                       const std::string& ASousTitre,
                                                       bool AAvecLogo) {
  const TConvertisseurUnitesImp& convertisseur = ConvertisseurUnites();
  const int32_t retrait = AAvecLogo ? convertisseur.CentimetresEnPixelsX(KLargeurLogo) : 0;
  // Converts the block-relative position to a canvas coordinate: with the block's top at 100 and a
  // position of 40, the logo column starts at 140.
  const int32_t haut = FBloc.FRect.Top + FBloc.FPosLigneRef;

  Police(10, true);
  TRect ligne = Ligne0();
  ligne.Left += retrait;
  const std::string nom = FDonnees.NomEtablissement();
  Ecrire(ligne, nom, taLeftJustify);
  TRect suite = ligne;
  // The width is measured with the font just set by Police, so the year is aligned in what remains
  // to the right of the name.
  suite.Left += FBloc.Canvas().TextWidth(nom);
  Ecrire(suite, FDonnees.TexteAnneeScolaire(), taRightJustify);
  Avancer();

  Police(8, false);
  ligne = Ligne0();
  ligne.Left += retrait;
  // The page number takes its place before anything is written, so that the date, aligned right on
  // the same line, ends to its left.
  ReserverNumeroPage(ligne);
  std::string codePostal;
  std::string ville;
  FDonnees.CodePostalEtVille(codePostal, ville);
  const std::string adresse(SansBlancs(codePostal + " " + ville));
  Ecrire(ligne, adresse, taLeftJustify);
  suite = ligne;
  suite.Left += FBloc.Canvas().TextWidth(adresse);
  // The date is dropped when the address leaves no room for it.
  if (suite.Left < suite.Right) Ecrire(suite, FDonnees.TexteDateDuJour(), taRightJustify);
  Avancer();

  FBloc.SetHauteurCellule(HauteurLigne(8));
  Avancer();

  const int32_t marges = FMargesTexte.HautEnPixels() + FMargesTexte.BasEnPixels();
  const int32_t hauteur14 = convertisseur.PicasEnPixelsY(14) + marges;
  const int32_t hauteur10 = convertisseur.PicasEnPixelsY(10) + marges;
  const int32_t ecart = convertisseur.CentimetresEnPixelsX(KEcartTitre);
  TRect boite = Ligne0();
  boite.Left += retrait + ecart;
  boite.Right -= ecart;
  // The box is as tall as a 14 line plus a 10 line, each with its margins, whether or not there is
  // a subtitle. With 64 and 48 pixels it is 112 tall: the title uses the first 64 and the subtitle
  // the last 48.
  boite.Bottom = boite.Top + hauteur14 + hauteur10;
  // The box is not one cell high, so the position moves by its height directly. This is done
  // outside the test below so that test mode counts the box too.
  FBloc.FPosLigneRef += boite.Height();
  if (!FTest) {
    FBloc.PeindreRect(boite, clSilver);
    Police(14, true);
    // Without a subtitle, the title is centred in the whole box instead of its upper part.
    if (ASousTitre.empty()) {
      TDessinImp::EcrireTexteAjuste(FBloc.Canvas(), boite, ATitre, KTailleMinTitre, taCenter,
                                    KAlignCentre, true, ".");
    } else {
      TRect titre = boite;
      titre.Bottom = titre.Top + hauteur14;
      TDessinImp::EcrireTexteAjuste(FBloc.Canvas(), titre, ATitre, KTailleMinTitre, taCenter,
                                    KAlignCentre, true, ".");
      Police(10, false);
      TRect sousTitre = boite;
      sousTitre.Top = titre.Bottom;
      TDessinImp::EcrireTexteAjuste(FBloc.Canvas(), sousTitre, ASousTitre, KTailleMinTitre,
                                    taCenter, KAlignCentre, true, ".");
    }
  }

  if (AAvecLogo)
    ImprimerLogo(
        {FBloc.FRect.Left, haut, FBloc.FRect.Left + retrait, FBloc.FRect.Top + FBloc.FPosLigneRef});

  FBloc.SetHauteurCellule(HauteurLigne(8));
  Avancer();
  ImprimerLignesEleve(false, ATitre);
  if (FAvecAdresse) ImprimerAdresse();
}

// The address has a fixed rectangle that doesn't depend on the current position, so the pupil's
// lines are printed beside it and what follows is pushed below it.
void TEnteteAdministrativeEleve::ImprimerAdresse() {
  const TRect enveloppe = TImprimableListe::RectangleAdresseFormatEnveloppe();
  if (FInfosAdresse && !FTest) {
    // The list's font is at 10 points for the address only, whatever happens while it prints.
    struct TGardeTaille {
      // Police refers to the list's own font options while Taille is a copy of the size, taken
      // before it changes. The destructor puts the size back even if printing throws.
      TPoliceImpression& Police;
      TypePica Taille;
      ~TGardeTaille() { Police.FTailleSouhaitee = Taille; }
    } garde{FImprimable.Options().FPolice, FImprimable.Options().FPolice.FTailleSouhaitee};
    garde.Police.FTailleSouhaitee = 10;
    FImprimable.ImprimerAdresseFormatEnveloppe(FBloc, *FInfosAdresse, FAvecCadreAdresse);
  }
  // Takes the lower of the two positions, block-relative. With the block's top at 100 and the
  // envelope's bottom at 700, a position of 450 becomes 600, while 650 stays. The space is kept
  // even without address data or in test mode.
  FBloc.FPosLigneRef = std::max(FBloc.FPosLigneRef, enveloppe.Bottom - FBloc.FRect.Top);
}

// Narrows the line only when there is an address to print; the minimum means it is never widened.
void TEnteteAdministrativeEleve::ArreterAvantAdresse(TRect& ALigne) const {
  if (FAvecAdresse && FInfosAdresse)
    ALigne.Right = std::min(ALigne.Right, TImprimableListe::RectangleAdresseFormatEnveloppe().Left);
}

// Prints the bold name and class line, then the birth line. In the simple layout they also carry
// the title, the school year and the page number; in the complete one they stop short of the
// address.
void TEnteteAdministrativeEleve::ImprimerLignesEleve(bool ASimple, const std::string& ATitre) {
  Police(10, true);
  TRect ligne = Ligne0();
  if (!ASimple) ArreterAvantAdresse(ligne);
  uint32_t classe = 0;
  int32_t effectif = 0;
  // With a period end date, the class and its headcount are both taken on that one day. A date of
  // 0 means no period, and the headcount then covers the whole school year.
  if (FDateFinPeriode != 0) {
    classe = FDonnees.ClasseEleve(FNumeroEleve, FDateFinPeriode);
    effectif = FDonnees.NombreElevesDeClasse(classe, FDateFinPeriode, FDateFinPeriode);
  } else {
    classe = FDonnees.ClasseEleve(FNumeroEleve, 0);
    effectif = FDonnees.NombreElevesDeClasse(classe, FDonnees.DebutAnneeScolaire(),
                                             FDonnees.FinAnneeScolaire());
  }
  const std::string texte =
      TexteEleve(FDonnees.NomEleve(FNumeroEleve), FDonnees.NomClasse(classe), effectif);
  Ecrire(ligne, texte, taLeftJustify);
  if (ASimple) {
    TRect suite = ligne;
    // The added space keeps the title from touching the pupil's text; the title is left out if
    // nothing remains of the line.
    suite.Left += FBloc.Canvas().TextWidth(texte + " ");
    if (suite.Left < suite.Right)
      Ecrire(suite, ATitre + " - " + FDonnees.TexteAnneeScolaire(), taRightJustify);
  }
  Avancer();

  Police(8, false);
  ligne = Ligne0();
  // Only the simple layout reserves the page number here, since the complete one has already done
  // so on its address line.
  if (ASimple)
    ReserverNumeroPage(ligne);
  else
    ArreterAvantAdresse(ligne);
  Ecrire(ligne,
         TexteNaissance(FDonnees.DateNaissance(FNumeroEleve), FDonnees.LieuNaissance(FNumeroEleve)),
         taLeftJustify);
  Avancer();
}

void TEnteteAdministrativeEleve::ImprimerLogo(const TRect& AColonne) {
  std::vector<uint8_t> jpeg;
  TSize taille;
  // The size test also protects the divisions below from a zero width or height.
  if (!FDonnees.LogoEntete(FNumeroLogo, jpeg, taille) || taille.cx <= 0 || taille.cy <= 0) return;
  TRect colonne = AColonne;
  colonne.Right -= ConvertisseurUnites().CentimetresEnPixelsX(KRetraitLogo);
  const double rapportX = static_cast<double>(colonne.Width()) / taille.cx;
  const double rapportY = static_cast<double>(colonne.Height()) / taille.cy;
  TRect rect = colonne;
  // The smaller ratio limits the scale, which keeps the proportions. For a 200 by 100 column and a
  // 50 by 50 image, the ratios are 4 and 2: the image takes the full height of 100 and runs from
  // 50 to 150 across the column.
  if (rapportX >= rapportY) {
    const auto demi = static_cast<int32_t>(taille.cx * rapportY) / 2;
    const int32_t milieu = colonne.Left + colonne.Width() / 2;
    rect.Left = milieu - demi;
    rect.Right = milieu + demi;
  } else {
    // Here the width is the limit, so the image is centred vertically. Halving in integers can
    // make it one pixel shorter than the exact size.
    const auto demi = static_cast<int32_t>(taille.cy * rapportX) / 2;
    const int32_t milieu = colonne.Top + colonne.Height() / 2;
    rect.Top = milieu - demi;
    rect.Bottom = milieu + demi;
  }
  if (!FTest) TImprimableListe::DessinerImageSurCanvas(FBloc.Canvas(), rect, clNone, &jpeg);
}

// Follows the French plural, where 0 and 1 take the singular: a class 3A of 24 gives "3A (24
// élèves)" after the name.
std::string TEnteteAdministrativeEleve::TexteEleve(const std::string& ANomEleve,
                                                   const std::string& ANomClasse,
                                                   int32_t AEffectif) {
  return ANomEleve + " - " + ANomClasse + " (" + std::to_string(AEffectif) + " " +
         (AEffectif < 2 ? "élève" : "élèves") + ")";
}

// Uses whichever of the date and place is not blank. With neither, the result is empty: Ecrire
// then draws nothing, but the caller still advances by a line.
std::string TEnteteAdministrativeEleve::TexteNaissance(const std::string& ADate,
                                                       const std::string& ALieu) {
  const std::string date(SansBlancs(ADate));
  const std::string lieu(SansBlancs(ALieu));
  if (!date.empty() && !lieu.empty()) return "Né(e) le " + date + " à " + lieu;
  if (!date.empty()) return "Né(e) le " + date;
  if (!lieu.empty()) return "Né(e) à " + lieu;
  return {};
}

// Call it before Ligne0 and before measuring text, as both depend on what it sets. The style is
// replaced, not added to, so a call without bold clears the bold of the previous line.
void TEnteteAdministrativeEleve::Police(int32_t ATaille, bool AGras) {
  TPolice& police = FBloc.Canvas().Font;
  police.Hauteur = -ConvertisseurUnites().PicasEnPixelsY(ATaille);
  police.Style = AGras ? fsBold : 0;
  FBloc.SetHauteurCellule(HauteurLigne(ATaille));
}

// For example, a size that converts to 33 pixels with margins of 4 above and 4 below gives a line
// of 41.
int32_t TEnteteAdministrativeEleve::HauteurLigne(int32_t ATaille) const {
  return ConvertisseurUnites().PicasEnPixelsY(ATaille) + FMargesTexte.HautEnPixels() +
         FMargesTexte.BasEnPixels();
}

// Returns a copy that callers may narrow freely. It must be taken again after each Avancer, as it
// reflects the position at the time of the call.
TRect TEnteteAdministrativeEleve::Ligne0() const {
  return FBloc.GetLignes(FBloc.FNumLigneRef, 1);
}

void TEnteteAdministrativeEleve::Avancer() {
  FBloc.AvancerLigneRef(1, false);
}

// Callers need not check for test mode or empty text, as both are ignored here.
void TEnteteAdministrativeEleve::Ecrire(const TRect& ARect, const std::string& ATexte,
                                        int32_t AAlignHoriz) const {
  if (FTest || ATexte.empty()) return;
  TDessinImp::EcrireTexte(FBloc.Canvas(), ARect, ATexte, AAlignHoriz, KAlignCentre, true, ".");
}

void TEnteteAdministrativeEleve::ReserverNumeroPage(TRect& ALigne) const {
  ReserverNumeroPageEnFinDeLigne(FRectsReservation, FBloc.Canvas(), ALigne);
}

// Cuts a strip for the page number off the right end of the line and records it in the
// reservation. With a right edge of 1000 and a width of 80, the strip runs from 920 to 1000 and
// the line now ends at 920. A null reservation leaves the line untouched.
void ReserverNumeroPageEnFinDeLigne(TReservationRectsNumeroPage* AReservation, TCanvas& ACanvas,
                                    TRect& ALigne) {
  if (AReservation == nullptr) return;
  // The width depends on the canvas font, so the line's font must be set before the call.
  const int32_t largeur = AReservation->LargeurTexteEnPixels(ACanvas);
  const TRect reserve{ALigne.Right - largeur, ALigne.Top, ALigne.Right, ALigne.Bottom};
  AReservation->SetDernierRect(reserve);
  ALigne.Right = reserve.Left;
}

}  // namespace calvane
