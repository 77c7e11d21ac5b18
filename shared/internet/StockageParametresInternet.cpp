#include "shared/internet/StockageParametresInternet.h"

#include <array>
#include <charconv>
#include <limits>
#include <optional>

#include "foundation/serialisation/FluxTexte.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/EntiteSgml.h"
#include "platform/erreurs/Exception.h"
#include "platform/registre/MagasinCles.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSErreurEcriture{
    "StockageParametresInternet_SErreurEcriture", 64030,
    "Erreur lors de l'écriture du fichier stockant les paramètres de messagerie.\r\n\r\nVeuillez "
    "vérifier que vous avez les droits nécessaires sur le répertoire :\r\n%s"};

// The decoded text of the first child element ANom; false when there is none.
bool TexteElement(std::string& ATexte, const TNoeudXml& AParent, std::string_view ANom) {
  TNoeudXml noeud = AParent ? AParent.PremierFils() : TNoeudXml();
  while (noeud && !(noeud.Type() == TypeNoeudXml::Element && noeud.Nom() == ANom))
    noeud = noeud.Suivant();
  if (!noeud) return false;
  try {
    static const TEntitesXml entites;
    ATexte = DecoderEntites(noeud.Texte(), entites, false);
  } catch (const Exception&) {
    return false;
  }
  return true;
}

// A new child element ANom holding ATexte (empty when the text cannot go in a document).
void AjouterElementTexte(const TNoeudXml& AParent, std::string_view ANom, std::string_view ATexte) {
  TNoeudXml parent = AParent;
  TNoeudXml noeud = parent.CreerElement(ANom);
  parent.AjouterFils(noeud);
  TNoeudXml texte;
  try {
    texte = noeud.CreerTexte(ATexte);
  } catch (const Exception&) {
    texte = noeud.CreerTexte("");
  }
  noeud.AjouterFils(texte);
}

constexpr std::string_view KElement = "ParametresSMTP";
const std::string KCle = "Software\\Quelm Sorbalint\\Parametres SMTP";

struct TSelection {
  TRef<IPersistanceParametresApplicatif> Fichier;
  TRef<IPersistanceParametresApplicatif> AncienFichier;
  std::string DossierDonnees;
  std::string FichierRegistre;
};

// The storage chosen by the server at start (main thread only).
TSelection& Selection() {
  static TSelection selection;
  return selection;
}

TMagasinCles Registre() {
  const std::string& fichier = Selection().FichierRegistre;
  return TMagasinCles(fichier.empty() ? FichierRacineRegistre("utilisateur") : fichier);
}

// Decimal within the field's range; raises for anything else so the source counts as absent.
template <class T>
T Nombre(const std::string& ATexte) {
  uint64_t valeur = 0;
  const auto [fin, erreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), valeur);
  if (ATexte.empty() || erreur != std::errc() || fin != ATexte.data() + ATexte.size() ||
      valeur > std::numeric_limits<T>::max())
    throw Exception("nombre incorrect : " + ATexte);
  return static_cast<T>(valeur);
}

std::optional<TypeParametresSmtp> LireFichier(IPersistanceParametresApplicatif& AFichier) {
  try {
    TNoeudXml element;
    int32_t version = 0;
    bool depuisDefauts = false;
    if (!AFichier.ChercherElement(KElement, element, version, depuisDefauts) || !element ||
        depuisDefauts)
      return std::nullopt;
    TypeParametresSmtp parametres = ParametresSmtpParDefaut();
    parametres.Confirmes = true;
    std::string texte;
    const auto lire = [&](std::string_view ANom) { return TexteElement(texte, element, ANom); };
    const auto booleen = [&](std::string_view ANom, bool& AValeur) {
      if (lire(ANom)) AValeur = texte == "true";
    };
    if (lire("NomServeur")) parametres.NomServeur = texte;
    if (lire("PortIpServeur")) parametres.PortTcpServeur = Nombre<uint16_t>(texte);
    if (lire("NomExpediteur")) parametres.NomExpediteur = texte;
    if (lire("AdresseExpediteur")) parametres.AdresseExpediteur = texte;
    if (lire("AdresseReponse")) parametres.AdresseReponse = texte;
    booleen("ConserverUneCopie", parametres.ConserverUneCopie);
    if (lire("AdresseDesCopies")) parametres.AdresseDesCopies = texte;
    booleen("TousEnCopieCachee", parametres.TousEnCopieCachee);
    booleen("AvecAuthentification", parametres.AvecAuthentification);
    if (lire("IdentifiantChiffre"))
      parametres.Identifiant.DepuisChaine(texte);
    else
      parametres.Identifiant.Creer("");
    if (lire("MotDePasseChiffre"))
      parametres.MotDePasse.DepuisChaine(texte);
    else
      parametres.MotDePasse.Creer("");
    booleen("TLSImplicite", parametres.TLSImplicite);
    booleen("IgnorerStartTls", parametres.IgnorerStartTls);
    if (lire("TimeOut")) parametres.TimeOut = Nombre<uint32_t>(texte);
    return parametres;
  } catch (const Exception&) {
    return std::nullopt;
  }
}

std::optional<TypeParametresSmtp> LireRegistre() {
  try {
    const TMagasinCles magasin = Registre();
    if (!magasin.CleExiste(KCle)) return std::nullopt;
    const auto valeur = [&](const std::string& ANom) { return magasin.LireValeur(KCle, ANom); };
    const auto port = valeur("PortIpServeur");
    const auto authentification = valeur("AvecAuthentification");
    if (!port || !authentification) return std::nullopt;
    TypeParametresSmtp parametres = ParametresSmtpParDefaut();
    parametres.Confirmes = true;
    const auto texte = [&](const std::string& ANom, std::string& AChamp) {
      if (auto lu = valeur(ANom)) AChamp = *lu;
    };
    const auto booleen = [&](const std::string& ANom, bool& AChamp) {
      if (auto lu = valeur(ANom)) AChamp = Nombre<uint32_t>(*lu) != 0;
    };
    texte("NomServeur", parametres.NomServeur);
    parametres.PortTcpServeur = Nombre<uint16_t>(*port);
    texte("NomExpediteur", parametres.NomExpediteur);
    texte("AdresseExpediteur", parametres.AdresseExpediteur);
    texte("AdresseReponse", parametres.AdresseReponse);
    booleen("ConserverUneCopie", parametres.ConserverUneCopie);
    texte("AdresseDesCopies", parametres.AdresseDesCopies);
    booleen("TousEnCopieCachee", parametres.TousEnCopieCachee);
    parametres.AvecAuthentification = Nombre<uint32_t>(*authentification) != 0;
    if (auto login = valeur("IdentifiantChiffre")) {
      parametres.Identifiant.DepuisChaine(*login);
    } else {
      parametres.Identifiant.Creer(valeur("Identifiant").value_or(""));
      parametres.Confirmes = false;
    }
    if (auto motDePasse = valeur("MotDePasseChiffre")) {
      parametres.MotDePasse.DepuisChaine(*motDePasse);
    } else if (auto ancien = valeur("MotDePasseCrypte")) {
      // The older cipher's 28 bytes, in hexadecimal.
      std::array<uint8_t, 28> octets{};
      if (ancien->size() != octets.size() * 2) throw Exception("mot de passe ancien incorrect");
      for (size_t i = 0; i < octets.size(); ++i)
        octets[i] = static_cast<uint8_t>(std::stoul(ancien->substr(i * 2, 2), nullptr, 16));
      parametres.MotDePasse = TypeMotDePasseChiffre::DepuisV1(octets);
      parametres.Confirmes = false;
    } else {
      parametres.MotDePasse.Creer("");
    }
    booleen("TLSImplicite", parametres.TLSImplicite);
    booleen("IgnorerStartTls", parametres.IgnorerStartTls);
    if (auto lu = valeur("TimeOut")) parametres.TimeOut = Nombre<uint32_t>(*lu);
    return parametres;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string Booleen(bool AValeur) {
  return AValeur ? "true" : "false";
}

}  // namespace

TypeParametresSmtp ParametresSmtpParDefaut() {
  TypeParametresSmtp parametres;
  parametres.PortTcpServeur = 25;
  parametres.TousEnCopieCachee = true;
  parametres.TimeOut = 10000;
  return parametres;
}

void TStockageParametresInternet::SelectionnerFichierParametres(
    TRef<IPersistanceParametresApplicatif> AFichier, const std::string& ADossierDonnees,
    TRef<IPersistanceParametresApplicatif> AAncienFichier) {
  Selection().Fichier = std::move(AFichier);
  Selection().AncienFichier = Selection().Fichier ? std::move(AAncienFichier) : nullptr;
  Selection().DossierDonnees = ADossierDonnees;
}

void TStockageParametresInternet::DefinirFichierRegistre(const std::string& AFichier) {
  Selection().FichierRegistre = AFichier;
}

TypeParametresSmtp TStockageParametresInternet::Lire() {
  const TRef<IPersistanceParametresApplicatif> fichier = Selection().Fichier;
  if (fichier) {
    fichier->Charger();
    if (auto parametres = LireFichier(*fichier)) return *parametres;
  }
  std::optional<TypeParametresSmtp> anciens;
  if (const TRef<IPersistanceParametresApplicatif> ancien = Selection().AncienFichier) {
    ancien->Charger();
    anciens = LireFichier(*ancien);
  }
  if (!anciens) anciens = LireRegistre();
  if (auto parametres = anciens) {
    if (parametres->Confirmes && fichier) {
      try {
        Ecrire(*parametres);
      } catch (const Exception&) {
        // The settings are still those found; the copy is tried again at the next read.
      }
    }
    return *parametres;
  }
  TypeParametresSmtp parametres = ParametresSmtpParDefaut();
  parametres.Identifiant.Creer("");
  parametres.MotDePasse.Creer("");
  return parametres;
}

void TStockageParametresInternet::Ecrire(const TypeParametresSmtp& AParametres) {
  if (const TRef<IPersistanceParametresApplicatif> fichier = Selection().Fichier) {
    // The other sections of the file, as another program may just have saved them.
    fichier->Charger();
    TNoeudXml element;
    fichier->ObtenirElement(KElement, 1, element, true);
    const auto ecrire = [&](std::string_view ANom, const std::string& ATexte) {
      AjouterElementTexte(element, ANom, ATexte);
    };
    ecrire("NomServeur", AParametres.NomServeur);
    ecrire("PortIpServeur", std::to_string(AParametres.PortTcpServeur));
    ecrire("NomExpediteur", AParametres.NomExpediteur);
    ecrire("AdresseExpediteur", AParametres.AdresseExpediteur);
    ecrire("AdresseReponse", AParametres.AdresseReponse);
    ecrire("ConserverUneCopie", Booleen(AParametres.ConserverUneCopie));
    ecrire("AdresseDesCopies", AParametres.AdresseDesCopies);
    ecrire("TousEnCopieCachee", Booleen(AParametres.TousEnCopieCachee));
    ecrire("AvecAuthentification", Booleen(AParametres.AvecAuthentification));
    ecrire("IdentifiantChiffre", AParametres.Identifiant.EnChaine());
    ecrire("MotDePasseChiffre", AParametres.MotDePasse.EnChaine());
    ecrire("TLSImplicite", Booleen(AParametres.TLSImplicite));
    ecrire("IgnorerStartTls", Booleen(AParametres.IgnorerStartTls));
    ecrire("TimeOut", std::to_string(AParametres.TimeOut));
    bool sauve = false;
    try {
      sauve = fichier->Sauver();
    } catch (const Exception&) {
    }
    if (!sauve) {
      std::string message = ChaineRessource(kSErreurEcriture);
      message.replace(message.find("%s"), 2, Selection().DossierDonnees);
      throw Exception(message);
    }
    return;
  }
  TMagasinCles magasin = Registre();
  const auto ecrire = [&](const std::string& ANom, const std::string& ATexte) {
    magasin.EcrireValeur(KCle, ANom, ATexte);
  };
  const auto booleen = [](bool AValeur) { return std::string(AValeur ? "1" : "0"); };
  ecrire("NomServeur", AParametres.NomServeur);
  ecrire("PortIpServeur", std::to_string(AParametres.PortTcpServeur));
  ecrire("NomExpediteur", AParametres.NomExpediteur);
  ecrire("AdresseExpediteur", AParametres.AdresseExpediteur);
  ecrire("AdresseReponse", AParametres.AdresseReponse);
  ecrire("ConserverUneCopie", booleen(AParametres.ConserverUneCopie));
  ecrire("AdresseDesCopies", AParametres.AdresseDesCopies);
  ecrire("TousEnCopieCachee", booleen(AParametres.TousEnCopieCachee));
  ecrire("AvecAuthentification", booleen(AParametres.AvecAuthentification));
  ecrire("IdentifiantChiffre", AParametres.Identifiant.EnChaine());
  ecrire("MotDePasseChiffre", AParametres.MotDePasse.EnChaine());
  ecrire("TLSImplicite", booleen(AParametres.TLSImplicite));
  ecrire("IgnorerStartTls", booleen(AParametres.IgnorerStartTls));
  ecrire("TimeOut", std::to_string(AParametres.TimeOut));
}

void EnregistrerStockageParametresInternet() {
  static constexpr TChaineRessource kChaines[] = {kSErreurEcriture};
  DeclarerChainesRessources(kChaines);
}

}  // namespace calvane
