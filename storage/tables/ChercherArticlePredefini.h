#pragma once

// Lookups of the default-rows managers of small reference lists: the row of a
// predefined origin, the row of a label (exact text). 0 when none.

#include <cstdint>
#include <exception>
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
// else created with the label unless creation is forbidden. The list's
// services are not in this program yet: changes go to the table itself and
// are recorded in AJournal ("Creer n", "Modifier n"). A failure leaves the
// row missing until a later load.
template <class Table, class Origine>
void AssurerArticlePredefiniParLibelle(Table& ATable, Origine AOrigine, const std::string& ALibelle,
                                       bool ACreationInterdite,
                                       std::vector<std::string>& AJournal) {
  if (ArticleDOrigineCreation(ATable, AOrigine) != 0) return;
  uint32_t numero = ArticleDeLibelle(ATable, ALibelle);
  try {
    if (numero == 0 && !ACreationInterdite) {
      auto article = ATable.NouvelArticle();
      article.Libelle = ALibelle;
      numero = ATable.Creer(article);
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
