#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/pdf/ClesPdfR6.h"
#include "platform/pdf/DocumentPdf.h"

namespace calvane {

// The PDF as the drawing library writes it (one body, a classic cross-reference table, no
// update) with its document information set, enciphered with ACles (AES-256, revision 6):
// every string and stream under the file key, each with its own random vector. Empty when the
// file is laid out otherwise or its objects do not read back from their table, for the general
// writer to handle.
std::optional<std::vector<uint8_t>> ChiffrerPdfR6(const std::vector<uint8_t>& APdf,
                                                  const TypeInfosPdf& AInfos,
                                                  const TypeClesPdfR6& ACles);

}  // namespace calvane
