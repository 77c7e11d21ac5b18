/*
 * Brings a URL to the one form in which links are stored and searched, so that both sides of a
 * comparison go through the same steps.
 */
#include "http/routeur/AiguillageTraitementRequeteHttp.h"

#include "platform/texte/Casse.h"

namespace calvane {

std::string TLienUrlTraitementRequeteHttp::TransformerUrl(std::string_view AUrl) {
  // Every request's path comes here, twice: an ASCII path in one pass.
  std::string ascii;
  ascii.reserve(AUrl.size() + 1);
  if (AUrl.empty() || (AUrl.front() != '/' && AUrl.front() != '\\')) ascii += '/';
  bool estAscii = true;
  for (char c : AUrl) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      // The partial result is dropped and the whole text redone below, since EnMinuscules must see
      // complete multi-byte characters.
      estAscii = false;
      break;
    }
    if (c == '\\') c = '/';
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    ascii += c;
  }
  if (estAscii) return ascii;
  std::string url(AUrl);
  for (char& c : url)
    if (c == '\\') c = '/';
  url = EnMinuscules(url);
  if (url.empty() || url.front() != '/') url.insert(url.begin(), '/');
  return url;
}

}  // namespace calvane
