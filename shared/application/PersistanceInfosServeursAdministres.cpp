/*
 * Keeps the list of administered servers in an XML file that several processes read and rewrite.
 * Each operation takes the named lock, loads the whole document, works on node handles that change
 * it in place, and saves before the lock goes. No entry is cached between calls, so an object sees
 * what other processes wrote. Loading throws on a malformed or foreign document, whereas a failed
 * save is only reported as false or dropped.
 */
#include "shared/application/PersistanceInfosServeursAdministres.h"

#include <filesystem>

#include "platform/texte/Casse.h"
#include "platform/xml/DocumentXml.h"
#include "shared/xml/XMLUtils.h"

namespace calvane {

namespace {

constexpr TLimitesLectureXml KLimites{size_t{8} << 20, 32, true};
// More numbers than any version has: the rest of a longer list is ignored.
constexpr size_t KNumerosMax = 16;

// A failed creation is ignored here; it shows later, when the file is saved. An empty folder stays
// empty and the file name is then relative, while "a/b" becomes "a/b/" and "a/b/" is kept.
std::string Dossier(const std::string& ADossier) {
  std::error_code erreur;
  std::filesystem::create_directories(ADossier, erreur);
  return ADossier.empty() || ADossier.back() == '/' ? ADossier : ADossier + "/";
}

TDocumentXml Charger(const std::string& ANomFichier) {
  std::error_code erreur;
  if (!std::filesystem::exists(ANomFichier, erreur)) {
    // A first run has no file: an empty ROOT lets the callers work as on an emptied list, and
    // nothing is written until one of them saves.
    TDocumentXml document;
    document.SetElementDocument(document.Noeud().CreerElement("ROOT"));
    return document;
  }
  TDocumentXml document = TDocumentXml::ChargerFichier(ANomFichier, KLimites);
  if (!document.ElementDocument()) throw EXmlPlateforme("XML mal formé");
  // Another document is not rewritten as a list.
  if (document.ElementDocument().Nom() != "ROOT") throw EXmlPlateforme("root invalide");
  return document;
}

bool Enregistrer(const TDocumentXml& ADocument, const std::string& ANomFichier,
                 const std::string& AVersion) {
  try {
    ADocument.ElementDocument().SetAttribut("VERSION", AVersion);
    ADocument.Enregistrer(ANomFichier, true);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

TypeVersion LireVersion(const TNoeudXml& AServeur) {
  TypeVersion version;
  const TNoeudXml noeud = AServeur.SelectionnerNoeud("TypeVersion");
  if (!noeud) return version;
  for (const TNoeudXml& numero : noeud.SelectionnerNoeuds("Numero")) {
    if (version.Numeros.size() >= KNumerosMax) break;
    version.Numeros.push_back(static_cast<uint8_t>(XmlLireEntier(numero, ".", 0)));
  }
  return version;
}

// The node is a handle, so passing it by value still changes the document. The new TypeVersion
// goes last among the children, behind a GUID already there, which MettreAJourVersionInstallation
// has to make up for.
void EcrireVersion(TNoeudXml AServeur, const TypeVersion& AVersion) {
  if (TNoeudXml ancien = AServeur.SelectionnerNoeud("TypeVersion")) AServeur.RetirerFils(ancien);
  TNoeudXml noeud = XmlAjouterElementTexte(AServeur, "TypeVersion", "");
  for (uint8_t numero : AVersion.Numeros) XmlAjouterElementEntier(noeud, "Numero", numero);
}

TypeInfosServeurAdministre Lire(const TNoeudXml& AServeur) {
  TypeInfosServeurAdministre infos;
  infos.NomTubeNomme = XmlLireTexte(AServeur, "NOMTUBENOMME", "");
  infos.Nom = XmlLireTexte(AServeur, "NOM", "");
  infos.Descriptif = XmlLireTexte(AServeur, "DESCRIPTIF", "");
  infos.IdentifiantServiceWindows = XmlLireTexte(AServeur, "IDENTIFIANTSERVICEWINDOWS", "");
  infos.CheminCompletExe = XmlLireTexte(AServeur, "CHEMINCOMPLETEXE", "");
  infos.Version = LireVersion(AServeur);
  infos.GUID = XmlLireTexte(AServeur, "GUID", "");
  return infos;
}

// A file that exists but cannot be examined counts as present.
bool ProgrammePresent(const std::string& AChemin) {
  std::error_code erreur;
  const bool present = std::filesystem::exists(AChemin, erreur);
  return present || erreur;
}

// AFiltre is an XPath predicate, brackets included, appended as it stands; callers must quote its
// values with XmlLitteralXPath.
std::vector<TNoeudXml> Serveurs(const TDocumentXml& ADocument, std::string_view AFiltre = {}) {
  std::string chemin = "SERVEURS/SERVEUR";
  if (!AFiltre.empty()) chemin += AFiltre;
  return ADocument.ElementDocument().SelectionnerNoeuds(chemin);
}

// The entries whose program file still exists, in file order, each with its node. The
// others are removed from the document, which is saved when one was removed.
std::vector<std::pair<TNoeudXml, TypeInfosServeurAdministre>> LireEntrees(
    TDocumentXml& ADocument, const std::string& ANomFichier, const std::string& AVersion) {
  std::vector<std::pair<TNoeudXml, TypeInfosServeurAdministre>> entrees;
  bool retiree = false;
  // The nodes are gathered in a vector before the loop, so removing one does not disturb the walk.
  // An entry without a path reads as "", which does not exist, and is removed too.
  for (TNoeudXml serveur : Serveurs(ADocument)) {
    if (!ProgrammePresent(XmlLireTexte(serveur, "CHEMINCOMPLETEXE", ""))) {
      serveur.Parent().RetirerFils(serveur);
      retiree = true;
      continue;
    }
    entrees.emplace_back(serveur, Lire(serveur));
  }
  // The result is dropped: after a failed save the returned entries are still right, and the next
  // read removes the same ones again.
  if (retiree) Enregistrer(ADocument, ANomFichier, AVersion);
  return entrees;
}

}  // namespace

TPersistanceInfosServeursAdministres::TPersistanceInfosServeursAdministres(
    const std::string& ADossier, std::string_view ANomMutex, std::string AVersionParametres)
    : FNomFichier(Dossier(ADossier) + std::string(KNomFichier)),
      FVersionParametres(std::move(AVersionParametres)),
      FMutex(Dossier(ADossier), ANomMutex) {}

std::string TPersistanceInfosServeursAdministres::NomMutex(std::string_view AMotProduit,
                                                           std::string_view AIDComposant,
                                                           const TypeVersion& AVersion,
                                                           std::string_view APays) {
  // Version 3.1.7 with product word "MOT", component "ADMIN" and country "FR" gives
  // "Global\MOTADMIN31FR". Reading Numeros[0] and Numeros[1] relies on the two-number copy.
  const TypeVersion deux(AVersion, 2);
  return "Global\\" + std::string(AMotProduit) + std::string(AIDComposant) +
         std::to_string(deux.Numeros[0]) + std::to_string(deux.Numeros[1]) + std::string(APays);
}

std::vector<TypeInfosServeurAdministre>
TPersistanceInfosServeursAdministres::GetInfosServeursAdministres() {
  // Reading needs the lock too, since LireEntrees may save the file.
  TGardeVerrouNomme garde(FMutex);
  TDocumentXml document = Charger(FNomFichier);
  std::vector<TypeInfosServeurAdministre> infos;
  for (auto& [serveur, entree] : LireEntrees(document, FNomFichier, FVersionParametres))
    infos.push_back(std::move(entree));
  return infos;
}

bool TPersistanceInfosServeursAdministres::AjouterInfosServeur(
    const TypeInfosServeurAdministre& AInfos, TypeVersion& AAncienneVersion) {
  AAncienneVersion = TypeVersion();
  TGardeVerrouNomme garde(FMutex);
  TDocumentXml document = Charger(FNomFichier);
  const std::string identifiant = EnMinuscules(AInfos.IdentifiantServiceWindows);
  for (auto& [serveur, entree] : LireEntrees(document, FNomFichier, FVersionParametres)) {
    if (EnMinuscules(entree.IdentifiantServiceWindows) != identifiant) continue;
    // GUID is left out of the comparison: an entry that differs by it alone counts as identical
    // and keeps its stored GUID.
    if (entree.Nom == AInfos.Nom && entree.Descriptif == AInfos.Descriptif &&
        entree.NomTubeNomme == AInfos.NomTubeNomme &&
        entree.CheminCompletExe == AInfos.CheminCompletExe && entree.Version == AInfos.Version)
      return false;
    // Stored 3.1 and given 3.2 yields 3.1; a mere change of name leaves it empty. It stays filled
    // even if the save below fails.
    if (!(entree.Version == AInfos.Version)) AAncienneVersion = entree.Version;
    // The entry that matched is the one replaced, whatever the case of its identifier.
    serveur.Parent().RetirerFils(serveur);
  }
  TNoeudXml racine = document.ElementDocument();
  TNoeudXml serveurs = racine.SelectionnerNoeud("SERVEURS");
  if (!serveurs) serveurs = XmlAjouterElementTexte(racine, "SERVEURS", "");
  TNoeudXml serveur = XmlAjouterElementTexte(serveurs, "SERVEUR", "");
  XmlAjouterElementTexte(serveur, "NOMTUBENOMME", AInfos.NomTubeNomme);
  XmlAjouterElementTexte(serveur, "NOM", AInfos.Nom);
  XmlAjouterElementTexte(serveur, "DESCRIPTIF", AInfos.Descriptif);
  XmlAjouterElementTexte(serveur, "IDENTIFIANTSERVICEWINDOWS", AInfos.IdentifiantServiceWindows);
  XmlAjouterElementTexte(serveur, "CHEMINCOMPLETEXE", AInfos.CheminCompletExe);
  EcrireVersion(serveur, AInfos.Version);
  XmlAjouterElementTexte(serveur, "GUID", AInfos.GUID);
  return Enregistrer(document, FNomFichier, FVersionParametres);
}

bool TPersistanceInfosServeursAdministres::SupprimerServeur(
    std::string_view AIdentifiantServiceWindows) {
  TGardeVerrouNomme garde(FMutex);
  TDocumentXml document = Charger(FNomFichier);
  // The identifier is compared exactly here, letter case included, and entries whose program has
  // gone are not pruned.
  TNoeudXml serveur = document.ElementDocument().SelectionnerNoeud(
      "SERVEURS/SERVEUR[IDENTIFIANTSERVICEWINDOWS=" + XmlLitteralXPath(AIdentifiantServiceWindows) +
      "]");
  if (!serveur) return false;
  serveur.Parent().RetirerFils(serveur);
  return Enregistrer(document, FNomFichier, FVersionParametres);
}

void TPersistanceInfosServeursAdministres::MettreAJourVersionInstallation(
    std::string_view ACheminCompletExe, const TypeVersion& ANouvelleVersion) {
  TGardeVerrouNomme garde(FMutex);
  TDocumentXml document = Charger(FNomFichier);
  std::vector<TNoeudXml> serveurs =
      Serveurs(document, "[CHEMINCOMPLETEXE=" + XmlLitteralXPath(ACheminCompletExe) + "]");
  // Lowering is tried only when the exact path finds nothing: with "/a/X" and "/a/x" both listed,
  // a call for "/a/x" changes only the second.
  if (serveurs.empty()) {
    const std::string chemin = EnMinuscules(ACheminCompletExe);
    for (const TNoeudXml& serveur : Serveurs(document))
      if (EnMinuscules(XmlLireTexte(serveur, "CHEMINCOMPLETEXE", "")) == chemin)
        serveurs.push_back(serveur);
  }
  for (TNoeudXml& serveur : serveurs) {
    // EcrireVersion turns the order TypeVersion, GUID into GUID, TypeVersion; appending the GUID
    // node again moves it back to the end. An entry without a GUID needs nothing.
    TNoeudXml guid = serveur.SelectionnerNoeud("GUID");
    EcrireVersion(serveur, ANouvelleVersion);
    if (guid) serveur.AjouterFils(guid);  // the elements keep their order
  }
  // No match leaves the file untouched, and an absent one is not created.
  if (!serveurs.empty()) Enregistrer(document, FNomFichier, FVersionParametres);
}

}  // namespace calvane
