#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace calvane {

// A channel: the descriptor of one connected socket. kCanalAucun names no
// particular channel (errors of the end point itself).
using TypeCanal = uint64_t;
inline constexpr TypeCanal kCanalAucun = UINT64_MAX;

// How a channel carries its bytes: a byte stream, or whole messages (a
// sequenced-packet socket: each write arrives as one read).
enum class TypeModeCanal : uint8_t { Octets, Messages };

// The code of a server end point that cannot open because another server,
// still alive, already listens on the same name (the first instance wins).
inline constexpr int kErreurPremiereInstance = 5;

// The socket path of a pipe name, inside the private run folder: the run folder
// is $CALVANE_RUN_DIR, else $XDG_RUNTIME_DIR/calvane, else /tmp/calvane-<uid>.
// The file name keeps the name's letters, digits, '.', '-' and '_' (others
// become '_') and ends with a digest of the whole name, so that two names never
// share a path.
std::string CheminSocketTube(std::string_view ANomTube);

// Creates the run folder when missing (mode 0700) and checks that it is a
// folder of this user that nobody else may enter. Answers 0 or an errno code.
int PreparerDossierExecution();
// Empty when the run folder is ready (PreparerDossierExecution succeeds); otherwise what is wrong
// with it, its path, the code and the system's text.
std::string TexteEchecDossierExecution();

// One end of the local channels between the two programs. Every operation that
// answers an int answers 0 or an errno code. Used by the communication thread
// only, once it runs.
class TPointDAttacheTubes {
 public:
  virtual ~TPointDAttacheTubes() = default;
  virtual int Ouvrir() = 0;
  virtual int Terminer() = 0;
  // The descriptor that becomes readable when a channel can be accepted; -1
  // when the end point does not listen.
  virtual int EvenementConnexion() = 0;
  // No further channel is accepted.
  virtual int Fermer() = 0;
  virtual int AccepterConnexion(TypeCanal& ACanal) = 0;
  virtual int FermerCanal(TypeCanal ACanal) = 0;
  // True when the channels carry whole messages.
  virtual bool ModeMessage() const { return false; }
  // After Ouvrir failed: the step that failed and the path it worked on, in words ("connexion
  // à « /run/… »"); empty when Ouvrir did not fail or the end point does not tell.
  virtual std::string EtapeEchec() const { return {}; }
};

// The listening end: a socket in the run folder, readable and writable by this
// user only; a peer whose user id is not AUtilisateurAutorise is refused
// (EACCES) when its channel is accepted. A socket file left by a server that
// ended is removed before binding; a live server on the name makes Ouvrir
// answer kErreurPremiereInstance.
std::unique_ptr<TPointDAttacheTubes> CreerPointDAttacheServeurTubes(std::string_view ANomTube);
std::unique_ptr<TPointDAttacheTubes> CreerPointDAttacheServeurTubes(std::string_view ANomTube,
                                                                    uint32_t AUtilisateurAutorise);
std::unique_ptr<TPointDAttacheTubes> CreerPointDAttacheServeurTubes(std::string_view ANomTube,
                                                                    uint32_t AUtilisateurAutorise,
                                                                    TypeModeCanal AMode);
// The client end: connects to the server of the name when opened, hands its one
// channel over once, then no longer listens.
std::unique_ptr<TPointDAttacheTubes> CreerPointDAttacheClientTube(
    std::string_view ANomTube, TypeModeCanal AMode = TypeModeCanal::Octets);

}  // namespace calvane
