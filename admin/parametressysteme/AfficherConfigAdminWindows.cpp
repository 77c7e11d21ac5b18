#include "admin/parametressysteme/AfficherConfigAdminWindows.h"

#include <QApplication>
#include <memory>

#include "admin/parametressysteme/AdministrateurWindows.h"
#include "admin/parametressysteme/FicheConfigAdminWindows.h"
#include "foundation/objet/ServicesApplication.h"
#include "platform/processus/Processus.h"
#include "shared/internet/SessionWinHttp.h"
#include "ui/controls/QSEcranPatience.h"

namespace calvane {

namespace {

void Executer(QWidget* AProprietaire, const TypeParamConfigAdminWindows& AParam) {
  TRef<IAttenteRetourAsynchrone> attente;
  if (AProprietaire && TServicesApplication::Boucle())
    attente = CreerAttenteRetourAsynchrone(*TServicesApplication::Boucle());
  if (!EstAdministrateurWindows()) {
    uint32_t code = 0;
    if (LancerEtAttendre(
            CheminExecutable(),
            {std::string(KMotConfigAdminWindows), TypeParamConfigAdminWindowsH::EnTexte(AParam)},
            {}, "runas", 1, code, AProprietaire, attente, 4294967295U))
      return;
  }
  const auto fiche =
      std::make_unique<TFicheConfigAdminWindows>(AProprietaire, EnvironnementConfigAdminWindows());
  if (fiche->Appliquer(AParam))
    fiche->exec();
  else
    QApplication::processEvents();
}

}  // namespace

void AfficherConfigAdminWindows(QWidget* AProprietaire, const TypeParamConfigAdminWindows& AParam) {
  const bool proxy =
      AParam.Affichages.Contient(cawProxyWinhttp) || AParam.InfoProxyHttp.GenreConfig != 0;
  try {
    Executer(AProprietaire, AParam);
  } catch (...) {
    if (proxy) TSingletonSessionWinHttp::Reinitialiser(AParam.InfoProxyHttp);
    throw;
  }
  if (proxy) TSingletonSessionWinHttp::Reinitialiser(AParam.InfoProxyHttp);
}

}  // namespace calvane
