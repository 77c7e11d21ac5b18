#pragma once

#include "admin/parametressysteme/FrameConfigAdminWindows.h"
#include "ui/formes/QSSkinFormArrondie.h"

namespace calvane {

// The machine's settings window inside the running program: the program's rounded skinned form
// over the frame, which fills its client area. Resizeable, centred, a close button only; F5 reads
// the settings again, closing checks the reserved HTTPS prefix's bindings first.
class TFicheConfigAdminWindowsSkinnee : public TQSSkinFormArrondie {
 public:
  TFicheConfigAdminWindowsSkinnee(QWidget* AProprietaire,
                                  TypeEnvironnementConfigAdminWindows AEnvironnement);
  // The caption := the request's title; answers whether some page is to be shown.
  bool Appliquer(const TypeParamConfigAdminWindows& AParametres);
  TFrameConfigAdminWindows* Frame() const { return FFrame; }

 protected:
  void closeEvent(QCloseEvent* AEvenement) override;

 private:
  TFrameConfigAdminWindows* FFrame;
};

}  // namespace calvane
