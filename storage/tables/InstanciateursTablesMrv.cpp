/*
 * Builds the program's lists of table instantiators once, on first use, and hands out references
 * to them. The domains fill a ranked list, which is sorted and then stripped of its ranks to make
 * the shared list that the lookup by name searches.
 */
#include "storage/tables/InstanciateursTablesMrv.h"

#include <algorithm>
#include <string>
#include <utility>

#include "schooldata/tables/DomainesTablesMrv.h"

namespace calvane {

const std::vector<TInstanciateurRange>& InstanciateursTablesMrvParRang() {
  static const std::vector<TInstanciateurRange> instanciateurs = [] {
    std::vector<TInstanciateurRange> liste;
    PourChaqueDomaineTablesMrv([&]<class Domaine>(std::type_identity<Domaine>) {
      AjouterInstanciateursDomaine<Domaine>(liste);
    });
    // Registered by their rank in the load order, whatever the order of the domains.
    std::stable_sort(liste.begin(), liste.end(),
                     [](const TInstanciateurRange& AGauche, const TInstanciateurRange& ADroite) {
                       // Compares ranks alone; the stable sort keeps entries of equal rank in the
                       // order the domains added them, so ranks 7, 2, 7 give 2, then the first 7,
                       // then the second.
                       return AGauche.Rang < ADroite.Rang;
                     });
    return liste;
  }();
  return instanciateurs;
}

const std::vector<TInstanciateurTable>& InstanciateursTablesMrv() {
  return InstanciateursTablesMrvPartages().Liste();
}

const TInstanciateursTables& InstanciateursTablesMrvPartages() {
  static const TInstanciateursTables instanciateurs = [] {
    std::vector<TInstanciateurTable> liste;
    for (const TInstanciateurRange& instanciateur : InstanciateursTablesMrvParRang())
      liste.push_back(instanciateur.Instanciateur);
    return TInstanciateursTables(std::move(liste));
  }();
  return instanciateurs;
}

// Linear search by exact, case-sensitive name; the first match wins, and the reference stays valid
// until the static list is destroyed at exit.
const TInstanciateurTable& InstanciateurTableMrv(std::string_view ANom) {
  for (const TInstanciateurTable& instanciateur : InstanciateursTablesMrv())
    if (instanciateur.Nom == ANom) return instanciateur;
  throw Exception("Table stockée inconnue : " + std::string(ANom));
}

}  // namespace calvane
