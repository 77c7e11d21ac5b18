/*
 * Finds a table's index by its key fields and uses it to put a set of row numbers in the table's
 * own order.
 */
#include "schooldata/visu/IndexTriVisu.h"

#include "foundation/serialisation/ChampsRTTI.h"
#include "foundation/xi/CustomXi.h"
#include "foundation/xi/IndexXi.h"

namespace calvane {

TIndexComparaison_* IndexSurChampsVisu(const TCustomXi& AXi,
                                       std::initializer_list<std::string_view> AChamps) {
  for (const auto& hook : AXi.Hooks()) {
    auto* index = dynamic_cast<TIndexComparaison_*>(hook.get());
    if (!index || index->ChampsCle().size() != AChamps.size()) continue;
    // The sizes are equal at this point, so rang cannot run past the key. Order counts: a key (A,
    // B) answers a request for A, B but not for B, A. The first match wins, and its hook stays the
    // owner.
    bool memes = true;
    size_t rang = 0;
    for (std::string_view champ : AChamps)
      memes = memes && index->ChampsCle()[rang++]->FNomChamp == champ;
    if (memes) return index;
  }
  return nullptr;
}

std::vector<uint32_t> NumerosTriesVisu(const TCustomXi& AXi,
                                       std::initializer_list<std::string_view> AChamps,
                                       const TypeEnsembleCardinal& ANumeros) {
  TIndexComparaison_* index = IndexSurChampsVisu(AXi, AChamps);
  return index ? index->NumerosFiltres(ANumeros.Items(), false) : ANumeros.Items();
}

}  // namespace calvane
