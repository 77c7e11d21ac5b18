#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FluxFenetre.h"
#include "storage/cadre/RuzDatabaseFormatter.h"
#include "storage/cadre/SerialiseurArticle.h"

namespace calvane {

// A block read from a copy of its bytes, or through a window over them, in the image's text
// encoding. Over a window, the formatter reads the window's memory in place as far as it goes,
// and its stream is the window's: the block's positions and size, which bound a count read from
// it, and the reads past the window's end, which refill it.
class TFormateurBlocImage : public TBinaryFormatter, public TEncodageTexteFormateur {
 public:
  TFormateurBlocImage(TStream& AFlux, TypeEncodage AEncodage)
      : TBinaryFormatter(AFlux), FEncodage(AEncodage) {}
  TFormateurBlocImage(TFluxFenetre& AFenetre, TypeEncodage AEncodage)
      : TBinaryFormatter(AFenetre.Fenetre()), FEncodage(AEncodage), FFenetre(&AFenetre) {
    AFenetre.SetLecteur(this);
  }
  ~TFormateurBlocImage() override {
    if (FFenetre) FFenetre->SetLecteur(nullptr);
  }
  TFormateurBlocImage(const TFormateurBlocImage&) = delete;
  TFormateurBlocImage& operator=(const TFormateurBlocImage&) = delete;
  TStream* GetFlux() override { return FFenetre ? FFenetre : TBinaryFormatter::GetFlux(); }
  TypeEncodage EncodageTexte() const override { return FEncodage; }
  int32_t EcrireString(std::string_view AValeur) override {
    return EcrireChaineImage(*this, FEncodage, AValeur);
  }
  int32_t LireString(std::string& AValeur) override {
    return LireChaineImage(*this, FEncodage, AValeur);
  }

 private:
  TypeEncodage FEncodage;
  TFluxFenetre* FFenetre = nullptr;
};

}  // namespace calvane
