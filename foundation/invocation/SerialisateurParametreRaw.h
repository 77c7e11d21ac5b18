#pragma once

#include "foundation/invocation/SerialisateursParametres.h"

namespace calvane {

// Values that are plain bytes (ordinals, floats, sets, 64-bit integers, GUIDs):
// copied, written and read as their `FTaille` bytes.
class TSerialisateurParametreRaw : public TSerialisateurParametre {
  CALVANE_OBJET_SERIALISABLE(TSerialisateurParametreRaw, TSerialisateurParametre)

 public:
  TSerialisateurParametreRaw() = default;
  explicit TSerialisateurParametreRaw(int32_t ATaille, const TTypeParametre* AType = nullptr)
      : TSerialisateurParametre(AType), FTaille(ATaille) {}

  int32_t FTaille = 0;

  std::unique_ptr<TConteneurParametre> CreerConteneur(const std::string& ANom) override;
  void CopierMemoire(const void* ASource, void* ADestination, bool ALibererDestination) override;
  void ReinitialiserMemoire(void* AValeur, bool ALiberer) override;
  int32_t TailleMemoire() override { return FTaille; }
  int64_t TailleMinimaleFlux(bool) override { return FTaille; }
  bool Compatible(const TTypeParametre& AType) const override;
  int32_t EcrireValeur(const void* AValeur, IFormatter& AFormateur, bool ASurPlace) override;
  int32_t LireValeur(void* AValeur, IFormatter& AFormateur, bool ASurPlace) override;
  // The base's fields (none), then the size.
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void SerialiserPourTrace(IFormatter& AFormateur) override;

 private:
  // Sets and enumerations, the only values read aside, take at most 32 bytes.
  static constexpr int32_t kTailleTampon = 32;
  // A set of this process: written with its padding, checked when read.
  bool EstEnsemble() const;
  // A set or an enumeration of this process: checked when read.
  bool EstControle() const;
  // The bytes of a value in memory: the native type's when there is one.
  size_t TailleValeur() const;
};

// The value of a raw serialiser that has no native type: its bytes.
class TConteneurParametreRaw : public TConteneurParametre {
 public:
  TConteneurParametreRaw(std::string ANom, int32_t ATaille);

  std::vector<uint8_t> FValeur;
};

}  // namespace calvane
