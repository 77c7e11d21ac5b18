#pragma once

#include <QDialog>

#include "admin/parametressysteme/FrameConfigAdminWindows.h"

namespace calvane {

// The window of the machine's settings: the frame over its whole client area, F5 reads the
// settings again, closing checks the reserved HTTPS prefix's bindings first.
class TFicheConfigAdminWindows : public QDialog {
 public:
  TFicheConfigAdminWindows(QWidget* AProprietaire,
                           TypeEnvironnementConfigAdminWindows AEnvironnement);
  // The caption := the request's title; answers whether some page is to be shown.
  bool Appliquer(const TypeParamConfigAdminWindows& AParametres);
  TFrameConfigAdminWindows* Frame() const { return FFrame; }

 protected:
  void closeEvent(QCloseEvent* AEvenement) override;
  void done(int AResultat) override;

 private:
  TFrameConfigAdminWindows* FFrame;
};

// The environment of the running process: administrator or not, IP versions, the default
// certificate picker; the service waits keep the main loop running.
TypeEnvironnementConfigAdminWindows EnvironnementConfigAdminWindows();

}  // namespace calvane
