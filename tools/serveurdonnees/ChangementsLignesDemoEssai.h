#pragma once

// The rows an entry changes on the kept demonstration base, found by comparing the tables it
// may touch before and after it runs: each row made, changed or gone becomes the command that
// tells the clients, gone rows first (last table first), then made and changed rows in the
// tables' order, so that a row comes after the rows it refers to.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace calvane {

class TXiClientServeur_;

class TChangementsLignesDemo {
 public:
  // Takes the tables' rows as they are now; ATables in the order rows refer to each other.
  explicit TChangementsLignesDemo(std::vector<const TXiClientServeur_*> ATables);

  // The commands of what changed since; nothing when a row cannot be told to the clients.
  std::optional<std::vector<std::vector<uint8_t>>> Commandes() const;

 private:
  struct TLigne {
    std::vector<uint8_t> Modification;
    std::vector<uint8_t> Suppression;
  };
  std::vector<const TXiClientServeur_*> FTables;
  std::vector<std::map<uint32_t, TLigne>> FAvant;
};

}  // namespace calvane
