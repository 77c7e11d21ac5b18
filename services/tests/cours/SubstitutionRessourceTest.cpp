// The trace line of where a course stood before a room substitution and what becomes of it
// when it is placed again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/cours/UtilitaireMrv_SubstitutionRessource.h"

namespace calvane {
namespace {

using TEmplacement = TApplicateurSubstitutionRessource::TEmplacementCours;

// One row of the table. Only the follow-up and the volatile-children flag vary from row to row;
// the place, state, period and weeks are set in the loop, so the expected lines begin alike and
// differ only after the week range.
struct CasStr {
  TApplicateurSubstitutionRessource::TypePostPose Post;
  bool FilsVolatils;
  std::string Attendu;
};

TEST(SubstitutionRessource, TheTraceLineNamesStatePeriodWeeksAndWhatFollows) {
  // The separators stay when a part is empty: with no flag and no follow-up the line still ends in
  // two spaces.
  const std::vector<CasStr> cas = {
      {TApplicateurSubstitutionRessource::cFixNone, false,
       "info pose cours 7 : p 12 etat Impose sem SemaineB dom [3..5]  "},
      {TApplicateurSubstitutionRessource::cFixSupprimer, true,
       "info pose cours 7 : p 12 etat Impose sem SemaineB dom [3..5] *désancré*  * NE SERA PAS "
       "CREE"},
      {TApplicateurSubstitutionRessource::cFixEtendreAB, false,
       "info pose cours 7 : p 12 etat Impose sem SemaineB dom [3..5]   * a été étendu AB car "
       "jumeau non créable"},
  };
  for (const CasStr& c : cas) {
    // Built anew for each row, so the weeks 3 to 5 are added to a fresh week set.
    TEmplacement emplacement;
    emplacement.Place = 12;
    emplacement.Etat = Impose;
    emplacement.Periode = SemaineB;
    emplacement.Domaine.AjouterIntervalle(3, 5);
    emplacement.FilsVolatils = c.FilsVolatils;
    emplacement.Post = c.Post;
    EXPECT_EQ(emplacement.Str(7), c.Attendu) << int(c.Post);
  }
}

}  // namespace
}  // namespace calvane
