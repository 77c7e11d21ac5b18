/*
 * Loads a settings file into an XML document held in memory, hands out its sections as live nodes
 * and writes it back on request. Construction loads at once; edits made through the nodes reach
 * the disk only when Sauver runs. FLectureImpossible links the two: a load that could not read the
 * file, or move it aside, sets it, and Sauver refuses until another load or Reinitialiser clears
 * it. Sections absent from the document may come from a second document of defaults, asked for
 * once.
 */
#include "shared/application/PersistanceParametresApplicatif.h"

#include <charconv>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/texte/Hachage.h"
#include "foundation/texte/Hexa.h"
#include "platform/dossiers/Dossiers.h"
#include "platform/processus/Processus.h"
#include "platform/texte/Casse.h"
#include "shared/application/InformationApplication.h"

namespace calvane {

namespace fs = std::filesystem;

namespace {

// A settings file is small: anything larger or deeper is not one.
constexpr TLimitesLectureXml KLimitesFichierParametres{size_t{16} << 20, 64, false};

std::string DossierVerrous(const std::string& ADossier) {
  std::string dossier = ADossier.empty() ? DossierDonneesProgramme() + "/Verrous" : ADossier;
  std::error_code erreur;
  if (fs::create_directories(dossier, erreur))
    fs::permissions(dossier, fs::perms::owner_all, erreur);
  return dossier;
}

// VERSION as an integer; 1 when absent or not a number.
int32_t VersionSection(const TNoeudXml& AElement) {
  if (!AElement.AttributPresent("VERSION")) return 1;
  const std::string texte = AElement.Attribut("VERSION");
  int32_t valeur = 0;
  // The whole text must be one number in range: "12" gives 12, while "12a", an empty text or an
  // overflow gives 1.
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  if (erreur != std::errc() || fin != texte.data() + texte.size()) return 1;
  return valeur;
}

// Looks only at direct children and matches the case exactly. A null parent is accepted because
// FDocumentDefauts may have no root.
TNoeudXml FilsNomme(const TNoeudXml& APere, std::string_view ATag) {
  if (!APere) return {};
  for (TNoeudXml fils = APere.PremierFils(); fils; fils = fils.Suivant())
    if (fils.Type() == TypeNoeudXml::Element && fils.Nom() == ATag) return fils;
  return {};
}

std::string Horodatage() {
  const std::time_t maintenant = std::time(nullptr);
  std::tm heure{};
  gmtime_r(&maintenant, &heure);
  char texte[32];
  std::strftime(texte, sizeof texte, "%Y%m%d%H%M%S", &heure);
  return texte;
}

}  // namespace

// FChemin must stay declared before FMutex: members are built in declaration order and the lock's
// name comes from the resolved path. This first load waits for the default KDelaiVerrou, as
// FDelaiVerrou cannot have been changed yet.
TPersistanceParametresApplicatif::TPersistanceParametresApplicatif(
    const std::string& AChemin, TRef<IRecuperateurConfiguration> ARecuperateur,
    const std::string& ADossierVerrous)
    : FRecuperateur(std::move(ARecuperateur)),
      FChemin(CheminFichier(AChemin)),
      FMutex(DossierVerrous(ADossierVerrous), NomMutex(FChemin)) {
  Charger();
}

TPersistanceParametresApplicatif::~TPersistanceParametresApplicatif() = default;

// For the program "/opt/p/srv.bin", an empty path gives "/opt/p/srv.xcfg", "/etc/q/" gives
// "/etc/q/srv.xcfg" and "/etc/q/z" is taken as it is.
std::string TPersistanceParametresApplicatif::CheminFichier(const std::string& AChemin) {
  const fs::path programme(CheminExecutable());
  if (AChemin.empty()) return fs::path(programme).replace_extension(".xcfg").string();
  if (AChemin.back() == '/')
    return AChemin + fs::path(programme.filename()).replace_extension(".xcfg").string();
  return AChemin;
}

// Hashing keeps path separators out of the lock name and its length fixed. Two paths that differ
// only by case share one lock, which costs some waiting but mixes no data.
std::string TPersistanceParametresApplicatif::NomMutex(std::string_view AChemin) {
  const std::string minuscules = EnMinuscules(AChemin);
  return "Global\\" +
         HexaDepuisOctets16(HacherBufferMD5(minuscules.data(), minuscules.size()).Valeur);
}

void TPersistanceParametresApplicatif::DocumentVide() {
  FDocument = TDocumentXml();
  FDocument.SetElementDocument(FDocument.Noeud().CreerElement("ROOT"));
}

void TPersistanceParametresApplicatif::Charger() {
  // Starting from an empty ROOT means that the failures handled below still leave a document the
  // other methods can use.
  DocumentVide();
  FLectureImpossible = false;
  FCompteRendu.clear();
  // Saves replace the file in one rename, so a load that could not get the lock in time
  // still reads a whole file.
  const bool tenu = FMutex.EssayerAcquerir(FDelaiVerrou);
  if (!tenu) FCompteRendu = "verrou non obtenu à temps, fichier lu sans lui";
  std::error_code erreur;
  const bool existe = fs::exists(FChemin, erreur);
  if (erreur) {
    FLectureImpossible = true;
    FCompteRendu = "Erreur Lecture Fichier XML : " + erreur.message();
  } else if (existe) {
    std::string contenu;
    bool lu = false;
    {
      std::ifstream fichier(FChemin, std::ios::binary);
      const auto taille = fs::file_size(FChemin, erreur);
      if (fichier && !erreur && taille <= KLimitesFichierParametres.FTailleMax) {
        contenu.assign(std::istreambuf_iterator<char>(fichier), {});
        lu = !fichier.bad();
      } else if (fichier && !erreur) {
        // The cleared text fails to parse, so an oversized file takes the path of a malformed one
        // and is renamed aside. A file of exactly 16 << 20, or 16777216, bytes is still read.
        lu = true;  // too large: unreadable as settings
        contenu.clear();
      }
    }
    if (!lu) {
      FLectureImpossible = true;
      FCompteRendu = "Erreur Lecture Fichier XML : fichier conservé, sauvegardes refusées";
    } else {
      std::string refus;
      try {
        TDocumentXml document = TDocumentXml::Charger(contenu, KLimitesFichierParametres);
        const TNoeudXml racine = document.ElementDocument();
        if (!racine)
          refus = "Erreur Lecture Fichier XML";
        else if (EnMajuscules(racine.Nom()) != "ROOT")
          refus = "root invalide";
        else
          FDocument = document;
      } catch (const std::exception&) {
        refus = "Erreur Lecture Fichier XML";
      }
      if (!refus.empty()) {
        const std::string aCote = FChemin + ".illisible-" + Horodatage();
        fs::rename(FChemin, aCote, erreur);
        // If the file cannot be moved, it is still at FChemin and a save would overwrite it, hence
        // the refusal.
        if (erreur) {
          FLectureImpossible = true;
          FCompteRendu = refus + " : fichier conservé, sauvegardes refusées";
        } else {
          FCompteRendu = refus + " : fichier mis de côté sous " + aCote;
        }
      }
    }
  }
  if (tenu) FMutex.Liberer();
}

bool TPersistanceParametresApplicatif::Sauver() {
  if (FLectureImpossible) return false;
  try {
    if (TRef<IInformationApplication> information = InformationApplication())
      FDocument.ElementDocument().SetAttribut("VERSION",
                                              TypeVersion(information->Version(), 4).EnChaine());
    TGardeVerrouNomme garde(FMutex, FDelaiVerrou);
    const fs::path dossier = fs::path(FChemin).parent_path();
    if (!dossier.empty()) fs::create_directories(dossier);
    FDocument.Enregistrer(FChemin);
    // The file is already saved at this point, so an exception from ApresSauvegarde is swallowed
    // and the result stays true. The lock is still held during the call.
    if (FRecuperateur) {
      try {
        FRecuperateur->ApresSauvegarde(FDocument);
      } catch (...) {
      }
    }
    return true;
  } catch (const std::exception& erreur) {
    FCompteRendu = erreur.what();
    return false;
  }
}

TNoeudXml TPersistanceParametresApplicatif::GetRacine() {
  return FDocument.ElementDocument();
}

bool TPersistanceParametresApplicatif::ChercherElement(std::string_view ATag, TNoeudXml& AElement,
                                                       int32_t& AVersion, bool& ADepuisDefauts) {
  AElement = {};
  ADepuisDefauts = false;
  if (TNoeudXml element = FilsNomme(FDocument.ElementDocument(), ATag)) {
    AElement = element;
    AVersion = VersionSection(element);
    return true;
  }
  if (!FDefautsDemandes && FRecuperateur) {
    // Set before the call, so a refusal or an exception does not lead to asking again; Charger
    // does not reset it either.
    FDefautsDemandes = true;
    TDocumentXml defauts;
    if (FRecuperateur->GetDocumentDefauts(defauts)) FDocumentDefauts = defauts;
  }
  // A node found here belongs to the defaults, and changing it does not alter what Sauver writes;
  // ADepuisDefauts lets the caller know.
  if (TNoeudXml element = FilsNomme(FDocumentDefauts.ElementDocument(), ATag)) {
    AElement = element;
    AVersion = VersionSection(element);
    ADepuisDefauts = true;
    return true;
  }
  return false;
}

void TPersistanceParametresApplicatif::ObtenirElement(std::string_view ATag, int32_t AVersion,
                                                      TNoeudXml& AElement, bool ARecreer) {
  TNoeudXml racine = FDocument.ElementDocument();
  AElement = FilsNomme(racine, ATag);
  if (AElement && ARecreer) {
    racine.RetirerFils(AElement);
    AElement = {};
  }
  if (!AElement) {
    AElement = racine.CreerElement(ATag);
    racine.AjouterFils(AElement);
  }
  // 0 means that no version is given: the attribute an existing section carries is left alone.
  if (AVersion != 0) AElement.SetAttribut("VERSION", std::to_string(AVersion));
}

void TPersistanceParametresApplicatif::GetVersion(TypeVersion& AVersion) {
  AVersion = TypeVersion();
  const std::string texte = FDocument.ElementDocument().Attribut("VERSION");
  std::istringstream parties(texte);
  std::string partie;
  // "3.1.7" gives 3, 1, 7 and an empty attribute gives an empty version. "3..1" or "3.x" throws,
  // with the 3 already in AVersion.
  while (std::getline(parties, partie, '.')) {
    int valeur = 0;
    const auto [fin, erreur] =
        std::from_chars(partie.data(), partie.data() + partie.size(), valeur);
    if (erreur != std::errc() || fin != partie.data() + partie.size() || partie.empty())
      throw EConvertError("'" + partie + "' n'est pas une valeur entière correcte");
    AVersion.Numeros.push_back(static_cast<uint8_t>(valeur));
  }
}

void TPersistanceParametresApplicatif::Reinitialiser() {
  DocumentVide();
  // Must be cleared before Sauver, which would otherwise refuse; the empty document then replaces
  // even a file that could not be read. A failed save is told only by CompteRendu.
  FLectureImpossible = false;
  Sauver();
}

TRef<IPersistanceParametresApplicatif> PersistanceParametresApplicatif() {
  return TSingletonDictionnaireExtensions::Extension<IPersistanceParametresApplicatif>();
}

}  // namespace calvane
