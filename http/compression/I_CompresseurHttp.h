#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/objet/Interface.h"
#include "http/compression/FormatCompressionHttp.h"

namespace calvane {

// A compressor of reply bodies.
struct ICompresseurHttp : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{1FA5FC8D-A3C6-46DD-BABD-8DDBFF95BA0B}");
  // This compressor produces that coding for that client.
  virtual bool AccepteFormat(const std::string& AFormat, const std::string& AUserAgent) = 0;
  // Whether to use this compressor for a "*" entry of the list.
  virtual bool AccepteJoker(const TListeFormatsCompressionHttp& AListe,
                            const std::string& AUserAgent) = 0;
  // Compresses the bytes of a text in place (the text is a byte buffer here).
  virtual void CompresserChaine(std::string& ATexte) = 0;
  virtual void Compresser(std::string& AOctets) = 0;
  // The same compression as a function that holds nothing of this object, for a body made on
  // another thread; empty when this compressor has none (its bodies are compressed here). It
  // reads the bytes where they are: a body made from another keeps that one's bytes.
  virtual std::function<std::string(std::string_view)> CompressionDetachee() = 0;
};

}  // namespace calvane
