#pragma once

#include <functional>

#include "admin/serveurs/EtatServeurSecondaire.h"
#include "admin/serveurs/GestionASConnexionServeurSecondaire.h"
#include "admin/serveurs/GestionASPublicationServeurHttp.h"
#include "admin/serveurs/GestionASSecuriteHttp.h"
#include "admin/serveurs/GestionServeurAdministre.h"

namespace calvane {

// The manager of one of this product's web servers: its application information for the
// server's version, its execution context named by the server's identifier, the parameters of
// its Windows service, the caches of its publication and of its connection to the data server,
// the detailed state they give and the connection and publication commands.
class TGestionServeurAdministreServeurHttpCalvane : public TGestionServeurAdministre {
 public:
  TGestionServeurAdministreServeurHttpCalvane(
      std::string ANomTubeNomme, std::string AGUID,
      TRef<IVerrouillageAdministrationAuthentification> AVerrouillageAdmin,
      TypeHorlogeAdmin AHorloge = nullptr);
  ~TGestionServeurAdministreServeurHttpCalvane() override;

  std::string GetLibelleActionServiceWindows(int32_t ACas) override;
  TRef<IInformationApplication> GetInformationApplication() override;
  TRef<IParametresServicesNT> GetParametresServicesNT() override;

  TypeEtatServeurAdministre GetEtatPublication() override;
  // From the caches; a change is announced to the subscribers.
  TypeEtatServeurSecondaire GetSousEtatPublication();

  TypeEtatCommande MettreAJourActionConnexion();
  // Connects to the chosen data server; without one, shows the server choice page.
  void ExecuterActionConnexion();
  TypeEtatCommande MettreAJourActionPublication();
  // Publishes or stops, after the super-user's authentication.
  void ExecuterActionPublication();
  // Shows the settings page of that identifier; false when the program shows no pages.
  void SetActiverPage(std::function<bool(const std::string& AIdentifiant)> AActiver) {
    FActiverPage = std::move(AActiver);
  }

  // Shows that page through the hook; false without one.
  bool ActiverPage(const std::string& AIdentifiant) {
    return FActiverPage && FActiverPage(AIdentifiant);
  }

  TGestionASPublicationServeurHttp& PublicationServeurHttp() { return *FPublication; }
  TGestionASConnexionServeurSecondaire& ConnexionServeurSecondaire() {
    return *FConnexionServeurSecondaire;
  }

  // Refreshed only while the security page shows.
  TGestionASSecuriteHttp& SecuriteHttp() { return *FSecuriteHttp; }

  static constexpr const char* KPageChoixServeur = "CHOIXSERVEUR";

 private:
  TRef<TGestionASPublicationServeurHttp> FPublication;
  TRef<TGestionASConnexionServeurSecondaire> FConnexionServeurSecondaire;
  TRef<TGestionASSecuriteHttp> FSecuriteHttp;
  TypeEtatServeurSecondaire FDernierSousEtat = ESS_Indetermine;
  std::function<bool(const std::string& AIdentifiant)> FActiverPage;
};

}  // namespace calvane
