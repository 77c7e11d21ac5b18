/*
 * Maps product identifiers and country numbers to short texts and keeps the process's distribution
 * country, which starts at 0, the entry "fr".
 */
#include "foundation/objet/ProduitsQuelm.h"

#include <array>
#include <string_view>

namespace calvane {

namespace {

uint8_t GPaysDistribution = 0;

}  // namespace

std::string NomProduit(TypeProduitQuelmSorbalint AProduit) {
  switch (AProduit) {
    case PQS_ZAV:
      return "ZAV";
    case PQS_CALVANE:
      return "CALVANE";
    case PQS_OV:
      return "ORVELANDISKAR";
    default:
      return {};
  }
}

uint8_t PaysDistribution() {
  return GPaysDistribution;
}

void DefinirPaysDistribution(uint8_t APays) {
  GPaysDistribution = APays;
}

void ReinitialiserPaysDistribution() {
  GPaysDistribution = 0;
}

std::string CodePays(uint8_t APays) {
  static constexpr std::array<std::string_view, 8> kCodes{"fr", "it", "be", "ch",
                                                          "nl", "al", "en", "ar"};
  // The top bit is dropped before the lookup: 0x81 gives index 1, "it", while 8 is past the table
  // and gives an empty string.
  const uint8_t indice = APays & 0x7F;
  return indice < kCodes.size() ? std::string(kCodes[indice]) : std::string();
}

std::string CodePaysDistribution() {
  return CodePays(GPaysDistribution);
}

}  // namespace calvane
