/*
 * Arms a repeating timer for a window and closes that window when a tick finds it visible and
 * modal.
 */
#include "ui/dialogues/QSMessagesAvecDelai.h"

#include <QTimer>

namespace calvane {

TQSCustomDelai::~TQSCustomDelai() {
  delete FTimer.data();
}

uint32_t TQSCustomDelai::Delai() const {
  return FTimer ? static_cast<uint32_t>(FTimer->interval()) : 0;
}

void TQSCustomDelai::SetDelai(uint32_t AValeur) {
  if (!FParent) return;
  if (AValeur == 0) {
    // The QPointer clears itself here, so Delai answers 0 and the next non-zero value makes a new
    // timer.
    delete FTimer.data();
    return;
  }
  if (!FTimer) {
    FTimer = new QTimer(FParent);
    QObject::connect(FTimer, &QTimer::timeout, [this] { Expirer(); });
  } else {
    FTimer->stop();
  }
  // QTimer takes an int, so larger delays are capped.
  FTimer->setInterval(static_cast<int>(std::min<uint32_t>(AValeur, INT32_MAX)));
  FTimer->start();
}

void TQSCustomDelai::Expirer() {
  // No button is pressed: the window answers 0.
  if (FParent && FParent->isVisible() && FParent->isModal()) FParent->close();
}

}  // namespace calvane
