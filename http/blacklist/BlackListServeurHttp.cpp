/*
 * Scores the behaviour of each client of the web server and tells whether its requests are to be
 * refused. A reported event finds or creates the client's row, adds a weight or takes off a
 * credit, and compares the score with FSeuil to set or lift the quarantine flag; EstBlackListe
 * later finds the row by the same key and applies the quarantine's duration. FLignes holds the
 * rows by key and FParDate orders the same keys by last event, so the two must change together.
 * The settings are loaded at construction and written back by each setter.
 */
#include "http/blacklist/BlackListServeurHttp.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "foundation/formatage/XmlUtilitaire.h"
#include "foundation/temps/CustomTime.h"
#include "foundation/texte/Chaine.h"
#include "http/commun/AdresseIP.h"
#include "http/commun/CustomJournal.h"
#include "http/journaux/JournalHttpCommun.h"

namespace calvane {

namespace {

// Weights add to a client's score and credits reduce it. The threshold counts 200 for each allowed
// attempt, so a refused authentication uses up one attempt, while a public page uses a tenth of
// one (20 of 200).
constexpr int32_t KPoidsPagePublique = 20;
constexpr int32_t KPoidsPagePriveeRefusee = 100;
constexpr int32_t KPoidsIdentificationRefusee = 200;
constexpr int32_t KPoidsAuthentificationRefusee = 200;
constexpr int32_t KPoidsPageEnBlackList = 10;
constexpr int32_t KPoidsChiffrementIncorrect = 200;
constexpr int32_t KPoidsRecuperation = 50;
constexpr int32_t KPoidsRecuperationMailInvalide = 150;
constexpr int32_t KCreditPagePriveeAutorisee = 10;
constexpr int32_t KCreditAuthentificationAcceptee = 240;
constexpr int32_t KCreditLiberation = 300;
constexpr int32_t KDureeExpirationMinimale = 15;

// Stops at zero, so good behaviour cannot be saved up against later faults: 300 less 240 leaves
// 60, but 100 less 240 leaves 0.
int32_t Diminuer(int32_t AScore, int32_t ACredit) {
  return AScore <= ACredit ? 0 : AScore - ACredit;
}

std::string Blancs(std::string_view ATexte) {
  size_t debut = ATexte.find_first_not_of(" \t");
  if (debut == std::string_view::npos) return {};
  size_t fin = ATexte.find_last_not_of(" \t");
  return std::string(ATexte.substr(debut, fin - debut + 1));
}

// Keeps empty entries, and an empty text gives one empty entry: the result is never empty, which
// AdresseOrigine needs to index its last element.
std::vector<std::string> Entrees(std::string_view AXForwardedFor) {
  std::vector<std::string> entrees;
  size_t debut = 0;
  while (true) {
    size_t virgule = AXForwardedFor.find(',', debut);
    // Without a further comma, virgule is npos and the length exceeds what is left; substr then
    // stops at the end of the text.
    entrees.push_back(Blancs(AXForwardedFor.substr(debut, virgule - debut)));
    if (virgule == std::string_view::npos) break;
    debut = virgule + 1;
  }
  return entrees;
}

int32_t LireEntierTexte(std::string ATexte, int32_t ADefaut) {
  ATexte = Blancs(ATexte);
  int32_t valeur = 0;
  auto [fin, erreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), valeur);
  // The whole text must be a number that fits: "12x", an empty text or a value beyond int32 gives
  // the default, while " 12 " reads as 12.
  if (ATexte.empty() || erreur != std::errc() || fin != ATexte.data() + ATexte.size())
    return ADefaut;
  return valeur;
}

int32_t LireEntier(const TNoeudXml& ASection, std::string_view ANom, int32_t ADefaut) {
  std::string texte;
  if (!TXmlUtilitaire::GetNoeudTexte(texte, ASection, ANom)) return ADefaut;
  return LireEntierTexte(texte, ADefaut);
}

std::vector<std::string> LireAdresses(const TNoeudXml& ASection, std::string_view ANom) {
  std::vector<std::string> adresses;
  TNoeudXml liste;
  if (!TXmlUtilitaire::GetNoeud(liste, ASection, ANom)) return adresses;
  TNoeudXml ip;
  // Entries without text are skipped, and a missing list reads the same as an empty one.
  for (TXmlUtilitaire::GetFirst(ip, liste, "IP"); ip; TXmlUtilitaire::GetNext(ip, liste, "IP")) {
    std::string texte;
    if (TXmlUtilitaire::GetNoeudTexte(texte, ip) && !texte.empty()) adresses.push_back(texte);
  }
  return adresses;
}

template <class Liste>
void EcrireAdresses(const TNoeudXml& ASection, std::string_view ANom, const Liste& AAdresses) {
  TNoeudXml liste = TXmlUtilitaire::AjouterNoeud(ASection, ANom);
  for (const std::string& adresse : AAdresses)
    TXmlUtilitaire::CreerNoeudTexte(liste, "IP", adresse);
}

// A privileged address is compared with the dotted text of a client's address: any other text,
// whichever client sent it, would be stored and never match. Kept in that dotted form.
std::string AdressePrivilegiee(const std::string& AAdresse) {
  const std::optional<TIPAddress> adresse = AnalyserAdresseIPStricte(AAdresse);
  if (!adresse) throw Exception("Cette adresse IP n'est pas valide !");
  return adresse->ToString();
}

}  // namespace

TBlackListServeurHttp::TBlackListServeurHttp(TRef<IPersistanceParametresApplicatif> AStockage,
                                             std::optional<TPlagesAdressesIp> AProxysDeConfiance)
    : FStockage(std::move(AStockage)),
      FProxysDeConfiance(std::move(AProxysDeConfiance)),
      FIPsPrivilegiees(std::make_unique<TExtracteurAdresseIPV4DepuisSocket>()) {
  ChargerParametres();
  // Computes FSeuil from the number just loaded, which ChargerParametres sets without touching the
  // threshold. As a setter it also saves the settings.
  SetNombreTentativesAvantBlacklistage(FNombreTentativesAvantBlacklistage);
}

// The setting is stored as a code, not as minutes: code 4 stands for 60 minutes and code 6 for a
// whole day. An unknown code gives 30 minutes.
int32_t TBlackListServeurHttp::MinutesDeQuarantaine(int32_t ACode) {
  switch (ACode) {
    case 0:
      return 1;
    case 1:
      return 5;
    case 2:
      return 10;
    case 3:
      return 30;
    case 4:
      return 60;
    case 5:
      return 720;
    case 6:
      return 1440;
    default:
      return 30;
  }
}

int32_t TBlackListServeurHttp::GetDureeExpirationSession() {
  // The minimum applies on reading only: a setting of 5 is kept and saved as 5 but answers 15.
  return std::max(FDureeExpirationSession, KDureeExpirationMinimale);
}

void TBlackListServeurHttp::SetDureeExpirationSession(int32_t AMinutes) {
  FDureeExpirationSession = AMinutes;
  SauverParametres();
}

void TBlackListServeurHttp::SetQuarantaineIPSuspecte(bool AValeur) {
  // Scores and flags are kept up even while this is off, so switching it on takes effect at once
  // for clients already flagged.
  FQuarantaineIPSuspecte = AValeur;
  SauverParametres();
}

void TBlackListServeurHttp::SetDureeQuarantaineIPSuspecte(int32_t ACode) {
  FDureeQuarantaineIPSuspecte = ACode;
  SauverParametres();
}

void TBlackListServeurHttp::SetNombreTentativesAvantBlacklistage(int32_t ANombre) {
  FNombreTentativesAvantBlacklistage = ANombre;
  // Multiplied in 64 bits so that a large number cannot overflow before the cap applies. Four
  // attempts give 800, unless the cap is lower; the flag needs a score strictly above that, so
  // four refused authentications reach the threshold and the fifth passes it.
  FSeuil = static_cast<int32_t>(
      std::min<int64_t>(static_cast<int64_t>(ANombre) * 200, KSeuilSansReponse));
  SauverParametres();
}

std::vector<std::string> TBlackListServeurHttp::GetIPAdressesPrivilegiees() {
  return FIPsPrivilegiees.GetListe();
}

bool TBlackListServeurHttp::AjouterIPAdressePrivilegiee(const std::string& AAdresse) {
  // An invalid address throws while the argument is evaluated, before the list is changed or
  // anything is saved.
  bool ajoutee = FIPsPrivilegiees.Ajouter(AdressePrivilegiee(AAdresse));
  SauverParametres();
  return ajoutee;
}

void TBlackListServeurHttp::SupprimerIPAdressePrivilegiee(const std::string& AAdresse) {
  FIPsPrivilegiees.Supprimer(AAdresse);
  SauverParametres();
}

bool TBlackListServeurHttp::ModifierIPAdressePrivilegiee(const std::string& AAncienne,
                                                         const std::string& ANouvelle) {
  bool modifiee = FIPsPrivilegiees.Modifier(AAncienne, AdressePrivilegiee(ANouvelle));
  SauverParametres();
  return modifiee;
}

bool TBlackListServeurHttp::EstProxyDeConfiance(const std::string& AAdresse) const {
  // Without a list of proxies, or with an empty one, no peer is trusted and X-Forwarded-For plays
  // no part in identifying the client.
  if (!FProxysDeConfiance || FProxysDeConfiance->Count() == 0) return false;
  std::optional<TIPAddress> adresse = AnalyserAdresseIPStricte(AAdresse);
  return adresse && FProxysDeConfiance->Contient(adresse);
}

// Walks the header from its end, where the nearest proxy wrote. With "a, b, p2" received from the
// peer p1, and p1 and p2 trusted, AChaine becomes "p2, p1" and the answer is b; a is ignored.
std::string TBlackListServeurHttp::AdresseOrigine(const std::string& AXForwardedFor,
                                                  const std::string& APair,
                                                  std::string& AChaine) const {
  std::vector<std::string> entrees = Entrees(AXForwardedFor);
  std::vector<std::string> chaine{APair};
  size_t rang = entrees.size();
  // From the nearest hop back: trusted proxies are skipped, the first other entry is the
  // client; anything before it is the client's own text.
  while (rang > 1 && EstProxyDeConfiance(entrees[rang - 1])) {
    chaine.insert(chaine.begin(), entrees[rang - 1]);
    --rang;
  }
  AChaine = ChaineJoindre(", ", chaine);
  return entrees[rang - 1];
}

TypeInfosBlackList TBlackListServeurHttp::GetInfosBlackList(IConnexionHttp* AConnexion) {
  TypeInfosBlackList infos;
  if (!AConnexion) return infos;
  try {
    infos.AdresseIP = AConnexion->GetAdresseIP();
    infos.XForwardedFor = AConnexion->GetXForwardedFor();
    infos.EstUneAdresseXForwardedFor = EstProxyDeConfiance(infos.AdresseIP);
    std::string chaine;
    if (infos.EstUneAdresseXForwardedFor && !infos.XForwardedFor.empty())
      infos.IpOrigine = AdresseOrigine(infos.XForwardedFor, infos.AdresseIP, chaine);
    else
      infos.IpOrigine = infos.AdresseIP;
    ChaineRemplacerCaracteres(chaine, ",", "-");
    // The proxies are part of this text, so the same origin reached through two different chains
    // gives two different keys, hence two separate scores.
    infos.AdresseIPAvecProxy =
        chaine.empty() ? infos.IpOrigine : "[" + chaine + "] " + infos.IpOrigine;
    infos.ChaineProxy = AConnexion->GetChaineProxy();
  } catch (const Exception&) {
    // The fields read so far stand.
  }
  return infos;
}

namespace {

// Chooses the text that identifies a client, for reporting and for checking alike; both must use
// it or a flagged client would not be found. The forwarded addresses count only when the peer is a
// trusted proxy; otherwise the key is the peer's own address, whatever header it sent.
std::string CleClient(const TypeInfosBlackList& AInfos) {
  if (!AInfos.XForwardedFor.empty() && AInfos.EstUneAdresseXForwardedFor)
    return AInfos.AdresseIPAvecProxy;
  return AInfos.AdresseIP;
}

}  // namespace

std::string TBlackListServeurHttp::CleDeRecherche(const std::string& ACle) {
  std::string cle = ACle;
  // Lowers ASCII letters only, independently of the locale, so that the hexadecimal digits of an
  // IPv6 address match in either case.
  std::transform(cle.begin(), cle.end(), cle.begin(), [](unsigned char AC) {
    return static_cast<char>(AC >= 'A' && AC <= 'Z' ? AC + 32 : AC);
  });
  return cle;
}

TDateTime TBlackListServeurHttp::Maintenant() {
  return TUtilitaireDateTime::Maintenant();
}

int32_t TBlackListServeurHttp::MinutesDepuis(TDateTime AMoment) {
  // Moments are counted in days, hence the 1440 minutes. The absolute value makes a moment ahead
  // of the clock, as after the clock is set back, count as elapsed time too.
  double minutes = std::fabs(Maintenant() - AMoment) * 1440.0;
  // Tolerates the rounding of moments taken a whole number of minutes apart.
  return static_cast<int32_t>(std::min(std::floor(minutes + 1e-6), 2147483647.0));
}

// Drops the clients that have been quiet for KDureePurge minutes or more. A flagged row is not
// dropped: once its quarantine has run out it only loses its flags, and a later pass removes it if
// no event has renewed its date.
void TBlackListServeurHttp::Purger() {
  const int32_t quarantaine = MinutesDeQuarantaine(FDureeQuarantaineIPSuspecte);
  for (auto position = FParDate.begin(); position != FParDate.end();) {
    int32_t minutes = MinutesDepuis(position->first);
    // Entries run from the oldest event to the newest, so all those after the first recent one are
    // recent too.
    if (minutes < KDureePurge) break;
    auto ligne = FLignes.find(position->second);
    if (ligne == FLignes.end()) {
      position = FParDate.erase(position);
      continue;
    }
    TypeEnregistrementBlackList& donnees = ligne->second.Donnees;
    if (!donnees.EnBlackList) {
      FLignes.erase(ligne);
      position = FParDate.erase(position);
      continue;
    }
    // A quarantine lasts its configured duration, however long that is.
    if (minutes >= quarantaine) {
      donnees.EnBlackList = false;
      donnees.EnBlackListSansReponse = false;
    }
    ++position;
  }
}

void TBlackListServeurHttp::SignalerEvenement(IConnexionHttp* AConnexion,
                                              TypeEvenementAccesSurSite AEvenement) {
  SignalerEvenementInfos(GetInfosBlackList(AConnexion), AEvenement);
}

void TBlackListServeurHttp::SignalerEvenementInfos(const TypeInfosBlackList& AInfos,
                                                   TypeEvenementAccesSurSite AEvenement) {
  // Must precede the lookup: a purge may erase this very client's row, and the references taken
  // below would then dangle.
  Purger();
  std::string cle = CleClient(AInfos);
  std::string recherche = CleDeRecherche(cle);
  auto [position, nouvelle] = FLignes.try_emplace(recherche);
  TLigne& ligne = position->second;
  TypeEnregistrementBlackList& r = ligne.Donnees;
  if (nouvelle) {
    // Creation order, which GetXml uses to sort its lines.
    ligne.Numero = FNumeroSuivant++;
    r.IpString = cle;
    r.IPOrigine = AInfos.IpOrigine;
    r.IPChaineDeProxy = AInfos.ChaineProxy;
  } else {
    // The old date entry goes before the new one is added, so that each row has a single entry in
    // FParDate and PositionDate points to it.
    FParDate.erase(ligne.PositionDate);
  }
  r.DateDeDerniereConnexion = Maintenant();
  ligne.PositionDate = FParDate.emplace(r.DateDeDerniereConnexion, recherche);

  int32_t& score = r.ComportementAnormal;
  using E = TypeEvenementAccesSurSite;
  switch (AEvenement) {
    case E::E_A_Aucun:
    case E::E_A_DeConnexionAccepte:
      break;
    case E::E_A_AccesSurPagePublique:
      ++r.AccesSurPagePublique;
      score += KPoidsPagePublique;
      break;
    case E::E_A_AccesSurPagePriveRefuse:
      ++r.AccesSurPagePriveRefuse;
      score += KPoidsPagePriveeRefusee;
      break;
    case E::E_A_AccesSurPagePriveAutorise:
      ++r.AccesSurPagePriveAutorise;
      score = Diminuer(score, KCreditPagePriveeAutorisee);
      break;
    case E::E_A_IdentificationAccepte:
      ++r.IdentificationAccepte;
      break;
    case E::E_A_IdentificationRefuse:
      ++r.IdentificationRefuse;
      score += KPoidsIdentificationRefusee;
      break;
    case E::E_A_AuthentificationAccepte:
      ++r.AuthentificationAccepte;
      score = Diminuer(score, KCreditAuthentificationAcceptee);
      break;
    case E::E_A_AuthentificationRefuse:
      ++r.AuthentificationRefuse;
      score += KPoidsAuthentificationRefusee;
      break;
    case E::E_A_AccesSurPageBlackList:
      ++r.AccesSurPageBlackList;
      score += KPoidsPageEnBlackList;
      break;
    case E::E_A_AccesSurGadgetAccepte:
      ++r.AccesSurPageGadget;
      break;
    case E::E_A_ChiffrementRessourceIncorrect:
      ++r.ChiffrementRessourceIncorrect;
      score += KPoidsChiffrementIncorrect;
      break;
    case E::E_A_RecuperationMotDePasse:
      ++r.RecuperationMotDePasse;
      score += KPoidsRecuperation;
      break;
    case E::E_A_RecuperationMotDePasseMailInvalide:
      ++r.RecuperationMotDePasse;
      score += KPoidsRecuperationMailInvalide;
      break;
    case E::E_A_RecuperationMotDePasseCodeInvalide:
      ++r.RecuperationMotDePasse;
      // Up to the threshold, never down: a wrong code must not lift a quarantine.
      score = std::max(score, FSeuil);
      break;
  }
  // Scores stay far below the int32 range however long a client keeps trying.
  score = std::min(score, 1000000000);

  // Judged again after every event, so a credit can end a quarantine early: with a threshold of
  // 800, a score of 1000 falls to 760 on an accepted authentication.
  if (score > FSeuil) {
    // Counts entries into quarantine, not the events received during it.
    if (!r.EnBlackList) ++r.NombreEntreeEnBlackList;
    r.EnBlackList = true;
    // Once set, this stays while the score remains above FSeuil, even if it falls back below
    // KSeuilSansReponse.
    if (score > KSeuilSansReponse) r.EnBlackListSansReponse = true;
  } else {
    r.EnBlackList = false;
    r.EnBlackListSansReponse = false;
  }
  TCustomJournal::TracerDansJournal("Blacklist", LigneJournal(r, AEvenement));
}

bool TBlackListServeurHttp::EstProxyInterdit(IConnexionHttp& AConnexion) {
  if (FIPProxyInterdites.empty() || FIPsPrivilegiees.Contient(AConnexion)) return false;
  // Compares the address of the direct peer, not the origin found in the forwarded header.
  return FIPProxyInterdites.contains(AConnexion.GetAdresseIP());
}

// A privileged client is accepted before anything else is looked at. Otherwise the default refusal
// is the answer, unless a running quarantine overrides it; with the quarantine setting off, the
// rows are not consulted.
bool TBlackListServeurHttp::EstBlackListe(IConnexionHttp& AConnexion) {
  if (FIPsPrivilegiees.Contient(AConnexion)) return false;
  bool refuse = AccesRefuseParDefaut(AConnexion);
  if (!FQuarantaineIPSuspecte) return refuse;
  auto ligne = FLignes.find(CleDeRecherche(CleClient(GetInfosBlackList(&AConnexion))));
  if (ligne == FLignes.end() || !ligne->second.Donnees.EnBlackList) return refuse;
  TypeEnregistrementBlackList& r = ligne->second.Donnees;
  // The time runs from the last reported event, so a client that keeps causing events keeps
  // extending its quarantine.
  if (MinutesDepuis(r.DateDeDerniereConnexion) < MinutesDeQuarantaine(FDureeQuarantaineIPSuspecte))
    return true;
  // Release takes off 300 and clears the flags whatever score is left: 1000 becomes 700, but 1500
  // becomes 1200, and with a threshold of 800 the next event flags that client again unless a
  // credit brings it down far enough.
  r.ComportementAnormal = Diminuer(r.ComportementAnormal, KCreditLiberation);
  r.EnBlackList = false;
  r.EnBlackListSansReponse = false;
  return refuse;
}

void TBlackListServeurHttp::EffacerBlackList() {
  // Both containers are emptied together, since each row holds a position in FParDate.
  FLignes.clear();
  FParDate.clear();
}

std::optional<TypeEnregistrementBlackList> TBlackListServeurHttp::Enregistrement(
    const std::string& ACle) const {
  auto ligne = FLignes.find(CleDeRecherche(ACle));
  if (ligne == FLignes.end()) return std::nullopt;
  // A copy: changing it does not affect the row, and it stays valid after a purge.
  return ligne->second.Donnees;
}

std::string TBlackListServeurHttp::LigneJournal(const TypeEnregistrementBlackList& ALigne,
                                                TypeEvenementAccesSurSite AEvenement) {
  auto nombre = [](int32_t AValeur) { return std::to_string(AValeur); };
  return "<Action" + AttributXml("IP", ALigne.IpString) +
         AttributXml("BL", ALigne.EnBlackList ? "1" : "0") +
         AttributXml("D", HeureCourte(ALigne.DateDeDerniereConnexion)) +
         AttributXml("PU", nombre(ALigne.AccesSurPagePublique)) +
         AttributXml("PR", nombre(ALigne.AccesSurPagePriveAutorise)) +
         AttributXml("R", nombre(ALigne.AccesSurPagePriveRefuse)) +
         AttributXml("AA", nombre(ALigne.AuthentificationAccepte)) +
         AttributXml("AR", nombre(ALigne.AuthentificationRefuse)) +
         AttributXml("NB", nombre(ALigne.NombreEntreeEnBlackList)) +
         AttributXml("C", nombre(ALigne.ComportementAnormal)) +
         AttributXml("RM", nombre(ALigne.RecuperationMotDePasse)) +
         AttributXml("EA", TTypeEvenementAccesSurSite::StrEAcces(AEvenement)) + "/>";
}

std::string TBlackListServeurHttp::GetXml() {
  // Purged first, so that the page does not list quiet clients whose rows are due to go.
  Purger();
  std::vector<const TLigne*> lignes;
  lignes.reserve(FLignes.size());
  for (const auto& [cle, ligne] : FLignes) lignes.push_back(&ligne);
  std::sort(lignes.begin(), lignes.end(),
            [](const TLigne* AA, const TLigne* AB) { return AA->Numero < AB->Numero; });
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><?xml-stylesheet "
      "href=\"Journaux/Blacklist.xsl\" type=\"text/xsl\"?><Blacklist>";
  for (const TLigne* ligne : lignes)
    xml += LigneJournal(ligne->Donnees, TypeEvenementAccesSurSite::E_A_Aucun);
  return xml + "</Blacklist>";
}

void TBlackListServeurHttp::ChargerParametres() {
  if (!FStockage) return;
  TNoeudXml section;
  int32_t version = 0;
  bool depuisDefauts = false;
  bool aEnregistrer = false;
  // Looks for the section on its own first, then inside each former parent; the first one found
  // wins.
  if (!FStockage->ChercherElement("SECURITE", section, version, depuisDefauts) || !section) {
    // Older files kept it inside the publication's section, found among the defaults.
    for (const char* parent : {"PARAMETRESPUBLICATION", "PARAMETRESSERVEURHTTP"}) {
      TNoeudXml ancien;
      int32_t versionParent = 0;
      if (FStockage->ChercherElement(parent, ancien, versionParent, depuisDefauts) &&
          depuisDefauts && TXmlUtilitaire::GetNoeud(section, ancien, "SECURITE")) {
        version = section.AttributPresent("VERSION")
                      ? LireEntierTexte(section.Attribut("VERSION"), 1)
                      : 1;
        depuisDefauts = true;
        break;
      }
    }
    // With no section anywhere, the members keep their initial values.
    if (!section) return;
  }
  // Values that came from the defaults are written to the settings' own section once they have
  // been read.
  aEnregistrer = depuisDefauts;
  // A section of any other version is not read, and the members keep their initial values.
  if (version == 1) {
    FDureeExpirationSession = LireEntier(section, "DUREEEXPIRATIONSESSION", 30);
    FQuarantaineIPSuspecte = LireEntier(section, "QUARANTAINEIPSUSPECTE", 0) != 0;
    FDureeQuarantaineIPSuspecte = LireEntier(section, "DUREEQUARANTAINEIPSUSPECTE", 0);
    FNombreTentativesAvantBlacklistage =
        LireEntier(section, "NOMBRETENTATIVESAVANTBLACKLISTAGE", 4);
    FIPsPrivilegiees.Vider();
    for (const std::string& adresse : LireAdresses(section, "IPPRIVILEGIEES"))
      FIPsPrivilegiees.Ajouter(adresse);
    for (const std::string& adresse : LireAdresses(section, "IPPROXYINTERDITES"))
      FIPProxyInterdites.insert(adresse);
  }
  // Comes after the reading, since saving writes the members as they stand.
  if (aEnregistrer) SauverParametres();
}

void TBlackListServeurHttp::SauverParametres() {
  // Without storage the settings still work, but only for the life of this object.
  if (!FStockage) return;
  TNoeudXml section;
  FStockage->ObtenirElement("SECURITE", 1, section, true);
  if (!section) return;
  TXmlUtilitaire::CreerNoeudTexte(section, "DUREEEXPIRATIONSESSION",
                                  std::to_string(FDureeExpirationSession));
  TXmlUtilitaire::CreerNoeudTexte(section, "QUARANTAINEIPSUSPECTE",
                                  FQuarantaineIPSuspecte ? "1" : "0");
  TXmlUtilitaire::CreerNoeudTexte(section, "DUREEQUARANTAINEIPSUSPECTE",
                                  std::to_string(FDureeQuarantaineIPSuspecte));
  TXmlUtilitaire::CreerNoeudTexte(section, "NOMBRETENTATIVESAVANTBLACKLISTAGE",
                                  std::to_string(FNombreTentativesAvantBlacklistage));
  EcrireAdresses(section, "IPPRIVILEGIEES", FIPsPrivilegiees.GetListe());
  EcrireAdresses(section, "IPPROXYINTERDITES", FIPProxyInterdites);
  FStockage->Sauver();
}

}  // namespace calvane
