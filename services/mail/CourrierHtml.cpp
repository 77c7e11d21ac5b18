#include "services/mail/CourrierHtml.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "foundation/serialisation/EntiteHtml.h"
#include "foundation/serialisation/FluxTexte.h"
#include "foundation/texte/Chaine.h"
#include "foundation/texte/ChaineRessource.h"
#include "platform/texte/NomsJours.h"
#include "shared/internet/ClientSmtp.h"

namespace calvane {

namespace {

constexpr TChaineRessource kEnvoyeLe{"CourrierHtml_RS_EnvoyeLe", 77070, "Mail envoyé le "};
constexpr TChaineRessource kAuDestinataire{"CourrierHtml_RS_AuDestinataire", 77071,
                                           "aux destinataires suivants :"};
constexpr TChaineRessource kDestinDirect{"CourrierHtml_RS_DestinDirect", 77072, "A:"};
constexpr TChaineRessource kDestinEnCopie{"CourrierHtml_RS_DestinEnCopie", 77073, "Cc:"};
constexpr TChaineRessource kDestinCopieCachee{"CourrierHtml_RS_DestinCopieCachee", 77074, "Cci:"};

std::string RemplacerGuillemetsEtChevrons(std::string ATexte) {
  for (char& caractere : ATexte)
    if (caractere == '"' || caractere == '<' || caractere == '>') caractere = '_';
  return ATexte;
}

// "TO: a," then "\ta," for the middle ones and "\tz" for the last: each a line of its own.
void AjouterEnteteListe(std::vector<std::string>& AEntetes, const std::string& ANom,
                        const std::vector<std::string>& AAdresses) {
  for (size_t i = 0; i < AAdresses.size(); ++i) {
    const std::string debut = i == 0 ? ANom + ": " : "\t";
    AEntetes.push_back(debut + AAdresses[i] + (i + 1 < AAdresses.size() ? "," : ""));
  }
}

}  // namespace

TCourrierHtml::TCourrierHtml(const std::string& ASeparateur)
    : TObjetMime("multipart/mixed; boundary=\"" + ASeparateur + "\"", "") {
  SetSeparateur(ASeparateur);
  SetReduireSiUneSeuleSection(true);
  const std::string separateurCorps = ASeparateur + "_Corps";
  TObjetMime& corps = AjouterSection(
      "multipart/related; type=\"text/html\"; boundary=\"" + separateurCorps + "\"", "");
  corps.SetSeparateur(separateurCorps);
  corps.SetReduireSiUneSeuleSection(true);
  corps.AjouterSection("text/html; charset=\"us-ascii\"", "7bit");
}

void TCourrierHtml::AjouterDestinataire(const std::string& ADestinataire, TypeDestinataire AType) {
  FDestinataires[AType].push_back(ADestinataire);
}

void TCourrierHtml::AjouterDestinataire(const std::vector<std::string>& ADestinataires,
                                        TypeDestinataire AType) {
  for (const std::string& destinataire : ADestinataires) AjouterDestinataire(destinataire, AType);
}

std::vector<std::string> TCourrierHtml::FormerAdresseEMail(const std::string& APrenom,
                                                           const std::string& ANom,
                                                           const std::string& AEmail) {
  std::string nom = !APrenom.empty() && !ANom.empty() ? APrenom + " " + ANom : APrenom + ANom;
  nom = RemplacerGuillemetsEtChevrons(nom);
  std::vector<std::string> adresses;
  for (const std::string& adresse : ChaineDecouper(RemplacerGuillemetsEtChevrons(AEmail), ";"))
    adresses.push_back(nom.empty() ? "<" + adresse + ">" : "\"" + nom + "\" <" + adresse + ">");
  return adresses;
}

std::string TCourrierHtml::EntetesEtContenu(const TypeParametresSmtp& AParametres) const {
  std::vector<std::string> entetes;
  const std::vector<std::string> expediteur =
      FormerAdresseEMail("", AParametres.NomExpediteur, AParametres.AdresseExpediteur);
  entetes.push_back("From: " + (expediteur.empty() ? std::string("<>") : expediteur.front()));
  if (!AParametres.AdresseReponse.empty())
    entetes.push_back("Reply-To: " + AParametres.AdresseReponse);
  if (!FDeLaPartDe.empty()) entetes.push_back("Sender: " + FDeLaPartDe);
  AjouterEnteteListe(entetes, "TO", FDestinataires[Direct]);
  AjouterEnteteListe(entetes, "CC", FDestinataires[EnCopie]);
  entetes.push_back("Subject: " + FTitre);
  entetes.push_back("Date: " + FDateRfc822);
  entetes.push_back("X-Mailer: " + FNomMailer);
  entetes.push_back("Message-ID: <" + FIdentifiant + ">");
  entetes.insert(entetes.end(), FEntetesSup.begin(), FEntetesSup.end());
  return EnChaine(entetes, true);
}

std::vector<std::string> TCourrierHtml::AdressesDestinataires() const {
  std::vector<std::string> adresses;
  for (const std::vector<std::string>& liste : FDestinataires)
    for (const std::string& entree : liste) {
      const size_t debut = entree.find('<');
      if (debut == std::string::npos) {
        adresses.push_back(entree);
        continue;
      }
      const size_t fin = entree.find('>', debut + 1);
      adresses.push_back(
          entree.substr(debut + 1, fin == std::string::npos ? std::string::npos : fin - debut - 1));
    }
  return adresses;
}

std::string TCourrierHtml::FormaterDateRfc822(const std::tm& ALocal) {
  static constexpr const char* kJours[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMois[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // East of UTC is a negative bias, written "+".
  const long decalage = ALocal.tm_gmtoff / 60;
  const long absolu = decalage >= 0 ? decalage : -decalage;
  char texte[64];
  std::snprintf(texte, sizeof texte, "%s, %.2d %s %.4d %.2d:%.2d:%.2d %c%.2ld%.2ld",
                kJours[static_cast<size_t>(ALocal.tm_wday) % 7], ALocal.tm_mday,
                kMois[static_cast<size_t>(ALocal.tm_mon) % 12], ALocal.tm_year + 1900,
                ALocal.tm_hour, ALocal.tm_min, ALocal.tm_sec, decalage >= 0 ? '+' : '-',
                absolu / 60, absolu % 60);
  return texte;
}

std::string TCourrierHtml::GetDateRfc822() {
  const std::time_t maintenant = std::time(nullptr);
  std::tm local{};
  localtime_r(&maintenant, &local);
  return FormaterDateRfc822(local);
}

std::string TCourrierHtml::DebutHTML(const std::string& ATitre) {
  return "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<html>\r\n  "
         "<head>\r\n    <meta http-equiv=\"Content-Type\"\r\n          content=\"text/html; "
         "charset=us-ascii\">\r\n    <title>" +
         EchapperXml(ATitre, false) + "</title>\r\n  </head>\r\n  <body>\r\n";
}

std::string TCourrierHtml::ContenuHtml() const {
  return DecoderEntites(SectionHtml().Contenu(), TEntitesHtmlParDefaut::Instance(), true);
}

void TCourrierHtml::SetContenuHtml(const std::string& AHtml) {
  SectionHtml().SetContenu(
      EncoderEntitesHorsEncodage(AHtml, TypeEncodage::ASCII, TEntitesHtmlParDefaut::Instance()));
}

void TCourrierHtml::CreerCopieDeSauvegarde(const std::string& AAdresseCopie) {
  const std::time_t maintenant = std::time(nullptr);
  std::tm local{};
  localtime_r(&maintenant, &local);
  CreerCopieDeSauvegarde(AAdresseCopie, local);
}

void TCourrierHtml::CreerCopieDeSauvegarde(const std::string& AAdresseCopie,
                                           const std::tm& AMaintenant) {
  const std::string ligne(80, '=');
  // The short day name already ends with its dot.
  std::string jour = NomJourSemaine(AMaintenant.tm_wday + 1, false);
  if (!jour.empty() && jour.back() != '.') jour += '.';
  char date[32];
  std::snprintf(date, sizeof date, " %.2d/%.2d/%.4d %.2d:%.2d", AMaintenant.tm_mday,
                AMaintenant.tm_mon + 1, AMaintenant.tm_year + 1900, AMaintenant.tm_hour,
                AMaintenant.tm_min);
  std::string banniere = ligne + "\r\n" + ChaineRessource(kEnvoyeLe) + jour + date + " " +
                         ChaineRessource(kAuDestinataire);
  const TChaineRessource* libelles[] = {&kDestinDirect, &kDestinEnCopie, &kDestinCopieCachee};
  for (size_t type = 0; type < FDestinataires.size(); ++type)
    banniere +=
        "\r\n" + ChaineRessource(*libelles[type]) + " " + ChaineJoindre("; ", FDestinataires[type]);
  banniere += "\r\n" + ligne + "\r\n\r\n";
  banniere = RetoursLigneVersHtml(EchapperXml(banniere, false));

  std::string html = ContenuHtml();
  std::string minuscules = html;
  std::transform(minuscules.begin(), minuscules.end(), minuscules.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (const size_t corps = minuscules.find("<body>"); corps != std::string::npos)
    html.replace(corps, 6, "<body>" + banniere);
  SetContenuHtml(html);
  FIdentifiant = "Copy" + FIdentifiant;
  for (std::vector<std::string>& liste : FDestinataires) liste.clear();
  for (const std::string& adresse : ChaineDecouper(AAdresseCopie, ";"))
    AjouterDestinataire(adresse, Direct);
}

}  // namespace calvane
