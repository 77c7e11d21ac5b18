#pragma once

// A row written without the checks of its references, under a new ident when
// it has none: for fixtures whose rows name bare numbers, where only the
// readers are under test.

#include <cstdint>

#include "foundation/xi/CustomXi.h"

namespace calvane::essai {

template <class X>
uint32_t CreerSansControle(X& ATable, typename X::TypeArticle AArticle) {
  if (AArticle.Ident == 0) AArticle.Ident = ATable.NouvelIdent();
  return ATable.TCustomXi::Creer(&AArticle);
}

}  // namespace calvane::essai
