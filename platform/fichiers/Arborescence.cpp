/*
 * Wraps std::filesystem and a few POSIX calls so that callers get plain values instead of
 * exceptions. The functions share no state and each asks the file system afresh, so an answer may
 * be out of date by the time the caller acts on it. The overloads taking an error code are used
 * throughout, because the others throw.
 */
#include "platform/fichiers/Arborescence.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace calvane::arborescence {

namespace fs = std::filesystem;

bool Existe(const std::string& AChemin) {
  std::error_code code;
  return !AChemin.empty() && fs::exists(AChemin, code);
}

// True for whatever exists and is not a folder, devices and sockets included.
bool EstFichier(const std::string& AChemin) {
  std::error_code code;
  return !AChemin.empty() && fs::exists(AChemin, code) && !fs::is_directory(AChemin, code);
}

bool EstDossier(const std::string& AChemin) {
  std::error_code code;
  return !AChemin.empty() && fs::is_directory(AChemin, code);
}

std::vector<TEntree> Entrees(const std::string& ADossier) {
  std::vector<TEntree> entrees;
  std::error_code code;
  // increment(code) replaces ++, which would throw. An error ends the listing, and the entries
  // read so far are returned.
  for (fs::directory_iterator i(ADossier, code), fin; !code && i != fin; i.increment(code)) {
    // A separate code: an entry whose kind cannot be read is listed as not a folder, without
    // ending the loop.
    std::error_code genre;
    entrees.push_back({i->path().filename().string(), i->is_directory(genre)});
  }
  return entrees;
}

bool CreerDossiers(const std::string& AChemin) {
  if (AChemin.empty()) return false;
  std::error_code code;
  fs::create_directories(AChemin, code);
  // create_directories answers false for a folder that was already there, so the result comes from
  // looking again.
  return fs::is_directory(AChemin, code);
}

bool CopierSansEcraser(const std::string& ASource, const std::string& ADestination) {
  std::error_code code;
  // With skip_existing, a destination already present gives false without an error: the caller
  // cannot tell it from a failed copy.
  return fs::copy_file(ASource, ADestination, fs::copy_options::skip_existing, code) && !code;
}

bool Supprimer(const std::string& AChemin) {
  std::error_code code;
  return fs::remove(AChemin, code) && !code;
}

int64_t Taille(const std::string& AChemin) {
  std::error_code code;
  const auto taille = fs::file_size(AChemin, code);
  return code ? 0 : static_cast<int64_t>(taille);
}

bool MemeContenu(const std::string& AChemin1, const std::string& AChemin2, bool& ALisibles) {
  std::ifstream premier(AChemin1, std::ios::binary), second(AChemin2, std::ios::binary);
  ALisibles = premier.is_open() && second.is_open();
  if (!ALisibles) return false;
  if (Taille(AChemin1) != Taille(AChemin2)) return false;
  char a[8192], b[8192];
  // The last, short read sets the end state but gcount still counts its bytes. For 10000 bytes the
  // blocks are 8192 then 1808, both compared before the loop ends.
  while (premier && second) {
    premier.read(a, sizeof a);
    second.read(b, sizeof b);
    if (premier.gcount() != second.gcount()) return false;
    if (!std::equal(a, a + premier.gcount(), b)) return false;
  }
  return true;
}

std::string Absolu(const std::string& AChemin) {
  std::error_code code;
  const fs::path absolu = fs::absolute(AChemin, code);
  // The cleaning works on the text alone: /a/./b/../c becomes /a/c, even if b is a link to
  // elsewhere.
  return code ? AChemin : absolu.lexically_normal().string();
}

std::string DossierTemporaire() {
  std::error_code code;
  const fs::path dossier = fs::temp_directory_path(code);
  return code ? std::string("/tmp") : dossier.string();
}

std::string CheminProgramme() {
  std::error_code code;
  const fs::path chemin = fs::read_symlink("/proc/self/exe", code);
  return code ? std::string() : chemin.string();
}

// AChemin must be a free name: a file already there would be emptied, then deleted.
bool CreerEtSupprimer(const std::string& AChemin) {
  {
    std::ofstream fichier(AChemin, std::ios::binary | std::ios::trunc);
    if (!fichier.is_open()) return false;
    // Closed before the test, so that an error showing only at closing is seen too.
    fichier.close();
    if (fichier.fail()) return false;
  }
  return Supprimer(AChemin);
}

bool Dates(const std::string& AChemin, TDatesFichier& ADates) {
  struct statx infos {};
  if (statx(AT_FDCWD, AChemin.c_str(), 0, STATX_BTIME | STATX_MTIME | STATX_CTIME, &infos) != 0)
    return false;
  auto secondes = [](const struct statx_timestamp& AHorodatage) {
    return static_cast<double>(AHorodatage.tv_sec) + AHorodatage.tv_nsec / 1e9;
  };
  // The mask tells which fields were really filled in; the birth time is missing on some file
  // systems.
  ADates.Creation =
      (infos.stx_mask & STATX_BTIME) ? secondes(infos.stx_btime) : secondes(infos.stx_ctime);
  ADates.Ecriture = secondes(infos.stx_mtime);
  return true;
}

bool FixerLectureSeule(const std::string& AChemin, bool ALectureSeule) {
  struct stat infos {};
  if (stat(AChemin.c_str(), &infos) != 0) return false;
  // Keeps the permission and special bits and drops the file type held in the same field.
  mode_t mode = infos.st_mode & 07777;
  // For example 0664 becomes 0444, and giving the right back makes it 0644: the group's write
  // right does not return.
  mode = ALectureSeule ? mode & ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH) : mode | S_IWUSR;
  return chmod(AChemin.c_str(), mode) == 0;
}

std::string CreerFichierUnique(const std::string& ADossier, const std::string& APrefixe) {
  // A slash in the prefix would place the file in another folder than ADossier.
  if (APrefixe.find('/') != std::string::npos) return {};
  std::string modele = (fs::path(ADossier) / (APrefixe + "XXXXXX")).string();
  // mkstemp picks the name and creates the file in one step, so two callers cannot get the same
  // one. It writes the chosen characters into modele, which then holds the result.
  const int descripteur = mkstemp(modele.data());
  if (descripteur < 0) return {};
  close(descripteur);
  return modele;
}

}  // namespace calvane::arborescence
