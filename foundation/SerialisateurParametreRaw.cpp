#include "foundation/SerialisateurParametreRaw.h"

#include <cstring>

namespace calvane {

TConteneurParametreRaw::TConteneurParametreRaw(std::string nom, int32_t taille)
    : TConteneurParametre(std::move(nom), nullptr),
      FValeur(static_cast<size_t>(taille > 0 ? taille : 0)) {
  FAdresseValeur = FValeur.data();
}

std::unique_ptr<TConteneurParametre> TSerialisateurParametreRaw::CreerConteneur(
    const std::string& nom) {
  if (FType) return TSerialisateurParametre::CreerConteneur(nom);
  return std::make_unique<TConteneurParametreRaw>(nom, FTaille);
}

void TSerialisateurParametreRaw::CopierMemoire(const void* source, void* destination, bool) {
  if (FTaille > 0) std::memcpy(destination, source, static_cast<size_t>(FTaille));
}

void TSerialisateurParametreRaw::ReinitialiserMemoire(void* valeur, bool) {
  if (FTaille > 0) std::memset(valeur, 0, static_cast<size_t>(FTaille));
}

}  // namespace calvane
