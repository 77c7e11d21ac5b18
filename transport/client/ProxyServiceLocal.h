#pragma once

#include "foundation/invocation/ProxyServiceInvocable.h"

namespace calvane {

// A proxy of a service that must never be invoked from another process: it serves the calls
// made in this process through its implementation, is handed to no peer (its client-type mask
// is 0x80000000) and refuses every invocation that comes over a link.
class TProxyServiceLocal : public TProxyServiceInvocable {
  CALVANE_OBJET_SERIALISABLE(TProxyServiceLocal, TProxyServiceInvocable)

 public:
  static constexpr int32_t KTypesDeClientLocal = static_cast<int32_t>(0x80000000u);

  TProxyServiceLocal() = default;
  explicit TProxyServiceLocal(const TGUID& AGuidService)
      : TProxyServiceInvocable(AGuidService, false, KTypesDeClientLocal) {}

  int32_t NombreMethodes() override { return 0; }
  // Raises "L'invocation à distance n'est pas autorisée pour ce type de service".
  TOctets Executer(int32_t AMethode, const TRef<IContexteSerialisation>& AContexte,
                   TOctets AParametres) override;
};

}  // namespace calvane
