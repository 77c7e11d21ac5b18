#pragma once

// The client's end of a stream transfer with the data server: the stream is
// cut into chunks of 65536 bytes, each one synchronous order, compressed
// unless its description says otherwise. A failure signals the end of the
// transfer with failure before it reaches the caller.

#include <cstdint>
#include <vector>

#include "application/transferts/ServiceTransfertFlux.h"
#include "shared/administration/I_Progression.h"

namespace calvane {

struct IGestionnaireTransfertFluxClient : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{8A41C6D2-5E07-4B93-A1F8-0D3C72E95B14}");
  // The bytes of the flux AInfos describes; AInfosRetour: the data server's description.
  virtual std::vector<uint8_t> Recevoir(const TRef<TInfosFlux>& AInfos, int32_t AConnexion,
                                        TRef<TInfosFlux>& AInfosRetour, int32_t AOptionAnnonce,
                                        IProgression* AProgression, int32_t AOption) = 0;
  // Sends the stream from its start; answers the data server's description.
  virtual TRef<TInfosFlux> Envoyer(const TRef<TInfosFlux>& AInfos, int32_t AConnexion,
                                   TStream& AFlux, IProgression* AProgression, int32_t AOption) = 0;
};

class TGestionnaireTransfertFluxClient : public TObjetInterfacable,
                                         public virtual IGestionnaireTransfertFluxClient {
  CALVANE_CLASSE(TGestionnaireTransfertFluxClient, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionnaireTransfertFluxClient)

 public:
  static constexpr int32_t kTailleBloc = 0x10000;
  // The largest flux received, as announced and once decompressed.
  static constexpr int64_t kTailleMaxFluxParDefaut = int64_t{1} << 30;

  // Without a service, the network one.
  explicit TGestionnaireTransfertFluxClient(TRef<IServiceTransfertFlux> AService = {},
                                            int64_t ATailleMaxFlux = kTailleMaxFluxParDefaut);

  std::vector<uint8_t> Recevoir(const TRef<TInfosFlux>& AInfos, int32_t AConnexion,
                                TRef<TInfosFlux>& AInfosRetour, int32_t AOptionAnnonce,
                                IProgression* AProgression, int32_t AOption) override;
  TRef<TInfosFlux> Envoyer(const TRef<TInfosFlux>& AInfos, int32_t AConnexion, TStream& AFlux,
                           IProgression* AProgression, int32_t AOption) override;

  int32_t FTailleBloc = kTailleBloc;

 private:
  TRef<IServiceTransfertFlux> FService;
  int64_t FTailleMaxFlux;
};

}  // namespace calvane
