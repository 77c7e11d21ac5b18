/*
 * Turns the program's data resources into zip packages of the declared gadgets, built for one
 * user. DeclarationInstallGadgets must run first: it fills FGadgets and FManifesteDefaut, on which
 * the packages depend. A gadget's own definition is read later, by Parametres, at first need, and
 * then kept with the gadget. GenererFichierGadget ties the steps together: it writes the manifest,
 * the pages, the script of user settings and the imported files into one archive, then reopens
 * that archive for reading.
 */
#include "web/gadgets/GestionnaireInstallGadgets.h"

#include <filesystem>

#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Ressources.h"
#include "http/cryptage/HttpCryptage.h"
#include "http/echanges/I_ConnexionHttp.h"
#include "platform/xml/DocumentXml.h"
#include "platform/xml/TexteXmlCodage.h"
#include "platform/zip/ArchiveZip.h"
#include "web/gadgets/XmlDonneesGadgets.h"

namespace calvane {

namespace {

constexpr TChaineRessource KMessageGadgetsFichiersManquants{
    "GestionnaireInstallGadgets_FichiersManquants", 84500, "Certains fichiers sont manquants"};
constexpr TChaineRessource KMessageGadgetsReinstallation{
    "GestionnaireInstallGadgets_Reinstallation", 84501,
    "Veuillez procéder à une réinstallation de l'application."};

constexpr const char* KRessourceDeclarationGadgets = "ListeFichiersInstallGadgets";
constexpr const char* KRessourceManifesteDefaut = "ManifesteDefault";
// Serves both as the entry name in the archive and as the src of a page's first script; the two
// must stay equal for the page to find it.
constexpr const char* KFichierParametresSystemeGadget = "js/ParametresSysteme.js";

// Definitions are our own resources, still read with tight bounds.
const TLimitesLectureXml KLimitesXmlGadgets{size_t{1} << 20, 32, false};

std::vector<TNoeudXml> ElementsFilsGadget(const TNoeudXml& ANoeud) {
  std::vector<TNoeudXml> elements;
  for (const TNoeudXml& fils : ANoeud.Fils())
    if (fils.Type() == TypeNoeudXml::Element) elements.push_back(fils);
  return elements;
}

std::string TexteFilsGadget(const TNoeudXml& ANoeud, const std::string& ANom) {
  for (const TNoeudXml& fils : ElementsFilsGadget(ANoeud))
    if (fils.Nom() == ANom) return fils.Texte();
  return {};
}

// The position is the value put in FEspace: "Eleve" gives 3, so reordering the names changes the
// numbers. A missing or unknown name falls back to 0, the same as "Commun".
constexpr const char* const KEspacesGadgets[] = {"Commun", "Professeur", "Parent",
                                                 "Eleve",  "Entreprise", "Academie"};

uint32_t EspaceDeclareGadget(const std::string& ATexte) {
  for (uint32_t i = 0; i < std::size(KEspacesGadgets); ++i)
    if (ATexte == KEspacesGadgets[i]) return i;
  return 0;
}

void LireAuteurGadget(const TNoeudXml& AAuteur, TObjetAuthorManifeste& AAuteurManifeste) {
  // Absent attributes leave the value already there, which is how the default author shows
  // through; an attribute present but empty does erase it.
  if (AAuteur.AttributPresent("name")) AAuteurManifeste.FName = AAuteur.Attribut("name");
  for (const TNoeudXml& fils : ElementsFilsGadget(AAuteur)) {
    if (fils.Nom() == "info") {
      if (fils.AttributPresent("url")) AAuteurManifeste.FInfoUrl = fils.Attribut("url");
      if (fils.AttributPresent("text")) AAuteurManifeste.FInfoText = fils.Attribut("text");
    } else if (fils.Nom() == "logo" && fils.AttributPresent("src")) {
      AAuteurManifeste.FLogo = fils.Attribut("src");
    }
  }
}

// Each field present replaces the manifest's value.
void LireManifesteGadget(const TNoeudXml& ANoeud, TObjetManifeste& AManifeste) {
  // Run for the default manifest, then on a copy of it for the gadget's own values. A gadget that
  // gives only a version keeps the default name, icon and author. Unknown elements are ignored.
  for (const TNoeudXml& fils : ElementsFilsGadget(ANoeud)) {
    const std::string nom = fils.Nom();
    if (nom == "name")
      AManifeste.FName = fils.Texte();
    else if (nom == "namespace")
      AManifeste.FNamespace = fils.Texte();
    else if (nom == "version")
      AManifeste.FVersion = fils.Texte();
    else if (nom == "copyright")
      AManifeste.FCopyright = fils.Texte();
    else if (nom == "description")
      AManifeste.FDescription = fils.Texte();
    else if (nom == "PageHtmlPrincipale")
      AManifeste.FPageHTMLPrincipale = fils.Texte();
    else if (nom == "icon" && fils.AttributPresent("src"))
      AManifeste.FIcon = fils.Attribut("src");
    else if (nom == "author")
      LireAuteurGadget(fils, AManifeste.FAuthor);
  }
}

void AjouterImportArchiveGadget(std::vector<TObjetImport>& AImports, const TObjetImport& AImport) {
  // The duplicate test comes before the limit, so a repeated pair does not raise even with 100
  // entries present. One source under two destinations counts as two files.
  for (const TObjetImport& import : AImports)
    if (import.FSource == AImport.FSource && import.FDestination == AImport.FDestination) return;
  if (AImports.size() >= TGestionnaireInstallGadgets::KNombreImportsMax)
    throw Exception("trop de fichiers importés par un gadget");
  AImports.push_back(AImport);
}

void AjouterImportPageGadget(TObjetPageHTML& APage, const TObjetImport& AImport) {
  // A page links files by destination alone, so a second import to the same destination would only
  // link it twice; the first one met is kept.
  for (const TObjetImport& import : APage.FImports)
    if (import.FDestination == AImport.FDestination) return;
  if (APage.FImports.size() >= TGestionnaireInstallGadgets::KNombreImportsMax)
    throw Exception("trop de fichiers importés par une page de gadget");
  APage.FImports.push_back(AImport);
}

TObjetImport LireImportGadget(const TNoeudXml& ANoeud) {
  TObjetImport import;
  if (ANoeud.AttributPresent("src")) import.FSource = ANoeud.Attribut("src");
  if (ANoeud.AttributPresent("destination")) import.FDestination = ANoeud.Attribut("destination");
  return import;
}

bool FinitParGadget(const std::string& ATexte, std::string_view AFin) {
  // AFin must be given in lower case, since only ATexte is folded: "Page.CSS" ends with ".css".
  // The size test keeps the index below from wrapping on a short text.
  if (ATexte.size() < AFin.size()) return false;
  for (size_t i = 0; i < AFin.size(); ++i) {
    char c = ATexte[ATexte.size() - AFin.size() + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    if (c != AFin[i]) return false;
  }
  return true;
}

std::string CheminArchiveGadget(std::string ANom) {
  for (char& c : ANom)
    if (c == '\\') c = '/';
  return ANom;
}

}  // namespace

std::string ChaineScriptGadget(const std::string& ATexte) {
  std::string resultat;
  resultat.reserve(ATexte.size());
  // Quotes and backslashes get a backslash in front. A line end becomes a backslash and a letter,
  // because a raw one would break the script string. So ab' comes out as ab\'. Other bytes pass
  // unchanged, which keeps UTF-8 text intact.
  for (char c : ATexte) {
    switch (c) {
      case '\\':
      case '\'':
      case '"':
        resultat += '\\';
        resultat += c;
        break;
      case '\r':
        resultat += "\\r";
        break;
      case '\n':
        resultat += "\\n";
        break;
      default:
        resultat += c;
    }
  }
  return resultat;
}

TGestionnaireInstallGadgets::TGestionnaireInstallGadgets(TContexteInstallGadgets AContexte)
    : FContexte(std::move(AContexte)) {}

TGestionnaireInstallGadgets::~TGestionnaireInstallGadgets() = default;

std::string TGestionnaireInstallGadgets::Ressource(const std::string& ANom) const {
  std::string octets;
  // When LireRessource is set it is the sole source: a false from it raises, and the main module
  // is not searched. The module serves only when no reader was given.
  if (FContexte.LireRessource) {
    if (FContexte.LireRessource(ANom, octets)) return octets;
  } else if (auto donnees = TRessources::DonneesBrutes(TRessources::ModulePrincipal(), ANom)) {
    return std::string(*donnees);
  }
  throw Exception("ressource introuvable : " + ANom);
}

void TGestionnaireInstallGadgets::LireManifesteDefaut() {
  TDocumentXml document =
      TDocumentXml::Charger(Ressource(KRessourceManifesteDefaut), KLimitesXmlGadgets);
  TNoeudXml racine = document.ElementDocument();
  if (!racine || racine.Nom() != "Manifeste") throw Exception("manifeste par défaut invalide");
  TObjetManifeste manifeste;
  LireManifesteGadget(racine, manifeste);
  if (manifeste.FAuthor.FInfoUrl.empty()) manifeste.FAuthor.FInfoUrl = FContexte.AdresseSiteProduit;
  if (manifeste.FAuthor.FInfoText.empty())
    manifeste.FAuthor.FInfoText = FContexte.AdresseSiteProduit;
  FManifesteDefaut = std::move(manifeste);
}

void TGestionnaireInstallGadgets::DeclarationInstallGadgets() {
  // A second call starts over and frees the earlier gadgets with their definitions, so references
  // to them must not be kept across it.
  FGadgets.clear();
  try {
    TDocumentXml document =
        TDocumentXml::Charger(Ressource(KRessourceDeclarationGadgets), KLimitesXmlGadgets);
    TNoeudXml racine = document.ElementDocument();
    if (!racine) throw Exception("déclaration des gadgets vide");
    for (const TNoeudXml& declaration : ElementsFilsGadget(racine)) {
      if (FGadgets.size() >= KNombreGadgetsMax) throw Exception("trop de gadgets déclarés");
      auto gadget = std::make_unique<TObjetRequeteInstallGadget>();
      gadget->FNumero = static_cast<uint32_t>(FGadgets.size() + 1);
      // Any text but this exact one, a missing element included, makes the gadget
      // HttpGadget_CahierDeTextes_Eleves.
      gadget->FGadget = TexteFilsGadget(declaration, "numero") == "Gadget_InfosDuJour_Eleves"
                            ? HttpGadget_InfosDuJour_Eleves
                            : HttpGadget_CahierDeTextes_Eleves;
      gadget->FFichierAssocie = TexteFilsGadget(declaration, "description");
      gadget->FEspace = EspaceDeclareGadget(TexteFilsGadget(declaration, "espace"));
      FGadgets.push_back(std::move(gadget));
      // Inside the try, so a missing default manifest also withdraws the gadgets. It is in place
      // before Parametres copies it, as definitions are read later.
      LireManifesteDefaut();
    }
  } catch (const std::exception&) {
    // One bad declaration withdraws them all rather than leave a half-filled list. The error stops
    // here, so the manager can still be constructed; both receivers of the message are optional.
    FGadgets.clear();
    std::string message = ChaineRessource(KMessageGadgetsFichiersManquants) + " - " +
                          ChaineRessource(KMessageGadgetsReinstallation);
    if (FContexte.JournalAdmin) FContexte.JournalAdmin("HIST", 2, message);
    if (FContexte.NotifieurMessagesServeur) FContexte.NotifieurMessagesServeur(message);
  }
}

TObjetParametresInstallGadget& TGestionnaireInstallGadgets::Parametres(
    TObjetRequeteInstallGadget& AGadget) {
  if (AGadget.FParametres) return *AGadget.FParametres;
  TDocumentXml document =
      TDocumentXml::Charger(Ressource(AGadget.FFichierAssocie), KLimitesXmlGadgets);
  TNoeudXml racine = document.ElementDocument();
  if (!racine || racine.Nom() != "Gadget")
    throw Exception("définition de gadget invalide : " + AGadget.FFichierAssocie);
  auto parametres = std::make_unique<TObjetParametresInstallGadget>();
  // Starting from the defaults, the Manifeste part has to state only what differs, and a gadget
  // without that part uses them all.
  parametres->FManifeste = FManifesteDefaut;
  for (const TNoeudXml& partie : ElementsFilsGadget(racine)) {
    const std::string nom = partie.Nom();
    if (nom == "Manifeste") {
      LireManifesteGadget(partie, parametres->FManifeste);
    } else if (nom == "Import") {
      for (const TNoeudXml& fils : ElementsFilsGadget(partie)) {
        TObjetImport import = LireImportGadget(fils);
        if (!import.FSource.empty()) AjouterImportArchiveGadget(parametres->FImports, import);
      }
    } else if (nom == "Html") {
      if (parametres->FPages.size() >= KNombrePagesMax)
        throw Exception("trop de pages pour le gadget " + AGadget.FFichierAssocie);
      TObjetPageHTML page;
      for (const TNoeudXml& fils : ElementsFilsGadget(partie)) {
        const std::string champ = fils.Nom();
        if (champ == "Nom")
          page.FNom = fils.Texte();
        else if (champ == "Titre")
          page.FTitre = fils.Texte();
        else if (champ == "MethodeDemarrage")
          page.FMethodeDemarrage = fils.Texte();
        else if (champ == "ClassBody")
          page.FClasseStyle = fils.Texte();
        else if (champ == "Import") {
          for (const TNoeudXml& fichier : ElementsFilsGadget(fils)) {
            TObjetImport import = LireImportGadget(fichier);
            if (import.FSource.empty()) continue;
            // The file goes on both lists: the page links it, the archive carries it. When two
            // pages import the same pair, each links it and it is packed once.
            AjouterImportPageGadget(page, import);
            AjouterImportArchiveGadget(parametres->FImports, import);
          }
        }
      }
      parametres->FPages.push_back(std::move(page));
    }
  }
  // Kept only once fully read: a definition that raised leaves FParametres null, and the next call
  // tries again.
  AGadget.FParametres = std::move(parametres);
  return *AGadget.FParametres;
}

std::string TGestionnaireInstallGadgets::GetVersionRecent(TypeHttpGadget AGenreGadget) {
  std::string version;
  // The loop runs on, so a later gadget of the kind replaces an earlier one's version. Asking for
  // a version loads the definitions of that kind if they were not read yet.
  for (const auto& gadget : FGadgets)
    if (gadget->FGadget == AGenreGadget) version = Parametres(*gadget).FManifeste.FVersion;
  return version;
}

std::string TGestionnaireInstallGadgets::NommerFichierInstallGadget(
    TypeHttpGadget AGenreGadget, const std::string& ANomUtilisateur) {
  std::string prefixe;
  switch (AGenreGadget) {
    case HttpGadget_CahierDeTextes_Eleves:
      prefixe = "Telechargements\\CahierDeTextes_";
      break;
    case HttpGadget_InfosDuJour_Eleves:
      prefixe = "Telechargements\\InfosDuJour_";
      break;
    default:
      return {};
  }
  std::string nom;
  // Separators go first, then the double dots: "./." becomes ".." and then nothing, whereas the
  // other order would let ".." through.
  for (char c : ANomUtilisateur)
    if (c != '/' && c != '\\' && c != '\0') nom += c;
  // Repeated because one pass removes one pair: "a....b" needs two passes, while "a...b" ends as
  // "a.b".
  for (size_t position; (position = nom.find("..")) != std::string::npos;) nom.erase(position, 2);
  return prefixe + nom;
}

std::string TGestionnaireInstallGadgets::CheminFichierGadget(const std::string& AFichier) const {
  namespace fs = std::filesystem;
  const fs::path racine = (fs::path(FContexte.DossierProgramme) / "wwwroot").lexically_normal();
  const fs::path relatif = CheminArchiveGadget(AFichier);
  // Normalising resolves "." and ".." in the text alone, so the file need not exist yet. From
  // /app/wwwroot, "Telechargements\x" gives /app/wwwroot/Telechargements/x, but "..\x" gives
  // /app/x, which no longer starts with the root.
  const fs::path chemin = (racine / relatif).lexically_normal();
  // The file must lie strictly below "wwwroot".
  auto [fin, ignore] = std::mismatch(racine.begin(), racine.end(), chemin.begin(), chemin.end());
  (void)ignore;
  // Comparing whole path components keeps a sibling such as "wwwroot2" from passing for "wwwroot".
  // An absolute name would replace the root when joined, and a name ending in a slash has no file
  // part; both raise.
  if (relatif.empty() || relatif.is_absolute() || fin != racine.end() ||
      std::distance(racine.begin(), racine.end()) >= std::distance(chemin.begin(), chemin.end()) ||
      chemin.filename().empty())
    throw Exception("fichier de gadget hors du dossier de publication : " + AFichier);
  return chemin.string();
}

std::string TGestionnaireInstallGadgets::GenererFichierManifeste(
    TObjetRequeteInstallGadget& AGadget, const std::string& ANomCompletUtilisateur) {
  const TObjetManifeste& manifeste = Parametres(AGadget).FManifeste;
  TDocumentXml document;
  TNoeudXml racine = document.Noeud().CreerElement("gadget");
  document.SetElementDocument(racine);
  const std::string nom = manifeste.FName + " de " + ANomCompletUtilisateur;
  TXmlDonneesGadgets::AjouterElementGadget(racine, "name", &nom);
  TXmlDonneesGadgets::AjouterElementGadget(racine, "namespace", &manifeste.FNamespace);
  TXmlDonneesGadgets::AjouterElementGadget(racine, "version", &manifeste.FVersion);
  TXmlDonneesGadgets::CreerManifeste_Auteur(racine, manifeste.FAuthor.FName,
                                            manifeste.FAuthor.FInfoUrl, manifeste.FAuthor.FInfoText,
                                            manifeste.FAuthor.FLogo);
  const std::string copyright = "© " + FContexte.VersionApplication;
  TXmlDonneesGadgets::AjouterElementGadget(racine, "copyright", &copyright);
  TXmlDonneesGadgets::AjouterElementGadget(racine, "description", &manifeste.FDescription);
  TXmlDonneesGadgets::CreerManifeste_Icon(racine, manifeste.FIcon);
  TXmlDonneesGadgets::CreerManifeste_Host(racine, manifeste.FPageHTMLPrincipale);
  return TexteXmlCodage(document, "us-ascii", true);
}

std::string TGestionnaireInstallGadgets::GenererPageHTML(TObjetRequeteInstallGadget& AGadget,
                                                         size_t ANumPageHTML) {
  const TObjetParametresInstallGadget& parametres = Parametres(AGadget);
  if (ANumPageHTML >= parametres.FPages.size()) throw Exception("page de gadget inconnue");
  const TObjetPageHTML& page = parametres.FPages[ANumPageHTML];
  TDocumentXml document;
  TNoeudXml racine = document.Noeud().CreerElement("html");
  document.SetElementDocument(racine);
  const std::string vide;
  TNoeudXml entete = TXmlDonneesGadgets::AjouterElementGadget(racine, "head");
  TNoeudXml meta = TXmlDonneesGadgets::AjouterElementGadget(entete, "meta");
  meta.SetAttribut("http-equiv", "Content-Type");
  meta.SetAttribut("content", "text/html; charset=UTF-8");
  TXmlDonneesGadgets::AjouterElementGadget(entete, "title", &page.FTitre);
  // An empty text keeps the script elements from being self-closed.
  auto ajouterScript = [&](const std::string& ASource) {
    TNoeudXml script = TXmlDonneesGadgets::AjouterElementGadget(entete, "script", &vide);
    script.SetAttribut("src", ASource);
    script.SetAttribut("language", "Javascript");
  };
  // Scripts run in document order, so the settings come first and ObjetParametresSysteme is
  // defined when the imported scripts start.
  ajouterScript(KFichierParametresSystemeGadget);
  for (const TObjetImport& import : page.FImports) {
    // The destination's ending decides the link: .css as a style sheet, .js as a script. Other
    // files are in the archive but get no element here.
    if (FinitParGadget(import.FDestination, ".css")) {
      TNoeudXml lien = TXmlDonneesGadgets::AjouterElementGadget(entete, "link");
      lien.SetAttribut("href", import.FDestination);
      lien.SetAttribut("rel", "stylesheet");
      lien.SetAttribut("type", "text/css");
    } else if (FinitParGadget(import.FDestination, ".js")) {
      ajouterScript(import.FDestination);
    }
  }
  TNoeudXml corps = TXmlDonneesGadgets::AjouterElementGadget(racine, "body", &vide);
  // The definition gives the bare function name: "Init" becomes onload="Init()". An empty name
  // writes no attribute.
  if (!page.FMethodeDemarrage.empty()) corps.SetAttribut("onload", page.FMethodeDemarrage + "()");
  if (!page.FClasseStyle.empty()) corps.SetAttribut("class", page.FClasseStyle);
  return document.EnTexte(true);
}

std::string TGestionnaireInstallGadgets::GenererParametresSysteme(
    const std::string& AHote, const std::string& ANomCompletUtilisateur,
    uint32_t ANumeroUtilisateur, TypeGenreEspace AGenreEspace, TypeHttpGadget AGenreGadget) const {
  if (!FContexte.Cryptage) throw Exception("chiffrement des gadgets absent");
  // TGestionnaireGadgets::Reponse deciphers such values with the same key and reads them back as
  // decimal numbers, so text form and key must stay in step. Kind 0 is enciphered as the text "0".
  auto chiffre = [&](uint32_t AValeur) {
    return THttpCryptage::EncrypterDonneesGadget(std::to_string(AValeur), FContexte.CleGadget,
                                                 *FContexte.Cryptage);
  };
  // Outside the pupils' space the ident is replaced by 0, which is still enciphered and written
  // like the others.
  const uint32_t utilisateur = AGenreEspace == Espace_Eleve ? ANumeroUtilisateur : 0;
  std::string script = "function ObjetParametresSysteme(){\r\n";
  script += "this.URL = '" + ChaineScriptGadget(AHote) + "';\r\n";
  script += "this.GenreGadget = \"" + chiffre(AGenreGadget) + "\";\r\n";
  script += "this.NumeroUtilisateur = \"" + chiffre(utilisateur) + "\";\r\n";
  script += "this.GenreEspace = \"" + chiffre(AGenreEspace) + "\";\r\n";
  script += "this.PrenomUtilisateur = '" + ChaineScriptGadget(ANomCompletUtilisateur) + "';\r\n";
  script +=
      "this.VersionApplication = '" + ChaineScriptGadget(FContexte.VersionApplication) + "';\r\n";
  script += "}";
  return script;
}

std::unique_ptr<TStream> TGestionnaireInstallGadgets::GenererFichierGadget(
    const std::string& AHote, const std::string& ANomCompletUtilisateur,
    uint32_t ANumeroUtilisateur, TypeGenreEspace AGenreEspace, TypeHttpGadget AGenreGadget,
    const std::string& AFichier) {
  namespace fs = std::filesystem;
  // Done before the disk is touched, so a name outside "wwwroot" raises with nothing created or
  // deleted.
  const std::string chemin = CheminFichierGadget(AFichier);
  fs::create_directories(fs::path(chemin).parent_path());
  std::error_code erreur;
  // This form of remove reports through the error code instead of raising, so a package with no
  // earlier file goes on.
  fs::remove(chemin, erreur);
  {
    TArchiveZipEcriture archive(chemin);
    for (const auto& gadget : FGadgets) {
      if (gadget->FGadget != AGenreGadget) continue;
      const TObjetParametresInstallGadget& parametres = Parametres(*gadget);
      archive.Ajouter("gadget.xml", GenererFichierManifeste(*gadget, ANomCompletUtilisateur));
      for (size_t i = 0; i < parametres.FPages.size(); ++i)
        archive.Ajouter(CheminArchiveGadget(parametres.FPages[i].FNom),
                        GenererPageHTML(*gadget, i));
      archive.Ajouter(KFichierParametresSystemeGadget,
                      GenererParametresSysteme(AHote, ANomCompletUtilisateur, ANumeroUtilisateur,
                                               AGenreEspace, AGenreGadget));
      for (const TObjetImport& import : parametres.FImports)
        archive.Ajouter(CheminArchiveGadget(import.FDestination), Ressource(import.FSource));
    }
    // The archive is completed, and its object destroyed at the end of the block, before the file
    // is opened again for reading.
    archive.Fermer();
  }
  // The caller owns the stream; the package itself stays on disk after it, until a later build of
  // the same name replaces it.
  return std::make_unique<TFileStream>(chemin, TypeOuvertureFichier::Lecture,
                                       TypePartageFichier::RefuserEcriture);
}

std::unique_ptr<TStream> TGestionnaireInstallGadgets::GenererFichierGadget(
    IConnexionHttp& AClient, const std::string& ANomCompletUtilisateur, uint32_t ANumeroUtilisateur,
    TypeGenreEspace AGenreEspace, TypeHttpGadget AGenreGadget, const std::string& AFichier) {
  // The host named in the request becomes this.URL in the settings script, so the gadget gets the
  // host its package was asked from.
  return GenererFichierGadget(AClient.GetEnteteParNom("host"), ANomCompletUtilisateur,
                              ANumeroUtilisateur, AGenreEspace, AGenreGadget, AFichier);
}

}  // namespace calvane
