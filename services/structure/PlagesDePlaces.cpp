/*
 * Keeps one owner's place ranges merged and disjoint through the table callbacks. A call deletes
 * at most one row itself, then calls itself on the range still to treat, which reads the rows
 * again. Every recursion follows a deletion, so it ends.
 */
#include "services/structure/PlagesDePlaces.h"

#include <algorithm>

namespace calvane {

// With rows 1-4 and 9-12, adding 5-8 touches the first and becomes 1-8, which touches the second
// and becomes 1-12, the one row created.
void AjouterPlage(const TPlagesDePlaces& APlages, uint32_t ADebut, uint32_t AFin) {
  for (const uint32_t ligne : APlages.Lignes()) {
    const auto [debut, fin] = APlages.Plage(ligne);
    if (AFin >= debut && fin >= ADebut) {
      const uint32_t elargiDebut = std::min(ADebut, debut), elargiFin = std::max(AFin, fin);
      // A row that already covers the range is left as it is, with no write.
      if (elargiDebut == debut && elargiFin == fin) return;
      APlages.Supprimer(ligne);
      AjouterPlage(APlages, elargiDebut, elargiFin);
      return;
    }
    // Touching ranges are one range; the sums cannot wrap in 64 bits.
    if (uint64_t{AFin} + 1 == debut) {
      APlages.Supprimer(ligne);
      AjouterPlage(APlages, ADebut, fin);
      return;
    }
    // The widened range may now reach another row, so it goes through the whole search again
    // instead of being created here.
    if (uint64_t{fin} + 1 == ADebut) {
      APlages.Supprimer(ligne);
      AjouterPlage(APlages, debut, AFin);
      return;
    }
  }
  APlages.Creer(ADebut, AFin);
}

void EnleverPlage(const TPlagesDePlaces& APlages, uint32_t ADebut, uint32_t AFin) {
  for (const uint32_t ligne : APlages.Lignes()) {
    const auto [debut, fin] = APlages.Plage(ligne);
    if (AFin < debut || fin < ADebut) continue;
    APlages.Supprimer(ligne);
    // The part of the request before this row may cut other rows, hence the recursion; otherwise
    // the row's own head is kept. Removing 3-6 from 1-10 leaves 1-2 and 7-10.
    if (ADebut < debut)
      EnleverPlage(APlages, ADebut, debut - 1);
    else if (debut < ADebut)
      APlages.Creer(debut, ADebut - 1);
    // Neither bound can wrap: fin + 1 is computed only when fin is below AFin, and AFin + 1 only
    // when AFin is below fin.
    if (fin < AFin)
      EnleverPlage(APlages, fin + 1, AFin);
    else if (AFin < fin)
      APlages.Creer(AFin + 1, fin);
    return;
  }
}

}  // namespace calvane
