#pragma once

// An array operation run whole in one transaction: a failure that raises (the first one under
// OOT_AnnulerSiErreur) undoes every element done before; the others are only reported.

#include <functional>

#include "foundation/erreurs/I_Resultat.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

inline TRef<IResultat> EnUneTransaction(const TServiceBaseTransactionnel& AService,
                                        const std::function<TRef<IResultat>()>& AOperation) {
  TRef<IResultat> resultat;
  AService.EnTransaction([&]() -> TRef<IResultat> {
    resultat = AOperation();
    return {};
  });
  return resultat;
}

}  // namespace calvane
