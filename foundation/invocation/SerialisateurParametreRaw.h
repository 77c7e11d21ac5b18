#pragma once

#include "foundation/invocation/SerialisateursParametres.h"

namespace calvane {

// Values that are plain bytes (ordinals, floats, sets, 64-bit integers, GUIDs):
// copied, written and read as their `FTaille` bytes.
class TSerialisateurParametreRaw : public TSerialisateurParametre {
  CALVANE_OBJET_SERIALISABLE(TSerialisateurParametreRaw, TSerialisateurParametre)

 public:
  TSerialisateurParametreRaw() = default;
  explicit TSerialisateurParametreRaw(int32_t taille, const TTypeParametre* type = nullptr)
      : TSerialisateurParametre(type), FTaille(taille) {}

  int32_t FTaille = 0;

  std::unique_ptr<TConteneurParametre> CreerConteneur(const std::string& nom) override;
  void CopierMemoire(const void* source, void* destination, bool libererDestination) override;
  void ReinitialiserMemoire(void* valeur, bool liberer) override;
  int32_t TailleMemoire() override { return FTaille; }
  int64_t TailleMinimaleFlux(bool) override { return FTaille; }
  bool Compatible(const TTypeParametre& type) const override;
  int32_t EcrireValeur(const void* valeur, IFormatter& formateur, bool surPlace) override;
  int32_t LireValeur(void* valeur, IFormatter& formateur, bool surPlace) override;
  // The base's fields (none), then the size.
  void Serialiser(IFormatter& formateur, const TCustomFormatSerialisation& format) override;
  void Deserialiser(IFormatter& formateur, const TCustomFormatSerialisation& format) override;
  void SerialiserPourTrace(IFormatter& formateur) override;

 private:
  // Sets, the only values read aside, take at most 32 bytes.
  static constexpr int32_t kTailleTampon = 32;
  // A set of this process: written with its padding, checked when read.
  bool EstEnsemble() const;
  // The bytes of a value in memory: the native type's when there is one.
  size_t TailleValeur() const;
};

// The value of a raw serialiser that has no native type: its bytes.
class TConteneurParametreRaw : public TConteneurParametre {
 public:
  TConteneurParametreRaw(std::string nom, int32_t taille);

  std::vector<uint8_t> FValeur;
};

}  // namespace calvane
