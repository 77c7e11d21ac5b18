#pragma once

// Sockets in memory for the transports' tests: the test plays the peer
// through the events the transport gave, and reads what it sent.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "transport/communication/CommunicationTcp.h"
#include "transport/decouverte/CommunicationUdp.h"

namespace calvane::essai {

using Octets = std::vector<uint8_t>;

// A socket in memory: the test plays the peer through its events.
struct TSocketEssai : ISocketClientTcp {
  void Connecter(const std::string& AHote, uint16_t APort) override {
    FHote = AHote;
    FPort = APort;
  }
  size_t Envoyer(const uint8_t* AOctets, size_t ATaille) override {
    const size_t pris = std::min(ATaille, FAccepte);
    FAccepte -= pris;
    FEnvoye.insert(FEnvoye.end(), AOctets, AOctets + pris);
    return pris;
  }
  void Fermer() override {
    ++FFermetures;
    FConnecte = false;
  }
  bool Connecte() const override { return FConnecte; }
  uint16_t PortLocal() const override { return FPortLocal; }
  std::string AdresseDistante() const override { return FAdresseDistante; }

  TEvenementsSocketClientTcp FEvenements;
  std::string FHote;
  uint16_t FPort = 0;
  size_t FAccepte = SIZE_MAX;
  Octets FEnvoye;
  int FFermetures = 0;
  bool FConnecte = false;
  uint16_t FPortLocal = 50000;
  std::string FAdresseDistante = "10.0.0.2";
};

struct TDatagramme {
  std::string FAdresse;
  uint16_t FPort;
  Octets FOctets;
};

struct TSocketUdpEssai : ISocketUdp {
  int Ouvrir(const std::string&, uint16_t APort) override {
    FPort = APort == 0 ? 40000 : APort;
    return 0;
  }
  bool Envoyer(const std::string& AAdresse, uint16_t APort, Octets AOctets) override {
    FEnvoyes.push_back({AAdresse, APort, std::move(AOctets)});
    return true;
  }
  void Fermer() override { ++FFermetures; }
  uint16_t PortLocal() const override { return FPort; }

  TEvenementsSocketUdp FEvenements;
  uint16_t FPort = 0;
  std::vector<TDatagramme> FEnvoyes;
  int FFermetures = 0;
};

}  // namespace calvane::essai
