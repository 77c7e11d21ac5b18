#include "transport/services/SerialisateurParametreCardinal.h"

#include <cstring>

namespace calvane {

TSerialisateurParametreCardinal::TSerialisateurParametreCardinal()
    : TSerialisateurParametre(&TypeParametre<uint32_t>()) {}

std::unique_ptr<TConteneurParametre> TSerialisateurParametreCardinal::CreerConteneur(
    const std::string& ANom) {
  return std::make_unique<TConteneurParametreCardinal>(ANom);
}

void TSerialisateurParametreCardinal::CopierMemoire(const void* ASource, void* ADestination, bool) {
  std::memcpy(ADestination, ASource, sizeof(uint32_t));
}

void TSerialisateurParametreCardinal::ReinitialiserMemoire(void* AValeur, bool) {
  std::memset(AValeur, 0, sizeof(uint32_t));
}

int32_t TSerialisateurParametreCardinal::EcrireValeur(const void* AValeur, IFormatter& AFormateur,
                                                      bool) {
  uint32_t valeur = 0;
  std::memcpy(&valeur, AValeur, sizeof valeur);
  return AFormateur.EcrireCardinal(valeur);
}

int32_t TSerialisateurParametreCardinal::LireValeur(void* AValeur, IFormatter& AFormateur, bool) {
  uint32_t valeur = 0;
  const int32_t lus = AFormateur.LireCardinal(valeur);
  std::memcpy(AValeur, &valeur, sizeof valeur);
  return lus;
}

bool TSerialisateurParametreCardinal::Compatible(const TTypeParametre& AType) const {
  return AType.Genre == TypeGenreParametre::Ordinal && AType.Taille == 4;
}

}  // namespace calvane
