#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/serialisation/BinaryFormatter.h"
#include "storage/cadre/RuzDatabaseFormatter.h"
#include "storage/cadre/SerialiseurArticle.h"

namespace calvane {

// A block read from a copy of its bytes, in the image's text encoding.
class TFormateurBlocImage : public TBinaryFormatter, public TEncodageTexteFormateur {
 public:
  TFormateurBlocImage(TStream& AFlux, TypeEncodage AEncodage)
      : TBinaryFormatter(AFlux), FEncodage(AEncodage) {}
  TypeEncodage EncodageTexte() const override { return FEncodage; }
  int32_t EcrireString(std::string_view AValeur) override {
    return EcrireChaineImage(*this, FEncodage, AValeur);
  }
  int32_t LireString(std::string& AValeur) override {
    return LireChaineImage(*this, FEncodage, AValeur);
  }

 private:
  TypeEncodage FEncodage;
};

}  // namespace calvane
