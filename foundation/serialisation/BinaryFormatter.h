#pragma once

#include <memory>
#include <vector>

#include "foundation/serialisation/Formateur.h"

namespace calvane {

// The binary formatter's own operations on whole streams.
struct IBinaryFormatter : virtual IFormatter {
  static constexpr TGUID IID = TGUID::Depuis("{8108BB82-8C3D-43F2-9B13-B5E18CE1B96A}");
  // A signed 32-bit size, then every byte of the stream from its beginning.
  virtual int32_t EcrireFlux(TStream& flux) = 0;
  // A signed 32-bit size, then that many bytes copied into `flux` at its
  // position. A size that the stream cannot give raises EReadError in both
  // error modes, before anything is copied.
  virtual int32_t LireFlux(TStream& flux) = 0;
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
  TBinaryFormatter() = default;
  explicit TBinaryFormatter(TStream& flux) : TCustomFormateur(flux) {}
  explicit TBinaryFormatter(std::unique_ptr<TStream> flux) : TCustomFormateur(std::move(flux)) {}

  using IFormatterTypesSimples::LireBoolean;
  int32_t EcrireBoolean(bool valeur) override;
  int32_t LireBoolean(uint8_t& valeur) override;
  int32_t EcrireChar(char16_t valeur) override;
  int32_t LireChar(char16_t& valeur) override;
  int32_t EcrireShortInt(int8_t valeur) override;
  int32_t LireShortInt(int8_t& valeur) override;
  int32_t EcrireSmallInt(int16_t valeur) override;
  int32_t LireSmallInt(int16_t& valeur) override;
  int32_t EcrireInteger(int32_t valeur) override;
  int32_t LireInteger(int32_t& valeur) override;
  int32_t EcrireInt64(int64_t valeur) override;
  int32_t LireInt64(int64_t& valeur) override;
  int32_t EcrireByte(uint8_t valeur) override;
  int32_t LireByte(uint8_t& valeur) override;
  int32_t EcrireWord(uint16_t valeur) override;
  int32_t LireWord(uint16_t& valeur) override;
  int32_t EcrireCardinal(uint32_t valeur) override;
  int32_t LireCardinal(uint32_t& valeur) override;
  int32_t EcrireSingle(float valeur) override;
  int32_t LireSingle(float& valeur) override;
  int32_t EcrireDouble(double valeur) override;
  int32_t LireDouble(double& valeur) override;
  int32_t EcrireExtended(Extended valeur) override;
  int32_t LireExtended(Extended& valeur) override;
  int32_t EcrireString(std::string_view valeur) override;
  // Bytes that are not UTF-8 read as U+FFFD each.
  int32_t LireString(std::string& valeur) override;
  int32_t EcrireGUID(const TGUID& valeur) override;
  int32_t LireGUID(TGUID& valeur) override;
  int32_t EcrireOctets(const void* tampon, int32_t nombre) override;
  int32_t LireOctets(void* tampon, int32_t nombre) override;
  // Adds to the base: enumerations (Boolean included) as 4-byte LongWords,
  // bounds checked; sets as their bytes from Min div 8 to Max div 8, stray bits
  // checked; dynamic arrays as a LongInt count then the elements. A count that
  // the rest of the stream cannot hold raises EReadError before any allocation,
  // or with the error mode off answers -1 and leaves the array empty.
  int32_t EcrireDonnee(const void* valeur, const TInfoType& type) override;
  int32_t LireDonnee(void* valeur, const TInfoType& type) override;
  int32_t DebutEcritureSection(std::string_view) override { return 0; }
  int32_t DebutLectureSection(std::string_view) override { return 0; }
  int32_t FinEcritureSection() override { return 0; }
  int32_t FinLectureSection() override { return 0; }
  int32_t EcrireFlux(TStream& flux) override;
  int32_t LireFlux(TStream& flux) override;

  // Raw bytes on the current stream, subject to the error mode.
  virtual int32_t EcrireBrut(const void* tampon, int32_t nombre);
  virtual int32_t LireBrut(void* tampon, int32_t nombre);

 private:
  // The fewest bytes that one element of this type takes in the stream, in the
  // current error mode.
  int64_t TailleMinimale(const TInfoType& type);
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
  TBinaryFormatterWithSize() { DesactiverSectionsObjets(); }
  explicit TBinaryFormatterWithSize(TStream& flux) : TBinaryFormatter(flux) {
    DesactiverSectionsObjets();
  }
  explicit TBinaryFormatterWithSize(std::unique_ptr<TStream> flux)
      : TBinaryFormatter(std::move(flux)) {
    DesactiverSectionsObjets();
  }

  // A counted formatter, freed on the last release of the answer.
  static TRef<IFormatter> CreerFormateur(TStream& flux);
  static TRef<IFormatter> CreerFormateur(std::unique_ptr<TStream> flux);

  int32_t EcrireOctets(const void* tampon, int32_t nombre) override;
  int32_t LireOctets(void* tampon, int32_t nombre) override;
  // Writes until the matching end go to a buffer of their own; the end writes
  // that buffer as one block. The name is not stored.
  int32_t DebutEcritureSection(std::string_view nom) override;
  // Reads one block and goes on reading from its beginning; nesting deeper
  // than the maximum depth raises EReadError.
  int32_t DebutLectureSection(std::string_view nom) override;
  // -1 when no section is open.
  int32_t FinEcritureSection() override;
  int32_t FinLectureSection() override;
  TStream* GetFlux() override;
  int32_t GetTailleEnTeteElement() const override { return 4; }

 private:
  TMemoryStream& Section(int32_t niveau);

  std::vector<std::unique_ptr<TMemoryStream>> FSections;
  int32_t FNiveau = 0;
};

}  // namespace calvane
