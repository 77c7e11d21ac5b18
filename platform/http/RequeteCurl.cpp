/*
 * Performs one HTTP exchange with libcurl: the TTransfertCurl constructor turns the request into
 * handle options, callbacks fill FReponse during the transfer, and Terminer turns the libcurl code
 * into a success, an interruption or a numbered failure. The callbacks reach the request, the
 * interruption flag and the answer through one shared TContexte. The handle keeps raw pointers to
 * the request's body and certificate, the header list and that context, so these must stay in
 * place until the handle is freed. ExecuterRequeteHttp gives the order: construct, perform, then
 * Terminer.
 */
#include "platform/http/RequeteCurl.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>

#include "platform/http/TransfertCurl.h"

namespace calvane {

namespace {

constexpr size_t KTailleMaximaleEntetes = 1 << 20;

struct TContexte {
  const TypeRequeteHttpBrute* Requete;
  const std::atomic<bool>* Interruption;
  TypeReponseHttpBrute* Reponse;
  // Tells an oversized body from the other refused writes, since libcurl reports them all as
  // CURLE_WRITE_ERROR.
  bool TropGrand = false;
};

size_t SurCorps(char* AOctets, size_t ATaille, size_t ANombre, void* AContexte) {
  auto* contexte = static_cast<TContexte*>(AContexte);
  const size_t taille = ATaille * ANombre;
  // Tested before appending, so Corps never passes the limit: with a limit of 10 and 8 bytes held,
  // a piece of 2 is taken and a piece of 3 is refused whole. Returning 0 for a non-empty piece
  // makes libcurl stop the transfer.
  if (contexte->Reponse->Corps.size() + taille > contexte->Requete->TailleMaximaleReponse) {
    contexte->TropGrand = true;
    return 0;
  }
  contexte->Reponse->Corps.append(AOctets, taille);
  return taille;
}

size_t SurEntete(char* AOctets, size_t ATaille, size_t ANombre, void* AContexte) {
  auto* contexte = static_cast<TContexte*>(AContexte);
  const size_t taille = ATaille * ANombre;
  // libcurl hands over one complete header line per call, without a terminating NUL, hence the
  // explicit length. A refusal here leaves TropGrand false and ends as 12152 through CodeDe.
  return LireLigneEnteteHttp({AOctets, taille}, *contexte->Reponse) ? taille : 0;
}

// A non-zero result ends the transfer with CURLE_ABORTED_BY_CALLBACK, which Terminer reports as
// Interrompue. libcurl also calls this while no data flows, so a stalled exchange can be
// interrupted too.
int SurProgression(void* AContexte, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* contexte = static_cast<TContexte*>(AContexte);
  return contexte->Interruption && contexte->Interruption->load() ? 1 : 0;
}

uint32_t CodeDe(CURLcode ACode) {
  switch (ACode) {
    case CURLE_OPERATION_TIMEDOUT:
      return 12002;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
      return 12005;
    case CURLE_COULDNT_RESOLVE_HOST:
      return 12007;
    case CURLE_COULDNT_RESOLVE_PROXY:
      return 12180;
    case CURLE_COULDNT_CONNECT:
      return 12029;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
      return 12030;
    case CURLE_WEIRD_SERVER_REPLY:
    // Comes from SurEntete refusing a head that is too long; Terminer deals with an oversized body
    // before calling CodeDe.
    case CURLE_WRITE_ERROR:
      return 12152;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
      return 12175;
    case CURLE_SSL_CERTPROBLEM:
      return 12185;
    default:
      return 0;
  }
}

// Rewrites the list with the commas libcurl expects: "a;b c" becomes "a,b,c".
std::string ListeSansProxy(std::string AListe) {
  for (char& c : AListe)
    if (c == ';' || c == ' ' || c == '\t') c = ',';
  return AListe;
}

}  // namespace

void InitialiserCurl() {
  static std::once_flag fait;
  // Concurrent first callers wait until the initialisation has finished, so none makes a handle
  // halfway through it.
  std::call_once(fait, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool LireLigneEnteteHttp(std::string_view ALigne, TypeReponseHttpBrute& AReponse) {
  auto sansFinDeLigne = [](std::string_view ATexte) {
    while (!ATexte.empty() && (ATexte.back() == '\n' || ATexte.back() == '\r'))
      ATexte.remove_suffix(1);
    return ATexte;
  };
  if (ALigne.starts_with("HTTP/")) {
    // A new answer (after 100 Continue, a proxy's CONNECT or a redirection).
    AReponse.Entetes.clear();
    AReponse.TypeMime.clear();
    AReponse.Statut.clear();
    AReponse.TexteStatut.clear();
    const std::string_view texte = sansFinDeLigne(ALigne);
    // Only the first two spaces split the line: "HTTP/1.1 404 Not Found" gives "HTTP/1.1", "404"
    // and "Not Found". Without a second space the status text stays empty.
    const size_t espace1 = texte.find(' ');
    AReponse.Version = std::string(texte.substr(0, espace1));
    if (espace1 != std::string_view::npos) {
      const size_t espace2 = texte.find(' ', espace1 + 1);
      AReponse.Statut = std::string(texte.substr(espace1 + 1, espace2 == std::string_view::npos
                                                                  ? std::string_view::npos
                                                                  : espace2 - espace1 - 1));
      if (espace2 != std::string_view::npos)
        AReponse.TexteStatut = std::string(texte.substr(espace2 + 1));
    }
  } else if (constexpr std::string_view nom = "Content-Type:";
             ALigne.size() > nom.size() &&
             std::equal(nom.begin(), nom.end(), ALigne.begin(), [](char AGauche, char ADroite) {
               // The casts keep bytes above 127 from reaching tolower as negative values, for
               // which its behaviour is undefined.
               return std::tolower(static_cast<unsigned char>(AGauche)) ==
                      std::tolower(static_cast<unsigned char>(ADroite));
             })) {
    // Parameters such as a charset stay in the value; if the header is repeated, the last one
    // wins.
    std::string_view valeur = sansFinDeLigne(ALigne.substr(nom.size()));
    while (!valeur.empty() && (valeur.front() == ' ' || valeur.front() == '\t'))
      valeur.remove_prefix(1);
    AReponse.TypeMime = std::string(valeur);
  }
  // A status line empties Entetes first, so the limit counts each answer's head by itself. The
  // fields read from a refused line are already set when this returns false.
  if (AReponse.Entetes.size() + ALigne.size() > KTailleMaximaleEntetes) return false;
  AReponse.Entetes += ALigne;
  return true;
}

TTransfertCurl::TTransfertCurl(const TypeRequeteHttpBrute& ARequete,
                               const std::atomic<bool>* AInterruption)
    : FRequete(ARequete), FInterruption(AInterruption) {
  InitialiserCurl();
  CURL* curl = curl_easy_init();
  FPoignee = curl;
  // The object stays usable without a handle: Terminer then reports the failure.
  if (!curl) return;
  // Holds the addresses of this object's own members, which is why the object must not move.
  auto* contexte = new TContexte{&FRequete, FInterruption, &FReponse};
  FContexte = contexte;
  const TypeRequeteHttpBrute& requete = FRequete;
  curl_slist* entetes = nullptr;
  size_t debut = 0;
  const std::string& supplementaires = requete.EntetesSupplementaires;
  // Cuts at each CR LF and skips empty lines. In "A: 1\r\nB: 2" (10 characters) fin is 4, then
  // debut 6, fin 10, and debut 12 ends the loop. curl_slist_append copies its text, so the
  // temporary substring may go.
  while (debut < supplementaires.size()) {
    size_t fin = supplementaires.find("\r\n", debut);
    if (fin == std::string::npos) fin = supplementaires.size();
    if (fin > debut)
      entetes = curl_slist_append(entetes, supplementaires.substr(debut, fin - debut).c_str());
    debut = fin + 2;
  }
  if (requete.PragmaNoCache) {
    entetes = curl_slist_append(entetes, "Pragma: no-cache");
    entetes = curl_slist_append(entetes, "Cache-Control: no-cache");
  }
  // The body is sent whole with its length; no "Expect: 100-continue" round trip.
  entetes = curl_slist_append(entetes, "Expect:");

  curl_easy_setopt(curl, CURLOPT_URL, requete.Url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Keeps libcurl from using signals for its time-outs, which would be unsuitable in a process
  // with several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, requete.Methode.c_str());
  // CUSTOMREQUEST changes only the verb sent; without NOBODY libcurl would wait for the body that
  // a HEAD reply announces but does not carry.
  if (requete.Methode == "HEAD") curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  if (!requete.Corps.empty() || requete.Methode == "POST" || requete.Methode == "PUT") {
    // libcurl does not copy these bytes. The explicit size lets a body contain NUL bytes, and lets
    // an empty POST or PUT go out with length 0.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, requete.Corps.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(requete.Corps.size()));
  }
  curl_easy_setopt(
      curl, CURLOPT_HTTP_VERSION,
      requete.VersionHttp == "HTTP/1.0" ? CURL_HTTP_VERSION_1_0 : CURL_HTTP_VERSION_1_1);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, entetes);
  if (!requete.AgentUtilisateur.empty())
    curl_easy_setopt(curl, CURLOPT_USERAGENT, requete.AgentUtilisateur.c_str());
  if (requete.GenreProxy == 1) {
    // An empty proxy string also overrides the environment's proxy variables; leaving the option
    // unset, as for kind 0, lets libcurl read them.
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
  } else if (requete.GenreProxy == 3) {
    curl_easy_setopt(curl, CURLOPT_PROXY, requete.ServeurProxy.c_str());
    // May be a local: libcurl copies string options, unlike the body and the header list.
    const std::string sansProxy = ListeSansProxy(requete.PasDeProxyPour);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, sansProxy.c_str());
  }
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                   static_cast<long>(requete.DelaiConnexion > 0 ? requete.DelaiConnexion : 60000));
  // Together with the next option, fails the transfer when it stays under 1 byte per second for
  // the given time. The delay is rounded up to whole seconds, 1500 ms giving 2, because a small
  // delay cut down to 0 would switch the check off.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(
      curl, CURLOPT_LOW_SPEED_TIME,
      static_cast<long>(requete.DelaiReception > 0 ? (requete.DelaiReception + 999) / 1000 : 30));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, SurCorps);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, contexte);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, SurEntete);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, contexte);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, SurProgression);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, contexte);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  // The trusted authorities are the system's unless overridden, as for the TLS sessions.
  if (const char* fichier = std::getenv("SSL_CERT_FILE"); fichier && *fichier)
    curl_easy_setopt(curl, CURLOPT_CAINFO, fichier);
  if (const char* dossier = std::getenv("SSL_CERT_DIR"); dossier && *dossier)
    curl_easy_setopt(curl, CURLOPT_CAPATH, dossier);
  if (!requete.CertificatClient.empty()) {
    // The same PEM text holds the certificate and its key; libcurl reads each part.
    curl_blob blob{const_cast<char*>(requete.CertificatClient.data()),
                   requete.CertificatClient.size(), CURL_BLOB_NOCOPY};
    // libcurl copies the blob structure, so it may be a local, but NOCOPY leaves the PEM bytes in
    // the request.
    curl_easy_setopt(curl, CURLOPT_SSLCERTTYPE, "PEM");
    curl_easy_setopt(curl, CURLOPT_SSLCERT_BLOB, &blob);
    curl_easy_setopt(curl, CURLOPT_SSLKEYTYPE, "PEM");
    curl_easy_setopt(curl, CURLOPT_SSLKEY_BLOB, &blob);
  }

  FEntetes = entetes;
}

TTransfertCurl::~TTransfertCurl() {
  // The handle goes first, as it still points to the header list and the context freed after it.
  if (FPoignee) curl_easy_cleanup(static_cast<CURL*>(FPoignee));
  curl_slist_free_all(static_cast<curl_slist*>(FEntetes));
  delete static_cast<TContexte*>(FContexte);
}

// Moves FReponse out, hence a single call. After a failure the answer still carries whatever head
// and body had arrived.
TypeReponseHttpBrute TTransfertCurl::Terminer(int ACode) {
  if (!FPoignee) {
    FReponse.TexteErreur = "curl_easy_init";
    return std::move(FReponse);
  }
  const auto code = static_cast<CURLcode>(ACode);
  const bool tropGrand = static_cast<TContexte*>(FContexte)->TropGrand;
  if (code == CURLE_OK) {
    FReponse.Succes = true;
  } else if (code == CURLE_ABORTED_BY_CALLBACK) {
    FReponse.Interrompue = true;
  } else {
    FReponse.TropGrande = tropGrand;
    FReponse.CodeErreur = tropGrand ? 12152 : CodeDe(code);
    FReponse.TexteErreur = tropGrand ? "réponse trop grande" : curl_easy_strerror(code);
  }
  return std::move(FReponse);
}

TypeReponseHttpBrute ExecuterRequeteHttp(const TypeRequeteHttpBrute& ARequete,
                                         const std::atomic<bool>* AInterruption) {
  TTransfertCurl transfert(ARequete, AInterruption);
  // The 0 equals CURLE_OK but is not taken for a success, since Terminer tests the handle first.
  if (!transfert.Poignee()) return transfert.Terminer(0);
  return transfert.Terminer(curl_easy_perform(static_cast<CURL*>(transfert.Poignee())));
}

}  // namespace calvane
