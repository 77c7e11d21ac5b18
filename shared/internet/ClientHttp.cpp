#include "shared/internet/ClientHttp.h"

#include <chrono>
#include <thread>

#include "foundation/erreurs/Exception.h"
#include "foundation/texte/Format.h"
#include "platform/http/RequeteCurl.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "shared/internet/SessionWinHttp.h"
#include "shared/internet/Type_UrlDecomposee.h"

namespace calvane {

namespace {

// Texts of Entêtes shown in a message keep to a readable size.
constexpr size_t KTailleEntetesMessage = 4096;

}  // namespace

TClientHttp::TClientHttp(std::string AServeur, uint16_t APortTcp, TBouclePrincipale* ABoucle)
    : FServeur(std::move(AServeur)), FPortTcp(APortTcp), FBoucle(ABoucle) {}

TRequeteHttp::TRequeteHttp(const TClientHttp& AClientHttp, std::string AMethode,
                           std::string AParamUrl, bool AHttps, bool APragmaNoCache,
                           std::string AVersionHttp)
    : FBoucle(AClientHttp.Boucle()),
      FMethode(std::move(AMethode)),
      FVersionHttpAttendue(std::move(AVersionHttp)),
      FPragmaNoCache(APragmaNoCache) {
  std::string hote = AClientHttp.Serveur();
  if (hote.find(':') != std::string::npos && hote.front() != '[') hote = "[" + hote + "]";
  if (!AParamUrl.empty() && AParamUrl.front() != '/') AParamUrl.insert(0, "/");
  FUrl = std::string(AHttps ? "https://" : "http://") + hote + ":" +
         std::to_string(AClientHttp.PortTcp()) + AParamUrl;
}

void TRequeteHttp::AffecterTimeOuts(int32_t AnResolveTimeout, int32_t AnConnectTimeout,
                                    int32_t /*AnSendTimeout*/, int32_t AnReceiveTimeout) {
  // Resolution and connection share one limit here.
  FDelaiConnexion = AnResolveTimeout > 0 && AnConnectTimeout > 0
                        ? AnResolveTimeout + AnConnectTimeout
                        : AnConnectTimeout;
  FDelaiReception = AnReceiveTimeout;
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
  requete.AgentUtilisateur = TSingletonSessionWinHttp::AgentUtilisateur();
  const TypeInfoProxyHttp proxy = TSingletonSessionWinHttp::InfoProxy();
  requete.GenreProxy = proxy.GenreConfig;
  requete.ServeurProxy = proxy.ServeurProxy;
  requete.PasDeProxyPour = proxy.PasDeProxyPour;
  requete.DelaiConnexion = FDelaiConnexion;
  requete.DelaiReception = FDelaiReception;

  FReponse.clear();
  TypeReponseHttpBrute reponse;
  if (FBoucle) {
    // The exchange runs on a worker thread that hands back only plain values; the
    // main loop keeps running meanwhile and is woken when the answer is there.
    std::atomic<bool> termine{false};
    TBouclePrincipale* boucle = FBoucle;
    std::thread fil([&reponse, &termine, requete = std::move(requete), boucle, this] {
      TypeReponseHttpBrute resultat = ExecuterRequeteHttp(requete, &FInterrompue);
      reponse = std::move(resultat);
      termine = true;
      boucle->Poster([] {});
    });
    try {
      while (!termine) {
        if (FBoucle->Termine()) FInterrompue = true;
        FBoucle->TraiterUnEvenement(!FBoucle->Termine());
        if (FBoucle->Termine() && !termine)
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    } catch (...) {
      FInterrompue = true;
      fil.join();
      throw;
    }
    fil.join();
  } else {
    reponse = ExecuterRequeteHttp(requete, &FInterrompue);
  }
  if (reponse.Interrompue) throw EAbort("");
  if (!reponse.Succes) throw EExceptionWinhttp(reponse.CodeErreur);
  FReponse = std::move(reponse.Corps);
  FVersionReponse = std::move(reponse.Version);
  FStatutReponse = std::move(reponse.Statut);
  FStrStatutReponse = std::move(reponse.TexteStatut);
  FTypeMimeReponse = std::move(reponse.TypeMime);
  FTousLesEntetesReponse = std::move(reponse.Entetes);
  if (AVerifierVersionHttp)
    VerifierVersionHttpReponse(FVersionHttpAttendue, FVersionReponse, FStatutReponse,
                               FTousLesEntetesReponse);
}

void VerifierVersionHttpReponse(const std::string& AVersionAttendue,
                                const std::string& AVersionReponse, const std::string& AStatut,
                                const std::string& AEntetes) {
  if (AStatut == "200" || !(AVersionReponse < AVersionAttendue) || AVersionAttendue != "HTTP/1.1" ||
      AVersionReponse != "HTTP/1.0" || AStatut != "407")
    return;
  if (AEntetes.find("Proxy-Authenticate: NTLM") == std::string::npos) return;
  const std::string entetes = AEntetes.substr(0, KTailleEntetesMessage);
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
