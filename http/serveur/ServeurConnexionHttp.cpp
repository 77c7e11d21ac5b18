/*
 * Takes a request to its reply in two steps called by TServeurHttp::Executer. VerifierEntetes
 * decodes it and may answer at once; a status still at 0 lets it go on to TraiterRequete, which
 * runs the handler. FinaliserReponse then turns the handler's stream or text into the body,
 * through the compressors if there are any. A POST handler found in the first step waits in
 * FRoutes for the second, until LibererEchange drops it.
 */
#include "http/serveur/ServeurConnexionHttp.h"

#include "foundation/texte/CasseAscii.h"
#include "http/flux/FluxOctetsPartages.h"
#include "http/mime/MIME.h"

namespace calvane {

// Loop, settings and start flag go to the base class. The list filled here is only a default: it
// is public and read again for each reply.
TServeurConnexionHttp::TServeurConnexionHttp(std::string APrefixeUrl,
                                             TGestionnaireJournauxHttp* AJournaux,
                                             TGestionnaireCompresseursHttp* ACompresseurs,
                                             TAiguilleurHttp* AAiguilleur,
                                             TBouclePrincipale* ABoucle,
                                             TReglagesFileRequetesHttp AReglages,
                                             bool ADemarrerImmediatement, TCustomTraceur* ATraceur)
    : TServeurHttp(std::move(APrefixeUrl), ABoucle, AReglages, ADemarrerImmediatement, ATraceur),
      Aiguilleur(AAiguilleur),
      GestionnaireCompresseurs(ACompresseurs),
      GestionnaireJournaux(AJournaux),
      TypesMIMECompressibles{TTypesMIME::C_ApplicationMsWord(),
                             TTypesMIME::C_ApplicationMsExcel(),
                             TTypesMIME::C_ApplicationMsPowerPoint(),
                             TTypesMIME::C_ApplicationJavascript(),
                             TTypesMIME::C_ApplicationJSON(),
                             "application/xhtml+xml",
                             TTypesMIME::C_ImageBmp(),
                             TTypesMIME::C_ImagePng(),
                             TTypesMIME::C_ImageXIcon(),
                             TTypesMIME::C_ImageGif(),
                             TTypesMIME::C_ImageTiff(),
                             TTypesMIME::C_TexteCss(),
                             TTypesMIME::C_TexteHtml(),
                             TTypesMIME::C_TextePlain()} {}

// The concrete type matters: the methods below cast every exchange to TEchangeConnexionHttp
// without a test.
TRef<TEchangeServeurHttp> TServeurConnexionHttp::CreerEchange() {
  TRef<TEchangeConnexionHttp> echange = Creer<TEchangeConnexionHttp>(Racine);
  if (!NomServeur().empty()) echange->SetEnteteReponse(C_EnteteReponseServer, NomServeur());
  return echange;
}

void TServeurConnexionHttp::Journaliser(std::unique_ptr<TEvenementHttp> AEvenement) {
  // Without a journal manager the event is simply freed on return.
  if (GestionnaireJournaux)
    GestionnaireJournaux->EnregistrerPuisLibererEvenement(std::move(AEvenement));
}

void TServeurConnexionHttp::PreparerEntetesReponse(TEchangeConnexionHttp& AEchange) {
  bool fermer = EgalesSansCasseAscii(AEchange.GetEnteteRequete(1), "close");
  // Tested first, so mode 1 wins even over a client that asks to close.
  if (ModeConnexion == 1)
    AEchange.SetConnection("keep-alive");
  else if (fermer)
    AEchange.SetConnection("close");
  else if (ModeConnexion == 2)
    AEchange.Deconnecter = true;
  // Defaults, set before any handler runs so that it can replace them; FinaliserReponse removes
  // the type and charset if the body stays empty.
  AEchange.SetContentType("text/html");
  AEchange.SetCharset("utf-8");
  AEchange.SansCache();
}

void TServeurConnexionHttp::VerifierEntetes(TEchangeServeurHttp& AEchangeBrut) {
  auto& echange = static_cast<TEchangeConnexionHttp&>(AEchangeBrut);
  TRef<IConnexionHttp> connexion(&echange);
  // Raised outside the try, so it is Executer that catches it and answers with an internal error.
  if (!Aiguilleur) throw Exception("Aiguilleur non assigné");
  try {
    echange.DecoderRequete();
    Journaliser(std::make_unique<TReceptionEnteteRequeteHttp>(connexion));
    if (TraceDeclencheur) TraceDeclencheur->TracerDeclencheur(echange.GetVerbeStr(), echange);
    PreparerEntetesReponse(echange);
    // An empty handling path under a configured root is answered here with a permanent redirect to
    // the same address with "/" added; no handler is looked up.
    if (!Racine.empty() && echange.GetCheminTraitement().empty()) {
      TypeUrlDecomposee url = echange.UrlDecomposee();
      url.ParamUrl += "/";
      std::string adresse;
      url.TryGetUrlComplete(adresse);
      echange.RedirigerPermanent(adresse);
      FinaliserReponse(echange, true);
      return;
    }
    // Only a POST is checked now, since its handler decides whether and how much body may be read.
    // Other verbs leave with status 0, and TraiterRequete answers those it does not handle.
    if (echange.GetVerbe() == HTTP_VERB::HttpVerbPOST) {
      TTraitementRequeteHttp* traitement = nullptr;
      int64_t longueur = echange.GetContentLength();
      // Taken before the handler's check, which may change the table.
      const uint64_t generation = Aiguilleur->Generation();
      if (Aiguilleur->RechercherTraitement(TypeGenreRequeteHttp::GRH_Post,
                                           echange.GetCheminTraitement(), traitement)) {
        // The size is compared first, so VerifierPost does not run for a body announced as too
        // long: with a limit of 1000, a length of 1500 is refused at once.
        if (longueur <= traitement->TailleMaxContenuReception &&
            traitement->VerifierPost(echange)) {
          // A negative limit becomes 0; cast directly, -1 would turn into the largest 64-bit value
          // and allow any size.
          echange.TailleMaxCorps =
              static_cast<uint64_t>(std::max<int64_t>(0, traitement->TailleMaxContenuReception));
          FRoutes[echange.GetIdRequete()] = {Aiguilleur, generation, traitement};
          // Leaves the status at 0, which tells the base class to take the body, up to
          // TailleMaxCorps, before calling TraiterRequete.
          return;
        }
        // A reason already noted, for instance by VerifierPost, is kept.
        if (echange.GetSuivi().Erreur.empty())
          echange.GetSuivi().Erreur =
              longueur > traitement->TailleMaxContenuReception
                  ? "content-length header trop grand : " + std::to_string(longueur)
                  : "Echec VerifierPost";
        echange.RepondreInterdit();
      } else {
        echange.RepondreNonTrouve();
      }
      FinaliserReponse(echange, true);
    }
  } catch (const std::exception& AErreur) {
    echange.GetSuivi().MessageException = AErreur.what();
    echange.RepondreErreurInterne(AErreur.what());
  }
  // Status 0 means the request goes on, and TraiterRequete will log its reply; only a request
  // answered here is logged here.
  if (echange.GetStatut() != 0) Journaliser(std::make_unique<TEnvoiReponseHttp>(connexion));
}

// Reached when the body received passes the limit, whatever length was announced, so the message
// gives the bytes received. Executer then sends the reply and closes the connection.
void TServeurConnexionHttp::RefuserCorpsTropGrand(TEchangeServeurHttp& AEchangeBrut) {
  auto& echange = static_cast<TEchangeConnexionHttp&>(AEchangeBrut);
  if (echange.GetSuivi().Erreur.empty())
    echange.GetSuivi().Erreur =
        "content-length header trop grand : " + std::to_string(echange.CorpsRecu().size());
  echange.RepondreInterdit();
  FinaliserReponse(echange, true);
  Journaliser(std::make_unique<TEnvoiReponseHttp>(TRef<IConnexionHttp>(&echange)));
}

// Runs again for the same exchange as long as its reply is deferred: Executer keeps the exchange
// and calls back when woken or when its delay ends.
void TServeurConnexionHttp::TraiterRequete(TEchangeServeurHttp& AEchangeBrut) {
  auto& echange = static_cast<TEchangeConnexionHttp&>(AEchangeBrut);
  TRef<IConnexionHttp> connexion(&echange);
  try {
    // Success is assumed before the handler runs; the test on a deferred reply below relies on
    // this 200.
    echange.SetCodeReponse(200, "OK");
    HTTP_VERB verbe = echange.GetVerbe();
    if (verbe != HTTP_VERB::HttpVerbGET && verbe != HTTP_VERB::HttpVerbHEAD &&
        verbe != HTTP_VERB::HttpVerbPOST) {
      echange.SetCodeReponse(501, "501 Unimplemented");
      echange.SetCorpsReponse("501 Unimplemented", "text/plain");
    } else {
      // The flag is already set when a deferred request comes back, so its body is logged and
      // traced only the first time.
      if (verbe == HTTP_VERB::HttpVerbPOST && !echange.ReponseDifferee) {
        Journaliser(std::make_unique<TReceptionDonneesRequeteHttp>(connexion));
        if (TraceDeclencheur) TraceDeclencheur->TracerDeclencheur("PostedData", echange);
      }
      TTraitementRequeteHttp* traitement = nullptr;
      TypeGenreRequeteHttp genre = verbe == HTTP_VERB::HttpVerbPOST ? TypeGenreRequeteHttp::GRH_Post
                                                                    : TypeGenreRequeteHttp::GRH_Get;
      // The kept pointer is used only if the router and its generation are unchanged. If the table
      // went from generation 7 to 8 since the headers were checked, the handler may be gone and
      // the search is made again.
      if (auto route = FRoutes.find(echange.GetIdRequete());
          route != FRoutes.end() && route->second.Aiguilleur == Aiguilleur &&
          route->second.Generation == Aiguilleur->Generation())
        traitement = route->second.Traitement;
      if (traitement ||
          Aiguilleur->RechercherTraitement(genre, echange.GetCheminTraitement(), traitement)) {
        traitement->VerifierEtComposerReponse(echange);
        // A handler that defers but sets another status, such as an error, has in fact answered:
        // the deferral is cancelled so that the reply leaves now.
        if (echange.ReponseDifferee && echange.GetStatut() != 200) echange.ReponseDifferee = false;
        // Neither finished nor logged yet; a later call does both.
        if (echange.ReponseDifferee) return;
      } else {
        echange.RepondreNonTrouve();
      }
      // A HEAD goes through the same steps as a GET, but only the length of the body is kept.
      FinaliserReponse(echange, verbe != HTTP_VERB::HttpVerbHEAD);
    }
  } catch (const std::exception& AErreur) {
    echange.GetSuivi().MessageException = AErreur.what();
    echange.RepondreErreurInterne(AErreur.what());
    // Left set, the flag would make Executer hold the error reply back as if it were still
    // awaited.
    echange.ReponseDifferee = false;
  }
  Journaliser(std::make_unique<TEnvoiReponseHttp>(connexion));
}

// Called once an exchange is answered, abandoned or dropped by a stopping server, which keeps
// FRoutes from growing. Erasing an identifier without a route, as for a GET, does nothing.
void TServeurConnexionHttp::LibererEchange(TEchangeServeurHttp& AEchange) {
  FRoutes.erase(AEchange.GetIdRequete());
}

bool TServeurConnexionHttp::Compressible(TEchangeConnexionHttp& AEchange) const {
  std::string type = AEchange.GetContentType();
  // A reply without a type counts as compressible.
  bool compressible = type.empty();
  for (const std::string& mime : TypesMIMECompressibles)
    if (EgalesSansCasseAscii(mime, type)) compressible = true;
  return compressible;
}

// Returning false leaves the reply to the rest of FinaliserReponse.
bool TServeurConnexionHttp::FaireCorpsParEcoute(TEchangeConnexionHttp& AEchange) {
  std::shared_ptr<TCorpsAFaire> corps = AEchange.TexteReponseAFaire();
  bool compresse = false;
  std::string format;
  if (GestionnaireCompresseurs) {
    const bool actif = GestionnaireCompresseurs->Actif;
    // The manager serves every reply, so its switch is turned off just for this call when the type
    // is not in the list, then put back.
    if (!Compressible(AEchange)) GestionnaireCompresseurs->Actif = false;
    bool ici = false;
    const bool reussi =
        GestionnaireCompresseurs->CompresserCorpsAFaire(corps, compresse, format, ici, AEchange);
    GestionnaireCompresseurs->Actif = actif;
    // A refusal is answered as any other reply's.
    if (ici || !reussi) return false;
  }
  // Made, and compressed, by the listener as it writes it.
  AEchange.SetCharset("utf-8");
  AEchange.SetCorpsReponseAFaire(std::move(corps),
                                 AEchange.GetEnteteReponse(C_EnteteReponseContentType));
  if (compresse) AEchange.SetEnteteReponse(C_EnteteReponseContentEncoding, format);
  return true;
}

// A stream set by the handler comes first, then a text to be made later, then a ready text.
// AAvecCorps is false for a HEAD, which cannot take the listener's route because its length must
// be known here.
void TServeurConnexionHttp::FinaliserReponse(TEchangeConnexionHttp& AEchange, bool AAvecCorps) {
  if (!AEchange.GetFluxReponse() && AEchange.TexteReponseAFaire() && AAvecCorps &&
      FaireCorpsParEcoute(AEchange))
    return;
  if (!AEchange.GetFluxReponse() && !AEchange.GetTexteReponse().empty()) {
    // Wrapping the text in a stream lets texts and files share the code below.
    AEchange.SetFluxReponse(std::make_unique<TMemoryStream>(AEchange.GetTexteReponse()));
    AEchange.SetCharset("utf-8");
  }
  if (TStream* flux = AEchange.GetFluxReponse()) {
    // Null unless the stream holds shared bytes, which can be passed on without a copy.
    auto* partages = dynamic_cast<TFluxOctetsPartages*>(flux);
    if (!GestionnaireCompresseurs && partages) {
      // A file kept in memory: its bytes go to the listener as they are.
      if (AAvecCorps)
        AEchange.SetCorpsReponsePartage(partages->Partages(),
                                        AEchange.GetEnteteReponse(C_EnteteReponseContentType));
      else
        AEchange.SetEnteteReponse(C_EnteteReponseContentLength,
                                  std::to_string(partages->Partages()->size()));
    } else if (!GestionnaireCompresseurs) {
      std::string octets(static_cast<size_t>(flux->Size()), '\0');
      // The handler may have left the stream at any position, and the whole of it is wanted.
      flux->SetPosition(0);
      if (!octets.empty()) flux->ReadBuffer(octets.data(), static_cast<int64_t>(octets.size()));
      if (AAvecCorps)
        AEchange.SetCorpsReponse(std::move(octets),
                                 AEchange.GetEnteteReponse(C_EnteteReponseContentType));
      else
        AEchange.SetEnteteReponse(C_EnteteReponseContentLength, std::to_string(octets.size()));
    } else {
      // Saved because the manager is shared; both the normal path and the catch put it back, so
      // one uncompressible reply does not turn compression off for the next.
      bool actif = GestionnaireCompresseurs->Actif;
      if (!Compressible(AEchange)) GestionnaireCompresseurs->Actif = false;
      std::unique_ptr<TMemoryStream> sortie;
      std::shared_ptr<const std::string> sortiePartagee;
      bool compresse = false;
      std::string format;
      bool reussi = false;
      try {
        // A file kept in memory is compressed once per coding, then sent as it was kept; a
        // file's bytes made again for each request (a reply that tells their last change)
        // are recognised as bytes sent before.
        if (partages)
          reussi = GestionnaireCompresseurs->CompresserPartages(
              partages->Partages(), sortiePartagee, compresse, format, AEchange);
        else if (!AEchange.GetEnteteReponse(C_EnteteReponseLastModified).empty())
          reussi = GestionnaireCompresseurs->CompresserFichier(*flux, sortiePartagee, compresse,
                                                               format, AEchange);
        else
          reussi = GestionnaireCompresseurs->CompresserStream(*flux, sortie, compresse, format,
                                                              AEchange);
      } catch (...) {
        // Restored before the exception goes on to the caller, which turns it into an internal
        // error.
        GestionnaireCompresseurs->Actif = actif;
        throw;
      }
      GestionnaireCompresseurs->Actif = actif;
      if (reussi) {
        // One output is filled, according to the method called: the shared bytes for files, the
        // stream otherwise. A HEAD announces the size of that output, so its length is the one
        // after compression.
        const std::string type = AEchange.GetEnteteReponse(C_EnteteReponseContentType);
        if (!AAvecCorps)
          AEchange.SetEnteteReponse(
              C_EnteteReponseContentLength,
              std::to_string(sortiePartagee ? sortiePartagee->size() : sortie->Octets().size()));
        else if (sortiePartagee)
          AEchange.SetCorpsReponsePartage(std::move(sortiePartagee), type);
        else
          AEchange.SetCorpsReponse(std::string(sortie->Octets()), type);
        // Set for a HEAD too, so that the coding matches the length announced.
        if (compresse) AEchange.SetEnteteReponse(C_EnteteReponseContentEncoding, format);
      } else {
        // No coding could be agreed on, so the reply's content is refused, not sent in a form the
        // client did not accept.
        AEchange.RepondreNonAcceptable();
      }
    }
  }
  // With nothing to send, the type and charset set by default or by the handler would describe no
  // content.
  if (AEchange.TailleCorpsReponse() == 0) {
    AEchange.SetCharset("");
    AEchange.SetContentType("");
  }
}

}  // namespace calvane
