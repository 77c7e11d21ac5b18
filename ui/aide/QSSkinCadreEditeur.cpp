/*
 * Shows rich text in a Qt text widget whose own scroll bars are hidden, two skinned bars standing
 * in for them. SetMode creates that widget, and replaces it when the mode changes, carrying the
 * HTML across. A new size or text goes through Disposer, which lays the frame out as if no bar
 * were needed; MettreAJourBarres then measures the text and makes room for the bars if it is too
 * tall.
 */
#include "ui/aide/QSSkinCadreEditeur.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBrowser>

#include "ui/controls/QSbsSkinCtrls.h"

namespace calvane {
namespace {

constexpr int KEpaisseurBarre = 18;

}  // namespace

TQSSkinCadreEditeur::TQSSkinCadreEditeur(QWidget* AParent)
    : TQSFrame(AParent),
      FScrollBarHor(new TQSbsSkinScrollBar(Qt::Horizontal, this)),
      FScrollBarVert(new TQSbsSkinScrollBar(Qt::Vertical, this)) {
  FScrollBarVert->SkinDataName = "vscrollbar";
  // FEditeur is read at each call, so these two connections survive a change of editor, while
  // those SetMode makes on the editor die with it and are made again.
  QObject::connect(FScrollBarVert, &QScrollBar::valueChanged, [this](int AValeur) {
    if (!FSynchroVert) FEditeur->verticalScrollBar()->setValue(AValeur);
  });
  QObject::connect(FScrollBarHor, &QScrollBar::valueChanged, [this](int AValeur) {
    if (!FSynchroHor) FEditeur->horizontalScrollBar()->setValue(AValeur);
  });
  SetMode(TQSModeEditeur::QSMVisualisation);
}

void TQSSkinCadreEditeur::SetMode(TQSModeEditeur AValeur) {
  // FMode already holds the viewing mode at construction: without the null test the constructor's
  // call would create no editor.
  if (FEditeur && AValeur == FMode) return;
  const QString texte = FEditeur ? TexteRiche() : QString();
  delete FEditeur;
  FMode = AValeur;
  if (FMode == TQSModeEditeur::QSMVisualisation) {
    // Shown as it stands: a link in a sheet leads nowhere.
    auto* navigateur = new QTextBrowser(this);
    navigateur->setOpenLinks(false);
    navigateur->setOpenExternalLinks(false);
    FEditeur = navigateur;
  } else {
    FEditeur = new QTextEdit(this);
  }
  FEditeur->setFrameShape(QFrame::NoFrame);
  // The frame's own bars stand for the editor's.
  FEditeur->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FEditeur->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FEditeur->setHtml(texte);
  FEditeur->show();
  // A new child is stacked above its siblings, so the bars have to be brought back on top.
  FScrollBarHor->raise();
  FScrollBarVert->raise();
  QObject::connect(FEditeur->verticalScrollBar(), &QScrollBar::valueChanged, this,
                   [this](int AValeur) {
                     // Moving the skinned bar emits valueChanged in turn; the flag keeps its
                     // handler from writing the value back to the editor.
                     FSynchroVert = true;
                     FScrollBarVert->setValue(AValeur);
                     FSynchroVert = false;
                   });
  // Typing can change the text's height without any call to Disposer, so the layout itself reports
  // it.
  QObject::connect(FEditeur->document()->documentLayout(),
                   &QAbstractTextDocumentLayout::documentSizeChanged, this,
                   [this] { MettreAJourBarres(); });
  Disposer();
}

QString TQSSkinCadreEditeur::TexteRiche() const {
  return FEditeur->toHtml();
}

void TQSSkinCadreEditeur::SetTexteRiche(const QString& AValeur) {
  FEditeur->setHtml(AValeur);
  Disposer();
}

int TQSSkinCadreEditeur::HauteurTexte() const {
  return static_cast<int>(FEditeur->document()->size().height());
}

void TQSSkinCadreEditeur::Disposer() {
  // Hiding both bars first makes MettreAJourBarres see a change whenever bars are needed, and so
  // shrink again the editor that is given its full size below.
  FScrollBarVert->hide();
  FScrollBarHor->hide();
  FScrollBarVert->setGeometry(width() - KEpaisseurBarre, 0, KEpaisseurBarre, height());
  FScrollBarHor->setGeometry(0, height() - KEpaisseurBarre, width(), KEpaisseurBarre);
  FEditeur->setGeometry(rect());
  MettreAJourBarres();
}

void TQSSkinCadreEditeur::MettreAJourBarres() {
  // The text is laid out at the editor's width without bars.
  FEditeur->document()->setTextWidth(FEditeur->viewport()->width());
  const bool vertical = height() < HauteurTexte();
  // isHidden tells the bar's own state; isVisible would also be false as long as the frame itself
  // is not on screen.
  const bool changement = vertical != !FScrollBarVert->isHidden();
  // Set before the resizing below, which can re-enter this method through documentSizeChanged: the
  // inner call then finds no change to apply.
  FScrollBarVert->setVisible(vertical);
  // Both or none, as the page's layout wants.
  FScrollBarHor->setVisible(vertical);
  if (changement) {
    // A 400 x 300 frame with a text 500 high gets an editor of 382 x 282, a vertical bar of 18 x
    // 282 and a horizontal one of 382 x 18, with the corner left free.
    FEditeur->resize(width() - KEpaisseurBarre * (vertical ? 1 : 0),
                     height() - KEpaisseurBarre * (vertical ? 1 : 0));
    FScrollBarVert->resize(KEpaisseurBarre,
                           std::max(0, height() - KEpaisseurBarre * (vertical ? 1 : 0)));
    FScrollBarHor->resize(std::max(0, width() - KEpaisseurBarre * (vertical ? 1 : 0)),
                          KEpaisseurBarre);
  }
  if (vertical) {
    // A new range can clamp the bar's value and emit valueChanged; the flags keep that from
    // scrolling the editor.
    FSynchroVert = true;
    FScrollBarVert->setRange(0, FEditeur->verticalScrollBar()->maximum());
    FScrollBarVert->setPageStep(FEditeur->verticalScrollBar()->pageStep());
    FScrollBarVert->setValue(FEditeur->verticalScrollBar()->value());
    FSynchroVert = false;
    FSynchroHor = true;
    FScrollBarHor->setRange(0, FEditeur->horizontalScrollBar()->maximum());
    FScrollBarHor->setValue(FEditeur->horizontalScrollBar()->value());
    FSynchroHor = false;
  }
}

void TQSSkinCadreEditeur::resizeEvent(QResizeEvent* AEvenement) {
  TQSFrame::resizeEvent(AEvenement);
  Disposer();
}

}  // namespace calvane
