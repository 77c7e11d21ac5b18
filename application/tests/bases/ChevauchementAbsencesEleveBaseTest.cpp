// Overlapping absences of one pupil on a server-made base, through the entry point the repair
// patches of a load call: the first absence takes the latest end and the others go through
// the base's absence service, their follow-ups with them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "schooldata/grille/Requetes_Places.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/verificateurs/VerificateurMrv_AbsenceEleve.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;

class ChevauchementAbsencesEleveBase : public essai::TSuppressionRessourcesBase {
 protected:
  uint32_t Place(TDateTime ADate) {
    auto* places = static_cast<TBaseXiMrv&>(*FBase).Requetes<TRequetesPlaces>();
    return places ? static_cast<uint32_t>(places->PremierePlaceDeDate(ADate)) : 0;
  }
  // An absence of the pupil with its follow-up, as the absence service leaves them.
  uint32_t Absence(uint32_t AEleve, uint32_t ADebut, uint32_t AFin) {
    TypeAbsenceEleve ligne = Table<TXiAbsenceEleve>().NouvelArticle();
    ligne.Ident = ++FIdent;
    ligne.NumeroEleve = AEleve;
    ligne.PlaceDebut = ADebut;
    ligne.PlaceFin = AFin;
    const uint32_t absence = Table<TXiAbsenceEleve>().TCustomXi::Creer(&ligne);
    TypeSuiviAbsenceRetard suivi = Table<TXiSuiviAbsenceRetard>().NouvelArticle();
    suivi.Ident = ++FIdent;
    suivi.GenreAbsenceRetard = GAR_Absence;
    suivi.NumeroElement = absence;
    Table<TXiSuiviAbsenceRetard>().TCustomXi::Creer(&suivi);
    return absence;
  }
};

// A, B overlapping A and C overlapping B only: A ends where C ends, B and C go, and no
// follow-up is left for an absence that is no more.
TEST_F(ChevauchementAbsencesEleveBase, TheMergedAbsencesGoWithTheirFollowUps) {
  const uint32_t debut = Place(EncoderDate(2025, 10, 6));
  ASSERT_NE(debut, 0u);
  const uint32_t eleve = NouvelEleve();
  const uint32_t premiere = Absence(eleve, debut, debut + 4);
  const uint32_t deuxieme = Absence(eleve, debut + 4, debut + 9);
  const uint32_t troisieme = Absence(eleve, debut + 8, debut + 15);
  const uint32_t apart = Absence(eleve, debut + 30, debut + 31);

  TRef<IErreur> mere;
  TVerificateurAbsenceEleve::VerifierChevauchementAbsence(static_cast<TBaseXiMrv&>(*FBase), mere);

  const std::string rapport = Messages(mere);
  EXPECT_THAT(rapport, HasSubstr(">TXiAbsenceEleve>" + std::to_string(premiere) +
                                 "> 2 absence(s) chevauche(nt) l'absence courante.\r\n"
                                 "2 absence(s) a/ont été supprimée(s).¤"));
  auto& absences = Table<TXiAbsenceEleve>();
  ASSERT_TRUE(absences.ArticleExiste(premiere));
  EXPECT_EQ(absences.Donnees(premiere).PlaceFin, debut + 15);
  EXPECT_FALSE(absences.ArticleExiste(deuxieme));
  EXPECT_FALSE(absences.ArticleExiste(troisieme));
  EXPECT_TRUE(absences.ArticleExiste(apart));
  auto& suivis = Table<TXiSuiviAbsenceRetard>();
  EXPECT_TRUE(suivis.NumerosDeSuivi(deuxieme, GAR_Absence).empty());
  EXPECT_TRUE(suivis.NumerosDeSuivi(troisieme, GAR_Absence).empty());
  EXPECT_EQ(suivis.NumerosDeSuivi(premiere, GAR_Absence).size(), 1u);
  EXPECT_EQ(suivis.NumerosDeSuivi(apart, GAR_Absence).size(), 1u);
}

}  // namespace
}  // namespace calvane
