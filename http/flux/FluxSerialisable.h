#pragma once

#include <memory>

#include "foundation/objet/Instanciateur.h"
#include "foundation/objet/MetaInfo.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Flux.h"

namespace calvane {

CALVANE_EXCEPTION(EFluxSerialisable, Exception);

// A memory stream that travels through a binary formatter: its whole content (a 32-bit
// length then the bytes), then its position as a 64-bit integer. Owned, never counted. A
// class of streams becomes creatable from its meta-information by DeclarerMetaInfoClasse.
class TFluxSerialisable : public TMemoryStream {
 public:
  using TFabrique = std::unique_ptr<TFluxSerialisable> (*)();

  TFluxSerialisable() = default;
  ~TFluxSerialisable() override = default;

  static const TClasse& ClasseStatique() {
    static const TClasse classe{"TFluxSerialisable", nullptr};
    return classe;
  }
  virtual const TClasse& Classe() const { return ClasseStatique(); }

  // The formatter must be a binary formatter, else EFluxSerialisable.
  virtual void Ecrire(IFormatter& AFormateur);
  // Replaces the content by the one read; the position read is set. A position outside the
  // content read is refused (EFluxSerialisable).
  virtual void Lire(IFormatter& AFormateur);
  // Lire of a stream a peer sends: one longer than ATailleMax bytes is refused
  // (EFluxSerialisable) before its bytes are read, and the stream is left as it was.
  void LireAuPlus(IFormatter& AFormateur, int64_t ATailleMax);

  // The class's meta-information, from the process's registry.
  TRef<IMetaInfoClasse> GetMetaInfoClasse() const;

  // Makes class T (this class or a descendant with a default constructor and its own
  // ClasseStatique) creatable from its meta-information: unless that already holds an
  // instantiator, a TInstanciateurFluxSerialisable is added. A second call changes nothing.
  template <class T = TFluxSerialisable>
  static TRef<IMetaInfoClasse> DeclarerMetaInfoClasse() {
    static_assert(std::is_base_of_v<TFluxSerialisable, T>);
    return DeclarerMetaInfoClasse(T::ClasseStatique(),
                                  [] { return std::unique_ptr<TFluxSerialisable>(new T()); });
  }
  static TRef<IMetaInfoClasse> DeclarerMetaInfoClasse(const TClasse& AClasse, TFabrique AFabrique);
};

// Creates streams of one class, owned by the caller.
class TInstanciateurFluxSerialisable : public TCustomInstanciateur {
  CALVANE_CLASSE(TInstanciateurFluxSerialisable, TCustomInstanciateur)

 public:
  TInstanciateurFluxSerialisable(const TClasse& AClasse, TFluxSerialisable::TFabrique AFabrique)
      : TCustomInstanciateur(AClasse), FFabrique(AFabrique) {}
  std::unique_ptr<TFluxSerialisable> Instancier() const { return FFabrique(); }

 private:
  TFluxSerialisable::TFabrique FFabrique;
};

// The unit's start-up step: the stream class becomes creatable by name.
void EnregistrerFluxSerialisable();

}  // namespace calvane
