#include "transport/chiffrement/ExceptionChiffrement.h"

#include <cstdio>
#include <string>

namespace calvane {

namespace {

std::string MessageChiffrement(uint32_t ACode, std::string_view ATexteSysteme) {
  if (ACode == 0) return "Échec de l'opération de chiffrement";
  char code[16];
  std::snprintf(code, sizeof(code), "%.8x", ACode);
  return "Échec de l'opération de chiffrement (0x" + std::string(code) +
         ") : " + std::string(ATexteSysteme);
}

}  // namespace

EExceptionChiffrement::EExceptionChiffrement(uint32_t ACode, std::string_view ATexteSysteme)
    : Exception(MessageChiffrement(ACode, ATexteSysteme)), FCode(ACode) {}

}  // namespace calvane
