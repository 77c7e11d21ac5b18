/*
 * Turns lists of service parameters into serialiser declarations on an interface description, so
 * that row numbers are translated through the stored tables of a given base. The first two
 * functions match an entry to a table by name and declare either its number or its whole row; the
 * third handles entries whose table depends on another parameter. A table that the base does not
 * store is passed over, whereas a declaration that is refused raises an exception naming the
 * method and parameter.
 */
#include "services/cours/NumeroArticleParametre.h"

#include <string>

#include "foundation/basestockee/RuzBase.h"
#include "foundation/basestockee/RuzXiClientServeur.h"
#include "platform/erreurs/Exception.h"
#include "transport/services/SerialisateurArticle.h"
#include "transport/services/SerialisateurNumeroArticle.h"
#include "transport/services/SerialisateurNumeroEtGenreArticle.h"

namespace calvane {

namespace {

// For the entry Creer, ANumeroCours the text ends in "Creer.ANumeroCours".
[[noreturn]] void LeverParametreInconnu(const TNumeroArticleParametre& AParametre) {
  throw Exception("Paramètre inconnu : " + std::string(AParametre.Methode) + "." +
                  std::string(AParametre.Parametre));
}

}  // namespace

void DeclarerNumerosArticles(IInfoServiceInvocable& ADescription,
                             const std::vector<TNumeroArticleParametre>& ANumeros,
                             TRuzBase& ARuzBase,
                             std::initializer_list<TTableNumeroArticle> ATables) {
  for (const TNumeroArticleParametre& numero : ANumeros) {
    // For these entries Table holds the type of a kind, not a table name;
    // DeclarerNumerosArticlesSelonGenre takes them.
    if (!numero.ParametreGenre.empty()) continue;
    for (const TTableNumeroArticle& table : ATables) {
      // An entry whose table is absent from ATables ends the loop undeclared and without an error.
      if (table.Nom != numero.Table) continue;
      // A base without that stored table has no row to translate.
      TRuzXiClientServeur_* stockee = ARuzBase.TableStockeeDe(table.Table);
      if (!stockee) continue;
      // False means the description did not accept the method and parameter. Entries declared
      // before the exception are not withdrawn here.
      if (!DeclarerSerialisateurNumeroArticle(ADescription, numero.Methode, numero.Parametre,
                                              *stockee))
        throw Exception("Paramètre inconnu : " + std::string(numero.Methode) + "." +
                        std::string(numero.Parametre));
    }
  }
}

void DeclarerArticlesEntiers(IInfoServiceInvocable& ADescription,
                             const std::vector<TNumeroArticleParametre>& AArticles,
                             TRuzBase& ARuzBase,
                             std::initializer_list<TTableNumeroArticle> ATables) {
  for (const TNumeroArticleParametre& article : AArticles)
    for (const TTableNumeroArticle& table : ATables) {
      // Matching is by name alone: ParametreGenre is not looked at here, unlike in
      // DeclarerNumerosArticles.
      if (table.Nom != article.Table) continue;
      TRuzXiClientServeur_* stockee = ARuzBase.TableStockeeDe(table.Table);
      if (!stockee) continue;
      if (!DeclarerSerialisateurArticle(ADescription, article.Methode, article.Parametre, *stockee))
        LeverParametreInconnu(article);
    }
}

void DeclarerNumerosArticlesSelonGenre(IInfoServiceInvocable& ADescription,
                                       const std::vector<TNumeroArticleParametre>& ANumeros,
                                       TRuzBase& ARuzBase, std::string_view ATypeGenre,
                                       const std::vector<const TXiClientServeur_*>& ATables) {
  std::vector<TRuzXiClientServeur_*> stockees;
  stockees.reserve(ATables.size());
  // A kind without a table, or whose table is not stored, keeps a null slot. Dropping it would
  // shift the later ones: with three kinds and no table for the second, the third must stay at
  // index 2.
  for (const TXiClientServeur_* table : ATables)
    stockees.push_back(table ? ARuzBase.TableStockeeDe(table) : nullptr);
  for (const TNumeroArticleParametre& numero : ANumeros) {
    // Only entries of the requested kind type pass, so a service using several kind types needs
    // one call for each.
    if (numero.ParametreGenre.empty() || numero.Table != ATypeGenre) continue;
    if (!DeclarerSerialisateurNumeroEtGenreArticle(ADescription, numero.Methode, numero.Parametre,
                                                   stockees, numero.ParametreGenre))
      throw Exception("Paramètre inconnu : " + std::string(numero.Methode) + "." +
                      std::string(numero.Parametre));
  }
}

}  // namespace calvane
