/*
 * Declares the row joining a pupil to a grading period, with a mention and a free comment, and the
 * table that searches those rows. Three of its numbers refer to other tables, and the
 * ReferencesArticle declaration ties each to its table type. The table object holds plain
 * references to those tables, so they must outlive it.
 */
#pragma once

// The mention and the comment of a pupil for a grading period.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

// Forward declarations are enough because the header uses these classes only by reference or as
// template arguments; the source file includes the table headers it needs.
class TBaseXi;
class TCatalogueTablesMrv;
class TXiEleve;
class TXiMention;
class TXiPeriodeNotation;

struct TypeRelationPeriodeNotationEleve {
  uint32_t Ident = 0;
  uint32_t NumeroPeriodeNotation = 0;
  uint32_t NumeroEleve = 0;
  // Stays 0 until a mention is given, and MentionDeRelation returns that 0 unchanged.
  uint32_t NumeroMention = 0;
  std::string Commentaire;
};
BOOST_DESCRIBE_STRUCT(TypeRelationPeriodeNotationEleve, (),
                      (Ident, NumeroPeriodeNotation, NumeroEleve, NumeroMention, Commentaire))
TReferences<
    TReference<&TypeRelationPeriodeNotationEleve::NumeroPeriodeNotation, TXiPeriodeNotation>,
    TReference<&TypeRelationPeriodeNotationEleve::NumeroEleve, TXiEleve>,
    TReference<&TypeRelationPeriodeNotationEleve::NumeroMention, TXiMention>>
ReferencesArticle(const TypeRelationPeriodeNotationEleve*);

class TXiRelationPeriodeNotationEleve : public TXiMrv<TypeRelationPeriodeNotationEleve> {
  CALVANE_CLASSE(TXiRelationPeriodeNotationEleve, TXiMrv<TypeRelationPeriodeNotationEleve>)

 public:
  static std::unique_ptr<TXiRelationPeriodeNotationEleve> CreerDansBase(TBaseXi& ABase);
  TXiRelationPeriodeNotationEleve(TXiPeriodeNotation& APeriodes, TXiEleve& AEleves,
                                  TXiMention& AMentions);

  void DeclarerReferencements() override;

  // Takes the pupil first and the period second. Both are plain uint32_t, so swapped arguments
  // would compile and search for the wrong pair.
  uint32_t ChercherRelation(uint32_t ANumeroEleve, uint32_t ANumeroPeriodeNotation);
  // By period number.
  std::vector<uint32_t> NumerosDEleve(uint32_t ANumeroEleve);
  std::vector<uint32_t> NumerosDeMention(uint32_t ANumeroMention);
  std::vector<uint32_t> NumerosDePeriodeNotation(uint32_t ANumeroPeriodeNotation);
  // 0 for 0 or a missing row.
  uint32_t MentionDeRelation(uint32_t ARelation) const;

 private:
  TXiPeriodeNotation& FPeriodes;
  TXiEleve& FEleves;
  TXiMention& FMentions;
  // Serves ChercherRelation with both fields and NumerosDEleve with the pupil alone.
  TIndex* FIndexElevePeriode;
  TIndex* FIndexMention;
  TIndex* FIndexPeriode;
};

}  // namespace calvane
