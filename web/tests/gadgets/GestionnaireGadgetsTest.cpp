/*
 * Plays the calls a homework gadget sends to the server and compares the XML answers. A test
 * publishes or hides the gadget tab in the base, builds a call whose fields are enciphered with
 * the installation's key, and passes it to Reponse; the answer is then compared from its root
 * element on. The answers cover the version check, the refusals and the availability of the
 * homework. The last case takes another path and checks the package names given by
 * NomFichierGadget.
 */
#include <gtest/gtest.h>

#include <map>

#include "http/cryptage/HttpCryptage.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/cryptage/CryptageInternet.h"
#include "web/gadgets/GestionnaireGadgets.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/WebEssai.h"

namespace calvane {
namespace {

const char* const KCle = "0123456789ABCDEF";

// A manager whose newest homework gadget is 1.3.0, over a base with one pupil whose space
// publishes the gadget tab.
class GestionnaireGadgetsTest : public ::testing::Test {
 protected:
  GestionnaireGadgetsTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    FEleve = FPersonnes.Eleve("ARNAUD");
    FRessources["ManifesteDefault"] = "<Manifeste><version>1.1.1</version></Manifeste>";
    FRessources["ListeFichiersInstallGadgets"] =
        "<Liste><Gadget><numero>Gadget_CahierDeTextes_Eleves</numero>"
        "<description>Cahier</description><espace>Eleve</espace></Gadget></Liste>";
    FRessources["Cahier"] = "<Gadget><Manifeste><version>1.3.0</version></Manifeste></Gadget>";
    TContexteInstallGadgets contexte;
    contexte.CleGadget = KCle;
    contexte.Cryptage = &FCryptage;
    // The map is looked up at call time, so a test can swap a resource after the manager is built;
    // find is used because operator[] would add an empty resource for an unknown name.
    contexte.LireRessource = [this](const std::string& ANom, std::string& AOctets) {
      auto trouve = FRessources.find(ANom);
      if (trouve == FRessources.end()) return false;
      AOctets = trouve->second;
      return true;
    };
    contexte.JournalAdmin = [](const std::string&, int, const std::string&) {};
    contexte.NotifieurMessagesServeur = [](const std::string&) {};
    FGadgets = Creer<TGestionnaireGadgets>(contexte, [this]() { return FBase.get(); });
  }

  // Creates the space row first, because the tab row carries its Ident as IdentPere. The space is
  // published either way; APublie bears on the tab alone.
  void PublierOngletGadget(bool APublie) {
    auto& publication = TableDeBase<TXiPublicationSurInternet>(*FBase);
    TypePublicationSurInternet espace;
    espace.Nom = "Espace";
    espace.Indice = 3;
    espace.Publie = true;
    TypePublicationSurInternet onglet;
    onglet.IdentPere = publication.Donnees(publication.Creer(espace)).Ident;
    onglet.Nom = "Onglet";
    onglet.Indice = 35;
    onglet.Publie = APublie;
    publication.Creer(onglet);
  }
  std::string Chiffre(const std::string& ATexte) {
    return THttpCryptage::EncrypterDonneesGadget(ATexte, KCle, FCryptage);
  }
  // The three donnee fields go in as given, so the caller enciphers them; a test can thus send a
  // text that does not decipher, or one made with another key.
  std::string Appel(const std::string& AVersion, const std::string& AGenre,
                    const std::string& AEspace, const std::string& AEleve) {
    return "<ParametresGadget><VersionGadget>" + AVersion + "</VersionGadget><donneeGenreGadget>" +
           AGenre + "</donneeGenreGadget><donneeGenreEspace>" + AEspace +
           "</donneeGenreEspace><donneeNumeroUtilisateur>" + AEleve +
           "</donneeNumeroUtilisateur></ParametresGadget>";
  }
  // The pupil is sent as the Ident of the row, not as the row number held in FEleve.
  std::string AppelEleve(const std::string& AVersion, uint32_t AGenre = 0) {
    return Appel(AVersion, Chiffre(std::to_string(AGenre)), Chiffre("3"),
                 Chiffre(std::to_string(TableDeBase<TXiEleve>(*FBase).IdentDeNumero(FEleve))));
  }
  // Drops what precedes the root and the trailing line breaks. Without a Racine element find gives
  // npos and substr throws, which fails the test.
  static std::string Corps(const std::string& ADocument) {
    const size_t debut = ADocument.find("<Racine");
    return ADocument.substr(debut, ADocument.find_last_not_of('\n') + 1 - debut);
  }

  // Declaration order matters: FPersonnes is built on *FBase, and FGadgets, declared after the
  // resources and the cipher its context refers to, is destroyed before them.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  std::map<std::string, std::string> FRessources;
  TCryptageInternetEspaces FCryptage;
  TRef<TGestionnaireGadgets> FGadgets;
  uint32_t FEleve = 0;
};

TEST_F(GestionnaireGadgetsTest, VersionDecidesBetweenUpdateAnnouncementAndPlainAnswer) {
  PublierOngletGadget(true);
  struct Cas {
    const char* Version;
    std::string Attendu;
  };
  // Against 1.3.0, the versions 1.2.0 and 0.9.9 are behind by the second and the first number,
  // which forces the update; an equal or higher version gets an empty root.
  const Cas cas[] = {
      {"1.2.0",
       "<Racine><Erreur G=\"1\">Nouvelle version disponible. &lt;br&gt;Vous devez mettre à jour "
       "votre gadget.</Erreur></Racine>"},
      {"0.9.9",
       "<Racine><Erreur G=\"1\">Nouvelle version disponible. &lt;br&gt;Vous devez mettre à jour "
       "votre gadget.</Erreur></Racine>"},
      {"1.3.0", "<Racine/>"},
      {"1.4.0", "<Racine/>"},
      // A version that does not read is taken for 0.0.0, never for the current one.
      {"1.3",
       "<Racine><Erreur G=\"1\">Nouvelle version disponible. &lt;br&gt;Vous devez mettre à "
       "jour votre gadget.</Erreur></Racine>"},
      {"",
       "<Racine><Erreur G=\"1\">Nouvelle version disponible. &lt;br&gt;Vous devez mettre à "
       "jour votre gadget.</Erreur></Racine>"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Version);
    EXPECT_EQ(Corps(FGadgets->Reponse(AppelEleve(c.Version))), c.Attendu);
  }
  // Now 1.2.0 faces 1.2.5: the first two numbers agree and just the third is behind, so the answer
  // is an Info and no longer an Erreur. The new declaration makes the manager take in the changed
  // resource.
  FRessources["Cahier"] = "<Gadget><Manifeste><version>1.2.5</version></Manifeste></Gadget>";
  FGadgets->Installations().DeclarationInstallGadgets();
  EXPECT_EQ(Corps(FGadgets->Reponse(AppelEleve("1.2.0"))),
            "<Racine><Info>mise à jour gadget disponible</Info></Racine>");
}

TEST_F(GestionnaireGadgetsTest, RefusedCallsTellWhatToDo) {
  PublierOngletGadget(true);
  const std::string reinstaller =
      "<Racine><Erreur G=\"2\">Vous devez réinstaller votre gadget.</Erreur></Racine>";
  const std::string indisponible =
      "<Racine><Erreur G=\"3\">Le cahier de textes est actuellement indisponible</Erreur></Racine>";
  struct Cas {
    const char* Nom;
    std::string Appel;
    std::string Attendu;
  };
  // Two families: a call that cannot be read or deciphered asks for a reinstallation (G=2), while
  // a readable call for something not served answers that the homework is unavailable (G=3).
  const Cas cas[] = {
      {"pupil that does not decipher", Appel("1.3.0", Chiffre("0"), Chiffre("3"), "abc"),
       reinstaller},
      {"key of another installation",
       Appel("1.3.0", Chiffre("0"), Chiffre("3"),
             THttpCryptage::EncrypterDonneesGadget("1", "FEDCBA9876543210", FCryptage)),
       reinstaller},
      {"not a document", "<ParametresGadget>", reinstaller},
      {"day gadget", AppelEleve("1.3.0", 1), indisponible},
      {"parents' space", Appel("1.3.0", Chiffre("0"), Chiffre("2"), Chiffre("1")), indisponible},
      {"no such pupil", Appel("1.3.0", Chiffre("0"), Chiffre("3"), Chiffre("999")), indisponible}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(Corps(FGadgets->Reponse(c.Appel)), c.Attendu);
  }
}

TEST_F(GestionnaireGadgetsTest, UnpublishedGadgetTabMakesTheHomeworkUnavailable) {
  PublierOngletGadget(false);
  EXPECT_EQ(Corps(FGadgets->Reponse(AppelEleve("1.3.0"))),
            "<Racine><Erreur G=\"3\">Le cahier de textes est actuellement "
            "indisponible</Erreur></Racine>");
}

TEST_F(GestionnaireGadgetsTest, PackageNamedAfterAPupilOfTheBaseOnly) {
  EXPECT_EQ(FGadgets->NomFichierGadget(FEleve, 3, 0), "Telechargements\\CahierDeTextes_ARNAUD");
  EXPECT_EQ(FGadgets->NomFichierGadget(FEleve, 3, 1), "Telechargements\\InfosDuJour_ARNAUD");
  // An unknown pupil (0 or 404) or an unknown kind (2) gives an empty name rather than an
  // exception.
  EXPECT_EQ(FGadgets->NomFichierGadget(0, 3, 0), "");
  EXPECT_EQ(FGadgets->NomFichierGadget(404, 3, 0), "");
  EXPECT_EQ(FGadgets->NomFichierGadget(FEleve, 3, 2), "");
}

}  // namespace
}  // namespace calvane
