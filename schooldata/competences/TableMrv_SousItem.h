#pragma once

// The sub-items of competences. The teacher and staff numbers are stored as
// they are, never mapped.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiCompetence;

struct TypeSousItem {
  uint32_t Ident = 0;
  uint32_t NumeroCompetence = 0;
  std::string Libelle;
  std::string Code;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroPersonnel = 0;
  bool EstReferenceParBO = false;
  int32_t Ordre = 0;
  bool Optionnel = false;
  std::string IdSousItem;
  bool DepuisXML = false;
};
BOOST_DESCRIBE_STRUCT(TypeSousItem, (),
                      (Ident, NumeroCompetence, Libelle, Code, NumeroProfesseur, NumeroPersonnel,
                       EstReferenceParBO, Ordre, Optionnel, IdSousItem, DepuisXML))
TReferences<TReference<&TypeSousItem::NumeroCompetence, TXiCompetence, false>> ReferencesArticle(
    const TypeSousItem*);

// One sub-item per label and competence, per competence and order and per
// referential identifier; a non-empty code is unique too.
class TXiSousItem : public TXiMrv<TypeSousItem> {
  CALVANE_CLASSE(TXiSousItem, TXiMrv<TypeSousItem>)

 public:
  static std::unique_ptr<TXiSousItem> CreerDansBase(TBaseXi& ABase);
  // Keeps the competences for its whole life.
  explicit TXiSousItem(TXiCompetence& ACompetences);

  void DeclarerReferencements() override;

  int32_t PredicatIndexCode(const TypeSousItem& ASousItem) const {
    return ASousItem.Code.empty() ? modeNonIndexe : modeUnique;
  }

  // 0 when none; without a look-up for an empty code.
  uint32_t ChercherParCode(const std::string& ACode);
  uint32_t ChercherSousItem(uint32_t ACompetence, int32_t AOrdre);
  // By order.
  std::vector<uint32_t> ListerSousItemsDeLaCompetence(uint32_t ACompetence);
  // The sub-items of each competence of the pair in turn, by order.
  std::vector<uint32_t> ListerSousItemsDuPilierEtDuPalier(uint32_t APilier, uint32_t APalier);

 private:
  TXiCompetence& FCompetences;
  TIndex* FIndexCompetenceOrdre;
  TIndex* FIndexCode;
};

}  // namespace calvane
