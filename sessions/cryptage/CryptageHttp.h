#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sessions/cryptage/OptionsDialogueHttp.h"

namespace calvane {

struct IConnexionHttp;

enum class TypeModeEncodageHttp : uint8_t { AES = 1, Clair = 2 };

// How a connection's payloads travel: in clear over HTTPS, else enciphered when the options
// say so.
class TCryptageHttp {
 public:
  TCryptageHttp() = delete;

  static void GetEncodage(IConnexionHttp& AConnexionHttp, const TOptionsDialogueHttp& AOptions,
                          TypeModeEncodageHttp& AModeEncodage, bool& AAvecCompression);
  static std::string EncrypterDonnees(std::string_view ADonnees, std::string_view ACle,
                                      std::string_view AVecteurInitialisation, bool AAvecAleatoire,
                                      TypeModeEncodageHttp AMode, bool AAvecCompression);
  // AES mode: the empty text for a text too short, of a bad length or that does not decipher;
  // through a session's prepared cipher when one is given.
  static std::string DecrypterDonnees(
      std::string_view ADonnees, std::string_view ACle, std::string_view AVecteurInitialisation,
      bool AAvecAleatoire, TypeModeEncodageHttp AMode, bool AAvecDecompression,
      size_t ATailleMax = TCryptageInternet::KTailleMaxDecompression,
      TChiffreurSessionInternet* AChiffreur = nullptr);
};

}  // namespace calvane
