#pragma once

#include <string>
#include <string_view>

namespace calvane {

// The request's header lines as a trace keeps them: the value of a line that carries
// credentials ("Authorization:", "Proxy-Authorization:", the name compared without regard to
// case) becomes KSecretMasque, since a Basic value is the password itself in Base64. The
// other lines, the line ends and their order are copied as they are.
std::string MasquerEntetesSecrets(std::string_view AEntetes);

}  // namespace calvane
