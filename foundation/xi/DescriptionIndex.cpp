#include "foundation/xi/DescriptionIndex.h"

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "foundation/serialisation/BaseComparer.h"
#include "foundation/serialisation/ChampsRTTI.h"
#include "foundation/texte/ChaineCompacte.h"
#include "platform/texte/ComparaisonLocale.h"
#include "platform/texte/Encodages.h"
#include "platform/threads/Mutex.h"

namespace calvane {
namespace {

// The comparers that order their field as an integer: width in bytes and
// signedness; 0 bytes for any other.
std::pair<int32_t, bool> LectureEntiere(TComparateur_ AComparateur) {
  using B = TBaseComparer;
  if (AComparateur == &B::ComparerByte || AComparateur == &B::ComparerBoolean ||
      AComparateur == &B::ComparerAnsiChar)
    return {1, false};
  if (AComparateur == &B::ComparerWord || AComparateur == &B::ComparerChar) return {2, false};
  if (AComparateur == &B::ComparerCardinal) return {4, false};
  if (AComparateur == &B::ComparerInteger || AComparateur == &B::ComparerLongInt) return {4, true};
  if (AComparateur == &B::ComparerInt64) return {8, true};
  if (AComparateur == &B::ComparerTObject) return {static_cast<int32_t>(sizeof(uintptr_t)), false};
  return {0, false};
}

using TypeChampPrefixe = TDescriptionIndex::TypeChampPrefixe;

// The comparers that order their field as a text in the locale: how the field
// holds it (a std::string, a short string, a stored row's text), and the
// comparison flags.
bool LectureTexte(TComparateur_ AComparateur, TypeChampPrefixe& AGenre, uint32_t& ADrapeaux) {
  using B = TBaseComparer;
  AGenre = TypeChampPrefixe::Entier;
  if (AComparateur == &B::ComparerString || AComparateur == &B::ComparerTexte)
    AGenre = TypeChampPrefixe::Texte;
  else if (AComparateur == &B::ComparerShortString || AComparateur == &B::ComparerShortTexte)
    AGenre = TypeChampPrefixe::TexteCourt;
  else if (AComparateur == &B::ComparerTexteCompacte)
    AGenre = TypeChampPrefixe::TexteCompacte;
  else if (AComparateur == &B::ComparerTexteRare)
    AGenre = TypeChampPrefixe::TexteRare;
  ADrapeaux = AComparateur == &B::ComparerTexte || AComparateur == &B::ComparerShortTexte ||
                      AComparateur == &B::ComparerTexteCompacte ||
                      AComparateur == &B::ComparerTexteRare
                  ? kComparaisonIgnorerCasse
                  : 0;
  return AGenre != TypeChampPrefixe::Entier;
}

// A text field's UTF-8 bytes as its comparer reads them; a short string's decoded into ATampon.
std::string_view TexteDuChamp(const char* AChamp, TypeChampPrefixe AGenre, std::string& ATampon) {
  switch (AGenre) {
    case TypeChampPrefixe::TexteCourt:
      // A length byte, then Windows-1252 bytes.
      ATampon = DecoderTexte(std::string_view(AChamp + 1, static_cast<uint8_t>(AChamp[0])),
                             TypeEncodage::Windows1252);
      return ATampon;
    case TypeChampPrefixe::TexteCompacte:
      return reinterpret_cast<const TChaineCompacte*>(AChamp)->Vue();
    case TypeChampPrefixe::TexteRare:
      return reinterpret_cast<const TChaineRare*>(AChamp)->Vue();
    default:
      return *reinterpret_cast<const std::string*>(AChamp);
  }
}

// The comparers of a whole key's other fields, which no prefix holds: a double ordered as a
// number (ComparerValeurs<double>: NaNs after every number and equal, both zeros equal), a
// GUID's bytes in their order.
enum class TypeChampCleComplete : uint8_t { Aucun, Double, Guid };
TypeChampCleComplete LectureComplete(TComparateur_ AComparateur) {
  using B = TBaseComparer;
  if (AComparateur == &B::ComparerDate || AComparateur == &B::ComparerDouble)
    return TypeChampCleComplete::Double;
  if (AComparateur == &B::ComparerTGUID) return TypeChampCleComplete::Guid;
  return TypeChampCleComplete::Aucun;
}

// A double's bits turned so that they order as unsigned integers as the numbers do.
uint64_t DoubleOrdonne(const char* AChamp) {
  double valeur;
  std::memcpy(&valeur, AChamp, sizeof valeur);
  if (std::isnan(valeur)) return ~uint64_t{0};
  if (valeur == 0) return uint64_t{1} << 63;
  uint64_t bits;
  std::memcpy(&bits, &valeur, sizeof bits);
  return bits >> 63 ? ~bits : bits | uint64_t{1} << 63;
}

template <class T>
uint64_t ChargerPrefixe(const char* AChamp) {
  T valeur;
  std::memcpy(&valeur, AChamp, sizeof valeur);
  return valeur;
}

// A text's part of a prefix, which the text ends: the first bytes of its sort key. Out of line,
// so that a prefix of integers alone is made without its frame.
[[gnu::noinline]] uint64_t PrefixeDuTexte(const TDescriptionIndex::TChampPrefixe& AChamp,
                                          const char* AEnregistrement, uint32_t ADrapeaux) {
  const int32_t largeur = AChamp.Octets * 8;
  const uint64_t tous = largeur == 64 ? ~uint64_t{0} : (uint64_t{1} << largeur) - 1;
  std::string tampon;
  const uint64_t v =
      ClePrefixeTri(TexteDuChamp(AEnregistrement + AChamp.Offset, AChamp.Type, tampon),
                    ADrapeaux) >>
      (64 - largeur);
  return AChamp.Inverse ? ~v & tous : v;
}

}  // namespace

TDescriptionIndex::TDescriptionIndex(std::unique_ptr<TComparateurChamps> AComparateur)
    : FComparateur(std::move(AComparateur)),
      FChampsCle(FComparateur->GetChamps()),
      FNbChampsComparateur(FComparateur->FNbChamps) {
  PreparerPrefixe();
}

TDescriptionIndex::TDescriptionIndex(std::vector<TInfoChamp*> AChampsCle)
    : FChampsCle(std::move(AChampsCle)) {
  PreparerPrefixe();
}

TDescriptionIndex::~TDescriptionIndex() = default;

namespace {

// A field set's index descriptions, each under the key of its field names, and the place after
// the one last answered.
struct TDescriptionsDuJeu final : TAnnexeInfosChamps {
  std::vector<std::pair<std::string, std::unique_ptr<const TDescriptionIndex>>> Descriptions;
  size_t Suivante = 0;
};

// Whether ACle is the key of these names.
bool CleDesNoms(std::string_view ACle, std::initializer_list<std::string_view> AChamps) {
  size_t position = 0;
  for (std::string_view nom : AChamps) {
    if (ACle.size() - position <= nom.size() || ACle.compare(position, nom.size(), nom) != 0 ||
        ACle[position + nom.size()] != '\0')
      return false;
    position += nom.size() + 1;
  }
  return position == ACle.size();
}

}  // namespace

const TDescriptionIndex& TDescriptionIndex::Partagee(
    const TInfosChamps& AInfosChamps, std::initializer_list<std::string_view> AChamps) {
  // The field set holds its own descriptions, each under the key of its names (each ended by a
  // byte no name holds); a table asks for its indexes in the order it asked the time before, so
  // the place after the last one answered is looked at first, then the others (a row type has a
  // few dozen indexes at most). A key is compared with the names in place: a base asks some
  // 1,600 times and finds the description made but the first time.
  static TMutex verrou;
  TVerrouMutex garde(verrou);
  if (!AInfosChamps.FDescriptionsIndex)
    AInfosChamps.FDescriptionsIndex = std::make_unique<TDescriptionsDuJeu>();
  auto& jeu = static_cast<TDescriptionsDuJeu&>(*AInfosChamps.FDescriptionsIndex);
  const size_t nombre = jeu.Descriptions.size();
  for (size_t n = 0; n < nombre; ++n) {
    const size_t i = (jeu.Suivante + n) % nombre;
    if (!CleDesNoms(jeu.Descriptions[i].first, AChamps)) continue;
    jeu.Suivante = i + 1;
    return *jeu.Descriptions[i].second;
  }
  // Made before it is kept: a refused field keeps nothing.
  auto description = std::make_unique<const TDescriptionIndex>(
      TComparateurChamps::CreerDepuisChamps(AChamps, AInfosChamps));
  std::string cle;
  for (std::string_view nom : AChamps) (cle += nom) += '\0';
  jeu.Descriptions.emplace_back(std::move(cle), std::move(description));
  jeu.Suivante = jeu.Descriptions.size();
  return *jeu.Descriptions.back().second;
}

void TDescriptionIndex::PreparerPrefixe() {
  for (int32_t i = 0; FComparateur && i < FComparateur->FNbChamps; ++i) {
    const TComparateur_ comparateur =
        FComparateur->FComparateurs[static_cast<size_t>(i)].FComparateur;
    TypeChampPrefixe genre;
    uint32_t drapeaux = 0;
    if (LectureEntiere(comparateur).first == 0 && !LectureTexte(comparateur, genre, drapeaux) &&
        LectureComplete(comparateur) == TypeChampCleComplete::Aucun)
      break;
    FNbChampsCleComplete = i + 1;
  }
  int32_t bits = 0;
  for (int32_t i = 0;
       FComparateur && i < FComparateur->FNbChamps && FNbChampsPrefixe < kChampsPrefixeMax; ++i) {
    const TypeComparateur& c = FComparateur->FComparateurs[static_cast<size_t>(i)];
    auto [octets, signe] = LectureEntiere(c.FComparateur);
    TypeChampPrefixe genre;
    uint32_t drapeaux = 0;
    if (octets == 0 && bits < 64 && LectureTexte(c.FComparateur, genre, drapeaux)) {
      // The rest of the prefix; a sort key is cut, so nothing can follow.
      FChampsPrefixe[FNbChampsPrefixe++] = {c.FOffset, static_cast<uint8_t>((64 - bits) / 8), false,
                                            c.FInverse, genre};
      FDrapeauxTexte = drapeaux;
      FBitsMasques[FNbChampsPrefixe] = 64;
      break;
    }
    if (octets == 0 || bits + octets * 8 > 64) break;
    FChampsPrefixe[FNbChampsPrefixe++] = {c.FOffset, static_cast<uint8_t>(octets), signe,
                                          c.FInverse};
    bits += octets * 8;
    FBitsMasques[FNbChampsPrefixe] = static_cast<uint8_t>(bits);
    FNbChampsEntiers = FNbChampsPrefixe;
  }
}

uint64_t TDescriptionIndex::Prefixe(const void* AEnregistrement) const {
  const char* enregistrement = static_cast<const char*>(AEnregistrement);
  uint64_t prefixe = 0;
  // The integer fields come first, each at the bits the masks give: one load and one flip of
  // its sign bit or of all its bits each, as a first read of a large index asks for every row.
  for (size_t i = 0; i < FNbChampsEntiers; ++i) {
    const TChampPrefixe& c = FChampsPrefixe[i];
    const char* champ = enregistrement + c.Offset;
    const int32_t largeur = c.Octets * 8;
    // Little-endian, as compared: an integer field is 1, 2, 4 or 8 bytes wide (LectureEntiere).
    uint64_t v = 0;
    switch (c.Octets) {
      case 1:
        v = static_cast<uint8_t>(*champ);
        break;
      case 2:
        v = ChargerPrefixe<uint16_t>(champ);
        break;
      case 4:
        v = ChargerPrefixe<uint32_t>(champ);
        break;
      default:
        v = ChargerPrefixe<uint64_t>(champ);
    }
    if (c.Signe) v ^= uint64_t{1} << (largeur - 1);
    // Within its width, every bit inverted is every bit flipped.
    if (c.Inverse) v ^= largeur == 64 ? ~uint64_t{0} : (uint64_t{1} << largeur) - 1;
    prefixe |= v << (64 - FBitsMasques[i + 1]);
  }
  // A text ends the prefix with the first bytes of its sort key.
  if (FNbChampsPrefixe > FNbChampsEntiers)
    prefixe |= PrefixeDuTexte(FChampsPrefixe[FNbChampsEntiers], enregistrement, FDrapeauxTexte);
  return prefixe;
}

uint64_t TDescriptionIndex::CleComplete(const void* AEnregistrement, std::string& ACle) const {
  uint64_t prefixe = 0;
  int32_t bits = 0;
  for (int32_t i = 0; i < FNbChampsCleComplete; ++i) {
    const TypeComparateur& c = FComparateur->FComparateurs[static_cast<size_t>(i)];
    const char* champ = static_cast<const char*>(AEnregistrement) + c.FOffset;
    const size_t debut = ACle.size();
    // The fields the prefix packs come first, in the comparer's order.
    const bool dansPrefixe = static_cast<size_t>(i) < FNbChampsPrefixe;
    const auto [octets, signe] = LectureEntiere(c.FComparateur);
    uint64_t v = 0;
    int32_t largeur = 0;
    if (octets > 0) {
      largeur = octets * 8;
      std::memcpy(&v, champ, static_cast<size_t>(octets));
      if (signe) v ^= uint64_t{1} << (largeur - 1);
      if (c.FInverse) v = largeur == 64 ? ~v : ~v & ((uint64_t{1} << largeur) - 1);
      for (int32_t k = octets - 1; k >= 0; --k) ACle.push_back(static_cast<char>(v >> (8 * k)));
    } else if (const TypeChampCleComplete type = LectureComplete(c.FComparateur);
               type != TypeChampCleComplete::Aucun) {
      if (type == TypeChampCleComplete::Double) {
        const uint64_t bits = DoubleOrdonne(champ);
        for (int32_t k = 7; k >= 0; --k) ACle.push_back(static_cast<char>(bits >> (8 * k)));
      } else {
        ACle.append(champ, 16);
      }
      if (c.FInverse)
        for (size_t k = debut; k < ACle.size(); ++k) ACle[k] = static_cast<char>(~ACle[k]);
    } else {
      TypeChampPrefixe genre;
      uint32_t drapeaux = 0;
      LectureTexte(c.FComparateur, genre, drapeaux);
      std::string tampon;
      AjouterCleTriSelonLocale(TexteDuChamp(champ, genre, tampon), drapeaux, ACle);
      if (dansPrefixe) {
        // The key's first bytes, zero-padded as Prefixe reads them.
        const uint8_t octetsPrefixe = FChampsPrefixe[static_cast<size_t>(i)].Octets;
        largeur = octetsPrefixe * 8;
        for (size_t k = 0; k < octetsPrefixe; ++k)
          v = v << 8 | (debut + k < ACle.size() ? static_cast<uint8_t>(ACle[debut + k]) : 0);
        if (c.FInverse) v = largeur == 64 ? ~v : ~v & ((uint64_t{1} << largeur) - 1);
      }
      if (c.FInverse)
        for (size_t k = debut; k < ACle.size(); ++k) ACle[k] = static_cast<char>(~ACle[k]);
    }
    if (dansPrefixe) {
      bits += largeur;
      prefixe |= v << (64 - bits);
    }
  }
  return prefixe;
}

}  // namespace calvane
