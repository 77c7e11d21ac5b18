/*
 * Draws texts with the painter's current font, pen and brush, and provides a wait that keeps the
 * interface alive. The functions with margins are layered: one fills the background, the next
 * insets the rectangle, and EcrireTexteDansRect settles the flags and draws.
 * EcrireTexteCentreMultiligne stands apart and measures the wrapped text to centre it itself. The
 * wait runs a nested event loop, so other handlers may run, and change state, before it returns.
 */
#include "ui/controls/EcritureTexte.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QTimer>
#include <algorithm>

#include "shared/attente/DansDelai.h"
#include "ui/controls/UtilitairesAffichage.h"

namespace calvane {

void EcrireTexteDansRect(QPainter& ACanvas, QRect ARect, const QString& ATexte, uint16_t AFormat) {
  ACanvas.save();
  ACanvas.setBackgroundMode(Qt::TransparentMode);
  // In a rectangle 100 wide, a text of 97 pixels still counts as fitting and one of 98 does not.
  if ((AFormat & DT_CENTER) &&
      ACanvas.fontMetrics().horizontalAdvance(ATexte) + 4 > ARect.width() + 1) {
    ARect.adjust(3, 0, -3, 0);
    // A centred line that overflows loses both its ends; without the flag its beginning stays in
    // view.
    if (!(AFormat & DT_WORDBREAK)) AFormat &= static_cast<uint16_t>(~DT_CENTER);
  }
  if (!(AFormat & DT_WORDBREAK)) AFormat |= DT_SINGLELINE;
  AFormat |= DT_NOPREFIX;
  // Intersecting narrows a clip the caller has set instead of replacing it; restore then brings it
  // back.
  ACanvas.setClipRect(ARect, Qt::IntersectClip);
  ACanvas.drawText(ARect, DrapeauxTexteQt(AFormat), ATexte);
  ACanvas.restore();
}

void EcrireTexteAvecMarges(QPainter& ACanvas, const QRect& ARect, int AMargeH, int AMargeV,
                           const QString& ATexte, uint16_t AFormat) {
  // The horizontal margin applies on both sides, the vertical one at the top only.
  EcrireTexteDansRect(ACanvas,
                      QRect(QPoint(ARect.left() + AMargeH, ARect.top() + AMargeV),
                            QPoint(ARect.right() - AMargeH, ARect.bottom())),
                      ATexte, AFormat);
}

void EffacerEtEcrireTexte(QPainter& ACanvas, const QRect& ARect, int AMargeH, int AMargeV,
                          const QString& ATexte, uint16_t AFormat) {
  ACanvas.fillRect(ARect, ACanvas.brush());
  EcrireTexteAvecMarges(ACanvas, ARect, AMargeH, AMargeV, ATexte, AFormat);
}

void EcrireTexteCentreMultiligne(QPainter& ACanvas, QRect ARect, const QString& ATexte,
                                 bool AActif) {
  ACanvas.fillRect(ARect, ACanvas.brush());
  if (ATexte.isEmpty()) return;
  const int drapeaux = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
  // The height of 100000 is practically no limit: only the width constrains the measure, which
  // gives the full height once wrapped.
  const QRect mesure =
      ACanvas.fontMetrics().boundingRect(QRect(0, 0, ARect.width(), 100000), drapeaux, ATexte);
  const int s = AActif ? 1 : 0;
  if (ARect.width() - mesure.width() - 4 > 0) {
    // With a width of 100 and a text of 60, the inset is 18 on each side when disabled and, one
    // pixel being taken off first, 17 when active.
    const int retrait = (ARect.width() - mesure.width() - 4 - s) / 2;
    ARect.adjust(retrait, 0, -retrait, 0);
  }
  // A text taller than the rectangle is not shifted, so it starts at the top and its first lines
  // show.
  if (ARect.height() - mesure.height() > 0) {
    const int retrait = (ARect.height() - mesure.height() - s) / 2;
    ARect.adjust(0, retrait, 0, -retrait);
  }
  ACanvas.save();
  ACanvas.setBackgroundMode(Qt::TransparentMode);
  if (AActif) {
    ACanvas.drawText(ARect, drapeaux, ATexte);
  } else {
    const QPalette palette = QApplication::palette();
    ACanvas.setPen(palette.color(QPalette::Light));
    ACanvas.drawText(ARect.translated(1, 1), drapeaux, ATexte);
    ACanvas.setPen(palette.color(QPalette::Dark));
    ACanvas.drawText(ARect, drapeaux, ATexte);
  }
  ACanvas.restore();
}

void AttendreEnTraitantMessages(uint32_t ADelai) {
  QElapsedTimer ecoule;
  ecoule.start();
  QEventLoop boucle;
  // The timer ends the wait even when no other event comes; the application's exit ends the
  // loop too.
  QTimer minuterie;
  minuterie.setSingleShot(true);
  QObject::connect(&minuterie, &QTimer::timeout, &boucle, &QEventLoop::quit);
  while (DansDelai(static_cast<uint32_t>(ecoule.elapsed()), 0, ADelai) &&
         !QCoreApplication::closingDown()) {
    // The extra millisecond carries the wake-up past the deadline, so one turn normally suffices;
    // the max keeps the interval from going negative.
    minuterie.start(
        static_cast<int>(std::max<qint64>(0, static_cast<qint64>(ADelai) - ecoule.elapsed())) + 1);
    boucle.exec();
    // Left before its time: the application is quitting.
    if (minuterie.isActive()) break;
  }
}

}  // namespace calvane
