#pragma once

// The timetable constraints that the placed courses break, one row per
// resource, day span and kind of constraint, with how much they are broken
// in each school week. The constraint engine computes these rows.

#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/serialisation/AttributsRTTI.h"
#include "foundation/serialisation/BaseComparer.h"
#include "schooldata/calculateur/Diagnostic.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/tables/ChampsMrv.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

enum TypePlageViolation : uint8_t {
  pvInvalide,
  pvMatin,
  pvSoir,
  pvMatinOuSoir,
  pvJournee,
  pvSemaine,
  pvTransitoire
};
BOOST_DESCRIBE_ENUM(TypePlageViolation, pvInvalide, pvMatin, pvSoir, pvMatinOuSoir, pvJournee,
                    pvSemaine, pvTransitoire)

struct TypeIdentiteViolation;
// The identity of a violation as the one 16-byte key it is compared as: the
// kind in byte 0, bytes 1 to 3 zero, the resource number little-endian in
// bytes 4 to 7, then the two days, the span and the diagnostic, then the
// subject constraint little-endian.
using TypeCleIdentiteViolation = std::array<uint8_t, 16>;
TypeCleIdentiteViolation CleIdentiteViolation(const TypeIdentiteViolation& AIdentite);
// -1, 0 or 1, the keys compared byte after byte.
int32_t ComparerIdentitesViolations(const TypeIdentiteViolation& AIdentite1,
                                    const TypeIdentiteViolation& AIdentite2);
bool IdentitesEgales(const TypeIdentiteViolation& AIdentite1,
                     const TypeIdentiteViolation& AIdentite2);

struct TComparerIdentiteViolation : TComparerDecl {
  static int32_t Comparer(const void* AGauche, const void* ADroite);
  static TComparateur_ GetComparateur() { return &Comparer; }
};

struct TypeIdentiteViolation {
  TypeGenreRessource FGenreRessource = Professeur;
  uint32_t FNumeroRessource = 0;
  uint8_t FPremierJour = 0;  // day of the week 0..6
  uint8_t FDernierJour = 0;
  TypePlageViolation FPlage = pvInvalide;
  uint8_t FDiagnostic = DiagAucun;  // a TypeDiagnostic
  uint32_t FNumeroContrainteMatiere = 0;
  using DefaultComparer = TComparerIdentiteViolation;
};
BOOST_DESCRIBE_STRUCT(TypeIdentiteViolation, (),
                      (FGenreRessource, FNumeroRessource, FPremierJour, FDernierJour, FPlage,
                       FDiagnostic, FNumeroContrainteMatiere))

// How much a constraint is broken in one week. Its forms overlap and the
// diagnostic tells which one holds, so it is kept, compared and stored as its
// raw bytes.
template <size_t N>
struct TComparerOctetsBruts : TComparerDecl {
  static int32_t Comparer(const void* AGauche, const void* ADroite) {
    const int resultat = std::memcmp(AGauche, ADroite, N);
    return resultat < 0 ? -1 : (resultat > 0 ? 1 : 0);
  }
  static TComparateur_ GetComparateur() { return &Comparer; }
};

struct TypeQuantiteViolation {
  static constexpr size_t kTaille = 84;
  std::array<uint8_t, kTaille> Octets{};
  using DefaultComparer = TComparerOctetsBruts<kTaille>;

  // The single-number forms (Places, Couples) and one entry of the day forms.
  int32_t Entier(size_t APosition) const {
    int32_t valeur = 0;
    std::memcpy(&valeur, Octets.data() + APosition * 4, 4);
    return valeur;
  }
  void SetEntier(size_t APosition, int32_t AValeur) {
    std::memcpy(Octets.data() + APosition * 4, &AValeur, 4);
  }
  int32_t Places() const { return Entier(0); }
  void SetPlaces(int32_t AValeur) { SetEntier(0, AValeur); }
  bool operator==(const TypeQuantiteViolation&) const = default;
};
static_assert(sizeof(TypeQuantiteViolation) == TypeQuantiteViolation::kTaille);

constexpr size_t kNombreSemainesViolation = 52;
using TypeQuantiteViolationHebdo = std::array<TypeQuantiteViolation, kNombreSemainesViolation>;
using TypeValeursHebdomadaires = std::array<int32_t, kNombreSemainesViolation>;

// "matin", "soir", "joker", "journée", "semaine", "<transitoire>"; "BUG!" for
// pvInvalide.
std::string PlageEnChaine(TypePlageViolation APlage);

struct TypeViolation {
  uint32_t Ident = 0;
  TypeIdentiteViolation FIdentite;
  TypeDomaine FDomaineViole;
  TypeQuantiteViolationHebdo FQuantiteHebdo{};
  TypeValeursHebdomadaires FNbComplicesHebdo{};
  uint32_t FDebutDP = 0;
  uint32_t FDureeDP = 0;
};
BOOST_DESCRIBE_STRUCT(TypeViolation, (),
                      (Ident, FIdentite, FDomaineViole, FQuantiteHebdo, FNbComplicesHebdo, FDebutDP,
                       FDureeDP))

class TXiContrainteMatiereClasse;

class TXiViolation : public TXiMrv<TypeViolation> {
  CALVANE_CLASSE(TXiViolation, TXiMrv<TypeViolation>)

 public:
  static std::unique_ptr<TXiViolation> CreerDansBase(TBaseXi& ABase);
  TXiViolation(TBaseXi& ABase, TXiContrainteMatiereClasse& AContraintesMatiere);

  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;

  // 0 when none.
  uint32_t ViolationDIdentite(const TypeIdentiteViolation& AIdentite);
  // Rows of a resource, ordered by diagnostic.
  std::vector<uint32_t> ViolationsDeRessource(uint32_t ANumeroRessource,
                                              TypeGenreRessource AGenreRessource);
  std::vector<uint32_t> ViolationsDeContrainteMatiere(uint32_t ANumeroContrainteMatiere);

 private:
  TBaseXi& FBase;
  TXiContrainteMatiereClasse& FContraintesMatiere;
  TIndex* FIndexIdentite;
  TIndex* FIndexRessource;
  TIndex* FIndexContrainteMatiere;
};

}  // namespace calvane
