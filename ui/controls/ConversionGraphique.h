#pragma once

#include <cstdint>
#include <string>

#include "shared/images/Image32.h"
#include "ui/skin/StylesPolice.h"

namespace calvane {

// The bytes of a Windows RGBTRIPLE.
struct TRgbTriple {
  uint8_t rgbtBlue = 0;
  uint8_t rgbtGreen = 0;
  uint8_t rgbtRed = 0;
};

// Colours and font styles to texts and back.
class TMethodesConversionGraphique {
 public:
  // A decimal, or "$" hexadecimal, integer; 0 for any other text.
  static TColor StringToTColor(const std::string& AValeur);
  static std::string TColorToString(TColor AValeur);
  // "#RRGGBB"; raises EConvertError "'%s' n'est pas une valeur entière correcte" otherwise.
  static TColor StringHtmlToTColor(const std::string& AValeur);
  static std::string TColorToStringHtml(TColor AValeur);
  // Case-sensitive search of each style's name anywhere in the text.
  static TFontStyles StringToTFontStyles(const std::string& AValeur);
  static std::string TFontStylesToString(const TFontStyles& AValeur);
  // System colours (high byte set) are resolved first.
  static TRgbTriple ColorToTriple(TColor AColor);
};

}  // namespace calvane
