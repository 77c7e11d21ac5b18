#pragma once

// Lookups of the default-rows managers of small reference lists: the row of a
// predefined origin, the row of a label (exact text). 0 when none.

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace calvane {

template <class Table, class Origine>
uint32_t ArticleDOrigineCreation(const Table& ATable, Origine AOrigine) {
  for (uint32_t numero : ATable)
    if (ATable.Donnees(numero).OrigineCreation == AOrigine) return numero;
  return 0;
}

template <class Table>
uint32_t ArticleDeLibelle(const Table& ATable, const std::string& ALibelle) {
  for (uint32_t numero : ATable)
    if (ATable.Donnees(numero).Libelle == ALibelle) return numero;
  return 0;
}

// A fixed row of a small list, found by its origin, else by its label (a
// user's row then becomes the fixed one, even when creation is forbidden),
// else created with the label unless creation is forbidden: by ACreer when
// given (the list's service, answering the new number), otherwise on the table
// itself. Changes are recorded in AJournal ("Creer n", "Modifier n"). A
// failure, or a creation answering a number of no row, leaves the row missing
// until a later load.
template <class Table, class Origine>
void AssurerArticlePredefiniParLibelle(
    Table& ATable, Origine AOrigine, const std::string& ALibelle, bool ACreationInterdite,
    std::vector<std::string>& AJournal,
    const std::function<uint32_t(const std::string&)>& ACreer = {}) {
  if (ArticleDOrigineCreation(ATable, AOrigine) != 0) return;
  uint32_t numero = ArticleDeLibelle(ATable, ALibelle);
  try {
    if (numero == 0 && !ACreationInterdite) {
      if (ACreer) {
        numero = ACreer(ALibelle);
        if (!ATable.ArticleExiste(numero)) numero = 0;
      } else {
        auto article = ATable.NouvelArticle();
        article.Libelle = ALibelle;
        numero = ATable.Creer(article);
      }
      if (numero != 0) AJournal.push_back("Creer " + std::to_string(numero));
    }
    if (numero == 0) return;
    auto article = ATable.Donnees(numero);
    article.OrigineCreation = AOrigine;
    if (ATable.Modifier(numero, article)) AJournal.push_back("Modifier " + std::to_string(numero));
  } catch (const std::exception&) {
    // Ignored: the fixed row stays missing.
  }
}

}  // namespace calvane
