/*
 * Moves pictures between the program's TGraphique and the system clipboard, and copies parts of
 * the screen there. Both captures end in CopyGraphicToClipboard: CaptureEcranForm reduces a window
 * to its rectangle, CaptureEcran grabs that rectangle and wraps it in a TGraphique. Failures come
 * back as null or false.
 */
#include "ui/outils/QSClipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <exception>

#include "ui/skin/ConversionQt.h"

namespace calvane {

std::unique_ptr<TGraphique> TQSClipboard::CreateGraphicFromClipboard(TypeClasseGraphique AClasse) {
  const QMimeData* donnees = QApplication::clipboard()->mimeData();
  if (donnees == nullptr || !donnees->hasImage()) {
    return nullptr;
  }
  auto graphique = std::make_unique<TGraphique>();
  graphique->Classe = AClasse;
  graphique->Image = Image32De(QApplication::clipboard()->image());
  return graphique;
}

bool TQSClipboard::CopyGraphicToClipboard(const TGraphique* AGraphique) {
  if (AGraphique == nullptr) {
    return false;
  }
  try {
    const QImage image =
        QImageDe(AGraphique->Image, AGraphique->Classe == TypeClasseGraphique::Png);
    if (image.isNull()) {
      return false;
    }
    QApplication::clipboard()->setImage(image);
  } catch (const std::exception&) {
    // A failed conversion is reported like a refused picture, so callers need no handler for
    // standard exceptions.
    return false;
  }
  return true;
}

bool TQSClipboard::CaptureEcran(const QRect& ARectangle) {
  QScreen* ecran = QGuiApplication::primaryScreen();
  if (ecran == nullptr) {
    return false;
  }
  QRect rectangle = ARectangle;
  if (rectangle.width() == 0 || rectangle.height() == 0) {
    rectangle = ecran->virtualGeometry();
  }
  // The screen under the top left corner does the grabbing. When that corner lies on no screen,
  // the primary one stays in charge.
  if (QScreen* sous = QGuiApplication::screenAt(rectangle.topLeft()); sous != nullptr) {
    ecran = sous;
  }
  // The screen grabs from its own origin.
  const QPoint origine = rectangle.topLeft() - ecran->geometry().topLeft();
  // With a screen starting at (1920, 0), a rectangle at (2000, 100) is grabbed from (80, 100).
  const QImage image =
      ecran->grabWindow(0, origine.x(), origine.y(), rectangle.width(), rectangle.height())
          .toImage()
          .convertToFormat(QImage::Format_ARGB32);
  TGraphique graphique;
  graphique.Image = Image32De(image);
  return CopyGraphicToClipboard(&graphique);
}

bool TQSClipboard::CaptureEcranForm(QObject* AObjet) {
  auto* fenetre = qobject_cast<QWidget*>(AObjet);
  if (fenetre == nullptr || !fenetre->isWindow()) {
    return false;
  }
  const QRect rectangle = fenetre->frameGeometry();
  // Without this test a rectangle of zero width would make CaptureEcran take the whole desktop.
  if (!rectangle.isValid()) {
    return false;
  }
  return CaptureEcran(rectangle);
}

}  // namespace calvane
