/*
 * Walks folders to copy, delete, list, count or mark their entries, taking each listing from the
 * arborescence functions and recursing into sub-folders itself. Name filters go through
 * CorrespondMasque, while SearchFile compares exact names. Several walks pass over folders whose
 * name starts with ".", but deletion, SearchFile and SetReadOnly do not. Operations that stop at a
 * failure leave in place what was already done.
 */
#include "foundation/chemins/QSDirectory.h"

#include <cctype>

#include "foundation/chemins/QSFile.h"
#include "foundation/chemins/QSPath.h"
#include "platform/dossiers/Dossiers.h"
#include "platform/fichiers/Arborescence.h"

namespace calvane {

namespace {

// The casts matter because tolower is undefined for negative char values, which bytes of accented
// letters can be.
bool Egaux(char AGauche, char ADroite) {
  return std::tolower(static_cast<unsigned char>(AGauche)) ==
         std::tolower(static_cast<unsigned char>(ADroite));
}

// Iterative wildcard match: "*" any run, "?" one character.
bool Joker(std::string_view ANom, std::string_view AMasque) {
  // Only the last "*" needs remembering: on a mismatch it takes one more character and matching
  // resumes after it. For "abcb" against "*b", the first "b" matches too early, so the star grows
  // until it covers "abc".
  size_t n = 0, m = 0, etoile = std::string_view::npos, reprise = 0;
  while (n < ANom.size()) {
    if (m < AMasque.size() && (AMasque[m] == '?' || Egaux(AMasque[m], ANom[n]))) {
      ++n;
      ++m;
    } else if (m < AMasque.size() && AMasque[m] == '*') {
      etoile = m++;
      reprise = n;
    } else if (etoile != std::string_view::npos) {
      m = etoile + 1;
      n = ++reprise;
    } else {
      return false;
    }
  }
  while (m < AMasque.size() && AMasque[m] == '*') ++m;
  // What is left of the mask after trailing stars must be empty, otherwise the name was too short.
  return m == AMasque.size();
}

std::string Dans(const std::string& ADossier, const std::string& ANom) {
  return TPath::Make(ADossier, ANom);
}

}  // namespace

bool TDirectory::CorrespondMasque(const std::string& ANom, const std::string& AMasque) {
  // The special case is needed because Joker would demand a real dot and refuse a name such as
  // "README".
  return AMasque == "*.*" || Joker(ANom, AMasque);
}

bool TDirectory::CreateDirectory(const std::string& APath) {
  return arborescence::CreerDossiers(APath);
}

void TDirectory::CopyDirectory(const std::string& ADirectory, const std::string& APath,
                               const std::function<void(int32_t)>& AAvancer,
                               bool AAvecRecopieDesRepertoireVide) {
  for (const arborescence::TEntree& entree : arborescence::Entrees(ADirectory)) {
    if (!entree.Dossier) {
      // Made here rather than before the loop, so a source folder with nothing to copy does not
      // leave a destination folder behind.
      CreateDirectory(APath);
      arborescence::CopierSansEcraser(Dans(ADirectory, entree.Nom), Dans(APath, entree.Nom));
      if (AAvancer) AAvancer(1);
    } else if (!entree.Nom.starts_with('.')) {
      if (AAvecRecopieDesRepertoireVide) CreateDirectory(APath);
      CopyDirectory(Dans(ADirectory, entree.Nom), Dans(APath, entree.Nom), AAvancer,
                    AAvecRecopieDesRepertoireVide);
    }
  }
}

bool TDirectory::DeleteContent(const std::string& APath, const std::string& AFiltre) {
  for (const arborescence::TEntree& entree : arborescence::Entrees(APath)) {
    // The filter selects only at this level: a matching folder is emptied with "*.*" and then
    // removed itself. A false answer can therefore come after some entries are already gone.
    if (!CorrespondMasque(entree.Nom, AFiltre)) continue;
    const std::string chemin = Dans(APath, entree.Nom);
    if (entree.Dossier && !DeleteContent(chemin, "*.*")) return false;
    if (!arborescence::Supprimer(chemin)) return false;
  }
  return true;
}

bool TDirectory::Delete(const std::string& APath, bool ARecursive) {
  if (ARecursive && !DeleteContent(APath, "*.*")) return false;
  // The folder test keeps a plain file of that name from being removed. Without ARecursive the
  // content is not emptied first.
  return arborescence::EstDossier(APath) && arborescence::Supprimer(APath);
}

bool TDirectory::Exists(const std::string& APath) {
  return arborescence::EstDossier(APath);
}

std::vector<std::string> TDirectory::GetDirectories(const std::string& APath) {
  std::vector<std::string> noms;
  for (const arborescence::TEntree& entree : arborescence::Entrees(APath))
    if (entree.Dossier && !entree.Nom.starts_with('.')) noms.push_back(entree.Nom);
  return noms;
}

std::vector<std::string> TDirectory::GetFiles(const std::string& APath, const std::string& AMasque,
                                              bool AUniquementLesFichiers) {
  std::vector<std::string> noms;
  for (const arborescence::TEntree& entree : arborescence::Entrees(APath)) {
    if (!CorrespondMasque(entree.Nom, AMasque)) continue;
    // Names starting with "." are held back for folders only, so a file such as ".profil" is
    // listed.
    if (!entree.Dossier || (!AUniquementLesFichiers && !entree.Nom.starts_with('.')))
      noms.push_back(entree.Nom);
  }
  return noms;
}

std::vector<std::string> TDirectory::SearchFile(const std::string& APath,
                                                const std::string& ANameFile) {
  std::vector<std::string> trouves;
  for (const arborescence::TEntree& entree : arborescence::Entrees(APath)) {
    if (entree.Dossier) {
      // The separator is added because the path is joined by plain concatenation and the inner
      // call expects it at the end. It is taken from APath so that results keep the caller's
      // style.
      std::vector<std::string> dessous =
          SearchFile(APath + entree.Nom + TPath::SeparateurDe(APath), ANameFile);
      trouves.insert(trouves.end(), dessous.begin(), dessous.end());
    } else if (entree.Nom == ANameFile) {
      trouves.push_back(APath + entree.Nom);
      break;
    }
  }
  return trouves;
}

int32_t TDirectory::FilesCount(const std::string& APath) {
  int32_t nombre = 0;
  for (const arborescence::TEntree& entree : arborescence::Entrees(APath))
    if (!entree.Dossier) ++nombre;
  return nombre;
}

int32_t TDirectory::AllFilesCount(const std::string& ADirectory, const std::string& AFiltre,
                                  bool AAvecSousRepertoire) {
  int32_t nombre = 0;
  for (const arborescence::TEntree& entree : arborescence::Entrees(ADirectory)) {
    // The filter applies to folders too: with "*.txt" a sub-folder "docs" is not entered, whereas
    // "*.*" reaches everything not starting with ".".
    if (!CorrespondMasque(entree.Nom, AFiltre)) continue;
    if (!entree.Dossier)
      ++nombre;
    else if (AAvecSousRepertoire && !entree.Nom.starts_with('.'))
      nombre += AllFilesCount(Dans(ADirectory, entree.Nom), AFiltre, true);
  }
  return nombre;
}

std::string TDirectory::SpecialFolder(int32_t ACsidlDossier, uintptr_t) {
  switch (ACsidlDossier) {
    case 0x1A:
    case 0x1C:
      return DossierDonneesApplication();
    case 0x23:
      return DossierDonneesProgramme();
    default:
      return {};
  }
}

bool TDirectory::SetReadOnly(const std::string& APath, bool AReadOnly, const std::string& AFiltre) {
  for (const arborescence::TEntree& entree : arborescence::Entrees(APath)) {
    if (!CorrespondMasque(entree.Nom, AFiltre)) continue;
    const std::string chemin = Dans(APath, entree.Nom);
    // A folder is not marked itself, only the files below it. Its own name must match the filter,
    // but inside it every file is taken.
    if (entree.Dossier ? !SetReadOnly(chemin, AReadOnly, "*.*")
                       : !arborescence::FixerLectureSeule(chemin, AReadOnly))
      return false;
  }
  return true;
}

std::string TDirectory::DeleteDirectoryUnauthorizedChar(const std::string& ADirectoryName) {
  // Separators count as illegal too, so this takes a single folder name and not a path: "a/b"
  // becomes "a_b".
  return TFile::ReplaceIllegalChars(ADirectoryName, "_");
}

}  // namespace calvane
