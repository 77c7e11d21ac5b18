/*
 * Holds the HTTP settings of the web spaces and writes them back after each change. Charger, run
 * by the constructor, reads several generations of the section, and Sauver writes only the present
 * one, so old settings are converted on first load. The public address follows the port, protocol
 * and prefix as long as it equals the calculated one; ChangerEtSuivre detects this and
 * SetAdressePublique informs the subscribers.
 */
#include "application/publication/ParametresPublicationServeurHttpXCFG.h"

#include "foundation/formatage/XmlUtilitaire.h"
#include "platform/reseau/Resolution.h"

namespace calvane {

namespace {

constexpr std::string_view KSectionPublicationEspaces = "PARAMETRESSERVEURHTTPESPACES";
constexpr std::string_view KPublicationEspaces = "PUBLICATION";

// Removes one slash at most: "/a" gives "a" and "//a" gives "/a". Prefixes are kept without it
// because AdresseCalculee adds its own.
std::string SansBarreInitiale(std::string ATexte) {
  if (!ATexte.empty() && ATexte.front() == '/') ATexte.erase(0, 1);
  return ATexte;
}

}  // namespace

TParametresPublicationServeurHttpXCFG::TParametresPublicationServeurHttpXCFG(
    TRef<IPersistanceParametresApplicatif> APersistance, std::string APrefixe, std::string AMachine)
    : FPersistance(std::move(APersistance)),
      FPrefixe(SansBarreInitiale(std::move(APrefixe))),
      FMachine(AMachine.empty() ? NomCompletMachine() : std::move(AMachine)) {
  // Comes last, as loading may calculate the public address from the prefix and the machine name.
  Charger();
}

// A name that already has a dot is taken as complete; otherwise the domain is added if there is
// one, so "srv" with "lan" gives "srv.lan". The result is empty when the machine has no readable
// name.
std::string TParametresPublicationServeurHttpXCFG::NomCompletMachine() {
  int code = 0;
  std::string hote = NomHoteMachine(code);
  if (hote.empty() || hote.find('.') != std::string::npos) return hote;
  std::string domaine = DomaineHote(hote);
  return domaine.empty() ? hote : hote + "." + domaine;
}

std::string TParametresPublicationServeurHttpXCFG::AdresseCalculee(bool AHttps,
                                                                   const std::string& AMachine,
                                                                   const std::string& APort,
                                                                   const std::string& APrefixe) {
  std::string adresse = (AHttps ? "https://" : "http://") + AMachine;
  // The port is left out only when it is the usual one for the protocol: "443" disappears with
  // HTTPS, but "80" with HTTPS is written out.
  if (APort != (AHttps ? "443" : "80")) adresse += ":" + APort;
  return adresse + "/" + SansBarreInitiale(APrefixe);
}

void TParametresPublicationServeurHttpXCFG::Charger() {
  TNoeudXml section;
  int32_t version = 0;
  bool depuisDefauts = false;
  if (!FPersistance ||
      !FPersistance->ChercherElement(KSectionPublicationEspaces, section, version, depuisDefauts) ||
      !section) {
    FAdressePublique = Calculee();
    Sauver();
    return;
  }
  // A section taken from the defaults is not read: the values already in the members stand, and
  // are saved below.
  if (!depuisDefauts) {
    std::string texte;
    if (version <= 1) {
      TXmlUtilitaire::GetNoeudTexte(FPort, section, "PORT");
      // The tag is spelled this way in sections of version 1, so correcting it would lose their
      // listening interface.
      TXmlUtilitaire::GetNoeudTexte(FInterfaceEcoute, section, "INTEFACEECOUTE");
    } else {
      TNoeudXml publication;
      if (TXmlUtilitaire::GetNoeud(publication, section, KPublicationEspaces)) {
        TXmlUtilitaire::GetNoeudTexte(FPort, publication, "PORT");
        TXmlUtilitaire::GetNoeudTexte(FInterfaceEcoute, publication, "INTERFACEECOUTE");
        // Any other text, "TRUE" included, means plain HTTP.
        if (TXmlUtilitaire::GetNoeudTexte(texte, publication, "HTTPS"))
          FHttps = texte == "1" || texte == "true" || texte == "True";
        TXmlUtilitaire::GetNoeudTexte(FPrefixe, publication, "PREFIXE");
        if (version >= 3)
          TXmlUtilitaire::GetNoeudTexte(FAdressePublique, publication, "ADRESSEPUBLIC");
      }
    }
  }
  // The stored prefix replaced the one cleaned by the constructor and may carry a slash again.
  FPrefixe = SansBarreInitiale(FPrefixe);
  const bool calculee = FAdressePublique.empty();
  if (calculee) FAdressePublique = Calculee();
  // A section that is current and complete is not rewritten.
  if (depuisDefauts || version != KVersionSection || calculee) Sauver();
}

// Rewrites all the settings. The old nodes have to go before the new PUBLICATION node is added,
// since the clean-up removes every node of that name.
void TParametresPublicationServeurHttpXCFG::Sauver() {
  if (!FPersistance) return;
  TNoeudXml section;
  FPersistance->ObtenirElement(KSectionPublicationEspaces, KVersionSection, section, false);
  if (!section) return;
  // What an older version left directly under the section goes.
  for (std::string_view ancien :
       {KPublicationEspaces, std::string_view("PORT"), std::string_view("INTEFACEECOUTE")})
    while (TXmlUtilitaire::Existe(section, ancien)) TXmlUtilitaire::DetruireNoeud(section, ancien);
  TNoeudXml publication = TXmlUtilitaire::AjouterNoeud(section, KPublicationEspaces);
  TXmlUtilitaire::CreerNoeudTexte(publication, "PORT", FPort);
  TXmlUtilitaire::CreerNoeudTexte(publication, "INTERFACEECOUTE", FInterfaceEcoute);
  TXmlUtilitaire::CreerNoeudTexte(publication, "HTTPS", FHttps ? "true" : "false");
  TXmlUtilitaire::CreerNoeudTexte(publication, "PREFIXE", FPrefixe);
  TXmlUtilitaire::CreerNoeudTexte(publication, "ADRESSEPUBLIC", FAdressePublique);
  FPersistance->Sauver();
}

// The comparison must come before the change: afterwards an address that was following would no
// longer match and would pass for one typed by hand. A custom address stays as it is and its
// subscribers are not called. Both branches save exactly once.
template <class F>
void TParametresPublicationServeurHttpXCFG::ChangerEtSuivre(F AChangement) {
  const bool suivait = FAdressePublique == Calculee();
  AChangement();
  if (suivait)
    SetAdressePublique(Calculee());
  else
    Sauver();
}

void TParametresPublicationServeurHttpXCFG::SetPort(const std::string& APort) {
  ChangerEtSuivre([&] { FPort = APort; });
}

void TParametresPublicationServeurHttpXCFG::SetHttps(bool AHttps) {
  ChangerEtSuivre([&] { FHttps = AHttps; });
}

void TParametresPublicationServeurHttpXCFG::SetInterfaceEcoute(const std::string& AInterface) {
  // AdresseCalculee takes no interface, so the public address has nothing to follow here.
  FInterfaceEcoute = AInterface;
  Sauver();
}

void TParametresPublicationServeurHttpXCFG::SetPrefixe(const std::string& APrefixe) {
  ChangerEtSuivre([&] { FPrefixe = SansBarreInitiale(APrefixe); });
}

// An empty address returns to the calculated one, which makes it follow the other settings again.
// Subscribers are told before the save, and even when the address is unchanged.
void TParametresPublicationServeurHttpXCFG::SetAdressePublique(const std::string& AAdresse) {
  FAdressePublique = AAdresse.empty() ? Calculee() : AAdresse;
  for (const auto& abonne : FAbonnes) abonne->SurChangementAdressePublique(FAdressePublique);
  Sauver();
}

void TParametresPublicationServeurHttpXCFG::Abonner(
    TRef<IAbonneParametresPublicationServeurHttp> AAbonne) {
  // Null is refused here because the notification loop calls each subscriber untested. A new
  // subscriber is not told the current address.
  if (AAbonne) FAbonnes.push_back(std::move(AAbonne));
}

// Returns a copy, so a publication in progress keeps its values when a setting changes; the public
// address is not part of it.
TypeParametresPublicationHttp TParametresPublicationServeurHttpXCFG::GetParametres() {
  TypeParametresPublicationHttp parametres;
  parametres.Https = FHttps;
  parametres.Port = FPort;
  parametres.Prefixe = FPrefixe;
  parametres.Interface = FInterfaceEcoute;
  return parametres;
}

}  // namespace calvane
