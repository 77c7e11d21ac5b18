// The teachers' verifier on a server-made base: names trimmed, individual numbers emptied and
// broken references mended through the base's own teacher service.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Statut.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/verificateurs/VerificateurMrv_Professeur.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;
using testing::Not;

class ProfesseursVerifiesBase : public essai::TSuppressionRessourcesBase {
 protected:
  TXiProfesseur& Professeurs() { return Table<TXiProfesseur>(); }
  uint32_t Professeur(const std::string& ANom, const std::string& APrenom) {
    TypeProfesseur ligne = Professeurs().NouvelArticle();
    ligne.Ident = ++FIdent;
    ligne.Nom = ANom;
    ligne.Prenom = APrenom;
    // A loaded base has its predefined status and authorisation; this one is made bare.
    ligne.NumeroStatut = FStatut;
    ligne.NumeroAutorisation = FAutorisation;
    return Professeurs().TCustomXi::Creer(&ligne);
  }
  template <class F>
  void Changer(uint32_t AProfesseur, F AChangement) {
    TypeProfesseur ligne = Professeurs().Donnees(AProfesseur);
    AChangement(ligne);
    Professeurs().TCustomXi::Modifier(AProfesseur, &ligne);
  }
  std::string Verifier() {
    TRef<IErreur> rapport;
    TVerificateurTableMrv::CorrigerUnitaire<TVerificateurProfesseur>(
        static_cast<TBaseXiMrv&>(*FBase), std::vector<std::unique_ptr<TVerificationUnitaire>>{},
        rapport);
    return Messages(rapport);
  }

  const uint32_t FStatut = Ligne<TXiStatut>();
  const uint32_t FAutorisation = Ligne<TXiAutorisationProfesseur>();
};

// A free trimmed key is written as it is; a taken one gets "_1" on both fields.
TEST_F(ProfesseursVerifiesBase, ATeachersNameIsTrimmedAndATakenOneGetsTheSuffixOnBothFields) {
  const uint32_t libre = Professeur(" LIBRE", "Jo");
  Professeur("PRIS", "Jo");
  const uint32_t pris = Professeur("PRIS", "Jo ");

  const std::string rapport = Verifier();

  EXPECT_THAT(rapport,
              HasSubstr(">" + std::to_string(libre) + "> Le nom ou prénom du professeur numéro " +
                        std::to_string(libre) +
                        " contient des espaces\r\nCorrection nom et prénom du professeur "
                        "numéro " +
                        std::to_string(libre) + "¤"));
  EXPECT_THAT(rapport, HasSubstr(">" + std::to_string(pris) + "> Le professeur numéro " +
                                 std::to_string(pris) +
                                 " existe déjà sans espace\r\nCorrection nom et prénom du "
                                 "professeur numéro " +
                                 std::to_string(pris) + "¤"));
  EXPECT_EQ(Professeurs().Donnees(libre).Nom, "LIBRE");
  EXPECT_EQ(Professeurs().Donnees(libre).Prenom, "Jo");
  EXPECT_EQ(Professeurs().Donnees(pris).Nom, "PRIS_1");
  EXPECT_EQ(Professeurs().Donnees(pris).Prenom, "Jo_1");
  EXPECT_THAT(rapport, Not(HasSubstr("Suppression")));
  EXPECT_EQ(Verifier(), "");
}

// An individual number that no mirror teacher of the base's establishments bears is emptied.
TEST_F(ProfesseursVerifiesBase, AnUnknownIndividualNumberIsEmptiedThroughTheService) {
  const uint32_t professeur = Professeur("DURAND", "Paul");
  Changer(professeur, [](TypeProfesseur& A) { A.NumeroIndividu = "12345"; });

  const std::string rapport = Verifier();

  const std::string numero = std::to_string(professeur);
  EXPECT_THAT(rapport,
              HasSubstr(">" + numero +
                        "> NumeroIndividu non vide et non connu dans la table des "
                        "professeurs STS numéro " +
                        numero + "\r\nCorrection NumeroIndividu pour  numéro " + numero + "¤"));
  EXPECT_EQ(Professeurs().Donnees(professeur).NumeroIndividu, "");
}

// The constraints and the own login of a teacher are made again by the teacher service, not
// cleared; each mend is reported with the table and the row.
TEST_F(ProfesseursVerifiesBase, BrokenConstraintsAndLoginAreMadeAgainByTheService) {
  const uint32_t professeur = Professeur("DURAND", "Paul");
  Changer(professeur, [](TypeProfesseur& A) {
    A.NumeroContraintes = 9000;
    A.NumeroAuthentifiant = 9001;
  });

  const std::string rapport = Verifier();

  const TypeProfesseur apres = Professeurs().Donnees(professeur);
  EXPECT_NE(apres.NumeroContraintes, 9000u);
  EXPECT_TRUE(Table<TXiContraintesProfesseur>().ArticleExiste(apres.NumeroContraintes));
  ASSERT_TRUE(Table<TXiAuthentifiant>().ArticleExiste(apres.NumeroAuthentifiant));
  EXPECT_EQ(Table<TXiAuthentifiant>().Donnees(apres.NumeroAuthentifiant).GenreAuthentifiant,
            GAut_Morvex);
  EXPECT_THAT(rapport, HasSubstr("Modification article effectuée (Table TXiProfesseur "
                                 "ArticleNumero " +
                                 std::to_string(professeur) + ")"));
  EXPECT_THAT(rapport, Not(HasSubstr("Modification article impossible")));
  EXPECT_THAT(Verifier(), Not(HasSubstr("Article numéro " + std::to_string(professeur))));
}

}  // namespace
}  // namespace calvane
