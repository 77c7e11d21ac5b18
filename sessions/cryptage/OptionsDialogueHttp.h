#pragma once

#include <cstddef>
#include <string>

#include "foundation/objet/Guid.h"
#include "sessions/cryptage/CryptageInternet.h"

namespace calvane {

// The product options and settings that shape the web dialogue.
struct TOptionsDialogueHttp {
  bool ActiverChiffrementAES = true;
  bool ActiverCompressionPourAES = true;
  bool ActiverPolling = false;
  bool ChiffrementNumeroRessource = false;
  bool ChiffrementNumeroRessourceParTable = false;
  // What a compressed payload may inflate to; beyond it the call fails with code 23.
  size_t TailleMaxDecompression = TCryptageInternet::KTailleMaxDecompression;
  // The page parameters of links are enciphered under ClePage (the page key, 16 characters).
  bool ChiffrerAttributPage = true;
  std::string ClePage;
  // The key of the calendar-export links (a setting of the installation).
  TGUID CleCalendrier{};
  // Where the request and reply files go when the libraries' debug option is on; none when
  // empty.
  std::string DossierDebug;
};

}  // namespace calvane
