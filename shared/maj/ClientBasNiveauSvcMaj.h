#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/objet/ServicesApplication.h"
#include "foundation/parametres/I_PersistanceParametresApplicatif.h"
#include "platform/tubes/PointDAttacheTubes.h"
#include "shared/application/I_ClientBasNiveauSvcMaj.h"
#include "shared/application/InformationApplication.h"
#include "shared/application/LigneDeCommande.h"
#include "shared/communication/GestionAttenteMaxInterlocuteurServiceCommunication.h"
#include "shared/communication/InterlocuteurServiceCommunication.h"
#include "shared/internet/SessionWinHttp.h"
#include "shared/maj/IntfSvcMaj.h"

namespace calvane {

// Where the client keeps its settings and finds the service; the defaults serve the programs.
struct TypeEnvironnementClientSvcMaj {
  // The update settings file; empty: "ParametresMaj.xcfg" in the execution context's folder.
  std::string CheminParametres;
  // The lock folder of that file; empty: the default one.
  std::string DossierVerrous;
  std::string NomTube = KNomTubeServiceMaj;
  // Launched for update; unset: the process's command line carries maj or testmaj.
  std::optional<bool> LancePourMaj;
  // How long Connecter waits for the service.
  uint32_t DelaiConnexionMs = 3000;
  // How the program was launched (from a remote disk, or as the local copy of a program
  // there); null: the process's own launch. Not owned; it outlives the client.
  const TLancementADistance* Lancement = nullptr;
};

class TServiceReconnexionServeurSvcMaj;

class TClientBasNiveauSvcMaj : public TObjetInterfacable, public virtual IClientBasNiveauSvcMaj {
  CALVANE_CLASSE(TClientBasNiveauSvcMaj, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IClientBasNiveauSvcMaj)

 public:
  static constexpr uint32_t KDelaiReconnexionMs = 30000;

  TClientBasNiveauSvcMaj(TRef<IInformationApplication> AInformationApplication, bool ADemarrer,
                         TRef<IGestionAttenteMaxInterlocuteurServiceCommunication> AGestionAttente,
                         const TypeParamClientSvcMaj& AParamDefaut,
                         TypeEnvironnementClientSvcMaj AEnvironnement = {});
  ~TClientBasNiveauSvcMaj() override;

  TRef<IInformationApplication> GetInformationApplication() override { return FInformation; }
  TypeParamClientSvcMaj GetParam() override { return FParam; }
  void SetParam(const TypeParamClientSvcMaj& AParam) override;
  bool EstConnecte() override { return FPret; }
  bool EstLancePourMaj() override { return FLancePourMaj; }
  TypeVersion GetMeilleureVersion() override { return FMeilleureVersion; }
  void SetMeilleureVersion(const TypeVersion& AVersion) override { FMeilleureVersion = AVersion; }
  TypeVersion ChercherDerniereVersion(bool AForcerInterrogation) override;
  bool VersionDisponible(const TypeVersion& AVersion) override;
  void TelechargerVersion(const TypeVersion& AVersion) override;
  int32_t NombreAutresClientsDeMemeExecutable() override;
  void InstallerVersion(const TypeVersion& AVersion) override;
  bool ServiceTelechargementAccessible() override;
  bool DroitDEcrireDans(const std::string& ACheminUnc) override;
  std::string GetJournal(const std::string& ACategories, int32_t AIndiceJournal) override;
  bool InstallerVersionAEchoue(const TypeVersion& AVersion, int32_t AIntervalle) override;
  void Demarrer() override;
  void Connecter() override;
  void AttendreConnexionServiceMaj() override;
  void Abonner(const TRef<IAbonneClientBasNiveauSvcMaj>& AAbonne) override;
  void Desabonner(const TRef<IAbonneClientBasNiveauSvcMaj>& AAbonne) override;

  // The description, its options recomputed first.
  TypeInfoMajSvcMaj GetInfoMaj();
  void ValiderParametresWinhttp();

  virtual void NouvelleVersionDisponible(const TypeVersion&) {}
  virtual void ProgressionTelechargement(int32_t, int32_t) {}
  virtual bool ArretPossible(std::string& ARaisonRefus);

  // The service stops the program to install a version.
  void ArretPourMaj(bool& ARelancer);

  // Companions of the channel.
  void SurPretAServir();
  void SurCanalOuvert(const TRef<IInterlocuteur>& AInterlocuteur);
  void SurCanalFerme();
  void DeclarerAttente(bool* APtrAttenteTerminee) { FPtrAttenteTerminee = APtrAttenteTerminee; }
  void TerminerAttente();
  IGestionAttenteMaxInterlocuteurServiceCommunication* GestionAttente() {
    return FGestionAttente.get();
  }
  IInterlocuteurLocalServiceCommunication& Interlocuteur() { return *FInterlocuteur; }
  TServiceReconnexionServeurSvcMaj* ServiceReconnexion() { return FReconnexion.get(); }

 private:
  void ChargerParametres(const TypeParamClientSvcMaj& AParamDefaut);
  // Waits until the service answers on the channel, starting the channel first when asked.
  void AttendrePret(bool ADemarrerCanal);
  void RemplirDescription();
  // Copies the settings' options into the description; true when they changed.
  bool CalculerOptions();
  IServiceServeurSvcMaj& Service();

  TypeParamClientSvcMaj FParam;
  uint32_t FIdProcessus;
  bool FLancePourMaj;
  TypeInfoMajSvcMaj FInfo;
  TRef<IInterlocuteurLocalServiceCommunication> FInterlocuteur;
  TRef<IAbonneInterlocuteurServiceCommunication> FAbonne;
  // Subscribed to the changes of the outgoing-HTTP settings from construction to destruction.
  TRef<IAbonneReinitWinhttp> FAbonneWinhttp;
  bool* FPtrAttenteTerminee = nullptr;
  TRef<IServiceServeurSvcMaj> FService;
  bool FPret = false;
  TypeVersion FMeilleureVersion;
  TRef<IGestionAttenteMaxInterlocuteurServiceCommunication> FGestionAttente;
  TRef<IInformationApplication> FInformation;
  TRef<IPersistanceParametresApplicatif> FParametres;
  std::vector<TRef<IAbonneClientBasNiveauSvcMaj>> FAbonnes;
  TRef<TServiceReconnexionServeurSvcMaj> FReconnexion;
  TypeEnvironnementClientSvcMaj FEnvironnement;
};

// Restarts the channel, at most every 30 s, whenever it has stopped.
class TServiceReconnexionServeurSvcMaj : public TServiceQuelmNonReentrant {
  CALVANE_CLASSE(TServiceReconnexionServeurSvcMaj, TServiceQuelmNonReentrant)

 public:
  explicit TServiceReconnexionServeurSvcMaj(
      TRef<IInterlocuteurLocalServiceCommunication> AInterlocuteur);
  bool Executer() override;

 protected:
  // The 32-bit millisecond tick count, which wraps around.
  virtual uint32_t TickCount();

 private:
  TRef<IInterlocuteurLocalServiceCommunication> FInterlocuteur;
  uint32_t FDerniereTentative = 0;
  bool FPremiere = true;
};

// Without a user interface: every call to the service waits 30 s at most.
class TClientBasNiveauSvcMajNonGraphique : public TClientBasNiveauSvcMaj {
  CALVANE_CLASSE(TClientBasNiveauSvcMajNonGraphique, TClientBasNiveauSvcMaj)

 public:
  static constexpr uint32_t KDureeMaxAppelMs = 30000;
  TClientBasNiveauSvcMajNonGraphique(TRef<IInformationApplication> AInformationApplication,
                                     bool ADemarrer, const TypeParamClientSvcMaj& AParamDefaut,
                                     TypeEnvironnementClientSvcMaj AEnvironnement = {});
};

// Declares the tables of the update channel and the client's texts. Called once at start-up.
void EnregistrerClientBasNiveauSvcMajCommun();

}  // namespace calvane
