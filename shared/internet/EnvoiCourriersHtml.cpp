#include "shared/internet/EnvoiCourriersHtml.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <vector>

#include "foundation/serialisation/FluxTexte.h"
#include "foundation/texte/Chaine.h"
#include "foundation/texte/EntiteSgml.h"
#include "platform/reseau/SocketTcp.h"

namespace calvane {

namespace {

bool EstBlanc(char ACaractere) {
  return ACaractere == ' ' || ACaractere == '\t';
}

// The quoted-printable form of a run: its bytes, the safe ones as they are.
std::string FormeEncodee(std::string_view ARun) {
  static constexpr std::string_view KSurs =
      "!*+-/0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  static constexpr char KHexa[] = "0123456789ABCDEF";
  std::string encodee;
  for (char caractere : ARun) {
    if (KSurs.find(caractere) != std::string_view::npos) {
      encodee += caractere;
    } else {
      const auto octet = static_cast<unsigned char>(caractere);
      encodee += '=';
      encodee += KHexa[octet >> 4];
      encodee += KHexa[octet & 0x0F];
    }
  }
  return encodee;
}

bool AvecNonAscii(std::string_view ARun) {
  for (char caractere : ARun)
    if (static_cast<unsigned char>(caractere) > 127) return true;
  return false;
}

// The first address text of the sender: "\"name\" <address>", or "<address>" without a name.
std::string AdresseExpediteur(const std::string& ANom, const std::string& AEmail) {
  auto nettoyer = [](std::string ATexte) {
    for (char& caractere : ATexte)
      if (caractere == '"' || caractere == '<' || caractere == '>') caractere = '_';
    return ATexte;
  };
  const std::string nom = nettoyer(ANom);
  std::string email = nettoyer(AEmail);
  if (const size_t separateur = email.find(';'); separateur != std::string::npos)
    email.resize(separateur);
  return nom.empty() ? "<" + email + ">" : "\"" + nom + "\" <" + email + ">";
}

std::string DebutHTML(const std::string& ATitre) {
  return "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<html>\r\n  "
         "<head>\r\n    <meta http-equiv=\"Content-Type\"\r\n          content=\"text/html; "
         "charset=us-ascii\">\r\n    <title>" +
         EchapperXml(ATitre, false) + "</title>\r\n  </head>\r\n  <body>\r\n";
}

}  // namespace

std::string EncoderMotsEnteteCourrier(std::string_view ALigne) {
  std::vector<std::string_view> runs;
  for (size_t debut = 0; debut < ALigne.size();) {
    const bool blanc = EstBlanc(ALigne[debut]);
    size_t fin = debut;
    while (fin < ALigne.size() && EstBlanc(ALigne[fin]) == blanc) ++fin;
    runs.push_back(ALigne.substr(debut, fin - debut));
    debut = fin;
  }
  std::vector<bool> marques(runs.size());
  bool guillemetEncode = false;
  for (size_t i = 0; i < runs.size(); ++i) {
    marques[i] = AvecNonAscii(runs[i]);
    if (marques[i] && runs[i].find('"') != std::string_view::npos) guillemetEncode = true;
  }
  // A quoted name is encoded with both its quotes.
  if (guillemetEncode)
    for (size_t i = 0; i < runs.size(); ++i)
      if (runs[i].find('"') != std::string_view::npos) marques[i] = true;
  // Bridging: the plain runs between two encoded ones join them when they cost less than
  // opening a new encoded word ("=?utf-8?Q?" and "?=").
  std::vector<bool> pontees = marques;
  size_t precedente = runs.size();
  for (size_t i = 0; i < runs.size(); ++i) {
    if (!marques[i]) continue;
    if (precedente != runs.size()) {
      size_t cout = 0;
      for (size_t j = precedente + 1; j < i; ++j)
        cout += FormeEncodee(runs[j]).size() - runs[j].size();
      if (cout < 12)
        for (size_t j = precedente + 1; j < i; ++j) pontees[j] = true;
    }
    precedente = i;
  }
  std::string sortie;
  bool ouvert = false;
  for (size_t i = 0; i < runs.size(); ++i) {
    if (pontees[i]) {
      if (!ouvert) sortie += "=?utf-8?Q?";
      ouvert = true;
      sortie += FormeEncodee(runs[i]);
    } else {
      if (ouvert) sortie += "?=";
      ouvert = false;
      sortie += runs[i];
    }
  }
  if (ouvert) sortie += "?=";
  return sortie;
}

std::string PlierEnteteCourrier(std::string_view ALigne) {
  std::string sortie;
  size_t debut = 0;
  for (size_t position = ALigne.find("; "); position != std::string_view::npos;
       position = ALigne.find("; ", position + 1)) {
    if (position >= 2 && EstBlanc(ALigne[position - 1])) continue;
    sortie += EncoderMotsEnteteCourrier(ALigne.substr(debut, position + 1 - debut)) + "\r\n";
    // The tab takes the blank's place on the continuation line.
    sortie += '\t';
    debut = position + 2;
  }
  sortie += EncoderMotsEnteteCourrier(ALigne.substr(debut)) + "\r\n";
  return sortie;
}

std::string TEnvoiCourriersHtml::GetDateRfc822() {
  static constexpr std::array<const char*, 7> KJours = {"Sun", "Mon", "Tue", "Wed",
                                                        "Thu", "Fri", "Sat"};
  static constexpr std::array<const char*, 12> KMois = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::time_t maintenant = std::time(nullptr);
  std::tm local{};
  localtime_r(&maintenant, &local);
  const long decalage = local.tm_gmtoff / 60;
  char texte[64];
  std::snprintf(texte, sizeof texte, "%s, %.2d %s %.4d %.2d:%.2d:%.2d %c%.2ld%.2ld",
                KJours[static_cast<size_t>(local.tm_wday)], local.tm_mday,
                KMois[static_cast<size_t>(local.tm_mon)], local.tm_year + 1900, local.tm_hour,
                local.tm_min, local.tm_sec, decalage >= 0 ? '+' : '-',
                (decalage >= 0 ? decalage : -decalage) / 60,
                (decalage >= 0 ? decalage : -decalage) % 60);
  return texte;
}

std::string TEnvoiCourriersHtml::TexteCourrierIsole(
    const std::string& ANomProduitEtVersion, const std::string& AIdentifiant,
    const std::string& ADateRfc822, const std::string& ADestinataire, const std::string& AObjet,
    const std::string& ACorps, const TypeParametresSmtp& AParametres) {
  std::string html = DebutHTML(AObjet) +
                     ChaineJoindre("<br>\r\n", ChaineDecouper(EchapperXml(ACorps, false), "\r\n")) +
                     "\r\n" + "  </body>\r\n</html>";
  html = EncoderEntitesHorsEncodage(html, TypeEncodage::ASCII, TEntitesSgml());
  std::vector<std::string> entetes = {
      "MIME-Version: 1.0", "Content-Type: text/html; charset=\"us-ascii\"",
      "Content-Transfer-Encoding: 7bit",
      "From: " + AdresseExpediteur(AParametres.NomExpediteur, AParametres.AdresseExpediteur)};
  if (!AParametres.AdresseReponse.empty())
    entetes.push_back("Reply-To: " + AParametres.AdresseReponse);
  entetes.push_back("TO: <" + ADestinataire + ">");
  entetes.push_back("Subject: " + AObjet);
  entetes.push_back("Date: " + ADateRfc822);
  entetes.push_back("X-Mailer: " + ANomProduitEtVersion);
  entetes.push_back("Message-ID: <" + AIdentifiant + ">");
  std::string texte;
  for (const std::string& entete : entetes) texte += PlierEnteteCourrier(entete);
  texte += "\r\n";
  texte += SansBlancs(html);
  texte += "\r\n";
  return texte;
}

bool TEnvoiCourriersHtml::EnvoyerUnEMailIsole(const std::string& ANomGeneriqueProduit,
                                              const std::string& ANomProduitEtVersion,
                                              const std::string& ADestinataire,
                                              const std::string& AObjet, const std::string& ACorps,
                                              const TypeParametresSmtp& AParametres,
                                              TRef<IAttenteRetourAsynchrone> AAttente,
                                              TCustomTraceur* ATraceur) {
  // The batch's time stamp and the mail's rank in it, then the product and the machine.
  const std::time_t maintenant = std::time(nullptr);
  std::tm local{};
  localtime_r(&maintenant, &local);
  char horodatage[32];
  std::strftime(horodatage, sizeof horodatage, "%Y%m%d%H%M%S", &local);
  std::string generique = ANomGeneriqueProduit;
  for (char& caractere : generique)
    if (caractere == ' ') caractere = '_';
  const std::string identifiant = std::string(horodatage) + "0." + generique + "@" + NomHoteLocal();
  try {
    const std::string texte = TexteCourrierIsole(ANomProduitEtVersion, identifiant, GetDateRfc822(),
                                                 ADestinataire, AObjet, ACorps, AParametres);
    TClientSmtp client(AParametres, std::move(AAttente), ATraceur);
    client.DebutSessionSmtp();
    try {
      client.Envoyer(texte, {ADestinataire});
    } catch (...) {
      client.FinSessionSmtp();
      throw;
    }
    client.FinSessionSmtp();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace calvane
