#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "ui/formes/I_MonsieurFiche.h"

namespace calvane::essai {

// The help sheets as the program asks for them: the sheets shown, in order, and the titles it
// is given (empty for a sheet it does not know).
class TFichesAideEnregistrees : public TObjetInterfacable, public virtual IMonsieurFiche {
  CALVANE_INTERFACES(TObjetInterfacable, IMonsieurFiche)

 public:
  explicit TFichesAideEnregistrees(std::map<std::string, std::string> ATitres)
      : FTitres(std::move(ATitres)) {}
  int32_t AfficherFiche(const std::string& ANom) override {
    FAffichees.push_back(ANom);
    return 1;
  }
  void GetTitreFiche(const std::string& ANom, std::string& ATitre) override {
    const auto trouve = FTitres.find(ANom);
    ATitre = trouve != FTitres.end() ? trouve->second : std::string();
  }
  std::vector<std::string> FAffichees;

 private:
  std::map<std::string, std::string> FTitres;
};

}  // namespace calvane::essai
