#pragma once

#include <string>
#include <vector>

#include "ui/skin/GestionSkin.h"

namespace calvane {

// The program's skin manager: the common skins 0 and 1, each given the program's own pictures
// of lists and page layouts under their names, skin 1 in the program's colour set and skin 0 in
// the product's.
class TGestionSkinAdminServeur : public TGestionSkin {
  CALVANE_CLASSE(TGestionSkinAdminServeur, TGestionSkin)

 public:
  TGestionSkinAdminServeur(const TModuleRessources& AModule, TJeuxCouleurs AJeuProgramme,
                           TJeuxCouleurs AJeuAffichage);

  // The names of the pictures that skin 1 or skin 0 takes from the program.
  static const std::vector<std::string>& NomsImages(int32_t ANumero);

 protected:
  void ChargerSkins() override;

 private:
  // Adds each picture the module holds; one it lacks is left out.
  void AjouterImages(int32_t ANumero);

  TJeuxCouleurs FJeuProgramme;
  TJeuxCouleurs FJeuAffichage;
};

}  // namespace calvane
