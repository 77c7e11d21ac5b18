/*
 * Builds an HTTP request from a client's server, port and session, runs it, and keeps the reply
 * for its caller. Options such as the client certificate and the time limits must be set before
 * Executer, which copies them into a plain request structure. With a waiter, the exchange runs on
 * a worker while the calling thread handles messages; without one, it blocks the caller. The
 * reply's fields are stored only after a successful exchange, and VerifierVersionHttpReponse may
 * then turn one particular proxy refusal into a clear message.
 */
#include "shared/internet/ClientHttp.h"

#include <algorithm>
#include <condition_variable>
#include <memory>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/Format.h"
#include "platform/certificats/CertificatX509.h"
#include "platform/crypto/EffacementSecret.h"
#include "platform/http/RequeteCurl.h"
#include "platform/threads/ExecuteurRequetesHttp.h"
#include "platform/threads/Mutex.h"
#include "shared/internet/Certificat.h"
#include "shared/internet/SessionWinHttp.h"
#include "shared/internet/Type_UrlDecomposee.h"

namespace calvane {

namespace {

// Texts of Entêtes shown in a message keep to a readable size.
constexpr size_t KTailleEntetesMessage = 4096;
// The client certificate has no private key.
constexpr uint32_t KErreurCertificatSansCle = 12185;

}  // namespace

TClientHttp::TClientHttp(TRef<IAttenteRetourAsynchrone> AAttente, std::string AServeur,
                         uint16_t APortTcp, std::optional<TypeSessionHttp> ASession)
    : FAttente(std::move(AAttente)),
      FServeur(std::move(AServeur)),
      FPortTcp(APortTcp),
      FSession(std::move(ASession)) {}

TRequeteHttp::TRequeteHttp(const TClientHttp& AClientHttp, std::string AMethode,
                           std::string AParamUrl, bool AHttps, bool APragmaNoCache,
                           std::string AVersionHttp)
    : FAttente(AClientHttp.Attente()),
      FSession(AClientHttp.Session()),
      FMethode(std::move(AMethode)),
      FVersionHttpAttendue(std::move(AVersionHttp)),
      FPragmaNoCache(APragmaNoCache) {
  std::string hote = AClientHttp.Serveur();
  // A literal IPv6 address needs brackets, or its colons would be confused with the one before the
  // port. Finding a colon also proves that the text is not empty, which front() requires.
  if (hote.find(':') != std::string::npos && hote.front() != '[') hote = "[" + hote + "]";
  // "etat" becomes "/etat"; an empty parameter adds nothing after the port.
  if (!AParamUrl.empty() && AParamUrl.front() != '/') AParamUrl.insert(0, "/");
  FUrl = std::string(AHttps ? "https://" : "http://") + hote + ":" +
         std::to_string(AClientHttp.PortTcp()) + AParamUrl;
}

TRequeteHttp::~TRequeteHttp() {
  // The PEM text contains the private key, so it is cleared before its memory is released.
  EffacerSecret(FCertificatClient);
}

void TRequeteHttp::AjouterCertificatClient(const TRef<ICertificat>& ACertificat) {
  const TCertificatX509* certificat = ACertificat ? ACertificat->GetContexte() : nullptr;
  // A null reference, an empty object and a certificate without a key all raise the same code. The
  // test comes first, so a refusal leaves the certificate set earlier untouched.
  if (!certificat || !certificat->ClePrivee()) throw EExceptionWinhttp(KErreurCertificatSansCle);
  // Cleared before the assignment, which could otherwise release the old buffer with the key still
  // in it.
  EffacerSecret(FCertificatClient);
  FCertificatClient = certificat->Pem(true);
}

void TRequeteHttp::AjouterCertificatClientPem(std::string APem) {
  EffacerSecret(FCertificatClient);
  FCertificatClient = std::move(APem);
  // A moved-from string may still hold characters, notably a short one stored inside the object
  // itself.
  EffacerSecret(APem);
}

void TRequeteHttp::AffecterTimeOuts(int32_t AResolveTimeout, int32_t AConnectTimeout,
                                    int32_t /*ASendTimeout*/, int32_t AReceiveTimeout) {
  // Resolution and connection share one limit here.
  FDelaiConnexion = AResolveTimeout > 0 && AConnectTimeout > 0 ? AResolveTimeout + AConnectTimeout
                                                               : AConnectTimeout;
  FDelaiReception = AReceiveTimeout;
}

void TRequeteHttp::Executer(const std::string& ADonnees, const std::string& AEntetesSupplementaires,
                            bool AVerifierVersionHttp) {
  TypeRequeteHttpBrute requete;
  requete.Methode = FMethode;
  requete.Url = FUrl;
  requete.VersionHttp = FVersionHttpAttendue;
  requete.EntetesSupplementaires = AEntetesSupplementaires;
  requete.Corps = ADonnees;
  requete.PragmaNoCache = FPragmaNoCache;
  // The request's own session takes precedence; otherwise the agent and the proxy come from the
  // settings shared by the program.
  requete.AgentUtilisateur =
      FSession ? FSession->AgentUtilisateur : TSingletonSessionWinHttp::AgentUtilisateur();
  const TypeInfoProxyHttp proxy =
      FSession ? FSession->InfoProxy : TSingletonSessionWinHttp::InfoProxy();
  requete.GenreProxy = proxy.GenreConfig;
  requete.ServeurProxy = proxy.ServeurProxy;
  requete.PasDeProxyPour = proxy.PasDeProxyPour;
  requete.DelaiConnexion = FDelaiConnexion;
  requete.DelaiReception = FDelaiReception;
  requete.TailleMaximaleReponse = FTailleMaximaleReponse;

  requete.CertificatClient = FCertificatClient;

  // Cleared before the exchange, so that a call ending in an exception does not leave an earlier
  // body to be read as its own.
  FReponse.clear();
  FReponseTropGrande = false;
  TypeReponseHttpBrute reponse;
  try {
    if (FAttente) {
      // The exchange runs on the outgoing-HTTP worker, which hands back only plain values and
      // wakes the waiter; the main thread keeps handling its messages meanwhile.
      struct TRetour {
        TMutex Verrou;
        std::condition_variable Fini;
        bool Termine CALVANE_GARDE_PAR(Verrou) = false;
        TypeReponseHttpBrute Reponse CALVANE_GARDE_PAR(Verrou);
      };
      // Ownership is shared because the worker calls notify_all after releasing the lock. This
      // function may have returned by then, and the callback's own reference keeps the condition
      // variable alive.
      auto retour = std::make_shared<TRetour>();
      // The plain pointer stays valid in the callback, since this function does not leave before
      // Termine is set, and FAttente holds the waiter until then.
      IAttenteRetourAsynchrone* attente = FAttente.get();
      TSingletonSessionWinHttp::Executeur().Soumettre(
          requete, &FInterrompue, [retour, attente](TypeReponseHttpBrute AReponse) {
            {
              // The waiter is woken under the lock: once the main thread has taken the lock
              // after the end, the worker no longer touches it.
              TVerrouMutex verrou(retour->Verrou);
              retour->Reponse = std::move(AReponse);
              retour->Termine = true;
              attente->Reveiller();
            }
            retour->Fini.notify_all();
          });
      // The lock is held only for the reading. Keeping it during TraiterMessages would prevent the
      // worker from delivering its reply.
      auto termine = [&retour] {
        TVerrouMutex verrou(retour->Verrou);
        return retour->Termine;
      };
      try {
        while (!termine()) FAttente->TraiterMessages();
      } catch (...) {
        // The worker still reads the request: it ends within a second once interrupted.
        FInterrompue = true;
        // This wait handles no messages. It must finish before the exception goes on, because the
        // worker was also given the address of FInterrompue, a field of this object.
        TVerrouMutex verrou(retour->Verrou);
        while (!retour->Termine) verrou.Attendre(retour->Fini);
        throw;
      }
      TVerrouMutex verrou(retour->Verrou);
      reponse = std::move(retour->Reponse);
    } else {
      reponse = ExecuterRequeteHttp(requete, &FInterrompue);
    }
  } catch (...) {
    // The request holds a second copy of the key, which must be cleared on this path as well as on
    // the normal one.
    EffacerSecret(requete.CertificatClient);
    throw;
  }
  EffacerSecret(requete.CertificatClient);
  // Tested before success, so an interruption is reported as EAbort and not as a network error.
  if (reponse.Interrompue) throw EAbort("");
  // Set before the exception below, so that a caller catching it can still tell that the reply
  // exceeded the size limit.
  FReponseTropGrande = reponse.TropGrande;
  if (!reponse.Succes) throw EExceptionWinhttp(reponse.CodeErreur);
  FReponse = std::move(reponse.Corps);
  FVersionReponse = std::move(reponse.Version);
  FStatutReponse = std::move(reponse.Statut);
  FStrStatutReponse = std::move(reponse.TexteStatut);
  FTypeMimeReponse = std::move(reponse.TypeMime);
  FTousLesEntetesReponse = std::move(reponse.Entetes);
  // Done last: if the check throws, the status, headers and body are already available.
  if (AVerifierVersionHttp)
    VerifierVersionHttpReponse(FVersionHttpAttendue, FVersionReponse, FStatutReponse,
                               FTousLesEntetesReponse);
}

void VerifierVersionHttpReponse(const std::string& AVersionAttendue,
                                const std::string& AVersionReponse, const std::string& AStatut,
                                const std::string& AEntetes) {
  // Only one case continues: HTTP/1.1 was expected, HTTP/1.0 came back, and the status is 407, by
  // which a proxy demands authentication. Comparing versions as text works for these two because
  // they differ only in the last digit.
  if (AStatut == "200" || !(AVersionReponse < AVersionAttendue) || AVersionAttendue != "HTTP/1.1" ||
      AVersionReponse != "HTTP/1.0" || AStatut != "407")
    return;
  if (AEntetes.find("Proxy-Authenticate: NTLM") == std::string::npos) return;
  // Only the quoted text is shortened; the searches still cover the complete headers.
  const std::string entetes = AEntetes.substr(0, KTailleEntetesMessage);
  // The version is matched as a prefix, so a proxy announcing "(squid/2.7.STABLE9" is reported as
  // 2.7. Without a match, the general message below is raised.
  for (const char* version : {"2.4", "2.5", "2.6", "2.7", "3.0", "3.1"}) {
    if (AEntetes.find(std::string("(squid/") + version) != std::string::npos)
      throw Exception(Formater(
          "L'authentification Windows a échoué car vous utilisez la version %0:s de Squid qui "
          "ne gère pas HTTP version 1.1\r\nEntêtes HTTP :\r\n%1:s",
          {version, entetes}));
  }
  throw Exception(
      Formater("L'authentification Windows a échoué car vous utilisez un proxy qui ne gère pas "
               "HTTP version 1.1\r\nEntêtes HTTP :\r\n%s",
               {entetes}));
}

}  // namespace calvane
