/*
 * Declares the interface through which the connection's settings and session dates are shared, and
 * the in-memory object that holds them. Most members are plain values, stored as given and
 * independent of each other: a new address or login leaves the session flag and its dates alone.
 * The session part has an order: SetSessionEtablie(true) starts the dates, NoterActivite moves the
 * last one, and PeutSeReconnecter reads them. Nothing is written to disk and no lock is taken
 * here.
 */
#pragma once

// What the connection machine knows of its data server and of its session:
// address, port, credentials, and the dates that decide when a lost session
// may be taken up again. Published in the interface registry by its owner.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/serialisation/Version.h"
#include "transport/communication/CommunicationTcp.h"

namespace calvane {

// The getters answer by value, so changing an answer has no effect on the stored information until
// it is passed back to the matching setter.
struct IInformationsMachineAEtats : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{520D4B9E-8ED5-41BF-B4BA-B8D53FADC4E8}");
  virtual std::string GetAdresse() = 0;
  virtual void SetAdresse(const std::string& AValeur) = 0;
  virtual std::string GetPort() = 0;
  virtual void SetPort(const std::string& AValeur) = 0;
  virtual TypeVersion GetVersion() = 0;
  virtual void SetVersion(const TypeVersion& AValeur) = 0;
  virtual TypeModeDeLogin GetModeLogin() = 0;
  virtual void SetModeLogin(TypeModeDeLogin AValeur) = 0;
  virtual TypeLoginChiffre GetLogin() = 0;
  virtual void SetLogin(const TypeLoginChiffre& AValeur) = 0;
  virtual TypeLoginChiffre GetLoginEtendu() = 0;
  virtual void SetLoginEtendu(const TypeLoginChiffre& AValeur) = 0;
  virtual TypeMotDePasseChiffre GetMotDePasse() = 0;
  virtual void SetMotDePasse(const TypeMotDePasseChiffre& AValeur) = 0;
  virtual TypeMotDePasseChiffre GetMotDePasseEtendu() = 0;
  virtual void SetMotDePasseEtendu(const TypeMotDePasseChiffre& AValeur) = 0;
  virtual uint8_t GetOctetProprietaire() = 0;
  virtual void SetOctetProprietaire(uint8_t AValeur) = 0;
  virtual std::string GetTexteProprietaire() = 0;
  virtual void SetTexteProprietaire(const std::string& AValeur) = 0;
  virtual bool GetSessionEtablie() = 0;
  // Passing true always restarts the session dates, even when a session is already established.
  // Passing false only lowers the flag.
  virtual void SetSessionEtablie(bool AValeur) = 0;
  // Durations in minutes, fractional.
  virtual bool PeutSeReconnecter(bool AAttenteProportionnelle, double ADelaiInactivite,
                                 double ADureeMax) = 0;
  // Ignored while no session is established, so activity before the login does not count.
  virtual void NoterActivite() = 0;
  virtual bool GetIndicateur() = 0;
  virtual void SetIndicateur(bool AValeur) = 0;
};

// The setters check nothing: an empty address or a port that is not a number is kept as it is, and
// the reader must deal with it.
class TInformationsMachineAEtats : public TObjetInterfacable,
                                   public virtual IInformationsMachineAEtats {
  CALVANE_CLASSE(TInformationsMachineAEtats, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IInformationsMachineAEtats)

 public:
  using TypeHorloge = std::function<TDateTime()>;
  // Without a clock, the local time.
  explicit TInformationsMachineAEtats(TypeHorloge AHorloge = {});

  std::string GetAdresse() override { return FAdresse; }
  void SetAdresse(const std::string& AValeur) override { FAdresse = AValeur; }
  // The port is kept as text; whoever needs a number converts it.
  std::string GetPort() override { return FPort; }
  void SetPort(const std::string& AValeur) override { FPort = AValeur; }
  TypeVersion GetVersion() override { return FVersion; }
  void SetVersion(const TypeVersion& AValeur) override { FVersion = AValeur; }
  TypeModeDeLogin GetModeLogin() override { return FModeLogin; }
  void SetModeLogin(TypeModeDeLogin AValeur) override { FModeLogin = AValeur; }
  TypeLoginChiffre GetLogin() override { return FLogin; }
  void SetLogin(const TypeLoginChiffre& AValeur) override { FLogin = AValeur; }
  TypeLoginChiffre GetLoginEtendu() override { return FLoginEtendu; }
  void SetLoginEtendu(const TypeLoginChiffre& AValeur) override { FLoginEtendu = AValeur; }
  TypeMotDePasseChiffre GetMotDePasse() override { return FMotDePasse; }
  void SetMotDePasse(const TypeMotDePasseChiffre& AValeur) override { FMotDePasse = AValeur; }
  TypeMotDePasseChiffre GetMotDePasseEtendu() override { return FMotDePasseEtendu; }
  void SetMotDePasseEtendu(const TypeMotDePasseChiffre& AValeur) override {
    FMotDePasseEtendu = AValeur;
  }
  uint8_t GetOctetProprietaire() override { return FOctetProprietaire; }
  void SetOctetProprietaire(uint8_t AValeur) override { FOctetProprietaire = AValeur; }
  std::string GetTexteProprietaire() override { return FTexteProprietaire; }
  void SetTexteProprietaire(const std::string& AValeur) override { FTexteProprietaire = AValeur; }
  bool GetSessionEtablie() override { return FSessionEtablie; }
  void SetSessionEtablie(bool AValeur) override;
  // Not a pure question: when ADureeMax is exceeded it also lowers the session flag, so
  // GetSessionEtablie may answer differently afterwards. A limit or delay of zero or less is not
  // applied.
  bool PeutSeReconnecter(bool AAttenteProportionnelle, double ADelaiInactivite,
                         double ADureeMax) override;
  void NoterActivite() override;
  bool GetIndicateur() override { return FIndicateur; }
  void SetIndicateur(bool AValeur) override { FIndicateur = AValeur; }

 private:
  // Never empty once the constructor has run. Passing another clock lets the durations be driven
  // without waiting for real time.
  TypeHorloge FHorloge;
  std::string FAdresse;
  std::string FPort;
  TypeVersion FVersion;
  TypeModeDeLogin FModeLogin = TypeModeDeLogin::ML_ModeAdministratif;
  TypeLoginChiffre FLogin;
  TypeMotDePasseChiffre FMotDePasse;
  TypeLoginChiffre FLoginEtendu;
  TypeMotDePasseChiffre FMotDePasseEtendu;
  uint8_t FOctetProprietaire = 0;
  std::string FTexteProprietaire;
  // While false, PeutSeReconnecter answers false whatever the dates say.
  bool FSessionEtablie = false;
  // Starts at true, unlike the session flag; no method of this class reads it apart from its
  // getter.
  bool FIndicateur = true;
  // The start of the current session, in days. It stays 0 until a first session is established and
  // keeps its old value after the session is closed.
  TDateTime FDebutSession = 0;
  // Equal to FDebutSession until an activity is noted, so the session's active duration is then 0.
  TDateTime FDerniereActivite = 0;
  // Tells a session without activity from one that has some: without it, a fixed delay would also
  // hold back a session in which nothing was ever noted.
  bool FActiviteNotee = false;
};

// The registered information; null when none is.
inline TRef<IInformationsMachineAEtats> InformationsMachineAEtats() {
  // Looked up again at each call, so the answer follows a registration or a removal; test it for
  // null before use.
  return TSingletonDictionnaireExtensions::Extension<IInformationsMachineAEtats>();
}

}  // namespace calvane
