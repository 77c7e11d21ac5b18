/*
 * Gives a frame its default size and, for the skinned one, fills the background with the skin's
 * light colour and passes destruction, showing and hiding on to the callbacks that were set.
 */
#include "ui/controls/QSFrame.h"

#include <QEvent>

#include "ui/skin/ConversionQt.h"
#include "ui/skin/QSbsSkinData.h"

namespace calvane {

TQSFrame::TQSFrame(QWidget* AParent) : QWidget(AParent) {
  resize(320, 240);
}

TQSSkinFrame::TQSSkinFrame(QWidget* AParent, TQSbsSkinData* ASkinData)
    : TQSFrame(AParent), FSkin(this) {
  FSkin.SetOnInitialiseSkinData([this](TQSbsSkinData* ASkin) { AppliquerSkin(ASkin); });
  // If this call applies the skin at once, it runs this class's AppliquerSkin: a descendant's
  // override cannot be reached before its own constructor starts.
  if (ASkinData) FSkin.SetQSSkinData(ASkinData);
}

TQSSkinFrame::~TQSSkinFrame() {
  if (OnDestroy) OnDestroy();
}

void TQSSkinFrame::AppliquerSkin(TQSbsSkinData* ASkinData) {
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QCouleur(ASkinData->SkinJeuxCouleurs().CouleurLight));
  setPalette(palette);
  if (OnPostInitSkinData) OnPostInitSkinData(ASkinData);
}

bool TQSSkinFrame::event(QEvent* AEvenement) {
  const bool resultat = TQSFrame::event(AEvenement);
  switch (AEvenement->type()) {
    case QEvent::ParentChange:
      FSkin.InitSiNecessaire();
      break;
    case QEvent::Show:
    case QEvent::Hide:
      if (OnShowingChanged) OnShowingChanged();
      break;
    default:
      break;
  }
  return resultat;
}

}  // namespace calvane
