#pragma once

#include <cstdint>
#include <vector>

#include "application/transferts/InfosFlux.h"
#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

// Does the work of the stream-transfer commands on the receiving side. The meaning of the
// transfer and block identifiers and of the results is the manager's.
struct IGestionnaireTransfertFlux : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{5E0A3C71-2B9D-4F86-A4C2-7D1E8B93F260}");
  virtual int32_t PreparerEnvoi(int32_t AIdentConnexion, const TRef<TInfosFlux>& AInfosFlux,
                                TRef<TInfosFlux>& AInfosRetour, int64_t& ATaille) = 0;
  // Fills the buffer, already sized to ATaille.
  virtual void LireFlux(int32_t AIdentTransfert, int32_t AIdentBloc, std::vector<uint8_t>& ATampon,
                        int32_t ATaille) = 0;
  virtual int32_t PreparerReception(int32_t AIdentConnexion, const TRef<TInfosFlux>& AInfosFlux,
                                    int64_t ATaille) = 0;
  virtual void EcrireFlux(int32_t AIdentTransfert, int32_t AIdentBloc,
                          const std::vector<uint8_t>& AOctets, int32_t ATaille) = 0;
  virtual TRef<TInfosFlux> TerminerTransfert(int32_t AIdentTransfert, bool AValide) = 0;
};

}  // namespace calvane
