#pragma once

#include <string>

#include "platform/xml/DocumentXml.h"

namespace calvane {

// The document in another encoding named in its declaration ("us-ascii": characters beyond it
// become character references).
std::string TexteXmlCodage(const TDocumentXml& ADocument, const std::string& ACodage,
                           bool AIndenter = false);

}  // namespace calvane
