/*
 * Decides whether a client can be sent deflate and does the compressing, turning the library's
 * errors into ECompressionHttp.
 */
#include "http/compression/CompresseurHttp.h"

#include "foundation/texte/CasseAscii.h"
#include "platform/compression/Deflate.h"
#include "platform/texte/Casse.h"

namespace calvane {

bool TCompresseurHttp::AccepteFormat(const std::string&, const std::string&) {
  return false;
}

bool TCompresseurHttp::AccepteJoker(const TListeFormatsCompressionHttp& AListe,
                                    const std::string& AUserAgent) {
  // "*" counts only when no named coding will do: for an agent that is not refused, "gzip, *"
  // gives true, but "deflate, *" gives false because deflate is chosen by name.
  for (const TFormatCompressionHttp& format : AListe)
    if (format.Nom != "*" && AccepteFormat(format.Nom, AUserAgent)) return false;
  return true;
}

bool TZCompresseurHttp::AccepteFormat(const std::string& AFormat, const std::string& AUserAgent) {
  // Lowered once so that the searches below ignore case.
  std::string agent = EnMinuscules(AUserAgent);
  bool ancienIE =
      agent.find("msie") != std::string::npos && agent.find("msie 6.0") != std::string::npos;
  bool ancienSafari =
      agent.find("safari") != std::string::npos && agent.find("version/4") != std::string::npos;
  bool format = EgalesSansCasseAscii(AFormat, "deflate") || AFormat == "*";
  return format && !ancienIE && !ancienSafari;
}

namespace {

std::string Deflate(std::string_view AOctets) {
  try {
    return DeflateBrut(AOctets);
  } catch (const ErreurDeflate&) {
    throw ECompressionHttp("Erreur de compression.");
  }
}

}  // namespace

void TZCompresseurHttp::Compresser(std::string& AOctets) {
  AOctets = Deflate(AOctets);
}

std::function<std::string(std::string_view)> TZCompresseurHttp::CompressionDetachee() {
  // Returns the free function, which holds no pointer to this compressor and so can be called
  // after it is gone.
  return Deflate;
}

void TZCompresseurHttp::CompresserChaine(std::string& ATexte) {
  Compresser(ATexte);
}

void TZCompresseurHttp::Decompresser(std::string& AOctets, size_t ATailleMax) {
  try {
    // The assignment happens only after success, so a failure leaves AOctets as it was.
    AOctets = InflateBrut(AOctets, ATailleMax);
  } catch (const ErreurDeflate&) {
    throw ECompressionHttp("Erreur de Decompression.");
  }
}

}  // namespace calvane
