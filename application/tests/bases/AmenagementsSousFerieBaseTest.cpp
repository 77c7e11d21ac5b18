// The week-by-week arrangements under a bank holiday on a server-made base, through the
// entry point the repair patches call and the base's own substitute and holiday services.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/verificateurs/VerificateurMrv_JourFerie.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;
using testing::Not;

class AmenagementsSousFerieBase : public essai::TSuppressionRessourcesBase {
 protected:
  TBaseXiMrv& Base() { return static_cast<TBaseXiMrv&>(*FBase); }
  // The Tuesday of a week: the day of a course at place 12 of a ten-place day.
  TDateTime Mardi(int32_t ASemaine) {
    return ParametresDeBase<TParametresAnnee>(*FBase).DateDebutSemaine(ASemaine) + 1;
  }
  uint32_t Ferie(int32_t ASemaine) {
    TypeJourFerie jour;
    jour.Ident = ++FIdent;
    jour.DateDebut = Mardi(ASemaine);
    jour.DateFin = Mardi(ASemaine);
    jour.Libelle = "Pont";
    return Table<TXiJourFerie>().TCustomXi::Creer(&jour);
  }
  uint32_t Annulation(uint32_t ACours, TypeCauseAnnulationCours ACause, int32_t APremiere,
                      int32_t ADerniere) {
    TypeAnnulationCours annulation;
    annulation.Ident = ++FIdent;
    annulation.NumeroCours = ACours;
    annulation.GenreCauseAnnulation = ACause;
    annulation.DomaineAnnulation.AjouterIntervalle(APremiere, ADerniere);
    return Table<TXiAnnulationCours>().TCustomXi::Creer(&annulation);
  }
  TypeDomaine Semaines(int32_t APremiere, int32_t ADerniere) {
    TypeDomaine semaines;
    semaines.AjouterIntervalle(APremiere, ADerniere);
    return semaines;
  }
  // A substitute of a normal course of the class, linked to it on weeks 5 and 6 and held on
  // ASemaines.
  uint32_t SubstitutSurSemaines5Et6(const TypeDomaine& ASemaines) {
    const uint32_t normal = Cours({{TypeGenreRessource::Classe, FClasse}});
    const uint32_t substitut =
        Cours({{TypeGenreRessource::Classe, FClasse}}, EnseignementRemplacement);
    TypeCours ligne = Table<TXiCours>().Donnees(substitut);
    ligne.DomaineCours = ASemaines;
    ligne.DomainePotentiel = ASemaines;
    Table<TXiCours>().TCustomXi::Modifier(substitut, &ligne);
    TypeRelationCoursSubstitut lien{++FIdent, normal, substitut, Semaines(5, 6)};
    Table<TXiRelationCoursSubstitut>().TCustomXi::Creer(&lien);
    return substitut;
  }
};

// A cancellation by hand over weeks 5 and 6 under a holiday on week 5's Tuesday loses week 5;
// tested again, the holiday stays; the other causes and the other weeks are left alone, and
// the locked weeks are given back.
TEST_F(AmenagementsSousFerieBase, TheCancellationsUnderAHolidayLoseItsWeekAndTheHolidayStays) {
  const uint32_t cours = Cours({{TypeGenreRessource::Classe, FClasse}});
  const uint32_t ferie = Ferie(5);
  const uint32_t main = Annulation(cours, cacManuelle, 5, 6);
  const uint32_t place =
      Annulation(Cours({{TypeGenreRessource::Classe, FAutreClasse}}), cacPourFairePlace, 5, 5);
  VerrouillerSemaines(3, 4);

  TRef<IErreur> rapport;
  TVerificateurJourFerie::VerifierAnnulationsSousFerie(Base(), rapport);

  const std::string numero = std::to_string(ferie);
  const std::string texte = Messages(rapport);
  EXPECT_THAT(texte, HasSubstr("Amenagements à la semaine sous le jour férié numéro " + numero));
  EXPECT_THAT(texte, HasSubstr("Supression cours de subsitution et annulations sous le jour férié "
                               "numéro " +
                               numero));
  EXPECT_THAT(texte, Not(HasSubstr("Suppression du JourFerie")));
  EXPECT_TRUE(Table<TXiJourFerie>().ArticleExiste(ferie));
  EXPECT_EQ(Table<TXiAnnulationCours>().DomaineAnnulationDeCoursEtCause(cours, cacManuelle, 0),
            Semaines(6, 6));
  ASSERT_TRUE(Table<TXiAnnulationCours>().ArticleExiste(place));
  EXPECT_EQ(Table<TXiAnnulationCours>().DomaineAnnulationDe(place), Semaines(5, 5));
  EXPECT_EQ(SemainesVerrouillees(), Semaines(3, 4));
  EXPECT_TRUE(Table<TXiAnnulationCours>().ArticleExiste(main));

  TRef<IErreur> encore;
  TVerificateurJourFerie::VerifierAnnulationsSousFerie(Base(), encore);
  EXPECT_FALSE(encore) << Messages(encore);
}

// A substitute under the holiday becomes an exceptional course there at the first correction,
// keeping its other week; tested again, nothing remains under the holiday, which stays, and the
// locked weeks come back.
TEST_F(AmenagementsSousFerieBase, ASubstituteUnderAHolidayBecomesAnExceptionalCourse) {
  const uint32_t substitut = SubstitutSurSemaines5Et6(Semaines(5, 6));
  const uint32_t ferie = Ferie(5);
  VerrouillerSemaines(3, 4);

  TRef<IErreur> rapport;
  TVerificateurJourFerie::VerifierAnnulationsSousFerie(Base(), rapport);

  const std::string texte = Messages(rapport);
  EXPECT_THAT(texte, HasSubstr("Supression cours de subsitution et annulations sous le jour férié "
                               "numéro " +
                               std::to_string(ferie)));
  EXPECT_THAT(texte, Not(HasSubstr("Suppression du JourFerie")));
  EXPECT_TRUE(Table<TXiJourFerie>().ArticleExiste(ferie));
  ASSERT_TRUE(Table<TXiCours>().ArticleExiste(substitut));
  EXPECT_EQ(Table<TXiCours>().Donnees(substitut).DomaineCours, Semaines(6, 6));
  auto& liens = Table<TXiRelationCoursSubstitut>();
  std::vector<uint32_t> exceptionnels;
  for (uint32_t numero : Table<TXiCours>().NumerosCoursDeStatut(EnseignementRemplacement))
    if (liens.RelationsDeCoursSubstitut(numero).empty()) exceptionnels.push_back(numero);
  ASSERT_EQ(exceptionnels.size(), 1u);
  EXPECT_EQ(Table<TXiCours>().Donnees(exceptionnels[0]).DomaineCours, Semaines(5, 5));
  EXPECT_EQ(SemainesVerrouillees(), Semaines(3, 4));

  TRef<IErreur> encore;
  TVerificateurJourFerie::VerifierAnnulationsSousFerie(Base(), encore);
  EXPECT_FALSE(encore) << Messages(encore);
}

// A substitute linked on the holiday's week but not held on it cannot be made exceptional
// there: the first correction leaves it, the test finds it again, and the second correction
// removes the holiday itself, with the locked weeks given back.
TEST_F(AmenagementsSousFerieBase, AHolidayWhoseArrangementsStayIsRemovedAtTheSecondCorrection) {
  SubstitutSurSemaines5Et6(Semaines(6, 6));
  const uint32_t ferie = Ferie(5);
  VerrouillerSemaines(3, 4);

  TRef<IErreur> rapport;
  TVerificateurJourFerie::VerifierAnnulationsSousFerie(Base(), rapport);

  const std::string numero = std::to_string(ferie);
  const std::string texte = Messages(rapport);
  const std::string premiere =
      "Supression cours de subsitution et annulations sous le jour férié numéro " + numero;
  const std::string seconde = "Suppression du JourFerie numéro " + numero;
  EXPECT_THAT(texte, HasSubstr(premiere +
                               "\r\nAmenagements à la semaine sous le jour férié "
                               "numéro " +
                               numero + "\r\n" + seconde));
  EXPECT_EQ(texte.find(seconde), texte.rfind(seconde)) << texte;
  EXPECT_FALSE(Table<TXiJourFerie>().ArticleExiste(ferie));
  EXPECT_EQ(SemainesVerrouillees(), Semaines(3, 4));
}

}  // namespace
}  // namespace calvane
