#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

// Associations from a cardinal key (a row handle, in practice) to a value. The default value
// stands for an absent entry; entries are kept sorted by key in an index of slot numbers, and
// optionally by value then key; freed slots are reused, and slot numbers never change (the
// vectors grow geometrically rather than by fixed steps, so that filling stays amortised).
// Main thread only.
template <class V>
class TAssociationCardinal_BASE : public TObjetInterfacable {
 public:
  TAssociationCardinal_BASE(V ADefaut, bool AIndexeParValeur, bool ALibererValeurs, bool ACleUnique)
      : FDefaut(std::move(ADefaut)),
        FIndexeParValeur(AIndexeParValeur),
        FLibererValeurs(ALibererValeurs),
        FCleUnique(ACleUnique) {}
  // Values are not released here: a class that owns its values clears in its own destructor.
  ~TAssociationCardinal_BASE() override = default;

  const V& GetValeur(uint32_t ACle) const {
    int32_t position = 0;
    return ChercherCle(ACle, position) ? FSlots[FIndexCle[position]].Valeur : FDefaut;
  }
  // The default value removes the key; another value adds it or replaces its value.
  void SetValeur(uint32_t ACle, const V& AValeur);

  bool PremierParCle(uint32_t& ACle, V& AValeur) {
    FCurseurCle = -1;
    return SuivantParCle(ACle, AValeur);
  }
  bool SuivantParCle(uint32_t& ACle, V& AValeur);
  // Distinct values in value order (indexed associations only).
  bool PremiereValeur(V& AValeur) {
    FCurseurValeur = -1;
    return ValeurSuivante(AValeur);
  }
  bool ValeurSuivante(V& AValeur);

  // Removes everything; with released values, each distinct value other than the default is
  // released once.
  void Vider();
  int32_t Nombre() const { return FNombre; }
  // Slots ever taken, free ones included.
  int32_t NombreSlots() const { return static_cast<int32_t>(FSlots.size()); }
  const V& Defaut() const { return FDefaut; }

 protected:
  // Order of the value index: negative, 0 or positive.
  virtual int ComparerValeurs(const V& AValeur1, const V& AValeur2) const = 0;
  // The hook of associations that own their values.
  virtual void LibererValeur(V&) {}

 private:
  struct TSlot {
    uint32_t Cle = 0;
    V Valeur;
  };
  bool ChercherCle(uint32_t ACle, int32_t& APosition) const;
  int32_t PositionValeur(uint32_t ASlot) const;
  void InsererValeur(uint32_t ASlot);
  void Ajouter(uint32_t ACle, const V& AValeur, int32_t APosition);
  void Retirer(int32_t APosition);

  std::vector<TSlot> FSlots;
  std::vector<uint32_t> FLibres;
  std::vector<uint32_t> FIndexCle;
  std::vector<uint32_t> FIndexValeur;
  int32_t FNombre = 0;
  int32_t FCurseurCle = -1;
  int32_t FCurseurValeur = -1;
  V FDefaut;
  bool FIndexeParValeur;
  bool FLibererValeurs;
  bool FCleUnique;
};

// A set of 256 elements (32 bytes).
using TypeSet256 = TEnsemble<uint8_t, 0, 255>;

class TAssociationCardinalSet_BASE : public TAssociationCardinal_BASE<TypeSet256> {
 public:
  using TAssociationCardinal_BASE::TAssociationCardinal_BASE;
  // Stores the union of the stored value and the set.
  void AjouterValeur(uint32_t ACle, const TypeSet256& AEnsemble) {
    SetValeur(ACle, GetValeur(ACle) + AEnsemble);
  }

 protected:
  // The set holding the lowest element that the other lacks comes first.
  int ComparerValeurs(const TypeSet256& AValeur1, const TypeSet256& AValeur2) const override;
};

class TAssociationCardinalSet : public TAssociationCardinalSet_BASE {
 public:
  TAssociationCardinalSet() : TAssociationCardinalSet_BASE({}, false, false, true) {}
  using TAssociationCardinalSet_BASE::TAssociationCardinalSet_BASE;
};

class TAssociationCardinalString_BASE : public TAssociationCardinal_BASE<std::string> {
 public:
  using TAssociationCardinal_BASE::TAssociationCardinal_BASE;

 protected:
  // The string order of the stored tables.
  int ComparerValeurs(const std::string& AValeur1, const std::string& AValeur2) const override;
};

class TAssociationCardinalString : public TAssociationCardinalString_BASE {
 public:
  TAssociationCardinalString(std::string ADefaut, bool AIndexeParValeur)
      : TAssociationCardinalString_BASE(std::move(ADefaut), AIndexeParValeur, false, true) {}
  TAssociationCardinalString(std::string ADefaut, bool AIndexeParValeur, bool ALibererValeurs,
                             bool ACleUnique)
      : TAssociationCardinalString_BASE(std::move(ADefaut), AIndexeParValeur, ALibererValeurs,
                                        ACleUnique) {}
};

class TAssociationCardinalEnsembleCardinal_BASE
    : public TAssociationCardinal_BASE<TypeEnsembleCardinal> {
 public:
  using TAssociationCardinal_BASE::TAssociationCardinal_BASE;
  void AjouterValeur(uint32_t ACle, const TypeEnsembleCardinal& AEnsemble) {
    SetValeur(ACle, GetValeur(ACle) + AEnsemble);
  }

 protected:
  // No order: always greater.
  int ComparerValeurs(const TypeEnsembleCardinal&, const TypeEnsembleCardinal&) const override {
    return 1;
  }
};

class TAssociationCardinalEnsembleCardinal : public TAssociationCardinalEnsembleCardinal_BASE {
 public:
  TAssociationCardinalEnsembleCardinal()
      : TAssociationCardinalEnsembleCardinal_BASE({}, false, false, true) {}
  using TAssociationCardinalEnsembleCardinal_BASE::TAssociationCardinalEnsembleCardinal_BASE;
};

class TAssociationCardinalCardinal_BASE : public TAssociationCardinal_BASE<uint32_t> {
 public:
  using TAssociationCardinal_BASE::TAssociationCardinal_BASE;
  // True when the key holds a value other than the default.
  bool Contient(uint32_t ACle) const { return GetValeur(ACle) != Defaut(); }

 protected:
  int ComparerValeurs(const uint32_t& AValeur1, const uint32_t& AValeur2) const override {
    return AValeur1 < AValeur2 ? -1 : (AValeur1 > AValeur2 ? 1 : 0);
  }
};

// Cardinal keys to cardinal values. The default value stands for an absent key: a user that
// stores every value (colours, counts from 0) chooses a default outside its values.
class TAssociationCardinalCardinal : public TAssociationCardinalCardinal_BASE {
 public:
  explicit TAssociationCardinalCardinal(uint32_t ADefaut = 0)
      : TAssociationCardinalCardinal_BASE(ADefaut, false, false, true) {}
};

extern template class TAssociationCardinal_BASE<TypeSet256>;
extern template class TAssociationCardinal_BASE<std::string>;
extern template class TAssociationCardinal_BASE<TypeEnsembleCardinal>;
extern template class TAssociationCardinal_BASE<uint32_t>;

}  // namespace calvane
