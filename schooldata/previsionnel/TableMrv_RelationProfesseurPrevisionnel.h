#pragma once

// Forecast teachers grouped under a father forecast teacher.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiProfesseurPrevisionnel;

struct TypeRelationProfesseurPrevisionnel {
  uint32_t Ident = 0;
  uint32_t NumeroPere = 0;
  uint32_t NumeroFils = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationProfesseurPrevisionnel, (), (Ident, NumeroPere, NumeroFils))
TReferences<TReference<&TypeRelationProfesseurPrevisionnel::NumeroPere, TXiProfesseurPrevisionnel>,
            TReference<&TypeRelationProfesseurPrevisionnel::NumeroFils, TXiProfesseurPrevisionnel>>
ReferencesArticle(const TypeRelationProfesseurPrevisionnel*);

class TXiRelationProfesseurPrevisionnel : public TXiMrv<TypeRelationProfesseurPrevisionnel> {
  CALVANE_CLASSE(TXiRelationProfesseurPrevisionnel, TXiMrv<TypeRelationProfesseurPrevisionnel>)

 public:
  static std::unique_ptr<TXiRelationProfesseurPrevisionnel> CreerDansBase(TBaseXi& ABase);
  explicit TXiRelationProfesseurPrevisionnel(TXiProfesseurPrevisionnel& AProfesseurPrevisionnels);

  void DeclarerReferencements() override;

  // The link whose son is the row; 0 when none.
  uint32_t LienDeFils(uint32_t AProfesseurPrev);
  bool EstFils(uint32_t AProfesseurPrev) { return LienDeFils(AProfesseurPrev) != 0; }
  uint32_t PereOuLuiMeme(uint32_t AProfesseurPrev);
  // The rows below, at every depth, that exist, sorted by number. Each row is
  // visited once, so links in a loop end the walk.
  std::vector<uint32_t> Descendants(uint32_t AProfesseurPrev);
  TypeEnsembleCardinal LiensDescendants(uint32_t AProfesseurPrev);
  // Without ATous, the rows that are sons are left out.
  std::vector<uint32_t> ProfesseursPrevDeProfSouhaite(uint32_t AProfesseur, bool ATous);
  std::vector<uint32_t> ProfesseursPrevDeProfPropose(uint32_t AProfesseur, bool ATous);
  std::vector<uint32_t> ProfesseursPrevDeProfProposeDansDiscipline(uint32_t ADiscipline,
                                                                   uint32_t AProfesseur,
                                                                   bool ATous);

  // The links whose father is the row.
  std::vector<uint32_t> LiensDePere(uint32_t APere);

 private:
  std::vector<uint32_t> SansFils(std::vector<uint32_t> AProfesseursPrev, bool ATous);

  TXiProfesseurPrevisionnel& FProfesseurPrevisionnels;
  TIndex* FIndexPere;
  TIndex* FIndexFils;
};

}  // namespace calvane
