#pragma once

// The concrete relaxations of a base and the set every base uses: the
// maximum hours of a resource, teaching weights, subject constraints,
// guaranteed free days, shortened days, worked half-days and the occupation
// peak of a room. Their thresholds are read from the calculator parameters
// at each use, so a change of the parameters takes effect at once. Main
// thread.

#include <memory>
#include <string>

#include "schooldata/cours/Requetes_Contraintes.h"
#include "timetable/assouplissements/MrvAssouplissement.h"

namespace calvane {

// The limits of a teacher or a class; a class part reads its class's; other
// kinds have none.
TypeContraintesRessource LimitesDeRessource(TBaseXiMrv& ABase, TypeGenreRessource AGenre,
                                            uint32_t ANumero);

// The extended threshold is the kind's first parameter.
class TAssouplissementSeuils : public TAssouplissement {
 public:
  using TAssouplissement::TAssouplissement;
  int32_t GetPlus() const;
  int32_t GetPlusSoir() const;
  std::string StrSeuilPlus() const override { return std::to_string(GetPlus()); }
  void SetPlus(int32_t APlus);
};

// The extended threshold counts places.
class TAssouplissementSeuilSimple : public TAssouplissementSeuils {
 public:
  using TAssouplissementSeuils::TAssouplissementSeuils;
  void InitialiserSeuilsActifs(int32_t AValeur) override;
  void AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADelta) const override;
  bool CalculerReincrement(int32_t ASemaine, uint32_t APlace, int32_t& AIncrement,
                           const TViolable& AViolable, const TypeViolationForcee& AContenuForce,
                           bool AForce) const override;
};

class TAssouplissementMaxHoraireRessource : public TAssouplissementSeuilSimple {
 public:
  using TAssouplissementSeuilSimple::TAssouplissementSeuilSimple;
  void DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                        const TypeQuantiteViolation& AQuantite,
                        TypeDeltaSeuilViolation& AResultat) const override;
  std::string StrSeuilNormal(const TypeIdentiteViolation& AIdentite) const override;

 private:
  // -1: the part of the day has no limit.
  int32_t Limite(const TypeIdentiteViolation& AIdentite) const;
};

class TAssouplissementPoidsPedagogiques : public TAssouplissementSeuilSimple {
 public:
  using TAssouplissementSeuilSimple::TAssouplissementSeuilSimple;
  void DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                        const TypeQuantiteViolation& AQuantite,
                        TypeDeltaSeuilViolation& AResultat) const override;
  std::string StrSeuilNormal(const TypeIdentiteViolation& AIdentite) const override;
  bool CalculerReincrement(int32_t ASemaine, uint32_t APlace, int32_t& AIncrement,
                           const TViolable& AViolable, const TypeViolationForcee& AContenuForce,
                           bool AForce) const override;

 private:
  int32_t Limite(const TypeIdentiteViolation& AIdentite) const;
};

class TAssouplissementMatieres : public TAssouplissementSeuilSimple {
 public:
  using TAssouplissementSeuilSimple::TAssouplissementSeuilSimple;
  void DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                        const TypeQuantiteViolation& AQuantite,
                        TypeDeltaSeuilViolation& AResultat) const override;
  std::string StrSeuilNormal(const TypeIdentiteViolation& AIdentite) const override;
  // Both subjects of the constraint enabled for the resource's class.
  bool ConditionEnPlus(const TypeIdentiteViolation& AIdentite) const override;
  // A class part answers for its class.
  bool PourMatiere(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                   uint32_t AMatiere) const;
};

// Guaranteed free days and half-days of a teacher.
class TAssouplissementPLG : public TAssouplissementSeuils {
 public:
  using TAssouplissementSeuils::TAssouplissementSeuils;
  void InitialiserSeuilsActifs(int32_t AValeur) override;
  void DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                        const TypeQuantiteViolation& AQuantite,
                        TypeDeltaSeuilViolation& AResultat) const override;
  void AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADelta) const override;
  std::string StrSeuilNormal(const TypeIdentiteViolation& AIdentite) const override;
};

// Guaranteed shortened days.
class TAssouplissementJEG : public TAssouplissementSeuils {
 public:
  using TAssouplissementSeuils::TAssouplissementSeuils;
  void InitialiserSeuilsActifs(int32_t AValeur) override;
  void DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                        const TypeQuantiteViolation& AQuantite,
                        TypeDeltaSeuilViolation& AResultat) const override;
  void AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADelta) const override;
  // The teacher's or the class's shortened days as their display formatter writes them;
  // empty for the other kinds.
  std::string StrSeuilNormal(const TypeIdentiteViolation& AIdentite) const override;
};

// Worked half-days; its second threshold is the afternoons'.
class TAssouplissementDJT : public TAssouplissementSeuils {
 public:
  using TAssouplissementSeuils::TAssouplissementSeuils;
  void InitialiserSeuilsActifs(int32_t AValeur) override;
  void DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                        const TypeQuantiteViolation& AQuantite,
                        TypeDeltaSeuilViolation& AResultat) const override;
  void AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADelta) const override;
  std::string StrSeuilNormal(const TypeIdentiteViolation& AIdentite) const override;
  std::string StrSeuilPlus() const override;
};

class TPseudoAssouplissementPicOccupation : public TPseudoAssouplissement {
 public:
  using TPseudoAssouplissement::TPseudoAssouplissement;
  void DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                        const TypeQuantiteViolation& AQuantite,
                        TypeDeltaSeuilViolation& AResultat) const override;
};

// The twelve relaxations of a base, on every week, the set active.
std::unique_ptr<TJeuDAssouplissements> CreerJeuDAssouplissements(TBaseXiMrv& ABase);

}  // namespace calvane
