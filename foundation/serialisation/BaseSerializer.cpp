#include "foundation/serialisation/BaseSerializer.h"

#include <string>

#include "foundation/texte/ChaineCourte.h"
#include "foundation/serialisation/Formateur.h"
#include "foundation/serialisation/InfoType.h"

namespace calvane {
namespace {

using M = TypeModeSerialisation;

template <class T>
T& Valeur(void* contenu) {
  return *static_cast<T*>(contenu);
}

// A value narrower than what the format carries: written widened, read into a
// temporary of the carried width and stored in the field's own width (a failed
// read leaves the field as it was).
template <class Champ, class Porte, class Ecrire, class Lire>
int32_t EnLargeur(M mode, void* contenu, Ecrire ecrire, Lire lire) {
  if (mode == M::mSerialise) return ecrire(static_cast<Porte>(Valeur<Champ>(contenu)));
  Porte lu{};
  int32_t r = lire(lu);
  if (r >= 0) Valeur<Champ>(contenu) = static_cast<Champ>(lu);
  return r;
}

template <class Champ>
int32_t EnLongInt(M mode, void* contenu, IFormatterTypesSimples& f) {
  return EnLargeur<Champ, int32_t>(
      mode, contenu, [&](int32_t v) { return f.EcrireLongInt(v); },
      [&](int32_t& v) { return f.LireLongInt(v); });
}

}  // namespace

int32_t TBaseSerialiseur::SerialiserBool(M mode, void* contenu, IFormatterTypesSimples& f) {
  return mode == M::mSerialise ? f.EcrireBoolean(Valeur<bool>(contenu))
                               : f.LireBoolean(Valeur<bool>(contenu));
}

int32_t TBaseSerialiseur::SerialiserChar(M mode, void* contenu, IFormatterTypesSimples& f) {
  return mode == M::mSerialise ? f.EcrireChar(Valeur<char16_t>(contenu))
                               : f.LireChar(Valeur<char16_t>(contenu));
}

int32_t TBaseSerialiseur::SerialiserInteger(M mode, void* contenu, IFormatterTypesSimples& f) {
  return mode == M::mSerialise ? f.EcrireLongInt(Valeur<int32_t>(contenu))
                               : f.LireLongInt(Valeur<int32_t>(contenu));
}

int32_t TBaseSerialiseur::SerialiserWord(M mode, void* contenu, IFormatterTypesSimples& f) {
  return mode == M::mSerialise ? f.EcrireWord(Valeur<uint16_t>(contenu))
                               : f.LireWord(Valeur<uint16_t>(contenu));
}

int32_t TBaseSerialiseur::SerialiserCardinal(M mode, void* contenu, IFormatterTypesSimples& f) {
  return mode == M::mSerialise ? f.EcrireLongWord(Valeur<uint32_t>(contenu))
                               : f.LireLongWord(Valeur<uint32_t>(contenu));
}

int32_t TBaseSerialiseur::SerialiserReal(M mode, void* contenu, IFormatterTypesSimples& f) {
  return mode == M::mSerialise ? f.EcrireReal(Valeur<double>(contenu))
                               : f.LireReal(Valeur<double>(contenu));
}

int32_t TBaseSerialiseur::SerialiserTDateTime(M mode, void* contenu, IFormatterTypesSimples& f) {
  return mode == M::mSerialise ? f.EcrireDateTime(Valeur<TDateTime>(contenu))
                               : f.LireDateTime(Valeur<TDateTime>(contenu));
}

int32_t TBaseSerialiseur::SerialiserString(M mode, void* contenu, IFormatterTypesSimples& f) {
  return mode == M::mSerialise ? f.EcrireString(Valeur<std::string>(contenu))
                               : f.LireString(Valeur<std::string>(contenu));
}

int32_t TBaseSerialiseur::SerialiserShortString(M mode, void* contenu, IFormatterTypesSimples& f) {
  auto& chaine = Valeur<TypeChaineCourte255Ansi>(contenu);
  if (mode == M::mSerialise) return f.EcrireString(ChaineCourteAnsiVersChaine(chaine));
  std::string texte;
  int32_t r = f.LireString(texte);
  if (r >= 0) chaine = ChaineVersChaineCourteAnsi<255>(texte);
  return r;
}

int32_t TBaseSerialiseur::SerialiserShortIntEnLongInt(M mode, void* contenu,
                                                      IFormatterTypesSimples& f) {
  return EnLongInt<int8_t>(mode, contenu, f);
}

int32_t TBaseSerialiseur::SerialiserByteEnLongInt(M mode, void* contenu,
                                                  IFormatterTypesSimples& f) {
  return EnLongInt<uint8_t>(mode, contenu, f);
}

int32_t TBaseSerialiseur::SerialiserSmallIntEnLongInt(M mode, void* contenu,
                                                      IFormatterTypesSimples& f) {
  return EnLongInt<int16_t>(mode, contenu, f);
}

int32_t TBaseSerialiseur::SerialiserWordEnLongInt(M mode, void* contenu,
                                                  IFormatterTypesSimples& f) {
  return EnLongInt<uint16_t>(mode, contenu, f);
}

int32_t TBaseSerialiseur::SerialiserSingleEnReal(M mode, void* contenu, IFormatterTypesSimples& f) {
  return EnLargeur<float, double>(
      mode, contenu, [&](double v) { return f.EcrireReal(v); },
      [&](double& v) { return f.LireReal(v); });
}

int32_t TBaseSerialiseur::SerialiserAnsiChar(M mode, void* contenu, IFormatterTypesSimples& f) {
  return EnLargeur<uint8_t, char16_t>(
      mode, contenu, [&](char16_t v) { return f.EcrireChar(v); },
      [&](char16_t& v) { return f.LireChar(v); });
}

TSerialiseur_ TInfosGlobalesSerialiseurs::CalculerInfo(const TInfoType* infos, int32_t /*taille*/) {
  using G = TypeGenre;
  if (!infos) return nullptr;
  if (infos->Attributs && infos->Attributs->DeclSerialiseur)
    return infos->Attributs->DeclSerialiseur();
  switch (infos->Genre) {
    case G::tkInteger:
      // Every integer travels as 4 bytes; each is read into its own width.
      switch (infos->Ordinal) {
        case TypeOrdinal::otSByte:
          return &TBaseSerialiseur::SerialiserShortIntEnLongInt;
        case TypeOrdinal::otUByte:
          return &TBaseSerialiseur::SerialiserByteEnLongInt;
        case TypeOrdinal::otSWord:
          return &TBaseSerialiseur::SerialiserSmallIntEnLongInt;
        case TypeOrdinal::otUWord:
          return &TBaseSerialiseur::SerialiserWordEnLongInt;
        default:
          return &TBaseSerialiseur::SerialiserInteger;
      }
    case G::tkChar:
      return &TBaseSerialiseur::SerialiserAnsiChar;
    case G::tkWChar:
      return &TBaseSerialiseur::SerialiserChar;
    case G::tkFloat:
      // Floats travel as 8 bytes; a Single is read back into its 4.
      if (infos->Flottant == TypeFlottant::ftSingle)
        return &TBaseSerialiseur::SerialiserSingleEnReal;
      return infos->Flottant == TypeFlottant::ftDouble ? &TBaseSerialiseur::SerialiserReal
                                                       : nullptr;
    case G::tkString:
      return &TBaseSerialiseur::SerialiserShortString;
    case G::tkUString:
      return &TBaseSerialiseur::SerialiserString;
    default:
      return nullptr;
  }
}

TSerialiseur_ SerialiseurDuType(const TInfoType* infos, int32_t taille) {
  return TInfosGlobalesSerialiseurs::GetInfo(infos, taille);
}

}  // namespace calvane
