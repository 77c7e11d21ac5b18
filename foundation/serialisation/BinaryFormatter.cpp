#include "foundation/serialisation/BinaryFormatter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <typeinfo>

#include "foundation/texte/Utf16.h"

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

void EncoderExtended(uint8_t* octets, Extended valeur) {
  if constexpr (KExtendedNatif) {
    std::memcpy(octets, &valeur, 10);
    return;
  }
  uint64_t mantisse = 0;
  uint16_t exposant = 0;
  if (std::isnan(valeur)) {
    exposant = 0x7FFF;
    mantisse = 0xC000000000000000ull;
  } else if (std::isinf(valeur)) {
    exposant = 0x7FFF;
    mantisse = 0x8000000000000000ull;
  } else if (valeur != 0) {
    int e = 0;
    const Extended m = std::frexp(std::fabs(valeur), &e);  // |valeur| = m * 2^e, m in [0.5, 1)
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
  if (std::signbit(valeur)) exposant |= 0x8000;
  EncoderLE(octets, mantisse);
  EncoderLE(octets + 8, exposant);
}

Extended DecoderExtended(const uint8_t* octets) {
  if constexpr (KExtendedNatif) {
    Extended valeur{};
    std::memcpy(&valeur, octets, 10);
    return valeur;
  }
  const auto mantisse = DecoderLE<uint64_t>(octets);
  const auto champ = DecoderLE<uint16_t>(octets + 8);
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

uint32_t ChargerOrdinal(const void* valeur, TypeOrdinal ordinal) {
  switch (TailleOrdinal(ordinal)) {
    case 1:
      return *static_cast<const uint8_t*>(valeur);
    case 2: {
      uint16_t v;
      std::memcpy(&v, valeur, sizeof v);
      return v;
    }
    default: {
      uint32_t v;
      std::memcpy(&v, valeur, sizeof v);
      return v;
    }
  }
}

void RangerOrdinal(void* valeur, TypeOrdinal ordinal, uint32_t v) {
  switch (TailleOrdinal(ordinal)) {
    case 1:
      *static_cast<uint8_t*>(valeur) = static_cast<uint8_t>(v);
      break;
    case 2: {
      const auto w = static_cast<uint16_t>(v);
      std::memcpy(valeur, &w, sizeof w);
      break;
    }
    default:
      std::memcpy(valeur, &v, sizeof v);
      break;
  }
}

// The byte span of a set and the bits of its first and last bytes that stand
// for no element.
struct TEtendueEnsemble {
  int32_t Taille;
  uint8_t HorsBornesPremier;
  uint8_t HorsBornesDernier;

  explicit TEtendueEnsemble(const TInfoType& element)
      : Taille(static_cast<int32_t>(element.Max / 8 - element.Min / 8 + 1)),
        HorsBornesPremier(static_cast<uint8_t>((1u << (element.Min % 8)) - 1)),
        HorsBornesDernier(static_cast<uint8_t>(~((2u << (element.Max % 8)) - 1))) {}

  bool Valide(const uint8_t* octets) const {
    return (octets[0] & HorsBornesPremier) == 0 && (octets[Taille - 1] & HorsBornesDernier) == 0;
  }
};

const TInfoType& ElementEnsemble(const TInfoType& type) {
  if (!type.Element || type.Element->Min < 0 || type.Element->Max < type.Element->Min ||
      type.Element->Max > 255)
    throw Exception("L'ensemble " + std::string(type.Nom) + " n'a pas de bornes valides");
  return *type.Element;
}

[[noreturn]] void LeverTableauNonDecrit(const TInfoType& type) {
  throw Exception("Les éléments d'un tableau de type " + std::string(type.Nom) +
                  " n'ont pas d'informations de type à l'exécution");
}

}  // namespace

void TBinaryFormatter::DetecterMemoire() {
  TStream* flux = TCustomFormateur::GetFlux();
  FMemoire =
      flux && typeid(*flux) == typeid(TMemoryStream) ? static_cast<TMemoryStream*>(flux) : nullptr;
}

int32_t TBinaryFormatter::EcrireExtended(Extended valeur) {
  uint8_t octets[10];
  EncoderExtended(octets, valeur);
  return EcrireOctets(octets, 10);
}

int32_t TBinaryFormatter::LireExtended(Extended& valeur) {
  uint8_t octets[10];
  const int32_t resultat = LireOctets(octets, 10);
  if (resultat >= 0) valeur = DecoderExtended(octets);
  return resultat;
}

int32_t TBinaryFormatter::EcrireGUID(const TGUID& valeur) {
  const auto octets = valeur.Octets();
  return EcrireOctets(octets.data(), 16);
}

int32_t TBinaryFormatter::LireGUID(TGUID& valeur) {
  uint8_t octets[16];
  const int32_t resultat = LireOctets(octets, 16);
  if (resultat >= 0) valeur = TGUID::DepuisOctets(octets);
  return resultat;
}

int32_t TBinaryFormatter::EcrireBrut(const void* tampon, int32_t nombre) {
  if (nombre <= 0) return 0;
  if (FMemoire) {
    FMemoire->EcrireDirect(tampon, static_cast<size_t>(nombre));
    return nombre;
  }
  if (GetFlux()->Write(tampon, nombre) != nombre) return EchecEcriture();
  return nombre;
}

int32_t TBinaryFormatter::LireBrut(void* tampon, int32_t nombre) {
  if (nombre <= 0) return 0;
  if (FMemoire && FMemoire->LireDirect(tampon, static_cast<size_t>(nombre))) return nombre;
  if (GetFlux()->Read(tampon, nombre) != nombre) return EchecLecture();
  return nombre;
}

int32_t TBinaryFormatter::EcrireOctets(const void* tampon, int32_t nombre) {
  return EcrireBrut(tampon, nombre);
}

int32_t TBinaryFormatter::LireOctets(void* tampon, int32_t nombre) {
  return LireBrut(tampon, nombre);
}

int32_t TBinaryFormatter::EcrireString(std::string_view valeur) {
  if (static_cast<int64_t>(valeur.size()) > KLongueurMax) throw EWriteError(KErreurEcriture);
  const auto taille = static_cast<int32_t>(valeur.size());
  uint8_t longueur[4];
  EncoderLE(longueur, taille);
  if (FMemoire) {
    FMemoire->EcrireDirect(longueur, 4);
    FMemoire->EcrireDirect(valeur.data(), valeur.size());
    return 4 + taille;
  }
  const int32_t resultat = EcrireBrut(longueur, 4);
  if (resultat < 0 || taille < 1) return resultat;
  GetFlux()->WriteBuffer(valeur.data(), taille);
  return 4 + taille;
}

namespace {

// True when every byte is below 0x80: such a text is valid UTF-8 as it is.
bool EstAscii(const char* AOctets, size_t ATaille) {
  size_t i = 0;
  uint64_t ou = 0;
  for (; i + 8 <= ATaille; i += 8) {
    uint64_t mot;
    std::memcpy(&mot, AOctets + i, 8);
    ou |= mot;
  }
  for (; i < ATaille; ++i) ou |= static_cast<uint8_t>(AOctets[i]);
  return (ou & 0x8080808080808080ull) == 0;
}

}  // namespace

int32_t TBinaryFormatter::LireString(std::string& valeur) {
  valeur.clear();
  uint8_t longueur[4];
  if (LireBrut(longueur, 4) < 0) return -1;
  const auto taille = DecoderLE<int32_t>(longueur);
  if (taille <= 0) return 4;
  if (FMemoire) {
    // The length comes from the stream: checked against what is left before
    // anything is allocated for it.
    const char* octets = FMemoire->LireEnPlace(static_cast<size_t>(taille));
    if (!octets || taille > KLongueurMax) throw EReadError(KErreurLecture);
    valeur.assign(octets, static_cast<size_t>(taille));
  } else {
    TStream& flux = *GetFlux();
    if (taille > flux.Restant() || taille > KLongueurMax) throw EReadError(KErreurLecture);
    valeur.resize(static_cast<size_t>(taille));
    flux.ReadBuffer(valeur.data(), taille);
  }
  if (!EstAscii(valeur.data(), valeur.size())) RendreUtf8Valide(valeur);
  return 4 + taille;
}

int32_t TBinaryFormatter::EcrireFlux(TStream& flux) {
  const int64_t taille = flux.Size();
  if (taille > KLongueurMax) throw EWriteError(KErreurEcriture);
  uint8_t longueur[4];
  EncoderLE(longueur, static_cast<int32_t>(taille));
  const int32_t resultat = EcrireBrut(longueur, 4);
  if (resultat < 0 || taille < 1) return resultat;
  GetFlux()->CopyFrom(flux, 0);
  return static_cast<int32_t>(4 + taille);
}

int32_t TBinaryFormatter::LireFlux(TStream& flux) {
  uint8_t longueur[4];
  if (LireBrut(longueur, 4) < 0) return -1;
  const auto taille = DecoderLE<int32_t>(longueur);
  if (taille <= 0) return 4;
  if (taille > KLongueurMax) throw EReadError(KErreurLecture);
  flux.CopyFrom(*GetFlux(), taille);
  return 4 + taille;
}

int64_t TBinaryFormatter::TailleMinimale(const TInfoType& type) {
  // A fixed-size value takes its bytes; in the size-prefixed variant with the
  // error mode off, one whose stored size differs is skipped after its 4-byte
  // size alone, which may stand for 0 bytes.
  const int64_t enTete = GetTailleEnTeteElement();
  auto fixe = [&](int64_t taille) {
    return enTete > 0 && !GetLeverExceptions() ? enTete : taille + enTete;
  };
  switch (type.Genre) {
    case TypeGenre::tkEnumeration:
    case TypeGenre::tkDynArray:  // the count
      return fixe(4);
    case TypeGenre::tkSet:
      return fixe(type.Element ? type.Element->Max / 8 - type.Element->Min / 8 + 1 : 1);
    case TypeGenre::tkInteger:
      return fixe(TailleOrdinal(type.Ordinal));
    case TypeGenre::tkInt64:
      return fixe(8);
    case TypeGenre::tkFloat:
      switch (type.Flottant) {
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

int32_t TBinaryFormatter::EcrireDonnee(const void* valeur, const TInfoType& type) {
  switch (type.Genre) {
    case TypeGenre::tkEnumeration: {
      const uint32_t ordinal = ChargerOrdinal(valeur, type.Ordinal);
      if (GetLeverExceptions() && (ordinal < type.Min || ordinal > type.Max))
        throw ERangeError(KErreurEcriture);
      return EcrireLongWord(ordinal);
    }
    case TypeGenre::tkSet: {
      const TEtendueEnsemble etendue(ElementEnsemble(type));
      if (GetLeverExceptions() && !etendue.Valide(static_cast<const uint8_t*>(valeur)))
        throw ERangeError(KErreurEcriture);
      return EcrireOctets(valeur, etendue.Taille);
    }
    case TypeGenre::tkDynArray: {
      if (!type.Element || !type.Tableau) LeverTableauNonDecrit(type);
      const size_t nombre = type.Tableau->Nombre(valeur);
      if (nombre > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        throw EWriteError(KErreurEcriture);
      int32_t total = EcrireLongInt(static_cast<int32_t>(nombre));
      void* tableau = const_cast<void*>(valeur);
      for (size_t i = 0; i < nombre; ++i)
        total = Combiner(total, EcrireDonnee(type.Tableau->Element(tableau, i), *type.Element));
      return total;
    }
    default:
      return TCustomFormateur::EcrireDonnee(valeur, type);
  }
}

int32_t TBinaryFormatter::LireDonnee(void* valeur, const TInfoType& type) {
  switch (type.Genre) {
    case TypeGenre::tkEnumeration: {
      uint32_t ordinal = 0;
      const int32_t resultat = LireLongWord(ordinal);
      if (resultat <= 0) return resultat;
      if (ordinal < static_cast<uint32_t>(type.Min) || ordinal > static_cast<uint32_t>(type.Max))
        throw ERangeError(KErreurLecture);
      RangerOrdinal(valeur, type.Ordinal, ordinal);
      return resultat;
    }
    case TypeGenre::tkSet: {
      const TEtendueEnsemble etendue(ElementEnsemble(type));
      uint8_t octets[32];
      const int32_t resultat = LireOctets(octets, etendue.Taille);
      if (resultat <= 0) return resultat;
      if (!etendue.Valide(octets)) throw ERangeError(KErreurLecture);
      std::memcpy(valeur, octets, static_cast<size_t>(etendue.Taille));
      return resultat;
    }
    case TypeGenre::tkDynArray: {
      if (!type.Element || !type.Tableau) LeverTableauNonDecrit(type);
      int32_t nombre = 0;
      int32_t total = LireLongInt(nombre);
      if (total < 0) nombre = 0;
      // The count comes from the stream: a count that the rest of the stream
      // cannot hold, at the fewest bytes an element of that kind takes, is
      // corrupt; it is refused before anything is allocated.
      const int64_t minimum = TailleMinimale(*type.Element);
      const int64_t maximum =
          minimum > 0 ? GetFlux()->Restant() / minimum : KNombreMaxElementsSansOctets;
      if (nombre < 0 || nombre > maximum) {
        if (GetLeverExceptions()) throw EReadError(KErreurLecture);
        type.Tableau->Redimensionner(valeur, 0);
        return -1;
      }
      type.Tableau->Redimensionner(valeur, static_cast<size_t>(nombre));
      for (int32_t i = 0; i < nombre; ++i)
        total = Combiner(total, LireDonnee(type.Tableau->Element(valeur, static_cast<size_t>(i)),
                                           *type.Element));
      return total;
    }
    default:
      return TCustomFormateur::LireDonnee(valeur, type);
  }
}

TRef<IFormatter> TBinaryFormatterWithSize::CreerFormateur(TStream& flux) {
  return Creer<TBinaryFormatterWithSize>(flux);
}

TRef<IFormatter> TBinaryFormatterWithSize::CreerFormateur(std::unique_ptr<TStream> flux) {
  return Creer<TBinaryFormatterWithSize>(std::move(flux));
}

int32_t TBinaryFormatterWithSize::EcrireOctets(const void* tampon, int32_t nombre) {
  uint8_t taille[4];
  EncoderLE(taille, nombre);
  const int32_t resultat = EcrireBrut(taille, 4);
  if (resultat < 0) return resultat;
  return Combiner(resultat, EcrireBrut(tampon, nombre));
}

int32_t TBinaryFormatterWithSize::LireOctets(void* tampon, int32_t nombre) {
  uint8_t taille[4];
  if (LireBrut(taille, 4) < 0) return -1;
  const auto stockee = DecoderLE<int32_t>(taille);
  if (stockee != nombre) {
    if (GetLeverExceptions()) throw EReadError(KErreurLecture);
    // Skip the stored item so that the next one reads; a stored size that is
    // negative or runs past the end moves no further than the end, never back.
    TStream& flux = *GetFlux();
    flux.SetPosition(flux.Position() + std::clamp<int64_t>(stockee, 0, flux.Restant()));
    return -1;
  }
  return Combiner(4, LireBrut(tampon, nombre));
}

TMemoryStream& TBinaryFormatterWithSize::Section(int32_t niveau) {
  if (static_cast<size_t>(niveau) >= FSections.size())
    FSections.push_back(std::make_unique<TMemoryStream>());
  TMemoryStream& section = *FSections[static_cast<size_t>(niveau)];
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
