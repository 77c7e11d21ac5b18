#pragma once

// The distribution of a complex course: the course becomes a father with one child course per
// séance, each séance giving one teacher precision (teacher, subject, alternation, weighting,
// rooms) to one group precision (pupils' resources or a group to reuse). The caller sends the
// precisions already resolved. The slot numbers travel on the wire.

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/cours/ModeRepartition.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/valeurs/DateEffet.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/cours/UtilitaireMrv_RepartitionCours.h"

namespace calvane {

BOOST_DESCRIBE_STRUCT(TypeRecNumerosRessourcesParGenre::TypePositionPermutation, (),
                      (Genre, Position))
BOOST_DESCRIBE_STRUCT(TypeRecNumerosRessourcesParGenre, (),
                      (NumerosProfesseur, NumerosGroupe, NumerosClasse, NumerosPartieDivision,
                       NumerosSalle, Permutation))

struct TypeInfoPartition {
  uint32_t NoClasse = 0;
  TypeGenreGenerationAutomatiquePartie Genre = GAPAucun;
  std::string NomTmp;
  bool GAEV = false;
};
BOOST_DESCRIBE_STRUCT(TypeInfoPartition, (), (NoClasse, Genre, NomTmp, GAEV))

struct TypeInfoPartie {
  std::string PrefixePartie;
  uint32_t NoClasseMere = 0;
  // 0: the partition created in the same call for the class.
  uint32_t NoPartition = 0;
  TypeGenreGenerationAutomatiquePartie GenreAuto = GAPAucun;
  uint32_t ValeurAuto = 0;
};
BOOST_DESCRIBE_STRUCT(TypeInfoPartie, (),
                      (PrefixePartie, NoClasseMere, NoPartition, GenreAuto, ValeurAuto))

struct TypePrecisionProf {
  uint32_t NoProf = 0;
  uint32_t NoMatiere = 0;
  uint32_t NoAlternance = 0;
  uint32_t NoPonderation = 0;
  std::vector<uint32_t> Salles;
};
BOOST_DESCRIBE_STRUCT(TypePrecisionProf, (),
                      (NoProf, NoMatiere, NoAlternance, NoPonderation, Salles))

// With Existe, a position in the pupils' resources in the order of their permutation;
// otherwise a position in the parts created by the call.
struct TypeEntiteEleves {
  bool Existe = false;
  int32_t Ref = 0;
};
BOOST_DESCRIBE_STRUCT(TypeEntiteEleves, (), (Existe, Ref))

struct TypePrecisionGroupe {
  std::string NomGroupePrecise;
  uint32_t GroupeReutilise = 0;
  std::vector<TypeEntiteEleves> LstEleves;
};
BOOST_DESCRIBE_STRUCT(TypePrecisionGroupe, (), (NomGroupePrecise, GroupeReutilise, LstEleves))

#define CALVANE_METHODES_IServiceCoursComplexe(M)                                                  \
  M(bool, CreerSeancesCours, (const TypeDateEffet&, ADateEffet), (uint32_t, ANoCoursRacine),       \
    (const TypeDomaine&, ADomaine), (TypeModeRepartitionCours, AMode),                             \
    (const std::vector<TypeInfoPartition>&, ATabPartitionsACreer),                                 \
    (const std::vector<TypeInfoPartie>&, ATabPartiesACreerMat),                                    \
    (const std::vector<TypeInfoPartie>&, ATabPartiesACreerSaufMat),                                \
    (const TypeRecNumerosRessourcesParGenre&, ATabRessEleves),                                     \
    (const std::vector<TypePrecisionProf>&, APrecisionsProf),                                      \
    (const std::vector<TypePrecisionGroupe>&, APrecisionsGroupe),                                  \
    (TSortie<std::vector<uint32_t>>, ANumerosGroupesSeances),                                      \
    (TSortie<std::vector<uint32_t>>, ANumerosCoursFils), (TSortie<uint32_t>, ACoursFrac))          \
  M(uint32_t, ChercherGroupeFinalCours, (const TypeDateEffet&, ADateEffet), (uint32_t, ANoSeance), \
    (const std::string&, APrefixeRequis), (uint32_t, AMatiereCaracteristique))                     \
  M(uint32_t, CreerPartitionAutomatique, (uint32_t, ANumeroClasse),                                \
    (TypeGenreGenerationAutomatiquePartie, AGenreGenerationAutomatique))
CALVANE_INTERFACE_INVOCABLE(IServiceCoursComplexe, ::calvane::IInterface,
                            "{3FA386B1-B71A-4EF5-B719-CE96DAF60D63}",
                            CALVANE_METHODES_IServiceCoursComplexe);

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceCoursComplexe();

// Registers the interface's description and its exceptions; called at start-up.
void EnregistrerServiceCoursComplexe();

}  // namespace calvane
