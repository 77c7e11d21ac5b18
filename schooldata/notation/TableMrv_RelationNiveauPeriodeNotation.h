/*
 * Declares the row that joins a level to a grading period, and the table that stores and searches
 * such rows. Each row also records its origin, which tells links made by users from the two system
 * ones. The row is described for reflection, and its two foreign numbers are tied to their tables
 * by the ReferencesArticle declaration. The table holds references to both of those tables, so
 * they must outlive it.
 */
#pragma once

// Which grading periods concern which levels; two system links tie the mock
// exams to the levels that sit them.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiNiveau;
class TXiPeriodeNotation;

// Stored in the row as one byte. The two OCRNPN_Expl values are the ones PredicatIndexOrigine
// accepts, so a new system origin must be added there too if it is to be indexed.
enum TypeOrigineCreationRelationNiveauperiodeNotation : uint8_t {
  OCRNPN_Utilisateur,
  OCRNPN_Expl_3iemeBrevetBlanc,
  OCRNPN_Expl_TerminaleBacBlanc
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationRelationNiveauperiodeNotation, OCRNPN_Utilisateur,
                    OCRNPN_Expl_3iemeBrevetBlanc, OCRNPN_Expl_TerminaleBacBlanc)

struct TypeRelationNiveauPeriodeNotation {
  uint32_t Ident = 0;
  TypeOrigineCreationRelationNiveauperiodeNotation OrigineCreation = OCRNPN_Utilisateur;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroPeriodeNotation = 0;
};
// The index and reference declarations name fields as strings such as "NumeroNiveau", so a renamed
// field must be changed here and in those strings together.
BOOST_DESCRIBE_STRUCT(TypeRelationNiveauPeriodeNotation, (),
                      (Ident, OrigineCreation, NumeroNiveau, NumeroPeriodeNotation))
TReferences<
    TReference<&TypeRelationNiveauPeriodeNotation::NumeroNiveau, TXiNiveau>,
    TReference<&TypeRelationNiveauPeriodeNotation::NumeroPeriodeNotation, TXiPeriodeNotation>>
ReferencesArticle(const TypeRelationNiveauPeriodeNotation*);

class TXiRelationNiveauPeriodeNotation : public TXiMrv<TypeRelationNiveauPeriodeNotation> {
  CALVANE_CLASSE(TXiRelationNiveauPeriodeNotation, TXiMrv<TypeRelationNiveauPeriodeNotation>)

 public:
  static std::unique_ptr<TXiRelationNiveauPeriodeNotation> CreerDansBase(TBaseXi& ABase);
  TXiRelationNiveauPeriodeNotation(TXiNiveau& ANiveaux, TXiPeriodeNotation& APeriodes);

  void DeclarerReferencements() override;

  // 0 when none.
  uint32_t ChercherRelation(uint32_t ANumeroPeriode, uint32_t ANumeroNiveau);
  std::vector<uint32_t> ListerRelationsDuNiveau(uint32_t ANumeroNiveau);
  std::vector<uint32_t> ListerRelationsDeLaPeriode(uint32_t ANumeroPeriode);

 private:
  // One system link per exam kind; user links are not in the origin index.
  int32_t PredicatIndexOrigine(const TypeRelationNiveauPeriodeNotation& AArticle) const;

  TXiNiveau& FNiveaux;
  TXiPeriodeNotation& FPeriodes;
  // Serves both the exact search by pair and the listing by period, which is its leading field.
  TIndex* FIndexPeriodeNiveau;
  TIndex* FIndexNiveauPeriode;
  TIndex* FIndexOrigine;
};

}  // namespace calvane
