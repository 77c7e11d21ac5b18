#pragma once

// What kind of data server the server is connected to, kept up to date from
// the events of the data client; the users base reads it to know whether it
// may hold school rows.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"
#include "transport/client/QsClient.h"

namespace calvane {

struct IInfosServeurConnecte : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{71B4D8E2-3F05-4C9A-86E1-0A92C5D3B7F4}");
  // 0 when no data server is connected.
  virtual uint8_t GenreServeurConnecte() = 0;
  virtual uint8_t ReponseGenre(uint8_t ADefaut) = 0;
  virtual uint8_t GetReglage() = 0;
  virtual void SetReglage(uint8_t AValeur) = 0;
  // The version the connected data server announced; empty when none is connected.
  virtual TypeVersion VersionServeurConnecte() = 0;
};

class TInfosServeurConnecteMorvex : public TObjetInterfacable,
                                    public virtual IInfosServeurConnecte {
  CALVANE_CLASSE(TInfosServeurConnecteMorvex, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IInfosServeurConnecte)

 public:
  static constexpr uint8_t kGenreServeurHttp = 3;
  explicit TInfosServeurConnecteMorvex(uint8_t AGenrePropre = kGenreServeurHttp)
      : FGenrePropre(AGenrePropre) {}

  uint8_t GenreServeurConnecte() override { return FGenreConnecte; }
  uint8_t ReponseGenre(uint8_t ADefaut) override;
  uint8_t GetReglage() override { return FReglage; }
  void SetReglage(uint8_t AValeur) override { FReglage = AValeur; }
  TypeVersion VersionServeurConnecte() override { return FVersionConnecte; }

 protected:
  uint8_t FGenreConnecte = 0;
  TypeVersion FVersionConnecte;

 private:
  uint8_t FGenrePropre;
  uint8_t FReglage = 3;
};

// Follows the host descriptions and the link's activation on the data client.
class TInfosServeurConnecteClientGraphiqueMorvex : public TInfosServeurConnecteMorvex {
  CALVANE_CLASSE(TInfosServeurConnecteClientGraphiqueMorvex, TInfosServeurConnecteMorvex)

 public:
  // The client must outlive this object.
  explicit TInfosServeurConnecteClientGraphiqueMorvex(TQsClient& AClient,
                                                      uint8_t AGenrePropre = kGenreServeurHttp);
  ~TInfosServeurConnecteClientGraphiqueMorvex() override;

  void SurReceptionHost(TEvenementReceptionHostServeur& AEvenement);
  void SurChangementActivation(TEvenementChangementActivationTcp& AEvenement);

 private:
  TQsClient& FClient;
};

}  // namespace calvane
