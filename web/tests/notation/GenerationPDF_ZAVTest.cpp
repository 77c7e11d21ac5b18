/*
 * Checks how a request for a printed timetable becomes parameters, how the manager turns those
 * parameters into a printable's options, and what the generated page then holds. The early tests
 * call Lire on JSON built from one valid set of options. The later ones fill the parameters
 * directly, let the manager register a printable in the shared report and inspect its options. The
 * last three also generate pages and read back the texts or drawing calls, which needs a target
 * set on the report first. Where such a test generates several times, it releases the pages and
 * deletes the old printable before each new run.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <cstdio>

#include "platform/images/ImageBitmap.h"
#include "printing/grille/scolaire/OptionsImprimableEmploiMrv.h"
#include "printing/grille/scolaire/RenduCoursMRV.h"
#include "printing/moteur/ImpressionExceptions.h"
#include "printing/tests/RapportEssai.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/impression/ImprimableEmploiMrv.h"
#include "web/notation/CvlGestionGenerationPDF_ZAV.h"
#include "web/tests/ical/IcalEssai.h"

namespace calvane {
namespace {

using R = TypeHttpRessource;

// The options are written last, so an "options" key inside AAutres would be replaced by AOptions.
boost::json::object Requete(boost::json::object AOptions, boost::json::object AAutres = {}) {
  boost::json::object requete = std::move(AAutres);
  requete["options"] = std::move(AOptions);
  return requete;
}

// A set that Lire accepts whole. The refusal cases remove or replace one key of it, so a refusal
// can only come from that key. The renvoi of 2 is read as impRenvoisApresPage.
boost::json::object OptionsValides() {
  return {{"portrait", true},
          {"taillePolice", 10},
          {"taillePoliceMin", 6},
          {"couleur", 1},
          {"renvoi", 2}};
}

// One teacher, one class with one pupil, and a course in weeks 1 to 52 linked to both the teacher
// and the class. Weeks outside that range therefore have nothing to print.
class GenerationPDF_ZAVTest : public testing::Test, public TBaseIcalEssai {
 protected:
  GenerationPDF_ZAVTest() {
    FDupont = Professeur("DUPONT", "Jean");
    FLea = Eleve("PETIT", "Léa");
    Inscrire(FLea, TypeGenreRessource::Classe, FClasseA);
    const uint32_t cours = CoursSemaines(0, 1, Semaines(1, 52));
    Lien(cours, TypeGenreRessource::Professeur, FDupont);
    Lien(cours, TypeGenreRessource::Classe, FClasseA);
  }
  // The destructor body runs before any member is destroyed, so the pages are released while both
  // FRapport and FCible still exist.
  ~GenerationPDF_ZAVTest() override { FRapport.LibererPages(); }

  // The printable the manager registered for the user over the resource and week.
  TOptionsImprimableEmploiMrv& Initialiser(R AUtilisateur, R AGenre, uint32_t ANumero,
                                           uint32_t ASemaine, double ATaille = 10,
                                           double ATailleMin = 6, int32_t ACouleur = 1) {
    // The fields are set directly, without Lire, so a test can pass values such as a colour of -1
    // straight to the manager.
    FParametres.NumeroRessource = ANumero;
    FParametres.GenreRessource = static_cast<uint8_t>(AGenre);
    FParametres.NumeroSemaine = ASemaine;
    FParametres.TaillePolice = ATaille;
    FParametres.TaillePoliceMin = ATailleMin;
    FParametres.Couleur = ACouleur;
    FParametres.Renvoi = TypeGestionRenvoisImp::impRenvoisSousBloc;
    // The manager is local and ends with this call. The options returned belong to the printable
    // registered in FRapport, so the reference holds until that printable is deleted.
    TGestionGenerationPDF_ZAV gestion(*FBase, FParametres, 1, static_cast<uint8_t>(AUtilisateur),
                                      FRapport);
    gestion.Initialiser();
    // The newest printable is the last one, which lets a test call Initialiser repeatedly without
    // emptying the report: after three calls, index 2 is read.
    auto* imprimable =
        dynamic_cast<TImprimableEmploiMrv*>(FRapport.Imprimable(FRapport.NombreImprimables() - 1));
    EXPECT_NE(imprimable, nullptr);
    return imprimable->OptionsEmploi();
  }

  TParametresGenerationPDF_ZAV FParametres;
  TRapport FRapport;
  // Takes FRapport by reference, so it must stay declared after it.
  essai::TCibleEssai FCible{FRapport};
  uint32_t FDupont = 0;
  uint32_t FLea = 0;
};

TEST_F(GenerationPDF_ZAVTest, ReadsTheRequestOrRefusesItWithTheKeysMessage) {
  struct Cas {
    const char* Nom;
    boost::json::object Requete;
    const char* Erreur;  // empty: read
  };
  auto sans = [](const char* ACle) {
    boost::json::object options = OptionsValides();
    options.erase(ACle);
    return options;
  };
  auto avec = [](const char* ACle, boost::json::value AValeur) {
    boost::json::object options = OptionsValides();
    options[ACle] = std::move(AValeur);
    return options;
  };
  // The footnote mode is accepted from 0 to 3 and refused on either side, including a value too
  // large for a signed 64-bit integer. A colour must be a number but may lie outside the known
  // list, since 7 is read. Both font sizes refuse zero.
  const Cas cas[] = {
      {"valide", Requete(OptionsValides()), ""},
      {"sans orientation", Requete(sans("portrait")), " Erreur orientation"},
      {"sans couleur", Requete(sans("couleur")), " Erreur couleur"},
      {"couleur en texte", Requete(avec("couleur", "1")), " Erreur couleur"},
      {"sans renvoi", Requete(sans("renvoi")), " Erreur renvoi"},
      {"renvoi 4", Requete(avec("renvoi", 4)), " Erreur renvoi"},
      {"renvoi -1", Requete(avec("renvoi", -1)), " Erreur renvoi"},
      {"renvoi immense", Requete(avec("renvoi", UINT64_MAX)), " Erreur renvoi"},
      {"renvoi 0", Requete(avec("renvoi", 0)), ""},
      {"renvoi 3", Requete(avec("renvoi", 3)), ""},
      {"couleur 7", Requete(avec("couleur", 7)), ""},
      {"taille nulle", Requete(avec("taillePolice", 0)), " Erreur TaillePolice"},
      {"taille minimale nulle", Requete(avec("taillePoliceMin", 0)), " Erreur TaillePoliceMin"},
  };
  const TXmlDonnee xml(*FBase);
  for (const Cas& c : cas) {
    // A new object for each case, so nothing read by one case can hide a key missing from the
    // next.
    TParametresGenerationPDF_ZAV parametres;
    try {
      parametres.Lire(xml, c.Requete);
      // Reached only when Lire did not throw, so a case that expects an error fails here. For
      // example, "renvoi 4" passes only through the catch, with the message
      // "TParametresGenerationPDF_ZAV Erreur renvoi".
      EXPECT_STREQ(c.Erreur, "") << c.Nom;
    } catch (const Exception& erreur) {
      EXPECT_EQ(erreur.Message(), std::string("TParametresGenerationPDF_ZAV") + c.Erreur) << c.Nom;
    }
  }
}

TEST_F(GenerationPDF_ZAVTest, MissingTopLevelKeysGiveNothingWithoutError) {
  TParametresGenerationPDF_ZAV parametres;
  // Values other than the defaults are put in first, so the checks prove that Lire resets a field
  // whose key is missing instead of leaving it: 9 must become 0.
  parametres.NumeroSemaine = 9;
  parametres.AvecCoursAnnule = true;
  parametres.Lire(TXmlDonnee(*FBase), Requete(OptionsValides()));
  EXPECT_EQ(parametres.NumeroSemaine, 0u);
  EXPECT_FALSE(parametres.AvecCoursAnnule);
  EXPECT_EQ(parametres.NumeroRessource, 0u);
  EXPECT_EQ(parametres.GenreRessource, static_cast<uint8_t>(R::HttpRessource_Aucune));
  EXPECT_EQ(parametres.Renvoi, TypeGestionRenvoisImp::impRenvoisApresPage);
  // A second read into the same object, now with the keys present, shows that the values above
  // came from their absence.
  parametres.Lire(TXmlDonnee(*FBase),
                  Requete(OptionsValides(), {{"numeroSemaine", 12}, {"avecCoursAnnules", true}}));
  EXPECT_EQ(parametres.NumeroSemaine, 12u);
  EXPECT_TRUE(parametres.AvecCoursAnnule);
}

TEST_F(GenerationPDF_ZAVTest, TheParametersOfAnotherKindAreRefused) {
  TParametresGenerationPDF autres;
  // The constructor itself throws, before Initialiser: it accepts the general parameter type in
  // its signature but requires the ZAV kind at run time.
  EXPECT_THROW(TGestionGenerationPDF_ZAV(*FBase, autres, 1, 3, FRapport), EInvalidCast);
}

TEST_F(GenerationPDF_ZAVTest, FontSizesDropTheirFractionAndColoursOutsideTheListColourNothing) {
  struct Cas {
    int32_t Couleur;
    TypeCouleurCoursImp Attendue;
  };
  // Only 1 and 2 select a colouring. Zero, values above the list and negative ones all end as
  // impCouleurSans. Each turn adds another printable to the report, and Initialiser returns the
  // newest.
  for (const Cas& cas :
       {Cas{0, impCouleurSans}, Cas{1, impCouleurFondMatiere}, Cas{2, impCouleurTexteMatiere},
        Cas{3, impCouleurSans}, Cas{7, impCouleurSans}, Cas{-1, impCouleurSans}}) {
    TOptionsImprimableEmploiMrv& options =
        Initialiser(R::HttpRessource_Enseignant, R::HttpRessource_Enseignant, FDupont, 2, 9.9, 6.5,
                    cas.Couleur);
    EXPECT_EQ(options.FCouleurCours, cas.Attendue) << cas.Couleur;
    // Fractions are cut, not rounded: 9.9 gives 9 and 6.5 gives 6.
    EXPECT_EQ(options.FPolice.FTailleSouhaitee, 9);
    EXPECT_EQ(options.FPolice.FTailleMin, 6);
  }
}

TEST_F(GenerationPDF_ZAVTest, OneGridOfTheWeekOnAPageTitledWithTheResource) {
  TOptionsImprimableEmploiMrv& options =
      Initialiser(R::HttpRessource_Enseignant, R::HttpRessource_Enseignant, FDupont, 2);
  EXPECT_TRUE(options.FEstZAVParSemaine);
  EXPECT_TRUE(options.FIgnorerGrillesVides);
  EXPECT_EQ(options.FNbGrillesMaxParPage, 1);
  // Together with the count of one below, this means the domain is exactly week 2.
  EXPECT_TRUE(options.FDomaineActif.Contient(2));
  EXPECT_EQ(options.FDomaineActif.NombreSemaines(), 1);
  EXPECT_EQ(options.FGestionRenvois, TypeGestionRenvoisImp::impRenvoisSousBloc);
  // The title has its own wanted size, 12 against the 10 asked for the text, but shares the
  // minimum of 6.
  EXPECT_EQ(options.FRenduTitre.FPolice.FTailleSouhaitee, 12);
  EXPECT_EQ(options.FRenduTitre.FPolice.FTailleMin, 6);
  // The date part is still a placeholder at this stage. It becomes real dates when the page is
  // generated.
  EXPECT_EQ(options.FOptionsTitre->FTexteTitre, "DUPONT Jean - <<Date (du ... au ...)>>");
  EXPECT_FALSE(options.FRenduGrille->FSeulementTranchesUtiles);
}

// A class part's week is printed as a class part's, titled with its name.
TEST_F(GenerationPDF_ZAVTest, AClassPartsWeekIsPrintedForThePart) {
  auto& parties = TableDeBase<TXiPartieDeClasse>(*FBase);
  TypePartieDeClasse partie = parties.NouvelArticle();
  partie.NumeroClasse = FClasseA;
  partie.Nom = "G1";
  const uint32_t g1 = parties.Creer(partie);
  TOptionsImprimableEmploiMrv& options =
      Initialiser(R::HttpRessource_Enseignant, R::HttpRessource_PartieDeClasse, g1, 2);
  EXPECT_EQ(options.FOptionsTitre->FTexteTitre, "G1 - <<Date (du ... au ...)>>");
}

TEST_F(GenerationPDF_ZAVTest, ATeachersOwnWeekNamesNoTeacherAndAClassesNamesThemWithAnInitial) {
  EXPECT_FALSE(Initialiser(R::HttpRessource_Enseignant, R::HttpRessource_Enseignant, FDupont, 2)
                   .RenduCoursMrv()
                   .FProfesseur.Actif);
  // Refers into the second printable's options, which stay in the report for the rest of the test.
  const TRenduCoursMRV& classe =
      Initialiser(R::HttpRessource_Enseignant, R::HttpRessource_Classe, FClasseA, 2)
          .RenduCoursMrv();
  EXPECT_TRUE(classe.FProfesseur.Actif);
  EXPECT_TRUE(TRenduCoursMRV::Contient(classe.FRenduProf, TRenduCoursMRV::impAffProfNom));
  EXPECT_TRUE(TRenduCoursMRV::Contient(classe.FRenduProf, TRenduCoursMRV::impAffProfPrenom));
  EXPECT_TRUE(TRenduCoursMRV::Contient(classe.FRenduProf, TRenduCoursMRV::impAffProfQueInitiale));
}

TEST_F(GenerationPDF_ZAVTest, MemosGoToParentsOnlyWhenPublishedAndNeverToTutors) {
  struct Cas {
    R Utilisateur;
    bool Publie;
    bool Memo;
    bool SaufRecouvrementPartiel;
  };
  // The order of the rows matters. Publie tells whether the row calls Publier, and nothing in the
  // loop undoes that call, so the parent and pupil rows must come before the tutor's. The tutor's
  // row shows that publishing is not enough for him.
  for (const Cas& cas : {Cas{R::HttpRessource_Responsable, false, false, true},
                         Cas{R::HttpRessource_Eleve, false, false, true},
                         Cas{R::HttpRessource_MaitreDeStage, true, false, true},
                         Cas{R::HttpRessource_Enseignant, false, true, false},
                         Cas{R::HttpRessource_Personnel, false, true, false}}) {
    if (cas.Publie) Publier(0, "PublierMemo");
    TOptionsImprimableEmploiMrv& options =
        Initialiser(cas.Utilisateur, R::HttpRessource_Eleve, FLea, 2);
    EXPECT_EQ(options.RenduCoursMrv().FMemo.Actif, cas.Memo) << static_cast<int>(cas.Utilisateur);
    EXPECT_EQ(options.FSaufRecouvrementPartiel, cas.SaufRecouvrementPartiel)
        << static_cast<int>(cas.Utilisateur);
  }
}

TEST_F(GenerationPDF_ZAVTest, TheWeekPrintsItsCourseAndAWeekOutsideTheYearPrintsNothing) {
  FRapport.SetCibleRapport(&FCible, TypeCibleRapport::impCibleImprimante);
  // Date, page number, footer and school are switched off, leaving the title and the grid as what
  // the test looks at.
  FRapport.Options().FAvecDate = FRapport.Options().FAvecPage = false;
  FRapport.Options().FAvecPied = FRapport.Options().FAvecEtablissement = false;
  Initialiser(R::HttpRessource_Enseignant, R::HttpRessource_Enseignant, FDupont, 2);
  FRapport.GenererPages();
  ASSERT_EQ(FRapport.NumeroDernierePage(), 1);
  const std::vector<std::string> textes = essai::TextesPage(FRapport, 1);
  EXPECT_NE(std::find(textes.begin(), textes.end(), "Mathématiques"), textes.end())
      << ::testing::PrintToString(textes);
  // The placeholder of the title is now resolved: week 2 runs from 8 to 12 September 2014. Only
  // the start is compared, so the text may continue after the dates.
  EXPECT_NE(std::find_if(textes.begin(), textes.end(),
                         [](const std::string& ATexte) {
                           return ATexte.starts_with("DUPONT Jean - du 08 au 12 septembre 2014");
                         }),
            textes.end())
      << ::testing::PrintToString(textes);
  // One number below the first week and one beyond the last. Deleting the printable must take it
  // out of the report, otherwise the previous week would still be there to print.
  for (const uint32_t semaine : {0u, 56u}) {
    FRapport.LibererPages();
    delete FRapport.Imprimable(0);
    Initialiser(R::HttpRessource_Enseignant, R::HttpRessource_Enseignant, FDupont, semaine);
    EXPECT_THROW(FRapport.GenererPages(), EExceptionImpressionAucuneDonnee) << semaine;
  }
}

TEST_F(GenerationPDF_ZAVTest, UnderItsTitleATeachersWeekNamesTheClassHeLeadsWhenAsked) {
  TableDeBase<TXiRelationClassePP>(*FBase).Creer(TypeRelationClassePP{0, FClasseA, FDupont});
  FRapport.SetCibleRapport(&FCible, TypeCibleRapport::impCibleImprimante);
  for (const bool demande : {false, true}) {
    FRapport.LibererPages();
    // The first turn has no printable yet, hence the test on the count.
    if (FRapport.NombreImprimables() > 0) delete FRapport.Imprimable(0);
    TOptionsImprimableEmploiMrv& options =
        Initialiser(R::HttpRessource_Enseignant, R::HttpRessource_Enseignant, FDupont, 2);
    // Changed after Initialiser but before GenererPages, so the page must follow the options as
    // they stand at generation.
    options.FInfosComplementaires.Infos = demande ? 1u : 0u;
    FRapport.GenererPages();
    const std::vector<std::string> textes = essai::TextesPage(FRapport, 1);
    EXPECT_EQ(std::count(textes.begin(), textes.end(), "Professeur principal de la classe 3A"),
              demande ? 1 : 0)
        << ::testing::PrintToString(textes);
  }
}

TEST_F(GenerationPDF_ZAVTest, TheSchoolsLogoHeadsTheTitleBlockWhenTheReportAsksForIt) {
  auto& entetes = TableDeBase<TXiEntete>(*FBase);
  TypeEnteteCP entete = entetes.NouvelArticle();
  entete.Libelle = "Logo seul";
  entete.AfficherLeLogo = true;
  // With the text off, the header block contributes only the image.
  entete.AfficherLeTexte = false;
  entete.TailleR = 126;
  entete.TailleB = 42;
  entete.Logo = TImageBitmap::DePixelsARGB(4, 4, std::vector<uint32_t>(16, 0xFF336699u),
                                           TypeFormatImage::Jpeg)
                    ->Enregistrer();
  const uint32_t numero = entetes.Creer(entete);
  FRapport.SetCibleRapport(&FCible, TypeCibleRapport::impCibleImprimante);
  for (const bool demande : {false, true}) {
    FRapport.LibererPages();
    if (FRapport.NombreImprimables() > 0) delete FRapport.Imprimable(0);
    FRapport.Options().FAvecLogo = demande;
    // Set in both turns, so FAvecLogo alone decides whether the logo is drawn.
    FRapport.Options().FLogoIdent = numero;
    Initialiser(R::HttpRessource_Enseignant, R::HttpRessource_Enseignant, FDupont, 2);
    FRapport.GenererPages();
    // The logo first, then the title below it.
    int32_t basLogo = -1;
    // -1 means not found yet. The loop keeps the first match of each kind and ignores later ones.
    int32_t hautTitre = -1;
    for (const std::string& appel : essai::JournalPage(FRapport, 1)) {
      int gauche = 0, haut = 0, droite = 0, bas = 0;
      // The journal line must yield all four numbers, of which the last is the bottom edge: "Jpeg
      // 10,20,136,62" would give 62.
      if (appel.starts_with("Jpeg ") && basLogo < 0 &&
          std::sscanf(appel.c_str(), "Jpeg %d,%d,%d,%d", &gauche, &haut, &droite, &bas) == 4)
        basLogo = bas;
      if (appel.find("DUPONT Jean") != std::string::npos && hautTitre < 0 &&
          std::sscanf(appel.c_str(), "Texte %d,%d", &gauche, &haut) == 2)
        hautTitre = haut;
    }
    ASSERT_GE(hautTitre, 0) << demande;
    if (!demande) {
      EXPECT_LT(basLogo, 0);
      continue;
    }
    ASSERT_GE(basLogo, 0);
    // Vertical positions grow downwards, so the title starts at or below the bottom of the logo.
    // Touching is allowed.
    EXPECT_GE(hautTitre, basLogo);
  }
}

}  // namespace
}  // namespace calvane
