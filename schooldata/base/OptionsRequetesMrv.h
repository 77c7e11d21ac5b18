#pragma once

// What the product options decide of how the school base's queries work.

#include "schooldata/eleves/ModeCachePartiesLiees.h"

namespace calvane {

struct TypeOptionsRequetesMrv {
  TypeModeCachePartiesLiees ModeCachePartiesLiees = {cCacheEnsemble};
  // Whether the linked resources of a class part count when a course is checked
  // for a missing resource.
  bool LiensPossiblesDansCoursEtGroupe = true;
  // Whether the common weeks of a link are computed by intervals.
  bool UtiliseFonctionDomaineLien = false;
};

}  // namespace calvane
