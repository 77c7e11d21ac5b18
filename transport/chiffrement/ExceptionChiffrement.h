#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {

// A failure of a cipher operation: a size check (code 0) or a refusal of the
// cryptographic library (its code and text).
class EExceptionChiffrement : public Exception {
  CALVANE_CLASSE(EExceptionChiffrement, Exception)
 public:
  explicit EExceptionChiffrement(uint32_t ACode = 0, std::string_view ATexteSysteme = {});
  uint32_t Code() const { return FCode; }

 private:
  uint32_t FCode;
};

}  // namespace calvane
