#include "admin/parametressysteme/AfficherConfigAdminWindows.h"

#include <QApplication>
#include <memory>

#include "admin/parametressysteme/FicheConfigAdminWindows.h"
#include "admin/parametressysteme/FicheConfigAdminWindowsSkinnee.h"
#include "foundation/objet/ServicesApplication.h"
#include "platform/processus/Processus.h"
#include "shared/internet/SessionWinHttp.h"
#include "ui/controls/QSEcranPatience.h"

namespace calvane {

namespace {

void Executer(QWidget* AProprietaire, const TypeParamConfigAdminWindows& AParam,
              const std::string& AExecutable, const std::function<bool()>& AEstAdministrateur) {
  // Whatever the owner, the main loop goes on while the elevated copy works: the rights check
  // of the start and the service commands of a server come with no window, and the copy may take
  // minutes.
  TRef<IAttenteRetourAsynchrone> attente;
  if (TServicesApplication::Boucle())
    attente = CreerAttenteRetourAsynchrone(*TServicesApplication::Boucle());
  TypeEnvironnementConfigAdminWindows environnement = EnvironnementConfigAdminWindows();
  if (AEstAdministrateur) environnement.EstAdministrateur = AEstAdministrateur();
  if (!environnement.EstAdministrateur) {
    uint32_t code = 0;
    if (LancerEtAttendre(
            AExecutable.empty() ? CheminExecutable() : AExecutable,
            {std::string(KMotConfigAdminWindows), TypeParamConfigAdminWindowsH::EnTexte(AParam)},
            {}, "runas", 1, code, AProprietaire, attente, 4294967295U))
      return;
  }
  // In the running program the window takes the program's skin; the elevated copy's own main
  // window is the plain one.
  const auto fiche =
      std::make_unique<TFicheConfigAdminWindowsSkinnee>(AProprietaire, std::move(environnement));
  if (fiche->Appliquer(AParam))
    fiche->ShowModal();
  else
    QApplication::processEvents();
}

}  // namespace

void AfficherConfigAdminWindows(QWidget* AProprietaire, const TypeParamConfigAdminWindows& AParam,
                                const std::string& AExecutable,
                                const std::function<bool()>& AEstAdministrateur) {
  const bool proxy =
      AParam.Affichages.Contient(cawProxyWinhttp) || AParam.InfoProxyHttp.GenreConfig != 0;
  try {
    Executer(AProprietaire, AParam, AExecutable, AEstAdministrateur);
  } catch (...) {
    if (proxy) TSingletonSessionWinHttp::Reinitialiser(AParam.InfoProxyHttp);
    throw;
  }
  if (proxy) TSingletonSessionWinHttp::Reinitialiser(AParam.InfoProxyHttp);
}

}  // namespace calvane
