/*
 * Moves one value between raw memory and a formatter, in the direction the mode gives, and picks
 * the function for it from a type's run-time description. The functions share no state: each casts
 * an untyped address to the one type it handles, so the choice made in CalculerInfo must match
 * what lies at that address. Values whose width is the formatter's go straight through, narrower
 * ones pass through a wider temporary, and stored texts and short strings pass through a
 * std::string.
 */
#include "foundation/serialisation/BaseSerializer.h"

#include <string>

#include "foundation/serialisation/Formateur.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/texte/ChaineCourte.h"

namespace calvane {
namespace {

using M = TypeModeSerialisation;

// AContenu must point to a live, aligned T: the cast checks nothing, and too wide a T would reach
// into the neighbouring fields.
template <class T>
T& Valeur(void* AContenu) {
  return *static_cast<T*>(AContenu);
}

// A value narrower than what the format carries: written widened, read into a
// temporary of the carried width and stored in the field's own width (a failed
// read leaves the field as it was).
template <class Champ, class Porte, class Ecrire, class Lire>
int32_t EnLargeur(M AMode, void* AContenu, Ecrire AEcrire, Lire ALire) {
  // Champ's signedness decides the widening: the byte 0xFF leaves as -1 from an int8_t but as 255
  // from a uint8_t.
  if (AMode == M::mSerialise) return AEcrire(static_cast<Porte>(Valeur<Champ>(AContenu)));
  Porte lu{};
  int32_t r = ALire(lu);
  // A negative result is the failure signal, and 0 counts as success. For integers the cast keeps
  // the low bits, so 300 read into a uint8_t is stored as 44.
  if (r >= 0) Valeur<Champ>(AContenu) = static_cast<Champ>(lu);
  return r;
}

template <class Champ>
int32_t EnLongInt(M AMode, void* AContenu, IFormatterTypesSimples& AFormateur) {
  return EnLargeur<Champ, int32_t>(
      AMode, AContenu, [&](int32_t v) { return AFormateur.EcrireLongInt(v); },
      [&](int32_t& v) { return AFormateur.LireLongInt(v); });
}

// A stored row's text: left as the formatter leaves a std::string, read or not.
template <class T>
int32_t SerialiserTexteStocke(M AMode, T& AChaine, IFormatterTypesSimples& AFormateur) {
  if (AMode == M::mSerialise) return AFormateur.EcrireString(AChaine.Vue());
  // Seeded with the current text because LireString works on an existing string: whatever it
  // leaves untouched must still be there when the text is copied back.
  std::string texte(AChaine.Vue());
  const int32_t r = AFormateur.LireString(texte);
  // Stored even when r is negative. TBinaryFormatter clears the string before reading, so a failed
  // read that does not raise can empty the row's text; one that raises never gets here and the row
  // keeps its text.
  AChaine = texte;
  return r;
}

}  // namespace

int32_t TBaseSerialiseur::SerialiserBool(M AMode, void* AContenu,
                                         IFormatterTypesSimples& AFormateur) {
  // The field itself is handed over by reference, so after a failed read its content is whatever
  // the formatter left there.
  return AMode == M::mSerialise ? AFormateur.EcrireBoolean(Valeur<bool>(AContenu))
                                : AFormateur.LireBoolean(Valeur<bool>(AContenu));
}

int32_t TBaseSerialiseur::SerialiserChar(M AMode, void* AContenu,
                                         IFormatterTypesSimples& AFormateur) {
  return AMode == M::mSerialise ? AFormateur.EcrireChar(Valeur<char16_t>(AContenu))
                                : AFormateur.LireChar(Valeur<char16_t>(AContenu));
}

int32_t TBaseSerialiseur::SerialiserInteger(M AMode, void* AContenu,
                                            IFormatterTypesSimples& AFormateur) {
  return AMode == M::mSerialise ? AFormateur.EcrireLongInt(Valeur<int32_t>(AContenu))
                                : AFormateur.LireLongInt(Valeur<int32_t>(AContenu));
}

// Uses the formatter's Word operations, unlike SerialiserWordEnLongInt. CalculerInfo picks the
// latter by default, and a value must be read back with the same function that wrote it.
int32_t TBaseSerialiseur::SerialiserWord(M AMode, void* AContenu,
                                         IFormatterTypesSimples& AFormateur) {
  return AMode == M::mSerialise ? AFormateur.EcrireWord(Valeur<uint16_t>(AContenu))
                                : AFormateur.LireWord(Valeur<uint16_t>(AContenu));
}

int32_t TBaseSerialiseur::SerialiserCardinal(M AMode, void* AContenu,
                                             IFormatterTypesSimples& AFormateur) {
  return AMode == M::mSerialise ? AFormateur.EcrireLongWord(Valeur<uint32_t>(AContenu))
                                : AFormateur.LireLongWord(Valeur<uint32_t>(AContenu));
}

int32_t TBaseSerialiseur::SerialiserReal(M AMode, void* AContenu,
                                         IFormatterTypesSimples& AFormateur) {
  return AMode == M::mSerialise ? AFormateur.EcrireReal(Valeur<double>(AContenu))
                                : AFormateur.LireReal(Valeur<double>(AContenu));
}

int32_t TBaseSerialiseur::SerialiserTDateTime(M AMode, void* AContenu,
                                              IFormatterTypesSimples& AFormateur) {
  return AMode == M::mSerialise ? AFormateur.EcrireDateTime(Valeur<TDateTime>(AContenu))
                                : AFormateur.LireDateTime(Valeur<TDateTime>(AContenu));
}

int32_t TBaseSerialiseur::SerialiserString(M AMode, void* AContenu,
                                           IFormatterTypesSimples& AFormateur) {
  return AMode == M::mSerialise ? AFormateur.EcrireString(Valeur<std::string>(AContenu))
                                : AFormateur.LireString(Valeur<std::string>(AContenu));
}

int32_t TBaseSerialiseur::SerialiserChaineCompacte(M AMode, void* AContenu,
                                                   IFormatterTypesSimples& AFormateur) {
  return SerialiserTexteStocke(AMode, Valeur<TChaineCompacte>(AContenu), AFormateur);
}

int32_t TBaseSerialiseur::SerialiserChaineRare(M AMode, void* AContenu,
                                               IFormatterTypesSimples& AFormateur) {
  return SerialiserTexteStocke(AMode, Valeur<TChaineRare>(AContenu), AFormateur);
}

int32_t TBaseSerialiseur::SerialiserShortString(M AMode, void* AContenu,
                                                IFormatterTypesSimples& AFormateur) {
  auto& chaine = Valeur<TypeChaineCourte255Ansi>(AContenu);
  if (AMode == M::mSerialise) return AFormateur.EcrireString(ChaineCourteAnsiVersChaine(chaine));
  std::string texte;
  int32_t r = AFormateur.LireString(texte);
  // Converted only after a successful read, so a failure keeps the old short string, unlike the
  // stored row texts. An empty text read successfully does replace it.
  if (r >= 0) chaine = ChaineVersChaineCourteAnsi<255>(texte);
  return r;
}

int32_t TBaseSerialiseur::SerialiserShortIntEnLongInt(M AMode, void* AContenu,
                                                      IFormatterTypesSimples& AFormateur) {
  return EnLongInt<int8_t>(AMode, AContenu, AFormateur);
}

int32_t TBaseSerialiseur::SerialiserByteEnLongInt(M AMode, void* AContenu,
                                                  IFormatterTypesSimples& AFormateur) {
  return EnLongInt<uint8_t>(AMode, AContenu, AFormateur);
}

int32_t TBaseSerialiseur::SerialiserSmallIntEnLongInt(M AMode, void* AContenu,
                                                      IFormatterTypesSimples& AFormateur) {
  return EnLongInt<int16_t>(AMode, AContenu, AFormateur);
}

int32_t TBaseSerialiseur::SerialiserWordEnLongInt(M AMode, void* AContenu,
                                                  IFormatterTypesSimples& AFormateur) {
  return EnLongInt<uint16_t>(AMode, AContenu, AFormateur);
}

int32_t TBaseSerialiseur::SerialiserSingleEnReal(M AMode, void* AContenu,
                                                 IFormatterTypesSimples& AFormateur) {
  // Each float is exactly representable as a double, so a Single written and read back keeps its
  // value; a double with more precision is rounded on reading.
  return EnLargeur<float, double>(
      AMode, AContenu, [&](double v) { return AFormateur.EcrireReal(v); },
      [&](double& v) { return AFormateur.LireReal(v); });
}

int32_t TBaseSerialiseur::SerialiserAnsiChar(M AMode, void* AContenu,
                                             IFormatterTypesSimples& AFormateur) {
  // The byte is zero-extended without code page conversion: 0xE9 leaves as 0x00E9. Reading keeps
  // the low byte alone. A signed char type here would turn it into 0xFFE9.
  return EnLargeur<uint8_t, char16_t>(
      AMode, AContenu, [&](char16_t v) { return AFormateur.EcrireChar(v); },
      [&](char16_t& v) { return AFormateur.LireChar(v); });
}

TSerialiseur_ TInfosGlobalesSerialiseurs::CalculerInfo(const TInfoType* AInfos,
                                                       int32_t /*taille*/) {
  using G = TypeGenre;
  if (!AInfos) return nullptr;
  // Tested before the kind, so a declared serialiser replaces the default and also serves kinds
  // the switch leaves out. Its answer is returned as is.
  if (AInfos->Attributs && AInfos->Attributs->DeclSerialiseur)
    return AInfos->Attributs->DeclSerialiseur();
  switch (AInfos->Genre) {
    case G::tkInteger:
      // Every integer travels as 4 bytes; each is read into its own width.
      switch (AInfos->Ordinal) {
        case TypeOrdinal::otSByte:
          return &TBaseSerialiseur::SerialiserShortIntEnLongInt;
        case TypeOrdinal::otUByte:
          return &TBaseSerialiseur::SerialiserByteEnLongInt;
        case TypeOrdinal::otSWord:
          return &TBaseSerialiseur::SerialiserSmallIntEnLongInt;
        case TypeOrdinal::otUWord:
          return &TBaseSerialiseur::SerialiserWordEnLongInt;
        // Unsigned 4-byte integers land here too: 4000000000 travels as -294967296 and comes back
        // with the same bits.
        default:
          return &TBaseSerialiseur::SerialiserInteger;
      }
    case G::tkChar:
      return &TBaseSerialiseur::SerialiserAnsiChar;
    case G::tkWChar:
      return &TBaseSerialiseur::SerialiserChar;
    case G::tkFloat:
      // Floats travel as 8 bytes; a Single is read back into its 4.
      if (AInfos->Flottant == TypeFlottant::ftSingle)
        return &TBaseSerialiseur::SerialiserSingleEnReal;
      // Floats other than Single and Double have no default, since reading them as a double would
      // misinterpret their bytes.
      return AInfos->Flottant == TypeFlottant::ftDouble ? &TBaseSerialiseur::SerialiserReal
                                                        : nullptr;
    case G::tkString:
      return &TBaseSerialiseur::SerialiserShortString;
    case G::tkUString:
      // Without the Texte mark the field is a std::string. With it, size alone tells the two
      // stored forms apart, so TChaineRare and TChaineCompacte must keep different sizes.
      if (!AInfos->Texte) return &TBaseSerialiseur::SerialiserString;
      return AInfos->Taille == sizeof(TChaineRare) ? &TBaseSerialiseur::SerialiserChaineRare
                                                   : &TBaseSerialiseur::SerialiserChaineCompacte;
    // Int64, enumerations, sets, dynamic arrays and classes end here unless they declare a
    // serialiser, so callers must be ready for null.
    default:
      return nullptr;
  }
}

TSerialiseur_ SerialiseurDuType(const TInfoType* AInfos, int32_t ATaille) {
  return TInfosGlobalesSerialiseurs::GetInfo(AInfos, ATaille);
}

}  // namespace calvane
