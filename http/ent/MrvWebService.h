#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/serialisation/InfoType.h"
#include "http/ent/InvocateurSoapSvcW.h"
#include "http/ent/QsHttpSrv.h"

namespace calvane {

// The public SOAP web service that gives ENT portals without CAS the first pages of the web
// spaces, on a port of its own: address check, HTTP Digest (MD5, qop "auth") or Basic
// authentication of the portal, WSDL document, and the SOAP call itself. Main thread only.

enum class TypeAuthentification : uint8_t { AuthAucune, AuthBasic, AuthDigest };

enum class TypeEtatIdentification : uint8_t { IdentDemandeFaite, IdentDemandeResolu };

enum class TypeResultAuthentification : uint8_t {
  AuthResOK,
  AuthResIdentInconnu,
  AuthResAlgorithmInconnu,
  AuthResRepEchec,
  AuthResNonceInconnuResolu,
  AuthResNonceInconnuNonResolu,
  AuthResOpaqueDiff,
  AuthResErrCountNonce,
  AuthResManqueContentLength,
};

// One Digest challenge. Heure holds the date too, so that a challenge made before midnight
// ages like any other.
struct TypeDemandeAuthentification {
  std::string Nonce;
  std::string Opaque;
  TDateTime Heure = 0;
  uint32_t NonceCount = 1;
  TypeEtatIdentification EtatConnexion = TypeEtatIdentification::IdentDemandeFaite;
};

// The challenges sent, by nonce, with the order "unanswered first, then oldest".
class TXiDemandeAuthentification {
 public:
  TypeDemandeAuthentification* Chercher(const std::string& ANonce);
  void Ajouter(const TypeDemandeAuthentification& ADemande) { FLignes[ADemande.Nonce] = ADemande; }
  void Supprimer(const std::string& ANonce) { FLignes.erase(ANonce); }
  size_t Nombre() const { return FLignes.size(); }
  // The nonces in text order.
  std::vector<std::string> Nonces() const;
  // The first row by state then Heure; null when empty.
  const TypeDemandeAuthentification* PremierParEtatEtHeure() const;

 private:
  std::map<std::string, TypeDemandeAuthentification> FLignes;
};

// The connection of the service: its answers, its event-journal line and its traces.
class TSvcWConnexion : public TQsHttpConnection {
 public:
  using TQsHttpConnection::TQsHttpConnection;

  // The release text shown in the traces.
  virtual std::string TexteRelease() { return {}; }
  virtual bool TracesActives() { return false; }

  void RepondreOK(std::string AContenu, const std::string& ATypeContenu);
  void RepondreRequeteInvalide(TypeResultAuthentification ARaison);
  void RepondreRefus(const std::string& AMessage);
  void DemanderBasic(const std::string& ARealm);
  void DemanderDigest(const std::string& ARealm, const std::string& ANonce,
                      TypeResultAuthentification ARaison, const std::string& AOpaque);
  void RepondreFauteSoap(const std::string& AMessage);

  // One line of the "EvenementsENTSansCAS" journal for this request.
  void Journaliser(const std::string& AMessage);
  // One entry of the "TracesWeb" journal, when the traces are on.
  void Tracer(bool AEntree, const std::string& ATexte);

  int32_t DernierStatut = 0;
  std::string RaisonRequeteInvalide;
  std::string SoapAction;
  std::string Corps;
  bool CorpsTraite = false;

 private:
  void Repondre(const std::string& ATexte, int32_t AStatut, const std::string& AMessage);
};

class TWebServiceAuthentification {
 public:
  // Ages in days beyond which a challenge goes (just under 30 seconds unanswered, 10 minutes
  // answered), the nonce count beyond which an answered one goes, and the rows kept.
  static constexpr double KAgeMaxDemandeFaite = 0.00034722;
  static constexpr double KAgeMaxDemandeResolue = 0.0069444;
  static constexpr uint32_t KNonceCountMax = 1000;
  static constexpr size_t KNombreMaxDemandes = 50;

  TWebServiceAuthentification(std::string AIdentifiant, TypeMotDePasseChiffre AMotDePasse,
                              std::string ARealm, TypeAuthentification ATypeAuthentification);

  const std::string& Identifiant() const { return FIdentifiant; }
  void SetIdentifiant(std::string AValeur) { FIdentifiant = std::move(AValeur); }
  const TypeMotDePasseChiffre& MotDePasse() const { return FMotDePasse; }
  void SetMotDePasse(TypeMotDePasseChiffre AValeur) { FMotDePasse = std::move(AValeur); }
  const std::string& Realm() const { return FRealm; }
  TypeAuthentification Genre() const { return FTypeAuthentification; }
  // Null unless Digest.
  TXiDemandeAuthentification* TableDemandeAuthentification() { return FTable.get(); }

  bool AuthentificationNecessaire() const {
    return FTypeAuthentification != TypeAuthentification::AuthAucune;
  }
  TypeResultAuthentification VerifieAuthentification(TSvcWConnexion& AConnexion);
  void DemandeAuthentification(TSvcWConnexion& AConnexion,
                               TypeResultAuthentification ARaisonDeLaDemande);

  // The checks on the value of an "Authorization" line.
  TypeResultAuthentification VerifierDigest(const std::string& AAutorisation);
  TypeResultAuthentification VerifierBasic(const std::string& AAutorisation);
  // Draws a challenge and keeps it; gives its nonce and opaque.
  void NouvelleDemande(std::string& ANonce, std::string& AOpaque);
  void NettoyerTable();

  // The present local moment; tests give their own.
  std::function<TDateTime()> Maintenant;

 private:
  std::string FIdentifiant;
  TypeMotDePasseChiffre FMotDePasse;
  TypeAuthentification FTypeAuthentification;
  std::string FRealm;
  std::unique_ptr<TXiDemandeAuthentification> FTable;
};

// The value of a parameter of a Digest answer: after the first occurrence of the key, up to
// the closing double quote when the value opens with one, else up to the next ",". Empty when
// the key or the terminator is missing.
std::string ParametreDigest(const std::string& AValeur, const std::string& ACle);
// MD5 of the text's UTF-8 bytes as 32 lower-case hexadecimal digits.
std::string Md5Hexa(const std::string& ATexte);

class TCvlWebService {
 public:
  using TFabriqueConnexion = std::function<std::unique_ptr<TSvcWConnexion>(
      TQsHttpServer&, uint64_t, const TypeInfosConnexionTcp&)>;

  // Bodies above this size are refused before they are read.
  static constexpr int64_t KTailleMaxCorps = int64_t{1} << 20;

  // A null factory makes plain TSvcWConnexion connections.
  TCvlWebService(std::unique_ptr<TQsHttpServer> AServeurHttp, IInvocateurSoapSvcW* AInvocateur,
                 std::string APort, std::string AAdresseIpEntrante,
                 TFabriqueConnexion AConnectionClass, std::string ARessourceWSDL,
                 std::string ARessourceHTML,
                 std::unique_ptr<TWebServiceAuthentification> AAuthentification);
  ~TCvlWebService();

  const std::string& Port() const { return FPort; }
  void SetPort(const std::string& APort);
  const std::string& AdresseIpEntrante() const { return FAdresseIpEntrante; }
  void SetAdresseIpEntrante(std::string AValeur) { FAdresseIpEntrante = std::move(AValeur); }
  std::string Identifiant() const;
  void SetIdentifiant(const std::string& AValeur);
  TypeMotDePasseChiffre MotDePasse() const;
  void SetMotDePasse(const TypeMotDePasseChiffre& AValeur);
  bool Actif() const { return FActif; }
  void SetActif(bool AValeur) { FActif = AValeur; }
  TWebServiceAuthentification* Authentification() { return FAuthentification.get(); }
  void SetAuthentification(std::unique_ptr<TWebServiceAuthentification> AValeur) {
    FAuthentification = std::move(AValeur);
  }
  TQsHttpServer& ServeurHttp() { return *FServeurHttp; }
  bool EnEcoute() const { return FServeurHTTPEnEcoute; }

  // Loads the WSDL and HTML documents from their resources and listens; raises when the port
  // cannot be listened on.
  void DemarrerServeur();
  void ArreterServeur();

 private:
  TypeSuiteGet SurGet(TSvcWConnexion& AConnexion);
  void SurPost(TSvcWConnexion& AConnexion);
  void SurDonneesPostees(TSvcWConnexion& AConnexion);
  void AppelerSoap(TSvcWConnexion& AConnexion);
  bool AdresseAutorisee(TSvcWConnexion& AConnexion);

  bool FServeurHTTPEnEcoute = false;
  bool FActif = false;
  std::string FPort;
  std::string FAdresseIpEntrante;
  std::unique_ptr<TQsHttpServer> FServeurHttp;
  IInvocateurSoapSvcW* FInvocateur;
  std::string FRessourceWSDL;
  std::string FDocumentWSDL;
  std::string FRessourceHTML;
  std::string FDocumentHTML;
  std::unique_ptr<TWebServiceAuthentification> FAuthentification;
};

}  // namespace calvane
