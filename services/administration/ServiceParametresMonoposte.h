#pragma once

#include <functional>
#include <span>

#include "transport/services/ServiceBase.h"

namespace calvane {

// A settings service over its two blocks, the general one and the single-user one.
template <class Bloc>
class TServiceParametresMonoposte : public TServiceBaseTransactionnel {
 public:
  TServiceParametresMonoposte(TListeProxiesServicesInvocables& AListe, Bloc& AGeneral,
                              Bloc& AMonoposte, TBaseXi& ABase)
      : TServiceBaseTransactionnel(AListe, ABase), FGeneral(AGeneral), FMonoposte(AMonoposte) {}

 protected:
  // Runs each step of putting a block back, whatever the others do: the failure that made
  // them needed is the one the caller gets.
  static void RetablirValeurs(std::span<const std::function<void()>> ARetours) {
    for (const std::function<void()>& retour : ARetours) {
      try {
        retour();
      } catch (const std::exception&) {
        // Kept as it is; the next value is put back all the same.
      }
    }
  }
  Bloc& Selection(bool AMonoposte) const { return AMonoposte ? FMonoposte : FGeneral; }
  // Its interface is listed by the base's creation table.
  void DeclarerProxies() override {}

 private:
  Bloc& FGeneral;
  Bloc& FMonoposte;
};

}  // namespace calvane
