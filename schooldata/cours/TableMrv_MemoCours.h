#pragma once

// Memos attached to a course for some of its weeks.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiCours;

struct TypeMemoCours {
  uint32_t Ident = 0;
  std::string Libelle;
  uint32_t NumeroCours = 0;
  TypeDomaine Domaine;
};
BOOST_DESCRIBE_STRUCT(TypeMemoCours, (), (Ident, Libelle, NumeroCours, Domaine))
TReferences<TReference<&TypeMemoCours::NumeroCours, TXiCours>> ReferencesArticle(
    const TypeMemoCours*);

class TXiMemoCours : public TXiMrv<TypeMemoCours> {
  CALVANE_CLASSE(TXiMemoCours, TXiMrv<TypeMemoCours>)

 public:
  static std::unique_ptr<TXiMemoCours> CreerDansBase(TBaseXi& ABase);
  // One memo per course and set of weeks.
  explicit TXiMemoCours(TXiCours& ACours);

  void DeclarerReferencements() override;

  // In week-set order.
  std::vector<uint32_t> MemosDeCours(uint32_t ACours);
  // The memos of the course whose weeks meet the given ones, as a sorted set.
  std::vector<uint32_t> MemosDeCoursDansDomaine(uint32_t ACours, const TypeDomaine& ADomaine);
  // The text of the first memo of the course, in week-set order, that covers the week;
  // the text is left as it is when none does.
  void LibelleMemoSemaine(uint32_t ACours, int32_t ASemaine, std::string& ALibelle);

 private:
  TXiCours& FCours;
  TIndex* FIndexCoursDomaine;
  TIndex* FIndexCoursLibelle;
};

}  // namespace calvane
