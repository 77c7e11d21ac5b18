#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace calvane {

// What a trace writes in place of a secret.
inline constexpr std::string_view KSecretMasque = "********";

// The XML text with the content of every element whose local name (its namespace prefix put
// aside) is one of ANoms replaced by KSecretMasque: the start tag, its attributes and the end
// tag stay, an empty element stays empty. An element left open masks to the end of the text,
// so that a body cut short never shows the beginning of a secret. Any other text is copied as
// it is.
std::string MasquerElementsSecrets(std::string_view ATexte, const std::vector<std::string>& ANoms);

}  // namespace calvane
