/*
 * A plain-text editor that hides its built-in scroll bars, can drive a separate one, and adds a
 * rounded border and its own edit menu. The hidden vertical bar still holds the scroll position:
 * the wheel and the separate bar write to it, and its changes come back through MettreAJourBarre,
 * which blocks signals to keep the two from chasing each other.
 */
#include "ui/controls/QSSkinMemo.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

#include "shared/images/JeuxCouleurs.h"
#include "ui/controls/MenuEdition.h"
#include "ui/controls/QSPopupMenu.h"
#include "ui/controls/QSbsSkinCtrls.h"

namespace calvane {

TQSSkinMemo::TQSSkinMemo(QWidget* AParent) : QPlainTextEdit(AParent), FSkin(this), FArrondi(this) {
  setFrameShape(QFrame::NoFrame);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FArrondi.SetRayonCourbure(2);
  FArrondi.SetParentRayonCourbure(false);
  FArrondi.SetParentCoinsArrondis(false);
  FArrondi.SetBordure(true);
  FArrondi.SetLargeurBordure(1);
  FArrondi.GetCouleurBordure()->SetCouleurActive(JeuCouleursSouris().CouleurMoyen1);
  FArrondi.GetCouleurBordure()->SetCouleurInactive(JeuCouleursSouris().CouleurMoyen1);
  FArrondi.SetMAJRegion(true);
  // The memo keeps its own colours whatever the skin.
  FSkin.SetOnInitialiseSkinData([](TQSbsSkinData*) {});
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    viewport()->update();
    MettreAJourBarre();
  });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { MettreAJourBarre(); });
}

// Defined here, where the menu's class is complete, as FMenu needs to delete it.
TQSSkinMemo::~TQSSkinMemo() = default;

void TQSSkinMemo::SetVScrollBar(TQSbsSkinScrollBar* ABarre) {
  FVScrollBar = ABarre;
  if (!ABarre) return;
  // Reset before the connection below is made, so that this connection does not carry the reset
  // into the memo; MettreAJourBarre then sets the real range and position.
  ABarre->setRange(0, 0);
  ABarre->setValue(0);
  connect(ABarre, &QScrollBar::valueChanged, this, [this](int AValeur) {
    verticalScrollBar()->setValue(AValeur);
    viewport()->update();
  });
  MettreAJourBarre();
}

int TQSSkinMemo::LignesVisibles() const {
  const int ligne = fontMetrics().boundingRect("Wq").height();
  // Whole lines only: 100 pixels over lines of 15 give 6. A zero line height gives 1 instead of a
  // division by zero.
  return ligne == 0 ? 1 : viewport()->height() / ligne;
}

int TQSSkinMemo::LignesAffichees() const {
  // A wrapped paragraph counts once per line it takes, the unit in which the hidden bar scrolls.
  return document()->lineCount();
}

void TQSSkinMemo::MettreAJourBarre() {
  if (!FVScrollBar) return;
  if (isHidden()) {
    FVScrollBar->hide();
    return;
  }
  const int visibles = LignesVisibles();
  const int lignes = LignesAffichees();
  // Without this, setRange and setValue would emit valueChanged and scroll the memo while its bar
  // is only being brought up to date.
  const QSignalBlocker silence(FVScrollBar.data());
  // With 6 lines visible out of 20, the bar runs from 0 to 20 with a page of 7; when all lines
  // fit, it is hidden.
  if (visibles < lignes) {
    FVScrollBar->setRange(0, lignes);
    FVScrollBar->setPageStep(visibles + 1);
    FVScrollBar->setValue(verticalScrollBar()->value());
    FVScrollBar->show();
  } else {
    FVScrollBar->setRange(0, 0);
    FVScrollBar->hide();
  }
}

TQSSkinPopupMenu& TQSSkinMemo::ConstruireMenu() {
  // Built anew at each call so that its entries match the current text and selection; this
  // destroys the previous menu, and a reference to it must not be kept.
  FMenu = std::make_unique<TQSSkinPopupMenu>();
  TEditionTexte edition;
  edition.AnnulerPossible = document()->isUndoAvailable();
  edition.Selection = textCursor().hasSelection();
  edition.LectureSeule = isReadOnly();
  // Lengths are compared, not texts: selectedText marks paragraph ends with another character than
  // the newline, but still with one for each.
  edition.ToutSelectionne =
      edition.Selection && textCursor().selectedText().size() == toPlainText().size();
  edition.Annuler = [this] { undo(); };
  edition.Couper = [this] { cut(); };
  edition.Copier = [this] { copy(); };
  edition.Coller = [this] { paste(); };
  edition.Supprimer = [this] { textCursor().removeSelectedText(); };
  edition.SelectionnerTout = [this] { selectAll(); };
  RemplirMenuEdition(*FMenu, edition);
  FMenu->AppliquerCouleurs(this);
  if (OnPopup) OnPopup(nullptr);
  return *FMenu;
}

void TQSSkinMemo::contextMenuEvent(QContextMenuEvent* AEvenement) {
  ConstruireMenu().Popup(AEvenement->globalPos());
}

void TQSSkinMemo::wheelEvent(QWheelEvent* AEvenement) {
  // One line per notch, whatever the system's setting.
  const int pas = AEvenement->angleDelta().y() > 0 ? -1 : 1;
  verticalScrollBar()->setValue(verticalScrollBar()->value() + pas);
  // Accepted even when the text is already at an end, so the wheel does not go on to scroll the
  // parent.
  AEvenement->accept();
}

void TQSSkinMemo::paintEvent(QPaintEvent* AEvenement) {
  QPlainTextEdit::paintEvent(AEvenement);
  // The text is drawn on the viewport, so the border goes there too, after it and on top.
  QPainter peintre(viewport());
  FArrondi.AppliquerArrondis(true, peintre, FRegion, viewport()->rect(), true);
}

void TQSSkinMemo::resizeEvent(QResizeEvent* AEvenement) {
  FArrondi.SetMAJRegion(true);
  QPlainTextEdit::resizeEvent(AEvenement);
  // Follows the base's handling, because the new size changes the visible lines and, with
  // wrapping, their total.
  MettreAJourBarre();
}

void TQSSkinMemo::showEvent(QShowEvent* AEvenement) {
  QPlainTextEdit::showEvent(AEvenement);
  MettreAJourBarre();
}

void TQSSkinMemo::hideEvent(QHideEvent* AEvenement) {
  QPlainTextEdit::hideEvent(AEvenement);
  // The separate bar is a widget of its own and would otherwise stay on screen without the memo.
  if (FVScrollBar) FVScrollBar->hide();
}

}  // namespace calvane
