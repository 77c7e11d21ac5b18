#include "sessions/cryptage/Base64.h"

#include <cstdint>

namespace calvane {

namespace {

int ValeurChiffre(char AChiffre) {
  if (AChiffre >= 'A' && AChiffre <= 'Z') return AChiffre - 'A';
  if (AChiffre >= 'a' && AChiffre <= 'z') return AChiffre - 'a' + 26;
  if (AChiffre >= '0' && AChiffre <= '9') return AChiffre - '0' + 52;
  if (AChiffre == '+') return 62;
  if (AChiffre == '/') return 63;
  return -1;
}

}  // namespace

bool DecoderBase64(std::string_view ATexte, std::string& AOctets) {
  AOctets.clear();
  uint32_t groupe = 0;
  int chiffres = 0;
  int egaux = 0;
  for (char c : ATexte) {
    if (c == '\r' || c == '\n') continue;
    if (c == '=') {
      ++egaux;
      continue;
    }
    int valeur = ValeurChiffre(c);
    if (valeur < 0 || egaux > 0) return false;
    groupe = (groupe << 6) | static_cast<uint32_t>(valeur);
    if (++chiffres == 4) {
      AOctets += static_cast<char>(groupe >> 16);
      AOctets += static_cast<char>(groupe >> 8);
      AOctets += static_cast<char>(groupe);
      chiffres = 0;
      groupe = 0;
    }
  }
  if (chiffres == 1 || chiffres + egaux > 4 || (chiffres == 0 && egaux > 0)) return false;
  if (chiffres == 2) {
    if (egaux != 0 && egaux != 2) return false;
    AOctets += static_cast<char>(groupe >> 4);
  } else if (chiffres == 3) {
    if (egaux > 1) return false;
    AOctets += static_cast<char>(groupe >> 10);
    AOctets += static_cast<char>(groupe >> 2);
  }
  return true;
}

}  // namespace calvane
