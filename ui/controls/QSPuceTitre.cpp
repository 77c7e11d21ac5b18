#include "ui/controls/QSPuceTitre.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "ui/skin/ConversionQt.h"

namespace calvane {

TQSCustomPuceTitre::TQSCustomPuceTitre(QWidget* AParent) : QWidget(AParent) {
  QFont police(QStringLiteral("Arial"));
  police.setPointSize(8);
  setFont(police);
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
  const int e = height() - (h / 2);
  const int bw = GetLargeurPuce();
  const int bh = GetHauteurPuce();
  const bool droiteAGauche = layoutDirection() == Qt::RightToLeft;
  QRect puce;
  QRect texte;
  QRect trait;
  if (!droiteAGauche) {
    puce = QRect(QPoint(0, e - (bh / 2)), QPoint(bw + 6 - 1, e + (bh / 2) - 1));
    texte = QRect(puce.right() + 1, height() - h, w, h);
    trait = QRect(QPoint(texte.right() + 1 + 2, height() - FLargeurTrait - 3),
                  QPoint(width() - 1, height() - 3 - 1));
  } else {
    puce = QRect(QPoint(width() - bw - 6, e - (bh / 2)), QPoint(width() - 2, e + (bh / 2) - 1));
    texte = QRect(QPoint(std::max(0, puce.left() - w), height() - h),
                  QPoint(puce.left() - 1, height() - 1));
    trait =
        QRect(QPoint(0, height() - FLargeurTrait - 3), QPoint(texte.left() - 5 - 1, height() - 1));
  }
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

TQSSkinPuceTitre::TQSSkinPuceTitre(QWidget* AParent) : TQSCustomPuceTitre(AParent) {
  // The bullet's size is only known once this class is built.
  AjusterHauteur();
}

QImage TQSSkinPuceTitre::GetGraphiquePuce() const {
  QImage image(8, 8, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter peintre(&image);
  peintre.setRenderHint(QPainter::Antialiasing);
  peintre.setPen(Qt::NoPen);
  peintre.setBrush(QCouleur(0x00B3B3B3));
  peintre.drawEllipse(QRect(0, 0, 8, 8));
  return image;
}

}  // namespace calvane
