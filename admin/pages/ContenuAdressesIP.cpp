/*
 * Supplies the listening addresses to a selection list as its rows, and joins the chosen ones into
 * one line of text.
 */
#include "admin/pages/ContenuAdressesIP.h"

namespace calvane {

void TContenuAffAdresseIP::TexteCellule(TListeSelec&, int32_t, int32_t ALigne, int32_t&,
                                        std::string& ATexte) {
  // A row outside the addresses leaves ATexte as the caller passed it.
  if (ALigne < 0 || static_cast<size_t>(ALigne) >= FAdresses.size()) return;
  ATexte = FAdresses[static_cast<size_t>(ALigne)];
}

// Walks the addresses, not ALignes: rows {2, 0} of A, B, C give "A, C", and a row numbered twice
// appears once.
std::string TContenuAffAdresseIP::TexteSelection(const std::vector<int32_t>& ALignes) const {
  std::string texte;
  for (size_t ligne = 0; ligne < FAdresses.size(); ++ligne) {
    bool choisie = false;
    for (const int32_t numero : ALignes) choisie = choisie || numero == static_cast<int32_t>(ligne);
    if (!choisie) continue;
    if (!texte.empty()) texte += ", ";
    texte += FAdresses[ligne];
  }
  return texte;
}

}  // namespace calvane
