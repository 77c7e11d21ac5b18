#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "admin/serveurs/GestionServeurAdministre.h"
#include "admin/serveurs/GestionSignalementServeursAdministrables.h"
#include "admin/serveurs/I_GestionServeursAdministres.h"
#include "shared/application/PersistanceInfosServeursAdministres.h"
#include "shared/systeme/Type_ParamConfigAdminWindows.h"

namespace calvane {

// Makes the manager of the program's server kind for a pipe name and a server identifier.
using TypeInstanciateurGestionServeurAdministre =
    std::function<std::unique_ptr<TGestionServeurAdministre>(const std::string& ANomTubeNomme,
                                                             const std::string& AGUID)>;

// How the list reaches the machine's services; replaceable in tests.
struct TypeServicesSystemeServeurs {
  // Whether a service of that name is installed.
  std::function<bool(const std::string& AIdentifiant)> EstInstalle;
  // Runs the Windows-settings mode on the request and waits for its end.
  std::function<void(const TypeParamConfigAdminWindows& AParam)> LancerConfigAdminWindows;
};

// The service table and the program's own Windows-settings mode.
TypeServicesSystemeServeurs ServicesSystemeServeurs();

// The servers that the program administers: one manager per record of the machine's list file
// whose version is the program's, keyed by the service name. Owned by the program (interface
// references never free it). Main thread.
class TGestionServeursAdministres : public TObjetInterfacable,
                                    public virtual IGestionServeursAdministres {
  CALVANE_CLASSE(TGestionServeursAdministres, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionServeursAdministres)

 public:
  static constexpr const char* KTitreMenuAjoutServeur = "Ajouter un serveur.ruz ...";

  TGestionServeursAdministres(std::unique_ptr<TPersistanceInfosServeursAdministres> AListe,
                              TypeVersion AVersion,
                              TypeInstanciateurGestionServeurAdministre AInstanciateur,
                              int32_t ANombreMaximumServeurs);
  // With the start signalling on the program's signalling pipe name.
  TGestionServeursAdministres(std::unique_ptr<TPersistanceInfosServeursAdministres> AListe,
                              TypeVersion AVersion,
                              TypeInstanciateurGestionServeurAdministre AInstanciateur,
                              int32_t ANombreMaximumServeurs,
                              const std::string& ANomTubeSignalement,
                              TRef<IGestionTraitementDiffere> ADifferes,
                              TypeHorlogeAdmin AHorloge = nullptr);
  ~TGestionServeursAdministres() override;

  // Reads the list file: a known server of the program's version takes its record (and is
  // told of the signal when notifying), one whose version changed goes, a new one of the
  // program's version comes. Servers whose record disappeared stay.
  void Charger(bool ANotifier);
  void Charger() override { Charger(false); }
  // Frees every manager (their connections close), without notifications.
  void Vider() override;
  // In the dictionary's order.
  std::vector<TGestionServeurAdministre*> GetServeurs() const override;
  bool PeutAjouterServeur() const override;
  // Installs and starts a new server from the executable of a listed server of the program's
  // version (a running one preferred), then waits at most 15 s, behind an endless wait window,
  // for it to list itself and answer, and opens its labels' entry. No executable: a message says
  // so. With a confirmation question, anything but yes ends at once.
  void AjouterServeur() override;
  void GetTitreMenuAjoutServeur(std::string& ATitre) const override {
    ATitre = FTitreMenuAjoutServeur;
  }
  // The program's personalisation: the add command's caption and the question asked first
  // (empty: none).
  void SetAjoutServeur(std::string ATitreMenu, std::string AMessageConfirmation) {
    FTitreMenuAjoutServeur = std::move(ATitreMenu);
    FMessageConfirmationAjoutServeur = std::move(AMessageConfirmation);
  }
  // The tick count of AjouterServeur's wait (the steady clock by default).
  void SetHorlogeAjout(TypeHorlogeAdmin AHorloge) { FHorlogeAjout = std::move(AHorloge); }
  // After the user's yes: the server's service is deleted (through the Windows-settings mode)
  // when installed, its record leaves the list file, the subscribers are told, and the manager
  // is freed.
  void SupprimerServeur(TGestionServeurAdministre& AGestion) override;
  void SetServicesSysteme(TypeServicesSystemeServeurs AServices) {
    FServicesSysteme = std::move(AServices);
  }
  // Null without signalling.
  TGestionSignalementServeursAdministrables* Signalement() { return FSignalement.get(); }

  void Abonner(const TRef<IAbonneGestionServeursAdministres>& AAbonne) override;
  void Desabonner(const TRef<IAbonneGestionServeursAdministres>& AAbonne) override;

 private:
  std::unique_ptr<TPersistanceInfosServeursAdministres> FListe;
  TypeVersion FVersion;
  TypeInstanciateurGestionServeurAdministre FInstanciateur;
  int32_t FNombreMaximumServeurs;
  std::map<std::string, std::unique_ptr<TGestionServeurAdministre>> FServeurs;
  std::vector<TRef<IAbonneGestionServeursAdministres>> FNotifications;
  std::unique_ptr<TGestionSignalementServeursAdministrables> FSignalement;
  TypeServicesSystemeServeurs FServicesSysteme = ServicesSystemeServeurs();
  TypeHorlogeAdmin FHorlogeAjout;
  std::string FTitreMenuAjoutServeur = KTitreMenuAjoutServeur;
  std::string FMessageConfirmationAjoutServeur;
};

}  // namespace calvane
