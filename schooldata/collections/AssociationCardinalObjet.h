#pragma once

#include "schooldata/collections/Association.h"

namespace calvane {

// Cardinal keys mapped to objects (ordered by identity); null means absent.
// When it owns its values, an object is freed once no pair holds it any more.
template <class T>
class TAssociationCardinalObjet_BASE : public TAssociation_BASE<uint32_t, T*> {
 public:
  TAssociationCardinalObjet_BASE(bool AMultiple, bool AProprietaire, bool ALookupInverse)
      : TAssociation_BASE<uint32_t, T*>(nullptr, AMultiple, ALookupInverse),
        FProprietaire(AProprietaire) {}
  ~TAssociationCardinalObjet_BASE() override { this->Vider(); }

 protected:
  void LibererValeur(T* const& AValeur) override {
    if (FProprietaire) delete AValeur;
  }

 private:
  bool FProprietaire;
};

template <class T>
class TAssociationCardinalObjet : public TAssociationCardinalObjet_BASE<T> {
 public:
  explicit TAssociationCardinalObjet(bool AProprietaire, bool ALookupInverse = false)
      : TAssociationCardinalObjet_BASE<T>(false, AProprietaire, ALookupInverse) {}
};

template <class T>
class TMultiAssociationCardinalObjet : public TAssociationCardinalObjet_BASE<T> {
 public:
  explicit TMultiAssociationCardinalObjet(bool AProprietaire, bool ALookupInverse = false)
      : TAssociationCardinalObjet_BASE<T>(true, AProprietaire, ALookupInverse) {}
};

}  // namespace calvane
