#include "foundation/texte/ChaineCompacte.h"

#include <cstdint>
#include <stdexcept>

namespace calvane {

void TChaineCompacte::Initialiser(const char* ATexte, size_t ALongueur) {
  if (ALongueur <= kCapaciteEnPlace) {
    std::memset(FOctets, 0, sizeof FOctets);
    if (ALongueur > 0) std::memcpy(FOctets, ATexte, ALongueur);
    FOctets[kCapaciteEnPlace] = static_cast<char>(kCapaciteEnPlace - ALongueur);
    return;
  }
  // The length is kept in 32 bits; a stored text's count is a signed 32-bit one.
  if (ALongueur > UINT32_MAX) throw std::length_error("TChaineCompacte");
  char* donnees = new char[ALongueur + 1];
  std::memcpy(donnees, ATexte, ALongueur);
  donnees[ALongueur] = '\0';
  const auto taille = static_cast<uint32_t>(ALongueur);
  std::memset(FOctets, 0, sizeof FOctets);
  std::memcpy(FOctets, &donnees, sizeof donnees);
  std::memcpy(FOctets + sizeof(char*), &taille, sizeof taille);
  FOctets[kCapaciteEnPlace] = static_cast<char>(kHorsPlace);
}

void TChaineCompacte::AssignerHorsPlace(const char* ATexte, size_t ALongueur) {
  // Made before the old text goes, which ATexte may point into.
  TChaineCompacte nouvelle;
  nouvelle.Initialiser(ATexte, ALongueur);
  *this = std::move(nouvelle);
}

}  // namespace calvane
