/*
 * Hosts the settings frame in a skinned window, with the same title and closing rules as the plain
 * dialog. The constructor sets the window's options, fills the client area with the frame, then
 * sizes and centres the window.
 */
#include "admin/parametressysteme/FicheConfigAdminWindowsSkinnee.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace calvane {

TFicheConfigAdminWindowsSkinnee::TFicheConfigAdminWindowsSkinnee(
    QWidget* AProprietaire, TypeEnvironnementConfigAdminWindows AEnvironnement)
    : TQSSkinFormArrondie(AProprietaire) {
  setObjectName(QStringLiteral("FicheConfigAdminWindowsSkinnee"));
  SetFermer(true);
  SetAide(false);
  SetConfiguration(false);
  SetMaximiser(false);
  SetResizeable(true);
  // The layout belongs to Client(), not to the window, so the frame stays inside the area that the
  // skin leaves free.
  auto* disposition = new QVBoxLayout(Client());
  disposition->setContentsMargins(0, 0, 0, 0);
  FFrame = new TFrameConfigAdminWindows(Client(), std::move(AEnvironnement));
  disposition->addWidget(FFrame);
  SetClientWidth(892);
  SetClientHeight(566);
  setMinimumSize(900, 400);
  // Centring comes after the sizes because it uses rect(). With 1920 x 1040 available from 0,0 and
  // a window of 900 x 600, the centres 959,519 and 449,299 put the corner at 510,220. Without a
  // screen the window is not moved.
  if (const QScreen* ecran = QGuiApplication::primaryScreen())
    move(ecran->availableGeometry().center() - rect().center());
}

bool TFicheConfigAdminWindowsSkinnee::Appliquer(const TypeParamConfigAdminWindows& AParametres) {
  SetCaption(QString::fromStdString(AParametres.Titre));
  return FFrame->Appliquer(AParametres);
}

void TFicheConfigAdminWindowsSkinnee::closeEvent(QCloseEvent* AEvenement) {
  // The frame is asked before the base class handles the event, so a refusal leaves the window as
  // it was.
  if (!FFrame->ConfirmerFermeture()) {
    AEvenement->ignore();
    return;
  }
  TQSSkinFormArrondie::closeEvent(AEvenement);
}

}  // namespace calvane
