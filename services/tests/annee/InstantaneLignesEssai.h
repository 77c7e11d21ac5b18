#pragma once

// The text of every live row of every table of a base but the operations journal: what an
// operation undone whole must leave as it found it.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/journal/TableMrv_InformationBase.h"

namespace calvane::essai {

using TInstantaneTables = std::map<std::string, std::map<uint32_t, std::vector<std::string>>>;

inline TInstantaneTables InstantaneTables(TBaseXi& ABase) {
  TInstantaneTables instantane;
  for (int32_t i = 0; i < ABase.NombreTables(); ++i) {
    TXiClientServeur_* table = ABase.GetTableFromIndex(i);
    if (!table || dynamic_cast<TXiInformationBase*>(table)) continue;
    auto& lignes = instantane[std::to_string(i)];
    const TInfosChamps& champs = table->GetInfosChamps();
    for (const uint32_t numero : table->ListeNumeros())
      if (table->ArticleExiste(numero))
        lignes[numero] = champs.StrContenu(table->DonneesArticle(numero), true);
  }
  return instantane;
}

}  // namespace calvane::essai
