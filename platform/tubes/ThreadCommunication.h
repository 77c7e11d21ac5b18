#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/tubes/PointDAttacheTubes.h"
#include "platform/tubes/TrameTube.h"

namespace calvane {

enum TypeGenreParamServiceCommunication : uint8_t {
  gpDemarrage,
  gpOuvertureCanal,
  gpFermetureCanal,
  gpEnvoiDonnees,
  gpReceptionDonnees,
  gpDiffusionParametre,
  gpTrace,
  gpErreur,
  gpArret,
};

// One request of the main thread or one notification of the communication
// thread. Only owned bytes and plain values cross between the threads: a
// broadcast parameter travels as the ticket under which the main thread keeps it.
struct TypeParamServiceCommunication {
  TypeGenreParamServiceCommunication Genre = gpTrace;
  TypeCanal Canal = kCanalAucun;
  TypeOctetsTube Donnees;
  int32_t NumeroAppel = 0;
  std::string StrMessage;
  uint64_t Parametre = 0;
  bool AttendreFinEnvois = false;
};

using TListeParamServiceCommunication = std::deque<TypeParamServiceCommunication>;

// The thread that does all socket I/O of one end point: it accepts channels,
// reads at most 4096 bytes at a time, cuts the stream into framed messages,
// writes queued messages, and hands every event to the main thread as a
// notification, calling AReveil after each one (from this thread) so that the
// main thread collects them.
//
// A wrong header, a length above kTailleMaxTrameTube or a read failure closes only
// the channel concerned (reported as gpErreur, then gpFermetureCanal); a peer
// that closes gives gpFermetureCanal alone. The thread ends, after posting
// gpArret, once the end point no longer listens and no channel is open.
//
// Threads: the Demander* operations and RecupererParamPourService may be called
// from any thread (the main thread in practice); the end point is used by the
// communication thread only while it runs.
class TThreadCommunication {
 public:
  // The thread starts at once.
  TThreadCommunication(std::shared_ptr<TPointDAttacheTubes> APointDAttache,
                       std::function<void()> AReveil);
  // Stops the thread without sparing writes when it still runs, and waits for its end.
  ~TThreadCommunication();
  TThreadCommunication(const TThreadCommunication&) = delete;
  TThreadCommunication& operator=(const TThreadCommunication&) = delete;

  // The bytes are moved into the request; ADonnees is left empty. A number other
  // than 0 is reported by gpEnvoiDonnees once the message is written.
  void DemanderEnvoiDonnees(TypeCanal ACanal, TypeOctetsTube& ADonnees, int32_t ANumeroAppel);
  void DemanderDiffusionParametre(TypeCanal ACanal, uint64_t ATicket);
  void DemanderFermetureCanal(TypeCanal ACanal, std::string ARaison);
  void DemanderArret(bool AAttendreFinEnvois);

  // Appends every waiting notification to AListe in arrival order.
  void RecupererParamPourService(TListeParamServiceCommunication& AListe);

  // Waits for the thread to end.
  void Attendre();

 private:
  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
};

}  // namespace calvane
