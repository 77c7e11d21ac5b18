/*
 * Both shortages are imposed inside a forked child, so the calling process keeps its own limits
 * and mounts. The public functions differ only in the body they hand to ExecuterDansEnfant, which
 * carries the resulting text back through a pipe. In each body APreparer comes before the
 * shortage, because it may need the very resource that is then used up, and AAction comes last.
 */
#include "platform/essai/EnfantContraint.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

namespace calvane {

namespace {

// A pipe may take only part of the text, so writing goes on from where it stopped. An error other
// than an interruption ends it silently, and the parent then gets a shorter text.
void EcrireTout(int ADescripteur, const std::string& ATexte) {
  size_t ecrits = 0;
  while (ecrits < ATexte.size()) {
    const ssize_t n = ::write(ADescripteur, ATexte.data() + ecrits, ATexte.size() - ecrits);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    ecrits += static_cast<size_t>(n);
  }
}

std::string ExecuterDansEnfant(const std::function<std::string()>& AEnfant) {
  int tube[2];
  // The pipe exists before the child uses up its descriptors, so the answer can still be sent from
  // a full table.
  if (::pipe2(tube, O_CLOEXEC) != 0) return std::string("tube refusé : ") + std::strerror(errno);
  const pid_t enfant = ::fork();
  if (enfant < 0) {
    ::close(tube[0]);
    ::close(tube[1]);
    return std::string("fork refusé : ") + std::strerror(errno);
  }
  if (enfant == 0) {
    ::close(tube[0]);
    std::string texte;
    // An exception must not climb out of here: the child would go on running the parent's code
    // above this call.
    try {
      texte = AEnfant();
    } catch (const std::exception& e) {
      texte = std::string("exception dans l'enfant : ") + e.what();
    } catch (...) {
      texte = "exception dans l'enfant";
    }
    EcrireTout(tube[1], texte);
    ::_exit(0);
  }
  ::close(tube[1]);
  std::string texte;
  char tampon[4096];
  // Reading ends once the child's end of the pipe is closed, and comes before waitpid: a text
  // larger than the pipe would otherwise block the child while the parent waited for it.
  for (;;) {
    const ssize_t n = ::read(tube[0], tampon, sizeof(tampon));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    texte.append(tampon, static_cast<size_t>(n));
  }
  ::close(tube[0]);
  int statut = 0;
  while (::waitpid(enfant, &statut, 0) < 0 && errno == EINTR) {
  }
  // The raw status is shown: 9 for a child killed by signal 9, 256 for an exit code of 1.
  if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0)
    texte += " (enfant terminé, statut " + std::to_string(statut) + ")";
  return texte;
}

bool EcrireFichierProc(const char* ANom, const std::string& ATexte) {
  std::ofstream flux(ANom);
  flux << ATexte;
  // Closing flushes the text, so a write refused by the kernel shows in the stream's state before
  // it is tested.
  flux.close();
  return static_cast<bool>(flux);
}

// Root may mount in a mount namespace of its own; another user first takes a user namespace
// where it is root.
bool EntrerEspaceMontage() {
  if (::geteuid() == 0) return ::unshare(CLONE_NEWNS) == 0;
  // Read before unshare, since in a new namespace without mappings these calls no longer give the
  // real ids.
  const uid_t utilisateur = ::geteuid();
  const gid_t groupe = ::getegid();
  if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
  // The kernel wants setgroups denied before an ordinary user may write gid_map. "0 1000 1" maps
  // one id: root inside is user 1000 outside.
  return EcrireFichierProc("/proc/self/setgroups", "deny") &&
         EcrireFichierProc("/proc/self/uid_map", "0 " + std::to_string(utilisateur) + " 1") &&
         EcrireFichierProc("/proc/self/gid_map", "0 " + std::to_string(groupe) + " 1");
}

}  // namespace

std::string ExecuterAvecDescripteursLibres(int ALibres, const std::function<void()>& APreparer,
                                           const std::function<std::string()>& AAction) {
  return ExecuterDansEnfant([&]() -> std::string {
    APreparer();
    rlimit limite{};
    if (::getrlimit(RLIMIT_NOFILE, &limite) != 0) return "getrlimit refusé";
    // A small table fills at once.
    limite.rlim_cur = std::min<rlim_t>(limite.rlim_cur, 256);
    if (::setrlimit(RLIMIT_NOFILE, &limite) != 0) return "setrlimit refusé";
    std::vector<int> pris;
    for (;;) {
      const int descripteur = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
      if (descripteur < 0) break;
      pris.push_back(descripteur);
    }
    // errno still comes from the open that ended the loop; a limit other than the process's own
    // table would make the count below meaningless.
    if (errno != EMFILE) return std::string("table non remplie : ") + std::strerror(errno);
    if (pris.size() < static_cast<size_t>(ALibres)) return "table trop petite";
    // With ALibres at 3, three opens succeed and the fourth fails; the other descriptors stay open
    // until the child exits.
    for (int i = 0; i < ALibres; ++i) {
      ::close(pris.back());
      pris.pop_back();
    }
    return AAction();
  });
}

std::string ExecuterSurDisquePlein(const std::string& ADossier,
                                   const std::function<void()>& APreparer,
                                   const std::function<std::string()>& AAction,
                                   TypeDisquePlein AQuoi) {
  return ExecuterDansEnfant([&]() -> std::string {
    // Nothing mounted here may show outside the child.
    if (!EntrerEspaceMontage() ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("calvane-essai", ADossier.c_str(), "tmpfs", 0, "size=1m,nr_inodes=64") != 0)
      return "";
    APreparer();
    // Every byte taken first, then every inode.
    const std::string remplissage = ADossier + "/.plein";
    const int plein = ::open(remplissage.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (plein < 0) return std::string("disque non rempli : ") + std::strerror(errno);
    const std::string bloc(65536, 'p');
    // A refused write halves the block, from 65536 down to 1 and then 0, so the loop ends only
    // when not even one byte fits.
    for (size_t taille = bloc.size(); taille > 0;) {
      if (::write(plein, bloc.data(), taille) < 0) {
        if (errno != ENOSPC) return std::string("disque non rempli : ") + std::strerror(errno);
        taille /= 2;
      }
    }
    ::close(plein);
    // Empty files take an inode each but no data, so they can still be created on a disk whose
    // bytes are gone.
    for (int rang = 0; AQuoi == TypeDisquePlein::OctetsEtInodes; ++rang) {
      const std::string nom = ADossier + "/.plein-" + std::to_string(rang);
      const int descripteur = ::open(nom.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      if (descripteur >= 0) {
        ::close(descripteur);
        continue;
      }
      if (errno == ENOSPC) break;
      return std::string("disque non rempli : ") + std::strerror(errno);
    }
    return AAction();
  });
}

}  // namespace calvane
