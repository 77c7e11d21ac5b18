/*
 * Checks that a set of report options survives being written to a property set and read back, and
 * that a school year is put into words correctly. One options object writes itself with
 * EcrireProps, then a freshly built one reads with LireProps, so a value that differs from its
 * default can only have come through the set. The keys are the field names without their leading
 * F.
 */
#include <gtest/gtest.h>

#include "printing/livret/ImpCVL_CommunLivretScolaire.h"
#include "shared/proprietes/SauvegardeurProprietes.h"

namespace calvane {
namespace {

TEST(OptionsLivretScolaireTest, UnEnsembleVideGardeLesDefauts) {
  TOptionsLivretScolaire options;
  options.LireProps(TProprietes());
  EXPECT_TRUE(options.FAvecLogo);
  EXPECT_TRUE(options.FAvecSignatureProf);
  EXPECT_FALSE(options.FAvecAvisCE);
  EXPECT_TRUE(options.FAvecPageDeGarde);
  EXPECT_FALSE(options.FPageDeGardeSeule);
  EXPECT_TRUE(options.FSansCouleur);
  EXPECT_TRUE(options.FAvecPageDeGardePro);
  EXPECT_TRUE(options.FAvecServiceBulletinPro);
  EXPECT_TRUE(options.FLibelleEnteteFilierePro.empty());
}

TEST(OptionsLivretScolaireTest, LesOptionsPersisteesFontLAllerRetour) {
  TProprietes props;
  {
    TOptionsLivretScolaire options;
    options.FAvecLogo = false;
    options.FAvecAvisCE = true;
    options.FPageDeGardeSeulePro = true;
    options.FSansCouleur = false;
    options.FLibelleSignatureCE = "Le proviseur";
    options.FLibelleEnteteFilierePro = "Lycée professionnel";
    // Neither is persisted.
    options.FAvecMoyennesAnnuelles = false;
    options.FAvecAppreciationsParPeriode = false;
    options.EcrireProps(props);
  }
  EXPECT_TRUE(props.ProprieteExiste("AvecLogo"));
  EXPECT_TRUE(props.ProprieteExiste("LibelleEnteteFilierePro"));
  EXPECT_FALSE(props.ProprieteExiste("AvecMoyennesAnnuelles"));
  EXPECT_FALSE(props.ProprieteExiste("AvecAppreciationsParPeriode"));
  // A new object starts from the defaults. The two fields that were not written therefore read
  // true below, although the writer held false.
  TOptionsLivretScolaire relues;
  relues.LireProps(props);
  EXPECT_FALSE(relues.FAvecLogo);
  EXPECT_TRUE(relues.FAvecAvisCE);
  EXPECT_TRUE(relues.FPageDeGardeSeulePro);
  EXPECT_FALSE(relues.FSansCouleur);
  EXPECT_EQ(relues.FLibelleSignatureCE, "Le proviseur");
  EXPECT_EQ(relues.FLibelleEnteteFilierePro, "Lycée professionnel");
  EXPECT_TRUE(relues.FAvecMoyennesAnnuelles);
  EXPECT_TRUE(relues.FAvecAppreciationsParPeriode);
}

TEST(OptionsLivretScolaireTest, UneCleAbsenteGardeLaValeurEtUnTextePourUnBooleenEstRefuse) {
  TProprietes props;
  props.Ajouter("AvecRang", false);
  TOptionsLivretScolaire options;
  // The default is true, so still finding false after the read shows that an absent key leaves the
  // field alone and does not restore the default.
  options.FAvecLogo = false;
  options.LireProps(props);
  EXPECT_FALSE(options.FAvecRang);
  EXPECT_FALSE(options.FAvecLogo);
  TProprietes faux;
  faux.Ajouter("AvecLogo", std::string("oui"));
  // The key exists but holds a string where a boolean is expected; the read throws and does not
  // convert "oui".
  EXPECT_ANY_THROW(options.LireProps(faux));
}

TEST(ListeLivretScolaireTest, LAnneeScolaireSEcritSurUneOuDeuxAnneesCiviles) {
  const struct {
    int32_t Premiere;
    int32_t Derniere;
    // Moves the whole span back by one year: 2014 - 2015 becomes 2013 - 2014. Equal years collapse
    // to a single one.
    bool Precedente;
    const char* Attendu;
  } cas[] = {{2014, 2015, false, "2014 - 2015"},
             {2014, 2015, true, "2013 - 2014"},
             {2015, 2015, false, "2015"},
             {2015, 2015, true, "2014"}};
  for (const auto& un : cas)
    EXPECT_EQ(TListeLivretScolaire::ChaineAnneeScolaire(un.Premiere, un.Derniere, un.Precedente),
              un.Attendu)
        << un.Premiere << " " << un.Precedente;
}

}  // namespace
}  // namespace calvane
