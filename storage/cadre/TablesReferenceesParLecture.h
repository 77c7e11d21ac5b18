#pragma once

// A stored table whose rows refer to other tables that it finds by class: they are found once
// while a read's rows are converted (a school's absences or latenesses are thousands of rows,
// each of which looked its tables up by class) and at each conversion otherwise. KTrouver finds
// them for the table.

#include <cstdint>
#include <optional>

namespace calvane {

class TRuzXiMrv;

template <class TBase, class TTables, TTables (*KTrouver)(const TRuzXiMrv&)>
class TTablesReferenceesParLecture : public TBase {
 public:
  using TBase::TBase;

 protected:
  TTables TablesReferencees() const { return FTablesLecture ? *FTablesLecture : KTrouver(*this); }
  void PrevoirArticles(int32_t ANombre) override {
    TBase::PrevoirArticles(ANombre);
    FTablesLecture = KTrouver(*this);
  }
  void FinArticlesPrevus() override {
    FTablesLecture.reset();
    TBase::FinArticlesPrevus();
  }

 private:
  std::optional<TTables> FTablesLecture;
};

}  // namespace calvane
