#pragma once

// The resource-occupation cache of the timetable engine: per resource, its
// occupation time over a week set (plain and weighted) and the number of
// places its placed courses fill in each week. Each figure is computed once
// and kept until an invalidation or a rolled-back transaction drops it.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "foundation/base/BaseXi.h"
#include "foundation/collections/Ensemble.h"
#include "foundation/temps/Duree.h"
#include "foundation/temps/TypeDomaine.h"
#include "foundation/transactions/Transaction.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/ressources/RessourcesLiees.h"

namespace calvane {

class TXiClasse;
class TXiCours;
class TXiGroupe;
class TXiPartieDeClasse;
class TXiPonderation;
class TXiProfesseur;
class TXiRelationCoursRessource;
class TXiSalle;
class TInfosRollbackCacheRessourceOccupation;

enum TypeInfoRessourceOccupationCalcule : uint8_t {
  eIROC_Occupation,
  eIROC_OccupationPonderee,
  eIROC_DureePlacee,
  eIROC_NbDemiJourneesAbsence
};
BOOST_DESCRIBE_ENUM(TypeInfoRessourceOccupationCalcule, eIROC_Occupation, eIROC_OccupationPonderee,
                    eIROC_DureePlacee, eIROC_NbDemiJourneesAbsence)
using TypeInfosRessourceOccupationCalcules = TEnsemble<TypeInfoRessourceOccupationCalcule>;
using TypeGenresRessourceOccupation = TEnsemble<TypeGenreRessource>;

// The genres whose figures a set of kinds touches; the empty set and the full
// set mean every kind.
TypeGenresRessourceOccupation GenresDeCalcules(TypeInfosRessourceOccupationCalcules ACalcules);

// What the cache asks of the resource and courses-of-a-resource queries.
struct TSourcesCacheRessourceOccupation {
  TFonctionRessourcesLiees RessourcesLiees;
  // The weekly occupation time of the course for the resource over W.
  std::function<TypeDuree(uint32_t ACours, const TypeDomaine& ADomaine, TypeGenreRessource AGenre,
                          uint32_t ARessource)>
      DureeOccupationCours;
  // The weighting row of the course for the resource.
  std::function<uint32_t(uint32_t ACours, const TypeDomaine& ADomaine, TypeGenreRessource AGenre,
                         uint32_t ARessource)>
      PonderationDeCoursPourRessource;
};

inline constexpr size_t kNombreSemainesDureesPlacees = 52;

struct TInfosRessourceOccupation {
  TypeInfosRessourceOccupationCalcules FIROCCalcules;
  TypeDomaine FDomaineOccupationCalcule;
  TypeDuree FOccupation;
  TypeDuree FOccupationPonderee;
  // [week - 1]: places of the resource's placed courses that week.
  std::array<uint32_t, kNombreSemainesDureesPlacees> FDureesPlacees{};
};

class TRequetesCacheRessourceOccupation : public TRequetesXi {
  CALVANE_CLASSE(TRequetesCacheRessourceOccupation, TRequetesXi)

 public:
  // Keeps every reference for its whole life; owns none.
  TRequetesCacheRessourceOccupation(TXiProfesseur& AProfesseurs, TXiGroupe& AGroupes,
                                    TXiClasse& AClasses, TXiPartieDeClasse& AParties,
                                    TXiSalle& ASalles, TXiCours& ACours,
                                    TXiRelationCoursRessource& ALiens,
                                    TXiPonderation& APonderations,
                                    TSourcesCacheRessourceOccupation ASources);
  ~TRequetesCacheRessourceOccupation() override;

  // Zero for a resource that is not a live row.
  TypeDuree Occupation(TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& ADomaine);
  TypeDuree OccupationPonderee(TypeGenreRessource AGenre, uint32_t ANumero,
                               const TypeDomaine& ADomaine);
  uint32_t DureePlaceeSemaine(TypeGenreRessource AGenre, uint32_t ANumero, int32_t ASemaine);

  // Each takes the kinds to drop; the empty set or the full set drop all.
  void Invalider(TypeGenreRessource AGenre, uint32_t ANumero,
                 TypeInfosRessourceOccupationCalcules ACalcules);
  void InvaliderGenre(TypeGenreRessource AGenre, TypeInfosRessourceOccupationCalcules ACalcules);
  void InvaliderTout(TypeInfosRessourceOccupationCalcules ACalcules);
  void InvaliderSelonCalcules(TypeInfosRessourceOccupationCalcules ACalcules);
  void InvaliderCours(uint32_t ACours, TypeGenresRessourceOccupation AGenres,
                      TypeInfosRessourceOccupationCalcules ACalcules);
  void InvaliderRessourcesDeCours(uint32_t ACours, TypeInfosRessourceOccupationCalcules ACalcules);

  size_t NombreEntrees() const { return FInfos.size(); }
  // The kinds held for a resource; empty without an entry.
  TypeInfosRessourceOccupationCalcules Calcules(TypeGenreRessource AGenre, uint32_t ANumero) const;

  // Opens the rollback record of a transaction level, innermost first.
  std::unique_ptr<TInfosRollbackCacheRessourceOccupation> CreerInfosRollback();

 private:
  friend class TInfosRollbackCacheRessourceOccupation;

  bool RessourceExiste(TypeGenreRessource AGenre, uint32_t ANumero) const;
  TInfosRessourceOccupation& Infos(const TypeGenreRessourceEtNumero& ARessource);
  TypeDuree CalculerOccupation(const TypeGenreRessourceEtNumero& ARessource,
                               const TypeDomaine& ADomaine,
                               TypeInfoRessourceOccupationCalcule ACalcul);
  void Declarer(const TypeGenreRessourceEtNumero& ARessource,
                TypeInfosRessourceOccupationCalcules ACalcules);

  TXiProfesseur& FProfesseurs;
  TXiGroupe& FGroupes;
  TXiClasse& FClasses;
  TXiPartieDeClasse& FParties;
  TXiSalle& FSalles;
  TXiCours& FCours;
  TXiRelationCoursRessource& FLiens;
  TXiPonderation& FPonderations;
  TSourcesCacheRessourceOccupation FSources;
  std::unordered_map<TypeGenreRessourceEtNumero, std::unique_ptr<TInfosRessourceOccupation>,
                     TComparateurGenreEtNumero>
      FInfos;
  TInfosRollbackCacheRessourceOccupation* FPremierRollback = nullptr;
};

// What a transaction level computed in the cache: on rollback those figures
// came from rolled-back rows and are dropped; on commit they pass to the
// enclosing level.
class TInfosRollbackCacheRessourceOccupation : public TInfosTransactionSupplementaire {
 public:
  explicit TInfosRollbackCacheRessourceOccupation(TRequetesCacheRessourceOccupation& ACache);
  ~TInfosRollbackCacheRessourceOccupation() override;
  void DeclarerRecalcul(const TypeGenreRessourceEtNumero& ARessource,
                        TypeInfosRessourceOccupationCalcules ACalcules);
  void Commit() override;
  void Rollback(bool AEtaitSimulation) override;

 private:
  void Depiler();

  TRequetesCacheRessourceOccupation& FCache;
  std::unique_ptr<std::unordered_map<
      TypeGenreRessourceEtNumero, TypeInfosRessourceOccupationCalcules, TComparateurGenreEtNumero>>
      FDictIROCCalculesPdtTransaction;
  TInfosRollbackCacheRessourceOccupation* FPrecedent;
  bool FDepile = false;
};

}  // namespace calvane
