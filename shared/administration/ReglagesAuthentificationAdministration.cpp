#include "shared/administration/ReglagesAuthentificationAdministration.h"

namespace calvane {

namespace {

constexpr TypeCleEnveloppeAdministration kCleEnveloppeIntegree = {
    0x93, 0x4C, 0xE1, 0x58, 0x0A, 0xD7, 0x26, 0xBF, 0x71, 0x3E, 0xC5, 0x84, 0x19, 0x6B, 0xF2, 0x0D};
constexpr uint32_t kMarqueurDefiIntegre = 0x51A7C0DE;

struct TReglagesAuthentificationAdministration {
  TypeCleEnveloppeAdministration Cle = kCleEnveloppeIntegree;
  uint32_t Marqueur = kMarqueurDefiIntegre;
};

TReglagesAuthentificationAdministration& Reglages() {
  static TReglagesAuthentificationAdministration reglages;
  return reglages;
}

}  // namespace

const TypeCleEnveloppeAdministration& CleEnveloppeAdministration() {
  return Reglages().Cle;
}

void DefinirCleEnveloppeAdministration(const TypeCleEnveloppeAdministration& ACle) {
  Reglages().Cle = ACle;
}

uint32_t MarqueurDefiAdministration() {
  return Reglages().Marqueur;
}

void DefinirMarqueurDefiAdministration(uint32_t AMarqueur) {
  Reglages().Marqueur = AMarqueur;
}

void RetablirReglagesAuthentificationAdministrationIntegres() {
  Reglages() = {};
}

}  // namespace calvane
