#pragma once

// A Cardinal parameter held in a container of its own: the base of the
// serialisers that turn row numbers into the rows' Idents on the wire.

#include <cstdint>
#include <string>

#include "foundation/invocation/SerialisateursParametres.h"

namespace calvane {

class TConteneurParametreCardinal : public TConteneurParametre {
 public:
  explicit TConteneurParametreCardinal(std::string ANom)
      : TConteneurParametre(std::move(ANom), &FValeur) {}

  uint32_t FValeur = 0;
};

class TSerialisateurParametreCardinal : public TSerialisateurParametre {
  CALVANE_OBJET_SERIALISABLE(TSerialisateurParametreCardinal, TSerialisateurParametre)

 public:
  TSerialisateurParametreCardinal();

  std::unique_ptr<TConteneurParametre> CreerConteneur(const std::string& ANom) override;
  void CopierMemoire(const void* ASource, void* ADestination, bool ALibererDestination) override;
  void ReinitialiserMemoire(void* AValeur, bool ALiberer) override;
  int32_t TailleMemoire() override { return 4; }
  int64_t TailleMinimaleFlux(bool) override { return 4; }
  int32_t EcrireValeur(const void* AValeur, IFormatter& AFormateur, bool ASurPlace) override;
  int32_t LireValeur(void* AValeur, IFormatter& AFormateur, bool ASurPlace) override;

 protected:
  bool Compatible(const TTypeParametre& AType) const override;
};

}  // namespace calvane
