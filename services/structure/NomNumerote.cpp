/*
 * Builds names ending in "_" and a zero-padded counter, finds the first one not taken, and reads
 * the counter back from a name.
 */
#include "services/structure/NomNumerote.h"

#include "foundation/texte/Traduction.h"

namespace calvane {

namespace {

constexpr uint32_t kDigitsNomNumerote = 2;

bool EstChiffre(char ACaractere) {
  return ACaractere >= '0' && ACaractere <= '9';
}

// The name without its ending made of "_" and one or more digits.
std::string_view SansSuffixeNumerote(std::string_view ANom) {
  // "Groupe_07" becomes "Groupe"; "Groupe7", "Groupe_" and "07" stay whole.
  size_t debut = ANom.size();
  while (debut > 0 && EstChiffre(ANom[debut - 1])) --debut;
  if (debut == ANom.size() || debut == 0 || ANom[debut - 1] != '_') return ANom;
  return ANom.substr(0, debut - 1);
}

}  // namespace

std::string NomNumerote(std::string_view ANom, size_t ALongueurMax, uint32_t ACompteur,
                        uint32_t ADigits) {
  const std::string base(SansSuffixeNumerote(ANom));
  std::string compteur = std::to_string(ACompteur);
  // The second test also protects the unsigned subtraction below from wrapping round.
  if (compteur.size() > ADigits || ADigits + 1 > ALongueurMax)
    return TronquerUtf16(base + "_ERREUR", ALongueurMax);
  compteur.insert(0, ADigits - compteur.size(), '0');
  // The base is cut, never the counter: "Groupe_07" with length 7, counter 3 and two digits gives
  // "Grou_03".
  return TronquerUtf16(base, ALongueurMax - ADigits - 1) + "_" + compteur;
}

std::string PremierNomNumeroteLibre(std::string_view ANom, size_t ALongueurMax,
                                    uint32_t ACompteurInitial,
                                    const std::function<bool(const std::string&)>& AEstPris) {
  uint32_t compteur = ACompteurInitial;
  // Ends at the latest at counter 100, too wide for two digits; the error name is then returned
  // even if taken.
  for (;;) {
    std::string nom = NomNumerote(ANom, ALongueurMax, compteur, kDigitsNomNumerote);
    // Past the last counter the name is the error name, which ends the search.
    if (!AEstPris(nom) || nom == NomNumerote(ANom, ALongueurMax, 100, kDigitsNomNumerote))
      return nom;
    ++compteur;
  }
}

// Reads the last two characters, so "Groupe_07" gives 7. Zero also means no counter: names of
// three bytes or fewer, or without two final digits.
uint32_t CompteurDeNomNumerote(std::string_view ANom) {
  if (ANom.size() <= kDigitsNomNumerote + 1) return 0;
  uint32_t compteur = 0;
  for (size_t i = ANom.size() - kDigitsNomNumerote; i < ANom.size(); ++i) {
    if (!EstChiffre(ANom[i])) return 0;
    compteur = compteur * 10 + static_cast<uint32_t>(ANom[i] - '0');
  }
  return compteur;
}

}  // namespace calvane
