#pragma once

#include <functional>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "platform/threads/Mutex.h"
#include "sessions/liveedu/InfosLiveEdu.h"
#include "shared/internet/Certificat.h"

namespace calvane {

enum TypeUrlLive : uint8_t { UL_Outlook = 0, UL_SkyDrive = 1, UL_OfficeLive = 2 };

// The request's data object: the user's Live ID in, the composed address out.
class TObjetLiveEdu {
 public:
  virtual ~TObjetLiveEdu() = default;
  std::string FURL;
  std::string FWindowsLiveID;
};

// The outcome of one request for a connection address: the address or the error, and the data
// object it was made for.
class TInfosDemandeUrlConnexion {
 public:
  explicit TInfosDemandeUrlConnexion(std::shared_ptr<TObjetLiveEdu> AObjet)
      : FObjet(std::move(AObjet)) {}
  std::string GetUrl() const;
  void SetUrl(std::string AUrl);
  std::string GetErreur() const;
  void SetErreur(std::string AErreur);
  const std::shared_ptr<TObjetLiveEdu>& GetObjet() const { return FObjet; }

 private:
  mutable TMutex FVerrou;
  std::string FUrl CALVANE_GARDE_PAR(FVerrou);
  std::string FErreur CALVANE_GARDE_PAR(FVerrou);
  std::shared_ptr<TObjetLiveEdu> FObjet;
};

// The identity provider's addresses, left to the installation: the credential service, the
// sign-in page, the three target services and the namespaces' host.
struct TReglagesLiveEdu {
  std::string HoteServiceJetons = "https://api.login.live.com";
  std::string HoteConnexion = "https://login.live.com";
  std::string AdresseOutlook = "https://outlook.com/edu";
  std::string AdresseSkyDrive = "http://skydrive.live.com/home.aspx?provision=1";
  std::string AdresseOfficeLive = "http://office.live.com/";
  std::string HoteEspacesDeNoms = "http://schemas.microsoft.com";
};

// One answer of the credential service: status and body.
struct TypeReponseLiveEdu {
  std::string Statut;
  std::string Corps;
};
// POSTs the document to the address with the header lines and the client certificate (its PEM
// text with the key); runs on the request's own thread.
using TypeEchangeLiveEdu = std::function<TypeReponseLiveEdu(
    const std::string& AUrl, const std::string& ADocument, const std::string& AEntetes,
    const std::string& ACertificatPem)>;

// Single sign-on into the identity provider's services: a one-time sign-in token obtained from
// the credential service with the school's client certificate, on a thread of its own; the
// outcome comes back on the main thread into the request's data object. The certificate is
// chosen on the main thread (the store's objects live there); only plain texts go to the
// thread.
class TGestionSSOLiveEduServeurHttp {
 public:
  // AEchange null: over the outgoing HTTP client. AMagasin null: the store "MY" of the machine.
  // AReglages: the provider's addresses.
  TGestionSSOLiveEduServeurHttp(TRef<IInfosLiveEdu> AInfos, TypeEchangeLiveEdu AEchange = nullptr,
                                TRef<IMagasinCertificats> AMagasin = nullptr,
                                TReglagesLiveEdu AReglages = {});
  ~TGestionSSOLiveEduServeurHttp();

  // Returns at once; AFin runs on the main thread with the outcome once the exchange is over.
  void DemanderUrlConnexion(TypeUrlLive ATypeUrlLive, std::shared_ptr<TObjetLiveEdu> AObjet,
                            std::function<void(TInfosDemandeUrlConnexion&)> AFin = nullptr);
  // Main thread: the data object receives the address (empty after a failure).
  static void TerminerDemandeUrlConnexion(TInfosDemandeUrlConnexion& AInfos);

  // The pieces of the exchange.
  static std::string DocumentDemandeSLT(const TReglagesLiveEdu& AReglages, const std::string& ALCID,
                                        const std::string& ACodeSiteID,
                                        const std::string& AWindowsLiveID);
  // The token of a credential-service answer; raises with the answer text (status not 200),
  // the SOAP fault's text, or the whole answer when it holds neither.
  static std::string LireSLT(const TReglagesLiveEdu& AReglages, const TypeReponseLiveEdu& AReponse);
  // By thumbprint when one is set (nothing else is tried), else by the Live ID's domain;
  // raises "Certificat Live@Edu introuvable".
  static TRef<ICertificat> ChoisirCertificat(IMagasinCertificats& AMagasin,
                                             const std::string& AEmpreinte,
                                             const std::string& AWindowsLiveID);
  // Every value is percent-encoded into the query.
  static std::string ConstruireUrlConnexion(const TReglagesLiveEdu& AReglages,
                                            TypeUrlLive ATypeUrlLive,
                                            const std::string& ACodeSiteID,
                                            const std::string& ASLT);

  // Waits for the running exchanges (for the tests and the shutdown).
  void AttendreDemandes();
  // The requests AttendreDemandes still waits for.
  int DemandesEnCours() const;

 private:
  struct TEtat;
  TRef<IInfosLiveEdu> FInfos;
  TRef<IMagasinCertificats> FMagasin;
  std::shared_ptr<TEtat> FEtat;
};

}  // namespace calvane
