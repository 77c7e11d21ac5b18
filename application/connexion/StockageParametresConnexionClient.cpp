#include "application/connexion/StockageParametresConnexionClient.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>

#include "foundation/texte/Format.h"
#include "platform/erreurs/Exception.h"

namespace calvane {

namespace {

std::string TexteFilsParametres(const TNoeudXml& AElement, const char* ANom) {
  const TNoeudXml fils = AElement.SelectionnerNoeud(ANom);
  return fils ? fils.Texte() : std::string();
}

TNoeudXml AjouterFils(TNoeudXml& AElement, const char* ANom, const std::string& ATexte = {}) {
  TNoeudXml fils = AElement.CreerElement(ANom);
  if (!ATexte.empty()) fils.AjouterFils(fils.CreerTexte(ATexte));
  AElement.AjouterFils(fils);
  return fils;
}

bool LireEntier(const std::string& ATexte, int32_t& AValeur) {
  const auto [fin, erreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), AValeur);
  return erreur == std::errc() && fin == ATexte.data() + ATexte.size() && !ATexte.empty();
}

std::vector<std::string> Decouper(const std::string& ATexte, char ASeparateur) {
  std::vector<std::string> parties;
  size_t debut = 0;
  for (;;) {
    const size_t fin = ATexte.find(ASeparateur, debut);
    parties.push_back(ATexte.substr(debut, fin - debut));
    if (fin == std::string::npos) return parties;
    debut = fin + 1;
  }
}

}  // namespace

TStockageParametresConnexionClient::TStockageParametresConnexionClient(
    TRef<IPersistanceParametresApplicatif> APersistance, TQsClient* AClient,
    const std::string& APreconfiguration)
    : FPersistance(std::move(APersistance)), FClient(AClient) {
  Lire();
  if (!APreconfiguration.empty() && AppliquerPreconfiguration(APreconfiguration) > 0) Ecrire();
}

bool TStockageParametresConnexionClient::AjouterServeur(const TypeCoordonneesServeur& AServeur) {
  if (std::find(FServeurs.begin(), FServeurs.end(), AServeur) != FServeurs.end()) return false;
  FServeurs.push_back(AServeur);
  return true;
}

void TStockageParametresConnexionClient::Lire() {
  FServeurs.clear();
  TNoeudXml section;
  int32_t version = 0;
  bool depuisDefauts = false;
  try {
    if (FPersistance && FPersistance->ChercherElement(kSection, section, version, depuisDefauts)) {
      LireEntier(TexteFilsParametres(section, "MODEDELOGIN"), FModeLogin);
      FPortUdp = TexteFilsParametres(section, "PORTUDPSERVEUR");
      if (FClient && !FPortUdp.empty()) FClient->SetPortDistantUdp(FPortUdp);
      int32_t position = 0;
      for (const TNoeudXml& serveur : section.SelectionnerNoeuds("SERVEURSHORSETAB/SERVEUR")) {
        TypeCoordonneesServeur ligne{true, ++position, TexteFilsParametres(serveur, "NOMMACHINE"),
                                     TexteFilsParametres(serveur, "PORTSERVEUR"),
                                     TexteFilsParametres(serveur, "DESIGNATION")};
        int32_t indice = 0;
        if (LireEntier(TexteFilsParametres(serveur, "INDICE"), indice))
          ligne.NumeroEtablissement = indice;
        AjouterServeur(ligne);
      }
      for (const TNoeudXml& serveur : section.SelectionnerNoeuds("SERVEURSDANSETAB/SERVEUR"))
        AjouterServeur({false, 0, TexteFilsParametres(serveur, "NOMMACHINE"),
                        TexteFilsParametres(serveur, "PORTSERVEUR"),
                        TexteFilsParametres(serveur, "DESIGNATION")});
      return;
    }
  } catch (const std::exception&) {
    FServeurs.clear();
  }
  // Missing or unreadable: the client's defaults.
  FModeLogin = 0;
  FPortUdp.clear();
  if (FClient) FClient->ReinitialiserPorts();
}

void TStockageParametresConnexionClient::Ecrire() {
  if (!FPersistance) return;
  // The discovery port may have been changed on the client since the section was read.
  if (FClient) {
    const std::string& port = FClient->Udp().GetPortDistant();
    if (!port.empty() && port != "0") FPortUdp = port;
  }
  TNoeudXml section;
  FPersistance->ObtenirElement(kSection, 1, section, true);
  AjouterFils(section, "PARAMETRESLOCAUXACTIF", "true");
  AjouterFils(section, "MODEDELOGIN", std::to_string(FModeLogin & 0x7F));
  AjouterFils(section, "PORTUDPSERVEUR", FPortUdp);
  TNoeudXml dehors = AjouterFils(section, "SERVEURSHORSETAB");
  TNoeudXml dedans = AjouterFils(section, "SERVEURSDANSETAB");
  for (const TypeCoordonneesServeur& serveur : FServeurs) {
    TNoeudXml element = AjouterFils(serveur.HorsEtablissement ? dehors : dedans, "SERVEUR");
    if (serveur.HorsEtablissement)
      AjouterFils(element, "INDICE", std::to_string(serveur.NumeroEtablissement));
    AjouterFils(element, "NOMMACHINE", serveur.NomMachine);
    AjouterFils(element, "PORTSERVEUR", serveur.NomPort);
    AjouterFils(element, "DESIGNATION", serveur.Designation);
  }
  FPersistance->Sauver();
}

int32_t TStockageParametresConnexionClient::AppliquerPreconfiguration(const std::string& AFichier) {
  std::ifstream fichier(AFichier, std::ios::binary);
  if (!fichier) return 0;
  std::string texte((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
  // Every line break becomes one "\r".
  std::string lignes;
  for (size_t i = 0; i < texte.size(); ++i) {
    if ((texte[i] == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') ||
        (texte[i] == '\n' && i + 1 < texte.size() && texte[i + 1] == '\r')) {
      lignes += '\r';
      ++i;
    } else {
      lignes += texte[i] == '\n' ? '\r' : texte[i];
    }
  }
  int32_t ajoutes = 0;
  try {
    for (const std::string& ligne : Decouper(lignes, '\r')) {
      const std::vector<std::string> cleValeur = Decouper(ligne, '=');
      if (cleValeur.size() != 2 || cleValeur[0] != "Serveur") continue;
      const std::vector<std::string> valeurs = Decouper(cleValeur[1], ':');
      if (valeurs.size() < 3)
        throw Exception(Formater(kMessageFormat, {static_cast<int32_t>(valeurs.size())}));
      if (AjouterServeur({false, 0, valeurs[1], valeurs[2], valeurs[0]})) ++ajoutes;
    }
  } catch (const std::exception&) {
    // A malformed file is ignored from that line on.
  }
  return ajoutes;
}

}  // namespace calvane
