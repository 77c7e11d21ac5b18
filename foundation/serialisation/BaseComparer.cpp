#include "foundation/serialisation/BaseComparer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/serialisation/AccesMemoire.h"
#include "foundation/serialisation/InfoType.h"
#include "platform/texte/ComparaisonLocale.h"
#include "platform/texte/Encodages.h"

namespace calvane {
namespace {

template <class T>
int32_t Comparer(T AGauche, T ADroite) {
  if constexpr (std::is_floating_point_v<T>) {
    // A NaN (a row read from outside may hold one) sorts after every number and
    // equals any other NaN, so that floats keep a total order and indexes stay sorted.
    const bool nanA = std::isnan(AGauche), nanB = std::isnan(ADroite);
    if (nanA || nanB) return nanA == nanB ? 0 : (nanA ? 1 : -1);
  }
  return AGauche < ADroite ? -1 : (ADroite < AGauche ? 1 : 0);
}

template <class T>
int32_t ComparerValeurs(const void* AGauche, const void* ADroite) {
  return Comparer(Charger<T>(AGauche), Charger<T>(ADroite));
}

template <class T>
int32_t ComparerTolerant(T AGauche, T ADroite) {
  if (!std::isfinite(AGauche) || !std::isfinite(ADroite)) return Comparer(AGauche, ADroite);
  T tolerance = std::max(T(1e-12), std::min(std::fabs(AGauche), std::fabs(ADroite)) * T(1e-12));
  if (std::fabs(AGauche - ADroite) <= tolerance) return 0;
  return AGauche < ADroite ? -1 : 1;
}

// The text of a short string: a length byte, then Windows-1252 bytes.
template <class T>
int32_t ComparerTextesStockes(const void* AGauche, const void* ADroite) {
  return ComparerSelonLocale(static_cast<const T*>(AGauche)->Vue(),
                             static_cast<const T*>(ADroite)->Vue(), kComparaisonIgnorerCasse);
}

std::string TexteCourt(const void* AValeur) {
  const auto* octets = static_cast<const char*>(AValeur);
  return DecoderTexte(std::string_view(octets + 1, static_cast<uint8_t>(octets[0])),
                      TypeEncodage::Windows1252);
}

// Civil month number of a date-time (days since 30 December 1899).
int64_t MoisDe(double ADateHeure) {
  int64_t z =
      static_cast<int64_t>(std::trunc(ADateHeure)) - 25569 + 719468;  // days from 0000-03-01
  int64_t ere = (z >= 0 ? z : z - 146096) / 146097;
  int64_t doe = z - ere * 146097;
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t annee = yoe + ere * 400;
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  int64_t mp = (5 * doy + 2) / 153;
  int64_t mois = mp < 10 ? mp + 3 : mp - 9;
  if (mois <= 2) ++annee;
  return annee * 12 + mois;
}

}  // namespace

int32_t TBaseComparer::ComparerAnsiChar(const void* AGauche, const void* ADroite) {
  return ComparerValeurs<uint8_t>(AGauche, ADroite);
}
int32_t TBaseComparer::ComparerBoolean(const void* AGauche, const void* ADroite) {
  return ComparerValeurs<uint8_t>(AGauche, ADroite);
}
int32_t TBaseComparer::ComparerByte(const void* AGauche, const void* ADroite) {
  return ComparerValeurs<uint8_t>(AGauche, ADroite);
}
int32_t TBaseComparer::ComparerChar(const void* AGauche, const void* ADroite) {
  return ComparerValeurs<uint16_t>(AGauche, ADroite);
}
int32_t TBaseComparer::ComparerWord(const void* AGauche, const void* ADroite) {
  return ComparerValeurs<uint16_t>(AGauche, ADroite);
}
int32_t TBaseComparer::ComparerCardinal(const void* AGauche, const void* ADroite) {
  return ComparerValeurs<uint32_t>(AGauche, ADroite);
}
int32_t TBaseComparer::ComparerInteger(const void* AGauche, const void* ADroite) {
  return ComparerValeurs<int32_t>(AGauche, ADroite);
}
int32_t TBaseComparer::ComparerLongInt(const void* AGauche, const void* ADroite) {
  return ComparerValeurs<int32_t>(AGauche, ADroite);
}
int32_t TBaseComparer::ComparerInt64(const void* AGauche, const void* ADroite) {
  return ComparerValeurs<int64_t>(AGauche, ADroite);
}
int32_t TBaseComparer::ComparerTObject(const void* AGauche, const void* ADroite) {
  return ComparerValeurs<uintptr_t>(AGauche, ADroite);
}
int32_t TBaseComparer::ComparerDate(const void* AGauche, const void* ADroite) {
  return ComparerValeurs<double>(AGauche, ADroite);
}
int32_t TBaseComparer::ComparerDouble(const void* AGauche, const void* ADroite) {
  return ComparerValeurs<double>(AGauche, ADroite);
}
int32_t TBaseComparer::ComparerReal(const void* AGauche, const void* ADroite) {
  if (std::memcmp(AGauche, ADroite, sizeof(double)) == 0) return 0;
  return ComparerTolerant(Charger<double>(AGauche), Charger<double>(ADroite));
}
int32_t TBaseComparer::ComparerSingle(const void* AGauche, const void* ADroite) {
  if (std::memcmp(AGauche, ADroite, sizeof(float)) == 0) return 0;
  return ComparerTolerant(static_cast<double>(Charger<float>(AGauche)),
                          static_cast<double>(Charger<float>(ADroite)));
}
int32_t TBaseComparer::ComparerMois(const void* AGauche, const void* ADroite) {
  const double dateA = Charger<double>(AGauche), dateB = Charger<double>(ADroite);
  // Beyond any calendar (NaN, infinities, absurd magnitudes): as plain values.
  constexpr double KJoursMax = 1e12;
  if (!(std::fabs(dateA) < KJoursMax) || !(std::fabs(dateB) < KJoursMax))
    return Comparer(dateA, dateB);
  return Comparer(MoisDe(dateA), MoisDe(dateB));
}
int32_t TBaseComparer::ComparerString(const void* AGauche, const void* ADroite) {
  return ComparerSelonLocale(*static_cast<const std::string*>(AGauche),
                             *static_cast<const std::string*>(ADroite), 0);
}
int32_t TBaseComparer::ComparerTexte(const void* AGauche, const void* ADroite) {
  return ComparerSelonLocale(*static_cast<const std::string*>(AGauche),
                             *static_cast<const std::string*>(ADroite), kComparaisonIgnorerCasse);
}
int32_t TBaseComparer::ComparerTexteCompacte(const void* AGauche, const void* ADroite) {
  return ComparerTextesStockes<TChaineCompacte>(AGauche, ADroite);
}
int32_t TBaseComparer::ComparerTexteRare(const void* AGauche, const void* ADroite) {
  return ComparerTextesStockes<TChaineRare>(AGauche, ADroite);
}
int32_t TBaseComparer::ComparerShortString(const void* AGauche, const void* ADroite) {
  return ComparerSelonLocale(TexteCourt(AGauche), TexteCourt(ADroite), 0);
}
int32_t TBaseComparer::ComparerShortTexte(const void* AGauche, const void* ADroite) {
  return ComparerSelonLocale(TexteCourt(AGauche), TexteCourt(ADroite), kComparaisonIgnorerCasse);
}
int32_t TBaseComparer::ComparerTGUID(const void* AGauche, const void* ADroite) {
  int r = std::memcmp(AGauche, ADroite, 16);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}
int32_t TBaseComparer::ComparerBlob(const void* AGauche, const void* ADroite) {
  const auto& x = *static_cast<const std::vector<uint8_t>*>(AGauche);
  const auto& y = *static_cast<const std::vector<uint8_t>*>(ADroite);
  if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
  if (x.empty()) return 0;
  int r = std::memcmp(x.data(), y.data(), x.size());
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

TComparateur_ TInfosGlobalesComparateurs::CalculerInfo(const TInfoType* AInfos, int32_t ATaille) {
  using G = TypeGenre;
  if (!AInfos) return nullptr;
  if (AInfos->Attributs && AInfos->Attributs->DeclComparateur)
    return AInfos->Attributs->DeclComparateur();
  switch (AInfos->Genre) {
    case G::tkInteger:
      // As the product always did: 1 and 2 bytes unsigned, 4 bytes signed.
      if (ATaille == 1) return &TBaseComparer::ComparerByte;
      if (ATaille == 2) return &TBaseComparer::ComparerWord;
      if (ATaille == 4) return &TBaseComparer::ComparerInteger;
      return nullptr;
    case G::tkChar:
      // A one-byte character is compared in its own width.
      return &TBaseComparer::ComparerAnsiChar;
    case G::tkWChar:
      return &TBaseComparer::ComparerChar;
    case G::tkEnumeration:
    case G::tkSet:
      return ATaille == 1 ? &TBaseComparer::ComparerByte : nullptr;
    case G::tkFloat:
      // Each float is read in its own width: a Single never as 8 bytes.
      if (AInfos->Flottant == TypeFlottant::ftSingle) return &TBaseComparer::ComparerSingle;
      return AInfos->Flottant == TypeFlottant::ftDouble ? &TBaseComparer::ComparerReal : nullptr;
    case G::tkString:
      return &TBaseComparer::ComparerShortTexte;
    case G::tkClass:
      return &TBaseComparer::ComparerTObject;
    case G::tkUString:
      if (!AInfos->Texte) return &TBaseComparer::ComparerTexte;
      return AInfos->Taille == sizeof(TChaineRare) ? &TBaseComparer::ComparerTexteRare
                                                   : &TBaseComparer::ComparerTexteCompacte;
    default:
      return nullptr;
  }
}

TComparateur_ ComparateurDuType(const TInfoType* AInfos, int32_t ATaille) {
  return TInfosGlobalesComparateurs::GetInfo(AInfos, ATaille);
}

}  // namespace calvane
