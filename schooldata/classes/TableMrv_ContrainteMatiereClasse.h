#pragma once

// Pairings of two subjects of a class that the timetable must respect (not
// on the same half-day, at most so many hours a day, one after the other...).

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiClasse;
class TXiMatiere;

enum TypeIncompatibiliteMatiereClasse : uint8_t {
  MemeDemiJournee,
  MemeJournee,
  DeuxJours,
  SuccessionInterdite,
  MaxHDemiJournee,
  MaxHJournee,
  OrdreHebdo,
  SuccessionImposee,
  Rien
};
BOOST_DESCRIBE_ENUM(TypeIncompatibiliteMatiereClasse, MemeDemiJournee, MemeJournee, DeuxJours,
                    SuccessionInterdite, MaxHDemiJournee, MaxHJournee, OrdreHebdo,
                    SuccessionImposee, Rien)

enum TypeGenreSuccessionImposee : uint8_t { gsiAucune, gsiDemiJournee, gsiJplus1 };
BOOST_DESCRIBE_ENUM(TypeGenreSuccessionImposee, gsiAucune, gsiDemiJournee, gsiJplus1)

struct TypeContrainteMatiereClasse {
  uint32_t Ident = 0;
  // 0: every class.
  uint32_t NumeroClasse = 0;
  uint32_t NumeroMatiere1 = 0;
  uint32_t NumeroMatiere2 = 0;
  TypeIncompatibiliteMatiereClasse Incompatibilite = MemeDemiJournee;
  uint32_t MaxHeures = 0;
  TypeGenreSuccessionImposee GenreSuccessionImposee = gsiAucune;
};
BOOST_DESCRIBE_STRUCT(TypeContrainteMatiereClasse, (),
                      (Ident, NumeroClasse, NumeroMatiere1, NumeroMatiere2, Incompatibilite,
                       MaxHeures, GenreSuccessionImposee))
TReferences<TReference<&TypeContrainteMatiereClasse::NumeroClasse, TXiClasse, false>,
            TReference<&TypeContrainteMatiereClasse::NumeroMatiere1, TXiMatiere>,
            TReference<&TypeContrainteMatiereClasse::NumeroMatiere2, TXiMatiere>>
ReferencesArticle(const TypeContrainteMatiereClasse*);

class TXiContrainteMatiereClasse : public TXiMrv<TypeContrainteMatiereClasse> {
  CALVANE_CLASSE(TXiContrainteMatiereClasse, TXiMrv<TypeContrainteMatiereClasse>)

 public:
  static std::unique_ptr<TXiContrainteMatiereClasse> CreerDansBase(TBaseXi& ABase);
  TXiContrainteMatiereClasse(TXiClasse& AClasses, TXiMatiere& AMatieres);

  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;
  // A new constraint is of no kind until one is chosen.
  void InitialiserNouvelArticle(TypeContrainteMatiereClasse& AArticle) const override;

  std::vector<uint32_t> ContraintesDeClasse(uint32_t ANumeroClasse);
  std::vector<uint32_t> ContraintesDeMatiere1(uint32_t ANumeroMatiere);
  std::vector<uint32_t> ContraintesDeMatiere2(uint32_t ANumeroMatiere);
  // Rows naming the subject first or second, ascending, each once.
  std::vector<uint32_t> ContraintesDeMatiere(uint32_t ANumeroMatiere);
  // 0 when none.
  uint32_t TrouverContrainte(uint32_t ANumeroClasse, uint32_t ANumeroMatiere1,
                             uint32_t ANumeroMatiere2, TypeIncompatibiliteMatiereClasse AGenre);
  bool ContrainteExiste(uint32_t ANumeroClasse, uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2,
                        TypeIncompatibiliteMatiereClasse AGenre) {
    return TrouverContrainte(ANumeroClasse, ANumeroMatiere1, ANumeroMatiere2, AGenre) != 0;
  }
  // The row stating the same constraint with the subjects exchanged; none for
  // equal subjects or for the ordered kinds, where the order is the constraint.
  uint32_t TrouverContrainteSymetrique(const TypeContrainteMatiereClasse& AContrainte);

 private:
  TXiClasse& FClasses;
  TXiMatiere& FMatieres;
  TIndex* FIndexUnique;
  TIndex* FIndexMatiere1;
  TIndex* FIndexClasse;
  TIndex* FIndexMatiere2;
};

}  // namespace calvane
