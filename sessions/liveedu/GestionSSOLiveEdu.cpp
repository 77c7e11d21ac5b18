/*
 * Obtains a one-time token over SOAP with a client certificate and builds a sign-in address around
 * it. DemanderUrlConnexion reads the settings and picks the certificate on the calling thread,
 * then a detached thread posts the document, LireSLT takes the token from the answer and
 * ConstruireUrlConnexion composes the address. Once that thread is started, failures travel as
 * text in TInfosDemandeUrlConnexion instead of as exceptions. The outcome is posted to the main
 * loop, or completed on the thread itself when there is no loop or it refuses. Threads hold TEtat
 * by shared pointer and never the manager, whose destructor waits until the count of running
 * requests is zero.
 */
#include "sessions/liveedu/GestionSSOLiveEdu.h"

#include <condition_variable>
#include <optional>
#include <thread>

#include "foundation/objet/ServicesApplication.h"
#include "foundation/texte/Chaine.h"
#include "foundation/texte/Hexa.h"
#include "http/routeur/AiguillageTraitementRequeteHttp.h"
#include "platform/certificats/CertificatX509.h"
#include "platform/crypto/EffacementSecret.h"
#include "platform/erreurs/Exception.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "platform/xml/DocumentXml.h"
#include "shared/internet/ClientHttp.h"
#include "shared/internet/Type_UrlDecomposee.h"

namespace calvane {

namespace {

constexpr const char* KLCIDLiveEdu = "1036";
constexpr const char* KEnveloppeSoapLiveEdu = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr const char* KCheminServiceJetons = "/Passport/SoapServices/CredentialServiceAPI/V1";
constexpr const char* KEntetesDemandeSLT =
    "SOAPAction: \"#GetSLT\"\r\nContent-Type: text/xml; charset=\"utf-8\"";

// One pass over the input, so an ampersand written here is not escaped a second time: "a&b" gives
// "a&amp;b". The result fits element text and attributes in double quotes; an apostrophe goes
// through unchanged, so it does not fit an attribute in single quotes.
std::string EchapperXmlLiveEdu(std::string_view ATexte) {
  std::string resultat;
  for (const char c : ATexte) {
    switch (c) {
      case '&':
        resultat += "&amp;";
        break;
      case '<':
        resultat += "&lt;";
        break;
      case '>':
        resultat += "&gt;";
        break;
      case '"':
        resultat += "&quot;";
        break;
      default:
        resultat += c;
    }
  }
  return resultat;
}

// The exchange used when the constructor receives none. Each call builds its own client, so
// concurrent requests share nothing here. The status is handed back whatever it is, because
// LireSLT decides what counts as a failure.
TypeReponseLiveEdu EchangeHttpLiveEdu(const std::string& AUrl, const std::string& ADocument,
                                      const std::string& AEntetes,
                                      const std::string& ACertificatPem) {
  TypeUrlDecomposee url;
  url.SetUrlComplete(AUrl);
  TClientHttp client(url.NomServeur, url.PortTcp);
  TRequeteHttp requete(client, "POST", url.ParamUrl + url.ExtraInfo, url.Https, false, "HTTP/1.1");
  requete.AjouterCertificatClientPem(ACertificatPem);
  requete.Executer(ADocument, AEntetes, false);
  return {requete.StatutReponse(), requete.Reponse()};
}

}  // namespace

// Returns a copy made under the lock, so the caller's text stays valid when another thread sets a
// new one.
std::string TInfosDemandeUrlConnexion::GetUrl() const {
  TVerrouMutex verrou(FVerrou);
  return FUrl;
}

void TInfosDemandeUrlConnexion::SetUrl(std::string AUrl) {
  TVerrouMutex verrou(FVerrou);
  FUrl = std::move(AUrl);
}

std::string TInfosDemandeUrlConnexion::GetErreur() const {
  TVerrouMutex verrou(FVerrou);
  return FErreur;
}

void TInfosDemandeUrlConnexion::SetErreur(std::string AErreur) {
  TVerrouMutex verrou(FVerrou);
  FErreur = std::move(AErreur);
}

// What the threads share with the manager: plain values only.
struct TGestionSSOLiveEduServeurHttp::TEtat {
  // The exchange and the settings are written by the constructor, before a thread can exist, and
  // only read afterwards; that is why they need no lock while the counter does.
  TypeEchangeLiveEdu Echange;
  TReglagesLiveEdu Reglages;
  TMutex Verrou;
  std::condition_variable Fin;
  // Raised before a request's thread starts and lowered as its last step.
  int EnCours CALVANE_GARDE_PAR(Verrou) = 0;
};

TGestionSSOLiveEduServeurHttp::TGestionSSOLiveEduServeurHttp(TRef<IInfosLiveEdu> AInfos,
                                                             TypeEchangeLiveEdu AEchange,
                                                             TRef<IMagasinCertificats> AMagasin,
                                                             TReglagesLiveEdu AReglages)
    : FInfos(std::move(AInfos)), FMagasin(std::move(AMagasin)), FEtat(std::make_shared<TEtat>()) {
  FEtat->Echange = AEchange ? std::move(AEchange) : TypeEchangeLiveEdu(&EchangeHttpLiveEdu);
  FEtat->Reglages = std::move(AReglages);
}

TGestionSSOLiveEduServeurHttp::~TGestionSSOLiveEduServeurHttp() {
  // Completions already posted to the main loop may still run after this wait. They hold the
  // request and the caller's action, not the manager.
  AttendreDemandes();
}

void TGestionSSOLiveEduServeurHttp::AttendreDemandes() {
  // The count is tested again after each wake-up: a condition variable can wake without cause, and
  // each finished request notifies even while others are running.
  TVerrouMutex verrou(FEtat->Verrou);
  while (FEtat->EnCours != 0) verrou.Attendre(FEtat->Fin);
}

int TGestionSSOLiveEduServeurHttp::DemandesEnCours() const {
  TVerrouMutex verrou(FEtat->Verrou);
  return FEtat->EnCours;
}

std::string TGestionSSOLiveEduServeurHttp::DocumentDemandeSLT(const TReglagesLiveEdu& AReglages,
                                                              const std::string& ALCID,
                                                              const std::string& ACodeSiteID,
                                                              const std::string& AWindowsLiveID) {
  // The namespaces come from the same setting that LireSLT uses to search the answer, so both
  // sides change together. The three values passed as arguments are escaped; the host from the
  // settings goes in as it is.
  const std::string& hote = AReglages.HoteEspacesDeNoms;
  const std::string espace = hote + KCheminServiceJetons;
  const std::string lignes[] = {
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>",
      "<soap:Envelope xmlns:soap=\"" + std::string(KEnveloppeSoapLiveEdu) +
          "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
          "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">",
      "  <soap:Header>",
      "    <PPSoapHeader xmlns=\"" + espace + "\" />",
      "    <WSSecurityHeader xmlns=\"" + espace + "\">",
      "      <version>eshHeader25</version>",
      "      <ppSoapHeader25>",
      "        <s:ppSoapHeader xmlns:s=\"" + hote +
          "/Passport/SoapServices/SoapHeader\" version=\"1.0\">",
      "          <s:lcid>" + EchapperXmlLiveEdu(ALCID) + "</s:lcid>",
      "          <s:authorizationLicence>",
      "          </s:authorizationLicence>",
      "          <s:sitetoken>",
      "            <t:siteheader xmlns:t=\"" + hote + "/Passport/SiteToken\" id=\"" +
          EchapperXmlLiveEdu(ACodeSiteID) + "\" />",
      "          </s:sitetoken>",
      "        </s:ppSoapHeader>",
      "      </ppSoapHeader25>",
      "    </WSSecurityHeader>",
      "  </soap:Header>",
      "  <soap:Body>",
      "    <GetSLT xmlns=\"" + espace + "\">",
      "      <PassIDIn>",
      "        <pit>PASSID_SIGNINNAME</pit>",
      "        <bstrID>" + EchapperXmlLiveEdu(AWindowsLiveID) + "</bstrID>",
      "      </PassIDIn>",
      "      <LoginSeconds>5</LoginSeconds>",
      "    </GetSLT>",
      "  </soap:Body>",
      "</soap:Envelope>",
  };
  std::string document;
  for (const std::string& ligne : lignes) document += ligne + "\r\n";
  return document;
}

std::string TGestionSSOLiveEduServeurHttp::LireSLT(const TReglagesLiveEdu& AReglages,
                                                   const TypeReponseLiveEdu& AReponse) {
  // The trimmed body serves both as the text to parse and as the error message.
  const std::string texte(SansBlancs(AReponse.Corps));
  // The status is compared as text and only "200" passes; a "204" raises like a "500".
  if (AReponse.Statut != "200") throw Exception(texte);
  // Bounds the parsing of a text that comes from the network: 1 << 20 is 1,048,576 for the size,
  // and 64 for the nesting depth.
  TLimitesLectureXml limites;
  limites.FTailleMax = size_t{1} << 20;
  limites.FProfondeurMax = 64;
  TDocumentXml document;
  try {
    document = TDocumentXml::Charger(texte, limites);
  } catch (const Exception&) {
    // The parser's own message is dropped for the body, which shows what the service really sent,
    // for instance an HTML error page.
    throw Exception(texte);
  }
  // Matching on local name and namespace accepts whatever prefix the service chose. The query asks
  // for the text node, so an empty token element finds nothing and the search goes on to the
  // fault.
  const std::string espace = AReglages.HoteEspacesDeNoms + KCheminServiceJetons;
  if (const TNoeudXml jeton = document.Noeud().SelectionnerNoeud(
          "//*[local-name()='SLT' and namespace-uri()='" + espace + "']/text()"))
    return jeton.Valeur();
  if (const TNoeudXml faute =
          document.Noeud().SelectionnerNoeud("//*[local-name()='Fault' and namespace-uri()='" +
                                             std::string(KEnveloppeSoapLiveEdu) + "']"))
    throw Exception(faute.Texte());
  throw Exception(texte);
}

TRef<ICertificat> TGestionSSOLiveEduServeurHttp::ChoisirCertificat(
    IMagasinCertificats& AMagasin, const std::string& AEmpreinte,
    const std::string& AWindowsLiveID) {
  TRef<ICertificat> certificat;
  if (!AEmpreinte.empty()) {
    TypeEmpreinteSha1 empreinte{};
    std::string hexa = AEmpreinte;
    // The digits are put in upper case before decoding, so a thumbprint typed in lower case works
    // too.
    for (char& c : hexa) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // A SHA-1 thumbprint has 20 bytes, so exactly 40 digits are needed. One with spaces or a
    // missing digit leaves the certificate null and ends in the exception below, without falling
    // back to the domain.
    if (hexa.size() == 2 * empreinte.Valeur.size() &&
        HexaVersOctetsSansErreur(hexa, empreinte.Valeur.data(), empreinte.Valeur.size()))
      certificat = AMagasin.ChercherParEmpreinte(empreinte);
  } else {
    const size_t arobase = AWindowsLiveID.find('@');
    const std::string domaine =
        arobase == std::string::npos ? std::string() : AWindowsLiveID.substr(arobase + 1);
    if (!domaine.empty()) certificat = AMagasin.ChercherParSujet(domaine);
  }
  if (!certificat) throw Exception("Certificat Live@Edu introuvable");
  return certificat;
}

std::string TGestionSSOLiveEduServeurHttp::ConstruireUrlConnexion(const TReglagesLiveEdu& AReglages,
                                                                  TypeUrlLive ATypeUrlLive,
                                                                  const std::string& ACodeSiteID,
                                                                  const std::string& ASLT) {
  std::string retour;
  switch (ATypeUrlLive) {
    case UL_Outlook:
      retour = AReglages.AdresseOutlook;
      break;
    case UL_SkyDrive:
      retour = AReglages.AdresseSkyDrive;
      break;
    case UL_OfficeLive:
      retour = AReglages.AdresseOfficeLive;
      break;
    default:
      // Reached on the request's thread, so the caller sees this as the error text of the outcome.
      throw Exception("Type non connu");
  }
  std::string debut = retour.substr(0, 5);
  for (char& c : debut) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::string mode = debut == "https" ? "MBI_SSL" : "MBI";
  // Each value stays one value of the query whatever it holds.
  return AReglages.HoteConnexion + "/ppsecure/post.srf?wa=wsignin1.0&rpsnv=11&rver=5.5.4177.0&wp=" +
         EncoderParametreUrl(mode) + "&wreply=" + EncoderParametreUrl(retour) +
         "&id=" + EncoderParametreUrl(ACodeSiteID) + "&slt=" + EncoderParametreUrl(ASLT);
}

void TGestionSSOLiveEduServeurHttp::TerminerDemandeUrlConnexion(TInfosDemandeUrlConnexion& AInfos) {
  // Runs before the caller's action, which can therefore already read FURL. The error text is not
  // copied to the data object; the action reads it from AInfos.
  if (AInfos.GetObjet()) AInfos.GetObjet()->FURL = AInfos.GetUrl();
}

void TGestionSSOLiveEduServeurHttp::DemanderUrlConnexion(
    TypeUrlLive ATypeUrlLive, std::shared_ptr<TObjetLiveEdu> AObjet,
    std::function<void(TInfosDemandeUrlConnexion&)> AFin) {
  // Raised straight to the caller, before anything is counted or started, since there is no object
  // to report to.
  if (!AObjet) throw EInvalidCast("Transtypage incorrect");
  TypeInfosLiveEdu infos;
  if (FInfos) FInfos->GetInfos(infos);
  auto demande = std::make_shared<TInfosDemandeUrlConnexion>(AObjet);
  // Copied now so that the thread never reads a field the caller may change in the meantime.
  const std::string liveID = AObjet->FWindowsLiveID;
  std::string certificatPem, erreurCertificat;
  // A failure here is kept as text and raised again on the thread, so the caller learns of it
  // through AFin like a failure of the exchange.
  try {
    const TRef<IMagasinCertificats> magasin =
        FMagasin ? FMagasin : OuvrirMagasinCertificats("MY", true);
    const TRef<ICertificat> certificat =
        ChoisirCertificat(*magasin, infos.EmpreinteCertificat, liveID);
    const TCertificatX509* contexte = certificat->GetContexte();
    // Client authentication needs the private key, so a certificate without one is treated as not
    // found.
    if (!contexte || !contexte->ClePrivee()) throw Exception("Certificat Live@Edu introuvable");
    certificatPem = contexte->Pem(true);
  } catch (const std::exception& erreur) {
    erreurCertificat = erreur.what();
  }
  TBouclePrincipale* boucle = TServicesApplication::Boucle();
  // The posting handle is taken before the thread starts, so the thread does not have to look up
  // the application's services.
  std::optional<TPosteBoucle> poste;
  if (boucle) poste = boucle->Poste();
  {
    // Counted before the thread exists; otherwise AttendreDemandes, called right after this
    // method, could see zero and return too early.
    TVerrouMutex verrou(FEtat->Verrou);
    ++FEtat->EnCours;
  }
  // Everything is captured by value or moved in, without the manager itself. The lambda is mutable
  // because it wipes the PEM text and gives up the request and the action before it ends.
  std::thread([etat = FEtat, demande = std::move(demande), infos, liveID, ATypeUrlLive, poste,
               action = std::move(AFin),
               certificatPem = std::move(certificatPem), erreurCertificat]() mutable {
    try {
      if (!erreurCertificat.empty()) throw Exception(erreurCertificat);
      const std::string url =
          etat->Reglages.HoteServiceJetons +
          "/pksecure/PPSACredentialPK.srf?id=" + EncoderParametreUrl(infos.CodeSiteID);
      const std::string jeton = LireSLT(
          etat->Reglages,
          etat->Echange(url,
                        DocumentDemandeSLT(etat->Reglages, KLCIDLiveEdu, infos.CodeSiteID, liveID),
                        KEntetesDemandeSLT, certificatPem));
      // Success sets the address and clears the error; the catch below does the reverse, so the
      // outcome never carries both.
      demande->SetUrl(
          ConstruireUrlConnexion(etat->Reglages, ATypeUrlLive, infos.CodeSiteID, jeton));
      demande->SetErreur({});
    } catch (const std::exception& erreur) {
      demande->SetUrl({});
      demande->SetErreur(erreur.what());
    }
    // Reached after success and failure alike: this thread's PEM text holds the private key and is
    // not needed once the exchange is over.
    EffacerSecret(certificatPem);
    {
      // The caller's action and data object leave this thread before the request stops being
      // counted: once the manager stops waiting, what they hold may be gone.
      auto terminer = std::make_shared<std::function<void()>>(
          [demande = std::move(demande), fin = std::move(action)] {
            TerminerDemandeUrlConnexion(*demande);
            if (fin) fin(*demande);
          });
      // A moved-from std::function is in an unspecified state, so it is emptied explicitly before
      // the count drops.
      demande = nullptr;
      action = nullptr;
      // The closure is shared so that it survives a refused posting and can then be run here.
      // Exactly one of the two paths runs it.
      if (!poste || !poste->Poster([terminer] { (*terminer)(); })) (*terminer)();
    }
    // The lambda's own reference keeps the state alive through the notification, even if the
    // waiting destructor returns and the manager disappears.
    TVerrouMutex verrou(etat->Verrou);
    --etat->EnCours;
    etat->Fin.notify_all();
  }).detach();
}

}  // namespace calvane
