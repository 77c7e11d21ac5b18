/*
 * Draws a section title and keeps its height in step with the font and the bullet. The base class
 * lays everything out from virtual getters for the bullet's width, height and picture, so the
 * skinned class changes the bullet without touching the drawing. The skinned class finds its
 * bullet lazily: a change of parent, a paint or the skin callback can start the search, and a
 * found entry is kept from then on.
 */
#include "ui/controls/QSPuceTitre.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "ui/controls/CopiePoliceSkin.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/QSbsSkinData.h"

namespace calvane {

TQSCustomPuceTitre::TQSCustomPuceTitre(QWidget* AParent) : QWidget(AParent) {
  QFont police(QStringLiteral("Arial"));
  police.setPointSize(8);
  setFont(police);
  // During construction the virtual getters resolve to this class's own, so the height comes from
  // the font and a still empty picture.
  AjusterHauteur();
}

void TQSCustomPuceTitre::SetCaption(const QString& ACaption) {
  FCaption = ACaption;
  update();
}

void TQSCustomPuceTitre::SetVertAutoSize(bool AValeur) {
  FVertAutoSize = AValeur;
  AjusterHauteur();
  update();
}

void TQSCustomPuceTitre::SetTransparent(bool AValeur) {
  FTransparent = AValeur;
  update();
}

void TQSCustomPuceTitre::SetCouleur(TColor ACouleur) {
  FCouleur = ACouleur;
  update();
}

void TQSCustomPuceTitre::SetLargeurTrait(int AValeur) {
  FLargeurTrait = AValeur;
  update();
}

void TQSCustomPuceTitre::SetCouleurTrait(TColor ACouleur) {
  FCouleurTrait = ACouleur;
  update();
}

void TQSCustomPuceTitre::SetPicture(const QImage& AImage) {
  FPicture = AImage;
  AjusterHauteur();
  update();
}

int TQSCustomPuceTitre::HauteurAutomatique() const {
  // The taller of the two plus 3 pixels: a text line of 14 and a bullet of 8 give 17.
  return std::max(QFontMetrics(font()).height(), GetHauteurPuce()) + 3;
}

void TQSCustomPuceTitre::AjusterHauteur() {
  if (FVertAutoSize) {
    resize(width(), HauteurAutomatique());
  }
}

void TQSCustomPuceTitre::changeEvent(QEvent* AEvenement) {
  QWidget::changeEvent(AEvenement);
  if (AEvenement->type() == QEvent::FontChange) {
    AjusterHauteur();
  }
}

void TQSCustomPuceTitre::paintEvent(QPaintEvent*) {
  if (width() <= 0 || height() <= 0) {
    return;
  }
  QPainter peintre(this);
  const QFontMetrics mesure(font());
  const int h = mesure.height();
  const int w = mesure.horizontalAdvance(FCaption);
  // The middle of the bottom text line, on which the bullet is centred. With a height of 17 and a
  // text of 14, e is 10, so a bullet of 8 covers rows 6 to 13.
  const int e = height() - (h / 2);
  const int bw = GetLargeurPuce();
  const int bh = GetHauteurPuce();
  const bool droiteAGauche = layoutDirection() == Qt::RightToLeft;
  QRect puce;
  QRect texte;
  QRect trait;
  if (!droiteAGauche) {
    // A rectangle made from two points includes both, hence the -1. The 6 is the gap before the
    // text: a bullet 8 wide takes columns 0 to 13 and the caption starts at 14.
    puce = QRect(QPoint(0, e - (bh / 2)), QPoint(bw + 6 - 1, e + (bh / 2) - 1));
    texte = QRect(puce.right() + 1, height() - h, w, h);
    // Two blank columns separate the caption from the line, whose last row is height - 4: with a
    // height of 17 and a thickness of 1 it fills row 13 alone.
    trait = QRect(QPoint(texte.right() + 1 + 2, height() - FLargeurTrait - 3),
                  QPoint(width() - 1, height() - 3 - 1));
  } else {
    puce = QRect(QPoint(width() - bw - 6, e - (bh / 2)), QPoint(width() - 2, e + (bh / 2) - 1));
    // The lower bound of 0 keeps the text rectangle inside the widget when the caption is wider
    // than the room left of the bullet.
    texte = QRect(QPoint(std::max(0, puce.left() - w), height() - h),
                  QPoint(puce.left() - 1, height() - 1));
    trait =
        QRect(QPoint(0, height() - FLargeurTrait - 3), QPoint(texte.left() - 5 - 1, height() - 1));
  }
  if (!FTransparent) peintre.fillRect(rect(), QCouleur(FCouleur));
  const QImage graphique = GetGraphiquePuce();
  if (!graphique.isNull()) {
    peintre.drawImage(puce.topLeft(), graphique);
  }
  peintre.fillRect(trait, QCouleur(FCouleurTrait));
  peintre.setPen(palette().color(QPalette::WindowText));
  peintre.drawText(
      texte,
      Qt::TextSingleLine | Qt::AlignBottom | (droiteAGauche ? Qt::AlignRight : Qt::AlignLeft),
      FCaption);
}

TQSSkinPuceTitre::TQSSkinPuceTitre(QWidget* AParent) : TQSCustomPuceTitre(AParent), FSkin(this) {
  FSkin.SetOnInitialiseSkinData([this](TQSbsSkinData* ASkin) { InitialiserSkin(ASkin); });
  // The bullet's size is only known once this class is built.
  AjusterHauteur();
}

void TQSSkinPuceTitre::ResoudreEntree() {
  // Each early return below leaves the position at -1, so a later paint tries again; once the
  // entry is found this test ends the search.
  if (FPositionEntree != -1) return;
  TQSbsSkinData* skin = FSkin.GetQSSkinData();
  if (skin == nullptr || !skin->AvecSkin()) return;
  const TEntreeSkin* entree = skin->Entree(KNomEntree);
  if (entree == nullptr) return;
  FPositionEntree = 0;
  FRectEntree = entree->RectNormal;
  // The picture stays the skin's: only a pointer is kept, and each paint reads through it.
  FImageSkin = skin->ImageEntree(*entree);
  // The skin's pictures are transparent in fuchsia where they have no alpha of their own.
  FCouleurTransparente = entree->AvecMasque ? clFuchsia : 0;
  // From here the getters answer with the entry's size instead of 8, so the height has to be
  // computed again.
  AjusterHauteur();
}

int TQSSkinPuceTitre::GetLargeurPuce() const {
  return FPositionEntree == -1 ? 8 : FRectEntree.width();
}

int TQSSkinPuceTitre::GetHauteurPuce() const {
  return FPositionEntree == -1 ? 8 : FRectEntree.height();
}

QImage TQSSkinPuceTitre::GetGraphiquePuce() const {
  // The disc is 8 wide and high, the size the getters give while no entry is found.
  if (FPositionEntree == -1 || FImageSkin == nullptr || FRectEntree.isEmpty()) {
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(QCouleur(0x00B3B3B3));
    peintre.drawEllipse(QRect(0, 0, 8, 8));
    return image;
  }
  // QImage::copy makes a separate image, so clearing pixels below leaves the skin's picture
  // untouched.
  QImage image = QImageDe(*FImageSkin).copy(FRectEntree);
  if (FCouleurTransparente != 0) {
    image = image.convertToFormat(QImage::Format_ARGB32);
    // The comparison masks out the alpha byte, so the colour alone decides; a matching pixel
    // becomes 0, fully transparent, which needs the ARGB format set just above.
    const QRgb cle = QCouleur(FCouleurTransparente).rgb();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if ((image.pixel(x, y) & 0xFFFFFF) == (cle & 0xFFFFFF)) image.setPixel(x, y, 0);
  }
  return image;
}

void TQSSkinPuceTitre::InitialiserSkin(TQSbsSkinData* ASkinData) {
  ResoudreEntree();
  const TJeuxCouleurs& couleurs = ASkinData->SkinJeuxCouleurs();
  SetCouleur(couleurs.CouleurLight);
  SetCouleurTrait(couleurs.CouleurMoyen1);
  if (FSkin.GetUseSkinFont()) CopierPoliceSkin(*this, ASkinData->Police(2));
}

bool TQSSkinPuceTitre::event(QEvent* AEvenement) {
  const bool resultat = TQSCustomPuceTitre::event(AEvenement);
  if (AEvenement->type() == QEvent::ParentChange) FSkin.InitSiNecessaire();
  return resultat;
}

void TQSSkinPuceTitre::paintEvent(QPaintEvent* AEvenement) {
  FSkin.InitSiNecessaire();
  // Called apart from the skin's initialisation because that may have run without finding the
  // entry. Both steps precede the base's painting, which reads the bullet's size and the colours.
  ResoudreEntree();
  TQSCustomPuceTitre::paintEvent(AEvenement);
}

}  // namespace calvane
