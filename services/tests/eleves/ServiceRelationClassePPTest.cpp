// The classes' main teachers: their slots against the committed list; a class's set replaced
// whole, the teachers that are no rows reported and the others linked.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "services/eleves/ImplServiceMrv_RelationClassePP.h"
#include "services/tests/notation/SlotsInterfacesEssai.h"
#include "services/tests/structure/ClassesEssai.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

TEST(InterfaceRelationClassePP, SlotsMatchTheCommittedList) {
  const std::string attendu = essai::ListeSlotsCommise("eleves/InterfaceRelationClassePP.txt");
  // Stopping here keeps a list that could not be read from also showing up as a mismatch of every
  // slot.
  ASSERT_FALSE(attendu.empty()) << "committed list missing";
  EXPECT_EQ(essai::DecrireSlots({&IServiceRelationClassePP::Table()}), attendu);
}

class ServiceRelationClassePP : public essai::TClassesEssai {
 protected:
  ServiceRelationClassePP() {
    FPrincipaux = TServiceInvocable::CreerService<TServiceRelationClassePP>(FListe, *FImage.Ruz,
                                                                            *FEssai.FBase);
  }
  // Writes the row straight into the table and returns its number. The qualified call picks the
  // base class's Creer, which takes the row by address.
  uint32_t Professeur(const std::string& ANom) {
    auto& professeurs = FEssai.Table<TXiProfesseur>();
    TypeProfesseur professeur = professeurs.NouvelArticle();
    professeur.Ident = professeurs.NouvelIdent();
    professeur.Nom = ANom;
    return professeurs.TCustomXi::Creer(&professeur);
  }
  // Reads the links from the table itself, so the checks do not depend on the service under test.
  std::vector<uint32_t> ProfesseursDeClasse() {
    return FEssai.Table<TXiRelationClassePP>().ProfesseursPrincipauxDeClasse(FClasse);
  }
  TRef<TServiceRelationClassePP> FPrincipaux;
};

TEST_F(ServiceRelationClassePP, AClassesSetIsReplacedWholeAndUnknownTeachersReported) {
  const uint32_t martin = Professeur("MARTIN");
  const uint32_t durand = Professeur("DURAND");
  const uint32_t petit = Professeur("PETIT");
  // 4242 is the number of no teacher. It stands between two real ones so that DURAND is linked
  // only if the loop goes on after the failure.
  const TRef<IResultat> resultat = FPrincipaux->CreerTableauAvecProfesseurs(
      FClasse, {martin, 4242, durand}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_EQ(ArticlesEnErreurDeResultat(resultat), std::vector<uint32_t>{4242});
  EXPECT_EQ(ProfesseursDeClasse().size(), 2u);

  // The set goes from two teachers to PETIT alone: adding without removing would leave three.
  FPrincipaux->SubstituerPPxDeClasseAvecProfesseurs(FClasse, {petit});
  EXPECT_EQ(ProfesseursDeClasse(), std::vector<uint32_t>{petit});
  FPrincipaux->SupprimerPPxDeClasse(FClasse);
  EXPECT_TRUE(ProfesseursDeClasse().empty());
  // The continue option covers bad teachers in the array, not the class itself: an unknown class
  // raises even with a real teacher.
  EXPECT_THROW(FPrincipaux->CreerTableauAvecProfesseurs(4242, {martin}, OOT_ContinuerSiErreur),
               EExceptionArticleInexistant);
}

}  // namespace
}  // namespace calvane
