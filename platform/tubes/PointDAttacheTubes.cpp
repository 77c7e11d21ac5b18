/*
 * Builds both ends of the local channels over Unix sockets, and the file path where they meet.
 * Each end point computes its path once, in its constructor, with CheminSocketTube; the server
 * then checks the run folder, binds and listens there, while the client connects to the same path.
 * Both ends are driven alike: Ouvrir, then a wait on the descriptor of EvenementConnexion, then
 * AccepterConnexion, which hands a connected non-blocking socket to the caller, who later returns
 * it through FermerCanal. When Ouvrir fails, FEtape keeps the step it had reached, for EtapeEchec.
 */
#include "platform/tubes/PointDAttacheTubes.h"

#include <fcntl.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/crypto/HacheurCrypto.h"

namespace calvane {

namespace {

std::string DossierExecution() {
  // A variable set to an empty text counts as unset and the next choice is tried. The environment
  // is read again on each call, whereas an end point keeps the path computed when it was built.
  if (const char* dossier = std::getenv("CALVANE_RUN_DIR"); dossier && *dossier) return dossier;
  if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg)
    return std::string(xdg) + "/calvane";
  return "/tmp/calvane-" + std::to_string(geteuid());
}

// The address of a socket path. A path longer than a socket address holds is reached through
// the run folder opened on a descriptor ("/proc/self/fd/<n>/<file>"): the socket stays in the
// private folder, whose rights still guard it, whatever the folder's length. The descriptor
// is held until the address has been used.
class TAdresseSocket {
 public:
  TAdresseSocket() = default;
  // Two copies would close the same descriptor twice.
  TAdresseSocket(const TAdresseSocket&) = delete;
  TAdresseSocket& operator=(const TAdresseSocket&) = delete;
  ~TAdresseSocket() {
    if (FDossier >= 0) ::close(FDossier);
  }

  // Answers 0 or an errno code.
  int Preparer(const std::string& AChemin) {
    std::memset(&FAdresse, 0, sizeof(FAdresse));
    FAdresse.sun_family = AF_UNIX;
    std::string chemin = AChemin;
    // The comparison is >= because one byte must remain for the final zero, already in place
    // thanks to the memset. File names from CheminSocketTube have at most 70 characters (48 + '-'
    // + 16 + ".sock"), so with descriptor 7 the short form takes 14 + 1 + 71 = 86 bytes, below the
    // 108 of a Linux socket address.
    if (chemin.size() >= sizeof(FAdresse.sun_path)) {
      const size_t barre = chemin.rfind('/');
      // With no slash, or only the leading one, there is no folder part to open.
      if (barre == std::string::npos || barre == 0) return ENAMETOOLONG;
      // O_PATH gives a handle that only serves to resolve names, so no right to list the folder is
      // needed.
      FDossier = ::open(chemin.substr(0, barre).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
      if (FDossier < 0) return errno;
      chemin = "/proc/self/fd/" + std::to_string(FDossier) + chemin.substr(barre);
      if (chemin.size() >= sizeof(FAdresse.sun_path)) return ENAMETOOLONG;
    }
    std::memcpy(FAdresse.sun_path, chemin.data(), chemin.size());
    return 0;
  }

  const sockaddr* Adresse() const { return reinterpret_cast<const sockaddr*>(&FAdresse); }
  static constexpr socklen_t Taille() { return sizeof(sockaddr_un); }

 private:
  sockaddr_un FAdresse{};
  int FDossier = -1;
};

// The words of a failed step over a path, as the end points tell them.
std::string Etape(const char* AEtape, const std::string& AChemin) {
  return std::string(AEtape) + " « " + AChemin + " »";
}

int TypeSocket(TypeModeCanal AMode) {
  return AMode == TypeModeCanal::Messages ? SOCK_SEQPACKET : SOCK_STREAM;
}

void FermerDescripteur(int& ADescripteur) {
  if (ADescripteur >= 0) ::close(ADescripteur);
  ADescripteur = -1;
}

class TPointDAttacheServeur : public TPointDAttacheTubes {
 public:
  TPointDAttacheServeur(std::string_view ANom, uint32_t AUtilisateur, TypeModeCanal AMode)
      : FChemin(CheminSocketTube(ANom)), FUtilisateur(AUtilisateur), FMode(AMode) {}
  ~TPointDAttacheServeur() override { Fermer(); }

  int Ouvrir() override {
    if (FEcoute >= 0) return 0;
    FEtape.clear();
    if (int code = PreparerDossierExecution()) {
      FEtape = Etape("dossier d'exécution", DossierExecution());
      return code;
    }
    TAdresseSocket adresse;
    if (int code = adresse.Preparer(FChemin)) {
      FEtape = Etape("adresse de la socket", FChemin);
      return code;
    }
    // Set before the call, so that the early return already has its text; it is cleared once
    // everything has succeeded.
    FEtape = Etape("création de la socket", FChemin);
    const int sock = ::socket(AF_UNIX, TypeSocket(FMode) | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (sock < 0) return errno;
    // A socket left by a program that ended is replaced; one that still answers, or
    // that answers as another kind of socket, is not.
    struct stat etat;
    // lstat examines the entry itself: a symbolic link is refused as a file of another kind
    // instead of being followed.
    if (::lstat(FChemin.c_str(), &etat) == 0) {
      if (!S_ISSOCK(etat.st_mode)) {
        ::close(sock);
        FEtape = Etape("un fichier autre qu'une socket occupe", FChemin);
        return EEXIST;
      }
      const int essai = ::socket(AF_UNIX, TypeSocket(FMode) | SOCK_CLOEXEC, 0);
      // Doubt counts as a live server, even when the trial socket cannot be created. Only
      // ECONNREFUSED (a file with nobody listening) and ENOENT (the file vanished meanwhile) allow
      // the replacement; a server of the other mode answers EPROTOTYPE and so keeps its file.
      bool vivant = true;
      if (essai >= 0) {
        vivant = ::connect(essai, adresse.Adresse(), adresse.Taille()) == 0 ||
                 (errno != ECONNREFUSED && errno != ENOENT);
        ::close(essai);
      }
      if (vivant) {
        ::close(sock);
        FEtape = Etape("un autre serveur écoute déjà sur", FChemin);
        return kErreurPremiereInstance;
      }
      ::unlink(FChemin.c_str());
    }
    // bind creates the file with the rights the mask leaves: 0777 without 0177 gives 0600. The
    // mask belongs to the whole process, hence its return to the former value right after.
    const mode_t masque = ::umask(0177);
    const int lie = ::bind(sock, adresse.Adresse(), adresse.Taille());
    ::umask(masque);
    if (lie != 0 || ::listen(sock, 16) != 0) {
      // Saved before close can overwrite it. listen is not tried after a failed bind, so lie tells
      // which of the two calls the code comes from.
      const int code = errno;
      ::close(sock);
      FEtape = Etape(lie != 0 ? "liaison de la socket" : "écoute sur la socket", FChemin);
      return code;
    }
    FEcoute = sock;
    FEtape.clear();
    return 0;
  }

  std::string EtapeEchec() const override { return FEtape; }

  int Terminer() override { return Fermer(); }
  int EvenementConnexion() override { return FEcoute; }

  int Fermer() override {
    // An end point that never listened must not touch the path: a server refused with
    // kErreurPremiereInstance leaves FEcoute at -1, so its destructor does not unlink the socket
    // of the live one.
    if (FEcoute < 0) return 0;
    FermerDescripteur(FEcoute);
    if (::unlink(FChemin.c_str()) != 0 && errno != ENOENT) return errno;
    return 0;
  }

  int AccepterConnexion(TypeCanal& ACanal) override {
    ACanal = kCanalAucun;
    // An accepted socket does not inherit the flags of the listening one on Linux, so they are
    // asked for again here.
    const int sock = ::accept4(FEcoute, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (sock < 0) return errno;
    // The kernel supplies these credentials, not the peer's messages. ACanal is filled only after
    // the user id matched, so a refused caller leaves it at kCanalAucun.
    ucred identite{};
    socklen_t taille = sizeof(identite);
    if (::getsockopt(sock, SOL_SOCKET, SO_PEERCRED, &identite, &taille) != 0 ||
        identite.uid != FUtilisateur) {
      ::close(sock);
      return EACCES;
    }
    ACanal = static_cast<TypeCanal>(sock);
    return 0;
  }

  int FermerCanal(TypeCanal ACanal) override {
    if (ACanal == kCanalAucun) return 0;
    return ::close(static_cast<int>(ACanal)) == 0 ? 0 : errno;
  }

  bool ModeMessage() const override { return FMode == TypeModeCanal::Messages; }

 private:
  std::string FChemin;
  uint32_t FUtilisateur;
  TypeModeCanal FMode;
  int FEcoute = -1;
  std::string FEtape;
};

class TPointDAttacheClient : public TPointDAttacheTubes {
 public:
  TPointDAttacheClient(std::string_view ANom, TypeModeCanal AMode)
      : FChemin(CheminSocketTube(ANom)), FMode(AMode) {}
  ~TPointDAttacheClient() override { Fermer(); }

  int Ouvrir() override {
    // Drops a previous connection that was not handed over yet, so that its descriptors are not
    // lost.
    Fermer();
    TAdresseSocket adresse;
    if (int code = adresse.Preparer(FChemin)) {
      FEtape = Etape("adresse de la socket", FChemin);
      return code;
    }
    FEtape = Etape("création de la socket", FChemin);
    const int sock = ::socket(AF_UNIX, TypeSocket(FMode) | SOCK_CLOEXEC, 0);
    if (sock < 0) return errno;
    // The connection is made in blocking mode, so its outcome is known here; the socket becomes
    // non-blocking only afterwards, for the polling loop.
    const bool connecte = ::connect(sock, adresse.Adresse(), adresse.Taille()) == 0;
    if (!connecte || ::fcntl(sock, F_SETFL, O_NONBLOCK) != 0) {
      const int code = errno;
      ::close(sock);
      FEtape = Etape(connecte ? "réglage de la socket" : "connexion à la socket", FChemin);
      return code;
    }
    // The counter starts at 1, so the descriptor is readable at once: a polling loop sees the
    // connection already made as if it were an incoming one.
    const int evenement = ::eventfd(1, EFD_CLOEXEC | EFD_NONBLOCK);
    if (evenement < 0) {
      const int code = errno;
      ::close(sock);
      return code;
    }
    FSocket = sock;
    FEvenement = evenement;
    FEtape.clear();
    return 0;
  }

  std::string EtapeEchec() const override { return FEtape; }

  int Terminer() override { return Fermer(); }
  int EvenementConnexion() override { return FEvenement; }

  int Fermer() override {
    FermerDescripteur(FEvenement);
    FermerDescripteur(FSocket);
    return 0;
  }

  int AccepterConnexion(TypeCanal& ACanal) override {
    ACanal = kCanalAucun;
    if (FSocket < 0) return EBADF;
    // Closing the event makes EvenementConnexion answer -1, so the channel is offered once.
    // FSocket is then reset because the caller now owns the socket: Fermer would otherwise close
    // it under a channel still in use.
    FermerDescripteur(FEvenement);
    ACanal = static_cast<TypeCanal>(FSocket);
    FSocket = -1;
    return 0;
  }

  int FermerCanal(TypeCanal ACanal) override {
    if (ACanal == kCanalAucun) return 0;
    return ::close(static_cast<int>(ACanal)) == 0 ? 0 : errno;
  }

  bool ModeMessage() const override { return FMode == TypeModeCanal::Messages; }

 private:
  std::string FChemin;
  TypeModeCanal FMode;
  int FSocket = -1;
  int FEvenement = -1;
  std::string FEtape;
};

}  // namespace

std::string CheminSocketTube(std::string_view ANomTube) {
  std::string_view nom = ANomTube;
  constexpr std::string_view kPrefixe = "\\\\.\\pipe\\";
  if (nom.substr(0, kPrefixe.size()) == kPrefixe) nom.remove_prefix(kPrefixe.size());
  std::string fichier;
  // The cut and the replacement work on bytes: "a/b" gives "a_b", and a two-byte UTF-8 letter
  // gives "__". Names made alike by this step are told apart by the digest.
  for (char c : nom.substr(0, 48)) {
    const bool garde = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '.' || c == '-' || c == '_';
    fichier += garde ? c : '_';
  }
  THacheurCrypto hacheur(TypeAlgorithmeHachage::SHA256);
  // The digest covers the name as received, prefix included. The same name with and without the
  // prefix therefore leads to two paths, and both ends must spell it identically.
  hacheur.Ajouter(ANomTube.data(), ANomTube.size());
  const std::vector<uint8_t> empreinte = hacheur.Empreinte();
  static constexpr char kChiffres[] = "0123456789abcdef";
  fichier += '-';
  // Eight bytes of the digest give 16 digits, high half first: 0xA7 is written "a7".
  for (size_t i = 0; i < 8; ++i) {
    fichier += kChiffres[empreinte[i] >> 4];
    fichier += kChiffres[empreinte[i] & 15];
  }
  return DossierExecution() + "/" + fichier + ".sock";
}

int PreparerDossierExecution() {
  const std::string dossier = DossierExecution();
  // Only the last folder of the path is created; a missing parent gives ENOENT. An existing entry
  // is accepted here and judged by the checks below.
  if (::mkdir(dossier.c_str(), 0700) != 0 && errno != EEXIST) return errno;
  struct stat etat;
  if (::lstat(dossier.c_str(), &etat) != 0) return errno;
  // A link fails the folder test because lstat does not follow it. Any right for the group or
  // others is enough to refuse: 0750 & 0077 leaves 0050, hence EPERM.
  if (!S_ISDIR(etat.st_mode) || etat.st_uid != ::geteuid() || (etat.st_mode & 0077) != 0)
    return EPERM;
  return 0;
}

std::string TexteEchecDossierExecution() {
  // Runs the real preparation, so asking for the text can create the folder.
  const int code = PreparerDossierExecution();
  if (code == 0) return {};
  char numero[16];
  std::snprintf(numero, sizeof(numero), "0x%08X", static_cast<unsigned>(code));
  const std::string raison = code == EPERM ? std::string("il doit être privé à l'utilisateur")
                                           : std::system_category().message(code);
  return "Dossier d'exécution « " + DossierExecution() + " » inutilisable (" + numero +
         ") : " + raison;
}

std::unique_ptr<TPointDAttacheTubes> CreerPointDAttacheServeurTubes(std::string_view ANomTube) {
  // Without an explicit user, only peers running under this process's effective user id are
  // accepted.
  return CreerPointDAttacheServeurTubes(ANomTube, ::geteuid());
}

std::unique_ptr<TPointDAttacheTubes> CreerPointDAttacheServeurTubes(std::string_view ANomTube,
                                                                    uint32_t AUtilisateurAutorise) {
  return CreerPointDAttacheServeurTubes(ANomTube, AUtilisateurAutorise, TypeModeCanal::Octets);
}

std::unique_ptr<TPointDAttacheTubes> CreerPointDAttacheServeurTubes(std::string_view ANomTube,
                                                                    uint32_t AUtilisateurAutorise,
                                                                    TypeModeCanal AMode) {
  return std::make_unique<TPointDAttacheServeur>(ANomTube, AUtilisateurAutorise, AMode);
}

std::unique_ptr<TPointDAttacheTubes> CreerPointDAttacheClientTube(std::string_view ANomTube,
                                                                  TypeModeCanal AMode) {
  return std::make_unique<TPointDAttacheClient>(ANomTube, AMode);
}

}  // namespace calvane
