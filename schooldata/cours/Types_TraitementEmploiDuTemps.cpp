/*
 * Gathers and reads back the refusals of course operations. AjouterRefus files a position under
 * its code, AjouterRefusEnsemble does so for a whole set of codes, FusionnerRefusMultiple joins
 * two such lists, and RefusDeRefusMultiple reduces one to its codes. All of them rely on a list
 * holding one item per code.
 */
#include "schooldata/cours/Types_TraitementEmploiDuTemps.h"

#include <algorithm>
#include <iterator>

namespace calvane {

bool TypeResultatPlacement::EstUnRefus() const {
  // Works on a copy, so that leaving out the OK code does not alter the result itself. A set
  // holding just CODE_REFUS_OK, with no blocking condition, gives false.
  TypeRefus autres = Refus;
  autres.Exclure(CODE_REFUS_OK);
  return !autres.Vide() || (!ConditionsBloquantes.Vide() && CousinsGenants.empty());
}

void TypeResultatPlacement::Clear() {
  CousinsGenants.clear();
  ConditionsBloquantes = {};
  NumeroFractionne = 0;
  Refus = {};
}

std::string TexteDeRefus(const TypeRefus& ARefus) {
  std::string texte = "[ ";
  for (TypeCodeRefus code : ARefus) texte += std::to_string(static_cast<int>(code)) + ", ";
  return texte + "]";
}

TypeRefus RefusDeRefusMultiple(const TypeRefusMultiple& ARefus) {
  TypeRefus codes;
  for (const TypeItemRefusMultiple& item : ARefus) codes.Inclure(item.CodeRefus);
  return codes;
}

void AjouterEntier(std::vector<int32_t>& ATableau, int32_t AValeur) {
  ATableau.push_back(AValeur);
}

void AjouterRefus(TypeRefusMultiple& ARefus, TypeCodeRefus ACode, int32_t APosition) {
  // The search by code is what keeps one item per code; a new item is made only when it finds
  // none.
  for (TypeItemRefusMultiple& item : ARefus)
    if (item.CodeRefus == ACode) {
      AjouterEntier(item.IndicesRefuses, APosition);
      return;
    }
  ARefus.push_back({ACode, {APosition}});
}

bool AjouterRefusEnsemble(TypeRefusMultiple& ARefus, const TypeRefus& ACodes, int32_t APosition) {
  for (TypeCodeRefus code : ACodes) AjouterRefus(ARefus, code, APosition);
  return !ACodes.Vide();
}

void FusionnerRefusMultiple(TypeRefusMultiple& ADestination, const TypeRefusMultiple& ASource) {
  // The source may be the destination itself: work from a copy.
  const TypeRefusMultiple source = ASource;
  for (const TypeItemRefusMultiple& item : source) {
    auto trouve = std::find_if(ADestination.begin(), ADestination.end(), [&](const auto& AItem) {
      return AItem.CodeRefus == item.CodeRefus;
    });
    if (trouve == ADestination.end()) {
      ADestination.push_back(item);
      continue;
    }
    // std::set_union needs sorted input, and positions are stored in the order they came.
    std::vector<int32_t> avant = trouve->IndicesRefuses, ajout = item.IndicesRefuses;
    std::sort(avant.begin(), avant.end());
    std::sort(ajout.begin(), ajout.end());
    std::vector<int32_t> reunion;
    std::set_union(avant.begin(), avant.end(), ajout.begin(), ajout.end(),
                   std::back_inserter(reunion));
    // std::set_union keeps repeats found within one side: {3, 1, 3} and {2, 3} give {1, 2, 3, 3},
    // cut here to {1, 2, 3}.
    reunion.erase(std::unique(reunion.begin(), reunion.end()), reunion.end());
    trouve->IndicesRefuses = std::move(reunion);
  }
}

}  // namespace calvane
