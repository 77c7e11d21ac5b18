/*
 * Carries the encrypted dialogue of one web session: it checks each call's order number, deciphers
 * its payload, hands it to the user part and enciphers the reply. The order counter links the
 * steps: a request must carry the counter plus one, and the request and its reply each raise it by
 * one. The key depends on the stage, empty until the user is authenticated and the session's AES
 * key afterwards. Uploads and separately enciphered numbers share that counter, while polling has
 * its own. The dates kept along the way decide when the session is idle and feed the journal line
 * written at its end.
 */
#include "sessions/scolaire/SessionXML.h"

#include <boost/json/serialize.hpp>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "foundation/serialisation/FluxTexte.h"
#include "foundation/texte/Utf16.h"
#include "http/commun/CustomJournal.h"
#include "http/nathan/I_AnalyseRequeteNathan.h"
#include "http/outils/Chronometre.h"
#include "sessions/json/CopieDebugJSON.h"
#include "sessions/json/JSONUtilitaire.h"

namespace calvane {

namespace {

using E = TypeHttpErreurRequete;
using TEvenement = TypeEvenementAccesSurSite;

// With ARefuse false the access event already set is kept; Execute uses this for a session that
// has merely been idle too long.
void Expirer(TParametresAppelFonction& AParametres, E ACode, bool ARefuse = true) {
  AParametres.CodeErreur = ACode;
  AParametres.SessionExpiree = true;
  if (ARefuse) AParametres.EvenementAcces = TEvenement::E_A_AccesSurPagePriveRefuse;
}

// A TDateTime counts days, so its fractional part is the time of day: 0.5 gives 12:00:00. Rounding
// to the nearest second can reach 86400, as with 0.999999, and the modulo brings that back to
// 00:00:00 instead of 24:00:00.
std::string HeureTexte(TDateTime ADate) {
  double fraction = ADate - std::floor(ADate);
  int64_t secondes = static_cast<int64_t>(std::floor(fraction * 86400 + 0.5)) % 86400;
  char texte[16];
  std::snprintf(texte, sizeof texte, "%02d:%02d:%02d", static_cast<int>(secondes / 3600),
                static_cast<int>(secondes / 60 % 60), static_cast<int>(secondes % 60));
  return texte;
}

// The journal of the cipher times when it is active: its lines cost a formatted time and two
// UTF-16 counts per call, made only for it.
TCustomJournal* JournalPerformance() {
  TCustomJournal* journal = TCustomJournal::GetJournalParNom("Performance");
  return journal && journal->GetActif() ? journal : nullptr;
}

}  // namespace

// ISessionNathan is answered by the parameters object, not by the session, so the pointer returned
// for it comes from that other object.
bool TSessionXML::TrouverInterface(const TGUID& AIid, void** AObj) {
  if (detail::RepondreParmi<ISessionHttpEspace>(*this, AIid, AObj)) return true;
  if (TObjetInterfacable::TrouverInterface(AIid, AObj)) return true;
  return AIid == ISessionNathan::IID &&
         FSessionUtilisateur->Parametres().QueryInterface(AIid, AObj) == S_OK_;
}

// The clock is read once, so both dates start equal. Members are initialised in the order of their
// declaration, so FDateDePremiereRequete must stay declared before FDateDeDerniereRequete.
TSessionXML::TSessionXML(IConnexionHttp& AClient, uint32_t ANumeroSession, std::string ACleAES,
                         std::unique_ptr<TSessionUtilisateurXml> ASessionUtilisateur,
                         TRef<IBlackListServeurHttp> ABlackListServeurHttp,
                         const TOptionsDialogueHttp& AOptions, const THorlogeSessions& AHorloge)
    : FDateDePremiereRequete(AHorloge.Maintenant()),
      FDateDeDerniereRequete(FDateDePremiereRequete),
      FCleAES(std::move(ACleAES)),
      FNumeroSession(ANumeroSession),
      FUserAgent(TUtilitaireUserAgent::GetUserAgent(AClient.GetUserAgent())),
      FSessionUtilisateur(std::move(ASessionUtilisateur)),
      FBlackListServeurHttp(std::move(ABlackListServeurHttp)),
      FOptions(AOptions),
      FHorloge(AHorloge) {
  // The requests and the entries of the session write their debug files there.
  FSessionUtilisateur->Parametres().FDossierDebug = FOptions.DossierDebug;
  // The forwarded chain goes in brackets before the connection's own address, with its commas
  // turned into dashes: a chain "a,b" seen from "c" gives "[a-b] c".
  std::string adresse = AClient.GetAdresseIP();
  std::string relais = AClient.GetXForwardedFor();
  if (!relais.empty()) {
    for (char& c : relais)
      if (c == ',') c = '-';
    adresse = "[" + relais + "] " + adresse;
  }
  Parametres().FAdresseIP = adresse;
}

// The journal is looked up first so that the line is not built for nothing. The user part is still
// alive in the destructor's body, which GetConnexionPourJournal needs.
TSessionXML::~TSessionXML() {
  if (TCustomJournal::GetJournalParNom("Connexions"))
    TCustomJournal::TracerDansJournal("Connexions", GetConnexionPourJournal());
}

// The small margin makes up for a day fraction that falls just short of a whole second before the
// floor. The comparison is strict: with a limit of 900, an idle time of 900.9 seconds counts as
// 900 and the session stays, while 901 releases it.
bool TSessionXML::EstLiberable(TDateTime ADate) const {
  double secondes = std::floor((ADate - FDateDeDerniereRequete) * 86400 + 1e-4);
  return secondes > FTempsExpirationSessionEnSecondes;
}

std::string TSessionXML::CleEtape() const {
  return Authentifie() ? FCleAES : std::string();
}

// The counter is enciphered as it stands, so callers raise it for the reply first.
std::string TSessionXML::ChiffrerCompteur(const std::string& ACle) const {
  return TCryptageInternet::FluxCrypteString(std::to_string(FNumeroOrdreDansCommunication), ACle,
                                             Parametres().FVecteurInitialisationAES, false,
                                             FChiffreur);
}

// Keeps the last deciphered number so that the same text is not deciphered twice. The key and the
// vector are part of the comparison because both can change during the session, and the same
// cipher text would then read differently. The returned reference points into this single entry
// and changes with the next different number.
const std::string& TSessionXML::TexteNumeroOrdre(const std::string& ANumeroOrdre) {
  TNumeroOrdreDechiffre& dernier = FDernierNumeroOrdre;
  const std::string cle = CleEtape();
  const std::string& vecteur = Parametres().FVecteurInitialisationAES;
  if (dernier.Chiffre != ANumeroOrdre || dernier.Cle != cle || dernier.Vecteur != vecteur) {
    // The text is replaced before the values that identify it, and only once deciphering has
    // returned, so an exception thrown there leaves the former entry consistent.
    dernier.Texte = TCryptageHttp::DecrypterDonnees(
        ANumeroOrdre, cle, vecteur, false, TypeModeEncodageHttp::AES, false,
        TCryptageInternet::KTailleMaxDecompression, &FChiffreur);
    dernier.Chiffre = ANumeroOrdre;
    dernier.Cle = cle;
    dernier.Vecteur = vecteur;
  }
  return dernier.Texte;
}

// Only compares: the callers raise the counter themselves after an accepted number. With the
// counter at 4 the text must read as 5; an empty text, a sign, a space or any other character is
// refused.
bool TSessionXML::VerifierNumeroOrdre(IConnexionHttp* AClient, const std::string& ANumeroOrdre) {
  const std::string& texte = TexteNumeroOrdre(ANumeroOrdre);
  uint64_t numero = 0;
  // Ten digits are enough for the largest 32-bit value and cannot overflow the 64-bit sum. A
  // longer text may wrap in the loop, but it is already marked as no number.
  bool nombre = !texte.empty() && texte.size() <= 10;
  for (char c : texte) {
    if (c < '0' || c > '9')
      nombre = false;
    else
      numero = numero * 10 + static_cast<uint64_t>(c - '0');
  }
  if (!nombre || numero > UINT32_MAX) numero = 0;
  // The connection's tracking receives the number even when it is not the expected one, and 0 when
  // the text is unreadable or too large.
  if (AClient) AClient->GetSuivi().NumeroOrdre = static_cast<uint32_t>(numero);
  // The addition is made in 64 bits, so a counter at the 32-bit maximum does not wrap round and
  // accept 0.
  return nombre && numero == static_cast<uint64_t>(FNumeroOrdreDansCommunication) + 1;
}

// The blacklist is asked first, and the user part only for a connection it lets through. ACode is
// set here on a blacklist refusal; otherwise it is left to the user part.
bool TSessionXML::BlackListEtAcceptation(IConnexionHttp& AClient, TypeHttpErreurRequete& ACode) {
  if (FBlackListServeurHttp && FBlackListServeurHttp->EstBlackListe(AClient)) {
    // The proxy list is an optional interface of the blacklist object. Without it, the refusal
    // keeps the general blacklist code.
    TRef<IProxysInterditsServeurHttp> proxys =
        Interroger<IProxysInterditsServeurHttp>(FBlackListServeurHttp);
    ACode = proxys && proxys->EstProxyInterdit(AClient) ? E::HttpErreurRequete_AccesProxy
                                                        : E::HttpErreurRequete_BlackList;
    return false;
  }
  return FSessionUtilisateur->AccepterRequeteAvantTraitement(AClient, ACode);
}

// Replaces DonneesSec in place by the JSON object it contains, and returns false if the result is
// not an object. Outside AES mode nothing is deciphered, and the payload must already have arrived
// as an object.
bool TSessionXML::Dechiffrer(IConnexionHttp& AClient, TParametresAppelFonction& AParametres,
                             const std::string& ACle, const std::string& AVecteur) {
  TypeModeEncodageHttp mode;
  bool compression = false;
  TCryptageHttp::GetEncodage(AClient, FOptions, mode, compression);
  TCustomJournal* performance = JournalPerformance();
  TChronometre chronometre;
  chronometre.Start();
  int32_t tailleChiffre = 0;
  int32_t tailleTexte = 0;
  if (mode == TypeModeEncodageHttp::AES) {
    if (!AParametres.DonneesSec.is_string()) {
      AParametres.DonneesSec = nullptr;
    } else {
      // The text is copied out because DonneesSec is overwritten below with the parsed object or
      // with null.
      std::string chiffre(AParametres.DonneesSec.get_string());
      std::string texte =
          TCryptageHttp::DecrypterDonnees(chiffre, ACle, AVecteur, false, mode, compression,
                                          FOptions.TailleMaxDecompression, &FChiffreur);
      if (performance) {
        tailleChiffre = LongueurUtf16(chiffre);
        tailleTexte = LongueurUtf16(texte);
      }
      // A wrong key or a damaged payload usually shows up here as text that does not parse; it
      // becomes null, and the caller turns the false result into a page-expired code.
      std::optional<boost::json::object> objet = TJSONUtilitaire::Parse(texte);
      if (objet)
        AParametres.DonneesSec = std::move(*objet);
      else
        AParametres.DonneesSec = nullptr;
    }
  }
  // Outside AES mode both sizes stay 0 in the line, as no text was converted.
  if (performance)
    performance->Tracer(AParametres.Nom + "  - Déchiffrer - " + chronometre.TraceDebug() + " - " +
                        std::to_string(tailleChiffre) + " - " + std::to_string(tailleTexte) +
                        " octets");
  return AParametres.DonneesSec.is_object();
}

// Counts the call as answered and raises the counter for the reply. For a first call starting at
// 0, the request carries 1, the reply carries 2 and the browser must send 3 next. An empty result
// can mean that the connection has taken over a body still to be made, not that there is no reply.
std::string TSessionXML::ConstruireReponse(IConnexionHttp& AClient,
                                           TParametresAppelFonction& AParametres,
                                           boost::json::object& ADonnees,
                                           boost::json::object& ANonSec, const std::string& ACle) {
  ++FNombreRequeteParvenu;
  ++FNumeroOrdreDansCommunication;
  FDateDeDerniereRequete = FHorloge.Maintenant();
  boost::json::object reponse;
  reponse["nom"] = AParametres.Nom;
  reponse["session"] = FNumeroSession;
  TypeModeEncodageHttp mode;
  bool compression = false;
  TCryptageHttp::GetEncodage(AClient, FOptions, mode, compression);
  TCustomJournal* performance = JournalPerformance();
  const std::string dossierDebug = Parametres().DossierDebugRequete(AParametres.Nom);
  // The deferred body is never a complete JSON object in memory, so it is used only when no debug
  // copy of the reply has to be written.
  if (mode == TypeModeEncodageHttp::AES && dossierDebug.empty()) {
    AClient.SetContentType("application/json");
    auto corps =
        ReponseAChiffrer(std::move(reponse), TJSONUtilitaire::ToStr(&ADonnees), ANonSec, ACle,
                         compression, performance ? AParametres.Nom : std::optional<std::string>());
    // When the connection does not take the deferred body, the same object makes its bytes at
    // once, so both ways give the same text.
    if (AClient.SetTexteReponseAFaire(corps)) return {};
    return corps->Octets();
  }
  reponse["numeroOrdre"] = ChiffrerCompteur(ACle);
  TChronometre chronometre;
  chronometre.Start();
  int32_t tailleTexte = 0;
  int32_t tailleChiffre = 0;
  if (mode == TypeModeEncodageHttp::AES) {
    std::string texte = TJSONUtilitaire::ToStr(&ADonnees);
    std::string chiffre = TCryptageInternet::FluxCrypteString(
        texte, ACle, Parametres().FVecteurInitialisationAES, compression, FChiffreur);
    // The sizes are taken before the enciphered text is moved into the reply.
    if (performance) {
      tailleTexte = LongueurUtf16(texte);
      tailleChiffre = LongueurUtf16(chiffre);
    }
    reponse["donneesSec"] = std::move(chiffre);
  } else {
    reponse["donneesSec"] = ADonnees;
  }
  if (performance)
    performance->Tracer(AParametres.Nom + " - Chiffrer - " + chronometre.TraceDebug() + " - " +
                        std::to_string(tailleTexte) + " --> " + std::to_string(tailleChiffre) +
                        " octets");
  if (!ANonSec.empty()) reponse["donneesNonSec"] = ANonSec;
  AClient.SetContentType("application/json");
  if (!dossierDebug.empty()) {
    // The filter works on a copy, so the reply sent to the browser keeps its members.
    const boost::json::object copie = SansMembresSecrets(reponse);
    TJSONUtilitaire::CreerFichierJSONStockageDefaut(&copie, dossierDebug,
                                                    AParametres.Nom + "_racine_Reponse");
  }
  return boost::json::serialize(reponse);
}

std::shared_ptr<TCorpsAFaire> TSessionXML::ReponseAChiffrer(
    boost::json::object ATete, std::string ATexte, const boost::json::object& ANonSec,
    const std::string& ACle, bool ACompression, std::optional<std::string> ANomMesure) {
  // The reply's members in the order of the whole object: the head, the enciphered order
  // number and payload (hexadecimal, nothing to escape), then the clear payload.
  std::string debut = boost::json::serialize(ATete);
  // The closing brace is removed so that members can be added as text. The head always holds "nom"
  // and "session", so the comma that follows is valid: {"nom":"X","session":7} becomes
  // {"nom":"X","session":7,"numeroOrdre":" and goes on from there.
  debut.pop_back();
  debut += ",\"numeroOrdre\":\"";
  // This first quote closes the "donneesSec" string, whose value is placed between the two parts
  // when the body is made.
  std::string fin = "\"";
  if (!ANonSec.empty()) fin += ",\"donneesNonSec\":" + boost::json::serialize(ANonSec);
  fin += '}';
  // The cipher is the session's, copied: the session goes on with its own meanwhile.
  auto chiffreur = std::make_shared<const TChiffreurAES128Prepare>(
      FChiffreur.Chiffreur(ACle, Parametres().FVecteurInitialisationAES));
  // What needs no deflate is made here: a deflating body is made by the listening loop, which
  // then limits the calls while this thread has time to spare. The order number's cipher, the
  // payload's check value and the size of its text for the journal are ready beforehand; the
  // loop deflates and enciphers the payload, and the line of its time is written here.
  debut += TCryptageInternet::FluxCrypteString(std::to_string(FNumeroOrdreDansCommunication), ACle,
                                               false, *chiffreur);
  debut += "\",\"donneesSec\":\"";
  // The check value and the size must be taken before the text is moved into the function below.
  std::string empreinte = TCryptageInternet::EmpreinteFlux(ATexte, ACle);
  const int32_t tailleTexte = ANomMesure ? LongueurUtf16(ATexte) : 0;
  // The function owns everything it uses and captures neither the session nor a reference, because
  // it may run on another thread and after this call has returned.
  return std::make_shared<TCorpsAFaire>(
      [debut = std::move(debut), fin = std::move(fin), texte = std::move(ATexte),
       empreinte = std::move(empreinte), ACompression, chiffreur = std::move(chiffreur),
       nomMesure = std::move(ANomMesure), tailleTexte](TCorpsAFaire::TSuite& ASuite) {
        TChronometre chronometre;
        chronometre.Start();
        const std::string chiffre = TCryptageInternet::FluxCrypteStringEmpreinte(
            texte, empreinte, ACompression, *chiffreur);
        if (nomMesure) {
          // Stopped here so that the time covers the enciphering alone, without the wait before
          // the journal line is written.
          chronometre.Stop();
          // The journal is the main thread's: the line is made and written there. The
          // enciphered text is hexadecimal, one UTF-16 code unit a byte.
          ASuite = [nom = *nomMesure, chronometre, tailleTexte,
                    tailleChiffre = chiffre.size()]() mutable {
            TCustomJournal::TracerDansJournal(
                "Performance", nom + " - Chiffrer - " + chronometre.TraceDebug() + " - " +
                                   std::to_string(tailleTexte) + " --> " +
                                   std::to_string(tailleChiffre) + " octets");
          };
        }
        std::string corps;
        // All three lengths are known, so the body is assembled without growing the string.
        corps.reserve(debut.size() + chiffre.size() + fin.size());
        corps += debut;
        corps += chiffre;
        corps += fin;
        return corps;
      },
      ACompression ? TypeFaiseurCorps::Ecoute : TypeFaiseurCorps::Repondant);
}

// The user part runs first because it fills both objects and, on the first call, may set the
// vector that the reply is enciphered with. The reply uses the key given by the caller, so a call
// that authenticates the user is still answered with the key it came with, and the new key applies
// from the next call. If the user part throws, AReponse is untouched.
void TSessionXML::ExecuterUtilisateur(IConnexionHttp& AClient,
                                      TParametresAppelFonction& AParametres, std::string& AReponse,
                                      const std::string& ACle) {
  boost::json::object donnees;
  donnees["nom"] = AParametres.Nom;
  boost::json::object nonSec;
  FSessionUtilisateur->Execute(AClient, AParametres, donnees, nonSec);
  AReponse = ConstruireReponse(AClient, AParametres, donnees, nonSec, ACle);
}

// Handles one call in one of four situations: first call, idle too long, authenticated, or not yet
// authenticated. Failures are reported through the error code and SessionExpiree, and the
// page-expired number tells which check failed at which stage.
std::string TSessionXML::Execute(IConnexionHttp& AClient,
                                 TParametresAppelFonction& AParametresAppelFonction) {
  TParametresAppelFonction& parametres = AParametresAppelFonction;
  std::string reponse;
  TypeHttpErreurRequete code = E::HttpErreurRequete_Aucune;
  // A connection refused here leaves the counter unchanged and signals no access event, but still
  // counts as activity.
  if (!BlackListEtAcceptation(AClient, code)) {
    parametres.CodeErreur = code;
    parametres.SessionExpiree = true;
    FDateDeDerniereRequete = FHorloge.Maintenant();
    return {};
  }
  parametres.EvenementAcces = TEvenement::E_A_AccesSurPagePublique;
  try {
    // The number of calls rises only once a reply is being built, so a session whose first call
    // failed its checks is still in this branch.
    if (FNombreRequeteParvenu == 0) {
      int32_t minutes =
          FBlackListServeurHttp ? FBlackListServeurHttp->GetDureeExpirationSession() : 15;
      // Fifteen minutes is the minimum: a setting of 5 gives 900 seconds, a setting of 20 gives
      // 1200.
      FTempsExpirationSessionEnSecondes = std::max(minutes, 15) * 60;
      // Both checks run before either result is used, so that the code can tell a bad number (2),
      // a bad payload (3) and both together (4) apart.
      bool ordre = VerifierNumeroOrdre(&AClient, parametres.NumeroOrdre);
      bool donnees = Dechiffrer(AClient, parametres, {}, {});
      if (!ordre && !donnees)
        Expirer(parametres, E::HttpErreurRequete_PageExpiree_4);
      else if (!donnees)
        Expirer(parametres, E::HttpErreurRequete_PageExpiree_3);
      else if (!ordre)
        Expirer(parametres, E::HttpErreurRequete_PageExpiree_2);
      else {
        // The request's number is used up before the user part runs, so a repeat of the same
        // request fails the check even if the processing threw.
        ++FNumeroOrdreDansCommunication;
        ExecuterUtilisateur(AClient, parametres, reponse, {});
      }
    } else if (EstLiberable()) {
      // Neither the number nor the payload is examined for an idle session, and the access event
      // stays the public one set above.
      Expirer(parametres, E::HttpErreurRequete_PageExpiree_1, false);
    } else if (Authentifie()) {
      // Here the number is checked first and a wrong one stops the call, so the payload of an
      // out-of-order call is not deciphered.
      if (!VerifierNumeroOrdre(&AClient, parametres.NumeroOrdre)) {
        Expirer(parametres, E::HttpErreurRequete_PageExpiree_6);
      } else if (!Dechiffrer(AClient, parametres, FCleAES,
                             Parametres().FVecteurInitialisationAES)) {
        Expirer(parametres, E::HttpErreurRequete_PageExpiree_5);
      } else {
        ++FNumeroOrdreDansCommunication;
        ExecuterUtilisateur(AClient, parametres, reponse, FCleAES);
      }
    } else {
      // Before authentication both checks run again, as for the first call, but the payload now
      // uses the session's vector. The codes are 7 for the number, 8 for the payload and 9 for
      // both.
      bool ordre = VerifierNumeroOrdre(&AClient, parametres.NumeroOrdre);
      bool donnees = Dechiffrer(AClient, parametres, {}, Parametres().FVecteurInitialisationAES);
      if (ordre && donnees) {
        ++FNumeroOrdreDansCommunication;
        ExecuterUtilisateur(AClient, parametres, reponse, {});
      } else if (!ordre && !donnees) {
        Expirer(parametres, E::HttpErreurRequete_PageExpiree_9);
      } else if (!ordre) {
        Expirer(parametres, E::HttpErreurRequete_PageExpiree_7);
      } else {
        Expirer(parametres, E::HttpErreurRequete_PageExpiree_8);
      }
    }
    // Signalled after the processing, because the user part replaces the event with the outcome of
    // the call.
    if (FBlackListServeurHttp)
      FBlackListServeurHttp->SignalerEvenement(&AClient, parametres.EvenementAcces);
  } catch (const Exception& erreurLevee) {
    TCustomJournal::TracerDansJournal(
        "Exceptions", "[TSessionXML.Execute] " + std::string(erreurLevee.Classe().Nom) + " - " +
                          erreurLevee.Message() + " (" + parametres.Nom +
                          ") session : " + std::to_string(FNumeroSession));
    parametres.CodeErreur = E::HttpErreurRequete_Exception;
    parametres.SessionExpiree = true;
  }
  // Taken again after the processing, so that a long request does not count as idle time.
  FDateDeDerniereRequete = FHorloge.Maintenant();
  return reponse;
}

// Takes the same turn in the dialogue as an ordinary call: the counter rises once for the request
// and once for the reply. The date is refreshed before the checks, so a refused upload counts as
// activity too.
std::string TSessionXML::UploadFichier(IConnexionHttp& AClient,
                                       const std::string& ANumeroOrdreCommunication,
                                       const std::string& AIdSaisie, const std::string& ANomFichier,
                                       const std::string& AIdFichier,
                                       std::unique_ptr<TFluxSerialisable> AFichier,
                                       TypeHttpErreurRequete& ACodeErreur, bool& ASessionExpiree) {
  FDateDeDerniereRequete = FHorloge.Maintenant();
  ASessionExpiree = false;
  if (!BlackListEtAcceptation(AClient, ACodeErreur) ||
      !VerifierNumeroOrdre(&AClient, ANumeroOrdreCommunication)) {
    ASessionExpiree = true;
    return {};
  }
  ++FNumeroOrdreDansCommunication;
  bool expiree = false;
  std::string texte = FSessionUtilisateur->UploadFichier(AIdSaisie, ANomFichier, AIdFichier,
                                                         std::move(AFichier), ACodeErreur, expiree);
  ++FNombreRequeteParvenu;
  ++FNumeroOrdreDansCommunication;
  boost::json::object reponse;
  // The browser reads this number with the key of the session's stage.
  reponse["numeroOrdre"] = ChiffrerCompteur(CleEtape());
  // The member is left out when the user part returned no text; the order number is still sent so
  // that the browser stays in step.
  if (!texte.empty()) reponse["reponse"] = texte;
  return boost::json::serialize(reponse);
}

// Does the numbering of a whole exchange without running a request: with the counter at 4 the
// browser sends 5, the counter goes to 6 and 6 is returned enciphered, so the next call must carry
// 7.
std::string TSessionXML::ChiffrerNumeroOrdre(IConnexionHttp& AConnexion,
                                             const std::string& ANumeroOrdreClient, bool& AExpiree,
                                             TypeHttpErreurRequete& AErreur) {
  FDateDeDerniereRequete = FHorloge.Maintenant();
  AExpiree = false;
  if (!BlackListEtAcceptation(AConnexion, AErreur)) {
    AExpiree = true;
    return {};
  }
  if (!VerifierNumeroOrdre(&AConnexion, ANumeroOrdreClient)) {
    // These are the codes Execute gives for a wrong number at the same two stages.
    AErreur =
        Authentifie() ? E::HttpErreurRequete_PageExpiree_6 : E::HttpErreurRequete_PageExpiree_7;
    AExpiree = true;
    return {};
  }
  FNumeroOrdreDansCommunication += 2;
  ++FNombreRequeteParvenu;
  return ChiffrerCompteur(CleEtape());
}

// Uses its own counter, so polls can overlap with ordinary calls without upsetting their numbers.
// It does not refresh the date of the last request, so polling alone does not keep an idle session
// alive.
void TSessionXML::Polling(IConnexionHttp& AConnexionHttp, TParametresRequetePolling& AParametres,
                          bool& ASessionExpiree) {
  ASessionExpiree = false;
  try {
    TPolling* polling = Parametres().FPolling.get();
    // A connection whose reply is already deferred skips the checks and goes straight to the
    // polling object.
    if (!AConnexionHttp.GetReponseDifferee()) {
      std::string texte = TCryptageHttp::DecrypterDonnees(
          AParametres.NumeroOrdreChiffre, CleEtape(), Parametres().FVecteurInitialisationAES, false,
          TypeModeEncodageHttp::AES, false);
      TypeHttpErreurRequete code = E::HttpErreurRequete_Aucune;
      // The texts are compared exactly, so with the counter at 2 only "3" passes and "03" does
      // not.
      if (texte != std::to_string(static_cast<uint64_t>(FNumeroOrdrePolling) + 1) ||
          !BlackListEtAcceptation(AConnexionHttp, code) || !polling) {
        ASessionExpiree = true;
        return;
      }
    }
    std::optional<boost::json::object> reponse;
    polling->Traiter(AConnexionHttp, reponse);
    // Without a reply, or with one that has been deferred, nothing is sent and the counter keeps
    // its value.
    if (!reponse || AConnexionHttp.GetReponseDifferee()) return;
    TypeModeEncodageHttp mode;
    bool compression = false;
    TCryptageHttp::GetEncodage(AConnexionHttp, FOptions, mode, compression);
    boost::json::object racine;
    if (mode == TypeModeEncodageHttp::AES)
      racine["donneesSec"] =
          TCryptageInternet::FluxCrypteString(TJSONUtilitaire::ToStr(&*reponse), CleEtape(),
                                              Parametres().FVecteurInitialisationAES, compression);
    else
      racine["donneesSec"] = std::move(*reponse);
    AConnexionHttp.SetContentType("application/json");
    AConnexionHttp.SetTexteReponse(boost::json::serialize(racine));
    // Raised once per answered poll, and last, so an exception while the reply is being built
    // leaves the number unchanged. The reply carries no order number, which is why one step is
    // enough here where calls take two.
    ++FNumeroOrdrePolling;
  } catch (const Exception& erreurLevee) {
    TCustomJournal::TracerDansJournal(
        "Exceptions", "[TSessionXML.Polling] " + std::string(erreurLevee.Classe().Nom) + " - " +
                          erreurLevee.Message() + " session : " + std::to_string(FNumeroSession));
    ASessionExpiree = true;
  }
}

// Builds one XML element per session. D1, D2 and D3 are the first request, the last one and the
// moment of writing, as times without a date. O counts the answered calls and leaves out polls and
// refused calls. Values pass through EchapperXml because some, such as the forwarded address, come
// from the client's headers.
std::string TSessionXML::GetConnexionPourJournal() const {
  auto attribut = [](const char* ANom, const std::string& AValeur) {
    return std::string(ANom) + "=\"" + EchapperXml(AValeur, true) + "\"";
  };
  return "<Connexion " + attribut("D1", HeureTexte(FDateDePremiereRequete)) + " " +
         attribut("D2", HeureTexte(FDateDeDerniereRequete)) + " " +
         attribut("D3", HeureTexte(FHorloge.Maintenant())) + " " +
         attribut("E", FSessionUtilisateur->RenvoyerNomEspace()) + " " +
         attribut("N", FSessionUtilisateur->InfoUtilisateur()) + " " +
         attribut("ENT", FSessionUtilisateur->GetIdConnexionENT()) + " " +
         attribut("S", std::to_string(FNumeroSession)) + " " +
         attribut("IP", Parametres().FAdresseIP) + " " +
         attribut("O", std::to_string(FNombreRequeteParvenu)) + " " +
         attribut("P", std::to_string(FSessionUtilisateur->GetNombreChangementOnglet())) + " " +
         attribut("UA", TUtilitaireUserAgent::GetNavigateur(FUserAgent) + ", " +
                            TUtilitaireUserAgent::GetSysteme(FUserAgent)) +
         "/>";
}

// Only reads the token, so the content stays available for RetirerContenuUnique.
std::string TSessionXML::GetIdentifiantContenuUnique() {
  const auto& jeton = Parametres().FJetonUrlUnique;
  return jeton ? jeton->GUID : std::string();
}

// Hands the content over once: the stream is moved out and the token cleared, so a second call
// returns an empty result.
TypeContenuUnique TSessionXML::RetirerContenuUnique() {
  TypeContenuUnique contenu;
  // This must stay a reference, so that the reset clears the token held by the session's
  // parameters.
  auto& jeton = Parametres().FJetonUrlUnique;
  if (!jeton) return contenu;
  contenu.Identifiant = jeton->GUID;
  contenu.Flux = std::move(jeton->Stream);
  contenu.TypeContenu = jeton->ContentType;
  contenu.Charset = jeton->Charset;
  jeton.reset();
  return contenu;
}

}  // namespace calvane
