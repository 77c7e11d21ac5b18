/*
 * Turns one set of error data into an XML document and posts it to the report endpoint. Envoyer is
 * the entry point: it takes the address from UrlRapportErreur and the text from
 * ConstruireDocumentRapportErreur, then hands both to FEnvoi, which is the caller's function or
 * the default set by the constructor. The default keeps a reference to each post in FEnvoisEnCours
 * and drops the finished ones at the next send. The host is one string shared by the process and
 * read again for each report, so a new setting applies from the next one.
 */
#include "shared/application/ServiceRapportErreur.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/xml/DocumentXml.h"
#include "shared/internet/RequeteHttpThreadSecondaire.h"
#include "shared/options/OptionsWrapperCommunProduits.h"

namespace calvane {

namespace {

constexpr const char* KCheminRapportErreur = "/rapport-erreur.php";
constexpr const char* KEntetesRapportErreur = "Content-Type: application/xml; charset=\"utf-8\"";

// The static is built on first use, so the host can be read or set even while other globals are
// being initialised. No lock guards it: it must not be changed while another thread reads it.
std::string& AdresseServeurRapport() {
  static std::string adresse = "https://rapports.quelm-sorbalint.fr";
  return adresse;
}

const char* BooleenRapportErreur(bool AValeur) {
  return AValeur ? "True" : "False";
}

// Returns the element already attached, so that the caller can still give it attributes or
// children. An empty text adds no text node, but the element itself is still written, so an empty
// field stays visible in the report.
TNoeudXml AjouterElementRapportErreur(TNoeudXml AParent, std::string_view ANom,
                                      std::string_view ATexte) {
  TNoeudXml element = AParent.CreerElement(ANom);
  if (!ATexte.empty()) element.AjouterFils(AParent.CreerTexte(ATexte));
  AParent.AjouterFils(element);
  return element;
}

// Posts and forgets: the service leaves the main loop once the thread has finished.
class TServiceEnvoiRapportErreur : public TServiceRequeteHttpThreadSecondaire {
  CALVANE_CLASSE(TServiceEnvoiRapportErreur, TServiceRequeteHttpThreadSecondaire)

 protected:
  // The answer and the exception are both ignored: a post that fails on its thread is neither
  // reported nor tried again.
  void GererFinRequeteHttp(const std::string&, const std::string&, std::exception_ptr) override {}
};

}  // namespace

// Works on its own copy and replaces byte for byte, so "a<b" becomes "a b" and the length does not
// change. The three characters are ASCII, so UTF-8 sequences stay whole.
std::string NettoyerCommentaireRapportErreur(std::string ACommentaire) {
  for (char& caractere : ACommentaire)
    if (caractere == '<' || caractere == '>' || caractere == '\'') caractere = ' ';
  return ACommentaire;
}

std::string DateMachineRapportErreur(std::chrono::system_clock::time_point AInstant) {
  const std::time_t instant = std::chrono::system_clock::to_time_t(AInstant);
  std::tm local{};
  localtime_r(&instant, &local);
  char date[32] = {};
  std::strftime(date, sizeof(date), "%Y-%m-%dT%H:%M:%S", &local);
  // tm_gmtoff counts seconds east of UTC at the given instant, summer time included. The sign is
  // split off first, since a negative remainder would print a second minus: -12600 s gives -210
  // minutes, then 210, then "-03:30".
  const long decalage = local.tm_gmtoff / 60;
  const long absolu = decalage < 0 ? -decalage : decalage;
  char decalageTexte[40] = {};
  std::snprintf(decalageTexte, sizeof(decalageTexte), "%c%02ld:%02ld", decalage < 0 ? '-' : '+',
                absolu / 60, absolu % 60);
  return std::string(date) + decalageTexte;
}

std::string ConstruireDocumentRapportErreur(const TypeDonneesRapportErreur& ADonnees) {
  TDocumentXml document;
  TNoeudXml racine = document.Noeud().CreerElement("RapportErreur");
  document.SetElementDocument(racine);
  racine.SetAttribut("version", "1.0");

  TNoeudXml identification = AjouterElementRapportErreur(racine, "IdentificationErreur", "");
  TNoeudXml produit = AjouterElementRapportErreur(identification, "Produit", "");
  produit.SetAttribut("NomProduit", ADonnees.NomProduit);
  produit.SetAttribut("NomComposant", ADonnees.NomComposant);
  produit.SetAttribut("PaysDistrib", ADonnees.PaysDistrib);
  TNoeudXml version = AjouterElementRapportErreur(produit, "TypeVersion", "");
  // One Numero element per part, in order; std::to_string writes the uint8_t as a number, where a
  // stream would write it as a character.
  for (const uint8_t numero : ADonnees.Version.Numeros)
    AjouterElementRapportErreur(version, "Numero", std::to_string(numero));
  AjouterElementRapportErreur(produit, "AdresseErreur", ADonnees.AdresseErreur);

  TNoeudXml client = AjouterElementRapportErreur(racine, "IdentificationClient", "");
  AjouterElementRapportErreur(client, "IdClient", ADonnees.IdClient);
  AjouterElementRapportErreur(client, "IdMachine", ADonnees.IdMachine);
  AjouterElementRapportErreur(client, "Os", ADonnees.Os);

  AjouterElementRapportErreur(racine, "ClassName", ADonnees.ClassName);
  AjouterElementRapportErreur(racine, "CauseTechnique", ADonnees.CauseTechnique);
  AjouterElementRapportErreur(racine, "Commentaire",
                              NettoyerCommentaireRapportErreur(ADonnees.Commentaire));
  AjouterElementRapportErreur(racine, "FormatDecimal", ADonnees.FormatDecimal);
  AjouterElementRapportErreur(racine, "DateMachine", ADonnees.DateMachine);
  AjouterElementRapportErreur(racine, "AffichageCourant", ADonnees.AffichageCourant);
  AjouterElementRapportErreur(racine, "Debug", BooleenRapportErreur(ADonnees.Debug));
  AjouterElementRapportErreur(racine, "DisqueDistant",
                              BooleenRapportErreur(ADonnees.DisqueDistant));
  AjouterElementRapportErreur(racine, "Admin", BooleenRapportErreur(ADonnees.Admin));
  return document.EnTexte();
}

std::string AdresseServeurRapportErreur() {
  return AdresseServeurRapport();
}

// The value is joined as it stands to a path that begins with "/", so it needs its scheme and no
// final slash.
void DefinirAdresseServeurRapportErreur(std::string AAdresse) {
  AdresseServeurRapport() = std::move(AAdresse);
}

std::string UrlRapportErreur() {
  const TypeOptionsCommunProduits& options = OptionsCommunProduits();
  // The test address is used whole, without KCheminRapportErreur, so the option must hold the
  // complete address.
  if (options.RapportErreurTest.urlactive) return options.RapportErreurTest.url;
  return AdresseServeurRapport() + KCheminRapportErreur;
}

TServiceRapportErreur::TServiceRapportErreur(TypeEnvoiRapportErreur AEnvoi)
    : FEnvoi(std::move(AEnvoi)) {
  if (FEnvoi) return;
  // Capturing this is sound because the class can be neither copied nor moved, so the lambda stays
  // with its object.
  FEnvoi = [this](const std::string& AUrl, const std::string& ADocument) {
    // The posts that have finished left the main loop: they are let go.
    std::erase_if(FEnvoisEnCours,
                  [](const TRef<IServiceQuelm>& AEnvoi) { return !AEnvoi->GetActif(); });
    const TRef<TServiceEnvoiRapportErreur> service = Creer<TServiceEnvoiRapportErreur>();
    service->LancerRequete(AUrl, ADocument, KEntetesRapportErreur, "POST");
    // The list's reference keeps the post alive once this function returns. It is added after the
    // launch, so a launch that raises leaves no entry behind.
    FEnvoisEnCours.push_back(TRef<IServiceQuelm>(service.get()));
  };
}

TServiceRapportErreur::~TServiceRapportErreur() = default;

void TServiceRapportErreur::Envoyer(const TypeDonneesRapportErreur& ADonnees) {
  // The address and the document are computed inside the try, so a failure to build the report is
  // swallowed like a failure to start the post.
  try {
    FEnvoi(UrlRapportErreur(), ConstruireDocumentRapportErreur(ADonnees));
  } catch (...) {
    // A failing report never disturbs the server.
  }
}

}  // namespace calvane
