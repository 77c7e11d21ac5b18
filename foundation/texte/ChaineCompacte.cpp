#include "foundation/texte/ChaineCompacte.h"

#include <cstdint>
#include <new>
#include <stdexcept>

namespace calvane {

template <size_t N>
void TChaineCompacteDe<N>::Initialiser(const char* ATexte, size_t ALongueur) {
  if (ALongueur <= kCapaciteEnPlace) {
    std::memset(FOctets, 0, sizeof FOctets);
    if (ALongueur > 0) std::memcpy(FOctets, ATexte, ALongueur);
    FOctets[kCapaciteEnPlace] = static_cast<char>(kCapaciteEnPlace - ALongueur);
    return;
  }
  // The length is kept in 32 bits; a stored text's count is a signed 32-bit one.
  if (ALongueur > UINT32_MAX) throw std::length_error("TChaineCompacte");
  const auto taille = static_cast<uint32_t>(ALongueur);
  char* bloc = new char[kAvantDonnees + ALongueur + 1];
  char* donnees = bloc + kAvantDonnees;
  std::memcpy(donnees, ATexte, ALongueur);
  donnees[ALongueur] = '\0';
  std::memset(FOctets, 0, sizeof FOctets);
  if constexpr (N == 8) {
    const auto adresse = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(bloc));
    // Seven bytes hold any user-space address; the eighth is the mark.
    if ((adresse & ~kMasqueAdresse) != 0) {
      delete[] bloc;
      throw std::bad_alloc();
    }
    std::memcpy(bloc, &taille, sizeof taille);
    std::memcpy(FOctets, &adresse, sizeof adresse);
  } else {
    std::memcpy(FOctets, &donnees, sizeof donnees);
    std::memcpy(FOctets + sizeof(char*), &taille, sizeof taille);
  }
  FOctets[kCapaciteEnPlace] = static_cast<char>(kHorsPlace);
}

template <size_t N>
void TChaineCompacteDe<N>::AssignerHorsPlace(const char* ATexte, size_t ALongueur) {
  // Made before the old text goes, which ATexte may point into.
  TChaineCompacteDe nouvelle;
  nouvelle.Initialiser(ATexte, ALongueur);
  *this = std::move(nouvelle);
}

template class TChaineCompacteDe<16>;
template class TChaineCompacteDe<8>;

}  // namespace calvane
