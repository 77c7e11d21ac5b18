#pragma once

// A parameter of a course service that carries a row number: row numbers are local to
// each copy of a base, so across a link the parameter travels as the row's Ident.

#include <string_view>

namespace calvane {

struct TNumeroArticleParametre {
  std::string_view Methode;
  std::string_view Parametre;
  // The table whose rows the parameter numbers.
  std::string_view Table;
};

}  // namespace calvane
