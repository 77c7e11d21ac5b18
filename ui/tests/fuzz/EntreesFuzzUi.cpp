#include "ui/tests/fuzz/EntreesFuzzUi.h"

#include <string>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "ui/controls/ConversionGraphique.h"

namespace calvane::fuzz {

namespace {

// Each reader takes any text; what it gives writes back to a text that reads the same.
void TextesGraphiques(std::span<const uint8_t> AOctets) {
  const std::string texte(Vue(AOctets));
  using C = TMethodesConversionGraphique;
  const TColor couleur = C::StringToTColor(texte);
  if (C::StringToTColor(C::TColorToString(couleur)) != couleur) __builtin_trap();
  try {
    const TColor html = C::StringHtmlToTColor(texte);
    const TColor rgb = html & 0xFFFFFF;
    if (C::StringHtmlToTColor(C::TColorToStringHtml(rgb)) != rgb) __builtin_trap();
  } catch (const EConvertError&) {
  }
  const TFontStyles styles = C::StringToTFontStyles(texte);
  if (C::StringToTFontStyles(C::TFontStylesToString(styles)) != styles) __builtin_trap();
}

constexpr TEntreeFuzz KEntrees[] = {
    {"ui_textes_graphiques", TextesGraphiques},
};

}  // namespace

std::span<const TEntreeFuzz> EntreesFuzzUi() {
  return KEntrees;
}

const TEntreeFuzz* EntreeFuzzUi(std::string_view ANom) {
  return TrouverEntreeFuzz(KEntrees, ANom);
}

}  // namespace calvane::fuzz
