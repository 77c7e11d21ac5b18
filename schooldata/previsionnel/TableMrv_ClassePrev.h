#pragma once

// The classes of next year's forecast: a name and a level.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiNiveau;

struct TypeClassePrev {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t NumeroNiveau = 0;
};
BOOST_DESCRIBE_STRUCT(TypeClassePrev, (), (Ident, Nom, NumeroNiveau))

using TXiClassePrev_Base = TXiMrv<TypeClassePrev>;

class TXiClassePrev : public TXiClassePrev_Base {
  CALVANE_CLASSE(TXiClassePrev, TXiClassePrev_Base)

 public:
  static std::unique_ptr<TXiClassePrev> CreerDansBase(TBaseXi& ABase);
  // Keeps the levels for its whole life.
  explicit TXiClassePrev(TXiNiveau& ANiveaux);

  void DeclarerReferencements() override;
  bool ArticleModifiable(uint32_t ANumero) override { return ANumero != NumeroClassePrevVide; }
  bool ArticleSupprimable(uint32_t ANumero) override { return ANumero != NumeroClassePrevVide; }
  void Vider() override;
  void Assigner(const TXiClassePrev& AAutre) { NumeroClassePrevVide = AAutre.NumeroClassePrevVide; }

  uint32_t ClassePrevDeNom(const std::string& ANom);
  std::vector<uint32_t> ClassesPrevDeNiveau(uint32_t ANiveau);
  // Raises EExceptionArticleInexistant for a missing row.
  uint32_t NumeroNiveau(uint32_t AClassePrev) const;

  // The empty forecast class, set by the loading layer.
  uint32_t NumeroClassePrevVide = 0;

 private:
  TXiNiveau& FNiveaux;
  TIndex* FIndexNom;
  TIndex* FIndexNiveau;
};

}  // namespace calvane
