#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace calvane {

// One argument of Formater: an integer (signed or unsigned, 32 or 64 bits), a
// floating number, a UTF-8 text or a pointer. A text argument refers to the
// caller's characters: build arguments in the call that uses them.
class TArgumentFormat {
 public:
  enum class TypeArgument : uint8_t { Entier, Flottant, Texte, Pointeur };

  template <std::integral T>
  requires(!std::is_same_v<T, bool> && !std::is_same_v<T, char> && !std::is_same_v<T, wchar_t> &&
           !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> &&
           !std::is_same_v<T, char32_t>) constexpr TArgumentFormat(T AValeur) noexcept
      : FType(TypeArgument::Entier), FSigne(std::is_signed_v<T>), FSur64Bits(sizeof(T) > 4) {
    if constexpr (std::is_signed_v<T>)
      FEntier = static_cast<uint64_t>(static_cast<int64_t>(AValeur));
    else
      FEntier = static_cast<uint64_t>(AValeur);
  }
  template <std::floating_point T>
  constexpr TArgumentFormat(T AValeur) noexcept
      : FType(TypeArgument::Flottant), FFlottant(static_cast<double>(AValeur)) {}
  constexpr TArgumentFormat(std::string_view ATexte) noexcept
      : FType(TypeArgument::Texte), FTexte(ATexte.data()), FTaille(ATexte.size()) {}
  TArgumentFormat(const std::string& ATexte) noexcept : TArgumentFormat(std::string_view(ATexte)) {}
  // A null text is empty.
  constexpr TArgumentFormat(const char* ATexte) noexcept
      : TArgumentFormat(ATexte ? std::string_view(ATexte) : std::string_view()) {}
  TArgumentFormat(const void* APointeur) noexcept
      : FType(TypeArgument::Pointeur), FEntier(reinterpret_cast<uintptr_t>(APointeur)) {}
  constexpr TArgumentFormat(std::nullptr_t) noexcept : FType(TypeArgument::Pointeur) {}
  // A character or a Boolean would print as a number: refused at compile time.
  TArgumentFormat(bool) = delete;
  TArgumentFormat(char) = delete;

  TypeArgument Type() const { return FType; }
  bool Signe() const { return FSigne; }
  bool Sur64Bits() const { return FSur64Bits; }
  // Integers and pointers: the bits, sign-extended for signed integers.
  uint64_t Bits() const { return FEntier; }
  double Flottant() const { return FFlottant; }
  std::string_view Texte() const { return {FTexte, FTaille}; }

 private:
  TypeArgument FType;
  bool FSigne = false;
  bool FSur64Bits = false;
  uint64_t FEntier = 0;
  double FFlottant = 0;
  const char* FTexte = nullptr;
  size_t FTaille = 0;
};

// The separators of numbers. The default is the invariant form ('.' for
// decimals, ',' between thousands) because most formatted texts are messages,
// traces and identifiers that are read back or compared: they must not depend
// on the machine's locale. A text shown to users with figures written the French
// way passes KParametresFormatFrancais.
struct TParametresFormat {
  std::string_view SeparateurDecimal = ".";
  std::string_view SeparateurMilliers = ",";
  // Follows the amount of %m, after a space.
  std::string_view SymboleMonetaire = "€";
};

// "1 234,56": a narrow no-break space (U+202F) between thousands.
inline constexpr TParametresFormat KParametresFormatFrancais{",", "\u202F", "€"};

// Formats like the run-time's format function. Each specifier is
//   % [index :] [-] [width] [. precision] type
// where index, width and precision are decimal numbers or '*' (taken from the
// next argument, an integer). An index sets the argument used, and the next
// specifier without index takes the one after. "%%" is a '%'. Types (either case):
//   d  signed decimal          u  unsigned decimal (a negative 32-bit argument
//   x  hexadecimal, upper case    reads as its 32 bits, a 64-bit one as its 64)
//      precision: minimum digit count, zeros added after the sign;
//   e  scientific "-d.dddE+ddd", precision = significant digits (default 15);
//   f  fixed "-ddd.dd", precision = decimals (default 2);
//   g  the shorter of fixed and scientific (exponent as "E-005", "E020"),
//      precision = significant digits (default 15), trailing zeros removed;
//   n  as f with thousands separators;  m  as n followed by " €";
//   p  pointer, 16 upper-case hexadecimal digits;
//   s  text; precision = maximum characters (never cuts a UTF-8 sequence).
// Floating numbers are written from their shortest exact decimal form and rounded
// half away from zero (1.005 with %.2f gives "1.01", as the user typed it).
// Width pads with spaces on the left, on the right with '-'; widths and
// precisions count characters. A bad specifier, a missing argument or an
// argument of the wrong type raises EConvertError.
std::string Formater(std::string_view AModele, std::span<const TArgumentFormat> AArguments,
                     const TParametresFormat& AParametres = {});

inline std::string Formater(std::string_view AModele,
                            std::initializer_list<TArgumentFormat> AArguments = {}) {
  return Formater(AModele, std::span(AArguments.begin(), AArguments.size()));
}

inline std::string Formater(const TParametresFormat& AParametres, std::string_view AModele,
                            std::initializer_list<TArgumentFormat> AArguments = {}) {
  return Formater(AModele, std::span(AArguments.begin(), AArguments.size()), AParametres);
}

}  // namespace calvane
