#pragma once

// The lunch-service cache of the timetable engine: for every place of the
// week, which classes and class parts are busy in which weeks over the lunch
// period, and from it, per lunch service, week and day, the number of classes
// left with exactly one free service. Kept right across course changes and
// rolled-back transactions.
//
// The counts are kept between reads with no course left out; a read that
// leaves a course out recounts only the classes that course links, on the
// days it is placed. The classes with their parts are listed once until the
// cache is reset: whoever changes the classes, their parts or the course
// links resets it (the engine's caches listen to those tables). A change of
// the grid's lunch settings is seen by the next read.

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/temps/TypeDomaine.h"
#include "foundation/transactions/Transaction.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/ressources/GenreRessource.h"

namespace calvane {

class TXiClasse;
class TXiCours;
class TXiPartieDeClasse;
class TXiRelationCoursRessource;
class TInfosRollbackCacheOccupation;
struct TypeRelationCoursRessource;

inline constexpr size_t kNombreServicesCacheOccupation = 4;
inline constexpr size_t kNombreSemainesCacheOccupation = 52;
inline constexpr size_t kNombreJoursCacheOccupation = 7;

// [service][week - 1][day].
using TypeComptesServicesDemiPension = std::array<
    std::array<std::array<uint32_t, kNombreJoursCacheOccupation>, kNombreSemainesCacheOccupation>,
    kNombreServicesCacheOccupation>;

class TRequetesCacheOccupation : public TRequetesXi {
  CALVANE_CLASSE(TRequetesCacheOccupation, TRequetesXi)

 public:
  TRequetesCacheOccupation(const TParametresGrille& AGrille, TXiRelationCoursRessource& ALiens,
                           TXiCours& ACours, TXiClasse& AClasses, TXiPartieDeClasse& AParties);
  ~TRequetesCacheOccupation() override;

  void Reinitialiser();
  // Rebuilds the occupation of the weeks W from the course links.
  void Recalculer(const TypeDomaine& ADomaine);
  // A course placed or removed for the weeks W.
  void CoursAjoute(uint32_t ACours, const TypeDomaine& ADomaine);
  void CoursEnleve(uint32_t ACours, const TypeDomaine& ADomaine);
  // The weeks of W in which the resource is busy at that place of the week.
  TypeDomaine OccupationDePlace(uint32_t APlace, const TypeGenreRessourceEtNumero& ARessource,
                                const TypeDomaine& ADomaine);
  // ACoursEcarte: a course counted as if it were not placed (0 for none).
  void CompterServicesDemiPension(const TypeDomaine& ADomaine, uint32_t ACoursEcarte,
                                  TypeComptesServicesDemiPension& AComptes);

  const TypeDomaine& DomaineCalcule() const { return FDomaineCalcule; }

  // Opens the rollback record of a transaction level, innermost first.
  std::unique_ptr<TInfosRollbackCacheOccupation> CreerInfosRollback();

 private:
  friend class TInfosRollbackCacheOccupation;

  // Empties the maps, the counts and the classes' lists.
  void Vider();
  void AppliquerLien(const TypeRelationCoursRessource& ALien, const TypeDomaine& ADomaine,
                     bool AAjouter);
  void AppliquerCours(uint32_t ACours, const TypeDomaine& ADomaine, bool AAjouter);
  void ChangerCours(uint32_t ACours, const TypeDomaine& ADomaine, bool AAjouter);
  void MarquerARecompter(uint32_t ACours, const TypeDomaine& ADomaine);
  // A normal course, placed, not a father.
  bool CoursCompte(uint32_t ACours) const;
  void DeclarerModification(const TypeDomaine& ADomaine);
  // What the maps and the counts were made from in the grid; another grid resets the cache.
  struct TypeGrilleComptee {
    uint32_t PlacesParJour = 0;
    uint32_t PlacesParSemaine = 0;
    uint32_t JoursParSemaine = 0;
    TypeParametresDemiPension DemiPension;
    bool operator==(const TypeGrilleComptee&) const = default;
  };
  TypeGrilleComptee GrilleLue() const;
  const std::vector<std::vector<TypeGenreRessourceEtNumero>>& ListesClasses();
  // Adds (or takes back) to the counts what the class with its parts brings on the day, for
  // the weeks.
  void CompterClasse(const std::vector<TypeGenreRessourceEtNumero>& AListe, uint32_t AJour,
                     const TypeDomaine& ADomaine, bool AAjouter,
                     TypeComptesServicesDemiPension& AComptes);

  const TParametresGrille& FGrille;
  TXiRelationCoursRessource& FLiens;
  TXiCours& FCours;
  TXiClasse& FClasses;
  TXiPartieDeClasse& FParties;
  bool FRestreindreADemiPension = true;
  TypeDomaine FDomaineCalcule;
  std::vector<TDomaineParRessource> FPlaces;
  // With no course left out, for the weeks FDomaineCompte.
  TypeComptesServicesDemiPension FComptes{};
  TypeDomaine FDomaineCompte;
  TypeGrilleComptee FGrilleComptee;
  bool FTousARecompter = true;
  std::set<uint32_t> FJoursARecompter;
  TypeDomaine FDomaineARecompter;
  // Each class (but the empty one) with its parts; FListeDeClasse: a class's place in it.
  std::vector<std::vector<TypeGenreRessourceEtNumero>> FListesClasses;
  std::unordered_map<uint32_t, size_t> FListeDeClasse;
  bool FListesFaites = false;
  TInfosRollbackCacheOccupation* FPremierRollback = nullptr;
};

// What a transaction level changed in the cache: on rollback those weeks are
// rebuilt at the next read (every week when the cache was emptied in the level);
// on commit they pass to the enclosing level. Weeks rebuilt in the level from
// rows it did not change stay.
class TInfosRollbackCacheOccupation : public TInfosTransactionSupplementaire {
 public:
  explicit TInfosRollbackCacheOccupation(TRequetesCacheOccupation& ACache);
  // Freed unended, it leaves the stack, so the cache records nothing into it.
  ~TInfosRollbackCacheOccupation() override;
  void DeclarerRecalcul(const TypeDomaine& ADomaine) { FDomaineModifie.AjouterDomaine(ADomaine); }
  // The cache was emptied in the level: all it made since may read the level's rows.
  void DeclarerReinitialisation() { FReinitialise = true; }
  void Commit() override;
  void Rollback(bool AEtaitSimulation) override;
  const TypeDomaine& DomaineModifie() const { return FDomaineModifie; }

 private:
  void Depiler();

  TRequetesCacheOccupation& FCache;
  TypeDomaine FDomaineModifie;
  TInfosRollbackCacheOccupation* FPrecedent;
  bool FReinitialise = false;
  bool FDepile = false;
};

}  // namespace calvane
