/*
 * Checks a formatter driven by percent specifiers with optional index, alignment, width and
 * precision. The tests are tables of small functions, each calling the formatter once, which a
 * loop runs and compares with the expected text or error message. Specifiers take the arguments in
 * turn, an explicit index moves that position, and an argument of the wrong kind is refused rather
 * than converted. A final test fixes the size limits.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/Format.h"

namespace calvane {
namespace {

// The call is wrapped in a function so that it runs inside the loop, where its exception can be
// caught. The expected text is the result in the first test and the error message in the second.
struct TCas {
  const char* nom;
  std::function<std::string()> formater;
  std::string attendu;
};

TEST(Formater, WritesEachSpecifierAsTheRunTimeDoes) {
  const std::string texte = "Accès refusé";
  const TCas cas[] = {
      {"system error text",
       [&] {
         // Index 0 with precision 8 pads the hexadecimal digits with zeros: 5 gives 00000005.
         return Formater("Erreur interne [0x%0:.8x] : %1:s", {5, texte});
       },
       "Erreur interne [0x00000005] : Accès refusé"},
      {"index reuse",
       [] {
         return Formater("%1:s %0:s %1:s", {"a", "b"});
       },
       "b a b"},
      {"an index sets the next argument",
       [] {
         // After index 1 the plain specifier takes argument 2, "c"; after index 0 it takes
         // argument 1, "b".
         return Formater("%1:s %s %0:s %s", {"a", "b", "c"});
       },
       "b c a b"},
      {"width and precision",
       [] {
         // Width pads with spaces and precision pads with zeros, so 7 under "%5.3d" is first 007
         // and then gets two spaces.
         return Formater("%5d|%-5d|%.3d|%5.3d", {42, 42, 7, 7});
       },
       "   42|42   |007|  007"},
      {"index then left alignment", [] { return Formater("%0:-4d|%0:4d|", {7}); }, "7   |   7|"},
      {"star width and precision",
       [] {
         // A star takes its number from the arguments, before the value: 4 then 1, 3 then 2, 3
         // then 5, -3 then 8. A negative width aligns to the left.
         return Formater("%*d|%-*d|%.*d|%*d", {4, 1, 3, 2, 3, 5, -3, 8});
       },
       "   1|2  |005|8  "},
      {"percent", [] { return Formater("100%% %d%%", {5}); }, "100% 5%"},
      {"negative with precision",
       [] {
         // Precision counts digits without the sign. INT32_MIN has no positive counterpart in 32
         // bits, so its digits cannot come from a plain negation at that size.
         return Formater("%.5d|%6.3d|%d", {-12, -7, INT32_MIN});
       },
       "-00012|  -007|-2147483648"},
      {"64-bit values",
       [] {
         return Formater("%d|%u|%x|%.12x",
                         {std::numeric_limits<int64_t>::min(), std::numeric_limits<uint64_t>::max(),
                          int64_t{0x123456789AB}, uint64_t{0xABCDEF}});
       },
       "-9223372036854775808|18446744073709551615|123456789AB|000000ABCDEF"},
      {"negatives read unsigned at their own size",
       [] {
         // The size of the argument decides the result: a 32-bit -1 gives eight F, a 64-bit one
         // gives sixteen.
         return Formater("%u|%x|%X|%x", {-1, -1, int64_t{-1}, 255u});
       },
       "4294967295|FFFFFFFF|FFFFFFFFFFFFFFFF|FF"},
      {"unsigned beyond the signed range", [] { return Formater("%d", {0x80070005u}); },
       "2147942405"},
      {"small integers",
       [] {
         return Formater("%d %d", {uint8_t{200}, int16_t{-5}});
       },
       "200 -5"},
      {"fixed, rounded half away from zero",
       [] {
         // The double nearest to 1.005 lies slightly below it, yet the result is 1.01, so rounding
         // does not follow the exact binary value. A negative number that rounds to zero loses its
         // sign.
         return Formater("%f|%.3f|%.0f|%.2f|%.2f|%.0f", {3.14159, 2.0, 2.5, 1.005, -0.001, -0.5});
       },
       "3.14|2.000|3|1.01|0.00|-1"},
      {"scientific",
       [] {
         // Precision is the total number of digits, not the number of decimals: 3 gives -1.23. The
         // default is 15, and the exponent has a sign and at least three digits. Rounding 9.5 to
         // one digit carries into the exponent.
         return Formater("%e|%.3e|%e|%.0e", {1.5, -123456.0, 0.0, 9.5});
       },
       "1.50000000000000E+000|-1.23E+005|0.00000000000000E+000|1E+001"},
      {"general",
       [] {
         // Positive exponents have no plus sign here. 1234.5678 has more integer digits than the
         // precision of 3 and so turns scientific, and the default of 15 digits hides the binary
         // error of 0.1 + 0.2.
         return Formater("%g|%g|%g|%g|%g|%.3g|%g",
                         {0.5, 100.0, 1e20, 0.00001, -1.5e-6, 1234.5678, 0.1 + 0.2});
       },
       "0.5|100|1E020|0.00001|-1.5E-006|1.23E003|0.3"},
      {"thousands",
       [] {
         // Rounding comes before grouping: 999.999 becomes 1000.00 and only then gets its
         // separator.
         return Formater("%n|%.0n|%n|%n", {1234567.891, -1234.5, 999.999, 12.0});
       },
       "1,234,567.89|-1,235|1,000.00|12.00"},
      {"money", [] { return Formater("%m", {-1234.5}); }, "-1,234.50 €"},
      {"not a number",
       [] {
         // Special values ignore the number layout, but the width still applies: NAN is padded to
         // 8.
         return Formater("%f|%e|%8g", {std::numeric_limits<double>::infinity(),
                                       -std::numeric_limits<double>::infinity(),
                                       std::numeric_limits<double>::quiet_NaN()});
       },
       "INF|-INF|     NAN"},
      {"pointers",
       [] {
         // Pointers are written on sixteen hexadecimal digits, without a prefix.
         return Formater("%p|%p", {nullptr, reinterpret_cast<const void*>(0xABCDEF)});
       },
       "0000000000000000|0000000000ABCDEF"},
      {"texts count characters, not bytes",
       [] {
         // Precision cuts and width pads by characters, so "€x" cut to one keeps the whole
         // three-byte sign.
         return Formater("%.3s|%-6s|%6s|%.1s|%.0s|", {"éèàù", "ab", "été", "€x", "z"});
       },
       "éèà|ab    |   été|€||"},
      {"text kinds",
       [] {
         const std::string s = "chaîne";
         const char* nul = nullptr;
         // A null character pointer is written as an empty text.
         return Formater("%s/%s/%s/[%s]", {s, std::string_view("vue"), "littéral", nul});
       },
       "chaîne/vue/littéral/[]"},
      {"no specifier, extra arguments ignored",
       [] {
         return Formater("texte %d", {1, 2});
       },
       "texte 1"},
      {"upper-case types",
       [] {
         return Formater("%S %D %F", {"a", 1, 1.0});
       },
       "a 1 1.00"},
      {"French separators",
       [] {
         // The settings passed first replace the default separators: a narrow no-break space
         // between thousands and a comma for decimals.
         return Formater(KParametresFormatFrancais, "%n|%.3f|%m", {1234567.891, 1.2345, 5.0});
       },
       "1\u202F234\u202F567,89|1,235|5,00 €"},
  };
  for (const auto& c : cas) {
    // Adds the name of the case to any failure reported inside the loop.
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(c.formater(), c.attendu);
  }
}

TEST(Formater, RefusesBadFormatsAndArguments) {
  // The message quotes the specifier as far as it was read. A width of 99999999 is given up at its
  // fourth digit, since 999 is within the limit of 4096 and 9999 is not, hence '%9999'.
  const TCas cas[] = {
      {"missing argument", [] { return Formater("%d"); }, "Aucun argument pour le format '%d'"},
      {"index past the arguments",
       [] {
         // Indexes start at 0, so two arguments end at index 1.
         return Formater("%2:d", {1, 2});
       },
       "Aucun argument pour le format '%2:d'"},
      {"next after an index",
       [] {
         // Index 1 used the last argument, which leaves nothing for the next specifier.
         return Formater("%1:s %s", {"a", "b"});
       },
       "Aucun argument pour le format '%s'"},
      {"number as text", [] { return Formater("%s", {5}); },
       "Format '%s' incorrect ou incompatible avec l'argument"},
      {"text as number", [] { return Formater("%d", {"5"}); },
       "Format '%d' incorrect ou incompatible avec l'argument"},
      {"integer as floating", [] { return Formater("%.1f", {5}); },
       "Format '%.1f' incorrect ou incompatible avec l'argument"},
      {"floating as integer", [] { return Formater("%x", {1.5}); },
       "Format '%x' incorrect ou incompatible avec l'argument"},
      {"integer as pointer", [] { return Formater("%p", {5}); },
       "Format '%p' incorrect ou incompatible avec l'argument"},
      {"star from a text",
       [] {
         return Formater("%*d", {"4", 1});
       },
       "Format '%*d' incorrect ou incompatible avec l'argument"},
      {"unknown type", [] { return Formater("a %k", {1}); },
       "Format '%k' incorrect ou incompatible avec l'argument"},
      {"percent at the end", [] { return Formater("fin %"); },
       "Format '%' incorrect ou incompatible avec l'argument"},
      {"unfinished specifier", [] { return Formater("%5", {1}); },
       "Format '%5' incorrect ou incompatible avec l'argument"},
      {"absurd width", [] { return Formater("%99999999d", {1}); },
       "Format '%9999' incorrect ou incompatible avec l'argument"},
      {"width past the bound", [] { return Formater("%4097d", {1}); },
       "Format '%4097' incorrect ou incompatible avec l'argument"},
      {"precision past the bound", [] { return Formater("%.4097f", {1.5}); },
       "Format '%.4097' incorrect ou incompatible avec l'argument"},
      {"width past the bound from an argument",
       [] {
         // A width taken from an argument has the same limit as a written one, but the message
         // shows the star and not the value.
         return Formater("%*d", {5000, 1});
       },
       "Format '%*d' incorrect ou incompatible avec l'argument"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    try {
      c.formater();
      ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), c.attendu);
    }
  }
}

TEST(Formater, WhatOneModelProducesIsBounded) {
  // The widest specifiers are still written...
  EXPECT_EQ(Formater("%4096d", {1}).size(), 4096u);
  // 4096 decimals plus the "0" and the decimal point.
  EXPECT_EQ(Formater("%.4096f", {0.5}).size(), 4098u);
  // ...but a text larger than the bound is refused before it is built whole.
  std::string grand(size_t{40} << 20, 'a');
  // One text of 40 MiB passes and two together are refused, so the limit applies to the whole
  // result and not to a single argument.
  EXPECT_EQ(Formater("%s", {grand}).size(), grand.size());
  EXPECT_THROW(Formater("%s%s", {grand, grand}), EConvertError);
}

}  // namespace
}  // namespace calvane
