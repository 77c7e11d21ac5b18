#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace calvane {

class TBouclePrincipale;

// What a datagram socket tells its owner, always on the main thread.
struct TEvenementsSocketUdp {
  // A datagram: the sender's dotted address and port, and its bytes.
  std::function<void(const std::string&, uint16_t, std::vector<uint8_t>)> SurDatagramme;
  // A failed send or receive: the system's error code.
  std::function<void(int)> SurErreur;
};

// A UDP socket with broadcast allowed: reads and sends run on an I/O thread of
// its own; every event is posted to the main loop. Main thread only; no event
// arrives after destruction.
class TSocketUdp {
 public:
  static constexpr size_t kTailleMaxDatagramme = 20482;

  TSocketUdp(TBouclePrincipale& ABoucle, TEvenementsSocketUdp AEvenements);
  ~TSocketUdp();
  TSocketUdp(const TSocketUdp&) = delete;
  TSocketUdp& operator=(const TSocketUdp&) = delete;

  // Binds to the local address and port (0: any port); answers the system's
  // error code, 0 on success. Datagrams then arrive as events.
  int Ouvrir(const std::string& AAdresseLocale, uint16_t APort);
  // Sends one datagram (queued); answers false when the address does not read.
  bool Envoyer(const std::string& AAdresse, uint16_t APort, std::vector<uint8_t> AOctets);
  void Fermer();
  uint16_t PortLocal() const;

 private:
  struct TEtat;
  std::shared_ptr<TEtat> FEtat;
};

}  // namespace calvane
