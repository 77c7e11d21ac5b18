/*
 * Answers questions about single files and builds or cleans their names, with disk access left to
 * the arborescence functions. Failures are told in two ways: SameFile and
 * VerifierExistenceFichierEx raise EFichierInaccessible with a message from the resource strings,
 * while the date and name lookups answer 0 or an empty string that the caller must test.
 * TListeFichiers also frees here the streams it owns.
 */
#include "foundation/chemins/QSFile.h"

#include <cmath>

#include "foundation/chemins/QSPath.h"
#include "foundation/objet/QSFactoryGUID.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/temps/CustomTime.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Utf16.h"
#include "platform/fichiers/Arborescence.h"
#include "platform/texte/Casse.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSServiceUNC{
    "QSFile_SServiceUNC", 61791,
    "Le dossier réseau sur lequel la base est enregistrée n'est pas accessible par le compte "
    "système sur lequel le service Windows est installé.\r\nPour l'ouvrir, copiez la base dans "
    "un dossier accessible par le compte administrateur."};
constexpr TChaineRessource kSInexistant{"QSFile_SInexistant", 61792,
                                        "Le fichier %s est inexistant ou inaccessible"};

// Indexed by the power of 1024 found in TailleEnChaine, so the order must follow the sizes.
constexpr const char* kUnites[] = {"o.", " Ko", " Mo", " Go", " To"};

bool EstFichierOuDossier(const std::string& APath) {
  return arborescence::Existe(APath);
}

}  // namespace

bool TFile::Delete(const std::string& APath) {
  return arborescence::Supprimer(APath);
}

bool TFile::Exists(const std::string& APath) {
  return arborescence::EstFichier(APath);
}

bool TFile::SameFile(const std::string& APath1, const std::string& APath2) {
  bool lisibles = false;
  const bool memes = arborescence::MemeContenu(APath1, APath2, lisibles);
  // A false comparison also comes back when a file could not be read, so this flag must be tested
  // before the answer is used. The message names APath2 if APath1 is a file, otherwise APath1,
  // even when both are absent.
  if (!lisibles)
    throw EFichierInaccessible(Formater(ChaineRessource(kSInexistant),
                                        {arborescence::EstFichier(APath1) ? APath2 : APath1}));
  return memes;
}

int64_t TFile::GetSize(const std::string& APath) {
  return arborescence::Taille(APath);
}

std::string TFile::TailleEnChaine(int64_t ATaille, const TParametresFormat& AParametres) {
  // Adding 1 before negating avoids overflow on the lowest 64-bit value, which has no positive
  // counterpart.
  const uint64_t grandeur =
      ATaille < 0 ? static_cast<uint64_t>(-(ATaille + 1)) + 1 : static_cast<uint64_t>(ATaille);
  int32_t unite = 0;
  // Tries the largest unit first and stops at the first that leaves at least 1. Sizes beyond 1024
  // To stay in To.
  for (int32_t i = 4; i > 0; --i)
    if ((grandeur >> (10 * i)) != 0) {
      unite = i;
      break;
    }
  const double valeur = static_cast<double>(ATaille) / std::pow(1024.0, unite);
  const double absolue = std::fabs(valeur);
  // Keeps about three significant digits: 1536 is 1.5 Ko and shows two decimals, 15 Ko shows one
  // and 150 Ko none. The sign plays no part in the choice.
  const char* modele = absolue >= 100 ? "%.0f" : absolue >= 10 ? "%.1f" : "%.2f";
  return Formater(AParametres, modele, {valeur}) + kUnites[unite];
}

std::string TFile::ReplaceIllegalChars(const std::string& APath, const std::string& AReplaceTo,
                                       const std::string& AExtraIllegal) {
  static const std::u16string kInterdits = u"\\/:*?\"<>|";
  // Works on UTF-16 units so that an accented letter is compared whole and not byte by byte. The
  // replacement is not scanned again, and an empty one simply removes the character.
  const std::u16string autres = Utf8VersUtf16(AExtraIllegal);
  const std::u16string chemin = Utf8VersUtf16(APath);
  std::u16string resultat;
  const std::u16string remplacement = Utf8VersUtf16(AReplaceTo);
  for (char16_t c : chemin) {
    if (kInterdits.find(c) != std::u16string::npos || autres.find(c) != std::u16string::npos)
      resultat += remplacement;
    else
      resultat += c;
  }
  return Utf16VersUtf8(resultat);
}

bool TFile::DroitReelDEcrireDansRepertoire(const std::string& APathRep) {
  // Tries a real write instead of reading permissions. The fresh GUID keeps the trial name from
  // meeting an existing entry.
  return arborescence::CreerEtSupprimer(TPath::Make(APathRep, TQSFactoryGUID::CreateGUID()));
}

void TFile::VerifierExistenceFichierEx(const std::string& ANomFichier, bool AEstServiceWindows) {
  if (Exists(ANomFichier)) return;
  // The network message applies only when a service meets a UNC path; elsewhere the plain message
  // names the file.
  if (EstCheminUNC(ANomFichier) && AEstServiceWindows)
    throw EFichierInaccessible(ChaineRessource(kSServiceUNC));
  throw EFichierInaccessible(Formater(ChaineRessource(kSInexistant), {ANomFichier}));
}

TDateTime TFile::CreationTime(const std::string& APath) {
  arborescence::TDatesFichier dates;
  // 0 stands for a missing entry as well as for dates that could not be read.
  if (!EstFichierOuDossier(APath) || !arborescence::Dates(APath, dates)) return 0;
  return TUtilitaireDateTime::DepuisSecondesUnix(dates.Creation);
}

TDateTime TFile::LastWriteTime(const std::string& APath) {
  arborescence::TDatesFichier dates;
  if (!EstFichierOuDossier(APath) || !arborescence::Dates(APath, dates)) return 0;
  return TUtilitaireDateTime::DepuisSecondesUnix(dates.Ecriture);
}

std::string TFile::ExactFileCase(const std::string& APath) {
  const size_t separateur = APath.find_last_of("\\/");
  const std::string nom = separateur == std::string::npos ? APath : APath.substr(separateur + 1);
  if (nom.empty()) return {};
  std::string dossier =
      separateur == std::string::npos ? std::string(".") : APath.substr(0, separateur + 1);
  dossier = arborescence::Absolu(dossier);
  const std::string cherche = EnMinuscules(nom);
  // Only the last part of the path gets its case from the disk; the folder part keeps the
  // caller's. If two entries differ by case alone, the first listed wins.
  for (const arborescence::TEntree& entree : arborescence::Entrees(dossier))
    if (EnMinuscules(entree.Nom) == cherche) return TPath::Make(dossier, entree.Nom);
  return {};
}

std::string TFile::ExpandName(const std::string& APath) {
  // Only a bare name is made absolute. A relative path with a separator, such as "a/b", comes back
  // unchanged.
  if (APath.find_first_of("\\/") != std::string::npos || TPath::AUnePartieLecteur(APath))
    return APath;
  return arborescence::Absolu(APath);
}

std::string TFile::NomFichierTemporaire(const std::string& APathRep, const std::string& APrefixe,
                                        const std::string& AExtension) {
  const std::string dossier = APathRep.empty() ? TPath::RepertoireTemporaire() : APathRep;
  std::string nom = arborescence::CreerFichierUnique(dossier, APrefixe);
  if (nom.empty() || AExtension.empty()) return nom;
  // The unique file was made under the name without extension, so it is removed before another
  // name is answered. With an extension the caller must create the file; without one it already
  // exists.
  arborescence::Supprimer(nom);
  const std::string extension = AExtension.starts_with('.') ? AExtension : "." + AExtension;
  return nom + extension;
}

TListeFichiers::~TListeFichiers() {
  // Streams not marked as owned belong to someone else and must outlive this list without being
  // freed by it.
  for (TypeItemListeFichier& item : FItems)
    if (item.Proprietaire) delete item.Stream;
}

}  // namespace calvane
