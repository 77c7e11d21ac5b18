/*
 * Gives a splitter bars that show the skin's colour only while the mouse is over them. QSplitter
 * calls createHandle for the bars it needs; each bar keeps a reference to its splitter and reads
 * the hover colour at paint time, so AppliquerSkin has a single value to store and no bar to tell.
 */
#include "ui/controls/QSSkinSplitter.h"

#include <QEvent>
#include <QPainter>

#include "ui/skin/ConversionQt.h"
#include "ui/skin/QSbsSkinData.h"

namespace calvane {

// The bar itself: filled in the hover colour while the mouse is over it, else see-through.
class TQSSkinSplitter::TPoignee : public QSplitterHandle {
 public:
  TPoignee(Qt::Orientation AOrientation, TQSSkinSplitter& ASplitter)
      : QSplitterHandle(AOrientation, &ASplitter), FSplitter(ASplitter) {}

 protected:
  void enterEvent(QEnterEvent* AEvenement) override {
    QSplitterHandle::enterEvent(AEvenement);
    FSurvole = true;
    update();
  }
  void leaveEvent(QEvent* AEvenement) override {
    QSplitterHandle::leaveEvent(AEvenement);
    FSurvole = false;
    update();
  }
  // Nothing of the style's own bar: the parent's colour, or the hover colour.
  void paintEvent(QPaintEvent*) override {
    if (!FSurvole) return;
    QPainter peintre(this);
    peintre.fillRect(rect(), QCouleur(FSplitter.CouleurSurvol()));
  }

 private:
  // The splitter is also the bar's Qt parent, so it owns the bar and the reference holds while the
  // bar is in use.
  TQSSkinSplitter& FSplitter;
  bool FSurvole = false;
};

TQSSkinSplitter::TQSSkinSplitter(Qt::Orientation AOrientation, QWidget* AParent)
    : QSplitter(AOrientation, AParent), FSkin(this) {
  setOpaqueResize(true);
  FSkin.SetOnInitialiseSkinData([this](TQSbsSkinData* ASkin) { AppliquerSkin(ASkin); });
}

QSplitterHandle* TQSSkinSplitter::createHandle() {
  return new TPoignee(orientation(), *this);
}

void TQSSkinSplitter::AppliquerSkin(TQSbsSkinData* ASkinData) {
  FCouleurSurvol = ASkinData->SkinJeuxCouleurs().CouleurClaire;
}

bool TQSSkinSplitter::event(QEvent* AEvenement) {
  const bool resultat = QSplitter::event(AEvenement);
  // The base class has already handled the move to the new parent when the skin is asked for.
  if (AEvenement->type() == QEvent::ParentChange) FSkin.InitSiNecessaire();
  return resultat;
}

}  // namespace calvane
