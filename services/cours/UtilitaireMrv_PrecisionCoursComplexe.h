#pragma once

// The precisions of one complex course: per primary teacher, a precision group saying which
// resources go with that teacher when the course is distributed into child courses. The model
// is built from the course's relations, filled from the stored precision rows or from
// defaults, changed by its callers, analysed and written back. Arguments and fields named
// "R..." hold relation numbers, never resource numbers. Created and freed inside one
// operation of the course services; main thread only.

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/valeurs/DateEffet.h"

namespace calvane {

class TBaseXi;
class TPrecisionsCoursComplexe;

// Raised while reading or changing precisions; never crosses a link.
class ExceptionPrecisions : public Exception {
 public:
  using Exception::Exception;
};

enum TypeOperationPrecisionExclusive : uint8_t {
  pSupprimer,
  pAjouterExclusive,
  pAjouterSansRendreCoherent,
  pOldPrecSaufSalle
};

enum TypeRepartissabilite : uint8_t {
  rRessourceSansProf,
  rRessourcePlusieursProfs,
  rClasseDedoubleePlusDeDeuxFois,
  rDedoublementsDifferentsDansMemeGroupe,
  rRessourceMalDivisee,
  rRessourceSurDomainePartiel,
  rIncompatibiliteGAEV,
  rNonInitialise
};
BOOST_DESCRIBE_ENUM(TypeRepartissabilite, rRessourceSansProf, rRessourcePlusieursProfs,
                    rClasseDedoubleePlusDeDeuxFois, rDedoublementsDifferentsDansMemeGroupe,
                    rRessourceMalDivisee, rRessourceSurDomainePartiel, rIncompatibiliteGAEV,
                    rNonInitialise)
using TypeRepartissabilites = TEnsemble<TypeRepartissabilite>;

class TGroupeDePrecision {
 public:
  explicit TGroupeDePrecision(TPrecisionsCoursComplexe& APrecisionsMeres)
      : FPrecisionsMeres(APrecisionsMeres) {}
  void Vider();

  TPrecisionsCoursComplexe& FPrecisionsMeres;
  std::set<uint32_t> FRRessourcesExclusives;
  std::set<uint32_t> FRClassesAPartager;
  std::set<uint32_t> FRClassesADedoubler;
  std::string FNomGroupePrecise;
  uint32_t FRProfPrimaire = 0;
  std::string FNomGroupeGenere;
  uint32_t FGroupeReutilise = 0;
};

class TPrecisionsCoursComplexe {
 public:
  // ARProfsSecondaires: teacher relation -> non-zero for a secondary teacher, kTousBits also
  // letting it be made an exclusive resource.
  static constexpr uint32_t kTousBits = 0xFFFFFFFFu;
  TPrecisionsCoursComplexe(TBaseXi& ABase, uint32_t ACoursARepartir,
                           const TypeDateEffet& ADateEffet, const TypeDomaine& ADomaine,
                           std::map<uint32_t, uint32_t> ARProfsSecondaires = {});

  size_t NbProfsPrimaires() const { return FMatiereParRProf.size(); }
  size_t NbTotalGroupesDePrecision() const { return FGroupesDePrecisions.size(); }
  size_t NbGroupesARepartir() const { return FGroupeUnique ? 1 : FGroupesDePrecisions.size(); }
  TGroupeDePrecision& GetGroupeDePrecision(size_t AIndice) {
    return *FGroupesDePrecisions[AIndice];
  }

  void AffecterPrecisionsParDefaut();
  TypeRepartissabilites AnalyserRepartissabilite();
  void EnleverToutesPrecisions(uint32_t ARRessource);
  // The relations of the parts linked with the part relation leave the exclusives of every
  // group but AIndiceGroupePrecisionANePasModifier.
  void EnleverToutesPrecisionsPartiesLieesSaufPourGroupe(
      uint32_t ARRessource, size_t AIndiceGroupePrecisionANePasModifier);
  // For each existing part relation given, the relations of the same course to the parts
  // linked with that part, in that order, repeats kept.
  static std::vector<uint32_t> RelationsCoursRessourcesLiees(
      TBaseXi& ABaseXiMrv, const TypeDateEffet& ADateEffet,
      const std::vector<uint32_t>& ARelations);
  void PreciserRClasseAPartager(uint32_t ARClasse, size_t AIndiceGroupePrecision, bool AYEst);
  void PreciserRClasseADedoubler(uint32_t ARClasse, size_t AIndiceGroupePrecision, bool AYEst);
  void PreciserRRessource(uint32_t ARRessource, size_t AIndiceGroupePrecision,
                          TypeOperationPrecisionExclusive AOp);
  void PreciserRProfDeRSalle(uint32_t ARSalle, uint32_t ARProf);
  int64_t GetPartitionImposeePartage(uint32_t ARClasse) const;
  int64_t GetPartitionImposeeDedoublement(uint32_t ARClasse, bool A0PourAbsence) const;
  void ChargerPrecisions(bool AGAEV);
  void SauvegarderPrecisions(bool APrecisionsParDefaut, bool& AGAEV);
  static std::string StrRepartissabilites(TypeRepartissabilites ALRep);

  bool EstFantome(uint32_t ARRessource) const { return FRRessourcesFantomes.count(ARRessource); }
  // The teacher relation the room relation follows, 0 for none.
  uint32_t RProfDeRSalle(uint32_t ARSalle) const;
  const std::map<uint32_t, uint32_t>& MatiereParRProf() const { return FMatiereParRProf; }
  std::map<uint32_t, uint32_t>& RProfParRSalle() { return FRProfParRSalle; }

 private:
  // The relations of the course over FDomaine, by kind in TypeGenreRessource order.
  std::vector<std::vector<uint32_t>> RelationsParGenre() const;
  bool EstRessourceDeGroupe(uint32_t ARelation) const;
  bool EstProfSecondaire(uint32_t ARelation) const;
  uint32_t MatiereDeRelation(uint32_t ARelation, bool AAvecPreferee) const;
  // False for a relation of another course; raises for a class or part of a group.
  bool VerifierRelation(uint32_t ARelation) const;
  void RecalculerFantome(uint32_t ARelation);

  TBaseXi& FBase;
  TypeDateEffet FDateEffet;
  uint32_t FCoursARepartir = 0;
  std::vector<std::unique_ptr<TGroupeDePrecision>> FGroupesDePrecisions;
  bool FGroupeUnique = false;
  std::set<uint32_t> FRRessourcesFantomes;
  std::map<uint32_t, uint32_t> FRProfsSecondaires;
  std::map<uint32_t, uint32_t> FMatiereParRProf;
  std::map<uint32_t, uint32_t> FRProfParRSalle;
  TypeDomaine FDomaine;
  std::map<uint32_t, int64_t> FPartitionsImposees;
  bool FAvecGroupesVariables = false;
};

}  // namespace calvane
