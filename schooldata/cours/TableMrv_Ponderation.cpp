/*
 * Keeps weightings as fractions, applies them to durations and writes them as text. One index
 * makes each numerator and denominator pair unique, another orders the rows by computed value. The
 * default weighting and the initial ones cannot be deleted. A separate function turns an
 * enumerated value or a set into text from its type description.
 */
#include "schooldata/cours/TableMrv_Ponderation.h"

#include <cstring>

#include "foundation/texte/Format.h"

namespace calvane {

namespace {

int32_t ComparerValeurs(const void*, const void* AEnregistrement1, const void* AEnregistrement2,
                        int32_t) {
  const double a = TXiPonderation::Valeur(*static_cast<const TypePonderation*>(AEnregistrement1));
  const double b = TXiPonderation::Valeur(*static_cast<const TypePonderation*>(AEnregistrement2));
  // Different fractions can tie: 1/2 and 2/4 are separate rows of equal value, which is why the
  // index using this comparison is not unique.
  if (a == b) return 0;
  return a < b ? -1 : 1;
}

int64_t Ordinal(const void* AValeur, int32_t ATaille) {
  switch (ATaille) {
    case 2: {
      uint16_t v;
      // Copying the bytes avoids reading through a pointer that may not be aligned for the type.
      std::memcpy(&v, AValeur, 2);
      return v;
    }
    case 4: {
      uint32_t v;
      std::memcpy(&v, AValeur, 4);
      return v;
    }
    default:
      return *static_cast<const uint8_t*>(AValeur);
  }
}

std::string NomValeur(const TInfoType& AType, int64_t AOrdinal) {
  // The names start at Min: with Min 2, ordinal 3 reads entry 1. An ordinal out of range, or a
  // type without names, is written as a number.
  if (AType.NomsValeurs && AOrdinal >= AType.Min && AOrdinal <= AType.Max)
    return std::string(AType.NomsValeurs[AOrdinal - AType.Min]);
  return std::to_string(AOrdinal);
}

}  // namespace

TXiPonderation::TXiPonderation()
    : FPonderationsInitiales(std::make_unique<TEnsembleNumerosArticles>(*this)) {
  FIndexFraction = CreerIndex(true, {"Numerateur", "Denominateur"});
  // The value is computed rather than stored, so the index gets a comparison function and an empty
  // field list.
  FIndexValeur = static_cast<TIndex*>(
      AjouterHook(CreerPossede<TIndex>(*this, TAuxDeclIndex::DeclIndexNonUnique(), &ComparerValeurs,
                                       nullptr, std::vector<TInfoChamp*>{})));
}

TXiPonderation::~TXiPonderation() = default;

bool TXiPonderation::ArticleSupprimable(uint32_t ANumero) {
  return ANumero != FPonderationParDefaut && !EstPonderationInitiale(ANumero);
}

void TXiPonderation::Vider() {
  TXiMrv<TypePonderation>::Vider();
  // The old default's number must not go on blocking the deletion of a later row.
  FPonderationParDefaut = 0;
}

double TXiPonderation::Valeur(const TypePonderation& APonderation) {
  // A zero denominator counts as value 0 instead of dividing by zero.
  if (APonderation.Denominateur == 0) return 0;
  return APonderation.Numerateur / APonderation.Denominateur;
}

double TXiPonderation::ValeurDePonderation(uint32_t ANumero) const {
  // A missing row weighs 1, which is neutral, unlike a row with a zero denominator, which weighs
  // 0.
  return ArticleExiste(ANumero) ? Valeur(Donnees(ANumero)) : 1.0;
}

TypeDuree TXiPonderation::DureePonderee(TypeDuree ADuree, uint32_t ANumero) const {
  // Without a weighting the duration is returned untouched, with no multiplication.
  if (!ArticleExiste(ANumero)) return ADuree;
  return ADuree * ValeurDePonderation(ANumero);
}

std::string TXiPonderation::TexteDePonderation(uint32_t ANumero) const {
  if (!ArticleExiste(ANumero)) return {};
  const TypePonderation& ponderation = Donnees(ANumero);
  return Formater("%g/%g", {ponderation.Numerateur, ponderation.Denominateur});
}

void TXiPonderation::AjouterPonderationInitiale(uint32_t ANumero) {
  FPonderationsInitiales->Add(ANumero);
}

bool TXiPonderation::EstPonderationInitiale(uint32_t ANumero) const {
  return FPonderationsInitiales->Contains(ANumero);
}

std::string TexteValeurEnumeree(const TInfoType* AType, const void* AValeur) {
  if (AType == nullptr) return {};
  if (AType->Genre == TypeGenre::tkEnumeration)
    return NomValeur(*AType, Ordinal(AValeur, AType->Taille));
  if (AType->Genre == TypeGenre::tkSet && AType->Element) {
    const TInfoType& element = *AType->Element;
    const auto* octets = static_cast<const uint8_t*>(AValeur);
    // The set's storage begins at the byte holding Min, so Min is rounded down to a multiple of 8.
    // With Min 10 the base is 8: value 10 is bit 2 of byte 0, and value 17 is bit 1 of byte 1.
    const int64_t base = element.Min / 8 * 8;
    std::string texte = "[";
    bool premier = true;
    for (int64_t v = element.Min; v <= element.Max; ++v) {
      if ((octets[(v - base) / 8] >> ((v - base) % 8) & 1) == 0) continue;
      if (!premier) texte += ", ";
      texte += NomValeur(element, v);
      premier = false;
    }
    return texte + "]";
  }
  // Also reached by a set whose element type is not given.
  return "Unknown type";
}

}  // namespace calvane
