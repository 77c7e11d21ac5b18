/*
 * Builds XML requests for an SMS gateway, exchanges them over HTTP in scrambled form and turns the
 * answers into codes, texts, dates and table entries. One document, FXMLDoc, carries both
 * directions: EcrireEntete starts it, the Ajouter methods fill it, EchangerRequete replaces it
 * with the answer, then LaReponseEstOK and LireSMS read it. The steps depend on that order, so one
 * manager handles one exchange at a time. Long lists go out in batches and stop at the first
 * refusal. Two derived classes supply the protocol version and the request paths, and
 * CreerGestionnaireSMS picks between them.
 */
#include "admin/messagerie/GestionnaireSMS.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/xml/TexteXmlCodage.h"
#include "shared/images/JeuxCouleurs.h"
#include "shared/internet/ClientHttp.h"
#include "shared/internet/Type_UrlDecomposee.h"

namespace calvane {

namespace {

constexpr const char* KCrLf = "\r\n";
constexpr const char* KContacterAssistance =
    "Veuillez contacter l'assistance technique de CALVANE.ruz.";
// Entries per request when sending; 250 SMS go out as 1-100, 101-200 and 201-250.
constexpr int32_t KLotEnvoi = 100;
// Entries per status request; 120 SMS are asked for as 1-50, 51-100 and 101-120.
constexpr int32_t KLotMiseAJour = 50;
// Counted in UTF-8 code points by Debut, not in bytes: 160 accented letters of two bytes each are
// kept whole.
constexpr size_t KLongueurMaxSMS = 160;
// An answer carries at most the statuses of a whole table.
constexpr size_t KTailleMaxReponse = size_t{8} << 20;

std::string Decimal(int64_t AValeur) {
  return std::to_string(AValeur);
}

// The first ANombre characters of a UTF-8 text.
std::string Debut(const std::string& ATexte, size_t ANombre) {
  size_t caracteres = 0;
  for (size_t i = 0; i < ATexte.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character and are not counted, so the cut falls on the
    // first byte of the next character and no sequence is split. With "été" and 2, the count
    // reaches 2 at the final "é", byte 3, and "ét" is returned.
    if ((static_cast<uint8_t>(ATexte[i]) & 0xC0) == 0x80) continue;
    if (caracteres == ANombre) return ATexte.substr(0, i);
    ++caracteres;
  }
  return ATexte;
}

// Strict decimal reading: an optional sign, then digits alone, with no spaces. AValeur is written
// on success only, so a caller's starting value survives a failure.
bool LireEntier(const std::string& ATexte, int64_t& AValeur) {
  // Ten characters, sign included, give at most 9999999999, which keeps the accumulation below far
  // from overflowing an int64_t.
  if (ATexte.empty() || ATexte.size() > 10) return false;
  size_t i = ATexte[0] == '-' || ATexte[0] == '+' ? 1 : 0;
  // A sign with no digit after it is no number.
  if (i == ATexte.size()) return false;
  int64_t valeur = 0;
  for (; i < ATexte.size(); ++i) {
    if (ATexte[i] < '0' || ATexte[i] > '9') return false;
    valeur = valeur * 10 + (ATexte[i] - '0');
  }
  AValeur = ATexte[0] == '-' ? -valeur : valeur;
  return true;
}

// Zero-padded year-month-day, as 2024-03-05, the form used in the statistics address; DateCourte
// gives the day/month/year form that the global update request carries.
std::string DateIso(TypeDateSMS ADate) {
  char tampon[16];
  std::snprintf(tampon, sizeof tampon, "%04d-%02u-%02u", static_cast<int>(ADate.year()),
                static_cast<unsigned>(ADate.month()), static_cast<unsigned>(ADate.day()));
  return tampon;
}

std::string DateCourte(TypeDateSMS ADate) {
  char tampon[16];
  std::snprintf(tampon, sizeof tampon, "%02u/%02u/%04d", static_cast<unsigned>(ADate.day()),
                static_cast<unsigned>(ADate.month()), static_cast<int>(ADate.year()));
  return tampon;
}

// Looks among direct children alone and takes the first match. The empty node returned otherwise
// tests as false, which is how callers detect an absent element.
TNoeudXml FilsNomme(const TNoeudXml& AParent, std::string_view ANom) {
  for (TNoeudXml fils = AParent.PremierFils(); fils; fils = fils.Suivant())
    if (fils.Type() == TypeNoeudXml::Element && fils.Nom() == ANom) return fils;
  return {};
}

// The colour's four bytes in network order: 0x00BBGGRR prints as RRGGBB00.
uint32_t OrdreReseau(uint32_t ACouleur) {
  // Reverses the four bytes: 0x00112233 becomes 0x33000000 | 0x00220000 | 0x00001100 | 0x00, that
  // is 0x33221100.
  return ((ACouleur & 0xFF) << 24) | ((ACouleur & 0xFF00) << 8) | ((ACouleur >> 8) & 0xFF00) |
         (ACouleur >> 24);
}

// Shared wording for failed exchanges: the caller's first line, connection and proxy advice, then
// the exception's own text.
std::string MessageEchec(const std::string& APremiereLigne, const std::string& ADetail) {
  return APremiereLigne + KCrLf +
         "Vérifiez :\r\n- l'état de votre connexion,\r\n- la configuration de votre proxy dans "
         "les paramètres internet de Windows si vous en utilisez un." +
         KCrLf + KCrLf + "Détail de l'erreur renvoyée :" + KCrLf + ADetail;
}

}  // namespace

// Tries each dash as the one after the year and checks the characters around it. What surrounds
// the ten characters is not examined, so a date inside a sentence is found. ADate is left alone
// when nothing matches.
bool ChercherDateDansTexte(const std::string& ATexte, TypeDateSMS& ADate) {
  // Does no bounds check of its own: the position test in the loop must come first.
  const auto chiffres = [&ATexte](size_t ADebut, size_t ANombre) {
    for (size_t i = ADebut; i < ADebut + ANombre; ++i)
      if (ATexte[i] < '0' || ATexte[i] > '9') return false;
    return true;
  };
  const size_t longueur = ATexte.size();
  for (size_t p = 0; p < longueur; ++p) {
    const size_t i = p + 1;  // 1-based position of the dash
    // Four characters must precede the dash and five must follow it. In "2024-03-31" the dash is
    // at p = 4, so i = 5 and 5 + 4 < 10 lets it through; the last digit read is at p + 5 = 9.
    if (ATexte[p] != '-' || i <= 4 || i + 4 >= longueur) continue;
    if (!chiffres(p - 4, 4) || !chiffres(p + 1, 2) || ATexte[p + 3] != '-' || !chiffres(p + 4, 2))
      continue;
    // The digits are already checked and number at most four, so std::stoi cannot throw here.
    const int annee = std::stoi(ATexte.substr(p - 4, 4));
    const unsigned mois = static_cast<unsigned>(std::stoi(ATexte.substr(p + 1, 2)));
    const unsigned jour = static_cast<unsigned>(std::stoi(ATexte.substr(p + 4, 2)));
    const TypeDateSMS date = std::chrono::year{annee} / std::chrono::month{mois} / std::chrono::day{jour};
    // The gateway's text is outside input: an impossible date is no date.
    if (!date.ok()) continue;
    ADate = date;
    return true;
  }
  return false;
}

// Unlike ChercherDateDansTexte, the whole text must be the date, but padding is not required:
// "2024-3-5" is accepted.
bool ChaineVersDate(const std::string& ATexte, TypeDateSMS& ADate) {
  const size_t premier = ATexte.find('-');
  if (premier == std::string::npos) return false;
  const size_t second = ATexte.find('-', premier + 1);
  // Exactly two dashes are allowed, which also rules out a negative part, since its sign would
  // count as a dash.
  if (second == std::string::npos || ATexte.find('-', second + 1) != std::string::npos)
    return false;
  int64_t annee = 0;
  int64_t mois = 0;
  int64_t jour = 0;
  if (!LireEntier(ATexte.substr(0, premier), annee) ||
      !LireEntier(ATexte.substr(premier + 1, second - premier - 1), mois) ||
      !LireEntier(ATexte.substr(second + 1), jour))
    return false;
  // Bounds are checked on the wide integers before the casts to chrono's narrower types, where a
  // large value could wrap into a plausible one. Days that a month lacks, such as 2023-02-29, are
  // left to ok().
  if (annee < 1 || annee > 9999 || mois < 1 || mois > 12 || jour < 1 || jour > 31) return false;
  const TypeDateSMS date{std::chrono::year{static_cast<int>(annee)},
                         std::chrono::month{static_cast<unsigned>(mois)},
                         std::chrono::day{static_cast<unsigned>(jour)}};
  if (!date.ok()) return false;
  ADate = date;
  return true;
}

// FOptions is a reference, so the options must outlive the manager and later changes to them are
// seen. The test mode is copied instead and stays as given here for the manager's lifetime.
TGestionnaireSMS::TGestionnaireSMS(const TypeOptionsSMS& AOptions, bool AModeTest)
    : FModeTest(AModeTest), FOptions(AOptions) {}

std::string TGestionnaireSMS::Adresse(const std::string& AChemin) const {
  const std::string hote = FModeTest ? FOptions.NomServeurTest : FOptions.NomServeurProduction;
  // The configured port applies in test mode alone, reduced to its low 16 bits; production uses
  // 80. EnvoyerRequeteHttpViaClientHttp makes the same choice, and the two must stay in step for
  // addresses and requests to reach the same server.
  const int32_t port = FModeTest ? (FOptions.PortServeurTest & 0xFFFF) : 80;
  return "http://" + hote + ":" + Decimal(port) + AChemin;
}

std::string TGestionnaireSMS::URLPourFacture(const std::string& ARNE) const {
  std::string chemin = FRequeteFacturesSMS;
  // The first "%s" in the path is replaced by plain text substitution, not by a printf call; a
  // path without it is used as it stands.
  if (const size_t p = chemin.find("%s"); p != std::string::npos) chemin.replace(p, 2, ARNE);
  return Adresse(chemin);
}

std::string TGestionnaireSMS::URLPourEtats(const std::string& AProduit,
                                           const std::string& AReference, TypeDateSMS ADebut,
                                           TypeDateSMS AFin, int32_t AGenre, int32_t AHauteur,
                                           const TJeuxCouleurs& ACouleurs) const {
  // An empty path means the protocol has no statistics page, as in TGestionnaireSMSV20: the result
  // is then the bare host and port.
  if (FRequeteEtatsSMS.empty()) return Adresse("");
  // The seven parameters take 132 characters (18 for the first, 19 for each of the others) plus
  // the terminator. Adding a colour means checking this size again, as snprintf would cut the text
  // silently.
  char couleurs[160];
  std::snprintf(couleurs, sizeof couleurs,
                "&cLight=0x%.8x&cLegere=0x%.8x&cClaire=0x%.8x&cMoyen1=0x%.8x&cMoyen2=0x%.8x"
                "&cFoncee=0x%.8x&cSombre=0x%.8x",
                OrdreReseau(ACouleurs.CouleurLight), OrdreReseau(ACouleurs.CouleurLegere),
                OrdreReseau(ACouleurs.CouleurClaire), OrdreReseau(ACouleurs.CouleurMoyen1),
                OrdreReseau(ACouleurs.CouleurMoyen2), OrdreReseau(ACouleurs.CouleurFoncee),
                OrdreReseau(ACouleurs.CouleurSombre));
  return Adresse(FRequeteEtatsSMS + "?produit=" + AProduit + "&noref=" + AReference + "&datedebut=" +
                 DateIso(ADebut) + "&datefin=" + DateIso(AFin) + "&genre=" + Decimal(AGenre) +
                 "&hauteur=" + Decimal(AHauteur) + couleurs);
}

void TGestionnaireSMS::EcrireEntete(const TypeEnteteSMS& AEnteteSMS) {
  // A fresh document drops the previous request or answer, so that batches do not accumulate. The
  // root must exist before the Ajouter methods run, since they attach their elements to it.
  FXMLDoc = TDocumentXml();
  TNoeudXml racine = FXMLDoc.Noeud().CreerElement("ISMS");
  FXMLDoc.SetElementDocument(racine);
  racine.SetAttribut("VERSION", FVersionISMS);
  racine.SetAttribut("CLIENT", AEnteteSMS.NoClient);
  racine.SetAttribut("ETABLISSEMENT", AEnteteSMS.NoEtablissement);
  racine.SetAttribut("PRODUIT", AEnteteSMS.Produit);
  racine.SetAttribut("VERSIONPRODUIT", Decimal(AEnteteSMS.Version));
  racine.SetAttribut("SOUSVERSION", Decimal(AEnteteSMS.SousVersion));
  racine.SetAttribut("RELEASE", Decimal(AEnteteSMS.Release));
  racine.SetAttribut("SOUSRELEASE", Decimal(AEnteteSMS.SousRelease));
}

// Adds a range of entries to the request and marks each one in the table: 100 with a reason when
// it is left out, -1 when it is included. The result tells whether anything was added, which lets
// EnvoyerSMS skip a batch with nothing to send.
bool TGestionnaireSMS::AjouterSMSAEnvoyer(const TypeEnteteSMS& AEnteteSMS, TypeTabSMS& ATabSMS,
                                          int32_t APremier, int32_t ANombre) {
  TNoeudXml racine = FXMLDoc.ElementDocument();
  bool ajoute = false;
  for (int32_t numero = APremier; numero < APremier + ANombre; ++numero) {
    TypeSMS& sms = ATabSMS[numero];
    // The ID is tested first when choosing the reason, then the number, then the text, so an entry
    // lacking several reports the first of these.
    if (sms.ID.empty() || sms.Telephone.empty() || sms.MessageSMS.empty()) {
      sms.CodeStatut = 100;
      sms.Erreur = sms.ID.empty()          ? "ID manquant"
                   : sms.Telephone.empty() ? "Numéro de téléphone manquant"
                                           : "Message vide";
      continue;
    }
    TNoeudXml noeud = FXMLDoc.Noeud().CreerElement("SMS");
    noeud.SetAttribut("PNSMID", sms.ID);
    noeud.SetAttribut("TEL", sms.Telephone);
    // Hook for the protocol's extra attributes; the base version adds none.
    AjouterAttributsSMS(AEnteteSMS, sms, noeud);
    noeud.AjouterFils(FXMLDoc.Noeud().CreerTexte(Debut(sms.MessageSMS, KLongueurMaxSMS)));
    racine.AjouterFils(noeud);
    // Set before the exchange and not revised by EnvoyerSMS, which reads no individual statuses:
    // the entry keeps -1, even if the exchange fails, until a later update overwrites it.
    sms.CodeStatut = -1;
    sms.Erreur.clear();
    ajoute = true;
  }
  return ajoute;
}

// Groups the entries under one MAJ element, identified by ID and number without their text.
// Entries with no ID are skipped, but MAJ itself is added even if it stays empty.
void TGestionnaireSMS::AjouterSMSAMettreAJour(const TypeTabSMS& ATabSMS, int32_t APremier,
                                              int32_t ANombre) {
  TNoeudXml maj = FXMLDoc.Noeud().CreerElement("MAJ");
  FXMLDoc.ElementDocument().AjouterFils(maj);
  for (int32_t numero = APremier; numero < APremier + ANombre; ++numero) {
    const TypeSMS& sms = ATabSMS[numero];
    if (sms.ID.empty()) continue;
    TNoeudXml noeud = FXMLDoc.Noeud().CreerElement("SMS");
    noeud.SetAttribut("PNSMID", sms.ID);
    noeud.SetAttribut("TEL", sms.Telephone);
    maj.AjouterFils(noeud);
  }
}

void TGestionnaireSMS::AjouterMiseAJourGlobale(TypeDateSMS ADebut, TypeDateSMS AFin) {
  TNoeudXml noeud = FXMLDoc.Noeud().CreerElement("MAJ_GLOBALE");
  noeud.SetAttribut("DATE_DEBUT", DateCourte(ADebut));
  noeud.SetAttribut("DATE_FIN", DateCourte(AFin));
  FXMLDoc.ElementDocument().AjouterFils(noeud);
}

// APosition is the number of entries already filled, hence the write at position + 1 in a table
// numbered from 1: starting from 50, the first SMS read goes to entry 51. Elements other than SMS
// are ignored, and without a root the position comes back unchanged.
int32_t TGestionnaireSMS::LireSMS(int32_t APosition, TypeTabSMS& ATabSMS) {
  const TNoeudXml racine = FXMLDoc.ElementDocument();
  if (!racine) return APosition;
  int32_t position = APosition;
  size_t excedent = 0;
  for (TNoeudXml fils = racine.PremierFils(); fils; fils = fils.Suivant()) {
    if (fils.Type() != TypeNoeudXml::Element || fils.Nom() != "SMS") continue;
    // Extra SMS are counted rather than stored, as operator[] would throw past the last entry; the
    // count is then reported once through Tracer, if one is set.
    if (position >= TypeTabSMS::KNombreMax) {
      ++excedent;
      continue;
    }
    // The entry is updated in place: fields the answer does not carry, such as GenreRessourceInt,
    // keep what the table held before.
    TypeSMS& sms = ATabSMS[position + 1];
    sms.ID = fils.Attribut("PNSMID");
    sms.Telephone = fils.Attribut("TEL");
    int64_t statut = 0;
    // A missing or unreadable status becomes 0.
    sms.CodeStatut = LireEntier(fils.Attribut("STATUT"), statut) ? static_cast<int32_t>(statut) : 0;
    sms.Erreur = fils.Attribut("ERREUR");
    const std::string cout = fils.Attribut("COUT");
    char* fin = nullptr;
    const double valeur = cout.empty() ? 0 : std::strtod(cout.c_str(), &fin);
    // The number must take up the whole text and be finite: "0.05 x" gives 0, and so do "inf" and
    // "nan", which strtod accepts. For an empty text strtod is not called, fin stays null and the
    // cost is 0.
    sms.Cout = fin != nullptr && *fin == '\0' && std::isfinite(valeur) ? valeur : 0;
    sms.MessageSMS = fils.Texte();
    ++position;
  }
  if (excedent > 0 && FOptions.Tracer)
    FOptions.Tracer("Réponse du serveur de SMS : " + Decimal(static_cast<int64_t>(excedent)) +
                    " SMS au-delà des " + Decimal(TypeTabSMS::KNombreMax) + " de la table ignorés");
  return position;
}

// Turns the answer's REPONSE number into a code and, for most refusals, a text to show. It sets no
// title, so callers that want one must set it themselves. MESSAGE is optional here, while a
// missing REPONSE is an error.
bool TGestionnaireSMS::LaReponseEstOK(CodeRetourServeurSMS& ACode, std::string& ATexte,
                                      TypeDateSMS& ADate) {
  const TNoeudXml racine = FXMLDoc.ElementDocument();
  if (!racine) {
    ATexte = std::string("Le serveur de SMS ne répond pas.") + KCrLf + KContacterAssistance;
    ACode = CRSS_Erreur;
    return false;
  }
  const TNoeudXml message = FilsNomme(racine, "MESSAGE");
  const TNoeudXml reponse = FilsNomme(racine, "REPONSE");
  const std::string texteMessage = message ? message.Texte() : std::string();
  if (!reponse) {
    ATexte = std::string("La réponse du serveur de SMS est incomplète. ") + KContacterAssistance;
    ACode = CRSS_Erreur;
    return false;
  }
  const std::string texteReponse = reponse.Texte();
  int64_t valeur = -1;
  // An unreadable number is brought to -1, which matches no case and ends as an unknown error
  // quoting the raw text.
  if (!LireEntier(texteReponse, valeur)) valeur = -1;
  // The server's numbers are not the enum's values: 3 means cancelled and 4 expired, whereas
  // CRSS_ContratExpire is 3 and CRSS_ContratResilie is 4. A cast in place of this switch would
  // swap them.
  switch (valeur) {
    case 0:
      ACode = CRSS_OK;
      return true;
    case 1:
      ACode = CRSS_ClientNonAutorise;
      ATexte = "Votre établissement n'est pas abonné à l'envoi de SMS.";
      return false;
    case 2:
      ACode = CRSS_ClientNonReference;
      ATexte =
          "Vérifier que votre numéro d'établissement est correctement renseigné dans Paramètres > "
          "ÉTABLISSEMENT > Identité.";
      return false;
    case 3:
      ACode = CRSS_ContratResilie;
      ATexte = "L'abonnement de votre établissement à l'envoi de SMS a été résilié.";
      return false;
    default:
      break;
  }
  // An expired contract is recognised by the date found in MESSAGE, which is handed back in ADate
  // with ATexte left untouched. A 4 without a usable date falls through to the unknown error.
  if (valeur == 4 && ChercherDateDansTexte(texteMessage, ADate)) {
    ACode = CRSS_ContratExpire;
    return false;
  }
  ATexte = "Erreur inconnue (" + texteReponse + "). Le Serveur de SMS a répondu \"" +
           texteMessage + "\".";
  ACode = CRSS_Erreur;
  return false;
}

void TGestionnaireSMS::ChargerReponse(std::string AFlux) {
  // Unscrambles the stream in place, which is why AFlux is taken by value.
  DecrypterFlux(AFlux, FOptions.Constantes);
  TLimitesLectureXml limites;
  limites.FTailleMax = KTailleMaxReponse;
  limites.FProfondeurMax = 16;
  // If the reading throws, the assignment does not happen and FXMLDoc still holds the request.
  FXMLDoc = TDocumentXml::Charger(AFlux, limites);
}

// Sends FXMLDoc and replaces it with the answer. Serialising must come before scrambling, which
// works on the finished ISO-8859-1 text.
void TGestionnaireSMS::EnvoyerRequeteHttpViaClientHttp(const std::string& AChemin) {
  std::string flux = TexteXmlCodage(FXMLDoc, "ISO-8859-1", true);
  CrypterFlux(flux, FOptions.Constantes);
  const std::string hote = FModeTest ? FOptions.NomServeurTest : FOptions.NomServeurProduction;
  const auto port = static_cast<uint16_t>(FModeTest ? (FOptions.PortServeurTest & 0xFFFF) : 80);
  TClientHttp client(hote, port);
  TRequeteHttp requete(client, "POST", AChemin, false, true, "HTTP/1.1");
  requete.DesactiverCookies();
  // The answer is its scrambling marker and the document: anything longer is refused while it
  // comes, before it is all in memory.
  requete.AffecterTailleMaximaleReponse(KTailleMaxReponse + 4);
  try {
    requete.Executer(flux, "Content-Type: application/octet-stream\r\n", true);
  } catch (const EExceptionWinhttp&) {
    // Going over the size limit surfaces as a WinHTTP exception like any other, so the request is
    // asked for the cause in order to give a clearer message.
    if (requete.ReponseTropGrande())
      throw Exception("La réponse du serveur de SMS est trop longue.");
    throw;
  }
  try {
    ChargerReponse(requete.Reponse());
  } catch (const EMauvaisFormat& e) {
    // Records the error, the MIME type and at most the first 1024 bytes of the raw answer, which
    // helps when something other than the gateway replied.
    if (FOptions.Tracer)
      FOptions.Tracer("EnvoyerRequeteHttpViaClientHttp () : Erreur \"" + e.Message() +
                      "\", en essayant de décrypter le flux : (" + requete.TypeMimeReponse() +
                      ") \"" + requete.Reponse().substr(0, 1024) + "\"");
    // Rethrown with its type intact, because RecupererListeDeSMS treats a badly formed answer
    // differently from a failed connection.
    throw;
  }
}

// Runs one exchange with optional traces on disk. The request has to be saved before sending,
// since the answer then takes its place in FXMLDoc.
void TGestionnaireSMS::EchangerRequete(const std::string& AChemin,
                                       const std::string& ATraceRequete,
                                       const std::string& ATraceReponse) {
  // Stays empty when no trace is wanted or no working folder is set; both saves below test it.
  std::filesystem::path dossier;
  if ((FOptions.TracerEnvoi || FOptions.TracerReponse) && !FOptions.DossierTravail.empty()) {
    dossier = std::filesystem::path(FOptions.DossierTravail) / "Debug" / "SMS";
    std::error_code erreur;
    // The error_code form keeps a failure to create the folder from throwing here.
    std::filesystem::create_directories(dossier, erreur);
  }
  if (FOptions.TracerEnvoi && !dossier.empty())
    FXMLDoc.Enregistrer((dossier / ATraceRequete).string(), true);
  if (FOptions.Envoyer) EnvoyerRequeteHttpViaClientHttp(AChemin);
  // With Envoyer off, the document saved here is still the request.
  if (FOptions.TracerReponse && !dossier.empty() && FXMLDoc.ElementDocument())
    FXMLDoc.Enregistrer((dossier / ATraceReponse).string(), true);
}

// Sends entries 1 to ANombreSMS in batches. A refusal or an exception ends the loop, but batches
// accepted earlier have been sent and are not undone, so a false result does not mean that nothing
// left.
bool TGestionnaireSMS::EnvoyerSMS(const TypeEnteteSMS& AEnteteSMS, int32_t ANombreSMS,
                                  TypeTabSMS& ATabSMS, CodeRetourServeurSMS& ACodeErreur,
                                  std::string& ATexteErreur, std::string& ATitreErreur,
                                  TypeDateSMS& ADateFinContrat) {
  ATexteErreur.clear();
  ATitreErreur.clear();
  if (ANombreSMS <= 0) {
    ATexteErreur = "Aucun SMS envoyé";
    ACodeErreur = CRSS_Erreur;
    return false;
  }
  // Set in advance because LaReponseEstOK supplies a code and a text but no title.
  ATitreErreur = "Envoi impossible";
  ANombreSMS = std::min(ANombreSMS, TypeTabSMS::KNombreMax);
  bool resultat = true;
  try {
    for (int32_t premier = 1; premier <= ANombreSMS && resultat; premier += KLotEnvoi) {
      EcrireEntete(AEnteteSMS);
      // The last batch is shorter: with 250 entries and premier = 201, min(100, 250 - 201 + 1)
      // gives 50.
      if (!AjouterSMSAEnvoyer(AEnteteSMS, ATabSMS, premier,
                              std::min(KLotEnvoi, ANombreSMS - premier + 1)))
        continue;
      EchangerRequete(FRequeteEnvoiSMS, "RequeteSms.xml", "ReponseSms.xml");
      // Without sending, FXMLDoc still holds the request, which has no REPONSE and would be judged
      // incomplete; the initial success is kept instead.
      if (FOptions.Envoyer) resultat = LaReponseEstOK(ACodeErreur, ATexteErreur, ADateFinContrat);
    }
  } catch (const std::exception& e) {
    ACodeErreur = CRSS_Erreur;
    ATexteErreur = MessageEchec("L'envoi des SMS a échoué.", e.what());
    ATitreErreur = "Erreur de communication avec le serveur de SMS";
    return false;
  }
  return resultat;
}

// ANombreSMS goes in as the number of entries to ask about and comes out as the number read, even
// after a failure, when it covers the batches read before it. The answers are packed from entry 1
// in the order received, so an entry may change place in the table.
bool TGestionnaireSMS::RecupererListeDeSMS(const TypeEnteteSMS& AEnteteSMS, int32_t& ANombreSMS,
                                           TypeTabSMS& ATabSMS, CodeRetourServeurSMS& ACodeErreur,
                                           std::string& ATexteErreur, std::string& ATitreErreur,
                                           TypeDateSMS& ADateFinContrat) {
  ATexteErreur.clear();
  ATitreErreur.clear();
  ACodeErreur = CRSS_OK;
  int32_t lus = 0;
  bool resultat = true;
  if (ANombreSMS <= 0) {
    ATexteErreur = "Aucun SMS à mettre à jour";
    ANombreSMS = 0;
    return false;
  }
  const int32_t nombre = std::min(ANombreSMS, TypeTabSMS::KNombreMax);
  // The answers overwrite the table from its start: the request is built from a copy.
  const TypeTabSMS demandes = ATabSMS;
  try {
    for (int32_t premier = 1; premier <= nombre && resultat; premier += KLotMiseAJour) {
      EcrireEntete(AEnteteSMS);
      AjouterSMSAMettreAJour(demandes, premier, std::min(KLotMiseAJour, nombre - premier + 1));
      EchangerRequete(FRequeteMajSMS, "RequeteMajSms.xml", "ReponseMajSms.xml");
      resultat = LaReponseEstOK(ACodeErreur, ATexteErreur, ADateFinContrat);
      // lus carries the last filled entry from one batch to the next, so each answer continues
      // after the previous one.
      if (resultat) lus = LireSMS(lus, ATabSMS);
    }
  } catch (const EMauvaisFormat&) {
    ACodeErreur = CRSS_Erreur;
    ATexteErreur =
        "Cette commande est momentanément indisponible, veuillez réessayer ultérieurement";
    ATitreErreur = "Mise à jour impossible";
    resultat = false;
  } catch (const std::exception& e) {
    ACodeErreur = CRSS_Erreur;
    ATexteErreur = MessageEchec("La mise à jour des SMS a échoué.", e.what());
    ATitreErreur = "Erreur de communication avec le serveur de SMS";
    resultat = false;
  }
  ANombreSMS = lus;
  return resultat;
}

// Asks for the SMS of a whole period in one exchange and adds them after the ANombreSMS entries
// already present, which are kept. The count changes on success only.
bool TGestionnaireSMS::RecupererTousLesSMS(const TypeEnteteSMS& AEnteteSMS, int32_t& ANombreSMS,
                                           TypeTabSMS& ATabSMS, TypeDateSMS ADateDebutImport,
                                           TypeDateSMS ADateFinImport,
                                           CodeRetourServeurSMS& ACodeErreur,
                                           std::string& ATexteErreur, std::string& ATitreErreur,
                                           TypeDateSMS& ADateFinContrat) {
  ATexteErreur.clear();
  ATitreErreur.clear();
  try {
    EcrireEntete(AEnteteSMS);
    AjouterMiseAJourGlobale(ADateDebutImport, ADateFinImport);
    EchangerRequete(FRequeteMajGlobaleSMS, "RequeteMajGlobaleSms.xml", "ReponseMajGlobaleSms.xml");
    const bool resultat = LaReponseEstOK(ACodeErreur, ATexteErreur, ADateFinContrat);
    if (resultat)
      ANombreSMS = LireSMS(std::clamp(ANombreSMS, 0, TypeTabSMS::KNombreMax), ATabSMS);
    return resultat;
  } catch (const std::exception& e) {
    ACodeErreur = CRSS_Erreur;
    ATexteErreur = MessageEchec("La remise à jour globale des SMS a échoué.", e.what());
    ATitreErreur = "Erreur de communication avec le serveur de SMS";
    return false;
  }
}

// Has no handler of its own, unlike the other three requests: communication and format exceptions
// reach the caller, which must be ready for them.
bool TGestionnaireSMS::GetDateEcheance(const TypeEnteteSMS& AEnteteSMS,
                                       TypeDateSMS& ADateFinContrat,
                                       CodeRetourServeurSMS& ACodeErreur,
                                       std::string& ATexteErreur, std::string& ATitreErreur) {
  ATexteErreur.clear();
  ATitreErreur.clear();
  EcrireEntete(AEnteteSMS);
  EchangerRequete(FRequeteDateEcheanceSMS, "RequeteDateEcheance.xml", "ReponseDateEcheance.xml");
  if (!FOptions.Envoyer) {
    const TypeDateSMS aujourdhui =
        FOptions.Aujourdhui ? FOptions.Aujourdhui()
                            : TypeDateSMS{std::chrono::floor<std::chrono::days>(
                                  std::chrono::system_clock::now())};
    // Going through sys_days adds real days across month ends: 2024-01-31 plus 30 days is
    // 2024-03-01. Adding to the day field alone would give an invalid date.
    ADateFinContrat = TypeDateSMS{std::chrono::sys_days{aujourdhui} + std::chrono::days{30}};
    ACodeErreur = CRSS_OK;
    return true;
  }
  const TNoeudXml racine = FXMLDoc.ElementDocument();
  const TNoeudXml message = racine ? FilsNomme(racine, "MESSAGE") : TNoeudXml();
  if (!message) {
    ACodeErreur = CRSS_Erreur;
    return false;
  }
  const std::string texte = message.Texte();
  // For an expired contract this call fills ADateFinContrat itself before returning false; on
  // success MESSAGE must consist of the date alone, which ChaineVersDate then reads.
  if (!LaReponseEstOK(ACodeErreur, ATexteErreur, ADateFinContrat)) return false;
  return ChaineVersDate(texte, ADateFinContrat);
}

TGestionnaireSMSV20::TGestionnaireSMSV20(const TypeOptionsSMS& AOptions, bool AModeTest)
    : TGestionnaireSMS(AOptions, AModeTest) {
  // The qualified call states that this class's version runs; the base constructor does not call
  // Initialiser, so the paths would stay empty without this line.
  TGestionnaireSMSV20::Initialiser();
}

void TGestionnaireSMSV20::Initialiser() {
  FVersionISMS = "2.0";
  FRequeteEnvoiSMS = "/requetes_entrantes/req_sms.php";
  FRequeteMajSMS = "/requetes_entrantes/req_maj.php";
  FRequeteMajGlobaleSMS = "/4DACTION/ISMS_REQUETE_MAJGLOBALE";
  FRequeteDateEcheanceSMS = "/requetes_entrantes/req_echeance_contrat.php";
  FRequeteFacturesSMS = "/requetes_entrantes/req_factures.php?rne=%s";
  FRequeteEtatsSMS.clear();
}

bool TGestionnaireSMSV20::LaReponseEstOK(CodeRetourServeurSMS& ACode, std::string& ATexte,
                                         TypeDateSMS& ADate) {
  const TNoeudXml racine = FXMLDoc.ElementDocument();
  // Checks the version announced by the root before trusting the number in REPONSE. A missing root
  // is left to the base method, which reports that the server does not answer.
  if (racine && racine.Attribut("VERSION") != "2.0") {
    ATexte = std::string("Un incident est survenu sur le serveur de SMS. ") + KContacterAssistance;
    ACode = CRSS_Erreur;
    return false;
  }
  return TGestionnaireSMS::LaReponseEstOK(ACode, ATexte, ADate);
}

TGestionnaireSMSV30::TGestionnaireSMSV30(const TypeOptionsSMS& AOptions, bool AModeTest)
    : TGestionnaireSMS(AOptions, AModeTest) {
  TGestionnaireSMSV30::Initialiser();
}

void TGestionnaireSMSV30::Initialiser() {
  FVersionISMS = "3.0";
  FRequeteEnvoiSMS = "/requetes_entrantes/req_sms.php";
  FRequeteMajSMS = "/requetes_entrantes/req_maj.php";
  FRequeteMajGlobaleSMS = "/4DACTION/ISMS_REQUETE_MAJGLOBALE";
  FRequeteDateEcheanceSMS = "/requetes_entrantes/req_echeance_contrat.php";
  FRequeteFacturesSMS = "/requetes_entrantes/req_factures.php?rne=%s";
  // A path is set here, so URLPourEtats builds the full statistics address with this protocol.
  FRequeteEtatsSMS = "/index";
}

void TGestionnaireSMSV30::EcrireEntete(const TypeEnteteSMS& AEnteteSMS) {
  // Must run first: it creates the root that the next lines extend with the user and message
  // template attributes.
  TGestionnaireSMS::EcrireEntete(AEnteteSMS);
  TNoeudXml racine = FXMLDoc.ElementDocument();
  racine.SetAttribut("IDENTUTILISATEUR", std::to_string(AEnteteSMS.IdentUtilConnecte));
  racine.SetAttribut("NOMUTILISATEUR", AEnteteSMS.NomUtilConnecte);
  racine.SetAttribut("CATEGORIESMSTYPE", AEnteteSMS.NomCategorieSMSType);
  racine.SetAttribut("IPLOCALE", AEnteteSMS.IpLocale);
  racine.SetAttribut("NOMSMSTYPE", AEnteteSMS.LibelleSMSType);
}

void TGestionnaireSMSV30::AjouterAttributsSMS(const TypeEnteteSMS& AEntete, const TypeSMS& ASMS,
                                              TNoeudXml& ANoeud) {
  ANoeud.SetAttribut("CODEGENREDESTINATAIRE", std::to_string(ASMS.GenreRessourceInt));
  ANoeud.SetAttribut("GENREDESTINATAIRE", ASMS.GenreRessourceStr);
  // These three attributes go out with no value, whatever the entry holds.
  ANoeud.SetAttribut("NOMDESTINATAIRE", "");
  ANoeud.SetAttribut("CLASSECIBLE", "");
  ANoeud.SetAttribut("NOMCIBLE", "");
  // The template name and category already stand in the header, so an SMS carries its own only
  // where they differ.
  if (ASMS.LibelleSMSType != AEntete.LibelleSMSType)
    ANoeud.SetAttribut("NOMMODELESMS", ASMS.LibelleSMSType);
  if (ASMS.NomCategorieSMSType != AEntete.NomCategorieSMSType)
    ANoeud.SetAttribut("CATEGORIEMODELESMS", ASMS.NomCategorieSMSType);
}

// The manager keeps a reference to AOptions, so the options passed here must live as long as the
// returned object. A version other than 20 or 30 throws instead of falling back to a default.
std::unique_ptr<TGestionnaireSMS> CreerGestionnaireSMS(const TypeOptionsSMS& AOptions) {
  switch (AOptions.VersionGestionnaireSMS) {
    case 20:
      return std::make_unique<TGestionnaireSMSV20>(AOptions, AOptions.ModeTest);
    case 30:
      return std::make_unique<TGestionnaireSMSV30>(AOptions, AOptions.ModeTest);
    default: {
      throw Exception("Version " + std::to_string(AOptions.VersionGestionnaireSMS) +
                      " du serveur de SMS inexistante");
    }
  }
}

}  // namespace calvane
