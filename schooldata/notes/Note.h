#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <string>
#include <string_view>

namespace calvane {

// A grade, coefficient, scale or average: whole units in the high byte, hundredths (0..99,
// or 100 after a rounded division, read as the next unit) in the low byte; bit 15 is a sign
// flag for bonus and malus. The words 65535 down to 65529 are the special codes.
using TypeNote = uint16_t;
// The same layout on 32 bits, for sums and products.
using TypeLongNote = uint32_t;

inline constexpr TypeNote KNoteNonRenseignee = 65535;  // -1: no grade given
inline constexpr TypeNote KNoteSansValeur = 65534;     // -2: nothing to compute
inline constexpr TypeNote KNoteAbsent = 65533;         // -3
inline constexpr TypeNote KNoteDispense = 65532;       // -4
inline constexpr TypeNote KNoteNonNote = 65531;        // -5
inline constexpr TypeNote KNoteInapte = 65530;         // -6
inline constexpr TypeNote KNoteNonRendu = 65529;       // -7
inline constexpr TypeLongNote KLongNoteSansValeur = 0xFFFFFFFE;

namespace notation {
// The rounding modes of averages, in their stored order.
enum class TypeArrondi : uint8_t {
  PasDArrondi,
  DemiPointSuperieur,
  PointSuperieur,
  DixiemePointSuperieur,
  DemiPointLePlusProche,
  PointLePlusProche,
  DixiemePointLePlusProche,
};
BOOST_DESCRIBE_ENUM(TypeArrondi, PasDArrondi, DemiPointSuperieur, PointSuperieur,
                    DixiemePointSuperieur, DemiPointLePlusProche, PointLePlusProche,
                    DixiemePointLePlusProche)
}  // namespace notation
// The name TypeArrondi is taken by the rounding of the shared mathematics.
using TypeArrondiNote = notation::TypeArrondi;

// Inline: every grade of every average asks them.
inline bool EstNoteNumerique(TypeNote ANote) {
  return ANote < KNoteNonRendu;
}
bool EstNoteRenseignee(TypeNote ANote);
inline bool EstLongNoteNumerique(TypeLongNote ANote) {
  return ANote < 0xFFFFFFF9u;
}

constexpr TypeNote ComposerNote(uint32_t AUnites, uint32_t ACentiemes) {
  return static_cast<TypeNote>(AUnites * 256 + ACentiemes);
}
// The grade 1.00: a coefficient below it lowers a grade, above it raises it.
inline constexpr TypeNote KNoteUn = ComposerNote(1, 0);
constexpr TypeLongNote ComposerLongNote(uint32_t AUnites, uint32_t ACentiemes) {
  return AUnites * 256 + ACentiemes;
}
// Of the magnitude (the sign flag left out).
constexpr uint32_t UnitesNote(TypeNote ANote) {
  return (ANote >> 8) & 0x7F;
}
constexpr uint32_t CentiemesNote(TypeNote ANote) {
  return ANote & 0xFF;
}
constexpr uint32_t UnitesLongNote(TypeLongNote ANote) {
  return ANote >> 8;
}
constexpr uint32_t CentiemesLongNote(TypeLongNote ANote) {
  return ANote & 0xFF;
}
// The value in hundredths.
constexpr uint64_t EnCentiemes(TypeLongNote ANote) {
  return static_cast<uint64_t>(UnitesLongNote(ANote)) * 100 + CentiemesLongNote(ANote);
}
// The special codes as 32-bit values and back.
TypeLongNote NoteEnLongNote(TypeNote ANote);
TypeNote LongNoteEnNote(TypeLongNote ANote);

// 0 for the special codes, -1 with the sign flag, +1 otherwise.
int SigneNote(TypeNote ANote);
TypeNote NegationNote(TypeNote ANote);
TypeNote ValeurAbsolueNote(TypeNote ANote);

TypeNote AjouterNotes(TypeNote AA, TypeNote AB);
TypeLongNote AjouterLongNotes(TypeLongNote AA, TypeLongNote AB);
TypeNote EcartNotes(TypeNote AA, TypeNote AB);
TypeLongNote EcartLongNotes(TypeLongNote AA, TypeLongNote AB);
TypeLongNote MultiplierNotes(TypeLongNote AA, TypeNote AC);
TypeLongNote MultiplierNotesReel(TypeNote AA, TypeNote AC);
// KLongNoteSansValeur for a zero divisor.
TypeLongNote DiviserNotes(TypeLongNote AA, TypeLongNote AC);
TypeLongNote DiviserNoteParEntier(TypeLongNote AA, uint32_t AN);

double NoteEnReel(TypeNote ANote);
double NoteEnReelNonSigne(TypeNote ANote);
double LongNoteEnReel(TypeLongNote ANote);
// Raises ERangeError at 128 and above, which the sign flag would turn negative.
TypeNote ReelEnNote(double AReel);
TypeNote ReelEnNoteNonSigne(double AReel);
TypeLongNote ReelEnLongNote(double AReel);

TypeNote ArrondirNote(TypeNote ANote, TypeArrondiNote AArrondi);

// "00.00" with ADeuxChiffres, else "0.00"; empty for -1 and -2. ASeparateur is the
// decimal separator of the format settings.
std::string NoteEnTexte(TypeNote ANote, bool ADeuxChiffres, std::string_view ASeparateur = ".");
// "0.00" with AAvecDecimales, else the whole units.
std::string NoteEnTexteEntier(TypeNote ANote, bool AAvecDecimales,
                              std::string_view ASeparateur = ".");

}  // namespace calvane
