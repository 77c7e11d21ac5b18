#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/invocation/ImplServiceGestionProxies.h"
#include "platform/crypto/ChiffreurAES128.h"
#include "shared/communication/InterlocuteurDistant.h"
#include "shared/communication/RuzInvocateurService.h"
#include "shared/communication/ServiceCommunicationCanaux.h"

namespace calvane {

// Channel message: a 36-byte header (kind 3, flags, call number, payload length
// L, all 32-bit little-endian; a direction byte, 0 request, 1 reply; the
// sender's 16-byte identifier; three zero bytes) then the L enciphered bytes.
inline constexpr uint32_t kGenreMessageCanal = 3;
inline constexpr size_t kTailleEnteteMessageCanal = 36;
// The payload is enciphered with the fixed key; a receiver accepts it only for
// a method that itself carries this authorisation.
inline constexpr uint32_t kFlagCleFixe = 256;
// The caller's wait goes on while the application is terminating.
inline constexpr uint32_t kFlagAttenteFinApplication = 1u << 30;
// Negotiated closing: the receiver runs the request, sends no reply and closes.
inline constexpr uint32_t kFlagFermetureNegociee = 1u << 31;

TOctets ConstruireMessageCanal(uint32_t AFlags, int32_t ANumeroAppel, uint8_t ADirection,
                               const TGUID& AIdentifiant, const TOctets& APayload);
// At least 36 bytes, kind 3, a total length of L + 36 and a direction of 0 or 1.
bool MessageCanalCorrect(const TOctets& AMessage);
uint32_t FlagsMessageCanal(const TOctets& AMessage);
int32_t NumeroAppelMessageCanal(const TOctets& AMessage);
uint8_t DirectionMessageCanal(const TOctets& AMessage);

#define CALVANE_METHODES_IAbonneInterlocuteurServiceCommunication(M)                         \
  M(void, SurConnexion, (TRef<IInterlocuteur>, AInterlocuteur))                              \
  M(void, SurDeconnexion, (TRef<IInterlocuteur>, AInterlocuteur))                            \
  M(void, SurTrace, (const std::string&, AMessage))                                          \
  M(void, SurErreur, (TRef<IInterlocuteur>, AInterlocuteur), (const std::string&, AMessage)) \
  M(void, SurDebutAttenteAppelSynchrone, (TRef<IInterlocuteur>, AInterlocuteur),             \
    (int32_t, ANumeroAppel))                                                                 \
  M(void, SurFinAttenteAppelSynchrone, (TRef<IInterlocuteur>, AInterlocuteur),               \
    (int32_t, ANumeroAppel))
CALVANE_INTERFACE_INVOCABLE(IAbonneInterlocuteurServiceCommunication, ::calvane::IInterface,
                            "{85F8048C-51BB-4A70-8515-778CF16A2E98}",
                            CALVANE_METHODES_IAbonneInterlocuteurServiceCommunication);

// Asks the synchronous call of that number to stop waiting.
struct IDemandeInterruptionAppelSynchrone : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{D0B37AA6-E3C4-42A6-82A2-0B6F8BD3B6AB}");
  virtual int32_t NumeroAppel() = 0;
  virtual std::string Message() = 0;
};

class TDemandeInterruptionAppelSynchrone : public TObjetInterfacable,
                                           public virtual IDemandeInterruptionAppelSynchrone {
  CALVANE_CLASSE(TDemandeInterruptionAppelSynchrone, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IDemandeInterruptionAppelSynchrone)

 public:
  TDemandeInterruptionAppelSynchrone(int32_t ANumeroAppel, std::string AMessage)
      : FNumeroAppel(ANumeroAppel), FMessage(std::move(AMessage)) {}
  int32_t NumeroAppel() override { return FNumeroAppel; }
  std::string Message() override { return FMessage; }

 private:
  int32_t FNumeroAppel;
  std::string FMessage;
};

// What a local interlocutor and its remote interlocutors share: the service,
// the application's subscribers and the two ciphers.
class TDonneesPartageesInterlocuteursServiceCommunication : public TObjetInterfacable {
  CALVANE_CLASSE(TDonneesPartageesInterlocuteursServiceCommunication, TObjetInterfacable)

 public:
  TDonneesPartageesInterlocuteursServiceCommunication(uint32_t ATypeDeClient,
                                                      const TGUID& AIdentifiant,
                                                      std::shared_ptr<TPointDAttacheTubes> APoint);
  ~TDonneesPartageesInterlocuteursServiceCommunication() override;

  uint32_t TypeDeClient() const { return FTypeDeClient; }
  const TGUID& Identifiant() const { return FIdentifiant; }
  TServiceCommunication& ServiceCommunication() { return *FService; }
  const TRef<IInvocateurMultipleInterface>& Abonnes() const { return FAbonnes; }
  TRef<IAbonneInterlocuteurServiceCommunication> Diffuseur() {
    return FAbonnes->Invocateur<IAbonneInterlocuteurServiceCommunication>();
  }
  // A random session key is made first when there is none.
  TChiffreurAES128::TypeCle GetCleChiffrement();
  void SetCleChiffrement(const TChiffreurAES128::TypeCle& ACle);
  void OublierCle() { FChiffreurSession.reset(); }
  // The fixed key with kFlagCleFixe, else the session key: without one,
  // "Clé de chiffrement non définie.".
  TOctets Chiffrer(const TOctets& ADonnees, uint32_t AFlags);
  TOctets Dechiffrer(const TOctets& ADonnees, uint32_t AFlags);

 private:
  const TChiffreurAES128& Chiffreur(uint32_t AFlags);

  uint32_t FTypeDeClient;
  TGUID FIdentifiant;
  std::unique_ptr<TServiceCommunication> FService;
  TRef<IInvocateurMultipleInterface> FAbonnes;
  std::unique_ptr<TChiffreurAES128> FChiffreurSession;
  TChiffreurAES128 FChiffreurFixe;
};

struct IInterlocuteurDistantServiceCommunication : virtual IInterlocuteur {
  static constexpr TGUID IID = TGUID::Depuis("{2397F6BE-D2DF-420E-B056-98091E060193}");
  // The waiting call of that number ends with EAbort carrying AMessage.
  virtual void InterrompreAppelSynchrone(int32_t ANumeroAppel, const std::string& AMessage) = 0;
};

struct IInterlocuteurLocalServiceCommunication : virtual IInterlocuteur {
  static constexpr TGUID IID = TGUID::Depuis("{47DFFC92-B630-4884-9F1D-CB349BDBCF35}");
  virtual TRef<IInvocateurMultipleInterface> Abonnes() = 0;
  virtual bool GetActif() = 0;
  virtual void SetActif(bool AActif) = 0;
  virtual std::vector<TRef<IInterlocuteur>> TableauInterlocuteurs() = 0;
  virtual TChiffreurAES128::TypeCle GetCleChiffrement() = 0;
  virtual void SetCleChiffrement(const TChiffreurAES128::TypeCle& ACle) = 0;
  virtual void AbonnerServiceCommunication(const TRef<IAbonneServiceCommunication>& AAbonne) = 0;
  virtual void DesabonnerServiceCommunication(const TRef<IAbonneServiceCommunication>& AAbonne) = 0;
  virtual void Attendre(const TRef<IParamAppelSynchroneServiceCommunication>& AParam,
                        uint32_t ATimeout, bool AIgnorerFinApplication) = 0;
  virtual void Demarrer() = 0;
  virtual void OublierCle() = 0;
  virtual TServiceCommunication& ServiceCommunication() = 0;
};

class TInterlocuteurLocalServiceCommunication;

// The peer of one channel: fetches the peer's proxies when the channel opens,
// sends calls as enciphered channel messages and waits for their replies, runs
// the peer's calls, and closes the channel on any protocol error.
class TInterlocuteurDistantServiceCommunication
    : public TInterlocuteurDistant,
      public virtual IInterlocuteurDistantServiceCommunication,
      public virtual IAbonneServiceCommunication {
  CALVANE_CLASSE(TInterlocuteurDistantServiceCommunication, TInterlocuteurDistant)
  CALVANE_INTERFACES(TInterlocuteurDistant, IInterlocuteurDistantServiceCommunication,
                     IAbonneServiceCommunication)

 public:
  TInterlocuteurDistantServiceCommunication(
      TInterlocuteurLocalServiceCommunication& ALocal,
      TRef<TDonneesPartageesInterlocuteursServiceCommunication> ADonnees, TypeCanal ACanal);
  ~TInterlocuteurDistantServiceCommunication() override;

  // Subscribes, fetches the peer's proxies and associates its event proxies.
  void Connecter();
  void Deconnecter();
  TypeCanal Canal() const { return FCanal; }

  void Invoquer(const TGUID& ACleListe, const TGUID& AService, int32_t AMethode,
                TOctets& AParametres, TOctets& AAnnexes, TOctets& AResultat) override;
  void TransmettreDonnees(TOctets& ADonnees, uint32_t AFlags, TOctets& AReponse,
                          bool AAsynchrone) override;
  void InterrompreAppelSynchrone(int32_t ANumeroAppel, const std::string& AMessage) override;

  void SurDemarrage() override {}
  void SurOuvertureCanal(uint64_t) override {}
  void SurFermetureCanal(uint64_t ACanal) override;
  void SurEnvoiDonnees(uint64_t ACanal, int32_t ANumeroAppel) override;
  void SurReceptionDonnees(uint64_t ACanal, TOctets& ADonnees) override;
  void SurDiffusionParametre(uint64_t, TRef<IInterface>) override {}
  void SurTrace(const std::string&) override {}
  void SurErreur(uint64_t, const std::string&) override {}
  void SurArret() override {}

 private:
  void EnvoyerRequete(TOctets& ADonnees, uint32_t AFlags, int32_t ANumeroAppel);
  // Deciphers a request; a request under the fixed key is refused unless the
  // method it calls carries kFlagCleFixe itself.
  TOctets DechiffrerRequete(const TOctets& APayload, uint32_t AFlags);
  void FermerEtDeconnecter(const std::string& ARaison);

  TRef<TInterlocuteurLocalServiceCommunication> FLocal;
  TRef<TDonneesPartageesInterlocuteursServiceCommunication> FDonnees;
  TypeCanal FCanal;
  TRef<TRuzInvocateurService> FInvocateur;
};

// This process's interlocutor on one end point: one remote interlocutor per
// open channel.
class TInterlocuteurLocalServiceCommunication
    : public TInterlocuteur,
      public virtual IInterlocuteurLocalServiceCommunication,
      public virtual IAbonneServiceCommunication {
  CALVANE_CLASSE(TInterlocuteurLocalServiceCommunication, TInterlocuteur)
  CALVANE_INTERFACES(TInterlocuteur, IInterlocuteurLocalServiceCommunication,
                     IAbonneServiceCommunication)

 public:
  TInterlocuteurLocalServiceCommunication(int32_t AIdentifiant, const TGUID& AIdentifiantDonnees,
                                          uint32_t ATypeDeClient,
                                          std::shared_ptr<TPointDAttacheTubes> APointDAttache);
  ~TInterlocuteurLocalServiceCommunication() override;

  // Asynchronous: the call goes to every connected peer; synchronous: nothing.
  void InvoquerADistance(const TGUID& ACleListe, const TGUID& AService, int32_t AMethode,
                         TOctets& AParametres, TOctets& AAnnexes, uint32_t AFlags, bool AAsynchrone,
                         TOctets& AResultat) override;

  TRef<IInvocateurMultipleInterface> Abonnes() override { return FDonnees->Abonnes(); }
  bool GetActif() override { return FDonnees->ServiceCommunication().GetActif(); }
  void SetActif(bool AActif) override;
  std::vector<TRef<IInterlocuteur>> TableauInterlocuteurs() override;
  TChiffreurAES128::TypeCle GetCleChiffrement() override { return FDonnees->GetCleChiffrement(); }
  void SetCleChiffrement(const TChiffreurAES128::TypeCle& ACle) override {
    FDonnees->SetCleChiffrement(ACle);
  }
  void AbonnerServiceCommunication(const TRef<IAbonneServiceCommunication>& AAbonne) override;
  void DesabonnerServiceCommunication(const TRef<IAbonneServiceCommunication>& AAbonne) override;
  void Attendre(const TRef<IParamAppelSynchroneServiceCommunication>& AParam, uint32_t ATimeout,
                bool AIgnorerFinApplication) override {
    FDonnees->ServiceCommunication().Attendre(AParam, ATimeout, AIgnorerFinApplication);
  }
  void Demarrer() override;
  void OublierCle() override { FDonnees->OublierCle(); }
  TServiceCommunication& ServiceCommunication() override {
    return FDonnees->ServiceCommunication();
  }

  void SurDemarrage() override {}
  void SurOuvertureCanal(uint64_t ACanal) override;
  void SurFermetureCanal(uint64_t ACanal) override;
  void SurEnvoiDonnees(uint64_t, int32_t) override {}
  void SurReceptionDonnees(uint64_t, TOctets&) override {}
  void SurDiffusionParametre(uint64_t, TRef<IInterface>) override {}
  void SurTrace(const std::string& AMessage) override;
  void SurErreur(uint64_t ACanal, const std::string& AMessage) override;
  void SurArret() override;

 private:
  TRef<TDonneesPartageesInterlocuteursServiceCommunication> FDonnees;
  TRef<TServiceGestionProxies> FServiceProxies;
  std::map<TypeCanal, TRef<TInterlocuteurDistantServiceCommunication>> FCanaux;
};

// The local interlocutor of an end point, with the identifier
// {7ADC2E09-730C-4963-8A5E-92A1C1D75FB8}. The administration program passes 0
// and client type 128 with a client end point.
TRef<IInterlocuteurLocalServiceCommunication> CreerInterlocuteurLocalServiceCommunication(
    int32_t AIdentifiant, std::shared_ptr<TPointDAttacheTubes> APointDAttache,
    uint32_t ATypeDeClient);

// Declares the interface tables of this unit. Called once at start-up.
void EnregistrerInterlocuteurServiceCommunication();

}  // namespace calvane
