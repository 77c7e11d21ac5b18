/*
 * Hosts the settings frame in a plain dialog and builds the environment that the frame works with.
 * The dialog passes the request on to the frame and asks it before closing, by whichever way the
 * closing comes. The environment is a value that a caller may still adjust before giving it to a
 * window.
 */
#include "admin/parametressysteme/FicheConfigAdminWindows.h"

#include <QCloseEvent>
#include <QVBoxLayout>
#include <chrono>

#include "admin/parametressysteme/AdministrateurWindows.h"
#include "foundation/objet/ServicesApplication.h"

namespace calvane {

TFicheConfigAdminWindows::TFicheConfigAdminWindows(
    QWidget* AProprietaire, TypeEnvironnementConfigAdminWindows AEnvironnement)
    : QDialog(AProprietaire) {
  setMinimumSize(900, 400);
  resize(892, 566);
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  FFrame = new TFrameConfigAdminWindows(this, std::move(AEnvironnement));
  disposition->addWidget(FFrame);
}

bool TFicheConfigAdminWindows::Appliquer(const TypeParamConfigAdminWindows& AParametres) {
  setWindowTitle(QString::fromStdString(AParametres.Titre));
  return FFrame->Appliquer(AParametres);
}

// Ignoring the event is what keeps the window open when the frame declines.
void TFicheConfigAdminWindows::closeEvent(QCloseEvent* AEvenement) {
  if (FFrame->ConfirmerFermeture())
    QDialog::closeEvent(AEvenement);
  else
    AEvenement->ignore();
}

// accept() and reject() both end here too. When the frame declines, the base is not called, so the
// modal loop goes on.
void TFicheConfigAdminWindows::done(int AResultat) {
  // Escape ends a dialog without a close event: the same check applies.
  if (FFrame->ConfirmerFermeture()) QDialog::done(AResultat);
}

TypeEnvironnementConfigAdminWindows EnvironnementConfigAdminWindows() {
  TypeEnvironnementConfigAdminWindows environnement;
  // The rights are tested once, at this call; the window keeps that answer and does not follow a
  // later change.
  environnement.EstAdministrateur = EstAdministrateurWindows();
  // Both address families are part of every Linux system this program runs on.
  environnement.IPV4Actif = true;
  environnement.IPV6Actif = true;
  // The function captures nothing, so it can outlive this call inside the frame.
  environnement.Attente = [](uint32_t AMillisecondes) {
    TServicesApplication::Patienter(std::chrono::milliseconds(AMillisecondes));
  };
  return environnement;
}

}  // namespace calvane
