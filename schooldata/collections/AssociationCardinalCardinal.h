#pragma once

// Cardinal keys mapped to cardinal values, sorted, with a default value that
// stands for "no value". The pairs live in a pool whose slots are reused
// before it grows; the key index (and, when asked for, the value index) are
// arrays of slot numbers searched by halving. Main thread.

#include <cstdint>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

class TAssociationCardinalCardinal_BASE : public TObjetInterfacable {
  CALVANE_CLASSE(TAssociationCardinalCardinal_BASE, TObjetInterfacable)

 public:
  ~TAssociationCardinalCardinal_BASE() override;

  // The value of the key's first pair; the default value when the key is absent.
  uint32_t GetValeur(uint32_t ACle) const;
  // The default value removes the key's first pair; another value is inserted,
  // or replaces the value of the key's first pair.
  void SetValeur(uint32_t ACle, uint32_t AValeur);
  // The default value removes every pair of the key; otherwise adds or removes
  // the pair (ACle, AValeur).
  void SetAssocies(uint32_t ACle, uint32_t AValeur, bool AAssocier);
  // Whether the pair is there.
  bool GetAssocies(uint32_t ACle, uint32_t AValeur) const;
  // Removes every pair of the key; answers how many.
  int32_t SupprimerCle(uint32_t ACle);
  void Vider();
  bool Contient(uint32_t ACle) const;
  int32_t NombreDeCles() const;
  uint32_t CleALaPosition(int32_t AIndice) const;
  int32_t NombrePaires() const { return static_cast<int32_t>(FIndexCles.size()); }
  // Pool slots ever used: the pool grows only when no freed slot is left.
  int32_t EmplacementsUtilises() const { return FUtilises; }

  // The walks answer false, and forget their position, when they run out.
  bool PremiereCle(uint32_t& ACle);
  // With several values per key, skips the pairs of the key passed in.
  bool CleSuivante(uint32_t& ACle);
  bool Premier(uint32_t& ACle, uint32_t& AValeur);
  bool Suivant(uint32_t& ACle, uint32_t& AValeur);
  // The distinct values, ascending (value index required).
  bool PremiereValeur(uint32_t& AValeur);
  bool ValeurSuivante(uint32_t& AValeur);
  // The keys of one value, ascending (value index required).
  bool PremiereCleDeValeur(uint32_t AValeur, uint32_t& ACle);
  bool CleSuivanteDeValeur(uint32_t AValeur, uint32_t& ACle);
  void InitialiserParcours();

  uint32_t ValeurParDefaut() const { return FValeurParDefaut; }
  bool AvecIndexValeurs() const { return FAvecIndexValeurs; }

 protected:
  TAssociationCardinalCardinal_BASE(uint32_t AValeurParDefaut, bool AAvecIndexValeurs,
                                    bool AClesUniques);

 private:
  struct TypePaire {
    uint32_t Cle = 0;
    uint32_t Valeur = 0;
  };

  // Lowest position of the key (the first met with unique keys); the
  // insertion point when absent.
  bool ChercherCle(uint32_t ACle, int32_t& APosition) const;
  bool ChercherPaire(uint32_t ACle, uint32_t AValeur, int32_t& APosition) const;
  // On the value index: lowest position of the value, or of (value, key).
  bool ChercherValeur(uint32_t AValeur, int32_t& APosition) const;
  bool ChercherValeurCle(uint32_t AValeur, uint32_t ACle, int32_t& APosition) const;
  bool ChercherDans(const std::vector<int32_t>& AIndex, uint32_t ACle, uint32_t AValeur,
                    bool AParValeur, int32_t& APosition) const;
  void Inserer(int32_t APosition, uint32_t ACle, uint32_t AValeur);
  void Retirer(int32_t APosition);
  void ChangerValeur(int32_t APosition, uint32_t AValeur);
  static void InsererDans(std::vector<int32_t>& AIndex, int32_t APosition, int32_t AEmplacement);
  const TypePaire& PaireALaPosition(int32_t APosition) const {
    return FPool[static_cast<size_t>(FIndexCles[static_cast<size_t>(APosition)])];
  }

  std::vector<TypePaire> FPool;
  std::vector<int32_t> FIndexCles;
  std::vector<int32_t> FIndexValeurs;
  std::vector<int32_t> FLibres;
  int32_t FUtilises = 0;
  int32_t FCurseurCle = -1;
  int32_t FCurseurValeur = -1;
  int32_t FCurseurClesDeValeur = -1;
  bool FClesUniques;
  bool FAvecIndexValeurs;
  uint32_t FValeurParDefaut;
};

// At most one value per key.
class TAssociationCardinalCardinal : public TAssociationCardinalCardinal_BASE {
  CALVANE_CLASSE(TAssociationCardinalCardinal, TAssociationCardinalCardinal_BASE)

 public:
  explicit TAssociationCardinalCardinal(uint32_t AValeurParDefaut = 0,
                                        bool AAvecIndexValeurs = false)
      : TAssociationCardinalCardinal_BASE(AValeurParDefaut, AAvecIndexValeurs, true) {}
};

// Any number of distinct values per key.
class TMultiAssociationCardinalCardinal : public TAssociationCardinalCardinal_BASE {
  CALVANE_CLASSE(TMultiAssociationCardinalCardinal, TAssociationCardinalCardinal_BASE)

 public:
  explicit TMultiAssociationCardinalCardinal(uint32_t AValeurParDefaut = 0,
                                             bool AAvecIndexValeurs = false)
      : TAssociationCardinalCardinal_BASE(AValeurParDefaut, AAvecIndexValeurs, false) {}
};

}  // namespace calvane
