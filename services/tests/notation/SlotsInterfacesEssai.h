#pragma once

// The slots of invocable interfaces as text, for the tests that hold them against a committed
// list: each interface's name and GUID, then each method's slot, name and special authorisations.

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane::essai {

inline std::string DecrireSlots(std::initializer_list<const TTableServiceInvocable*> ATables) {
  std::string texte;
  for (const TTableServiceInvocable* table : ATables) {
    texte += table->Nom + " " + table->Guid.Texte() + "\n";
    for (size_t slot = 3; slot < table->Methodes.size(); ++slot) {
      const TMethodeTable& methode = table->Methodes[slot];
      texte += std::to_string(slot) + " " + methode.Nom;
      if (methode.AutorisationsSpeciales != 0)
        texte += " " + std::to_string(methode.AutorisationsSpeciales);
      texte += "\n";
    }
  }
  return texte;
}

// The committed list under the tests' data folder; empty when the file is missing.
inline std::string ListeSlotsCommise(const std::string& ARelatif) {
  std::ifstream fichier(std::string(CALVANE_TEST_DATA) + "/" + ARelatif);
  std::stringstream texte;
  texte << fichier.rdbuf();
  return texte.str();
}

}  // namespace calvane::essai
