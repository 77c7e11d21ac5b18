#pragma once

#include <QSplitter>

#include "shared/images/Image32.h"
#include "ui/skin/Skinnable.h"

namespace calvane {

class TQSbsSkinData;

// A splitter whose bar lights up under the mouse in the skin's light shade and takes its
// parent's colour again when the mouse leaves. The panes follow the bar as it moves.
class TQSSkinSplitter : public QSplitter, public TInterfacesComposant, public ISkinnable {
  CALVANE_INTERFACES(TInterfacesComposant, ISkinnable)
  CALVANE_SKINNABLE_PAR(FSkin)

 public:
  explicit TQSSkinSplitter(Qt::Orientation AOrientation, QWidget* AParent = nullptr);

  TQSCustomSkinnable& QSSkinInformations() { return FSkin; }
  // Black until a skin gives it.
  TColor CouleurSurvol() const { return FCouleurSurvol; }

 protected:
  QSplitterHandle* createHandle() override;
  bool event(QEvent* AEvenement) override;

 private:
  class TPoignee;
  void AppliquerSkin(TQSbsSkinData* ASkinData);

  TQSCustomSkinnable FSkin;
  TColor FCouleurSurvol = 0;
};

}  // namespace calvane
