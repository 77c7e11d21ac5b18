#include "http/navigateur/RSAPubliqueHttp.h"

#include "foundation/texte/Hexa.h"

namespace calvane {

namespace {

struct TTextesCle {
  std::string Modulo;
  std::string Exposant;
};

TTextesCle& Textes() {
  static TTextesCle textes;
  return textes;
}

std::string GrandBoutiste(const TRSAPubliqueHttp::TypeNombre1024& ANombre) {
  TRSAPubliqueHttp::TypeNombre1024 inverse;
  for (size_t i = 0; i < inverse.size(); ++i) inverse[i] = ANombre[inverse.size() - 1 - i];
  return HexaDepuisOctets(inverse.data(), inverse.size());
}

}  // namespace

void TRSAPubliqueHttp::Initialiser(const TypeNombre1024& AModulo, const TypeNombre1024& AExposant) {
  Textes().Modulo = GrandBoutiste(AModulo);
  Textes().Exposant = GrandBoutiste(AExposant);
}

const std::string& TRSAPubliqueHttp::ModuloHexa() {
  return Textes().Modulo;
}
const std::string& TRSAPubliqueHttp::ExposantHexa() {
  return Textes().Exposant;
}

}  // namespace calvane
