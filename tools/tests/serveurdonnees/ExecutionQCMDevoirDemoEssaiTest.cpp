#include <gtest/gtest.h>

#include <boost/json/object.hpp>
#include <optional>
#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_QCMEditeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/NotesDemoEssai.h"
#include "tools/serveurdonnees/RefusSaisieDemoEssai.h"
#include "tools/tests/serveurdonnees/SaisiesDemoEssai.h"

namespace calvane {
namespace {

boost::json::object Ligne(uint32_t ANumero) {
  return boost::json::object{{"N", std::to_string(ANumero)}};
}
boost::json::object Jour(const char* ATexte) {
  return boost::json::object{{"_T", 7}, {"V", ATexte}};
}

// The teacher's maths service of 4A, its first term, and two quizzes: one of his, one of the
// publisher's library.
class ExecutionQCMDevoirDemo : public essai::TEssaiNotesMathsDemo {
 protected:
  void SetUp() override {
    TEssaiNotesMathsDemo::SetUp();
    if (HasFatalFailure()) return;
    // Made once on the kept base, found again by the cases after the first.
    auto& qcms = TableDeBase<TXiQCM>(*FBase);
    for (const uint32_t numero : qcms.ListeNumeros().Items()) {
      if (qcms.Donnees(numero).Libelle == "Fractions du devoir") FSien = numero;
      if (qcms.Donnees(numero).Libelle == "Fractions de l'éditeur") FEditeur = numero;
    }
    if (FSien != 0 && FEditeur != 0) return;
    TypeQCM qcm = qcms.NouvelArticle();
    // A run reads its quiz's row only: the content's file row need not be written.
    qcm.NumeroFichierExterne = TableDeBase<TXiFichierExterne>(*FBase).Creer(TypeFichierExterne{
        0, kGenreFichierContenuQCM, "qcm-devoir.xml", 0, TXiFichierExterne::ChecksumOctets("")});
    qcm.Libelle = "Fractions du devoir";
    qcm.GenreAuteur = qcm.GenreProprietaire = GPQ_Professeur;
    qcm.NumeroAuteur = qcm.NumeroProprietaire = FDupont;
    qcm.AutoriserLaNavigation = false;
    qcm.ModeDiffusionCorrige = FBQ_CorrigeApresQuestion;
    FSien = qcms.Creer(qcm);
    qcm.Libelle = "Fractions de l'éditeur";
    qcm.GenreProprietaire = GPQ_Editeur;
    auto& editeurs = TableDeBase<TXiQCMEditeur>(*FBase);
    qcm.NumeroProprietaire = editeurs.EditeurDeNom("Nathan");
    if (qcm.NumeroProprietaire == 0)
      qcm.NumeroProprietaire = editeurs.Creer(TypeQCMEditeur{0, "Nathan"});
    FEditeur = qcms.Creer(qcm);
  }

  // A new assessment of the service given with that quiz over those days, no grade entered.
  boost::json::object Saisie(uint32_t AQCM, const char* ADebut, const char* AFin) {
    return essai::SaisieEnClair(
        FDupont, KGenreEnseignant,
        {{"Service", Ligne(FService)},
         {"Periode", Ligne(FPeriode)},
         {"Date", Jour("04/01/2027")},
         {"ListeEleves", boost::json::array{}},
         {"ExecutionQCM", boost::json::object{{"QCM", Ligne(AQCM)},
                                              {"DateDebutPublication", Jour(ADebut)},
                                              {"DateFinPublication", Jour(AFin)}}}});
  }
  std::vector<uint32_t> Devoirs() { return TableDeBase<TXiDevoir>(*FBase).ListeNumeros().Items(); }

  uint32_t FSien = 0, FEditeur = 0;
};

// The run hangs on the new assessment, counts in its average, and takes the quiz's settings;
// the commands tell the clients the run with the assessment.
TEST_F(ExecutionQCMDevoirDemo, GivesHisQuizWithANewAssessment) {
  const std::vector<uint32_t> avant = Devoirs();
  const auto commandes = AppliquerNotesDemo(Saisie(FSien, "04/01/2027", "11/01/2027"));
  ASSERT_TRUE(commandes.has_value());
  const std::vector<uint32_t> apres = Devoirs();
  ASSERT_EQ(apres.size(), avant.size() + 1);
  const uint32_t devoir = apres.back();
  auto& executions = TableDeBase<TXiExecutionQCM>(*FBase);
  const uint32_t execution = executions.ExecutionDeDevoir(devoir);
  ASSERT_NE(execution, 0u);
  const TypeExecutionQCM& run = executions.Donnees(execution);
  EXPECT_EQ(run.NumeroQCM, FSien);
  EXPECT_EQ(run.ModeQuestionnaire, MQZ_NoteDevoir);
  EXPECT_EQ(run.DateDebutPublication, EncoderDate(2027, 1, 4));
  EXPECT_EQ(run.DateFinPublication, EncoderDate(2027, 1, 11));
  EXPECT_FALSE(run.AutoriserLaNavigation);
  EXPECT_EQ(run.ModeDiffusionCorrige, FBQ_CorrigeApresQuestion);
  EXPECT_EQ(run.NumeroRelationCDTElement, 0u);
}

// A run given again on the same assessment changes its days; the assessment keeps one run.
TEST_F(ExecutionQCMDevoirDemo, GivenAgainChangesTheRunsDays) {
  ASSERT_TRUE(AppliquerNotesDemo(Saisie(FSien, "04/01/2027", "11/01/2027")));
  const uint32_t devoir = Devoirs().back();
  boost::json::object saisie = Saisie(FSien, "05/01/2027", "20/01/2027");
  boost::json::object& donnees = saisie["donnees"].as_object();
  donnees.erase("Periode");
  donnees.erase("Date");
  donnees["Devoir"] = Ligne(devoir);
  ASSERT_TRUE(AppliquerNotesDemo(saisie));
  auto& executions = TableDeBase<TXiExecutionQCM>(*FBase);
  ASSERT_EQ(executions.ExecutionsDeDevoir(devoir).size(), 1u);
  const TypeExecutionQCM& run = executions.Donnees(executions.ExecutionDeDevoir(devoir));
  EXPECT_EQ(run.DateDebutPublication, EncoderDate(2027, 1, 5));
  EXPECT_EQ(run.DateFinPublication, EncoderDate(2027, 1, 20));
}

// What the data server refuses with its reason, and what does not read: nothing is made.
TEST_F(ExecutionQCMDevoirDemo, RefusesAndMakesNothing) {
  const struct {
    const char* Cas;
    bool AvecQCM;
    bool Sien;
    const char* Debut;
    const char* Fin;
    const char* Raison;
  } cas[] = {
      {"the publisher's quiz", true, false, "04/01/2027", "11/01/2027",
       "Ce QCM n'est pas l'un de vos QCM."},
      {"an end before the start", true, true, "11/01/2027", "04/01/2027",
       "La fin de la publication du QCM précède son début."},
      {"a day that does not read", true, true, "jeudi", "11/01/2027", nullptr},
      {"no quiz", false, true, "04/01/2027", "11/01/2027", nullptr},
  };
  for (const auto& un : cas) {
    SCOPED_TRACE(un.Cas);
    boost::json::object saisie = Saisie(un.Sien ? FSien : FEditeur, un.Debut, un.Fin);
    if (!un.AvecQCM) saisie["donnees"].as_object()["ExecutionQCM"].as_object().erase("QCM");
    const std::vector<uint32_t> avant = Devoirs();
    if (un.Raison) {
      try {
        AppliquerNotesDemo(saisie);
        ADD_FAILURE() << "not refused";
      } catch (const ERefusSaisieDemo& refus) {
        EXPECT_EQ(refus.Message(), un.Raison);
      }
    } else {
      EXPECT_FALSE(AppliquerNotesDemo(saisie).has_value());
    }
    EXPECT_EQ(Devoirs(), avant);
  }
}

}  // namespace
}  // namespace calvane
