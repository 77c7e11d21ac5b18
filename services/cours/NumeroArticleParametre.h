#pragma once

// A parameter of a course service that carries a row number: row numbers are local to
// each copy of a base, so across a link the parameter travels as the row's Ident.

#include <initializer_list>
#include <string_view>
#include <vector>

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

struct IInfoServiceInvocable;
class TRuzBase;
class TXiClientServeur_;

// A table that the declarations name, as the base holds it in memory.
struct TTableNumeroArticle {
  std::string_view Nom;
  const TXiClientServeur_* Table;
};

// Each parameter with a fixed table of ATables travels as a row number of the stored copy
// of that table in ARuzBase. Those whose table a kind chooses are left as plain numbers
// until the base associates tables with the kinds.
void DeclarerNumerosArticles(IInfoServiceInvocable& ADescription,
                             const std::vector<TNumeroArticleParametre>& ANumeros,
                             TRuzBase& ARuzBase,
                             std::initializer_list<TTableNumeroArticle> ATables);
// Each parameter of AArticles travels as a whole row of the stored copy of its table in
// ARuzBase, the row's Ident standing for its number.
void DeclarerArticlesEntiers(IInfoServiceInvocable& ADescription,
                             const std::vector<TNumeroArticleParametre>& AArticles,
                             TRuzBase& ARuzBase,
                             std::initializer_list<TTableNumeroArticle> ATables);
// Each parameter whose table a kind of type ATypeGenre chooses travels as a row number of
// the stored copy of the kind's table; ATables holds the table of each kind (null: none).
void DeclarerNumerosArticlesSelonGenre(IInfoServiceInvocable& ADescription,
                                       const std::vector<TNumeroArticleParametre>& ANumeros,
                                       TRuzBase& ARuzBase, std::string_view ATypeGenre,
                                       const std::vector<const TXiClientServeur_*>& ATables);

}  // namespace calvane
