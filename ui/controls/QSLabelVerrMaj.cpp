/*
 * Shows a warning picture and text while Caps Lock is on. A timer polls the keyboard state and
 * sets the visibility; painting first brings the widget to the size its font and picture need, and
 * draws only once that size is reached.
 */
#include "ui/controls/QSLabelVerrMaj.h"

#include <QFontMetrics>
#include <QPainter>

#include "shared/images/QSPngImage.h"
#include "ui/skin/ConversionQt.h"

namespace calvane {

TQSLabelVerrMaj::TQSLabelVerrMaj(QWidget* AParent, const TModuleRessources& AModule,
                                 std::unique_ptr<IEtatClavier> AClavier)
    : QWidget(AParent), FClavier(AClavier ? std::move(AClavier) : CreerEtatClavierSysteme()) {
  QFont police("Arial");
  police.setPointSize(8);
  setFont(police);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, Qt::red);
  setPalette(palette);
  TQSPngImage image;
  ChargerPng(AModule, "AttentionPetit", image);
  FImage = QImageDe(image.Image(), true);
  // Read once here so that the state is right before the timer's first tick, half a second later.
  MettreAJourVisibilite();
  FMinuterie.setInterval(500);
  QObject::connect(&FMinuterie, &QTimer::timeout, this, [this] { MettreAJourVisibilite(); });
  FMinuterie.start();
}

void TQSLabelVerrMaj::MettreAJourVisibilite() {
  setVisible(FClavier->VerrMajActive());
}

void TQSLabelVerrMaj::paintEvent(QPaintEvent*) {
  if (width() <= 0 || height() <= 0) return;
  const QFontMetrics mesure(font());
  // A picture 16 wide and a text 150 wide give a width of 168, with 2 pixels between them.
  const int t = mesure.height(), tw = mesure.horizontalAdvance(KTexteAvertissement);
  const int pw = FImage.width(), ph = FImage.height();
  const QSize taille(pw + tw + 2, std::max(t, ph));
  if (size() != taille) {
    // The size follows the font at every paint; the next paint draws at that size.
    resize(taille);
    // Drawing now would use the old size; the resize brings another paint, where the sizes match
    // and this branch is skipped.
    return;
  }
  QPainter peintre(this);
  peintre.fillRect(rect(), parentWidget() ? parentWidget()->palette().color(QPalette::Window)
                                          : palette().color(QPalette::Window));
  // The text sits on the bottom edge, so this is the middle of its line, on which the picture is
  // centred. With a text 20 high and a picture 16 high, the centre is 10 and the picture starts at
  // y = 2.
  const int centre = height() - t / 2;
  const bool droiteAGauche = layoutDirection() == Qt::RightToLeft;
  // Read from right to left, the picture goes to the right end and the text ends just before it.
  const QPoint image =
      droiteAGauche ? QPoint(width() - pw - 2, centre - ph / 2) : QPoint(0, centre - ph / 2);
  peintre.drawImage(image, FImage);
  const QRect texte =
      droiteAGauche ? QRect(QPoint(std::max(0, image.x() - tw), height() - t),
                            QPoint(image.x() - 1, height() - 1))
                    : QRect(QPoint(pw + 2, height() - t), QPoint(pw + 2 + tw - 1, height() - 1));
  peintre.setPen(palette().color(QPalette::WindowText));
  peintre.setFont(font());
  peintre.drawText(
      texte,
      Qt::AlignBottom | Qt::TextSingleLine | (droiteAGauche ? Qt::AlignRight : Qt::AlignLeft),
      KTexteAvertissement);
}

}  // namespace calvane
