#pragma once

// A reference that a school-life setter takes: none (0) or a live row of its table.

#include <cstdint>

#include "schooldata/tables/CatalogueTablesMrv.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

// "Article inexistant" unless ANumero is 0 or a live row of X.
template <class X>
void VerifierArticleOuZero(const TServiceBase& AService, uint32_t ANumero) {
  if (ANumero != 0) TableDeBase<X>(AService.Base()).VerifierArticleExiste(ANumero, false);
}

}  // namespace calvane
