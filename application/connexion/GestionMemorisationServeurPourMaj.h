#pragma once

#include "application/connexion/ImplStockageConnexionServeurPourMaj.h"
#include "transport/client/QsClient.h"

namespace calvane {

struct IGestionMemorisationServeurPourMaj : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{D47A2C85-1E63-4B9F-8A07-5C3E91F6B2D0}");

 protected:
  ~IGestionMemorisationServeurPourMaj() = default;
};

// After each login answer of the data client, remembers the data server's address and TCP
// port for the update service. The client must outlive this object.
class TGestionMemorisationServeurPourMaj : public TObjetInterfacable,
                                           public virtual IGestionMemorisationServeurPourMaj {
  CALVANE_CLASSE(TGestionMemorisationServeurPourMaj, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionMemorisationServeurPourMaj)

 public:
  TGestionMemorisationServeurPourMaj(TQsClient& AClient,
                                     TRef<IStockageConnexionServeurPourMaj> AStockage);
  ~TGestionMemorisationServeurPourMaj() override;

  void SurReponseLogin(TEvenementReponseLogin& AEvenement);

 private:
  TQsClient& FClient;
  TRef<IStockageConnexionServeurPourMaj> FStockage;
};

}  // namespace calvane
