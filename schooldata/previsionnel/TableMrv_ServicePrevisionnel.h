#pragma once

// The forecast's teaching services: a subject taught to a forecast class for
// weekly durations. Services form trees: a top-level service is its own
// father, a son points at its father.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "foundation/temps/Duree.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiAlignementMatierePrevisionnel;
class TXiClassePrev;
class TXiDiscipline;
class TXiMatiere;
class TXiPonderation;

enum TypeGenreDureePrev : uint8_t { gdpClasse, gdpDedoublee, gdpReduite };
BOOST_DESCRIBE_ENUM(TypeGenreDureePrev, gdpClasse, gdpDedoublee, gdpReduite)
using TypeGenresDureePrev = TEnsemble<TypeGenreDureePrev, gdpClasse, gdpReduite>;
inline constexpr TypeGenresDureePrev kTousGenresDureePrev{gdpClasse, gdpDedoublee, gdpReduite};

struct TypeServicePrevisionnel {
  uint32_t Ident = 0;
  bool EstPere = false;
  bool EstRegroupement = false;
  bool Desactive = false;
  uint32_t NombreDeFils = 0;
  uint32_t NumeroAlignementMatiere = 0;
  uint32_t NumeroServicePere = 0;
  uint32_t NumeroDiscipline = 0;
  uint32_t NumeroClassePrev = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t Effectif = 0;
  TypeDuree DureeClasse;
  TypeDuree DureeDedoublee;
  TypeDuree DureeReduite;
  uint32_t NumeroPonderation = 0;
  TypeModaliteDElection ModaliteDElection = SansModalite;
  bool CreationManuelle = false;
};
BOOST_DESCRIBE_STRUCT(TypeServicePrevisionnel, (),
                      (Ident, EstPere, EstRegroupement, Desactive, NombreDeFils,
                       NumeroAlignementMatiere, NumeroServicePere, NumeroDiscipline,
                       NumeroClassePrev, NumeroMatiere, Effectif, DureeClasse, DureeDedoublee,
                       DureeReduite, NumeroPonderation, ModaliteDElection, CreationManuelle))

using TXiServicePrevisionnel_Base = TXiMrv<TypeServicePrevisionnel>;

class TXiServicePrevisionnel : public TXiServicePrevisionnel_Base {
  CALVANE_CLASSE(TXiServicePrevisionnel, TXiServicePrevisionnel_Base)

 public:
  static std::unique_ptr<TXiServicePrevisionnel> CreerDansBase(TBaseXi& ABase);
  // Keeps every table for its whole life.
  TXiServicePrevisionnel(TXiAlignementMatierePrevisionnel& AAlignementsMatieres,
                         TXiClassePrev& AClassesPrev, TXiDiscipline& ADisciplines,
                         TXiMatiere& AMatieres, TXiPonderation& APonderations);

  void DeclarerReferencements() override;
  // A father, with the standard weighting.
  void InitialiserNouvelArticle(TypeServicePrevisionnel& AArticle) const override;

  std::vector<uint32_t> ServicesDeClassePrev(uint32_t AClassePrev);
  std::vector<uint32_t> ServicesDeDiscipline(uint32_t ADiscipline);
  std::vector<uint32_t> ServicesDeMatiere(uint32_t AMatiere);
  std::vector<uint32_t> ServicesDAlignementMatiere(uint32_t AAlignementMatiere);
  std::vector<uint32_t> ServicesDePonderation(uint32_t APonderation);
  // With APeresSeulement, the fathers that are their own father.
  std::vector<uint32_t> ServicesPeresDeClassePrev(uint32_t AClassePrev, bool APeresSeulement);
  // The services of every aligned subject of the alignment, sorted by number.
  std::vector<uint32_t> ServicesDAlignement(uint32_t AAlignement);
  int32_t NombreServicesDAlignement(uint32_t AAlignement);
  int32_t NombreServicesDAlignementMatiere(uint32_t AAlignementMatiere);
  uint32_t AlignementDeService(uint32_t AService) const;
  // The services of the service's alignment, else the service alone.
  std::vector<uint32_t> ServicesAlignes(uint32_t AService);
  int32_t NombreServicesAlignes(uint32_t AService);
  // The top of the service's tree: 0 when a service on the way is missing or
  // the fathers loop without reaching a service that is its own father.
  uint32_t ServiceRacine(uint32_t AService) const;
  bool EstServiceRacine(uint32_t AService) const {
    return AService != 0 && ServiceRacine(AService) == AService;
  }

  TypeDuree Duree(TypeGenreDureePrev AGenre, uint32_t AService) const;
  TypeDuree DureeTotale(uint32_t AService) const;
  static TypeDuree DureeTotale(const TypeServicePrevisionnel& AService);
  bool EstPereActifAvecDuree(uint32_t AService) const;
  static bool EstPereActifAvecDuree(const TypeServicePrevisionnel& AService);
  static bool EstFilsAvecDuree(const TypeServicePrevisionnel& AService);
  static bool EstFilsActifAvecDuree(const TypeServicePrevisionnel& AService);

 private:
  std::vector<uint32_t> NumerosPourCle(TIndex& AIndex, const TypeServicePrevisionnel& ACle);

  TXiAlignementMatierePrevisionnel& FAlignementsMatieres;
  TXiClassePrev& FClassesPrev;
  TXiDiscipline& FDisciplines;
  TXiMatiere& FMatieres;
  TXiPonderation& FPonderations;
  TIndex* FIndexPereClasseMatiere;
  TIndex* FIndexDisciplineClasseDuree;
  TIndex* FIndexClasseMatiere;
  TIndex* FIndexDisciplineClasseMatiere;
  TIndex* FIndexMatiereClasse;
  TIndex* FIndexAlignementMatiere;
  TIndex* FIndexRegroupementPere;
  TIndex* FIndexPonderation;
  TIndex* FIndexServicePere;
};

}  // namespace calvane
