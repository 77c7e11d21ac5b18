/*
 * Shows a draggable triangle with an optional label over a sorted column, and turns mouse gestures
 * into requests to the skinned list. A press records the grab offset, moves slide the widget and
 * scroll the list at the edges, and the release finds the column under the cursor's centre by
 * name. Presses, moves and releases on the label are routed through the event filter to the same
 * handlers. The code mixes three frames: the widget's own, the strip's (its parent) and the list's
 * absolute positions.
 */
#include "ui/listes/CurseurTri.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui/listes/QSSkinListe.h"
#include "ui/skin/ConversionQt.h"

namespace calvane {

TCurseurTri::TCurseurTri(TQSSkinListe* AListe, int32_t ANumero, QWidget* AParent)
    : QWidget(AParent), FListe(AListe), FNumero(ANumero), FLabel(new QLabel(this)) {
  FLabel->hide();
  // The label covers the part to the right of the triangle and would receive the mouse there, so
  // its events are filtered by the cursor.
  FLabel->installEventFilter(this);
  move(x(), 1);
}

void TCurseurTri::SetLibelle(const QString& ATexte) {
  FLabel->setText(ATexte);
  FLabel->adjustSize();
  // The label is resized here but the cursor's own width is not; it takes the label into account
  // at the next Positionner.
  FLabel->setVisible(!ATexte.isEmpty());
}

// Centres the triangle, not the whole widget, on the column: for a column 100 wide seen at 50, the
// left edge is 50 + (100 - 9) / 2 = 95. Without a column (0 or less) the cursor stays where it is.
void TCurseurTri::Positionner() {
  if (Colonne <= 0) {
    return;
  }
  TZavStringList& liste = *FListe->ListeInterne();
  const QString nom = liste.GetNomColParNum(Colonne);
  const int32_t gauche = FListe->VersPositionVisible(liste.PositionColParNom(nom)) +
                         ((liste.GetLargeurColParNum(Colonne) - KLargeurImage) / 2);
  // isHidden tells only whether the label itself was hidden, so a label with text counts even
  // while the strip is not yet on screen.
  const int32_t largeur = KLargeurImage + KEcart + (FLabel->isHidden() ? 0 : FLabel->width());
  if (gauche != x() || largeur != width()) {
    setGeometry(gauche, 1, largeur, height());
  }
}

void TCurseurTri::resizeEvent(QResizeEvent* AEvenement) {
  QWidget::resizeEvent(AEvenement);
  // The label starts at 9 + 3 = 12, past the triangle and its gap, and is centred vertically.
  FLabel->move(KLargeurImage + KEcart, (height() - FLabel->height()) / 2);
}

void TCurseurTri::paintEvent(QPaintEvent*) {
  // A small triangle pointing down at the sorted column.
  QPainter peintre(this);
  peintre.setRenderHint(QPainter::Antialiasing);
  peintre.setPen(Qt::NoPen);
  peintre.setBrush(QCouleur(Couleur));
  // With a height of 20, haut is 5: the base lies at y = 6 and the tip at (4.5, 13).
  const int32_t haut = (height() - KHauteurImage) / 2;
  const QPointF pointes[3] = {QPointF(0, haut + 1), QPointF(KLargeurImage, haut + 1),
                              QPointF(KLargeurImage / 2.0, haut + KHauteurImage - 1)};
  peintre.drawPolygon(pointes, 3);
}

int32_t TCurseurTri::Centre(int32_t AXParent) const {
  const int32_t moitie = KLargeurImage / 2;
  // With a strip of 200 and a cursor 12 wide, the centre is kept within 5..192. The inner max
  // matters when the strip is narrower than the cursor: std::clamp requires its upper bound not to
  // be below the lower one.
  const int32_t largeurBandeau = parentWidget()->width();
  return std::clamp(AXParent + FDecalageSaisie, moitie + 1,
                    std::max(moitie + 1, largeurBandeau - width() + moitie));
}

void TCurseurTri::Presser(QMouseEvent* AEvenement, bool ASurLibelle) {
  if (AEvenement->button() != Qt::LeftButton) {
    return;
  }
  const int32_t xLocal = static_cast<int32_t>(AEvenement->position().x());
  // Distance from the pointer to the triangle's middle, kept for the whole drag so the cursor does
  // not jump: a press at x = 7 gives 4 - 7 = -3.
  FDecalageSaisie = (KLargeurImage / 2) - xLocal;
  if (ASurLibelle) {
    FDecalageSaisie -= FLabel->x() - KEcart;
  }
  raise();
  setCursor(Qt::BlankCursor);
  FEnGlissement = true;
}

void TCurseurTri::mousePressEvent(QMouseEvent* AEvenement) {
  Presser(AEvenement, false);
}

void TCurseurTri::mouseMoveEvent(QMouseEvent* AEvenement) {
  if (!FEnGlissement) {
    return;
  }
  const int32_t moitie = KLargeurImage / 2;
  const int32_t pointeur = mapToParent(AEvenement->position().toPoint()).x();
  int32_t centre = pointeur + FDecalageSaisie;
  const int32_t largeurBandeau = parentWidget()->width();
  const bool avecBarre = FListe->ScrollBars() == TScrollStyle::ssBoth ||
                         FListe->ScrollBars() == TScrollStyle::ssHorizontal;
  // Past an edge the cursor is held just inside the strip, and every further move event there asks
  // the list for one more step, provided it has a horizontal scroll bar. With a strip of 200 and a
  // cursor 12 wide, a centre of 195 becomes 191, so the left edge is 187.
  if (centre <= moitie) {
    centre = moitie + 1;
    if (avecBarre) {
      FListe->ListeInterne()->Defiler(Qt::Horizontal, TCodeDefilement::LigneHaut);
    }
  } else if (centre - moitie > largeurBandeau - width()) {
    centre = moitie + largeurBandeau - width() - 1;
    if (avecBarre) {
      FListe->ListeInterne()->Defiler(Qt::Horizontal, TCodeDefilement::LigneBas);
    }
  }
  move(centre - moitie, y());
}

void TCurseurTri::mouseReleaseEvent(QMouseEvent* AEvenement) {
  if (!FEnGlissement) {
    return;
  }
  unsetCursor();
  // The drag is over before the list is asked to place the cursor, so EnGlissement is already
  // false during that call.
  FEnGlissement = false;
  const int32_t centre = Centre(mapToParent(AEvenement->position().toPoint()).x());
  const QString nom =
      FListe->ListeInterne()->NomColParPosition(FListe->VersPositionAbsolue(centre));
  // The true and false calls must stay around the placement, which is the one made by the user.
  FListe->PoserParUtilisateur(true);
  FListe->PlacerSurColonneParNom(this, nom);
  FListe->PoserParUtilisateur(false);
}

void TCurseurTri::mouseDoubleClickEvent(QMouseEvent* AEvenement) {
  // Only the triangle reacts; its label and the gap do not.
  if (AEvenement->position().x() >= KLargeurImage) {
    return;
  }
  // Qt sends one more release after a double-click; with the drag flag down, mouseReleaseEvent
  // ignores it instead of placing the cursor again.
  FEnGlissement = false;
  unsetCursor();
  FListe->ViderTrisChanges();
  FListe->AjouterTriChange(FNumero);
  // The current column is given twice, since a double-click moves the cursor to no other column.
  FListe->DemanderTri(this, true, Colonne, Colonne);
}

bool TCurseurTri::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  const QEvent::Type type = AEvenement->type();
  if (AObjet == FLabel && (type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
                           type == QEvent::MouseButtonRelease)) {
    auto* souris = static_cast<QMouseEvent*>(AEvenement);
    switch (AEvenement->type()) {
      case QEvent::MouseButtonPress:
        Presser(souris, true);
        return true;
      case QEvent::MouseMove: {
        // The handlers map positions from the cursor to the strip, so a position on the label is
        // first brought into the cursor's frame. A press is not translated: Presser is told by its
        // flag that it comes from the label.
        QMouseEvent traduit(souris->type(), FLabel->mapToParent(souris->position()),
                            souris->globalPosition(), souris->button(), souris->buttons(),
                            souris->modifiers());
        mouseMoveEvent(&traduit);
        return true;
      }
      case QEvent::MouseButtonRelease: {
        QMouseEvent traduit(souris->type(), FLabel->mapToParent(souris->position()),
                            souris->globalPosition(), souris->button(), souris->buttons(),
                            souris->modifiers());
        mouseReleaseEvent(&traduit);
        return true;
      }
      default:
        break;
    }
  }
  return QWidget::eventFilter(AObjet, AEvenement);
}

}  // namespace calvane
