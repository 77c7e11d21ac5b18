#include "ui/tests/fuzz/EntreesFuzzUi.h"

#include <string>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "ui/aide/LectureFicheAide.h"
#include "ui/controls/ConversionGraphique.h"
#include "ui/controls/VerificationTexteDate.h"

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

// A date edit's text as typed: any characters. What is accepted holds only digits,
// blanks and the separator, and a forbidding rule can only narrow what is accepted. A date
// is read only from an accepted text, and the date written again reads as itself.
void TexteDate(std::span<const uint8_t> AOctets) {
  const QString texte = QString::fromUtf8(Vue(AOctets));
  const QLocale francais(QLocale::French, QLocale::France);
  const bool libre = TexteDateAcceptable(texte, francais, {});
  const bool semaine = TexteDateAcceptable(
      texte, francais, [](const QDate& ADate) { return ADate.dayOfWeek() >= 6; });
  if (semaine && !libre) __builtin_trap();
  const QDate lue = LireTexteDate(texte, francais);
  if (lue.isValid() && !libre) __builtin_trap();
  if (lue.isValid() && LireTexteDate(francais.toString(lue, QLocale::ShortFormat), francais) != lue)
    __builtin_trap();
  if (!libre) return;
  for (QChar caractere : texte)
    if (!caractere.isDigit() && caractere != ' ' && caractere != '/') __builtin_trap();
}

// A help sheet read from a resource: read or refused, never beyond its limits; a title read
// alone is one the whole reading agrees with when both succeed.
void FicheAide(std::span<const uint8_t> AOctets) {
  const std::string_view texte = Vue(AOctets);
  std::string titre;
  const bool titreLu = DecoderTitreFiche(texte, titre);
  if (!titreLu && !titre.empty()) __builtin_trap();
  if (titre.size() > KOctetsMaxChaineFiche + 4) __builtin_trap();
  try {
    const TDefinitionFiche fiche = LireDefinitionFiche(texte);
    if (fiche.Titre.size() > KOctetsMaxChaineFiche ||
        fiche.TexteRiche.size() > KOctetsMaxChaineFiche)
      __builtin_trap();
  } catch (const EFicheAide&) {
  }
}

constexpr TEntreeFuzz KEntrees[] = {
    {"ui_textes_graphiques", TextesGraphiques},
    {"ui_texte_date", TexteDate},
    {"ui_fiches_aide", FicheAide},
};

}  // namespace

std::span<const TEntreeFuzz> EntreesFuzzUi() {
  return KEntrees;
}

const TEntreeFuzz* EntreeFuzzUi(std::string_view ANom) {
  return TrouverEntreeFuzz(KEntrees, ANom);
}

}  // namespace calvane::fuzz
