#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace calvane {

class TBouclePrincipale;

// The step of the socket's life where an error arose.
enum class TypeEvenementErreurSocket : uint8_t {
  EES_General = 0,
  EES_Envoi = 1,
  EES_Reception = 2,
  EES_Connexion = 3,
  EES_Deconnexion = 4,
  EES_Acceptation = 5,
  EES_Resolution = 6,
};

// What a client socket tells its owner, always on the main thread.
struct TEvenementsSocketClientTcp {
  std::function<void()> SurConnexion;
  std::function<void(std::vector<uint8_t>)> SurDonnees;
  // The socket takes bytes again after having refused some.
  std::function<void()> SurEcriture;
  // A failed resolution, connection, read or write: the system's error code
  // and the step that failed.
  std::function<void(int, TypeEvenementErreurSocket)> SurErreur;
  // The connection is over (closed by the peer, after an error, or by Fermer).
  std::function<void()> SurFermeture;
};

// A non-blocking TCP client: the connection, reads and writes run on an I/O
// thread of its own; every event is posted to the main loop. Main thread only;
// no event arrives after destruction.
class TSocketClientTcp {
 public:
  // Bytes accepted for sending and not yet sent, beyond which Envoyer refuses.
  static constexpr size_t kCapaciteEmission = 1 << 20;

  TSocketClientTcp(TBouclePrincipale& ABoucle, TEvenementsSocketClientTcp AEvenements);
  ~TSocketClientTcp();
  TSocketClientTcp(const TSocketClientTcp&) = delete;
  TSocketClientTcp& operator=(const TSocketClientTcp&) = delete;

  // Resolves the host (a dotted address or a name) and connects.
  void Connecter(const std::string& AHote, uint16_t APort);
  // Queues bytes for sending; answers how many were taken (fewer once the
  // queue is full, then SurEcriture follows when it has drained).
  size_t Envoyer(const uint8_t* AOctets, size_t ATaille);
  // Closes once the bytes already taken have been sent.
  void Fermer();

  bool Connecte() const;
  uint16_t PortLocal() const;
  // The peer's dotted address, empty until connected.
  std::string AdresseDistante() const;

 private:
  struct TEtat;
  std::shared_ptr<TEtat> FEtat;
};

}  // namespace calvane
