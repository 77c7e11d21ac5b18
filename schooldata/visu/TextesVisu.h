#pragma once

// What the display formatters share: reading the row of a number (none for 0
// or a number without live row), the date forms of their texts and the
// one-line form of a comment.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/serialisation/InfoType.h"

namespace calvane {

// The live row of the number; null for 0 or a number that designates no row.
template <class X>
auto LigneVisu(const X& ATable, uint32_t ANumero) -> decltype(ATable.Article(ANumero, 0)) {
  return ANumero == 0 ? nullptr : ATable.Article(ANumero, 0);
}

// The system's short date form ("dd/mm/yyyy" with the system separator).
std::string DateSystemeVisu(TDateTime ADate);
// "dd", separator, "mm", separator, "yyyy".
std::string DateLongueVisu(TDateTime ADate);
// The application's short form: "dd/mm", then "/yy" with the year; empty for a date of 0.
std::string DateCourteVisu(TDateTime ADate, bool AAvecAnnee);
// The short form with a four-digit year when AAnneeLongue, else DateCourteVisu; empty for 0.
std::string DateCourteOuLongueVisu(TDateTime ADate, bool AAvecAnnee, bool AAnneeLongue);
// Every "\r\n" replaced by one space.
std::string SurUneLigneVisu(std::string_view ATexte);

}  // namespace calvane
