#pragma once

// A parameter of a course service that carries a row number: row numbers are local to
// each copy of a base, so across a link the parameter travels as the row's Ident.

#include <string_view>

namespace calvane {

struct TNumeroArticleParametre {
  std::string_view Methode;
  // The parameter, or the path inside it (".Elements" for each element of an array).
  std::string_view Parametre;
  // The table whose rows it numbers; for a table chosen by a kind, the kind's type.
  std::string_view Table;
  // The parameter whose value chooses the table; empty for a fixed table.
  std::string_view ParametreGenre = {};
};

}  // namespace calvane
