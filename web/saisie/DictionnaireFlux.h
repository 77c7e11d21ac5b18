#pragma once

#include <map>
#include <memory>
#include <string>

#include "foundation/objet/ObjetSerialisable.h"
#include "http/flux/FluxSerialisable.h"

namespace calvane {

// The files attached to one web entry, by their identifier, as they travel to the data
// server: an Integer count, then for each file (in identifier order) its identifier as a
// string and the stream (length, bytes, position). A read refuses more than
// KNombreMaxFlux files.
class TDictionnaireFlux : public TObjetSerialisable {
  CALVANE_OBJET_SERIALISABLE(TDictionnaireFlux, TObjetSerialisable)

 public:
  static constexpr int32_t KNombreMaxFlux = 256;
  using TypeFlux = std::map<std::string, std::unique_ptr<TFluxSerialisable>>;

  TDictionnaireFlux() = default;
  explicit TDictionnaireFlux(TypeFlux AFlux) : FFlux(std::move(AFlux)) {}

  const TypeFlux& Flux() const { return FFlux; }
  TypeFlux& Flux() { return FFlux; }

  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  // EFluxSerialisable for a negative count or one above KNombreMaxFlux.
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;

 private:
  TypeFlux FFlux;
};

void EnregistrerDictionnaireFlux();

}  // namespace calvane
