#pragma once

#include <string>
#include <vector>

#include "ui/selection/QSListeSelec.h"

namespace calvane {

// The machine's listening addresses as a selection list shows them: one column, nothing to
// create, change or delete.
class TContenuAffAdresseIP : public TContenuSelec {
  CALVANE_CLASSE(TContenuAffAdresseIP, TContenuSelec)

 public:
  explicit TContenuAffAdresseIP(std::vector<std::string> AAdresses)
      : FAdresses(std::move(AAdresses)) {}

  bool ValiderSelection(TListeSelec&, const std::vector<int32_t>&,
                        const std::vector<int32_t>&) override {
    return true;
  }
  bool ChargerContenu(TListeSelec&, TypeEnsembleInteger&, TypeEnsembleInteger&,
                      int32_t& ANombreLignes, bool) override {
    ANombreLignes = static_cast<int32_t>(FAdresses.size());
    return false;
  }
  void TexteCellule(TListeSelec&, int32_t, int32_t ALigne, int32_t&, std::string& ATexte) override;
  void TexteTitre(TListeSelec&, int32_t, std::string& ATexte) override { ATexte = "Adresse IP"; }
  // The addresses of those rows in list order, separated by ", ".
  std::string TexteSelection(const std::vector<int32_t>& ALignes) const;

 private:
  std::vector<std::string> FAdresses;
};

}  // namespace calvane
