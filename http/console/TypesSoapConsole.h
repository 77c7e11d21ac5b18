#pragma once

#include <string>

#include "http/soap/DescriptionSoap.h"

namespace calvane {

// The SOAP type names that the console's services give their parameters.
inline const std::string KChaine(KSoapChaine);
inline const std::string KCardinal(KSoapCardinal);
inline const std::string KBooleen(KSoapBooleen);

}  // namespace calvane
