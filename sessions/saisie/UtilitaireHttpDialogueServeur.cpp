/*
 * Carries entries from the browser to the data server and keeps what is needed to match the
 * answers. Uploaded files wait in FPiecesJointes under the session and the browser's identifier
 * until SaisieTrelvix takes them; awaited entries stay in FIDSaisieReponse under their own number.
 * ReceptionReponseSaisieTrelvix completes such an entry, which then leaves by polling or by the
 * browser's repeated call. An idle service removes entries and files that have outlived their
 * time. Both maps are timed by the same clock, FHorloge.
 */
#include "sessions/saisie/UtilitaireHttpDialogueServeur.h"

#include <boost/json.hpp>
#include <filesystem>
#include <vector>

#include "foundation/invocation/InvocateurMultiple.h"
#include "http/commun/CustomJournal.h"
#include "sessions/dialogue/ParametresHttpRequeteCP.h"
#include "sessions/dialogue/ParametresHttpSession.h"
#include "sessions/json/CopieDebugJSON.h"
#include "sessions/json/JSONUtilitaire.h"

namespace calvane {

namespace {

constexpr const char* KJournalSaisie = "Saisie";

}  // namespace

TServiceNettoyagePileAttenteSaisie::TServiceNettoyagePileAttenteSaisie(
    TUtilitaireHttpDialogueServeur& ADialogue)
    : FDialogue(ADialogue) {
  // Registering for idle time is what gets Executer called; the cleaning has no other caller here.
  TServicesApplication::Ajouter(this, dsiIdle, psiEnDernier, true);
}

TServiceNettoyagePileAttenteSaisie::~TServiceNettoyagePileAttenteSaisie() {
  // Switched off first, so that an Executer arriving before the removal is complete no longer
  // touches the dialogue.
  SetActif(false);
  TServicesApplication::SignalerDestruction(this);
}

bool TServiceNettoyagePileAttenteSaisie::Executer() {
  if (GetActif()) FDialogue.NettoyerPileAttente();
  return true;
}

TUtilitaireHttpDialogueServeur::TUtilitaireHttpDialogueServeur(
    TGestionnaireInvocateursMultiples* AGestionnaireEvenements,
    TRef<IBlackListServeurHttp> ABlackList, const THorlogeSessions& AHorloge)
    : FGestionnaireEvenements(AGestionnaireEvenements),
      FBlackListServeurHttp(std::move(ABlackList)),
      FHorloge(AHorloge) {
  // Created last because the service keeps a reference to this object and works on its maps and
  // clock.
  FServiceNettoyagePileAttenteSaisie = Creer<TServiceNettoyagePileAttenteSaisie>(*this);
}

TUtilitaireHttpDialogueServeur::~TUtilitaireHttpDialogueServeur() {
  // Released before the members are destroyed, since the service refers back to them.
  FServiceNettoyagePileAttenteSaisie.Reset();
}

void TUtilitaireHttpDialogueServeur::Tracer(const std::string& ATexte) {
  TCustomJournal::TracerDansJournal(KJournalSaisie, ATexte);
}

// Puts an answer in place directly, replacing one already held under the same number. Its lifetime
// starts now, whatever tick the caller had set.
void TUtilitaireHttpDialogueServeur::EnregistrerReponseSaisie(uint32_t AIdSaisie,
                                                              TReponseSaisieHttp AReponse) {
  AReponse.FTickCreation = FHorloge.TicksMillisecondes();
  FIDSaisieReponse[AIdSaisie] = std::move(AReponse);
}

TypeInfosBlackList TUtilitaireHttpDialogueServeur::InfosBlackList(
    IConnexionHttp* AConnexionHttp) const {
  // Without a black list the caller gets default values, so it need not test for one.
  return FBlackListServeurHttp ? FBlackListServeurHttp->GetInfosBlackList(AConnexionHttp)
                               : TypeInfosBlackList{};
}

bool TUtilitaireHttpDialogueServeur::ModifierIDNathan(uint32_t, const std::string&, uint32_t,
                                                      TRef<ICompteRenduTraitementDecale>) {
  return false;
}

std::string TUtilitaireHttpDialogueServeur::MessageErreur(const boost::json::object&) {
  return {};
}

// Returns true once the entry has been handed to EnvoyerSaisie without an exception. The steps are
// ordered: number, text, files, awaited entry, then sending.
bool TUtilitaireHttpDialogueServeur::SaisieTrelvix(TParametresHttpRequeteCP& AParametres,
                                                   bool AAttendreReponse,
                                                   int64_t ATailleMaxPieceJointe,
                                                   const std::string& AGenreSaisie,
                                                   const std::string& AIDSaisieClientLeger,
                                                   bool AAvecTrace, uint32_t& AIdSaisie) {
  AIdSaisie = 0;
  // Refused before a number is taken, so AIdSaisie stays 0 and the uploaded files stay where they
  // are.
  if (FModeExclusif) return false;
  // Taken outside the try block, so the handler below can remove and trace the entry by its
  // number.
  AIdSaisie = FCompteurSaisie++;
  try {
    // One text serves twice: it is sent to the data server and kept with the awaited entry for the
    // journal and the caller.
    std::string texte = TJSONUtilitaire::ToStr(&AParametres.FJSONRacineParametres);
    uint32_t session = AParametres.FParametresHttpSession.FNumeroSession;
    if (AAvecTrace)
      Tracer("SaisieAvecReponse - GenreSaisie : " + AGenreSaisie + " - IDSaisie : " +
             std::to_string(AIdSaisie) + "  - Session : " + std::to_string(session) +
             " - IDClientLeger : " + AIDSaisieClientLeger);
    AParametres.SauverParametresSaisie();

    std::optional<TypeConteneurDictionnaire> fichiers;
    // Files are matched on both the session and the browser's identifier, so the same identifier
    // in another session finds nothing.
    if (auto trouve = FPiecesJointes.find({session, AIDSaisieClientLeger});
        trouve != FPiecesJointes.end()) {
      fichiers = std::move(trouve->second);
      // Taken out of the map at once: the files serve one sending and are not found again by a
      // later one.
      FPiecesJointes.erase(trouve);
      // A limit of 0 means the request accepts no files. The entry still leaves, with an empty
      // dictionary.
      if (ATailleMaxPieceJointe == 0) {
        fichiers->DictionnaireFlux.clear();
        Tracer("Pieces jointes assignée non autorisé sur la requete");
      } else {
        for (auto fichier = fichiers->DictionnaireFlux.begin();
             fichier != fichiers->DictionnaireFlux.end();) {
          // The limit applies to each file and is inclusive: at 1000, a file of 1000 stays and one
          // of 1001 is dropped, while the rest of the entry goes on.
          if (fichier->second->Size() > ATailleMaxPieceJointe) {
            Tracer("piece jointe supprimée : superieur à la taille autorisée");
            // erase gives the next element; advancing the erased iterator would be undefined.
            fichier = fichiers->DictionnaireFlux.erase(fichier);
          } else {
            ++fichier;
          }
        }
      }
    }

    // The answer is awaited before the entry leaves: it may come back while the call is still
    // waiting for the data server's acknowledgement.
    if (AAttendreReponse) {
      TReponseSaisieHttp attente;
      // Read now because the connection is at hand here, whereas the answer arrives without it.
      if (FBlackListServeurHttp)
        attente.FInfosBlackList =
            FBlackListServeurHttp->GetInfosBlackList(AParametres.FConnexionHttp);
      attente.FAvecTrace = AAvecTrace;
      attente.FNomTrace = AGenreSaisie;
      attente.FNomRequete = AParametres.FNomRequete;
      attente.FParametres = texte;
      attente.FTickCreation = FHorloge.TicksMillisecondes();
      // Later calls must name this session to reach the entry.
      attente.FNumeroSession = session;
      FIDSaisieReponse[AIdSaisie] = std::move(attente);
    }
    // The pointer is null when nothing was uploaded. It refers to a local dictionary, valid only
    // for the length of this call.
    EnvoyerSaisie(session, AIdSaisie, fichiers ? &fichiers->DictionnaireFlux : nullptr, texte,
                  AAttendreReponse);
  } catch (const std::exception&) {
    // An entry that did not leave must not be waited for. Erasing does nothing if it had not been
    // added yet.
    FIDSaisieReponse.erase(AIdSaisie);
    Tracer("Exception SaisieAvecReponse - GenreSaisie : " + AGenreSaisie + " - IDSaisie : " +
           std::to_string(AIdSaisie) + " - IDClientLeger : " + AIDSaisieClientLeger);
    return false;
  }
  return true;
}

bool TUtilitaireHttpDialogueServeur::AjouterPieceJointe(const std::string& AIDSaisieClientLeger,
                                                        const std::string& AIdFichier,
                                                        uint32_t ANumeroSession,
                                                        std::unique_ptr<TFluxSerialisable> AFlux) {
  // On refusal the stream is destroyed with the parameter, since ownership came with the call.
  if (!AFlux || FModeExclusif) return false;
  // Read before the move, after which AFlux is null.
  int64_t taille = AFlux->Size();
  TypeConteneurDictionnaire& conteneur = FPiecesJointes[{ANumeroSession, AIDSaisieClientLeger}];
  // The same file identifier sent twice keeps the later stream.
  conteneur.DictionnaireFlux[AIdFichier] = std::move(AFlux);
  // Each upload restarts the lifetime of the whole group, not just of the new file.
  conteneur.TickCreation = FHorloge.TicksMillisecondes();
  Tracer("AjouterPieceJointe - Session : " + std::to_string(ANumeroSession) +
         " - IDClientLeger : " + AIDSaisieClientLeger + " - Taille PJ : " + std::to_string(taille));
  return true;
}

// Records the data server's answer, traces it, and delivers it at once if the session is polling.
// Otherwise the entry stays, marked as received, until the browser asks or its time runs out.
// ADetruireSession is only a request to the caller; no session is destroyed here.
bool TUtilitaireHttpDialogueServeur::ReceptionReponseSaisieTrelvix(
    uint32_t AIdSaisie, uint32_t ANumeroSession, bool& ADetruireSession,
    const std::string& AChaineJSON, TParametresHttpSession* AParametresHttpSession) {
  ADetruireSession = false;
  auto trouve = FIDSaisieReponse.find(AIdSaisie);
  // An answer for another session's entry is dropped like an unknown one, leaving the entry.
  if (trouve == FIDSaisieReponse.end() || trouve->second.FNumeroSession != ANumeroSession) {
    Tracer(" -> ReceptionReponseSaisieTrelvix (Saisie expirée) : IDSaisie : " +
           std::to_string(AIdSaisie) + " - Session : " + std::to_string(ANumeroSession));
    return false;
  }
  TReponseSaisieHttp& attente = trouve->second;
  attente.ReponseRecu = true;
  // The size is compared before parsing, so an oversized text is never parsed and is then treated
  // like an unreadable one.
  attente.JSONReponse = AChaineJSON.size() <= KTailleMaxReponseSaisie
                            ? TJSONUtilitaire::Parse(AChaineJSON)
                            : std::nullopt;
  if (!attente.JSONReponse) {
    // An answer that does not read says nothing of what became of the entry: the browser is
    // told it failed rather than left believing it was saved.
    Tracer(" -> ReceptionReponseSaisieTrelvix (Reponse illisible) : IDSaisie : " +
           std::to_string(AIdSaisie) + " - Session : " + std::to_string(ANumeroSession));
    attente.JSONReponse =
        boost::json::object{{"Reponse", boost::json::object()}, {"Erreur_Saisie", true}};
  }
  // Refers to the object inside the map entry, so it must not be used once the entry is erased.
  const boost::json::object& reponse = *attente.JSONReponse;
  if (AParametresHttpSession) {
    const std::string dossier = AParametresHttpSession->DossierDebugRequete(attente.FNomRequete);
    if (!dossier.empty()) {
      // The debug file receives a copy passed through SansMembresSecrets; the answer itself is
      // unchanged.
      const boost::json::object copie = SansMembresSecrets(reponse);
      TJSONUtilitaire::CreerFichierJSON(
          &copie, (std::filesystem::path(dossier) / "Requetes" / "Saisies").string(),
          attente.FNomRequete + "_ReponseServeur");
    }
  }

  // Starts from the request's own setting; a log line or a critical error from the server turns
  // tracing on regardless.
  bool tracer = attente.FAvecTrace;
  std::vector<std::string> lignes;
  if (const boost::json::array* logs = TJSONUtilitaire::GetTableau(&reponse, "Reponse_Log"))
    for (const boost::json::value& log : *logs) {
      if (!log.is_string()) continue;
      lignes.push_back("LOG - " + std::string(log.get_string()));
      tracer = true;
    }
  if (const boost::json::object* critique =
          TJSONUtilitaire::GetObjet(&reponse, "Erreur_Critique")) {
    tracer = true;
    std::string libelle;
    TJSONUtilitaire::GetStringBrute(critique, "L", libelle);
    // The text that was sent is added so that the error can be read beside the entry that caused
    // it.
    lignes.push_back("TraiterSaisie> [Erreur Critique] " + libelle + ";\r\n" + attente.FParametres +
                     "\r\n");
    int64_t genre = 0;
    // Only a value of 2 that could be read asks for the end of the session. The event is reported
    // with the details stored at sending.
    if (TJSONUtilitaire::GetInteger(critique, "G", genre) && genre == 2) {
      ADetruireSession = true;
      if (FBlackListServeurHttp)
        FBlackListServeurHttp->SignalerEvenementInfos(
            attente.FInfosBlackList, TypeEvenementAccesSurSite::E_A_ChiffrementRessourceIncorrect);
    }
  }
  if (tracer) {
    std::string texte = " -> ReceptionReponseSaisieTrelvix : GenreSaisie : " + attente.FNomTrace +
                        " - IDSaisie : " + std::to_string(AIdSaisie) +
                        " - Session : " + std::to_string(ANumeroSession);
    for (const std::string& ligne : lignes) texte += "\r\n    " + ligne;
    Tracer(texte);
  }

  if (AParametresHttpSession && AParametresHttpSession->FPolling) {
    // Built before the erase below, since both the report and the fallback copy come from the
    // entry.
    std::optional<boost::json::object> rapport = GetJSONReponseSaisie(reponse);
    // Without a "Reponse" object the polling side receives the whole answer instead of nothing.
    boost::json::value contenu =
        rapport ? boost::json::value(std::move(*rapport)) : boost::json::value(reponse);
    AParametresHttpSession->FPolling->ReceptionSaisie(std::to_string(AIdSaisie),
                                                      std::move(contenu));
    FIDSaisieReponse.erase(trouve);
  }
  return true;
}

// Returns true only with an answer. On false, AAttenteFin separates a finished wait (true) from
// one to be repeated (false).
bool TUtilitaireHttpDialogueServeur::DemandeClientReponseServeur(
    uint32_t AIdSaisie, uint32_t ANumeroSession, bool& AAttenteFin, std::string& AParametresSaisie,
    std::optional<boost::json::object>& AJSONReponse) {
  AParametresSaisie.clear();
  AJSONReponse.reset();
  auto trouve = FIDSaisieReponse.find(AIdSaisie);
  // An unknown number and another session's entry give the same result, and the latter is left in
  // place.
  if (trouve == FIDSaisieReponse.end() || trouve->second.FNumeroSession != ANumeroSession) {
    AAttenteFin = true;
    return false;
  }
  TReponseSaisieHttp& attente = trouve->second;
  // Checked before the age, so a late answer not yet cleaned up is still delivered. It is moved
  // out and erased, hence given only once.
  if (attente.ReponseRecu) {
    // Also false on success, so a caller has to test the returned value first.
    AAttenteFin = false;
    AParametresSaisie = std::move(attente.FParametres);
    AJSONReponse = std::move(attente.JSONReponse);
    FIDSaisieReponse.erase(trouve);
    return true;
  }
  // The age counts from sending, and the limit itself still waits: with a life of 1000 from tick
  // 5000, tick 6000 waits and 6001 expires.
  if (FHorloge.TicksMillisecondes() - attente.FTickCreation > attente.FDureeDeVie) {
    AAttenteFin = true;
    AParametresSaisie = std::move(attente.FParametres);
    FIDSaisieReponse.erase(trouve);
    return false;
  }
  AAttenteFin = false;
  return false;
}

// Turns the server's answer into the browser's report: a copy of "Reponse" with the error mark and
// messages added. Without that object there is no report.
std::optional<boost::json::object> TUtilitaireHttpDialogueServeur::GetJSONReponseSaisie(
    const boost::json::object& AReponse) {
  const boost::json::object* rapport = TJSONUtilitaire::GetObjet(&AReponse, "Reponse");
  if (!rapport) return std::nullopt;
  boost::json::object copie = *rapport;
  bool erreur = false;
  // The mark is added only for a true value; false and absent look the same to the browser.
  if (TJSONUtilitaire::GetBoolean(&AReponse, "Erreur_Saisie", erreur) && erreur)
    TJSONUtilitaire::SetBoolean(&copie, "_erreurSaisie_", true);
  if (const boost::json::array* messages =
          TJSONUtilitaire::GetTableau(&AReponse, "Messages_Erreur")) {
    boost::json::array textes;
    for (const boost::json::value& message : *messages) {
      // Strings are kept as they are, objects go through MessageErreur and are left out if it
      // gives no text, and other kinds are skipped: ["A", 5] becomes ["A"].
      if (message.is_string()) {
        textes.emplace_back(message.get_string());
      } else if (message.is_object()) {
        std::string texte = MessageErreur(message.get_object());
        if (!texte.empty()) textes.emplace_back(texte);
      }
    }
    // Set even when no message was kept, so an empty array is possible.
    copie["_messagesErreur_"] = std::move(textes);
  }
  return copie;
}

// One reading of the clock serves both maps, so the whole pass judges age at the same instant.
void TUtilitaireHttpDialogueServeur::NettoyerPileAttente() {
  int64_t maintenant = FHorloge.TicksMillisecondes();
  for (auto entree = FIDSaisieReponse.begin(); entree != FIDSaisieReponse.end();) {
    TReponseSaisieHttp& attente = entree->second;
    // The same boundary as in DemandeClientReponseServeur; the two must agree on when an entry
    // expires.
    if (maintenant - attente.FTickCreation <= attente.FDureeDeVie) {
      ++entree;
      continue;
    }
    // The session and number are copied here because the entry no longer exists when the event is
    // sent.
    TExpirationSaisieHttp evenement{attente.FNumeroSession, entree->first};
    Tracer(std::string(attente.ReponseRecu ? "  [Expiration Saisie] (avec reponse du serveur)"
                                           : "  [Expiration Saisie] (Pas de reponse du serveur)") +
           " : GenreSaisie : " + attente.FNomTrace +
           " - IDSaisie : " + std::to_string(entree->first));
    entree = FIDSaisieReponse.erase(entree);
    // Both the event manager and a subscriber are optional; the entry is removed either way.
    if (FGestionnaireEvenements)
      if (auto invocateur =
              FGestionnaireEvenements->InvocateurDeMethode<void(TExpirationSaisieHttp&)>())
        invocateur->GetInvocateur()(evenement);
  }
  for (auto conteneur = FPiecesJointes.begin(); conteneur != FPiecesJointes.end();) {
    // Files still here were not claimed by an entry in time. The whole group goes, measured from
    // its latest upload.
    if (maintenant - conteneur->second.TickCreation > KDureeViePiecesJointesMs) {
      Tracer(
          "  [Expiration Piece jointe] Une piece jointe n'a pas été demandée - IDClientLeger : " +
          conteneur->first.second);
      conteneur = FPiecesJointes.erase(conteneur);
    } else {
      ++conteneur;
    }
  }
}

}  // namespace calvane
