#pragma once

// The server's link with its data server: owns the client of the data server,
// turns what that client reports (connection, refusals, login answers,
// disconnections ordered by the server) into messages and moves of the
// connection machine, and loads the published base once logged in. The
// concrete module says how messages are shown and how refusals end.
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "application/connexion/I_GestionClientDonnees.h"
#include "application/messages/I_GestionMessagesEvenementsReseau.h"
#include "application/connexion/I_TelechargeurRuzBase.h"
#include "application/connexion/ImplInfosBasePublieeServeur.h"
#include "foundation/basestockee/RuzBase.h"

namespace calvane {

class TModuleClientDonneesCVL : public TObjetInterfacable, public virtual IGestionClientDonnees {
  CALVANE_CLASSE(TModuleClientDonneesCVL, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionClientDonnees)

 public:
  // AClient: null for the platform's transports.
  TModuleClientDonneesCVL(bool AAvecPatienceServeur,
                          TRef<IGestionMessagesEvenementsReseau> AMessages,
                          TypeGenreProcess AGenreProcess, TRef<TQsClientDonnees> AClient = {});
  ~TModuleClientDonneesCVL() override;

  TQsClientDonnees& GetClient() override { return *FClient; }
  TDateTime GetDateFinBlacklistage() override { return FDateFinBlacklistage; }
  TGestionnaireInvocateursMultiples& GetGestionnaireEvenements() override {
    return FClient->GetGestionnaireInvocateurs();
  }
  bool GetDrapeauClient() override { return FDrapeauClient; }
  void SetDrapeauClient(bool AValeur) override { FDrapeauClient = AValeur; }

  // Downloads the published base and reads it into ABase; on failure ABase is
  // released and the exception goes on. AModeLecture 3 and 4 skip the version check.
  void ChargerBaseEtParametresUtilisateurs(TRef<TRuzBase>& ABase,
                                           ITelechargeurRuzBase& ATelechargeur,
                                           uint8_t AModeLecture);
  void Abandonner();
  // The name and identifier of the base the data server publishes, as its host description
  // gave them; the identifier is kept as the description.
  TImplInfosBasePublieeServeur& InfosBasePubliee() { return *FInfosBasePubliee; }

  // The module the process runs; null when none.
  static TModuleClientDonneesCVL* Courant();

  // The reactions to the client's events, public so that tests can raise them.
  void SurErreurSocket(int& ACode, TypeEvenementErreurSocket AEvenement);
  void SurReponseLogin(const TEvenementReponseLogin& AReponse);
  void SurDeconnexionApplicatif(TEvenementDeconnexionApplicatif& AEvenement);
  // The data server's version is compared at three numbers, products 0 and CALVANE accepted.
  TypeCompatibiliteApplications SurVerifierCompatibilite(const TEnvoiHostServeur& AHost,
                                                         TypeModeDeconnexionApplicatif& ACause);
  // Has the update client install the data server's version when it is newer and the
  // settings allow; a second announcement while one is handled installs nothing.
  void SurMettreAJour(TEvenementMettreAJour& AEvenement);

 protected:
  virtual void AfficherMessage(const std::string& ATitre, const std::string& AMessage,
                               bool AProgression) = 0;
  virtual bool AccepterConsultationSeule() = 0;
  virtual void AvantDeconnexion(bool ADemandeLocale) = 0;
  virtual bool DeconnecterSurRefus(TypeResultatReponseLogin AResultat) = 0;
  virtual void ApresLogin(uint8_t ANiveau, uint8_t ACode, TypeResultatReponseLogin AResultat,
                          bool AAccepte) = 0;
  // Reads the downloaded streams into the base (version checked when asked).
  virtual void LireBase(TRuzBase& ABase, TMemoryStream& AFluxBase, TMemoryStream& AFluxParametres,
                        bool AVerifierVersion);

  TRef<IGestionMessagesEvenementsReseau> FMessages;

 private:
  void SurIncompatible(TEvenementVersionServeurIncompatible& AEvenement);
  void SurMauvaisFormat(TEvenementMauvaisFormatEchangeDonnees& AEvenement);
  void SurDeconnexionApplicatifEvenement(TEvenementDeconnexionApplicatif& AEvenement) {
    SurDeconnexionApplicatif(AEvenement);
  }
  void Montrer(const std::string& AMessage, const std::string& ATitre);

  bool FAvecPatienceServeur;
  bool FMiseAJourEnCours = false;
  TDateTime FDateFinBlacklistage = 0;
  bool FDrapeauClient = false;
  TRef<TQsClientDonnees> FClient;
  TRef<TImplInfosBasePublieeServeur> FInfosBasePubliee;
};

}  // namespace calvane
