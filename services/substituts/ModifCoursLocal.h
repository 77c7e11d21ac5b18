#pragma once

// Hides courses from an overlap analysis for one making-room step: weeks are taken from a
// course and from its resource rows by writing the rows directly (no event, no check, not
// sent on), and the weeks each row had before its first change are written back at the
// end. Main thread only; lives inside one service call.

#include <cstdint>
#include <map>

#include "foundation/temps/TypeDomaine.h"

namespace calvane {

class TBaseXi;
class TXiCours;
class TXiRelationCoursRessource;

class TModifCoursLocal {
 public:
  explicit TModifCoursLocal(TBaseXi& ABase);
  // Restores everything.
  ~TModifCoursLocal() noexcept(false);
  TModifCoursLocal(const TModifCoursLocal&) = delete;
  TModifCoursLocal& operator=(const TModifCoursLocal&) = delete;

  // Raises EExceptionArticleInexistant for a missing course.
  void IgnorerCours(uint32_t ANoCours, const TypeDomaine& ADomaine);
  // A row deleted meanwhile raises EExceptionArticleInexistant; the rows after it stay.
  void ToutRetablir();

 private:
  TXiCours& FCours;
  TXiRelationCoursRessource& FRelations;
  std::map<uint32_t, TypeDomaine> FAssocRelations;
  std::map<uint32_t, TypeDomaine> FAssocCours;
};

}  // namespace calvane
