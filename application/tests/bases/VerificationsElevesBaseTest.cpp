// Checks of pupils and of their memberships on a server-made base: a national division name that
// no GEP division bears is cleared, and a pupil in two sister parts of a GAEV partition at once
// is reported and left as he is.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/absences/TableMrv_AbsenceInternat.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/verificateurs/VerificateurMrv_Eleve.h"
#include "storage/verificateurs/VerificateurMrv_RelationRessourceEleve.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;
using testing::Not;

class VerificationsElevesBase : public essai::TSuppressionRessourcesBase {
 protected:
  // Runs the checker V on the base and returns its messages as one text. The run also writes its
  // corrections, which is why tests call it a second time to see that nothing is left to report.
  template <class V>
  std::string Verifier() {
    // Starts null and receives the errors; Messages then turns it into text.
    TRef<IErreur> mere;
    TVerificateurTableMrv::CorrigerUnitaire<V>(
        static_cast<TBaseXiMrv&>(*FBase), std::vector<std::unique_ptr<TVerificationUnitaire>>{},
        mere);
    return Messages(mere);
  }
  // A pupil in the establishment from the year's first day to his exit date.
  uint32_t EleveSorti(const char* ANom, TDateTime ASortie) {
    // The exit date is written directly in the row, so nothing adjusts the pupil's class or
    // absences to it before the check runs.
    TypeEleve ligne = Table<TXiEleve>().NouvelArticle();
    ligne.Ident = ++FIdent;
    ligne.Nom = ANom;
    ligne.DateEntreeEtablissement = FPremiere;
    ligne.DateSortieEtablissement = ASortie;
    return Table<TXiEleve>().TCustomXi::Creer(&ligne);
  }
  uint32_t EleveDeDivision(const std::string& ADivision) {
    TypeEleve ligne = Table<TXiEleve>().NouvelArticle();
    ligne.Ident = ++FIdent;
    ligne.Nom = "DIVISION";
    // The last name is the same for all these pupils; the identifier in the first name tells them
    // apart.
    ligne.Prenom = "Eleve" + std::to_string(ligne.Ident);
    ligne.NomDivisionGEP = ADivision;
    return Table<TXiEleve>().TCustomXi::Creer(&ligne);
  }
};

TEST_F(VerificationsElevesBase, ADivisionNameThatNoGepDivisionBearsIsCleared) {
  TypeDivisionGEP division = Table<TXiDivisionGEP>().NouvelArticle();
  // This is the one division written, so "3A" is a known name and "3XYZ" is not. The empty name
  // stands for a pupil without a national division, which is no error.
  division.Ident = ++FIdent;
  division.Nom = "3A";
  Table<TXiDivisionGEP>().TCustomXi::Creer(&division);
  const struct {
    const char* Division;
    bool Erreur;
  } cas[] = {{"3XYZ", true}, {"3A", false}, {"", false}};
  std::vector<uint32_t> eleves;
  // All the pupils exist before the single check, so one report covers the three cases, and
  // eleves[i] belongs to cas[i].
  for (const auto& ligne : cas) eleves.push_back(EleveDeDivision(ligne.Division));

  const std::string rapport = Verifier<TVerificateurEleve>();

  for (size_t i = 0; i < eleves.size(); ++i) {
    SCOPED_TRACE(cas[i].Division);
    // The message holds the pupil's number, which ties it to its case. The line end closes the
    // number: without it, the message for pupil 1 would also be found in the one for pupil 12.
    const std::string constat =
        "NomDivisionGEP incorrect pour l'élève numéro " + std::to_string(eleves[i]) + "\r\n";
    if (cas[i].Erreur) {
      EXPECT_THAT(rapport, HasSubstr(constat));
      EXPECT_EQ(Table<TXiEleve>().Donnees(eleves[i]).NomDivisionGEP, "");
    } else {
      EXPECT_THAT(rapport, Not(HasSubstr(constat)));
      // A name that is known or empty must come through the check unchanged, not merely
      // unreported.
      EXPECT_EQ(Table<TXiEleve>().Donnees(eleves[i]).NomDivisionGEP, cas[i].Division);
    }
    EXPECT_TRUE(Table<TXiEleve>().ArticleExiste(eleves[i]));
  }
  // The first run cleared the wrong name in the table, so a second one finds none.
  EXPECT_THAT(Verifier<TVerificateurEleve>(), Not(HasSubstr("NomDivisionGEP")));
}

TEST_F(VerificationsElevesBase, APupilInTwoSisterGaevPartsIsReportedAndLeft) {
  uint32_t gaev = 0;
  // The service is called directly because the Partition helper passes false as the fourth
  // argument; true makes this the GAEV partition.
  FPartitions->Creer("Options", FClasse, GAPAucun, true, gaev);
  const uint32_t g1 = Partie("G1", gaev);
  const uint32_t g2 = Partie("G2", gaev);
  const uint32_t ordinaire = Partition("Groupes");
  const uint32_t o1 = Partie("O1", ordinaire);
  const uint32_t o2 = Partie("O2", ordinaire);
  const uint32_t deuxParties = NouvelEleve();
  TypeEleve ligne = Table<TXiEleve>().NouvelArticle();
  ligne.Ident = ++FIdent;
  // The report names pupils by their last name, so this one needs a name different from the one
  // NouvelEleve gives.
  ligne.Nom = "SIMPLE";
  const uint32_t simple = Table<TXiEleve>().TCustomXi::Creer(&ligne);
  ASSERT_NE(simple, 0u);
  // Both pupils are in the class all year, so their parts raise no message about a missing class.
  for (uint32_t eleve : {deuxParties, simple}) Membre(eleve, TypeGenreRessource::Classe, FClasse);
  Membre(deuxParties, TypeGenreRessource::PartieDivision, g1);
  Membre(deuxParties, TypeGenreRessource::PartieDivision, g2);
  // This pupil has one GAEV part and two sister parts of the ordinary partition. He must not be
  // reported, which shows that sister parts count only in a GAEV partition.
  Membre(simple, TypeGenreRessource::PartieDivision, g1);
  Membre(simple, TypeGenreRessource::PartieDivision, o1);
  Membre(simple, TypeGenreRessource::PartieDivision, o2);
  // Counted before the check: two class memberships, two parts for the first pupil and three for
  // the second, seven rows written above.
  const size_t lignes = Table<TXiRelationRessourceEleve>().NombreArticles();

  const std::string rapport = Verifier<TVerificateurRelationRessourceEleve>();

  // Each of the two parts gives its own message, which lists the others: G1 names G2, then G2
  // names G1.
  EXPECT_THAT(rapport, HasSubstr("L'élève MARTIN  appartient en même temps à la partie GAEV G1 et "
                                 "aux parties de la même partition : G2, "));
  EXPECT_THAT(rapport, HasSubstr("L'élève MARTIN  appartient en même temps à la partie GAEV G2 et "
                                 "aux parties de la même partition : G1, "));
  EXPECT_THAT(rapport, Not(HasSubstr("SIMPLE")));
  // The same number of rows after the check shows that no membership was removed.
  EXPECT_EQ(Table<TXiRelationRessourceEleve>().NombreArticles(), lignes);
}

// A pupil in the class until January and in one of its parts all year leaves the part after
// January through the pupils' resource service; a pupil in the class all year keeps his part.
TEST_F(VerificationsElevesBase, APupilLeavesAPartOnTheDaysHeIsNotInItsClass) {
  const uint32_t partie = Partie("P1", Partition("Groupes"));
  const uint32_t partant = NouvelEleve();
  TypeEleve ligne = Table<TXiEleve>().NouvelArticle();
  ligne.Ident = ++FIdent;
  ligne.Nom = "RESTANT";
  const uint32_t restant = Table<TXiEleve>().TCustomXi::Creer(&ligne);
  const TDateTime janvier = EncoderDate(2026, 1, 31);
  // Written by hand because Membre would cover the whole year, while this membership has to stop
  // on 31 January.
  TypeRelationRessourceEleve classe = Table<TXiRelationRessourceEleve>().NouvelArticle();
  classe.GenreRessource = TypeGenreRessource::Classe;
  classe.NumeroRessource = FClasse;
  classe.NumeroEleve = partant;
  classe.DateDebut = FPremiere;
  classe.DateFin = janvier;
  Table<TXiRelationRessourceEleve>().Creer(classe);
  Membre(restant, TypeGenreRessource::Classe, FClasse);
  // Both are in the part until 3 July, so the first pupil is in it without his class from 1
  // February on.
  for (uint32_t eleve : {partant, restant})
    Membre(eleve, TypeGenreRessource::PartieDivision, partie);
  // The same date at both ends of the range asks about a single day.
  const auto dansLaPartie = [&](uint32_t AEleve, TDateTime ADate) {
    return !Table<TXiRelationRessourceEleve>()
                .RelationsDEleveDeGenre(AEleve, TypeGenreRessource::PartieDivision, ADate, ADate)
                .empty();
  };

  const std::string rapport = Verifier<TVerificateurRelationRessourceEleve>();

  EXPECT_THAT(rapport, HasSubstr("Eleve dans une partie sans être dans la classe de la partie"));
  EXPECT_TRUE(dansLaPartie(partant, EncoderDate(2025, 10, 1)));
  // The last day in the class counts as a day in it, so the part must still be held on 31 January.
  EXPECT_TRUE(dansLaPartie(partant, janvier));
  EXPECT_FALSE(dansLaPartie(partant, EncoderDate(2026, 3, 2)));
  // The last day of the year is checked too, so that no later piece of the membership remains.
  EXPECT_FALSE(dansLaPartie(partant, FDerniere));
  EXPECT_TRUE(dansLaPartie(restant, EncoderDate(2026, 3, 2)));
  EXPECT_THAT(Verifier<TVerificateurRelationRessourceEleve>(),
              Not(HasSubstr("sans être dans la classe")));
}

// A pupil who left in February while his class runs to July: the exit date is given again
// through the pupil service, which ends his class there; a pupil whose class ends before his
// exit date passes.
TEST_F(VerificationsElevesBase, AnExitDateBeforeTheLastClassEndIsCarriedToTheClass) {
  const TDateTime sortie = EncoderDate(2026, 2, 13);
  // Makes a pupil with the common exit date and a class membership whose end is chosen separately,
  // so the two dates can disagree.
  const auto eleve = [&](const char* ANom, TDateTime AFinClasse) {
    const uint32_t numero = EleveSorti(ANom, sortie);
    TypeRelationRessourceEleve classe = Table<TXiRelationRessourceEleve>().NouvelArticle();
    classe.GenreRessource = TypeGenreRessource::Classe;
    classe.NumeroRessource = FClasse;
    classe.NumeroEleve = numero;
    classe.DateDebut = FPremiere;
    classe.DateFin = AFinClasse;
    Table<TXiRelationRessourceEleve>().Creer(classe);
    return numero;
  };
  const uint32_t parti = eleve("PARTI", FDerniere);
  // This class ends on 6 February, a week before the exit on 13 February, so there is nothing to
  // correct.
  const uint32_t sorti = eleve("SORTI", EncoderDate(2026, 2, 6));
  const auto finClasse = [&](uint32_t AEleve) {
    // The latest end among all the pupil's class memberships is kept, so the result holds even if
    // there are several rows; a pupil without a class gives 0.
    TDateTime fin = 0;
    auto& relations = Table<TXiRelationRessourceEleve>();
    for (uint32_t relation :
         relations.RelationsDEleveDeGenre(AEleve, TypeGenreRessource::Classe, 0, DateInfinie))
      fin = std::max(fin, relations.Donnees(relation).DateFin);
    return fin;
  };

  const std::string rapport = Verifier<TVerificateurEleve>();

  EXPECT_THAT(rapport, HasSubstr("La date de sortie de l'établissement de l'élève PARTI  "
                                 "(13/02/2026) est différente de celle de sortie de la dernière "
                                 "classe de l'élève (03/07/2026).\r\ndate de sortie de classe "
                                 "corrigée pour l'élève PARTI "));
  EXPECT_THAT(rapport, Not(HasSubstr("SORTI")));
  // Dates count in days, so with the next line this accepts an end on the exit day or the day
  // after: 13 or 14 February.
  EXPECT_LE(finClasse(parti), sortie + 1);
  EXPECT_GE(finClasse(parti), sortie);
  // An end that comes before the exit date must not be moved forward to it.
  EXPECT_EQ(finClasse(sorti), EncoderDate(2026, 2, 6));
  EXPECT_THAT(Verifier<TVerificateurEleve>(), Not(HasSubstr("date de sortie")));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// A pupil who left in February with a missed meal and a boarding absence in March: the check
// counts both, and the pupil service, given the exit date again, deletes them; a pupil whose
// absences all come before his exit date passes.
TEST_F(VerificationsElevesBase, AbsencesAfterTheExitDateAreCountedThenDeletedByThePupilService) {
  const TDateTime sortie = EncoderDate(2026, 2, 13);
  // Gives the pupil a missed meal on AAbsence and a boarding absence from three to four days
  // later. With 2 March this means the 2nd, then the 5th to the 6th; with 2 February the same days
  // of that month, all before the exit.
  const auto eleve = [&](const char* ANom, TDateTime AAbsence) {
    const uint32_t numero = EleveSorti(ANom, sortie);
    TypeAbsenceRepas repas = Table<TXiAbsenceRepas>().NouvelArticle();
    repas.Ident = ++FIdent;
    repas.NumeroEleve = numero;
    repas.DateRepas = AAbsence;
    Table<TXiAbsenceRepas>().TCustomXi::Creer(&repas);
    TypeAbsenceInternat internat = Table<TXiAbsenceInternat>().NouvelArticle();
    internat.Ident = ++FIdent;
    internat.NumeroEleve = numero;
    internat.DateDebut = AAbsence + 3;
    internat.DateFin = AAbsence + 4;
    Table<TXiAbsenceInternat>().TCustomXi::Creer(&internat);
    return numero;
  };
  const uint32_t absent = eleve("ABSENT", EncoderDate(2026, 3, 2));
  eleve("AVANT", EncoderDate(2026, 2, 2));
  // Adds up the rows of both tables from the day after the exit to the end of the year; an absence
  // on the exit day itself is not counted.
  const auto apres = [&](uint32_t AEleve) {
    return Table<TXiAbsenceRepas>()
               .AbsencesRepasDEleveEntreDates(AEleve, sortie + 1, FDerniere)
               .size() +
           Table<TXiAbsenceInternat>().AbsencesDEleveEntre(AEleve, sortie + 1, FDerniere).size();
  };
  // Checked before the run, since a count of 0 afterwards would prove nothing if the rows had not
  // been found here.
  ASSERT_EQ(apres(absent), 2u);

  const std::string rapport = Verifier<TVerificateurEleve>();

  // The 2 is the missed meal plus the boarding absence; the 0 is there because no lateness was
  // written.
  EXPECT_THAT(rapport, HasSubstr("L'élève ABSENT  a des absences (2) et retards (0) postérieurs à "
                                 "sa date de sortie de l'établissement (13/02/2026).\r\nLes "
                                 "absences et retards postérieurs à la date de sortie (13/02/2026) "
                                 "de l'élève ABSENT  ont été supprimés/clôturés"));
  EXPECT_THAT(rapport, Not(HasSubstr("AVANT")));
  EXPECT_EQ(apres(absent), 0u);
  EXPECT_THAT(Verifier<TVerificateurEleve>(), Not(HasSubstr("postérieurs")));
}

}  // namespace
}  // namespace calvane
