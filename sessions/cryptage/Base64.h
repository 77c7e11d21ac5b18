#pragma once

#include <string>
#include <string_view>

namespace calvane {

// Reads standard base64 (RFC 4648); line breaks are skipped, as the browsers break long
// texts into lines. False for any other character or a bad length or padding.
bool DecoderBase64(std::string_view ATexte, std::string& AOctets);

}  // namespace calvane
