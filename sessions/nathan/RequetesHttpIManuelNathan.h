#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/texte/ChaineRessource.h"
#include "http/nathan/I_AnalyseRequeteNathan.h"
#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TBaseXi;
class TInfosDemandeUrlConnexion;
class TUtilitaireHttpDialogueServeur;

inline constexpr TChaineRessource kSNathanConnexionImpossible{"Nathan_SConnexionImpossible", 91510,
                                                              "Connexion à Nathan impossible."};
inline constexpr TChaineRessource kSNathanConnexionDejaEnCours{
    "Nathan_SConnexionDejaEnCours", 91511, "Une connexion est déjà en cours"};
inline constexpr TChaineRessource kSNathanErreurConnexion{"Nathan_SErreurConnexion", 91512,
                                                          "Erreur connexion Nathan"};
inline constexpr TChaineRessource kSNathanIdentifiantsRefuses{
    "Nathan_SIdentifiantsRefuses", 91513,
    "Impossible de se connecter avec ces identifiants.\r\nVeuillez contacter Nathan"};
inline constexpr TChaineRessource kSNathanModeConsultation{
    "Nathan_SModeConsultation", 91514, "La connexion Nathan est impossible en mode consultation"};

// The exchanges with the publisher that the web requests start, and what they read of the
// base. The server's own runs them on secondary threads; their outcome lands in the holder or
// the report given. Main thread.
struct IEchangesIManuelNathan : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{4B9E27D1-6A3C-4F85-9E02-B7C41D8A53F6}");
  // The sign-on: AUtilisateur is a teacher naming a textbook by AEAN, or (AParentsEleves) a
  // pupil. Raises, with nothing started, when it cannot start.
  virtual void DemanderSSO(std::shared_ptr<TInfosDemandeUrlConnexion> AInfos,
                           uint32_t ANumeroSession, const std::string& AEAN, uint32_t AUtilisateur,
                           bool AParentsEleves) = 0;
  // The identification of a teacher with his login and password at the publisher.
  virtual void DemanderIdentification(TRef<ICompteRenduTraitementDecale> ACompteRendu,
                                      uint32_t ANumeroSession, uint32_t AProfesseur,
                                      const std::string& AMotDePasse,
                                      const std::string& ALogin) = 0;
  // The teacher's row holds a publisher identifier.
  virtual bool PossedeIDNathan(uint32_t AProfesseur) = 0;

 protected:
  ~IEchangesIManuelNathan() = default;
};

// Tells the session of that number, when it is still open, the address to open or the error.
using TypeNotificationSessionNathan =
    std::function<void(uint32_t ANumeroSession, const std::string& AValeur, bool AErreur)>;

// The exchanges of the server: the sign-on and identification services over the school base,
// the identifier recorded through the data server's dialogue of the registry. The services
// may outlive the registry: once forgotten, the base and the dialogue are no longer reached.
class TEchangesIManuelNathanServeur : public TObjetInterfacable,
                                      public virtual IEchangesIManuelNathan,
                                      public virtual IAnalyseRequeteNathan {
  CALVANE_CLASSE(TEchangesIManuelNathanServeur, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IEchangesIManuelNathan, IAnalyseRequeteNathan)

 public:
  TEchangesIManuelNathanServeur(TBaseXi& ABase, TUtilitaireHttpDialogueServeur& ADialogue,
                                TGestionnaireInvocateursMultiples* AInvocateurs,
                                TypeNotificationSessionNathan ANotification);
  // The registry goes: nothing of it is reached any more.
  void Oublier();

  // IEchangesIManuelNathan
  void DemanderSSO(std::shared_ptr<TInfosDemandeUrlConnexion> AInfos, uint32_t ANumeroSession,
                   const std::string& AEAN, uint32_t AUtilisateur, bool AParentsEleves) override;
  void DemanderIdentification(TRef<ICompteRenduTraitementDecale> ACompteRendu,
                              uint32_t ANumeroSession, uint32_t AProfesseur,
                              const std::string& AMotDePasse, const std::string& ALogin) override;
  bool PossedeIDNathan(uint32_t AProfesseur) override;

  // IAnalyseRequeteNathan
  TBaseXi* GetBaseXi() override { return FBase; }
  TGestionnaireInvocateursMultiples* GetInvocateursApplication() override { return FInvocateurs; }
  bool ModifierIDNathan(uint32_t ANumeroSession, const std::string& AIdNathan,
                        TRef<ICompteRenduTraitementDecale> ACompteRendu, uint32_t ANumeroProfesseur,
                        bool& ABufferSaisie) override;

 private:
  TBaseXi* FBase;
  TUtilitaireHttpDialogueServeur* FDialogue;
  TGestionnaireInvocateursMultiples* FInvocateurs;
  // Shared with the sign-on services, which may answer after the registry has gone.
  std::shared_ptr<TypeNotificationSessionNathan> FNotification;
};

// What the three requests of the publisher share: the operation in progress of the session
// for the request's class, the waiting reply and the error reply.
class TRequeteHttpIManuelNathan : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpIManuelNathan, TRequeteHttpConsultation)

 public:
  // A poll whose waiting has lasted longer ends the operation with an error.
  static constexpr int64_t KAttenteMaxS = 300;

  TRequeteHttpIManuelNathan(IBaseScolaireEspaces* ABase, TRef<IEchangesIManuelNathan> AEchanges);

 protected:
  IEchangesIManuelNathan& Echanges() { return *FEchanges; }
  TRef<IInterface> OperationEnCours(TParametresHttpConsultation& AParametres) const;
  void EnregistrerOperation(TParametresHttpConsultation& AParametres, TRef<IInterface> AOperation);
  void OublierOperation(TParametresHttpConsultation& AParametres) const;
  // The waiting reply: a poll gets back its own waiting signature, a first call a new one
  // (without blocking the page, polled after ADelai seconds, dated from the call; with
  // ADeserialisation the client reads the reply's data before it polls).
  static void RepondreAttente(TParametresHttpConsultation& AParametres, int64_t ADelai,
                              bool ADeserialisation = false);
  static void RepondreErreur(TParametresHttpConsultation& AParametres, const std::string& AMessage);
  // The teacher has a publisher identifier, or the option "DesactiverIdNathan" makes every
  // teacher count as having one.
  bool ExisteIdNathan(TParametresHttpConsultation& AParametres);

 private:
  TRef<IEchangesIManuelNathan> FEchanges;
};

// "ConnexionNathan": a teacher gives his login and password at the publisher once, so that
// the data server records his publisher identifier; the browser polls for the outcome.
class TRequeteHttpConnexionNathan : public TRequeteHttpIManuelNathan {
  CALVANE_CLASSE(TRequeteHttpConnexionNathan, TRequeteHttpIManuelNathan)

 public:
  using TRequeteHttpIManuelNathan::TRequeteHttpIManuelNathan;
  void Traiter(TParametresHttpConsultation& AParametres) override;
  void TraiterAttente(TParametresHttpConsultation& AParametres) override;
};

// "SSONathan": the address that opens the publisher's site signed on, for a teacher's
// textbook ("EAN") or for the pupil's shelf; the browser polls for it (the address also comes
// by the polling channel).
class TRequeteHttpSSONathan : public TRequeteHttpIManuelNathan {
  CALVANE_CLASSE(TRequeteHttpSSONathan, TRequeteHttpIManuelNathan)

 public:
  using TRequeteHttpIManuelNathan::TRequeteHttpIManuelNathan;
  void Traiter(TParametresHttpConsultation& AParametres) override;
  void TraiterAttente(TParametresHttpConsultation& AParametres) override;
};

// "ExisteIdNathan": whether the teacher has a publisher identifier (always, under the option
// "DesactiverIdNathan"); with "avecRepetition" the browser polls until he has one.
class TRequeteHttpExisteIdNathan : public TRequeteHttpIManuelNathan {
  CALVANE_CLASSE(TRequeteHttpExisteIdNathan, TRequeteHttpIManuelNathan)

 public:
  using TRequeteHttpIManuelNathan::TRequeteHttpIManuelNathan;
  void Traiter(TParametresHttpConsultation& AParametres) override;
  void TraiterAttente(TParametresHttpConsultation& AParametres) override;
};

}  // namespace calvane
