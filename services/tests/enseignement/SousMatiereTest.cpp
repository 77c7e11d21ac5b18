// Sub-subjects: made from their subject once, deleted with the topmost service given on them.

#include <gtest/gtest.h>

#include "services/tests/enseignement/ServicesEnseignementEssai.h"
#include "services/tests/structure/EmplacementsEssai.h"

namespace calvane {
namespace {

class SousMatiere : public testing::Test {
 protected:
  essai::TServicesEnseignementEssai F;
  TRef<IServiceSousMatiere> FSousMatieres = F.FListe.GetProxyParInterface<IServiceSousMatiere>();
};

TEST_F(SousMatiere, MadeFromItsSubjectTwiceItIsTheSameSubSubject) {
  uint32_t premiere = 0;
  FSousMatieres->CreerDeMatiere(F.FEssai.FFrancais, premiere);
  ASSERT_NE(premiere, 0u);
  EXPECT_EQ(F.Table<TXiSousMatiere>().Libelle(premiere), "Francais");
  uint32_t seconde = 0;
  FSousMatieres->CreerDeMatiere(F.FEssai.FFrancais, seconde);
  EXPECT_EQ(seconde, premiere);
  EXPECT_THROW(FSousMatieres->CreerDeMatiere(4242, seconde), EExceptionArticleInexistant);
}

TEST_F(SousMatiere, ItsDeletionTakesTheTopmostServiceOfEachFamily) {
  const uint32_t groupe =
      F.Creer(F.Modele(GS_Matiere, F.FEssai.FFrancais, F.FEssai.FAutre, 0, F.FG4));
  uint32_t sousService = 0;
  F.FService->CreerSousService(groupe, F.FEssai.FLecture, 256, true, false, F.FEssai.FAutre,
                               sousService);
  const std::vector<uint32_t> parts = F.Table<TXiService>().ListerSousServices(sousService);
  ASSERT_EQ(parts.size(), 3u);
  FSousMatieres->Supprimer(F.FEssai.FLecture);
  EXPECT_FALSE(F.Table<TXiSousMatiere>().ArticleExiste(F.FEssai.FLecture));
  EXPECT_FALSE(F.Table<TXiService>().ArticleExiste(sousService));
  for (const uint32_t part : parts) EXPECT_FALSE(F.Table<TXiService>().ArticleExiste(part));
  EXPECT_FALSE(F.Table<TXiService>().ArticleExiste(F.FEssai.FLecturePart3A));
  EXPECT_TRUE(F.Table<TXiService>().ArticleExiste(groupe));
}

TEST(ServiceMrvServiceTable, SlotsOfTheTeachingServiceAndSubSubjectServices) {
  EnregistrerServiceMrv_Service();
  essai::VerifierEmplacements(IServiceSousMatiere::Table(),
                              "{9C77A62F-FAA6-44A9-9E11-677820C8A3FC}",
                              {"CreerSurModele", "CreerDeMatiere", "Creer", "Modifier",
                               "ModifierLibelle", "Supprimer", "SupprimerTableau"});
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
