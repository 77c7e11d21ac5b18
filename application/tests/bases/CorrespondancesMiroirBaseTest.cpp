// A teacher or a subject linked to several national-mirror rows of one establishment, on a
// server-made base: the entry points the repair patches call keep the first link of each
// establishment and delete the others through the base's link services.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/gep/TableMrv_ProfesseurGEP.h"
#include "schooldata/matieres/TableMrv_MatiereGEP.h"
#include "schooldata/matieres/TableMrv_RelationMatiereMatiereGEP.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurProfesseurGEP.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/verificateurs/VerificateurMrv_Matiere.h"
#include "storage/verificateurs/VerificateurMrv_Professeur.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;

// Builds teachers and subjects with several links to national-mirror rows, runs the matching
// repair and looks at which links survive. Rangee creates the rows, and the two linking helpers
// use it twice, first for the mirror row and then for the link that refers to it. Links are
// created in a chosen order because the repair keeps the first one of each establishment. The
// report filled by the repair is checked along with the tables.
class CorrespondancesMiroirBase : public essai::TSuppressionRessourcesBase {
 protected:
  // X, the table, is named by the caller, while F is deduced from the function passed. That
  // function runs after the identifier is set and before the row is stored, so it can rely on
  // FIdent being this row's number.
  template <class X, class F>
  uint32_t Rangee(F ARemplir) {
    auto article = Table<X>().NouvelArticle();
    article.Ident = ++FIdent;
    ARemplir(article);
    return Table<X>().TCustomXi::Creer(&article);
  }
  uint32_t Etablissement() {
    return Rangee<TXiEtablissementBase>([](TypeEtablissementBase& A) { A.Rang = Et_Secondaire; });
  }
  // Returns the number of the link, not of the mirror row, because the tests ask whether the link
  // still exists. Each call makes a new mirror row, so two calls for one establishment give two
  // distinct links.
  uint32_t LierProfesseur(uint32_t AProfesseur, uint32_t AEtablissement) {
    const uint32_t miroir = Rangee<TXiProfesseurGEP>([&](TypeProfesseurGEP& A) {
      A.NumeroEtablissementBase = AEtablissement;
      // Rangee has already advanced FIdent, so the text differs from row to row: with the counter
      // at 7 it is I7.
      A.NumeroIndividu = "I" + std::to_string(FIdent);
    });
    return Rangee<TXiRelationProfesseurProfesseurGEP>([&](TypeRelationProfesseurProfesseurGEP& A) {
      A.NumeroProfesseur = AProfesseur;
      A.NumeroProfesseurGEP = miroir;
    });
  }
  // Same scheme as LierProfesseur, for a subject: a fresh mirror row in the establishment, then
  // the link whose number is returned.
  uint32_t LierMatiere(uint32_t AMatiere, uint32_t AEtablissement) {
    const uint32_t miroir = Rangee<TXiMatiereGEP>([&](TypeMatiereGEP& A) {
      A.Code = "M" + std::to_string(FIdent);
      A.Matricule = A.Code;
      A.NumeroEtablissementBase = AEtablissement;
    });
    return Rangee<TXiRelationMatiereMatiereGEP>([&](TypeRelationMatiereMatiereGEP& A) {
      A.NumeroMatiere = AMatiere;
      A.NumeroMatiereGEP = miroir;
    });
  }
  // The verifiers take a TBaseXiMrv. The cast is not checked at run time, so it holds only as long
  // as FBase refers to an object of that type.
  TBaseXiMrv& Base() { return static_cast<TBaseXiMrv&>(*FBase); }
};

TEST_F(CorrespondancesMiroirBase, ATeachersSecondLinkInOneEstablishmentGoesAndOneElsewhereStays) {
  const uint32_t professeur = Rangee<TXiProfesseur>([](TypeProfesseur& A) {
    A.Nom = "DURAND";
    A.Prenom = "Paul";
  });
  const uint32_t un = Etablissement();
  const uint32_t autre = Etablissement();
  // Creation order decides the outcome: premier and second share an establishment, so premier
  // stays and second goes. The third link is alone in its establishment and must not be counted
  // with them.
  const uint32_t premier = LierProfesseur(professeur, un);
  const uint32_t second = LierProfesseur(professeur, un);
  const uint32_t ailleurs = LierProfesseur(professeur, autre);
  auto& liens = Table<TXiRelationProfesseurProfesseurGEP>();

  TRef<IErreur> rapport;
  TVerificateurProfesseur::VerifierDoublonsCorrespondanceProfesseurs(Base(), rapport);

  const std::string numero = std::to_string(professeur);
  // The text is searched for within the whole report, so other messages may surround it. The mark
  // after the last number closes the match: teacher 12 could not be mistaken for teacher 123.
  EXPECT_THAT(Messages(rapport),
              HasSubstr("Le professeur numéro " + numero +
                        " est en correspondance avec plusieurs professeurs STS pour un même "
                        "établissement\r\nSuppression des correspondances superflues du "
                        "professeur " +
                        numero + "¤"));
  EXPECT_TRUE(liens.ArticleExiste(premier));
  EXPECT_FALSE(liens.ArticleExiste(second));
  EXPECT_TRUE(liens.ArticleExiste(ailleurs));
  // A second run reports into a fresh reference, so the first run's message cannot be found again.
  // Its absence shows that the repair left nothing more to repair.
  TRef<IErreur> encore;
  TVerificateurProfesseur::VerifierDoublonsCorrespondanceProfesseurs(Base(), encore);
  EXPECT_THAT(Messages(encore), testing::Not(HasSubstr("plusieurs professeurs STS")));
}

TEST_F(CorrespondancesMiroirBase, ASubjectsSecondLinkInOneEstablishmentGoes) {
  const uint32_t matiere = Rangee<TXiMatiere>([](TypeMatiere& A) {
    A.Code = "MA";
    A.Libelle = "Maths";
  });
  const uint32_t un = Etablissement();
  const uint32_t premier = LierMatiere(matiere, un);
  const uint32_t second = LierMatiere(matiere, un);
  // The inner call creates a second establishment used by this link alone, so the link has no
  // duplicate there and must survive.
  const uint32_t ailleurs = LierMatiere(matiere, Etablissement());
  auto& liens = Table<TXiRelationMatiereMatiereGEP>();

  TRef<IErreur> rapport;
  TVerificateurMatiere::VerifierDoublonsCorrespondanceMatieres(Base(), rapport);

  // As for the teacher, the closing mark after the number ties the message to exactly this
  // subject.
  EXPECT_THAT(Messages(rapport), HasSubstr("Suppression des correspondances superflues de "
                                           "matière " +
                                           std::to_string(matiere) + "¤"));
  EXPECT_TRUE(liens.ArticleExiste(premier));
  EXPECT_FALSE(liens.ArticleExiste(second));
  EXPECT_TRUE(liens.ArticleExiste(ailleurs));
}

}  // namespace
}  // namespace calvane
