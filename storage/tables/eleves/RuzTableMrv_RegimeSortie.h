#pragma once

// The stored form of the table "REGIMESORTIE": exit regimes. Every base holds
// the regime without code, which the in-memory table remembers.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRegimeSortie {
  uint32_t Ident = 0;
  std::string Code;
  std::string Description;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRegimeSortie, (), (Ident, Code, Description))

class TRuzRegimeSortie : public TRuzXiMrvType<TXiRegimeSortie, TypeRuzRegimeSortie> {
  CALVANE_CLASSE(TRuzRegimeSortie, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRegimeSortie& ARuz, TypeRegimeSortie& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRegimeSortie& AArticle, TypeRuzRegimeSortie& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// Finds the regime without code, creates it when missing and creation is
// allowed (on the table itself: the regimes' service is not in this
// program), and remembers it, 0 when none.
class TGestionnaireArticlesInitiauxRegimeSortie : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxRegimeSortie(TXiRegimeSortie& ATable) : FTable(ATable) {}
  void InitialiserArticlesReference(bool ACreationInterdite) override;
  // "Creer n" lines, in the order of the changes.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiRegimeSortie& FTable;
  std::vector<std::string> FJournal;
};

struct TInstanciateurRegimeSortie {
  static constexpr const char* kNomTable = "REGIMESORTIE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
