/*
 * Sizes, places and paints a hint window shaped as a speech bubble, and hides it on user input.
 * CalcHintRect comes first, since it also sets the corner radius that Forme and paintEvent use;
 * ActivateHintData then places the result through Placer, keeps the tail's corner and shows the
 * window. The mask is left to the first paint after each activation. From construction to
 * destruction the bubble filters the whole application's events, and CacheSur decides which of
 * them hide it.
 */
#include "ui/controls/QSHint.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QScreen>
#include <QToolTip>
#include <algorithm>

namespace calvane {

TQSHintBulle::TQSHintBulle(QWidget* AOwner)
    : QWidget(AOwner, Qt::ToolTip | Qt::FramelessWindowHint) {
  // Showing the hint must not take the activation from the window in use.
  setAttribute(Qt::WA_ShowWithoutActivating);
  qApp->installEventFilter(this);
}

TQSHintBulle::~TQSHintBulle() {
  qApp->removeEventFilter(this);
}

QRect TQSHintBulle::CalcHintRect(int, const QString& AHint) {
  const QRect texte = fontMetrics().boundingRect(QRect(0, 0, 200, 10000), Qt::TextWordWrap, AHint);
  // The radius shrinks for a small text so that two corners never exceed a side. A text of 120 by
  // 16 gives min(8, 60, 8) = 8 and a window of 146 by 26; one of 6 by 12 gives 3. The 10 added
  // each way is the tail's strip.
  FRayon = std::min({8, texte.width() / 2, texte.height() / 2});
  return QRect(0, 0, texte.width() + 2 * FRayon + 10, texte.height() + 10);
}

int TQSHintBulle::Placer(QRect& ARect, const QRect& AControle, const QRect& AEcran) {
  // Right and bottom edges exclusive, as the screen's rectangles are counted here.
  int gauche = ARect.left();
  int haut = ARect.top();
  const int largeur = ARect.width();
  const int hauteur = ARect.height();
  const auto droite = [&] { return gauche + largeur; };
  const auto bas = [&] { return haut + hauteur; };
  const int cGauche = AControle.left();
  const int cHaut = AControle.top();
  const int cDroite = AControle.left() + AControle.width();
  const int cBas = AControle.top() + AControle.height();
  // A gap between hint and control is closed vertically; a hint that already overlaps the
  // control's rows stays where it is.
  if (cBas < haut)
    haut = cBas;
  else if (bas() < cHaut)
    haut = cHaut - hauteur;
  const int eDroite = AEcran.left() + AEcran.width();
  const int eBas = AEcran.top() + AEcran.height();
  if (bas() > eBas) haut = eBas - hauteur;
  if (droite() > eDroite) gauche = eDroite - largeur;
  // Left and top come after right and bottom, so they win when the hint is larger than the screen.
  if (gauche < AEcran.left()) gauche = AEcran.left();
  if (haut < AEcran.top()) haut = AEcran.top();
  const bool aDroite = gauche >= cGauche;
  if (!aDroite && cDroite < droite()) gauche = (cGauche + cDroite) / 2 - largeur;
  const bool dessous = haut >= cHaut;
  if (!dessous && cBas < bas()) haut = (cHaut + cBas) / 2 - hauteur;
  ARect = QRect(gauche, haut, largeur, hauteur);
  return (dessous ? 0 : 2) + (aDroite ? 0 : 1);
}

void TQSHintBulle::ActivateHintData(QRect ARect, const QString& AHint, const TQSHintData& AData) {
  FTexte = AHint;
  // Only the pointer is kept, and eventFilter reads it while the hint shows: the properties must
  // live that long.
  FProprietes = AData.Proprietes;
  // Without a control, ARect is used as given and the tail keeps the corner of the previous
  // activation.
  if (AData.HintControl) {
    const QRect controle(AData.HintControl->mapToGlobal(QPoint(0, 0)), AData.HintControl->size());
    QScreen* ecran = AData.HintControl->screen();
    const QRect zone = ecran ? ecran->geometry() : QRect(ARect.topLeft(), QSize(100000, 100000));
    FOrientation = Placer(ARect, controle, zone);
  }
  setGeometry(ARect);
  FRegionAFaire = true;
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QToolTip::palette().color(QPalette::ToolTipBase));
  setPalette(palette);
  show();
}

// Each case leaves a 10 pixel strip on the tail's two sides and puts the tip in the window's
// corner. For 146 by 26, radius 8 and orientation 0, the bubble starts at (10, 10) and the tail is
// (10, 18), (0, 0), (18, 10); its base overlaps the rounded corner, so the union is one outline.
QRegion TQSHintBulle::Forme() const {
  const int w = width();
  const int h = height();
  const int r = FRayon;
  const int d = 2 * r;
  QRect bulle;
  QPolygon queue;
  switch (FOrientation) {
    case 0:
      bulle = QRect(QPoint(10, 10), QPoint(w, h));
      queue << QPoint(10, r + 10) << QPoint(0, 0) << QPoint(r + 10, 10);
      break;
    case 1:
      bulle = QRect(QPoint(0, 10), QPoint(w - 10, h));
      queue << QPoint(w - r - 10, 10) << QPoint(w, 0) << QPoint(w - 10, r + 10);
      break;
    case 2:
      bulle = QRect(QPoint(10, 0), QPoint(w, h - 10));
      queue << QPoint(10, h - r - 10) << QPoint(0, h) << QPoint(r + 10, h - 10);
      break;
    default:
      bulle = QRect(QPoint(0, 0), QPoint(w - 10, h - 10));
      queue << QPoint(w - 10, h - r - 10) << QPoint(w, h) << QPoint(w - r - 10, h - 10);
      break;
  }
  QPainterPath chemin;
  chemin.addRoundedRect(bulle, d / 2.0, d / 2.0);
  QPainterPath pointe;
  pointe.addPolygon(queue);
  pointe.closeSubpath();
  return QRegion(chemin.united(pointe).toFillPolygon().toPolygon());
}

void TQSHintBulle::paintEvent(QPaintEvent*) {
  const QRegion forme = Forme();
  if (FRegionAFaire) {
    setMask(forme);
    FRegionAFaire = false;
  }
  QPainter peintre(this);
  peintre.fillRect(rect(), palette().color(QPalette::Window));
  peintre.setPen(Qt::black);
  QPainterPath contour;
  contour.addRegion(forme);
  peintre.drawPath(contour.simplified());
  // The text avoids the tail's strip, then the radius on both sides, which gives back the width
  // CalcHintRect measured.
  QRect texte = rect();
  if (FOrientation == 1 || FOrientation == 3)
    texte.setRight(texte.right() - 10);
  else
    texte.setLeft(texte.left() + 10);
  if (FOrientation >= 2)
    texte.setBottom(texte.bottom() - 10);
  else
    texte.setTop(texte.top() + 10);
  texte.adjust(FRayon, 1, -FRayon, -1);
  peintre.drawText(texte, Qt::TextWordWrap, FTexte);
}

bool TQSHintBulle::CacheSur(QEvent::Type AType, const TQSHintProprietes* AProprietes) {
  switch (AType) {
    // Typing, unless the properties say the keyboard leaves the hint.
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return !AProprietes || AProprietes->SensibleClavier;
    // Always: the application's activation changes, a shortcut or a command, a mouse button or
    // the wheel, a move over a window's frame; a plain move does not.
    case QEvent::ApplicationActivate:
    case QEvent::ApplicationDeactivate:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
      return true;
    default:
      return false;
  }
}

bool TQSHintBulle::eventFilter(QObject*, QEvent* AEvenement) {
  if (isVisible() && CacheSur(AEvenement->type(), FProprietes)) hide();
  // The event is only watched: it still reaches its target, so the click that hides the hint also
  // does its normal work.
  return false;
}

}  // namespace calvane
