#include "shared/communication/NomTube.h"

namespace calvane {

std::string NomTubeServeurAdministre(std::string_view ATexte1, std::string_view ATexte2,
                                     std::string_view ATexte3, const TypeVersion& AVersion) {
  std::string nom = "\\\\.\\pipe\\QuelmSorbalint\\";
  nom.append(ATexte1).append("\\").append(ATexte2).append("\\").append(ATexte3).append("\\");
  for (size_t i = 0; i < 4; ++i) {
    if (i) nom += '.';
    nom += std::to_string(i < AVersion.Numeros.size() ? AVersion.Numeros[i] : 0);
  }
  return nom;
}

}  // namespace calvane
