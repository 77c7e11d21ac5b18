/*
 * Passes an enabled state down a widget tree, depth first, setting each widget before its own
 * children. The instance method starts this static walk at its container, then calls the handler
 * and requests a repaint.
 */
#include "ui/controls/TransmetteurActivation.h"

#include <QWidget>
#include <algorithm>

namespace calvane {

void TQSTransmetteurActivation::Activer(QWidget* AControl, bool AActivation) {
  // QWidget::setEnabled is not virtual, so a control's own setter has to be found by a cast across
  // to this interface.
  if (auto* activable = dynamic_cast<TControleActivable*>(AControl))
    activable->SetEnabled(AActivation);
  else
    AControl->setEnabled(AActivation);
}

void TQSTransmetteurActivation::TransmettreActivation(QWidget* AControl, bool AActivation,
                                                      std::span<QWidget* const> AControlsAIgnorer) {
  if (!AControl) return;
  for (QObject* enfant : AControl->children()) {
    auto* controle = qobject_cast<QWidget*>(enfant);
    // Windows owned by the container keep their state, as does everything below them.
    if (!controle || controle->isWindow()) continue;
    const bool ignore = std::find(AControlsAIgnorer.begin(), AControlsAIgnorer.end(), controle) !=
                        AControlsAIgnorer.end();
    if (ignore) continue;
    Activer(controle, AActivation);
    if (!InterfaceDe<ITransmetteurActivable>(controle))
      TransmettreActivation(controle, AActivation, AControlsAIgnorer);
  }
}

void TQSTransmetteurActivation::MAJActivationDesDescandants(bool AActivation) {
  TransmettreActivation(FParent, AActivation);
  if (AActivation && FSurActivation) FSurActivation(FParent);
  if (FParent) FParent->update();
}

}  // namespace calvane
