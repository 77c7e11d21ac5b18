/*
 * Records the addresses of outside references, then writes a base pointer, or null, through those
 * that concern a rank; the addresses must stay valid as long as this object is used.
 */
#include "application/bases/MajGlobalesTablesXi.h"

namespace calvane {

void TMajGlobalesTablesXi::AjouterGlobale(int32_t ARang, TBaseXi** AReference) {
  FGlobales.push_back({ARang, AReference, nullptr});
}

void TMajGlobalesTablesXi::AjouterTableauGlobales(std::vector<TBaseXi*>* ATableau) {
  FGlobales.push_back({TypeGlobaleXi::KTableau, nullptr, ATableau});
}

void TMajGlobalesTablesXi::AffecterGlobales(int32_t ARang, TBaseXi* ABaseXi) {
  // Also keeps a negative rank from matching the array marker, -2.
  if (ARang < 0) return;
  for (const TypeGlobaleXi& globale : FGlobales) {
    if (globale.Infos == TypeGlobaleXi::KTableau && globale.Tableau) {
      std::vector<TBaseXi*>& tableau = *globale.Tableau;
      if (tableau.size() <= static_cast<size_t>(ARang)) {
        // Clearing past the end needs no growth. Setting rank 3 in an array of one element leaves
        // 1 and 2 null.
        if (!ABaseXi) continue;
        tableau.resize(static_cast<size_t>(ARang) + 1, nullptr);
      }
      tableau[static_cast<size_t>(ARang)] = ABaseXi;
    } else if (globale.Infos == ARang && globale.Reference) {
      *globale.Reference = ABaseXi;
    }
  }
}

}  // namespace calvane
