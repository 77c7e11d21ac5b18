#pragma once

#include <functional>

#include "admin/serveurs/EtatServeurSecondaire.h"
#include "admin/serveurs/GestionASConnexionServeurSecondaire.h"
#include "admin/serveurs/GestionASPublicationServeurHttp.h"
#include "admin/serveurs/GestionASSecuriteHttp.h"
#include "admin/serveurs/GestionServeurAdministre.h"

class QWidget;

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
  // The short form.
  bool GetFormatTitre(bool& AAvecEdition, bool& AAvecNiveaux) override {
    AAvecEdition = false;
    AAvecNiveaux = false;
    return false;
  }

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

  // Makes that page the current one of the server's display collection without asking for the
  // password, the window showing it once unlocked; false when the program shows no pages.
  void SetSelectionnerPage(std::function<bool(const std::string& AIdentifiant)> ASelectionner) {
    FSelectionnerPage = std::move(ASelectionner);
  }
  bool SelectionnerPage(const std::string& AIdentifiant) {
    return FSelectionnerPage && FSelectionnerPage(AIdentifiant);
  }
  // Whether the server's pages are in the main window's tab strip now.
  void SetAOngletsPages(std::function<bool()> AAOnglets) { FAOngletsPages = std::move(AAOnglets); }
  bool AOngletsPages() const { return FAOngletsPages && FAOngletsPages(); }
  // The window that stays open when a page change waits for the others to close.
  void SetFenetrePrincipale(std::function<QWidget*()> AFenetre) {
    FFenetrePrincipale = std::move(AFenetre);
  }
  QWidget* FenetrePrincipale() const { return FFenetrePrincipale ? FFenetrePrincipale() : nullptr; }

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
  std::function<bool(const std::string& AIdentifiant)> FSelectionnerPage;
  std::function<bool()> FAOngletsPages;
  std::function<QWidget*()> FFenetrePrincipale;
};

}  // namespace calvane
