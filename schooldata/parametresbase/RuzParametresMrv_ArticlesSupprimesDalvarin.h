#pragma once

// Rows to delete for the teacher grade-book product, grouped by the name of
// the stored table that holds them.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/objet/ObjetSerialisable.h"
#include "foundation/basestockee/ArticleRuzXiSerialise.h"

namespace calvane {

struct IContexteSerialisation;

// The rows of one table; the list owns them.
using TListeArticlesASupprimer = std::vector<std::unique_ptr<TArticleRuzXiSerialise>>;

class TRuzArticlesSupprimes : public TObjetSerialisable {
  CALVANE_OBJET_SERIALISABLE(TRuzArticlesSupprimes, TObjetSerialisable)

 public:
  TRuzArticlesSupprimes() = default;
  // ABase resolves the table names while the object is read; not owned.
  explicit TRuzArticlesSupprimes(IContexteSerialisation* ABase) : FBase(ABase) {}

  std::map<std::string, TListeArticlesASupprimer>& Articles() { return FArticles; }

  // The parent's part, the number of tables, then per table its name, its
  // number of rows and each row in the all-fields format.
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  // A table the base does not hold, or a count beyond the bytes left, raises
  // EReadError; a name read twice keeps the second list.
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;

 private:
  IContexteSerialisation* FBase = nullptr;
  std::map<std::string, TListeArticlesASupprimer> FArticles;
};

// Makes the class creatable by name.
void EnregistrerRuzParametresMrv_ArticlesSupprimesDalvarin();

}  // namespace calvane
