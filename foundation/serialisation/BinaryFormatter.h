#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/serialisation/Formateur.h"

namespace calvane {

namespace detail {

// The byte primitives of the binary format: little-endian at an explicit width.
template <class T>
void EncoderLE(uint8_t* AOctets, T AValeur) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(AOctets, &AValeur, sizeof(T));
  } else {
    using U = std::make_unsigned_t<T>;
    const auto u = static_cast<U>(AValeur);
    for (size_t i = 0; i < sizeof(T); ++i) AOctets[i] = static_cast<uint8_t>(u >> (8 * i));
  }
}

template <class T>
T DecoderLE(const uint8_t* AOctets) {
  if constexpr (std::endian::native == std::endian::little) {
    T valeur;
    std::memcpy(&valeur, AOctets, sizeof(T));
    return valeur;
  } else {
    using U = std::make_unsigned_t<T>;
    U u = 0;
    for (size_t i = 0; i < sizeof(T); ++i) u = static_cast<U>(u | (U{AOctets[i]} << (8 * i)));
    return static_cast<T>(u);
  }
}

}  // namespace detail

// The binary formatter's own operations on whole streams.
struct IBinaryFormatter : virtual IFormatter {
  static constexpr TGUID IID = TGUID::Depuis("{8108BB82-8C3D-43F2-9B13-B5E18CE1B96A}");
  // A signed 32-bit size, then every byte of the stream from its beginning.
  virtual int32_t EcrireFlux(TStream& AFlux) = 0;
  // A signed 32-bit size, then that many bytes copied into `flux` at its
  // position. A size that the stream cannot give raises EReadError in both
  // error modes, before anything is copied.
  virtual int32_t LireFlux(TStream& AFlux) = 0;
};

// The binary serialisation format. Every value at its own width, little-endian,
// no padding: Boolean, ShortInt and Byte 1 byte; Char, SmallInt and Word 2;
// Integer, Cardinal and Single 4; Int64, Double and TDateTime 8 (bit for bit);
// Extended 10 (x87 layout); GUID 16 (first three groups little-endian). Strings
// and streams: a signed 32-bit length then the bytes (strings in UTF-8; a
// length of 0 or less reads as empty). Objects: their meta-information name as
// a string, then their fields; "NIL" alone for none.
class TBinaryFormatter : public TCustomFormateur, public virtual IBinaryFormatter {
  CALVANE_CLASSE(TBinaryFormatter, TCustomFormateur)
  CALVANE_INTERFACES(TCustomFormateur, IBinaryFormatter)

 public:
  TBinaryFormatter() { DetecterMemoire(); }
  explicit TBinaryFormatter(TStream& AFlux) : TCustomFormateur(AFlux) { DetecterMemoire(); }
  explicit TBinaryFormatter(std::unique_ptr<TStream> AFlux) : TCustomFormateur(std::move(AFlux)) {
    DetecterMemoire();
  }

  // Fixed-size values. On a plain memory stream they go straight into its
  // memory (one bounds check, one copy); otherwise through EcrireOctets /
  // LireOctets, as their bytes.
  using IFormatterTypesSimples::LireBoolean;
  int32_t EcrireBoolean(bool AValeur) override { return EcrireFixe<uint8_t>(AValeur ? 1 : 0); }
  int32_t LireBoolean(uint8_t& AValeur) override { return LireFixe(AValeur); }
  int32_t EcrireChar(char16_t AValeur) override { return EcrireFixe(AValeur); }
  int32_t LireChar(char16_t& AValeur) override { return LireFixe(AValeur); }
  int32_t EcrireShortInt(int8_t AValeur) override { return EcrireFixe(AValeur); }
  int32_t LireShortInt(int8_t& AValeur) override { return LireFixe(AValeur); }
  int32_t EcrireSmallInt(int16_t AValeur) override { return EcrireFixe(AValeur); }
  int32_t LireSmallInt(int16_t& AValeur) override { return LireFixe(AValeur); }
  int32_t EcrireInteger(int32_t AValeur) override { return EcrireFixe(AValeur); }
  int32_t LireInteger(int32_t& AValeur) override { return LireFixe(AValeur); }
  int32_t EcrireInt64(int64_t AValeur) override { return EcrireFixe(AValeur); }
  int32_t LireInt64(int64_t& AValeur) override { return LireFixe(AValeur); }
  int32_t EcrireByte(uint8_t AValeur) override { return EcrireFixe(AValeur); }
  int32_t LireByte(uint8_t& AValeur) override { return LireFixe(AValeur); }
  int32_t EcrireWord(uint16_t AValeur) override { return EcrireFixe(AValeur); }
  int32_t LireWord(uint16_t& AValeur) override { return LireFixe(AValeur); }
  int32_t EcrireCardinal(uint32_t AValeur) override { return EcrireFixe(AValeur); }
  int32_t LireCardinal(uint32_t& AValeur) override { return LireFixe(AValeur); }
  // On a memory stream that holds them all, one bounds check and one copy;
  // otherwise value by value.
  int32_t LireIntegers(int32_t* AValeurs, int32_t ANombre) override {
    return LireFixes(AValeurs, ANombre);
  }
  int32_t LireCardinals(uint32_t* AValeurs, int32_t ANombre) override {
    return LireFixes(AValeurs, ANombre);
  }
  // Floats as the integers of their bits (Single a Cardinal, Double and
  // TDateTime an Int64).
  int32_t EcrireSingle(float AValeur) override {
    const auto bits = std::bit_cast<uint32_t>(AValeur);
    return FMemoire ? EcrireFixe(bits) : EcrireCardinal(bits);
  }
  int32_t LireSingle(float& AValeur) override {
    uint32_t bits = 0;
    const int32_t resultat = FMemoire ? LireFixe(bits) : LireCardinal(bits);
    if (resultat >= 0) AValeur = std::bit_cast<float>(bits);
    return resultat;
  }
  int32_t EcrireDouble(double AValeur) override {
    const auto bits = std::bit_cast<int64_t>(AValeur);
    return FMemoire ? EcrireFixe(bits) : EcrireInt64(bits);
  }
  int32_t LireDouble(double& AValeur) override {
    int64_t bits = 0;
    const int32_t resultat = FMemoire ? LireFixe(bits) : LireInt64(bits);
    if (resultat >= 0) AValeur = std::bit_cast<double>(bits);
    return resultat;
  }
  int32_t EcrireDateTime(TDateTime AValeur) override {
    return FMemoire ? EcrireFixe(std::bit_cast<int64_t>(AValeur)) : EcrireDouble(AValeur);
  }
  int32_t LireDateTime(TDateTime& AValeur) override {
    if (!FMemoire) return LireDouble(AValeur);
    int64_t bits = 0;
    const int32_t resultat = LireFixe(bits);
    if (resultat >= 0) AValeur = std::bit_cast<double>(bits);
    return resultat;
  }
  int32_t EcrireExtended(Extended AValeur) override;
  int32_t LireExtended(Extended& AValeur) override;
  int32_t EcrireString(std::string_view AValeur) override;
  // Bytes that are not UTF-8 read as U+FFFD each.
  int32_t LireString(std::string& AValeur) override;
  int32_t EcrireGUID(const TGUID& AValeur) override;
  int32_t LireGUID(TGUID& AValeur) override;
  int32_t EcrireOctets(const void* ATampon, int32_t ANombre) override;
  int32_t LireOctets(void* ATampon, int32_t ANombre) override;
  // Adds to the base: enumerations (Boolean included) as 4-byte LongWords,
  // bounds checked; sets as their bytes from Min div 8 to Max div 8, stray bits
  // checked; dynamic arrays as a LongInt count then the elements. The array
  // grows while its elements are read, so a count that the rest of the stream
  // cannot hold ends in the error that reading its elements raises, or, with
  // the error mode off, in -1 and the elements read before the stream ran out.
  // A negative count raises EReadError, or answers -1 and leaves it empty.
  int32_t EcrireDonnee(const void* AValeur, const TInfoType& AType) override;
  int32_t LireDonnee(void* AValeur, const TInfoType& AType) override;
  int32_t DebutEcritureSection(std::string_view) override { return 0; }
  int32_t DebutLectureSection(std::string_view) override { return 0; }
  int32_t FinEcritureSection() override { return 0; }
  int32_t FinLectureSection() override { return 0; }
  int32_t EcrireFlux(TStream& AFlux) override;
  int32_t LireFlux(TStream& AFlux) override;

  // Raw bytes on the current stream, subject to the error mode.
  virtual int32_t EcrireBrut(const void* ATampon, int32_t ANombre);
  virtual int32_t LireBrut(void* ATampon, int32_t ANombre);
  // The next ANombre bytes of the memory stream that this reads directly, read in place;
  // null, and nothing read, when it reads no stream directly or fewer bytes are left (the
  // caller then reads through the formatter's operations, which give the error of the mode).
  const uint8_t* LireEnPlace(size_t ANombre) {
    if (!CurseurPret(ANombre)) return nullptr;
    const uint8_t* octets = FCurseurLecture.Position;
    FCurseurLecture.Position += ANombre;
    return octets;
  }

 protected:
  // For a class that writes or reads otherwise than this one (it overrides
  // EcrireOctets, LireOctets, EcrireBrut, LireBrut, GetFlux or a primitive):
  // every value then goes through the virtual operations.
  void SansAccesDirect() {
    FMemoire = nullptr;
    FCurseurLecture.Rendre();
  }

 private:
  void DetecterMemoire();

  template <class T>
  int32_t EcrireFixe(T AValeur) {
    uint8_t octets[sizeof(T)];
    detail::EncoderLE(octets, AValeur);
    if (FMemoire) [[likely]] {
      FMemoire->EcrireDirect(octets, sizeof(T));
      return sizeof(T);
    }
    return EcrireOctets(octets, sizeof(T));
  }
  // Reads go to the formatter's own cursor over the memory stream: one bounds
  // check, one copy, and no store to the stream whose next read would wait on
  // it.
  template <class T>
  int32_t LireFixe(T& AValeur) {
    if (FCurseurLecture.Restant() >= sizeof(T)) [[likely]] {
      AValeur = detail::DecoderLE<T>(FCurseurLecture.Position);
      FCurseurLecture.Position += sizeof(T);
      return sizeof(T);
    }
    // The value comes back in registers, so that the caller's variable does
    // not have to live in memory for the fast path either.
    const auto [resultat, valeur] = LireFixeAutrement<T>();
    if (resultat >= 0) AValeur = valeur;
    return resultat;
  }
  template <class T>
  [[gnu::noinline]] std::pair<int32_t, T> LireFixeAutrement() {
    // No cursor yet, or the stream took it back: lent again from the position.
    if (FMemoire) {
      FMemoire->PreterCurseur(FCurseurLecture);
      if (FCurseurLecture.Restant() >= sizeof(T)) {
        const T valeur = detail::DecoderLE<T>(FCurseurLecture.Position);
        FCurseurLecture.Position += sizeof(T);
        return {static_cast<int32_t>(sizeof(T)), valeur};
      }
    }
    // Short or not in memory: the general path gives the error of the mode.
    uint8_t octets[sizeof(T)];
    const int32_t resultat = LireOctets(octets, sizeof(T));
    return {resultat, resultat >= 0 ? detail::DecoderLE<T>(octets) : T{}};
  }
  template <class T>
  int32_t LireFixes(T* AValeurs, int32_t ANombre) {
    if (ANombre <= 0) return 0;
    const size_t taille = sizeof(T) * static_cast<size_t>(ANombre);
    if (taille <= static_cast<size_t>(INT32_MAX) && CurseurPret(taille)) [[likely]] {
      if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(AValeurs, FCurseurLecture.Position, taille);
      } else {
        for (int32_t i = 0; i < ANombre; ++i)
          AValeurs[i] = detail::DecoderLE<T>(FCurseurLecture.Position + sizeof(T) * i);
      }
      FCurseurLecture.Position += taille;
      return static_cast<int32_t>(taille);
    }
    // Short or not in memory: each value as its own read, with its error.
    int32_t total = 0;
    for (int32_t i = 0; i < ANombre; ++i) {
      if constexpr (std::is_signed_v<T>)
        total = Combiner(total, LireInteger(AValeurs[i]));
      else
        total = Combiner(total, LireCardinal(AValeurs[i]));
    }
    return total;
  }
  // True when the lent cursor holds at least ANombre bytes, lending it first
  // when the stream is a memory stream and it has fewer.
  bool CurseurPret(size_t ANombre) {
    if (FCurseurLecture.Restant() >= ANombre) return true;
    if (!FMemoire) return false;
    FMemoire->PreterCurseur(FCurseurLecture);
    return FCurseurLecture.Restant() >= ANombre;
  }

  // The stream when it is exactly a TMemoryStream and this class writes as the
  // binary format does; null otherwise.
  TMemoryStream* FMemoire = nullptr;
  // Lent by FMemoire on the first read; empty otherwise.
  TCurseurLectureMemoire FCurseurLecture;

  // The fewest bytes that one element of this type takes in the stream, in the
  // current error mode.
  int64_t TailleMinimale(const TInfoType& AType);
};

// The size-prefixed variant: every fixed-size value is preceded by its size as
// 4 bytes (an Integer is 04 00 00 00 then its 4 bytes), strings and streams keep
// only their own length, and each section is written as one size-prefixed
// block. Reading a value of another size than the stored one raises EReadError,
// or, with the error mode off, answers -1 and skips the stored bytes so that the
// next value reads. Objects and meta-information open no sections.
class TBinaryFormatterWithSize : public TBinaryFormatter {
  CALVANE_CLASSE(TBinaryFormatterWithSize, TBinaryFormatter)

 public:
  TBinaryFormatterWithSize() {
    SansAccesDirect();
    DesactiverSectionsObjets();
  }
  explicit TBinaryFormatterWithSize(TStream& AFlux) : TBinaryFormatter(AFlux) {
    SansAccesDirect();
    DesactiverSectionsObjets();
  }
  explicit TBinaryFormatterWithSize(std::unique_ptr<TStream> AFlux)
      : TBinaryFormatter(std::move(AFlux)) {
    SansAccesDirect();
    DesactiverSectionsObjets();
  }

  // A counted formatter, freed on the last release of the answer.
  static TRef<IFormatter> CreerFormateur(TStream& AFlux);
  static TRef<IFormatter> CreerFormateur(std::unique_ptr<TStream> AFlux);

  int32_t EcrireOctets(const void* ATampon, int32_t ANombre) override;
  int32_t LireOctets(void* ATampon, int32_t ANombre) override;
  // Writes until the matching end go to a buffer of their own; the end writes
  // that buffer as one block. The name is not stored.
  int32_t DebutEcritureSection(std::string_view ANom) override;
  // Reads one block and goes on reading from its beginning; nesting deeper
  // than the maximum depth raises EReadError.
  int32_t DebutLectureSection(std::string_view ANom) override;
  // -1 when no section is open.
  int32_t FinEcritureSection() override;
  int32_t FinLectureSection() override;
  TStream* GetFlux() override;
  int32_t GetTailleEnTeteElement() const override { return 4; }

 private:
  TMemoryStream& Section(int32_t ANiveau);

  std::vector<std::unique_ptr<TMemoryStream>> FSections;
  int32_t FNiveau = 0;
};

}  // namespace calvane
