/*
 * Shares spare width among the visible columns of a list in proportion to their coefficients,
 * within optional maximums. DefinirElargissement keeps the rules in the order that lets Elargir
 * share everything out in a single pass.
 */
#include "ui/listes/TableElargissementsColonnes.h"

#include <algorithm>
#include <limits>

#include "ui/listes/ZavStringList.h"

namespace calvane {

void TTableElargissementsColonnes::DefinirElargissement(const QString& ANomColonne,
                                                        int32_t ACoefficient, int32_t AMaximum) {
  if (ACoefficient == 0) {
    return;
  }
  TypeElargissementColonne regle;
  regle.Nom = ANomColonne;
  regle.Coeff = ACoefficient;
  regle.Maximum = AMaximum;
  // The width per unit of coefficient at which the column reaches its maximum: 100 with
  // coefficient 2 gives 50. Columns that fill up soonest come first, and those without a maximum
  // (0) come last.
  regle.Priorite = AMaximum != 0 ? static_cast<double>(AMaximum) / ACoefficient
                                 : std::numeric_limits<double>::infinity();
  if (AMaximum == 0) {
    FColonnes.push_back(regle);
    return;
  }
  const auto place = std::find_if(
      FColonnes.begin(), FColonnes.end(),
      [&regle](const TypeElargissementColonne& AUne) { return !(AUne.Priorite < regle.Priorite); });
  FColonnes.insert(place, regle);
}

int32_t TTableElargissementsColonnes::Elargir(TZavStringList* AListe,
                                              int32_t AEspaceDisponible) const {
  if (FColonnes.empty()) {
    return 0;
  }
  int64_t somme = 0;
  for (const TypeElargissementColonne& regle : FColonnes) {
    if (AListe->GetColVisibleParNom(regle.Nom)) {
      somme += regle.Coeff;
    }
  }
  if (somme == 0) {
    return 0;
  }
  int64_t reste = AEspaceDisponible;
  for (const TypeElargissementColonne& regle : FColonnes) {
    if (!AListe->GetColVisibleParNom(regle.Nom) || somme == 0) {
      continue;
    }
    // Each share is taken from what remains, so width refused by a capped column goes to the next
    // ones. With 300 to share, coefficient 1 capped at 50 gets 50 instead of 100, then an uncapped
    // coefficient 2 gets the other 250.
    int64_t part = reste * regle.Coeff / somme;
    if (regle.Maximum != 0 && part > regle.Maximum) {
      part = regle.Maximum;
    }
    AListe->SetLargeurColParNom(
        regle.Nom, AListe->GetLargeurColParNom(regle.Nom) + static_cast<int32_t>(part));
    reste -= part;
    somme -= regle.Coeff;
  }
  return AEspaceDisponible - static_cast<int32_t>(reste);
}

}  // namespace calvane
