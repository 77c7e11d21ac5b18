/*
 * Links controls to shared skin data in both directions: a control without any searches its
 * ancestors, and data given to a control flows down to its children. Both meet in SetQSSkinData,
 * which stores the pointer and then lets PropagerSkinData hand it on.
 */
#include "ui/skin/Skinnable.h"

#include <QWidget>

namespace calvane {

void TQSCustomSkinnable::SetQSSkinData(TQSbsSkinData* ASkinData) {
  // Giving the same pointer again stops here, so neither the children nor the event hear of it.
  if (ASkinData == FQSSkinData) return;
  FQSSkinData = ASkinData;
  TOutilSkinnable::PropagerSkinData(FControl, ASkinData);
  if (ASkinData && FOnInitialiseSkinData) FOnInitialiseSkinData(ASkinData);
}

bool TQSCustomSkinnable::Init() {
  TQSbsSkinData* trouvee = nullptr;
  // The search starts at the parent, since the control's own link is the one to fill.
  if (!FControl || !TOutilSkinnable::ChercherSkinData(FControl->parentWidget(), trouvee))
    return false;
  SetQSSkinData(trouvee);
  return true;
}

void TQSCustomSkinnable::ResetSkinData(bool ATraiteControleFils) {
  if (ATraiteControleFils)
    SetQSSkinData(nullptr);
  else
    FQSSkinData = nullptr;
}

bool TOutilSkinnable::ChercherSkinData(QWidget* AControl, TQSbsSkinData*& AObjetSkinData) {
  AObjetSkinData = nullptr;
  for (QWidget* controle = AControl; controle; controle = controle->parentWidget()) {
    ISkinnable* skinnable = InterfaceDe<ISkinnable>(controle);
    if (skinnable && skinnable->IsInitialized()) {
      AObjetSkinData = skinnable->GetQSSkinData();
      return true;
    }
  }
  return false;
}

void TOutilSkinnable::PropagerSkinData(QWidget* AControl, TQSbsSkinData* ASkinData) {
  if (!AControl) return;
  for (QObject* enfant : AControl->children()) {
    auto* controle = qobject_cast<QWidget*>(enfant);
    // A window of its own (a dialog the control owns) is no child control.
    if (!controle || controle->isWindow()) continue;
    if (ISkinnable* skinnable = InterfaceDe<ISkinnable>(controle)) {
      // A child that has data keeps it, and its subtree is not entered; null overrides that.
      if (!skinnable->IsInitialized() || !ASkinData) skinnable->SetQSSkinData(ASkinData);
    } else {
      PropagerSkinData(controle, ASkinData);
    }
  }
}

}  // namespace calvane
