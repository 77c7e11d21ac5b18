#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace calvane {

// Display formats of dates, in the tokens of the date formatter ("dd", "mm", "mmm", "yy").
class TUtilitaireDate {
 public:
  TUtilitaireDate() = delete;

  // The program's date separator.
  static constexpr char C_SeparateurDate = '/';

  // Digits: "dd/mm", else "dd mmm"; with the year, "/yy" or " yy" after it.
  static std::string GetFormatDateCourt(bool AAvecChiffres, bool AAvecAnnee);
  // The same with a four-digit year.
  static std::string GetFormatDateCourtEtAnnee(bool AAvecChiffres);
};

// True when the two texts, trimmed, differ for the French collation ignoring case and accents.
bool SontDifferentsSansAccents(std::string_view ATexte1, std::string_view ATexte2);

// The name followed by "_" and the number on ADigits digits, within ALongueurMax characters;
// a trailing "_digits" of the name is replaced. "_ERREUR" when it cannot fit.
std::string NomAvecNumero(std::string_view ANom, int ALongueurMax, uint32_t ANumero, int AChiffres);
// Position codes of report headers, 1 and 2 swapped and 5 and 6 swapped.
int ConvertirPositionEntete(int ACode, int AParDefaut);

}  // namespace calvane
