#include "foundation/serialisation/BinaryFormatter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <typeinfo>

#include "foundation/texte/Utf16.h"
#include "foundation/texte/ValiditeUtf8.h"

namespace calvane {

namespace {

constexpr const char* KErreurLecture = "Erreur de lecture du flux";
constexpr const char* KErreurEcriture = "Erreur d'écriture dans le flux";
constexpr int64_t KLongueurMax = std::numeric_limits<int32_t>::max() - 4;
// Elements that take no bytes in the stream (comp, currency): what a count of
// them may ask to allocate.
constexpr int64_t KNombreMaxElementsSansOctets = 65536;

using detail::DecoderLE;
using detail::EncoderLE;

// x87 extended: 64-bit significand with its integer bit, then the sign and a
// 15-bit exponent biased by 16383. Built from the value, so it holds whatever
// the platform's long double is.
// Where long double is that very layout, its bits are copied as they are, so
// that NaN payloads and every other pattern survive, as for Single and Double.
constexpr bool KExtendedNatif = std::numeric_limits<Extended>::digits == 64 &&
                                std::numeric_limits<Extended>::max_exponent == 16384 &&
                                sizeof(Extended) >= 10 &&
                                std::endian::native == std::endian::little;

void EncoderExtended(uint8_t* AOctets, Extended AValeur) {
  if constexpr (KExtendedNatif) {
    std::memcpy(AOctets, &AValeur, 10);
    return;
  }
  uint64_t mantisse = 0;
  uint16_t exposant = 0;
  if (std::isnan(AValeur)) {
    exposant = 0x7FFF;
    mantisse = 0xC000000000000000ull;
  } else if (std::isinf(AValeur)) {
    exposant = 0x7FFF;
    mantisse = 0x8000000000000000ull;
  } else if (AValeur != 0) {
    int e = 0;
    const Extended m = std::frexp(std::fabs(AValeur), &e);  // |valeur| = m * 2^e, m in [0.5, 1)
    mantisse = static_cast<uint64_t>(std::ldexp(m, 64));
    int32_t biaise = e - 1 + 16383;
    if (biaise <= 0) {  // denormal: the exponent field stays 0
      const int32_t decalage = 1 - biaise;
      mantisse = decalage >= 64 ? 0 : mantisse >> decalage;
      biaise = 0;
    } else if (biaise >= 0x7FFF) {
      biaise = 0x7FFF;
      mantisse = 0x8000000000000000ull;
    }
    exposant = static_cast<uint16_t>(biaise);
  }
  if (std::signbit(AValeur)) exposant |= 0x8000;
  EncoderLE(AOctets, mantisse);
  EncoderLE(AOctets + 8, exposant);
}

Extended DecoderExtended(const uint8_t* AOctets) {
  if constexpr (KExtendedNatif) {
    Extended valeur{};
    std::memcpy(&valeur, AOctets, 10);
    return valeur;
  }
  const auto mantisse = DecoderLE<uint64_t>(AOctets);
  const auto champ = DecoderLE<uint16_t>(AOctets + 8);
  const bool negatif = (champ & 0x8000) != 0;
  const int32_t exposant = champ & 0x7FFF;
  Extended valeur;
  if (exposant == 0x7FFF)
    valeur = (mantisse << 1) == 0 ? std::numeric_limits<Extended>::infinity()
                                  : std::numeric_limits<Extended>::quiet_NaN();
  else
    valeur =
        std::ldexp(static_cast<Extended>(mantisse), (exposant == 0 ? 1 : exposant) - 16383 - 63);
  return negatif ? -valeur : valeur;
}

uint32_t ChargerOrdinal(const void* AValeur, TypeOrdinal AOrdinal) {
  switch (TailleOrdinal(AOrdinal)) {
    case 1:
      return *static_cast<const uint8_t*>(AValeur);
    case 2: {
      uint16_t v;
      std::memcpy(&v, AValeur, sizeof v);
      return v;
    }
    default: {
      uint32_t v;
      std::memcpy(&v, AValeur, sizeof v);
      return v;
    }
  }
}

void RangerOrdinal(void* AValeur, TypeOrdinal AOrdinal, uint32_t AOrdinalLu) {
  switch (TailleOrdinal(AOrdinal)) {
    case 1:
      *static_cast<uint8_t*>(AValeur) = static_cast<uint8_t>(AOrdinalLu);
      break;
    case 2: {
      const auto w = static_cast<uint16_t>(AOrdinalLu);
      std::memcpy(AValeur, &w, sizeof w);
      break;
    }
    default:
      std::memcpy(AValeur, &AOrdinalLu, sizeof AOrdinalLu);
      break;
  }
}

// The byte span of a set and the bits of its first and last bytes that stand
// for no element.
struct TEtendueEnsemble {
  int32_t Taille;
  uint8_t HorsBornesPremier;
  uint8_t HorsBornesDernier;

  explicit TEtendueEnsemble(const TInfoType& AElement)
      : Taille(static_cast<int32_t>(AElement.Max / 8 - AElement.Min / 8 + 1)),
        HorsBornesPremier(static_cast<uint8_t>((1u << (AElement.Min % 8)) - 1)),
        HorsBornesDernier(static_cast<uint8_t>(~((2u << (AElement.Max % 8)) - 1))) {}

  bool Valide(const uint8_t* AOctets) const {
    return (AOctets[0] & HorsBornesPremier) == 0 && (AOctets[Taille - 1] & HorsBornesDernier) == 0;
  }
};

const TInfoType& ElementEnsemble(const TInfoType& AType) {
  if (!AType.Element || AType.Element->Min < 0 || AType.Element->Max < AType.Element->Min ||
      AType.Element->Max > 255)
    throw Exception("L'ensemble " + std::string(AType.Nom) + " n'a pas de bornes valides");
  return *AType.Element;
}

[[noreturn]] void LeverTableauNonDecrit(const TInfoType& AType) {
  throw Exception("Les éléments d'un tableau de type " + std::string(AType.Nom) +
                  " n'ont pas d'informations de type à l'exécution");
}

}  // namespace

void TBinaryFormatter::DetecterMemoire() {
  TStream* flux = TCustomFormateur::GetFlux();
  FMemoire =
      flux && typeid(*flux) == typeid(TMemoryStream) ? static_cast<TMemoryStream*>(flux) : nullptr;
}

int32_t TBinaryFormatter::EcrireExtended(Extended AValeur) {
  uint8_t octets[10];
  EncoderExtended(octets, AValeur);
  return EcrireOctets(octets, 10);
}

int32_t TBinaryFormatter::LireExtended(Extended& AValeur) {
  uint8_t octets[10];
  const int32_t resultat = LireOctets(octets, 10);
  if (resultat >= 0) AValeur = DecoderExtended(octets);
  return resultat;
}

int32_t TBinaryFormatter::EcrireGUID(const TGUID& AValeur) {
  const auto octets = AValeur.Octets();
  return EcrireOctets(octets.data(), 16);
}

int32_t TBinaryFormatter::LireGUID(TGUID& AValeur) {
  uint8_t octets[16];
  const int32_t resultat = LireOctets(octets, 16);
  if (resultat >= 0) AValeur = TGUID::DepuisOctets(octets);
  return resultat;
}

int32_t TBinaryFormatter::EcrireBrut(const void* ATampon, int32_t ANombre) {
  if (ANombre <= 0) return 0;
  if (FMemoire) {
    FMemoire->EcrireDirect(ATampon, static_cast<size_t>(ANombre));
    return ANombre;
  }
  if (GetFlux()->Write(ATampon, ANombre) != ANombre) return EchecEcriture();
  return ANombre;
}

int32_t TBinaryFormatter::LireBrut(void* ATampon, int32_t ANombre) {
  if (ANombre <= 0) return 0;
  if (FCurseurLecture.Lire(ATampon, static_cast<size_t>(ANombre))) return ANombre;
  if (FMemoire && FMemoire->LireDirect(ATampon, static_cast<size_t>(ANombre))) return ANombre;
  if (GetFlux()->Read(ATampon, ANombre) != ANombre) return EchecLecture();
  return ANombre;
}

int32_t TBinaryFormatter::EcrireOctets(const void* ATampon, int32_t ANombre) {
  return EcrireBrut(ATampon, ANombre);
}

int32_t TBinaryFormatter::LireOctets(void* ATampon, int32_t ANombre) {
  return LireBrut(ATampon, ANombre);
}

int32_t TBinaryFormatter::EcrireString(std::string_view AValeur) {
  if (static_cast<int64_t>(AValeur.size()) > KLongueurMax) throw EWriteError(KErreurEcriture);
  const auto taille = static_cast<int32_t>(AValeur.size());
  uint8_t longueur[4];
  EncoderLE(longueur, taille);
  if (FMemoire) {
    FMemoire->EcrireDirect(longueur, 4);
    FMemoire->EcrireDirect(AValeur.data(), AValeur.size());
    return 4 + taille;
  }
  const int32_t resultat = EcrireBrut(longueur, 4);
  if (resultat < 0 || taille < 1) return resultat;
  GetFlux()->WriteBuffer(AValeur.data(), taille);
  return 4 + taille;
}

int32_t TBinaryFormatter::LireString(std::string& AValeur) {
  AValeur.clear();
  if (CurseurPret(4)) {
    // The length comes from the stream: checked against what the cursor holds
    // before anything is allocated for it. A length that it cannot hold takes
    // the general path, which reads it again and gives the error.
    const auto taille = DecoderLE<int32_t>(FCurseurLecture.Position);
    if (taille <= 0) {
      FCurseurLecture.Position += 4;
      return 4;
    }
    if (taille <= KLongueurMax && static_cast<size_t>(taille) <= FCurseurLecture.Restant() - 4) {
      const char* octets = reinterpret_cast<const char*>(FCurseurLecture.Position + 4);
      FCurseurLecture.Position += 4 + static_cast<size_t>(taille);
      // Checked where the bytes lie rather than in the copy just written, which the
      // processor would have to read back from its store buffer.
      const auto longueur = static_cast<size_t>(taille);
      const bool valide =
          utf8::EstUtf8CourantValide(reinterpret_cast<const unsigned char*>(octets), longueur,
                                     longueur + FCurseurLecture.Restant()) ||
          LongueurUtf8Valide({octets, longueur}) == longueur;
      AValeur.assign(octets, static_cast<size_t>(taille));
      if (!valide) RendreUtf8Valide(AValeur);
      return 4 + taille;
    }
  }
  uint8_t longueur[4];
  if (LireBrut(longueur, 4) < 0) return -1;
  const auto taille = DecoderLE<int32_t>(longueur);
  if (taille <= 0) return 4;
  if (FMemoire) {
    // The length comes from the stream: checked against what is left before
    // anything is allocated for it.
    const char* octets = FMemoire->LireEnPlace(static_cast<size_t>(taille));
    if (!octets || taille > KLongueurMax) throw EReadError(KErreurLecture);
    AValeur.assign(octets, static_cast<size_t>(taille));
  } else {
    TStream& flux = *GetFlux();
    if (taille > flux.Restant() || taille > KLongueurMax) throw EReadError(KErreurLecture);
    AValeur.resize(static_cast<size_t>(taille));
    flux.ReadBuffer(AValeur.data(), taille);
  }
  if (LongueurUtf8Valide(AValeur) != AValeur.size()) RendreUtf8Valide(AValeur);
  return 4 + taille;
}

int32_t TBinaryFormatter::EcrireFlux(TStream& AFlux) {
  const int64_t taille = AFlux.Size();
  if (taille > KLongueurMax) throw EWriteError(KErreurEcriture);
  uint8_t longueur[4];
  EncoderLE(longueur, static_cast<int32_t>(taille));
  const int32_t resultat = EcrireBrut(longueur, 4);
  if (resultat < 0 || taille < 1) return resultat;
  GetFlux()->CopyFrom(AFlux, 0);
  return static_cast<int32_t>(4 + taille);
}

int32_t TBinaryFormatter::LireFlux(TStream& AFlux) {
  uint8_t longueur[4];
  if (LireBrut(longueur, 4) < 0) return -1;
  const auto taille = DecoderLE<int32_t>(longueur);
  if (taille <= 0) return 4;
  if (taille > KLongueurMax) throw EReadError(KErreurLecture);
  AFlux.CopyFrom(*GetFlux(), taille);
  return 4 + taille;
}

int64_t TBinaryFormatter::TailleMinimale(const TInfoType& AType) {
  // A fixed-size value takes its bytes; in the size-prefixed variant with the
  // error mode off, one whose stored size differs is skipped after its 4-byte
  // size alone, which may stand for 0 bytes.
  const int64_t enTete = GetTailleEnTeteElement();
  auto fixe = [&](int64_t ATaille) {
    return enTete > 0 && !GetLeverExceptions() ? enTete : ATaille + enTete;
  };
  switch (AType.Genre) {
    case TypeGenre::tkEnumeration:
    case TypeGenre::tkDynArray:  // the count
      return fixe(4);
    case TypeGenre::tkSet:
      return fixe(AType.Element ? AType.Element->Max / 8 - AType.Element->Min / 8 + 1 : 1);
    case TypeGenre::tkInteger:
      return fixe(TailleOrdinal(AType.Ordinal));
    case TypeGenre::tkInt64:
      return fixe(8);
    case TypeGenre::tkFloat:
      switch (AType.Flottant) {
        case TypeFlottant::ftSingle:
          return fixe(4);
        case TypeFlottant::ftDouble:
          return fixe(8);
        case TypeFlottant::ftExtended:
          return fixe(10);
        case TypeFlottant::ftComp:
        case TypeFlottant::ftCurr:
          return 0;  // written and read as nothing
      }
      return 1;
    case TypeGenre::tkUString:
    case TypeGenre::tkClass:
      return 4;  // a length, never size-prefixed
    default:
      return 1;
  }
}

int32_t TBinaryFormatter::EcrireDonnee(const void* AValeur, const TInfoType& AType) {
  switch (AType.Genre) {
    case TypeGenre::tkEnumeration: {
      const uint32_t ordinal = ChargerOrdinal(AValeur, AType.Ordinal);
      if (GetLeverExceptions() && (ordinal < AType.Min || ordinal > AType.Max))
        throw ERangeError(KErreurEcriture);
      return EcrireLongWord(ordinal);
    }
    case TypeGenre::tkSet: {
      const TEtendueEnsemble etendue(ElementEnsemble(AType));
      if (GetLeverExceptions() && !etendue.Valide(static_cast<const uint8_t*>(AValeur)))
        throw ERangeError(KErreurEcriture);
      return EcrireOctets(AValeur, etendue.Taille);
    }
    case TypeGenre::tkDynArray: {
      if (!AType.Element || !AType.Tableau) LeverTableauNonDecrit(AType);
      const size_t nombre = AType.Tableau->Nombre(AValeur);
      if (nombre > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        throw EWriteError(KErreurEcriture);
      int32_t total = EcrireLongInt(static_cast<int32_t>(nombre));
      void* tableau = const_cast<void*>(AValeur);
      for (size_t i = 0; i < nombre; ++i)
        total = Combiner(total, EcrireDonnee(AType.Tableau->Element(tableau, i), *AType.Element));
      return total;
    }
    default:
      return TCustomFormateur::EcrireDonnee(AValeur, AType);
  }
}

int32_t TBinaryFormatter::LireDonnee(void* AValeur, const TInfoType& AType) {
  switch (AType.Genre) {
    case TypeGenre::tkEnumeration: {
      uint32_t ordinal = 0;
      const int32_t resultat = LireLongWord(ordinal);
      if (resultat <= 0) return resultat;
      if (ordinal < static_cast<uint32_t>(AType.Min) || ordinal > static_cast<uint32_t>(AType.Max))
        throw ERangeError(KErreurLecture);
      RangerOrdinal(AValeur, AType.Ordinal, ordinal);
      return resultat;
    }
    case TypeGenre::tkSet: {
      const TEtendueEnsemble etendue(ElementEnsemble(AType));
      uint8_t octets[32];
      const int32_t resultat = LireOctets(octets, etendue.Taille);
      if (resultat <= 0) return resultat;
      if (!etendue.Valide(octets)) throw ERangeError(KErreurLecture);
      std::memcpy(AValeur, octets, static_cast<size_t>(etendue.Taille));
      return resultat;
    }
    case TypeGenre::tkDynArray: {
      if (!AType.Element || !AType.Tableau) LeverTableauNonDecrit(AType);
      int32_t nombre = 0;
      int32_t total = LireLongInt(nombre);
      if (total < 0) nombre = 0;
      if (nombre < 0) {
        if (GetLeverExceptions()) throw EReadError(KErreurLecture);
        AType.Tableau->Redimensionner(AValeur, 0);
        return -1;
      }
      // The count comes from the stream: the array is never given more places
      // than the rest of the stream can fill, at the fewest bytes an element of
      // that kind takes, and grows while its elements are read; so a corrupt
      // count costs no more memory than the stream, and the error that ends the
      // reading is the one its elements raise.
      const int64_t minimum = TailleMinimale(*AType.Element);
      auto placesPossibles = [&] {
        return minimum > 0 ? GetFlux()->Restant() / minimum : KNombreMaxElementsSansOctets;
      };
      if (minimum == 0 && nombre > KNombreMaxElementsSansOctets) {
        // Elements that take no bytes never fail to read: the count alone
        // would decide the allocation.
        if (GetLeverExceptions()) throw EReadError(KErreurLecture);
        AType.Tableau->Redimensionner(AValeur, 0);
        return -1;
      }
      int64_t places = std::min<int64_t>(nombre, placesPossibles());
      AType.Tableau->Redimensionner(AValeur, static_cast<size_t>(places));
      // Integers and Cardinals are read at once into the array's elements,
      // which lie one after the other.
      if (nombre > 0 && places == nombre && AType.Element->Genre == TypeGenre::tkInteger) {
        void* premier = AType.Tableau->Element(AValeur, 0);
        if (AType.Element->Ordinal == TypeOrdinal::otSLong)
          return Combiner(total, LireIntegers(static_cast<int32_t*>(premier), nombre));
        if (AType.Element->Ordinal == TypeOrdinal::otULong)
          return Combiner(total, LireCardinals(static_cast<uint32_t*>(premier), nombre));
      }
      for (int32_t i = 0; i < nombre; ++i) {
        if (i == places) {
          places =
              std::min<int64_t>(nombre, places + std::max<int64_t>({places, placesPossibles(), 1}));
          AType.Tableau->Redimensionner(AValeur, static_cast<size_t>(places));
        }
        // With the error mode on, a failed element raises; the position is only
        // needed to see that the stream can give nothing more.
        const int64_t avant = GetLeverExceptions() ? 0 : GetFlux()->Position();
        const int32_t lu =
            LireDonnee(AType.Tableau->Element(AValeur, static_cast<size_t>(i)), *AType.Element);
        if (lu < 0 && (GetFlux()->Position() == avant || GetFlux()->Restant() == 0)) {
          // Nothing more can come from the stream: the array keeps the
          // elements read before this one.
          AType.Tableau->Redimensionner(AValeur, static_cast<size_t>(i));
          return -1;
        }
        total = Combiner(total, lu);
      }
      return total;
    }
    default:
      return TCustomFormateur::LireDonnee(AValeur, AType);
  }
}

TRef<IFormatter> TBinaryFormatterWithSize::CreerFormateur(TStream& AFlux) {
  return Creer<TBinaryFormatterWithSize>(AFlux);
}

TRef<IFormatter> TBinaryFormatterWithSize::CreerFormateur(std::unique_ptr<TStream> AFlux) {
  return Creer<TBinaryFormatterWithSize>(std::move(AFlux));
}

int32_t TBinaryFormatterWithSize::EcrireOctets(const void* ATampon, int32_t ANombre) {
  uint8_t taille[4];
  EncoderLE(taille, ANombre);
  const int32_t resultat = EcrireBrut(taille, 4);
  if (resultat < 0) return resultat;
  return Combiner(resultat, EcrireBrut(ATampon, ANombre));
}

int32_t TBinaryFormatterWithSize::LireOctets(void* ATampon, int32_t ANombre) {
  uint8_t taille[4];
  if (LireBrut(taille, 4) < 0) return -1;
  const auto stockee = DecoderLE<int32_t>(taille);
  if (stockee != ANombre) {
    if (GetLeverExceptions()) throw EReadError(KErreurLecture);
    // Skip the stored item so that the next one reads; a stored size that is
    // negative or runs past the end moves no further than the end, never back.
    TStream& flux = *GetFlux();
    flux.SetPosition(flux.Position() + std::clamp<int64_t>(stockee, 0, flux.Restant()));
    return -1;
  }
  return Combiner(4, LireBrut(ATampon, ANombre));
}

TMemoryStream& TBinaryFormatterWithSize::Section(int32_t ANiveau) {
  if (static_cast<size_t>(ANiveau) >= FSections.size())
    FSections.push_back(std::make_unique<TMemoryStream>());
  TMemoryStream& section = *FSections[static_cast<size_t>(ANiveau)];
  section.Clear();
  return section;
}

int32_t TBinaryFormatterWithSize::DebutEcritureSection(std::string_view) {
  Section(FNiveau);
  ++FNiveau;
  return 0;
}

int32_t TBinaryFormatterWithSize::FinEcritureSection() {
  if (FNiveau == 0) return -1;
  --FNiveau;
  return EcrireFlux(*FSections[static_cast<size_t>(FNiveau)]);
}

int32_t TBinaryFormatterWithSize::DebutLectureSection(std::string_view) {
  // Each level copies the rest of its block: bound the nesting.
  VerifierProfondeur(FNiveau + 1);
  TMemoryStream& section = Section(FNiveau);
  const int32_t resultat = LireFlux(section);
  if (resultat >= 0) {
    section.SetPosition(0);
    ++FNiveau;
  }
  return resultat;
}

int32_t TBinaryFormatterWithSize::FinLectureSection() {
  if (FNiveau == 0) return -1;
  --FNiveau;
  return 0;
}

TStream* TBinaryFormatterWithSize::GetFlux() {
  return FNiveau > 0 ? FSections[static_cast<size_t>(FNiveau - 1)].get()
                     : TBinaryFormatter::GetFlux();
}

}  // namespace calvane
