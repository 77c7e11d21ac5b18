#pragma once

#include <string>

namespace calvane {

// The test certificate and its key, self-signed for "localhost".
inline const std::string KCertificatEssai =
    std::string(CALVANE_TEST_DATA) + "/certificat-essai.pem";
inline const std::string KCleEssai = std::string(CALVANE_TEST_DATA) + "/cle-essai.pem";

}  // namespace calvane
