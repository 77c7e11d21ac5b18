// Sub-subjects: made from their subject once, deleted with the topmost service given on them.

#include <gtest/gtest.h>

#include "services/tests/enseignement/ServicesEnseignementEssai.h"
#include "services/tests/structure/EmplacementsEssai.h"

namespace calvane {
namespace {

// Checks that a sub-subject is made once per subject, that its deletion carries down to the
// services given on it, and that two service interfaces keep their slots. The fixture tests act
// through the service proxies and read the outcome straight from the tables of the same FEcole, so
// what they see is what was stored and not only what a call returned. GoogleTest builds a new
// fixture for each test, so rows made or deleted in one are not seen by the next. The slot test
// needs no school: it registers the services and compares their tables with the expected lists.
class SousMatiere : public testing::Test {
 protected:
  essai::TServicesEnseignementEssai FEcole;
  // Must stay declared after FEcole: members are initialised in declaration order and this
  // initialiser reads FEcole.FListe. Destruction runs the other way, so the proxy is released
  // before the school it came from.
  TRef<IServiceSousMatiere> FSousMatieres =
      FEcole.FListe.GetProxyParInterface<IServiceSousMatiere>();
};

// The identifier comes back through the second argument. The second call has to find the existing
// row and return its number rather than add a twin.
TEST_F(SousMatiere, MadeFromItsSubjectTwiceItIsTheSameSubSubject) {
  uint32_t premiere = 0;
  FSousMatieres->CreerDeMatiere(FEcole.FEssai.FFrancais, premiere);
  // Fatal, because the next line reads a row by this number and 0 stands for no row.
  ASSERT_NE(premiere, 0u);
  EXPECT_EQ(FEcole.Table<TXiSousMatiere>().Libelle(premiere), "Francais");
  // Starts at 0, so its equality with the non-zero premiere shows that the second call really
  // wrote it.
  uint32_t seconde = 0;
  FSousMatieres->CreerDeMatiere(FEcole.FEssai.FFrancais, seconde);
  EXPECT_EQ(seconde, premiere);
  // No subject bears the number 4242, and the refusal is an exception, not a 0 left in the
  // argument.
  EXPECT_THROW(FSousMatieres->CreerDeMatiere(4242, seconde), EExceptionArticleInexistant);
}

TEST_F(SousMatiere, ItsDeletionTakesTheTopmostServiceOfEachFamily) {
  // The last two arguments of Modele are the class and the group; the one that does not apply is
  // 0. Here the service is a group's, which is why its sub-service gets parts of its own.
  const uint32_t groupe = FEcole.Creer(
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FFrancais, FEcole.FEssai.FAutre, 0, FEcole.FG4));
  uint32_t sousService = 0;
  FEcole.FService->CreerSousService(groupe, FEcole.FEssai.FLecture, 256, true, false,
                                    FEcole.FEssai.FAutre, sousService);
  // Listed before the deletion, while the sub-service still exists to be asked. The vector keeps
  // the numbers so that each part can be looked up once the rows are gone.
  const std::vector<uint32_t> parts = FEcole.Table<TXiService>().ListerSousServices(sousService);
  ASSERT_EQ(parts.size(), 3u);
  // One call has to clear two separate families: the sub-service made above with its three parts,
  // and the service of FLecturePart3A, which FEssai supplies and this test did not create.
  FSousMatieres->Supprimer(FEcole.FEssai.FLecture);
  EXPECT_FALSE(FEcole.Table<TXiSousMatiere>().ArticleExiste(FEcole.FEssai.FLecture));
  EXPECT_FALSE(FEcole.Table<TXiService>().ArticleExiste(sousService));
  for (const uint32_t part : parts) EXPECT_FALSE(FEcole.Table<TXiService>().ArticleExiste(part));
  EXPECT_FALSE(FEcole.Table<TXiService>().ArticleExiste(FEcole.FEssai.FLecturePart3A));
  // The group service is given on the subject French and not on the deleted sub-subject, so the
  // deletion stops below it.
  EXPECT_TRUE(FEcole.Table<TXiService>().ArticleExiste(groupe));
}

TEST(ServiceMrvServiceTable, SlotsOfTheTeachingServiceAndSubSubjectServices) {
  // Registration comes before either table is read; as a plain TEST, this one has no fixture to do
  // it beforehand.
  EnregistrerServiceMrv_Service();
  essai::VerifierEmplacements(IServiceSousMatiere::Table(),
                              "{9C77A62F-FAA6-44A9-9E11-677820C8A3FC}",
                              {"CreerSurModele", "CreerDeMatiere", "Creer", "Modifier",
                               "ModifierLibelle", "Supprimer", "SupprimerTableau"});
  // The order is part of what is expected, so do not tidy it. Most array forms follow their single
  // form, but some stand apart: ModifierOrdreDansReleveTableau comes near the end, far from
  // ModifierOrdreDansReleve.
  essai::VerifierEmplacements(IServiceService::Table(), "{C5B01D2A-6A05-498D-AA4C-01BA86AD5454}",
                              {"Creer",
                               "CreerSousService",
                               "CreerServicePartieGroupePourClasse",
                               "CreerServicesPourLesCours",
                               "Modifier",
                               "ModifierStatutCoEnseignement",
                               "ModifierStatutCoEnseignementTableau",
                               "AffecterRattachement",
                               "ModifierSurMatiere",
                               "ModifierSurMatiereTableau",
                               "ModifierMatiere",
                               "ModifierMatiereTableau",
                               "ModifierGroupe",
                               "ModifierGroupeTableau",
                               "ModifierProfesseurResponsable",
                               "ModifierProfesseur",
                               "ModifierProfesseurTableau",
                               "ModifierLesProfesseurs",
                               "Parametrer",
                               "ParametrerTableau",
                               "ModifierOrdreDansReleve",
                               "ModifierOrdreRegroupement",
                               "ModifierOrdreRegroupementTableau",
                               "ModifierOrdreDansRegroupement",
                               "ModifierOrdreDansRegroupementTableau",
                               "ModifierVisibiliteDansReleve",
                               "ModifierVisibiliteDansReleveTableau",
                               "ModifierAfficherMoyenneRegroupement",
                               "ModifierAfficherMoyenneRegroupementTableau",
                               "ModifierAppreciationParSousService",
                               "ModifierAppreciationParSousServiceTableau",
                               "ModifierAttributFacultatif",
                               "ModifierVolumeHoraire",
                               "ReInitialiserVolumeHoraireDuTableau",
                               "ModifierCoefficientGeneral",
                               "ModifierCoefficientGeneralTableau",
                               "ModifierAfficherSurMatiere",
                               "ModifierAfficherSurMatiereTableau",
                               "ModifierAfficherSousMatiere",
                               "ModifierAfficherSousMatiereTableau",
                               "ModifierAfficherMoyenneSousMatiere",
                               "ModifierAfficherMoyenneSousMatiereTableau",
                               "ModifierAvecMoyenneMatiere",
                               "ModifierAvecMoyenneMatiereTableau",
                               "ModifierAfficherProfResponsable",
                               "ModifierAfficherProfResponsableTableau",
                               "ModifierAfficherProfSousMatiere",
                               "ModifierAfficherProfSousMatiereTableau",
                               "ModifierAfficherToutProfSurLigneResponsable",
                               "ModifierAfficherToutProfSurLigneResponsableTableau",
                               "ModifierAfficherMatiereProfSurMemeLigne",
                               "ModifierAfficherMatiereProfSurMemeLigneTableau",
                               "ModifierAfficherMatiereSousService",
                               "ModifierEstIssuDeCoEnseignement",
                               "ModifierEstIssuDeCoEnseignementTableau",
                               "ModifierEstPersonnalise",
                               "ModifierEstPersonnaliseTableau",
                               "AffecterCoefficientGeneral",
                               "ModifierFacultatifTableau",
                               "ModifierOrdreDansReleveTableau",
                               "ModifierParametrageParDefautDesNonPersonnalises",
                               "AppliquerParametrageReleveDeLaClasseAuTableauDeClasses",
                               "Supprimer",
                               "SupprimerTableau",
                               "InitialiserLesServicesSuiteALImportDesCours",
                               "FusionnerServiceEnGroupeDansGroupe",
                               "DupliquerContenuServiceNumeroDansServiceNumero",
                               "ModifierGroupeDeServiceEnGroupeNumero"});
}

}  // namespace
}  // namespace calvane
