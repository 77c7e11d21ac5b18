#include "foundation/collections/ArrayOfCardinal.h"

#include "foundation/collections/ArrayOfString.h"

namespace calvane {

void TArrayOfCardinal_::Assigner(const TArrayOfCardinal& AAutre) {
  AssignerDe(AAutre);
}

void TArrayOfCardinal_::AjouterTableau(const TArrayOfCardinal& AAutre) {
  for (uint32_t valeur : std::vector<uint32_t>(AAutre.begin(), AAutre.end())) Ajouter(valeur);
}

void TArrayOfCardinal_::EnleverTableau(const TArrayOfCardinal& AAutre) {
  for (uint32_t valeur : std::vector<uint32_t>(AAutre.begin(), AAutre.end())) Enlever(valeur);
}

std::unique_ptr<TArrayOfCardinal> TArrayOfCardinal::Cloner() const {
  auto copie = CreerPossede<TArrayOfCardinal>(0, 100);
  copie->Assigner(*this);
  return copie;
}

void EnregistrerArrays() {
  TVerrouMetaInfo verrou;
  TObjetSerialisable::DeclarerMetaInfo<TArrayOfString>();
  TObjetSerialisable::DeclarerMetaInfo<TArrayOfCardinal>();
  TObjetSerialisable::DeclarerMetaInfo<TArrayOfNumero>();
}

}  // namespace calvane
