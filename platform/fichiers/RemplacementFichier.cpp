/*
 * Supplies the steps for replacing a file: EcrireFichierSynchronise writes and syncs a new file,
 * then RenommerSurFichier puts it over the target. That order matters, since a rename made before
 * the sync could survive a crash that loses the bytes. Source and target must lie on one file
 * system, as a rename does not cross to another.
 */
#include "platform/fichiers/RemplacementFichier.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace calvane {

namespace {

// Reads errno when called, so nothing that may change it can come between the failure and this
// call.
[[noreturn]] void LeverRemplacementFichier(const std::string& AQuoi) {
  throw std::system_error(errno, std::generic_category(), AQuoi);
}

}  // namespace

void EcrireFichierSynchronise(const std::string& ANomFichier, std::string_view AOctets) {
  // O_EXCL refuses an existing file, so the removal after a failed write concerns a file this call
  // created.
  const int descripteur =
      ::open(ANomFichier.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (descripteur < 0) LeverRemplacementFichier(ANomFichier);
  size_t ecrits = 0;
  int erreur = 0;
  while (erreur == 0 && ecrits < AOctets.size()) {
    const ssize_t n = ::write(descripteur, AOctets.data() + ecrits, AOctets.size() - ecrits);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0)
      erreur = errno;
    else if (n == 0)
      erreur = EIO;
    else
      ecrits += static_cast<size_t>(n);
  }
  if (erreur == 0 && ::fsync(descripteur) != 0) erreur = errno;
  // The descriptor is closed even after an error, and the first error is the one kept.
  if (::close(descripteur) != 0 && erreur == 0) erreur = errno;
  if (erreur != 0) {
    ::unlink(ANomFichier.c_str());
    // unlink may have changed errno, which the exception is built from.
    errno = erreur;
    LeverRemplacementFichier(ANomFichier);
  }
}

void RenommerSurFichier(const std::string& ASource, const std::string& ACible) {
  if (::rename(ASource.c_str(), ACible.c_str()) != 0) LeverRemplacementFichier(ACible);
  std::string dossier = std::filesystem::path(ACible).parent_path().string();
  if (dossier.empty()) dossier = ".";
  // The new name is recorded in the folder, so the folder is what gets synced. Failures from here
  // on are not raised, because the target already has its new content.
  const int descripteur = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descripteur < 0) return;  // the rename itself is done
  ::fsync(descripteur);
  ::close(descripteur);
}

bool RenommerSansRemplacer(const std::string& ASource, const std::string& ACible) {
  if (::renameat2(AT_FDCWD, ASource.c_str(), AT_FDCWD, ACible.c_str(), RENAME_NOREPLACE) == 0)
    return true;
  // These two codes mean the flag is not supported; any other, such as EEXIST for a target already
  // there, is a final refusal.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system that cannot refuse the replacement in the rename itself: a second name
  // made by link is refused when the target exists, and the first name is then dropped.
  if (::link(ASource.c_str(), ACible.c_str()) != 0) return false;
  ::unlink(ASource.c_str());
  return true;
}

}  // namespace calvane
