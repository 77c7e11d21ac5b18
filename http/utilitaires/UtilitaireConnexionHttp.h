#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/serialisation/InfoType.h"
#include "http/compression/FormatCompressionHttp.h"

namespace calvane {

// Stateless helpers shared by the exchanges, the router and the handlers.
class TUtilitaireConnexionHttp {
 public:
  // Resolves "\.\" and "\..\" in a Windows-style path without climbing above its root.
  static std::string AbsolutisePath(std::string_view AChemin);
  // A local date as "Thu, 26 Jun 2014 10:00:00 GMT".
  static std::string RFC1123_Date(TDateTime ADate);
  // Reads that form back (to local time when it says GMT); raises EConvertError.
  static TDateTime RFC1123_StrToDate(std::string_view ATexte);
  // The part named ANom of a multipart/form-data body: its bytes and file name.
  static bool ExtraireDonneeFormulaireMultiPartie(std::string_view ANom,
                                                  std::string_view AFrontiere, std::string& AValeur,
                                                  std::string& ANomFichier,
                                                  std::string_view ACorps);
  // The accepted codings of an Accept-Encoding value, "identity" added when not named.
  static std::unique_ptr<TListeFormatsCompressionHttp> GetFormatsCompressionAcceptes(
      std::string_view AValeur);
  // name=value pairs separated by "&", names compared without case; no decoding.
  static bool ExtraireParametreHttp(std::string_view ATexte, std::string_view ANom,
                                    std::string& AValeur);
  // The proxies a request went through: X-Forwarded-For without its first entry, then the
  // peer address.
  static std::string ExtraireChaineProxy(std::string_view APair, std::string_view AXForwardedFor);
  static std::string DescriptionStatut(int ACode);
  static std::string MessageStatut(int ACode);
};

}  // namespace calvane
