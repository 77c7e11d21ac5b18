/*
 * Gives columns ready-made ways to draw texts, pictures and titles in a cell, and to measure a
 * text's height. A drawing method receives the cell's parameters in one structure, chooses the
 * brush, fills the rectangle and then puts text or picture over it, so the brush must be set
 * before the fill. Colours and font are state of the shared canvas and carry over to what is drawn
 * next; only AfficherChaineSurFondDeCouleur puts the brush back. AfficherImageGauche narrows the
 * structure's rectangle, so that a text can follow the picture.
 */
#include "ui/listes/QSInfoColonneClientGraphique.h"

#include <string>
#include <vector>

#include "shared/texte/DecompositionTexte.h"
#include "ui/listes/ZavStringList.h"

namespace calvane {

TColor TQSInfoColonneClientGraphique::CouleurNonEditable() const {
  return clGray;
}

void TQSInfoColonneClientGraphique::InitialiserParametresCellule(TypeInfosCellule& AInfosCellule,
                                                                 int32_t ACol, int32_t ARow,
                                                                 const QRect& ARect,
                                                                 TListZavDrawState AState) {
  // The structure holds its own rectangle: what the drawing does to it reaches the caller only
  // through RestituerParametresCellule.
  AInfosCellule = {ACol, ARow, ARect, AState};
}

void TQSInfoColonneClientGraphique::RestituerParametresCellule(
    QRect& ARect, const TypeInfosCellule& AInfosCellule) {
  ARect = AInfosCellule.Rect;
}

void TQSInfoColonneClientGraphique::InitialiserParametresEdition(
    TypeInfosEdition& AInfosEdition, int32_t ACol, int32_t ARow,
    TypeToucheDeValidation AToucheFinale, bool AContinuerEdition, bool ATrier) {
  AInfosEdition = {ACol, ARow, AToucheFinale, AContinuerEdition, ATrier};
}

void TQSInfoColonneClientGraphique::RestituerParametresEdition(
    TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition,
    const TypeInfosEdition& AInfosEdition) {
  // Only these two values go back to the caller; the column, the row and the sort flag stay in the
  // structure.
  AToucheFinale = AInfosEdition.ToucheFinale;
  AContinuerEdition = AInfosEdition.ContinuerEdition;
}

int32_t TQSInfoColonneClientGraphique::HauteurLigne() const {
  // 19 stands in while the column has no list.
  return ZavStringList != nullptr ? ZavStringList->DefaultRowHeight() : 19;
}

// A selected row keeps the selection's colour.
bool TQSInfoColonneClientGraphique::Ombrer(const TypeInfosCellule& AInfosCellule,
                                           bool ACouleurNonEditable) {
  // Only chooses the brush: the caller must fill afterwards. The result tells whether the shade
  // was applied, so that another background can be tried when it was not.
  if (ACouleurNonEditable && (AInfosCellule.State & gdSelected) == 0) {
    Canevas()->CouleurBrosse = CouleurNonEditable();
    return true;
  }
  return false;
}

void TQSInfoColonneClientGraphique::PlacerTexte(const QRect& ARect, const QString& ATexte,
                                                uint32_t AFormat) {
  TCanevasListe* canevas = Canevas();
  // Margins of 2 at the left, top and right; AfficherChaineMultiLigne counts on the two side ones
  // when it wraps.
  QRect zone = ARect.adjusted(2, 2, -2, 0);
  // With this flag an & in the text is drawn as it is, not as an underline.
  uint32_t format = AFormat | DT_NOPREFIX;
  const bool coupure = (AFormat & DT_WORDBREAK) != 0;
  if (!coupure) {
    // DrawText centres vertically only on a single line, so DT_VCENTER depends on this flag.
    format |= DT_SINGLELINE;
  }
  // Too wide to centre: it starts at the left, a little further in.
  if ((AFormat & DT_CENTER) != 0 && canevas->TextWidth(ATexte) > zone.width() - 3) {
    // In a cell 60 wide the zone is 56: a text over 53 pixels starts 5 from the cell's edge.
    // Wrapped text stays centred in the narrower zone.
    zone.adjust(3, 0, -3, 0);
    if (!coupure) {
      format &= ~DT_CENTER;
    }
  }
  canevas->DrawText(zone, ATexte, format);
}

void TQSInfoColonneClientGraphique::AfficherTitre(const QRect& ARect, const QString& AChaine) {
  TCanevasListe* canevas = Canevas();
  AfficherTitreEnCouleurSurFondEnCouleur(ARect, AChaine, canevas->CouleurPolice,
                                         canevas->CouleurBrosse);
}

void TQSInfoColonneClientGraphique::AfficherTitreEnCouleurSurFondEnCouleur(const QRect& ARect,
                                                                           const QString& AChaine,
                                                                           TColor ACouleurTexte,
                                                                           TColor ACouleurFond) {
  TCanevasListe* canevas = Canevas();
  canevas->Police.setBold(true);
  canevas->CouleurPolice = ACouleurTexte;
  canevas->CouleurBrosse = ACouleurFond;
  canevas->FillRect(ARect);
  const uint32_t format = DT_CENTER | DT_VCENTER | DT_WORDBREAK | DT_NOPREFIX;
  if (ZavStringList != nullptr && !ZavStringList->isEnabled()) {
    // Embossed.
    QRect decale = ARect.translated(1, 1);
    // The light copy, one pixel lower and to the right, must be drawn first so that the dark text
    // lies over it.
    canevas->CouleurPolice = clBtnHighlight;
    canevas->DrawText(decale, AChaine, format);
    canevas->CouleurPolice = clBtnShadow;
  }
  // DrawText takes a rectangle it can change, hence a copy.
  QRect zone = ARect;
  canevas->DrawText(zone, AChaine, format);
}

void TQSInfoColonneClientGraphique::AfficherCouleur(const TypeInfosCellule& AInfosCellule,
                                                    TColor ACouleur) {
  // Fills whatever the state: a selected row takes this colour too.
  Canevas()->CouleurBrosse = ACouleur;
  Canevas()->FillRect(AInfosCellule.Rect);
}

void TQSInfoColonneClientGraphique::RemplirCouleur(const TypeInfosCellule& AInfosCellule,
                                                   bool ACouleurNonEditable) {
  // When no shade applies, the fill uses the brush already on the canvas.
  Ombrer(AInfosCellule, ACouleurNonEditable);
  Canevas()->FillRect(AInfosCellule.Rect);
}

void TQSInfoColonneClientGraphique::AfficherChaine(const TypeInfosCellule& AInfosCellule,
                                                   bool ACouleurNonEditable, const QString& ATexte,
                                                   uint16_t AFormat) {
  RemplirCouleur(AInfosCellule, ACouleurNonEditable);
  PlacerTexte(AInfosCellule.Rect, ATexte, AFormat);
}

void TQSInfoColonneClientGraphique::AfficherChaineEnCouleur(
    const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable, TColor ACouleurTexte,
    bool AConditionCouleurTxt, const QString& ATexte, uint16_t AFormat) {
  if (AConditionCouleurTxt) {
    Canevas()->CouleurPolice = ACouleurTexte;
  }
  AfficherChaine(AInfosCellule, ACouleurNonEditable, ATexte, AFormat);
}

void TQSInfoColonneClientGraphique::AfficherChainesEnCouleur(
    const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable, TColor ACouleurTexte,
    bool AConditionCouleurTxt, const QString& ATexteGauche, const QString& ATexteDroite) {
  if (AConditionCouleurTxt) {
    Canevas()->CouleurPolice = ACouleurTexte;
  }
  AfficherChaine(AInfosCellule, ACouleurNonEditable, ATexteGauche, 0);
  // The second text goes through PlacerTexte, which does not fill; another AfficherChaine would
  // erase the left text.
  PlacerTexte(AInfosCellule.Rect, ATexteDroite, DT_RIGHT);
}

void TQSInfoColonneClientGraphique::AfficherChaineEnGras(const TypeInfosCellule& AInfosCellule,
                                                         bool ACouleurNonEditable,
                                                         bool AConditionGras, const QString& ATexte,
                                                         uint16_t AFormat) {
  if (AConditionGras) {
    Canevas()->Police.setBold(true);
  }
  AfficherChaine(AInfosCellule, ACouleurNonEditable, ATexte, AFormat);
}

void TQSInfoColonneClientGraphique::AfficherChaineSurFondDeCouleur(
    const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable, TColor ACouleurFond,
    bool AConditionCouleurFond, const QString& ATexte, uint16_t AFormat, bool AGras) {
  TCanevasListe* canevas = Canevas();
  const TColor ancienne = canevas->CouleurBrosse;
  if (AConditionCouleurFond) {
    // Takes effect only where AfficherChaine does not shade the cell, as the shade replaces this
    // brush.
    canevas->CouleurBrosse = ACouleurFond;
  }
  // Sets bold on or off in every case, where AfficherChaineEnGras can only turn it on.
  canevas->Police.setBold(AGras);
  AfficherChaine(AInfosCellule, ACouleurNonEditable, ATexte, AFormat);
  canevas->CouleurBrosse = ancienne;
}

// The two overloads differ only in the width of AFormat: a plain int fits both equally and does
// not compile, so the argument's type chooses between wrapping by the column and wrapping by
// DrawText.
void TQSInfoColonneClientGraphique::AfficherChaineMultiLigne(const TypeInfosCellule& AInfosCellule,
                                                             bool ACouleurNonEditable,
                                                             const QString& ATexte,
                                                             uint16_t AFormat) {
  TCanevasListe* canevas = Canevas();
  // The styles are cleared before the text is cut, because the cutting measures with the canvas's
  // current font.
  canevas->Police.setBold(false);
  canevas->Police.setItalic(false);
  canevas->Police.setUnderline(false);
  canevas->Police.setStrikeOut(false);
  std::vector<std::string> lignes;
  // Wraps to the column's width less the two margins of 2 that PlacerTexte leaves.
  DecomposerTexteAvecRetourChariot(
      ATexte.toStdString(), lignes, " ", Largeur - 4, [canevas](std::string_view ALigne) {
        return canevas->TextWidth(
            QString::fromUtf8(ALigne.data(), static_cast<qsizetype>(ALigne.size())));
      });
  // A single empty line counts as no text, and the cell is just filled.
  if (lignes.size() == 1 && lignes.front().empty()) {
    lignes.clear();
  }
  Ombrer(AInfosCellule, ACouleurNonEditable);
  if (lignes.empty()) {
    canevas->FillRect(AInfosCellule.Rect);
  }
  const int32_t hauteur = HauteurLigne();
  for (size_t i = 0; i < lignes.size(); ++i) {
    QRect zone = AInfosCellule.Rect;
    // Only the top moves, so each fill runs down to the bottom of the cell. Lines must therefore
    // go from top to bottom, or a fill would erase those below. With rows of 19, the third line
    // starts 38 down.
    zone.setTop(AInfosCellule.Rect.top() + static_cast<int32_t>(i) * hauteur);
    canevas->FillRect(zone);
    PlacerTexte(zone, QString::fromStdString(lignes[i]), AFormat);
  }
}

void TQSInfoColonneClientGraphique::AfficherChaineMultiLigne(const TypeInfosCellule& AInfosCellule,
                                                             bool ACouleurNonEditable,
                                                             const QString& ATexte,
                                                             uint32_t AFormat) {
  TCanevasListe* canevas = Canevas();
  if (ACouleurNonEditable) {
    canevas->CouleurBrosse = CouleurNonEditable();
  }
  canevas->FillRect(AInfosCellule.Rect);
  QRect zone = AInfosCellule.Rect;
  // DrawText does the wrapping here, in the whole rectangle without margins; a format of 0 means
  // DT_WORDBREAK.
  canevas->DrawText(zone, ATexte, AFormat != 0 ? AFormat : DT_WORDBREAK);
}

void TQSInfoColonneClientGraphique::AfficherImage(const TypeInfosCellule& AInfosCellule,
                                                  bool ACouleurNonEditable, const QImage* AImage) {
  RemplirCouleur(AInfosCellule, ACouleurNonEditable);
  if (AImage != nullptr) {
    const QRect& rect = AInfosCellule.Rect;
    // Centred both ways: a picture 16 wide in a cell of 60 starts 22 from the left.
    Canevas()->Draw(rect.left() + (rect.width() - AImage->width()) / 2,
                    rect.top() + (rect.height() - AImage->height()) / 2, *AImage);
  }
}

void TQSInfoColonneClientGraphique::AfficherImageGauche(TypeInfosCellule& AInfosCellule,
                                                        bool ACouleurNonEditable,
                                                        const QImage* AImage) {
  RemplirCouleur(AInfosCellule, ACouleurNonEditable);
  if (AImage != nullptr) {
    QRect& rect = AInfosCellule.Rect;
    Canevas()->Draw(rect.left() + 3, rect.top() + (rect.height() - AImage->height()) / 2, *AImage);
    // 3 before the picture and 2 after it: one 16 wide moves the left edge by 21. A later fill
    // then spares the picture. Without a picture the rectangle stays whole.
    rect.setLeft(rect.left() + AImage->width() + 5);
  }
}

void TQSInfoColonneClientGraphique::AfficherImageGauchesSurFondDeCouleur(
    TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable, TColor ACouleurFond,
    bool AConditionCouleurFond, const QImage* AImage) {
  // The shade wins over ACouleurFond. The brush is then settled, so false is passed on to keep it
  // from being chosen again.
  if (!Ombrer(AInfosCellule, ACouleurNonEditable) && AConditionCouleurFond) {
    Canevas()->CouleurBrosse = ACouleurFond;
  }
  AfficherImageGauche(AInfosCellule, false, AImage);
}

void TQSInfoColonneClientGraphique::AfficherImageDroite(const TypeInfosCellule& AInfosCellule,
                                                        bool ACouleurNonEditable,
                                                        const QImage* AImage,
                                                        bool AAvecRemplissage) {
  Ombrer(AInfosCellule, ACouleurNonEditable);
  // Without the fill, the picture goes over what the cell already shows.
  if (AAvecRemplissage) {
    Canevas()->FillRect(AInfosCellule.Rect);
  }
  if (AImage != nullptr) {
    const QRect& rect = AInfosCellule.Rect;
    // Leaves 2 at the right: a picture 16 wide in a cell of 60 starts at 42. The rectangle is not
    // narrowed here.
    Canevas()->Draw(rect.left() + rect.width() - AImage->width() - 2,
                    rect.top() + (rect.height() - AImage->height()) / 2, *AImage);
  }
}

int32_t TQSInfoColonneClientGraphique::GetHauteurNecessaire(QRect& ARect, const QString& ATexte,
                                                            int32_t AFormat) {
  QRect mesure = ARect;
  // DT_CALCRECT makes DrawText draw nothing and resize the measured rectangle, a copy of ARect.
  const uint32_t format =
      (AFormat != 0 ? static_cast<uint32_t>(AFormat) : DT_WORDBREAK) | DT_CALCRECT;
  Canevas()->DrawText(mesure, ATexte, format);
  const int32_t hauteur = mesure.height();
  const int32_t ligne = HauteurLigne();
  // On this path the raw height is returned and ARect is left as it was.
  if (hauteur <= ligne || mesure.width() == ARect.width()) {
    return hauteur;
  }
  // Rounded up to whole rows: a height of 40 with rows of 19 gives (40 + 18) / 19 = 3 rows, so 57,
  // which also becomes ARect's height.
  const int32_t arrondie = (hauteur + ligne - 1) / ligne * ligne;
  ARect.setHeight(arrondie);
  return arrondie;
}

}  // namespace calvane
