/*
 * Draws a button from one picture holding six looks side by side, with an optional caption. Mouse,
 * group and enabled changes alter a few flags; NumeroLook turns them into a look index, and
 * MettreAJourEtat copies that slice into FImageEtat, adds the caption and asks for a repaint.
 * FGestion holds the copying method, one for bitmaps with a transparent colour and one for
 * pictures with their own alpha. Buttons with the same non-zero GroupIndex under one parent notify
 * each other so that pressing one releases the others.
 */
#include "ui/controls/QSFlatBoutonImage.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/controls/ConversionGraphique.h"
#include "ui/controls/UtilitairesAffichage.h"
#include "ui/skin/ConversionQt.h"

namespace calvane {

// Centred on a single line; DT_NOPREFIX shows an ampersand as a character instead of underlining
// the next letter.
void TGestionGraphic::EcrireTexte(QImage& AGraphicEtat, const QFont& AFont, const QRect& ARect,
                                  const QString& ATexte) {
  if (AGraphicEtat.isNull()) return;
  QPainter peintre(&AGraphicEtat);
  peintre.setFont(AFont);
  TQSEcrireTexte::AfficherChaineDansCanvas(peintre, ARect, ATexte,
                                           DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// Also keeps the transparency for later copies, so it must run before
// CopierGraphicEtatDepuisGraphicComplet. The floor of 1 avoids a null QImage, which could not be
// painted on.
QImage TGestionBitmap::InstancierGraphicEtat(int AWidth, int AHeight, bool ATransparent,
                                             TColor ATransparentColor) {
  FTransparent = ATransparent;
  FCouleurTransparente = ATransparentColor;
  return QImage(std::max(1, AWidth), std::max(1, AHeight), QImage::Format_ARGB32);
}

void TGestionBitmap::CopierGraphicEtatDepuisGraphicComplet(QImage& AGraphicEtat,
                                                           const TImage32& AGraphicComplet, int,
                                                           int, int AIndexImage) {
  const int largeur = AGraphicEtat.width(), hauteur = AGraphicEtat.height();
  // The slice takes its size from the state image, not from the parameters: with a width of 20,
  // look 3 starts at column 60.
  TImage32 etat = AGraphicComplet.Copie(AIndexImage * largeur, 0, largeur, hauteur);
  etat.SetTransparent(FTransparent, FCouleurTransparente);
  AGraphicEtat = QImageDe(etat);
}

// The transparency parameters are unused, since these pictures carry their own alpha.
QImage TGestionPngImage::InstancierGraphicEtat(int AWidth, int AHeight, bool, TColor) {
  return QImage(std::max(1, AWidth), std::max(1, AHeight), QImage::Format_ARGB32);
}

void TGestionPngImage::CopierGraphicEtatDepuisGraphicComplet(QImage& AGraphicEtat,
                                                             const TImage32& AGraphicComplet,
                                                             int AWidth, int AHeight,
                                                             int AIndexImage) {
  // Nothing to draw for an empty size; the state image keeps its former content.
  if (AWidth < 1 || AHeight < 1) return;
  AGraphicEtat = QImage(AWidth, AHeight, QImage::Format_ARGB32);
  // A look may reach past the picture (narrower than six looks, or a taller button): nothing
  // shows there.
  AGraphicEtat.fill(Qt::transparent);
  for (int r = 0; r < AHeight; ++r)
    for (int i = 0; i < AWidth; ++i) {
      const int x = AIndexImage * AWidth + i;
      if (x >= AGraphicComplet.Largeur() || r >= AGraphicComplet.Hauteur()) continue;
      const uint32_t pixel = AGraphicComplet.Pixel(x, r);
      // Splits the colour into bytes to build an ARGB pixel, with red in bits 16 to 23, green in 8
      // to 15 and blue in 0 to 7.
      const TRgbTriple triple =
          TMethodesConversionGraphique::ColorToTriple(TImage32::CouleurDePixel(pixel));
      // The alpha of the same pixel of the full picture.
      AGraphicEtat.setPixel(i, r,
                            (pixel & 0xFF000000u) | uint32_t{triple.rgbtRed} << 16 |
                                uint32_t{triple.rgbtGreen} << 8 | triple.rgbtBlue);
    }
}

TQSFlatBoutonImage::TQSFlatBoutonImage(QWidget* AParent) : QWidget(AParent) {
  resize(20, 20);
  setAttribute(Qt::WA_Hover);
}

// An empty image returns the button to its state without a picture and leaves its size alone.
void TQSFlatBoutonImage::SetImage(const TImage32& AImage, bool APng) {
  if (AImage.Vide()) {
    FAvecImage = false;
    FImage = TImage32();
    FImageEtat = QImage();
    FGestion.reset();
    update();
    return;
  }
  FPng = APng;
  FGestion = APng ? std::unique_ptr<TGestionGraphic>(std::make_unique<TGestionPngImage>())
                  : std::unique_ptr<TGestionGraphic>(std::make_unique<TGestionBitmap>());
  FImage = AImage;
  FAvecImage = true;
  // Integer division: a picture 125 pixels wide gives a button of 20, and the last 5 columns go
  // unused.
  resize(std::max(1, AImage.Largeur() / 6), AImage.Hauteur());
  // Must be dropped: the new FGestion learns the transparency when MettreAJourEtat creates the
  // state image again.
  FImageEtat = QImage();
  MettreAJourEtat();
}

void TQSFlatBoutonImage::ReappliquerImage() {
  // Passes a copy because SetImage takes a reference and writes to FImage. The effect is to
  // restore the size given by the picture and redraw.
  if (FAvecImage) SetImage(TImage32(FImage), FPng);
}

void TQSFlatBoutonImage::ChargerImagePng(const TModuleRessources& AModule,
                                         const std::string& ANom) {
  SetImage(CreerGraphique(AModule, TypeClasseGraphique::Png, ANom)->Image, true);
}

void TQSFlatBoutonImage::ChargerImageBitmap(const TModuleRessources& AModule,
                                            const std::string& ANom) {
  SetImage(CreerGraphique(AModule, TypeClasseGraphique::Bitmap, ANom)->Image, false);
}

// The order of the tests is the priority: disabled beats down, down beats pressed, pressed beats
// hovered. The answer is the slice index used in copying.
int TQSFlatBoutonImage::NumeroLook() const {
  if (!isEnabled()) return Inactif;
  if (FDown) return FSurvole ? BasSurvole : Bas;
  if (FEnfonce) return Enfonce;
  if (FSurvole) return Survole;
  return Normal;
}

// To be called after a change of a flag, the caption or the picture; without a picture it does
// nothing.
void TQSFlatBoutonImage::MettreAJourEtat() {
  if (!FAvecImage || !FGestion) return;
  if (FImageEtat.isNull())
    FImageEtat =
        FGestion->InstancierGraphicEtat(width(), height(), FTransparent, FTransparentColor);
  FGestion->CopierGraphicEtatDepuisGraphicComplet(FImageEtat, FImage, width(), height(),
                                                  NumeroLook());
  // Written after the copy, which replaces the former pixels and with them the former caption.
  if (!FCaption.isEmpty()) FGestion->EcrireTexte(FImageEtat, font(), rect(), FCaption);
  update();
}

void TQSFlatBoutonImage::paintEvent(QPaintEvent*) {
  // Reached after a change of transparency, where the setters merely drop the state image.
  if (FImageEtat.isNull()) MettreAJourEtat();
  if (!FImageEtat.isNull()) QPainter(this).drawImage(0, 0, FImageEtat);
}

void TQSFlatBoutonImage::enterEvent(QEnterEvent*) {
  FSurvole = true;
  MettreAJourEtat();
  // Called once the look is up to date, so the handler sees the button already hovered.
  if (OnMouseEnter) OnMouseEnter(this);
}

void TQSFlatBoutonImage::leaveEvent(QEvent*) {
  FSurvole = false;
  MettreAJourEtat();
  if (OnMouseLeave) OnMouseLeave(this);
}

void TQSFlatBoutonImage::mousePressEvent(QMouseEvent* AEvenement) {
  // A button that is down keeps its look when pressed; its release is accepted through FDown
  // instead of FSourisEnfoncee.
  if (AEvenement->button() != Qt::LeftButton || !isEnabled() || FDown) return;
  FEnfonce = true;
  FSurvole = false;
  FSourisEnfoncee = true;
  MettreAJourEtat();
}

void TQSFlatBoutonImage::mouseReleaseEvent(QMouseEvent* AEvenement) {
  const bool dedans = rect().contains(AEvenement->position().toPoint());
  // Kept because the flag is cleared below before the click is decided. The pressed look ends even
  // when the button is released outside, but then no click follows.
  const bool etaitEnfoncee = FSourisEnfoncee;
  if (FSourisEnfoncee) {
    FSourisEnfoncee = false;
    FEnfonce = false;
    MettreAJourEtat();
  }
  // A click is a release over the control that had the press, as for any control.
  if (AEvenement->button() == Qt::LeftButton && dedans && (etaitEnfoncee || FDown)) Cliquer();
}

// Outside a group the button does not stay down. In a group a click puts it down, and a second
// click raises it if FAllowAllUp permits; otherwise it stays down.
void TQSFlatBoutonImage::Cliquer() {
  if (GroupIndex == 0)
    FDown = false;
  else if (!FDown)
    FDown = true;
  else if (FAllowAllUp)
    FDown = false;
  MettreAJourEtat();
  // The group is settled before OnClick, so the handler finds the final state of the buttons.
  NotifierGroupe();
  if (OnClick) OnClick(this);
}

// Group members are found among the parent's direct children, so a button without a parent has no
// group. The sender is in the list too and ignores its own message.
void TQSFlatBoutonImage::NotifierGroupe() {
  if (GroupIndex == 0 || !parentWidget()) return;
  for (QObject* enfant : parentWidget()->children())
    if (auto* bouton = dynamic_cast<TQSFlatBoutonImage*>(enfant))
      bouton->RecevoirNotification(this);
}

// A sender that is down raises the others, which keeps one button down at most; a sender that is
// up leaves them as they are.
void TQSFlatBoutonImage::RecevoirNotification(TQSFlatBoutonImage* AEmetteur) {
  if (AEmetteur == this || AEmetteur->GroupIndex != GroupIndex) return;
  if (AEmetteur->FDown && FDown) {
    FDown = false;
    MettreAJourEtat();
  }
  // Assigned directly, without going through SetAllowAllUp, so receiving sends no further
  // notifications.
  FAllowAllUp = AEmetteur->FAllowAllUp;
}

// Putting down needs a group and releases the others. Raising does not consult FAllowAllUp, so
// code can leave a whole group up where a click could not. OnClick is not called either way.
void TQSFlatBoutonImage::SetDown(bool AValeur) {
  if (AValeur) {
    if (GroupIndex == 0 || FDown) return;
    FDown = true;
    MettreAJourEtat();
    NotifierGroupe();
  } else if (FDown) {
    FDown = false;
    MettreAJourEtat();
  }
}

// The setting is shared by the group: changing it on one button copies it to the others.
void TQSFlatBoutonImage::SetAllowAllUp(bool AValeur) {
  if (AValeur == FAllowAllUp) return;
  FAllowAllUp = AValeur;
  NotifierGroupe();
}

void TQSFlatBoutonImage::SetCaption(const QString& ACaption) {
  if (ACaption == FCaption) return;
  FCaption = ACaption;
  MettreAJourEtat();
}

void TQSFlatBoutonImage::SetTransparentColor(TColor AValeur) {
  FTransparentColor = AValeur;
  // The bitmap copying reads the colour when the state image is created, so the old one is dropped
  // and the next paint makes another. SetTransparent relies on the same.
  FImageEtat = QImage();
  update();
}

void TQSFlatBoutonImage::SetTransparent(bool AValeur) {
  if (AValeur == FTransparent) return;
  FTransparent = AValeur;
  FImageEtat = QImage();
  update();
}

void TQSFlatBoutonImage::changeEvent(QEvent* AEvenement) {
  QWidget::changeEvent(AEvenement);
  // Also arrives when a parent is enabled or disabled, so the inactive look follows that too.
  if (AEvenement->type() == QEvent::EnabledChange) MettreAJourEtat();
}

}  // namespace calvane
