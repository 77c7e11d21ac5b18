#pragma once

#include <QObject>

#include "ui/formes/QSFormArrondie.h"

class QWidget;

namespace calvane {

// Gives a window the keys of all its controls before they see them; a key set to 0 is
// swallowed.
class TApercuTouches : public QObject {
  Q_OBJECT

 public:
  explicit TApercuTouches(QWidget* AFenetre);
  ~TApercuTouches() override;

  TEventToucheForme OnKeyDown;
  // Off, the window's controls get their keys first; an in-place input turns it off while it
  // runs.
  bool KeyPreview = true;

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  QWidget* FFenetre;
  const QEvent* FDerniereTouche = nullptr;
};

}  // namespace calvane
