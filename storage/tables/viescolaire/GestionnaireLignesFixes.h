#pragma once

// The fixed rows of a small reference list: each is found by its origin, or
// else by its label, created when missing and given its origin, as far as
// the table's rules allow when creation is forbidden. The services of these
// lists are not in this program yet: changes are applied on the table itself
// and recorded.

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace calvane {

// What a manager does for one fixed row.
struct TReglesLigneFixe {
  bool ChercherParLibelle = true;
  bool Creer = true;
  bool Adopter = true;  // give a row found by label (or created) the origin
};

// AOrigine: the fixed row's origin; ACompleter(row) sets what a created or
// adopted row needs besides origin and label. Appends "Creer n" and
// "Modifier n" to AJournal. Answers the row's number, 0 when missing.
template <class TXi, class TOrigine, class FCompleter>
uint32_t AssurerLigneFixe(TXi& ATable, TOrigine AOrigine, const std::string& ALibelle,
                          const TReglesLigneFixe& ARegles, FCompleter ACompleter,
                          std::vector<std::string>& AJournal) {
  uint32_t numero = 0;
  for (uint32_t n : ATable.ListeNumeros())
    if (ATable.Donnees(n).OrigineCreation == AOrigine) return n;
  if (ARegles.ChercherParLibelle)
    for (uint32_t n : ATable.ListeNumeros())
      if (ATable.Donnees(n).Libelle == ALibelle) {
        numero = n;
        break;
      }
  if (numero == 0 && ARegles.Creer) {
    auto article = ATable.NouvelArticle();
    article.Libelle = ALibelle;
    ACompleter(article);
    try {
      numero = ATable.Creer(article);
      AJournal.push_back("Creer " + std::to_string(numero));
    } catch (const std::exception&) {
      return 0;
    }
  }
  if (numero == 0 || !ARegles.Adopter) return numero;
  auto article = ATable.Donnees(numero);
  article.OrigineCreation = AOrigine;
  ACompleter(article);
  ATable.Modifier(numero, article);
  AJournal.push_back("Modifier " + std::to_string(numero));
  return numero;
}

}  // namespace calvane
