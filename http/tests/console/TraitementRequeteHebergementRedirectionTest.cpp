/*
 * Checks the page that tells users of an old address where their space has moved, and the address
 * builder of the client installer. A fake data source is registered in the extension dictionary,
 * where the handler finds it. Obtenir then runs the handler on one request, and the test reads the
 * text or status left in the exchange. The path recognition and the installer address are tested
 * apart, without the dictionary.
 */
#include <gtest/gtest.h>

#include "foundation/objet/DictionnaireExtensions.h"
#include "http/console/TraitementRequeteHebergementRedirection.h"
#include "http/tests/EchangeEssai.h"
#include "platform/erreurs/Exception.h"

namespace calvane {
namespace {

// The names and colours carry the genre number in their text, so an expected string such as "nom1"
// or "#C1" shows which genre the handler passed on.
class TDonneesEssai : public TObjetInterfacable, public virtual IDonneesHebergementRedirection {
  CALVANE_INTERFACES(TObjetInterfacable, IDonneesHebergementRedirection)

 public:
  bool LireModele(std::string& ATexte) override {
    // The failure is raised before ATexte is touched, which stands for a source that breaks down,
    // as opposed to one that answers false because it has no template.
    if (Echec) throw Exception("base libérée");
    ATexte = Modele;
    return !Modele.empty();
  }
  std::string NomEspace(int32_t AGenre) override { return "nom" + std::to_string(AGenre); }
  std::string NomEtablissement() override { return "Lycée Test"; }
  std::array<std::string, 2> Couleurs(int32_t AGenre) override {
    return {"#C" + std::to_string(AGenre), "#F" + std::to_string(AGenre)};
  }
  std::string UrlPubliqueEspaces() override { return "https://ecole.test/calvane"; }

  // One placeholder for each value, separated by bars, so that a single string comparison checks
  // each substitution and its place.
  std::string Modele =
      "%TITRE%|%ESPACE%|%ETABLISSEMENT%|%URL%|%LIBELLEURL%|%COULEURCLAIRE%|%COULEURFONCE%";
  bool Echec = false;
};

struct CasChemin {
  const char* Chemin;
  int32_t Genre;
};

class GenreEspaceDuChemin : public ::testing::TestWithParam<CasChemin> {};

TEST_P(GenreEspaceDuChemin, RecognisesTheSpaceOfTheOldAddress) {
  EXPECT_EQ(TTraitementRequeteHebergementRedirection::GenreEspaceDuChemin(GetParam().Chemin),
            GetParam().Genre);
}

// The cases show that letter case is ignored, that "%2E" is read as a dot and a backslash as a
// slash, and that a path naming no space gives 0.
INSTANTIATE_TEST_SUITE_P(Cas, GenreEspaceDuChemin,
                         ::testing::Values(CasChemin{"/Professeur.html", 1},
                                           CasChemin{"/mobile.eleve.html", 6},
                                           CasChemin{"/viescolaire.html", 13},
                                           CasChemin{"/mobile%2Ehtml", 9},
                                           CasChemin{"\\parent.html", 2}, CasChemin{"/", 0},
                                           CasChemin{"/autre/page.html", 0}));

class HebergementRedirection : public ::testing::Test {
 protected:
  HebergementRedirection() : FDonnees(Creer<TDonneesEssai>()) {
    TSingletonDictionnaireExtensions::Ajouter<IDonneesHebergementRedirection>(FDonnees);
  }
  // The dictionary is shared by the process, so the entry is taken out again; otherwise a later
  // test would meet the data of this one.
  ~HebergementRedirection() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IDonneesHebergementRedirection::IID);
  }
  TRef<TEchangeConnexionHttp> Obtenir(const std::string& AChemin) {
    TRequeteEssai requete;
    requete.Cible = AChemin;
    TRef<TEchangeConnexionHttp> echange = EchangeEssai(requete);
    TTraitementRequeteHebergementRedirection traitement;
    traitement.VerifierEtComposerReponse(*echange);
    return echange;
  }
  // The same object as the one registered, so a test can change Modele or Echec after construction
  // and the handler sees it.
  TRef<TDonneesEssai> FDonnees;
};

TEST_F(HebergementRedirection, TheTeachersPageNamesTheTeachersSpace) {
  auto echange = Obtenir("/Professeur.html");
  EXPECT_EQ(echange->GetTexteReponse(),
            "L'adresse de connexion à l'Espace Professeurs a été modifiée|nom1|Lycée Test|"
            "https://ecole.test/calvane/professeur.html|Accéder à l'Espace Professeurs|#C1|#F1");
}

TEST_F(HebergementRedirection, ThePathNamingNoSpaceLinksToTheCommonPage) {
  auto echange = Obtenir("/inconnu");
  EXPECT_EQ(echange->GetTexteReponse(),
            "L'adresse de connexion à la page commune a été modifiée|nom0|Lycée Test|"
            "https://ecole.test/calvane/|Accéder à la page commune|#C0|#F0");
}

TEST_F(HebergementRedirection, AMissingTemplateOrAFailureIsAnswered404) {
  FDonnees->Modele.clear();
  EXPECT_EQ(Obtenir("/")->GetStatut(), 404);
  // The template is filled again so that only the exception can explain the second 404.
  FDonnees->Modele = "x";
  FDonnees->Echec = true;
  EXPECT_EQ(Obtenir("/")->GetStatut(), 404);
}

TEST(UrlInstallClient, BuildsTheInstallerAddressOfTheVersion) {
  const std::string url = GetUrlInstallClient(3, {2014, 0, 1, 5}, "https://telechargement.test");
  // The file name joins the version as 2014, 0, 01 and 05: the last two numbers take two digits,
  // the second does not.
  EXPECT_EQ(url, "https://telechargement.test/cv/v2014.0/exe/Install_CVNclient_FR201400105.exe");
  // The folder stays "v2015.0" although the second version number is 1; only the file name carries
  // that 1, in 2015 1 12 03.
  EXPECT_EQ(GetUrlInstallClient(2, {2015, 1, 12, 3}, "B"),
            "B/zav/v2015.0/exe/Install_ZAVclient_FR201511203.exe");
  // Number 1 has neither folder nor file prefix, hence the two slashes in a row and the bare
  // version as file name.
  EXPECT_EQ(GetUrlInstallClient(1, {2014, 0, 1, 5}, "B"), "B//v2014.0/exe/201400105.exe");
  EXPECT_EQ(FormaterAvecVersion("version %s", {2014, 0, 1, 5}), "version 2014.0.1.5");
}

}  // namespace
}  // namespace calvane
