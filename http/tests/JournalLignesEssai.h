#pragma once

#include <string>
#include <utility>
#include <vector>

#include "http/commun/CustomJournal.h"

namespace calvane::essai {

// A journal of the given name that keeps its lines, as a test reads them.
class TJournalLignesEssai : public TCustomJournal {
 public:
  explicit TJournalLignesEssai(const std::string& ANom, std::string ATypeMime = "text/plain")
      : TCustomJournal(ANom, false, 1, true, ""), FTypeMime(std::move(ATypeMime)) {}
  void EcrireLigne(const std::string& ATexte) override { Lignes.push_back(ATexte); }
  std::string GetTypeMime() override { return FTypeMime; }
  std::vector<std::string> Lignes;

 private:
  std::string FTypeMime;
};

}  // namespace calvane::essai
