#include "foundation/collections/ArrayOfString.h"

namespace calvane {

std::unique_ptr<TArrayOfString> TArrayOfString::Cloner() const {
  auto copie = CreerPossede<TArrayOfString>(0, 100);
  copie->Assigner(*this);
  return copie;
}

void TArrayOfString::AjouterTableau(const TArrayOfString& AAutre) {
  for (const std::string& valeur : std::vector<std::string>(AAutre.begin(), AAutre.end()))
    Ajouter(valeur);
}

void TArrayOfString::EnleverTableau(const TArrayOfString& AAutre) {
  for (const std::string& valeur : std::vector<std::string>(AAutre.begin(), AAutre.end()))
    Enlever(valeur);
}

}  // namespace calvane
