/*
 * Serves HTTP requests over a TCP server: socket callbacks feed per-connection records, a loop
 * cuts the bytes into lines and bodies, and a handler found by path composes the reply. Control
 * runs from SurDonnees through Lire and FinEntetes to a verb trigger, then TraiterConnexion and
 * EnvoyerReponse; a POST body goes back through Lire to CorpsRecu first. EnTraitement is the
 * shared gate: while a reply is being prepared or deferred it stops Lire, so requests of one
 * connection are answered in order. Deferred replies wait in FEnAttente, where the service retries
 * them until they are sent or abandoned.
 */
#include "http/brisquel/QsServeurHttp.h"

#include <algorithm>
#include <cstdio>

#include "foundation/temps/CustomTime.h"
#include "http/utilitaires/UtilitaireConnexionHttp.h"
#include "platform/reseau/SocketTcp.h"

namespace calvane {

namespace {

// Date values count in days, so a difference is multiplied by this to get seconds: 0.001 day gives
// 86.4 seconds.
constexpr double KSecondesParJour = 86400;

// An empty prefix matches any text. The casts to unsigned char are needed because std::tolower is
// undefined for negative values, which bytes above 127 can give when char is signed.
bool CommenceSansCasse(std::string_view ATexte, std::string_view APrefixe) {
  if (ATexte.size() < APrefixe.size()) return false;
  for (size_t i = 0; i < APrefixe.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(ATexte[i])) !=
        std::tolower(static_cast<unsigned char>(APrefixe[i])))
      return false;
  return true;
}

class TActivationHttp : public TEvenementHttp {
 public:
  TActivationHttp() : TEvenementHttp(TypeGenreEvenementHttp::GEH_Activation) {}
};
class TErreurActivationHttp : public TEvenementHttp {
 public:
  explicit TErreurActivationHttp(std::string AMessage)
      : TEvenementHttp(TypeGenreEvenementHttp::GEH_ErreurActivation),
        Message(std::move(AMessage)) {}
  std::string Message;
};
class TDesactivationHttp : public TEvenementHttp {
 public:
  TDesactivationHttp() : TEvenementHttp(TypeGenreEvenementHttp::GEH_Desativation) {}
};

}  // namespace

// Switching the service off also drops the waiting replies, since nothing would retry them
// afterwards.
void TServiceConnexionsEnAttenteQSServeurHttp::SetActif(bool AValeur) {
  TServiceQuelmNonReentrant::SetActif(AValeur);
  if (!AValeur) FServeur.AbandonnerEnAttente();
}

bool TServiceConnexionsEnAttenteQSServeurHttp::Executer() {
  if (FServeur.FEnAttente.empty()) {
    // Calls the base setter directly: the list is already empty, so there is nothing to abandon.
    // TraiterConnexion switches the service on again when it next defers a reply.
    TServiceQuelmNonReentrant::SetActif(false);
    return true;
  }
  // Works on a copy because TraiterConnexion removes finished adapters from FEnAttente, which
  // would invalidate an iteration over the list itself. An adapter abandoned during the pass is
  // still in the copy, but its reply is gone and TraiterConnexion returns at once.
  std::vector<TRef<TWrapperQSConnexionHttp>> copie = FServeur.FEnAttente;
  for (TRef<TWrapperQSConnexionHttp>& adaptateur : copie)
    FServeur.TraiterConnexion(adaptateur, true);
  return true;
}

TQsServeurHttp::TQsServeurHttp(TAiguilleurHttp* AAiguilleur,
                               TGestionnaireCompresseursHttp* AGestionnaireCompresseurs,
                               TGestionnaireJournauxHttp* AGestionnaireJournaux,
                               TPosteBoucle APoste)
    : Maintenant([] { return TUtilitaireDateTime::Maintenant(); }),
      FAiguilleur(AAiguilleur),
      FGestionnaireCompresseurs(AGestionnaireCompresseurs),
      FGestionnaireJournaux(AGestionnaireJournaux),
      FService(Creer<TServiceConnexionsEnAttenteQSServeurHttp>(*this)),
      FLogger(std::make_unique<TLoggerQs>()),
      FDernierBalayage(TUtilitaireDateTime::Maintenant()),
      FPoste(std::move(APoste)) {
  FLogger->Options = {loDestEvent, loWsockErr,    loWsockInfo,   loSslErr,
                      loSslInfo,   loProtSpecErr, loProtSpecInfo};
  // Routes the logger's messages into the same journal as the HTTP events.
  FLogger->SurMessage = [this](const std::string& AMessage) {
    Journaliser(std::make_unique<TEvenementICS>(AMessage));
  };
  // The service is registered by raw pointer, so the destructor has to withdraw it before FService
  // is released.
  TServicesApplication::Ajouter(FService.get(), dsiIdle, psiIndifferent, false);
}

TQsServeurHttp::~TQsServeurHttp() {
  // The TCP server goes first because its callbacks capture this object and use the connections
  // and the waiting list.
  FTcp.reset();
  FService->SetActif(false);
  TServicesApplication::Enlever(FService.get());
}

// Does nothing if the server is already active. After a Stop the old TCP server still exists but
// is inactive, so a new one replaces it.
void TQsServeurHttp::Start() {
  if (FTcp && FTcp->Actif()) return;
  FTcp = std::make_unique<TServeurTcp>(
      FPoste,
      TEvenementsServeurTcp{
          [this](uint64_t AId, const TypeInfosConnexionTcp& AInfos) { SurConnexion(AId, AInfos); },
          [this](uint64_t AId, std::string AOctets) { SurDonnees(AId, std::move(AOctets)); },
          [this](uint64_t AId) { SurFermeture(AId); },
          [this](TypeMessageServeurTcp AGenre, std::string AMessage) {
            FLogger->Journaliser(AGenre == TypeMessageServeurTcp::Erreur ? loWsockErr : loWsockInfo,
                                 AMessage);
          }});
  try {
    // std::stoi throws when the text does not begin with a number, and the catch below handles
    // that like a failed start. The range test must precede the cast: 70000 would otherwise wrap
    // to port 4464.
    int port = std::stoi(Port);
    if (port < 0 || port > 65535) throw ErreurReseau(0, "Port incorrect : " + Port);
    FTcp->Demarrer(Adresse, static_cast<uint16_t>(port));
  } catch (const std::exception& e) {
    // The failure is journaled and then rethrown, so the caller learns of it too. Resetting FTcp
    // leaves no half-started server behind.
    Journaliser(std::make_unique<TErreurActivationHttp>(e.what()));
    FTcp.reset();
    throw;
  }
  Journaliser(std::make_unique<TActivationHttp>());
}

void TQsServeurHttp::Stop() {
  if (FTcp) FTcp->Arreter();
  // Deactivation goes through the service's own SetActif, which discards the replies still
  // waiting.
  FService->SetActif(false);
  FEnAttente.clear();
  FConnexions.clear();
  Journaliser(std::make_unique<TDesactivationHttp>());
}

void TQsServeurHttp::AbandonnerEnAttente() {
  // The returned reply is destroyed on the spot. Emptying the adapters, and not just the list,
  // matters because other references to them may remain, such as the copy made by Executer.
  for (TRef<TWrapperQSConnexionHttp>& adaptateur : FEnAttente) adaptateur->PrendreReponse();
  FEnAttente.clear();
}

void TQsServeurHttp::Journaliser(std::unique_ptr<TEvenementHttp> AEvenement) {
  // Without a journal manager the event is simply destroyed on return.
  if (FGestionnaireJournaux)
    FGestionnaireJournaux->EnregistrerPuisLibererEvenement(std::move(AEvenement));
}

void TQsServeurHttp::Tracer(const std::string& ATexte, IConnexionHttp& AConnexion) {
  if (TraceDeclencheur) TraceDeclencheur->TracerDeclencheur(ATexte, AConnexion);
}

void TQsServeurHttp::SurConnexion(uint64_t AId, const TypeInfosConnexionTcp& AInfos) {
  // Idle connections are swept when a new one arrives, before it enters the map.
  Balayer();
  FConnexions[AId] = std::make_shared<TQsConnexionHttp>(AId, AInfos, Port, Maintenant());
}

// An unknown identifier is ignored. Fermee is set before the record leaves the map because
// adapters and posted reads may still share it and must see that it is closed.
void TQsServeurHttp::SurFermeture(uint64_t AId) {
  auto trouve = FConnexions.find(AId);
  if (trouve == FConnexions.end()) return;
  trouve->second->Fermee = true;
  // A waiting reply of a closed connection goes unanswered.
  for (auto position = FEnAttente.begin(); position != FEnAttente.end();) {
    if ((*position)->ConnexionPartagee() == trouve->second) {
      (*position)->PrendreReponse();
      // erase returns the next valid position, so the iterator advances only in the other branch.
      position = FEnAttente.erase(position);
    } else {
      ++position;
    }
  }
  FConnexions.erase(trouve);
}

void TQsServeurHttp::Balayer() {
  TDateTime maintenant = Maintenant();
  // Limits the sweep to one per period, however quickly connections arrive.
  if ((maintenant - FDernierBalayage) * KSecondesParJour <= KPeriodeBalayageSecondes) return;
  FDernierBalayage = maintenant;
  for (auto& [id, connexion] : FConnexions) {
    // A connection whose reply is being prepared or deferred is not idle.
    if (connexion->EnTraitement) continue;
    double inactivite = (maintenant - connexion->DerniereActivite) * KSecondesParJour;
    // Equal times mean that no request headers have been completed yet, so the limit for new
    // connections applies.
    double limite = connexion->DerniereActivite == connexion->Creation ? KInactiviteNouvelleSecondes
                                                                       : KInactiviteSecondes;
    if (inactivite > limite) FTcp->Fermer(id);
  }
}

void TQsServeurHttp::SurDonnees(uint64_t AId, std::string AOctets) {
  auto trouve = FConnexions.find(AId);
  if (trouve == FConnexions.end()) return;
  // This copy keeps the record alive during Lire, even if the connection is removed from the map
  // meanwhile.
  std::shared_ptr<TQsConnexionHttp> connexion = trouve->second;
  // Bytes are stored even while a request is being answered; Lire then returns at once and they
  // wait their turn.
  connexion->Tampon += AOctets;
  Lire(connexion);
}

// Answers a request that cannot be processed, without any handler or adapter, and gives up the
// connection.
void TQsServeurHttp::Refuser(const std::shared_ptr<TQsConnexionHttp>& AConnexion, int32_t AStatut) {
  FLogger->Journaliser(loProtSpecErr, "Requête refusée (connexion " +
                                          std::to_string(AConnexion->NumeroConnexion) +
                                          ") : " + std::to_string(AStatut));
  TReponseHttp reponse(false);
  reponse.SetStatut(AStatut, TUtilitaireConnexionHttp::DescriptionStatut(AStatut), "");
  reponse.Connexion = "close";
  // If refusal comes before a version is known, the status line still needs one.
  if (AConnexion->Version.empty()) AConnexion->Version = "HTTP/1.0";
  // An empty stream makes ConstruireEntete announce a Content-Length of 0.
  reponse.CorpsStreamAEnvoyer = std::make_unique<TMemoryStream>();
  FTcp->Envoyer(AConnexion->Id, ConstruireEntete(*AConnexion, reponse), true);
  // Left set on purpose: with the buffer cleared as well, Lire takes nothing more from this
  // connection.
  AConnexion->EnTraitement = true;
  AConnexion->Tampon.clear();
}

// Consumes Tampon until bytes run out or a request has to be answered. Each turn handles one unit:
// bytes to drop, a piece of body, or a line. State lives in the connection, so a unit split over
// several socket reads resumes where it stopped. The loop tests EnTraitement again after each
// trigger: a reply sent at once lets the next buffered request start, while a deferred one stops
// the reading.
void TQsServeurHttp::Lire(const std::shared_ptr<TQsConnexionHttp>& AConnexion) {
  TQsConnexionHttp& c = *AConnexion;
  while (!c.EnTraitement && !c.Fermee) {
    // Must come before any line parsing, or a dropped body would be read as a request. With 10
    // bytes to drop and 4 buffered, 6 remain and the method returns; if 8 more arrive, 6 are
    // dropped and 2 are left for the next request.
    if (c.AIgnorer > 0) {
      size_t n =
          static_cast<size_t>(std::min<int64_t>(c.AIgnorer, static_cast<int64_t>(c.Tampon.size())));
      c.Tampon.erase(0, n);
      c.AIgnorer -= static_cast<int64_t>(n);
      if (c.AIgnorer > 0) return;
      continue;
    }
    if (c.Etat == TypeEtatConnexionQs::Corps) {
      // With a ContentLength of 10 and 6 bytes received, 4 are missing: from a buffer of 7, 4 go
      // to the body.
      int64_t manque = c.ContentLength - c.RecuCorps;
      size_t n =
          static_cast<size_t>(std::min<int64_t>(manque, static_cast<int64_t>(c.Tampon.size())));
      c.Corps.append(c.Tampon, 0, n);
      c.RecuCorps += static_cast<int64_t>(n);
      c.Tampon.erase(0, n);
      if (c.RecuCorps < c.ContentLength) return;
      // What came with the end of the body beyond its announced length is dropped.
      c.Tampon.clear();
      CorpsRecu(AConnexion);
      continue;
    }
    size_t finLigne = c.Tampon.find('\n');
    if (finLigne == std::string::npos) {
      // Without this test a client that never sends a line feed could make the buffer grow without
      // limit.
      if (c.Tampon.size() > TQsConnexionHttp::KLongueurMaxLigne) Refuser(AConnexion, 400);
      return;
    }
    std::string ligne = c.Tampon.substr(0, finLigne);
    c.Tampon.erase(0, finLigne + 1);
    // Accepts lines ended by a bare line feed as well as by carriage return and line feed.
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (ligne.size() > TQsConnexionHttp::KLongueurMaxLigne) {
      Refuser(AConnexion, 400);
      return;
    }
    c.TotalEntetes += static_cast<int64_t>(ligne.size());
    if (c.Etat == TypeEtatConnexionQs::Requete) {
      // Empty lines before a request line are skipped.
      if (ligne.empty()) continue;
      c.NouvelleRequete();
      // NouvelleRequete clears the earlier fields, so the length of this line is counted afresh as
      // the start of the new total.
      c.TotalEntetes = static_cast<int64_t>(ligne.size());
      c.AnalyserLigneRequete(ligne);
      c.Etat = TypeEtatConnexionQs::Entetes;
    } else if (!ligne.empty()) {
      if (c.TotalEntetes > TQsConnexionHttp::KTailleMaxEntetes || !c.AnalyserLigneEntete(ligne)) {
        Refuser(AConnexion, 400);
        return;
      }
    } else {
      FinEntetes(AConnexion);
    }
  }
}

void TQsServeurHttp::FinEntetes(const std::shared_ptr<TQsConnexionHttp>& AConnexion) {
  TQsConnexionHttp& c = *AConnexion;
  // Set before the triggers run, because DeclencheurPost may move the state on to Corps.
  c.Etat = TypeEtatConnexionQs::Requete;
  c.DerniereActivite = Maintenant();
  if (c.Methode == "GET" || c.Methode == "HEAD") {
    // A body that nobody asked for is dropped.
    if (c.ContentLength > 0) c.AIgnorer = c.ContentLength;
    DeclencheurGetHead(AConnexion, c.Methode == "HEAD");
  } else if (c.Methode == "POST") {
    DeclencheurPost(AConnexion);
  } else {
    Refuser(AConnexion, 501);
  }
}

TRef<TWrapperQSConnexionHttp> TQsServeurHttp::Adaptateur(
    const std::shared_ptr<TQsConnexionHttp>& AConnexion) {
  return Creer<TWrapperQSConnexionHttp>(AConnexion);
}

std::unique_ptr<TReponseHttp> TQsServeurHttp::CreerReponse(
    const TQsConnexionHttp& AConnexion) const {
  // Mode 1 keeps the connection whatever the client asked, mode 2 does not, and any other value
  // follows the request.
  bool keepAlive = ModeConnexion == 1 ? true : ModeConnexion == 2 ? false : AConnexion.KeepAlive;
  return std::make_unique<TReponseHttp>(keepAlive);
}

// Removes the root prefix from the path. False means that a reply has already been sent and the
// caller must stop. It may run only once per request, since the shortened path would no longer
// match the root; CorpsRecu therefore does not call it.
bool TQsServeurHttp::VerifierRacine(TWrapperQSConnexionHttp& AAdaptateur, bool AAvecCorps) {
  TQsConnexionHttp& c = AAdaptateur.Connexion();
  if (Racine.empty()) {
    if (c.CheminTraitement.empty()) c.CheminTraitement = "/";
    if (c.CheminSansPrefixe.empty()) c.CheminSansPrefixe = c.CheminTraitement;
    return true;
  }
  // With a root of "/app", "/App/page" becomes "/page". The path "/app" alone becomes empty and is
  // redirected to "/app/".
  if (CommenceSansCasse(c.CheminTraitement, Racine)) {
    c.CheminTraitement.erase(0, Racine.size());
    c.CheminSansPrefixe = c.CheminTraitement;
    if (!c.CheminTraitement.empty()) return true;
    AAdaptateur.Reponse()->MovedPermanently();
    AAdaptateur.Reponse()->Location = Racine + "/";
  } else {
    AAdaptateur.Reponse()->NotFound();
  }
  EnvoyerReponse(AAdaptateur, AAvecCorps);
  return false;
}

void TQsServeurHttp::DeclencheurGetHead(const std::shared_ptr<TQsConnexionHttp>& AConnexion,
                                        bool AHead) {
  AConnexion->EnTraitement = true;
  TRef<TWrapperQSConnexionHttp> adaptateur = Adaptateur(AConnexion);
  Tracer(AHead ? "Head" : "Get", *adaptateur);
  if (!AHead) Journaliser(std::make_unique<TReceptionEnteteRequeteHttp>(adaptateur));
  adaptateur->SetReponse(CreerReponse(*AConnexion));
  if (!VerifierRacine(*adaptateur, !AHead)) return;
  TraiterConnexion(adaptateur, false);
}

// Runs when the headers are complete and decides, before any body byte is read, whether a handler
// wants the body. The reply made here serves only for refusals: an accepted body gets a new
// adapter and a new reply in CorpsRecu.
void TQsServeurHttp::DeclencheurPost(const std::shared_ptr<TQsConnexionHttp>& AConnexion) {
  TQsConnexionHttp& c = *AConnexion;
  c.EnTraitement = true;
  TRef<TWrapperQSConnexionHttp> adaptateur = Adaptateur(AConnexion);
  Tracer("Post", *adaptateur);
  Journaliser(std::make_unique<TReceptionEnteteRequeteHttp>(adaptateur));
  adaptateur->SetReponse(CreerReponse(c));
  if (!VerifierRacine(*adaptateur, true)) {
    // The refusal is already sent, but the announced body may still arrive and must be skipped
    // before the next request line.
    if (c.ContentLength > 0) c.AIgnorer = c.ContentLength;
    return;
  }
  TTraitementRequeteHttp* traitement = nullptr;
  bool trouve = FAiguilleur && FAiguilleur->RechercherTraitement(TypeGenreRequeteHttp::GRH_Post,
                                                                 c.CheminTraitement, traitement);
  if (trouve && traitement && traitement->VerifierPost(*adaptateur) &&
      traitement->TailleMaxContenuReception >= c.ContentLength) {
    c.Corps.clear();
    c.RecuCorps = 0;
    if (c.ContentLength > 0) {
      c.Etat = TypeEtatConnexionQs::Corps;
      // Opens the gate again so that the loop in Lire, which led here, goes on with the body.
      c.EnTraitement = false;
    } else {
      CorpsRecu(AConnexion);
    }
    return;
  }
  c.CheminTraitement = "/";
  if (trouve && traitement)
    adaptateur->Reponse()->Forbidden();
  else
    adaptateur->Reponse()->NotFound();
  // The body is not read: the connection ends with this reply rather than reading it as
  // requests.
  if (c.ContentLength > 0) adaptateur->Reponse()->Connexion = "close";
  EnvoyerReponse(*adaptateur, true);
}

void TQsServeurHttp::CorpsRecu(const std::shared_ptr<TQsConnexionHttp>& AConnexion) {
  // Closes the gate that DeclencheurPost opened for reading the body, and puts the state back for
  // the request that follows.
  AConnexion->EnTraitement = true;
  AConnexion->Etat = TypeEtatConnexionQs::Requete;
  TRef<TWrapperQSConnexionHttp> adaptateur = Adaptateur(AConnexion);
  Tracer("PostedData", *adaptateur);
  Journaliser(std::make_unique<TReceptionDonneesRequeteHttp>(adaptateur));
  adaptateur->SetReponse(CreerReponse(*AConnexion));
  TraiterConnexion(adaptateur, false);
}

void TQsServeurHttp::RetirerDeLaListe(TWrapperQSConnexionHttp& AAdaptateur) {
  FEnAttente.erase(std::remove_if(FEnAttente.begin(), FEnAttente.end(),
                                  [&](const TRef<TWrapperQSConnexionHttp>& AElement) {
                                    return AElement.get() == &AAdaptateur;
                                  }),
                   FEnAttente.end());
}

// Handles both a first attempt and a retry from the waiting list (AReprise). The adapter is passed
// by value so that a reference to it remains while RetirerDeLaListe removes it from the list.
void TQsServeurHttp::TraiterConnexion(TRef<TWrapperQSConnexionHttp> AAdaptateur, bool AReprise) {
  TWrapperQSConnexionHttp& a = *AAdaptateur;
  // A missing reply means that this adapter was already answered or abandoned.
  if (!a.Reponse()) return;
  HTTP_VERB verbe = a.GetVerbe();
  if (verbe == HTTP_VERB::HttpVerbInvalid) {
    if (AReprise) {
      RetirerDeLaListe(a);
      a.PrendreReponse();
    }
    return;
  }
  // HEAD is looked up as GET and composed by the same handler; only the body is left out on
  // sending.
  TypeGenreRequeteHttp genre = verbe == HTTP_VERB::HttpVerbPOST ? TypeGenreRequeteHttp::GRH_Post
                                                                : TypeGenreRequeteHttp::GRH_Get;
  bool avecCorps = verbe != HTTP_VERB::HttpVerbHEAD;
  TTraitementRequeteHttp* traitement = nullptr;
  if (!FAiguilleur ||
      !FAiguilleur->RechercherTraitement(genre, a.GetCheminTraitement(), traitement) ||
      !traitement) {
    if (AReprise) RetirerDeLaListe(a);
    a.Reponse()->NotFound();
    EnvoyerReponse(a, avecCorps);
    return;
  }
  try {
    traitement->VerifierEtComposerReponse(a);
    // Deferral holds only with status 200. A handler that defers but sets 404, for example, has
    // its reply sent at once.
    if (a.GetReponseDifferee() && a.Reponse()->Statut != 200) a.SetReponseDifferee(false);
    if (!a.GetReponseDifferee()) {
      if (AReprise) RetirerDeLaListe(a);
      EnvoyerReponse(a, avecCorps);
    } else if (!AReprise) {
      FEnAttente.push_back(AAdaptateur);
      FService->SetActif(true);
    }
  } catch (const std::exception& e) {
    // An exception ends the deferral too: the adapter leaves the list and the client gets an error
    // reply instead of waiting.
    if (AReprise) RetirerDeLaListe(a);
    a.GetSuivi().MessageException = e.what();
    a.Reponse()->InternalServerError(e.what());
    EnvoyerReponse(a, avecCorps);
  }
}

// Each field is written with its line break in front, and the last statement adds the line break
// and the blank line that end the headers. Status 200 with description "OK" gives "HTTP/1.1 200
// OK" for a version of "HTTP/1.1".
std::string TQsServeurHttp::ConstruireEntete(TQsConnexionHttp& AConnexion, TReponseHttp& AReponse) {
  char ligne[64];
  std::snprintf(ligne, sizeof ligne, " %d ", AReponse.Statut);
  std::string entete = AConnexion.Version + ligne + AReponse.Description;
  auto ajouter = [&](std::string_view ANom, const std::string& AValeur) {
    // Empty values produce no header line, so callers need not test them.
    if (!AValeur.empty()) entete += "\r\n" + std::string(ANom) + AValeur;
  };
  ajouter("Location: ", AReponse.Location);
  // The stream to send takes precedence over the text because compression can change the length,
  // and Content-Length must match the bytes sent.
  int64_t taille = AReponse.CorpsStreamAEnvoyer ? AReponse.CorpsStreamAEnvoyer->Size()
                                                : static_cast<int64_t>(AReponse.Corps.size());
  if (!AReponse.Corps.empty() || taille > 0) {
    std::string type = AReponse.TypeMime;
    if (!AReponse.Charset.empty()) type += "; charset=" + AReponse.Charset;
    if (!AReponse.Boundary.empty()) type += "; boundary=" + AReponse.Boundary;
    ajouter("Content-Type: ", type);
  }
  entete += "\r\nContent-Length: " + std::to_string(taille);
  ajouter("Pragma: ", AReponse.Pragma);
  ajouter("Cache-Control: ", AReponse.CacheControl);
  ajouter("Connection: ", AReponse.Connexion);
  ajouter("Proxy-Connection: ", AReponse.ConnexionProxy);
  ajouter("Content-Disposition: ", AReponse.ContentDisposition);
  if (AReponse.FCompresse) ajouter("Content-Encoding: ", AReponse.FFormatCompression);
  // A date of 0 stands for a date that was not set.
  if (AReponse.LastModified != 0)
    ajouter("Last-Modified: ", TUtilitaireConnexionHttp::RFC1123_Date(AReponse.LastModified));
  if (AReponse.Date != 0) ajouter("Date: ", TUtilitaireConnexionHttp::RFC1123_Date(AReponse.Date));
  if (AReponse.Expires != 0)
    ajouter("Expires: ", TUtilitaireConnexionHttp::RFC1123_Date(AReponse.Expires));
  ajouter("ETag: ", AReponse.ETag);
  ajouter("Vary: ", AReponse.Vary);
  ajouter("WWW-Authenticate: ", AReponse.Authentification);
  return entete + "\r\n\r\n";
}

// Turns the adapter's reply into bytes, sends them and reopens the connection for reading. The
// reply is taken out at the start, so a second call finds none and does nothing.
void TQsServeurHttp::EnvoyerReponse(TWrapperQSConnexionHttp& AAdaptateur, bool AAvecCorps) {
  std::unique_ptr<TReponseHttp> reponse = AAdaptateur.PrendreReponse();
  if (!reponse) return;
  TQsConnexionHttp& c = AAdaptateur.Connexion();
  if (!reponse->CorpsStream) {
    reponse->Charset = "UTF-8";
    // Text replies are wrapped in a stream so that the compression step has a single kind of
    // input.
    reponse->CorpsStream = std::make_unique<TMemoryStream>(reponse->Corps);
  }
  reponse->CorpsStreamAEnvoyer = std::make_unique<TMemoryStream>();
  bool compresse = false;
  std::string format;
  reponse->CorpsStream->Seek(0, TypeOrigineFlux::Debut);
  // The adapter keeps its reply during the compression, which reads the request's codings.
  TReponseHttp* brut = reponse.get();
  AAdaptateur.SetReponse(std::move(reponse));
  bool reussi = FGestionnaireCompresseurs ? FGestionnaireCompresseurs->CompresserStream(
                                                *brut->CorpsStream, brut->CorpsStreamAEnvoyer,
                                                compresse, format, AAdaptateur)
                                          : false;
  // With no compressor manager the body is copied unchanged and counts as a success with compresse
  // left false.
  if (!FGestionnaireCompresseurs) {
    brut->CorpsStream->Seek(0, TypeOrigineFlux::Debut);
    std::string octets(static_cast<size_t>(brut->CorpsStream->Size()), '\0');
    if (!octets.empty())
      brut->CorpsStream->Read(octets.data(), static_cast<int64_t>(octets.size()));
    brut->CorpsStreamAEnvoyer = std::make_unique<TMemoryStream>(octets);
    reussi = true;
  }
  reponse = AAdaptateur.PrendreReponse();
  if (!reponse->CorpsStreamAEnvoyer)
    reponse->CorpsStreamAEnvoyer = std::make_unique<TMemoryStream>();
  if (reussi) {
    reponse->StreamCompresse(compresse, format);
  } else {
    // Failed compression replaces the handler's reply by a not-acceptable one, with an empty
    // stream so that no partial output is sent.
    reponse->NotAcceptable();
    reponse->CorpsStreamAEnvoyer = std::make_unique<TMemoryStream>();
  }
  // Built from the full stream even when AAvecCorps is false, so a HEAD reply announces the length
  // its GET would have.
  std::string entete = ConstruireEntete(c, *reponse);
  std::string lower = reponse->Connexion;
  for (char& car : lower) car = static_cast<char>(std::tolower(static_cast<unsigned char>(car)));
  const bool garder = lower != "close";
  std::string envoi = entete;
  if (AAvecCorps && reponse->CorpsStreamAEnvoyer->Size() > 0) {
    std::string corps(static_cast<size_t>(reponse->CorpsStreamAEnvoyer->Size()), '\0');
    reponse->CorpsStreamAEnvoyer->Seek(0, TypeOrigineFlux::Debut);
    reponse->CorpsStreamAEnvoyer->Read(corps.data(), static_cast<int64_t>(corps.size()));
    envoi += corps;
  }
  if (FTcp && !c.Fermee) FTcp->Envoyer(c.Id, std::move(envoi), !garder);
  Journaliser(std::make_unique<TEnvoiReponseHttp>(TRef<IConnexionHttp>(&AAdaptateur), entete));
  // The connection has been active: its next idle time counts from now.
  c.DerniereActivite = Maintenant();
  if (!garder) {
    // Marks the connection closed without waiting for the socket's closing event. EnTraitement
    // also stays true, so buffered bytes are not read as further requests.
    c.Fermee = true;
    return;
  }
  c.EnTraitement = false;
  // Requests that came while this one was answered.
  auto trouve = FConnexions.find(c.Id);
  // Nothing needs scheduling when the buffer is empty, since the next SurDonnees calls Lire
  // itself.
  if (trouve != FConnexions.end() && !c.Tampon.empty()) {
    std::shared_ptr<TQsConnexionHttp> connexion = trouve->second;
    std::weak_ptr<bool> vivant = FVivant;
    // Posting avoids entering Lire from inside itself, as this method is often reached from its
    // loop. Things may have changed by the time the task runs, so it first checks that the server
    // still exists through the weak pointer, then that the connection is open and still in the
    // map.
    FPoste.Poster([this, vivant, connexion] {
      if (vivant.lock() && !connexion->Fermee && FConnexions.count(connexion->Id)) Lire(connexion);
    });
  }
}

}  // namespace calvane
