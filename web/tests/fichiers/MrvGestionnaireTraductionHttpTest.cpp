/*
 * Compares the translation pages of the spaces with what the catalogue is expected to hold. Most
 * tests build a page for one space and a chosen set of scripts, split it back into keys and texts,
 * then count, compare or scan those lines. The space and the scripts decide together which groups
 * are written, so the tests vary one and then the other. Others go straight to the catalogue's
 * groups to check the names and identifiers of the resource texts, or use the real class with a
 * declaration to see the constants placed before the texts.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/calcul/Mathematique.h"
#include "http/espaces/Type_GenreEspace.h"
#include "platform/texte/Casse.h"
#include "web/fichiers/GestionnaireTraductionHttp.h"
#include "web/fichiers/GroupeTraductions.h"
#include "web/fichiers/MrvTraductionsCahierDeTexteQCM.h"
#include "web/fichiers/MrvTraductionsComptesPlanning.h"
#include "web/fichiers/MrvTraductionsGenerales.h"
#include "web/fichiers/MrvTraductionsNotation.h"
#include "web/fichiers/MrvTraductionsVieScolaire.h"
#include "web/tests/fichiers/FichiersInternetEssai.h"

namespace calvane {
namespace {

// The spaces' texts for a set of scripts given by the test instead of a declaration.
class TTraductionsEspacesEssai : public TMrvGestionnaireTraductionHttp {
 public:
  // No declaration is needed, because the RemplirPage below takes the place of the base's and
  // passes on Scripts.
  TTraductionsEspacesEssai() : TMrvGestionnaireTraductionHttp(nullptr) {}
  // Read while the page is built, so it has to be filled before GetPage is called.
  std::set<std::string> Scripts;

 protected:
  void RemplirPage(uint32_t AGenreEspace) override {
    AjouterTraductionsEspace(AGenreEspace, Scripts);
  }
};

// Texte keeps the escapes of the page: a quote in the wording is still a backslash and a quote
// here, which is why the expected texts below are written that way.
struct TLigne {
  std::string Cle;
  std::string Texte;
};

// The lines of a page as (key, text), the text as written between its quotes.
std::vector<TLigne> Lignes(const std::string& APage) {
  std::vector<TLigne> lignes;
  const std::string debut = "GTraductions.add(\"";
  for (size_t position = APage.find(debut); position != std::string::npos;
       position = APage.find(debut, position + 1)) {
    // Traced on GTraductions.add("k", "simple"); with position 0: the opening part is 18
    // characters long, so the key starts at 18 and finCle is 19. The four characters of the
    // separator put the text at 23 and finLigne at 29, and 29 - 19 - 4 gives the six letters of
    // simple.
    size_t finCle = APage.find("\", \"", position);
    // A real CR LF stands only at the end of a line, as those inside a text were replaced when it
    // was written. Searching from finCle also works for an empty text, whose length comes out as
    // 0. The line has to be complete, for neither search result is checked.
    size_t finLigne = APage.find("\");\r\n", finCle);
    lignes.push_back({APage.substr(position + debut.size(), finCle - position - debut.size()),
                      APage.substr(finCle + 4, finLigne - finCle - 4)});
  }
  return lignes;
}

// Gives the texts in page order and an empty vector for an unknown key. Comparing the result with
// a vector of one element therefore checks both the wording and that the key is written once.
std::vector<std::string> Textes(const std::vector<TLigne>& ALignes, const std::string& ACle) {
  std::vector<std::string> textes;
  for (const TLigne& ligne : ALignes)
    if (ligne.Cle == ACle) textes.push_back(ligne.Texte);
  return textes;
}

// The prefixes are given with their final dot, which keeps neighbours apart: "Absence." does not
// count the keys of "AbsenceVS.". A key under a nested prefix counts for the outer one as well.
size_t NombreAvecPrefixe(const std::vector<TLigne>& ALignes, const std::string& APrefixe) {
  size_t nombre = 0;
  for (const TLigne& ligne : ALignes) nombre += ligne.Cle.starts_with(APrefixe) ? 1 : 0;
  return nombre;
}

// Uses a new object at each call, so no cached page from another set of scripts can come back.
std::vector<TLigne> LignesEspace(uint32_t AGenreEspace, const std::set<std::string>& AScripts) {
  TTraductionsEspacesEssai traductions;
  traductions.Scripts = AScripts;
  return Lignes(traductions.GetPage(AGenreEspace));
}

// Every script that a group of the catalogue waits for, and two of the common groups'.
const std::set<std::string> KTousLesScripts = {"InterfacePageAgenda",
                                               "ObjetFenetre_SaisieAgenda",
                                               "PageOrientations",
                                               "InterfacePageSaisieCarnetCorrespondance",
                                               "InterfacePageRecapitulatifAbsenceEleve",
                                               "PageInformationsMedicales",
                                               "InterfacePageManuelsEleves",
                                               "InterfaceRencontreIndisponibilites",
                                               "InterfaceCreneauxLibres",
                                               "InterfaceSelectionRessourceCours",
                                               "ObjetFenetre_ChoixEleveGAEV",
                                               "ObjetFenetre_ChoixDateEleveGAEV",
                                               "InterfacePageCompte",
                                               "ObjetFenetre_InstallCalvane",
                                               "ObjetListe",
                                               "ObjetMessage"};

// The pages of the fourteen spaces, each with the scripts of its row: their line counts were
// computed apart from this code, from the catalogue's entries and conditions; their CRC-32s
// keep the pages as the catalogue's wording writes them.
TEST(MrvGestionnaireTraductionHttpTest, PageDeChaqueEspaceConformeAuCatalogue) {
  // A space without an entry here is built with no script at all. Names such as
  // ValidationMotDePasse are those of the script files, without folder or extension.
  const std::map<uint32_t, std::set<std::string>> scripts = {
      {Espace_Professeur, KTousLesScripts},
      {Espace_Parent,
       {"InterfacePageCompteEnfants", "InterfacePageAgenda", "PageInformationsMedicales",
        "InterfaceRencontreIndisponibilites"}},
      {Espace_Eleve, {"ValidationMotDePasse", "InterfacePageManuelsEleves"}},
      {Espace_Entreprise, {"InterfaceCreneauxLibres"}},
      {Espace_Academie, {"ObjetFenetre_SaisieAgenda"}},
      {Mobile_Parent, {"InterfaceRencontreRecapitulatif"}},
      {Mobile_Professeur, KTousLesScripts},
      {Administration_Inutilise, {"ObjetFenetre_InstallCalvane"}},
      {Espace_Etablissement, KTousLesScripts},
  };
  // The pages without extra groups have 1628 lines, and rows 0, 6, 9, 11 and 12 share both count
  // and CRC. Scripts add to that: the 17 lines of Fenetre_SaisieAgenda make 1645, the 7 of
  // InstallCalvane make 1635. A group gained or lost moves the count, while a changed word or
  // order moves only the CRC, so a wording changed on purpose needs new CRCs here.
  struct Cas {
    uint32_t Espace;
    size_t Lignes;
    uint32_t CRC32;
  } const cas[] = {
      {0, 1628, 2450745582u},  {1, 2036, 438300067u},   {2, 1692, 1994797207u},
      {3, 1698, 2908978310u},  {4, 1665, 437746340u},   {5, 1645, 3734330742u},
      {6, 1628, 2450745582u},  {7, 1660, 1918447809u},  {8, 1911, 3621217065u},
      {9, 1628, 2450745582u},  {10, 1635, 2073644852u}, {11, 1628, 2450745582u},
      {12, 1628, 2450745582u}, {13, 1985, 1428931069u},
  };
  // Both checks go on after a failure, so one run shows each space that differs.
  for (const Cas& c : cas) {
    TTraductionsEspacesEssai traductions;
    if (auto trouve = scripts.find(c.Espace); trouve != scripts.end())
      traductions.Scripts = trouve->second;
    std::string page = traductions.GetPage(c.Espace);
    EXPECT_EQ(Lignes(page).size(), c.Lignes) << "espace " << c.Espace;
    EXPECT_EQ(TMethodesMathematique::Crc32(page), c.CRC32) << "espace " << c.Espace;
  }
}

// Every text a space's page writes, with every script that waits for a group, has its wording:
// the client shows none of them empty. Left empty on purpose: the tabs' lists hold one slot per
// tab kind, empty for the kinds without a label of their own (retired or grouping kinds) and,
// for printing, for every tab that prints under its label; and the quiz's "no correction" is
// written by its bold form, the plain one adding nothing.
TEST(MrvGestionnaireTraductionHttpTest, AucunTexteVideDansLesPagesDesEspaces) {
  const std::set<std::string> videsVoulus = {"Onglet.Libelle", "Onglet.LibelleImpression",
                                             "ExecutionQCM.corrige.aucun"};
  // The bound is included: Espace_Etablissement is a served space too and has groups that the
  // others lack.
  for (uint32_t espace = 0; espace <= Espace_Etablissement; ++espace) {
    // The keys are gathered into one string, so that a failure names all the empty texts of the
    // space at once.
    std::string vides;
    for (const TLigne& ligne : LignesEspace(espace, KTousLesScripts))
      if (ligne.Texte.empty() && !videsVoulus.contains(ligne.Cle)) vides += " " + ligne.Cle;
    EXPECT_EQ(vides, "") << "espace " << espace;
  }
}

// The Part's count of entries of each group (sums where the prefixes of groups nest).
TEST(MrvGestionnaireTraductionHttpTest, NombreDEntreesDesGroupes) {
  std::vector<TLigne> lignes = LignesEspace(Espace_Professeur, KTousLesScripts);
  // A sum stands where a longer prefix of the table lies inside a shorter one: "Onglet." counts
  // its own 197 lines and the 15 of "Onglet.Affichage.". Of those 197, the two lists of tab labels
  // take 98 each, which leaves one. Adding an entry to a group means changing its number here, and
  // the line counts of the pages that write it.
  struct Cas {
    const char* Prefixe;
    size_t Nombre;
  } const cas[] = {
      {"Onglet.", 197 + 15},
      {"Onglet.Affichage.", 15},
      {"WAI.", 9},
      {"ModeExclusif.", 5},
      {"Numerotation.", 3},
      {"Navigation.", 27},
      {"Commande.", 24},
      {"connexion.", 30 + 3},
      {"accueil.", 44},
      {"actualites.", 5},
      {"Vcl.", 1},
      {"competences.", 62},
      {"stage.", 36},
      {"iCal.", 12},
      {"Fenetre_Date.", 4},
      {"ficheScolaire.", 32},
      {"dossierVieScolaire.", 28 + 12},
      {"dossierVieScolaire.fenetre.", 12},
      {"selecteurPJ.", 6},
      {"fenetrePJ.", 18},
      {"fenetreCorrespondance.", 8},
      {"fenetrePunition.", 11},
      {"fenetreSaisiePunition.", 11},
      {"fenetreRecupIdMDP.", 17},
      {"BulletinEtReleve.", 5},
      {"resultatsClasses.", 24},
      {"fenetreEnvoiEmail.", 21},
      {"entreprise.", 22},
      {"infosperso.", 31},
      {"progression.", 73},
      {"CahierDeTexte.", 63 + 17},
      {"FicheBrevet.", 11},
      {"Appreciations.", 6},
      {"AppreciationsBrevetParDiscipline.", 5},
      {"ZAV.", 13},
      {"Absence.", 63},
      {"AbsenceVS.", 200},
      {"SuivisAR.", 0},
      {"FicheEleve.", 24},
      {"ConseilClasse.", 8},
      {"Notes.", 12},
      {"FicheService.", 20},
      {"GrilleCalendrier.", 2},
      {"EquipePedagogique.", 7},
      {"Agenda.", 8},
      {"Fenetre_SaisieAgenda.", 17},
      {"Orientation.", 37},
      {"CarnetCorrespondance.", 11},
      {"RecapAbsenceEleve.", 8},
      {"InfosMedicales.", 13},
      {"Manuels.", 50},
      {"FenetreNathan.", 10},
      {"FenetreDevoir.", 59},
      {"SaisieQCM.", 36},
      {"ExecutionQCM.", 55},
      {"FenetreParamExecutionQCM.", 21},
      {"QCM_Divers.", 75},
      {"ReleveDeNotes.", 3},
      {"TypeNote.", 10},
      {"PageCompte.", 36},
      {"PageRemplacement.", 9},
      {"Rencontres.", 32},
      {"CreneauxLibres.", 24},
      {"SaisieCours.", 13},
      {"diagnostic.", 25},
      {"ChoixEleveGAEV.", 16},
      {"ChoixDateEleveGAEV.", 6},
      {"SaisieMotDePasse.", 10},
      {"InstallCalvane.", 7},
  };
  for (const Cas& c : cas) EXPECT_EQ(NombreAvecPrefixe(lignes, c.Prefixe), c.Nombre) << c.Prefixe;
  // SuivisAR has no line in the teachers' page, even with every script, but 25 here without one:
  // the space decides for this group.
  std::vector<TLigne> vieScolaire = LignesEspace(Espace_Etablissement, {});
  EXPECT_EQ(NombreAvecPrefixe(vieScolaire, "SuivisAR."), 25u);
  EXPECT_EQ(NombreAvecPrefixe(vieScolaire, "FicheEleve."), 24u);
  // Two lines fewer than the teachers' 28, whose list of titles has two columns more.
  EXPECT_EQ(NombreAvecPrefixe(vieScolaire, "dossierVieScolaire."), 26u + 12u);
}

// The lists are read by position, so the number of slots and the place of each label matter as
// much as the wording. A slot removed or inserted would shift the labels after it.
TEST(MrvGestionnaireTraductionHttpTest, OngletsListent98LibellesParEspace) {
  for (uint32_t espace : {Espace_Commun, Espace_Professeur, Mobile_Professeur}) {
    std::vector<TLigne> lignes = LignesEspace(espace, {});
    std::vector<std::string> libelles = Textes(lignes, "Onglet.Libelle");
    // Has to stop the test on failure, because slots up to 97 are read below.
    ASSERT_EQ(libelles.size(), 98u);
    EXPECT_EQ(Textes(lignes, "Onglet.LibelleImpression").size(), 98u);
    EXPECT_EQ(libelles[0], "");
    // Slot 16 depends on the space: only Espace_Professeur of the three has its own label, and
    // Mobile_Professeur shows the common one.
    EXPECT_EQ(libelles[16], espace == Espace_Professeur ? "Personnel" : "Emploi du temps");
    EXPECT_EQ(libelles[97], "Professeurs");
  }
}

TEST(MrvGestionnaireTraductionHttpTest, GroupesSelonLEspace) {
  // The mobile page is given every script, so a group it lacks below is held back by the space and
  // not by a missing script.
  std::vector<TLigne> mobile = LignesEspace(Mobile_Professeur, KTousLesScripts);
  std::vector<TLigne> professeur = LignesEspace(Espace_Professeur, KTousLesScripts);
  std::vector<TLigne> parent = LignesEspace(Espace_Parent, {});
  std::vector<TLigne> entreprise = LignesEspace(Espace_Entreprise, {});
  for (const char* prefixe : {"progression.", "diagnostic.", "FicheEleve.", "SuivisAR."})
    EXPECT_EQ(NombreAvecPrefixe(mobile, prefixe), 0u) << prefixe;
  EXPECT_TRUE(Textes(mobile, "Commande.Manuel.Actif").empty());
  // Not every group of the course pages is held back: the diagnostic is left out on mobile but the
  // course entry stays.
  EXPECT_EQ(NombreAvecPrefixe(mobile, "SaisieCours."), 13u);

  EXPECT_EQ(Textes(professeur, "Commande.Manuel.Actif"),
            std::vector<std::string>{"Télécharger le guide de l'Espace Professeurs"});
  EXPECT_EQ(Textes(parent, "Commande.Manuel.Actif"),
            std::vector<std::string>{"Télécharger le guide de l'Espace Parents"});
  const std::vector<std::string> titres = {"Événement", "Date", "Demandeur / Resp. adm.",
                                           "Interlocuteur", "Complément d'information"};
  std::vector<std::string> titresProfesseur = titres;
  // The two extra columns come last, after the five shared ones, since the client receives the
  // titles as an ordered list.
  titresProfesseur.insert(titresProfesseur.end(), {"Pièces jointes", "Pub."});
  EXPECT_EQ(Textes(professeur, "dossierVieScolaire.listeTitres"), titresProfesseur);
  EXPECT_EQ(Textes(parent, "dossierVieScolaire.listeTitres"), titres);
  EXPECT_EQ(Textes(mobile, "dossierVieScolaire.listeTitres"), titres);

  // Written once, with the company's text in its space only.
  EXPECT_EQ(Textes(entreprise, "infosperso.SMS"), std::vector<std::string>{"Tél. Port."});
  EXPECT_EQ(Textes(parent, "infosperso.SMS"), std::vector<std::string>{"SMS"});
  std::vector<std::string> erreur = Textes(entreprise, "connexion.ErreurAucuneRessource");
  // Stops the test before the first element is read, should the key be missing.
  ASSERT_EQ(erreur.size(), 1u);
  EXPECT_NE(erreur[0].find("vous affecte vos stagiaires."), std::string::npos);
  erreur = Textes(parent, "connexion.ErreurAucuneRessource");
  ASSERT_EQ(erreur.size(), 1u);
  EXPECT_NE(erreur[0].find("<br>Contactez l'établissement afin qu'il mette à jour votre fiche"),
            std::string::npos);
}

// A group is written when one of its scripts is in the set, and the name has to match exactly.
// InterfacePageComptes is not InterfacePageCompteEnfants and brings nothing, nor does a known name
// in lower case. One script may bring one group and not its neighbour: InterfaceCreneauxLibres
// gives the course entry's 13 lines but not the diagnostic.
TEST(MrvGestionnaireTraductionHttpTest, GroupesSelonLesScripts) {
  struct Cas {
    std::set<std::string> Scripts;
    const char* Prefixe;
    size_t Nombre;
  } const cas[] = {
      {{"ValidationMotDePasse"}, "SaisieMotDePasse.", 10},
      {{"InterfacePageCompteEnfants"}, "SaisieMotDePasse.", 10},
      {{"InterfacePageComptes"}, "SaisieMotDePasse.", 0},
      {{}, "SaisieMotDePasse.", 0},
      {{"InterfaceRencontreRecapitulatif"}, "Rencontres.", 32},
      {{"ObjetFenetre_SaisieAgenda"}, "Fenetre_SaisieAgenda.", 17},
      {{"ObjetFenetre_SaisieAgenda"}, "Agenda.", 0},
      {{"InterfacePageAgenda"}, "Agenda.", 8},
      {{"InterfacePageAgenda"}, "Fenetre_SaisieAgenda.", 0},
      {{"InterfaceCreneauxLibres"}, "SaisieCours.", 13},
      {{"InterfaceCreneauxLibres"}, "diagnostic.", 0},
      {{"InterfaceSelectionRessourceCours"}, "diagnostic.", 25},
      {{"InterfacePageManuelsEleves"}, "FenetreNathan.", 10},
      {{"interfacepagemanuelseleves"}, "Manuels.", 0},
  };
  // The message shows the first script of the set; the test for an empty set comes before begin()
  // is read.
  for (const Cas& c : cas)
    EXPECT_EQ(NombreAvecPrefixe(LignesEspace(Espace_Professeur, c.Scripts), c.Prefixe), c.Nombre)
        << c.Prefixe << " " << (c.Scripts.empty() ? "" : *c.Scripts.begin());
  // The password rules are the same lines whichever script asks for them.
  std::vector<TLigne> seul = LignesEspace(Espace_Eleve, {"ValidationMotDePasse"});
  EXPECT_EQ(Textes(seul, "SaisieMotDePasse.validation.special"),
            std::vector<std::string>{
                "contenir au moins un caractère spécial <br>(ni lettre, ni chiffre)"});
}

// The client nests the dotted keys: a key that is a text cannot also hold longer keys, and the
// repeats of a list are consecutive lines.
TEST(MrvGestionnaireTraductionHttpTest, AucuneCleNEstATexteEtPrefixe) {
  // Run with every script, so that the groups are checked against each other and not just one by
  // one.
  for (uint32_t espace : {Espace_Professeur, Espace_Etablissement, Espace_Entreprise}) {
    std::vector<TLigne> lignes = LignesEspace(espace, KTousLesScripts);
    std::set<std::string> cles;
    // The set drops the repeats of list keys and sorts the rest, which the search below relies on.
    for (const TLigne& ligne : lignes) cles.insert(ligne.Cle);
    for (const std::string& cle : cles) {
      // In sorted order, the keys that begin with "a." follow "a." directly, so looking at the
      // first one after it is enough. Taking the key after "a" itself would not do: "a-b" sorts
      // between "a" and "a.b", as the hyphen comes before the dot. upper_bound skips "a." itself,
      // hence the separate count.
      auto suivante = cles.upper_bound(cle + ".");
      bool prefixe = cles.count(cle + ".") != 0 ||
                     (suivante != cles.end() && suivante->starts_with(cle + "."));
      EXPECT_FALSE(prefixe) << cle;
    }
    // Holds the keys whose run of lines has ended. With lines a, a, b, a, the key a goes in at the
    // second line, when b follows, and is then found at the fourth, which fails.
    std::set<std::string> terminees;
    for (size_t i = 0; i < lignes.size(); ++i) {
      EXPECT_EQ(terminees.count(lignes[i].Cle), 0u) << lignes[i].Cle;
      // The last line has nothing after it, so its key need not be recorded.
      if (i + 1 < lignes.size() && lignes[i + 1].Cle != lignes[i].Cle)
        terminees.insert(lignes[i].Cle);
    }
  }
}

TEST(MrvGestionnaireTraductionHttpTest, TextesComposes) {
  std::vector<TLigne> lignes = LignesEspace(Espace_Professeur, {});
  struct Cas {
    const char* Cle;
    const char* Texte;
  } const cas[] = {
      {"competences.message.validationAuto",
       "La compétence est acquise lorsque tous les items qui la composent sont acquis<br>"
       "Confirmez-vous cette validation automatique ?"},
      {"CahierDeTexte.pourLe", "Pour le"},
      {"CahierDeTexte.le", "Le"},
      {"FicheEleve.le", "le"},
      {"Etudiants", "Élèves"},
      {"connexion.modeConnexionMessage",
       "En mode \\\"Dans la classe\\\" vous n'aurez accès qu'à la saisie des absences et du cahier "
       "de textes, pour plus de confidentialité."},
      {"FenetreDevoir.AideBareme2",
       "- Si vous cochez la case \\\"Ramener les notes sur %s lors du calcul de la moyenne\\\", "
       "CALVANE ramènera toutes les notes sur un barème de %s avant de calculer la moyenne du "
       "service."},
  };
  // Equality with a single text also fails if a key is missing or written twice, for instance by
  // two groups.
  for (const Cas& c : cas) EXPECT_EQ(Textes(lignes, c.Cle), std::vector<std::string>{c.Texte});
}

// The texts that the client reads as something other than words: the publisher's pages, which
// it opens as links, and the free-slot search's title, whose date and time markers it fills with
// the course's.
TEST(MrvGestionnaireTraductionHttpTest, AdressesEtMarquesDeDateLuesParLeClient) {
  std::vector<TLigne> lignes = LignesEspace(Espace_Professeur, KTousLesScripts);
  for (const char* cle :
       {"Manuels.UrlConditions", "Manuels.UrlContact", "FenetreNathan.UrlMotDePasseOublie"}) {
    std::vector<std::string> textes = Textes(lignes, cle);
    // Stops the test here if a key is missing; the loop over adresses below reads the first text
    // without checking again.
    ASSERT_EQ(textes.size(), 1u) << cle;
    EXPECT_TRUE(textes[0].starts_with("https://")) << cle << " : " << textes[0];
    // A space, a quote or an angle bracket would cut the address short or break the markup once it
    // is placed in a link.
    EXPECT_EQ(textes[0].find_first_of(" \"'<>"), std::string::npos) << cle << " : " << textes[0];
  }
  std::set<std::string> adresses;
  for (const char* cle : {"Manuels.UrlConditions", "Manuels.UrlContact"})
    adresses.insert(Textes(lignes, cle)[0]);
  // A set keeps equal strings once, so a size of 2 means the conditions and the contact lead to
  // different pages.
  EXPECT_EQ(adresses.size(), 2u);
  std::vector<std::string> titre = Textes(lignes, "CreneauxLibres.TitreRecherche_Cours");
  ASSERT_EQ(titre.size(), 1u);
  size_t position = 0;
  // The markers have to come in this order: each search starts behind the previous match. Case
  // matters, since %MM and %mm are two different markers.
  for (const char* marque : {"%JJ", "%MM", "%hh", "%mm"}) {
    size_t trouve = titre[0].find(marque, position);
    EXPECT_NE(trouve, std::string::npos) << marque << " dans " << titre[0];
    // Each marker is three characters long. When one is missing the position stays where it was,
    // so the next ones are still searched for.
    if (trouve != std::string::npos) position = trouve + 3;
  }
}

// The roll call's help sheets are numbered steps, each after an empty line, in the client's
// lines.
TEST(MrvGestionnaireTraductionHttpTest, FichesDAideDeLAppelEnEtapesNumerotees) {
  std::vector<TLigne> lignes = LignesEspace(Espace_Professeur, {});
  for (const char* cle :
       {"Absence.MFiche.AppelEtSuivi", "Absence.MFiche.Appel", "Absence.MFiche.AppelSAnsCours"}) {
    std::vector<std::string> textes = Textes(lignes, cle);
    ASSERT_EQ(textes.size(), 1u) << cle;
    std::vector<std::string> etapes;
    // Cuts the text at each separator, which is 8 characters long. For "1. a<br><br>2. b" the
    // first piece ends at 4, the second starts at 12 and runs to the end at 16, and the next
    // start, 24, ends the loop. A text that finishes with a separator gives a last empty piece,
    // which then fails the check of its number.
    for (size_t debut = 0, fin = 0; debut <= textes[0].size(); debut = fin + 8) {
      fin = textes[0].find("<br><br>", debut);
      if (fin == std::string::npos) fin = textes[0].size();
      etapes.push_back(textes[0].substr(debut, fin - debut));
    }
    EXPECT_GE(etapes.size(), 3u) << cle << " : " << textes[0];
    // Pieces count from 0 and steps from 1, so the piece at index 0 has to begin with "1. ".
    for (size_t i = 0; i < etapes.size(); ++i)
      EXPECT_TRUE(etapes[i].starts_with(std::to_string(i + 1) + ". ")) << cle << " : " << etapes[i];
  }
}

// Uses the real class instead of the test one, as the order of the whole page is what matters
// here. The script is declared for the Eleve space only, so the same object also shows that
// another space's page goes without the password rules.
TEST(MrvGestionnaireTraductionHttpTest, ConstantesAvantLesTextes) {
  TClientWebEssai client;
  client.Fichier("Espace\\ValidationMotDePasse.js", "v");
  client.Declaration("Espace\\Declaration\\Fichiers.xml", R"(<fichiers commande="nepasnumeroter">
  <fichier espace="Eleve"><nom CRC="{CRC:Espace\ValidationMotDePasse.js}">Espace\ValidationMotDePasse.js</nom></fichier>
</fichiers>)");
  client.Declaration("Espace\\Declaration\\main.xml",
                     MainEssai(R"(<declaration>Espace\Declaration\Fichiers.xml</declaration>)"));
  std::unique_ptr<TDeclarationFichiersHttp> declaration = client.Charger();
  TMrvGestionnaireTraductionHttp traductions(declaration.get());
  std::string page = traductions.GetPage(Espace_Eleve);
  size_t constantes = page.find("var c_constantesJSON=");
  // Stops the test if the constants are missing, since their position is compared next.
  ASSERT_NE(constantes, std::string::npos);
  // find gives the first occurrence, so no translation line at all comes before the constants.
  EXPECT_LT(constantes, page.find("GTraductions.add("));
  EXPECT_NE(page.find("var TypeOptionGenerationMotDePasse="), std::string::npos);
  EXPECT_EQ(NombreAvecPrefixe(Lignes(page), "SaisieMotDePasse."), 10u);
  EXPECT_EQ(NombreAvecPrefixe(Lignes(traductions.GetPage(Espace_Parent)), "SaisieMotDePasse."), 0u);
}

// The translations find a resource text by its name whatever its case, and by its identifier:
// both must be unique, though keys may differ by case only.
TEST(MrvGestionnaireTraductionHttpTest, NomsEtIdentifiantsDesRessourcesUniques) {
  std::set<std::string> noms;
  std::set<int32_t> identifiants;
  size_t textes = 0;
  // The five families are functions; each one is called to get its groups, and the sets above span
  // all of them, so a name used in two families is caught as well.
  for (auto famille :
       {GroupesTraductionsGenerales, GroupesTraductionsNotation, GroupesTraductionsVieScolaire,
        GroupesTraductionsCahierDeTexteQCM, GroupesTraductionsComptesPlanning})
    for (const TGroupeTraductions& groupe : famille())
      for (const TTexteGroupe& texte : groupe.Textes)
        for (const TChaineRessource* chaine : {&texte.Texte, &texte.Suite}) {
          // A text without a second part has a Suite with no name, which would otherwise count as
          // a repeated name from the second one on.
          if (chaine->Nom.empty()) continue;
          ++textes;
          // insert reports false when the value was already there. Names are lowered first, so two
          // that differ only in case collide here, just as they would when looked up.
          EXPECT_TRUE(noms.insert(EnMinuscules(chaine->Nom)).second) << chaine->Nom;
          EXPECT_TRUE(identifiants.insert(chaine->Identifiant).second) << chaine->Nom;
        }
  // Makes sure the loops went through the catalogue: with empty families the checks above would
  // pass without testing anything.
  EXPECT_GT(textes, 1500u);
}

// The declarations of the resource texts read back as written: names, identifiers and texts.
TEST(MrvGestionnaireTraductionHttpTest, DeclarationsDesRessourcesRelues) {
  std::vector<TChaineRessource> chaines;
  for (auto famille :
       {GroupesTraductionsGenerales, GroupesTraductionsNotation, GroupesTraductionsVieScolaire,
        GroupesTraductionsCahierDeTexteQCM, GroupesTraductionsComptesPlanning})
    for (const TGroupeTraductions& groupe : famille())
      for (const TTexteGroupe& texte : groupe.Textes) {
        // The first part is always kept, the second only when it has a name, so both lists hold
        // the same real entries.
        chaines.push_back(texte.Texte);
        if (!texte.Suite.Nom.empty()) chaines.push_back(texte.Suite);
      }
  std::vector<TypeDeclarationRessource> relues =
      AnalyserDeclarationsRessources(DeclarationsDrc(chaines));
  // The comparison below goes by index, which needs equal sizes; a declaration lost or split in
  // two stops the test here.
  ASSERT_EQ(relues.size(), chaines.size());
  for (size_t i = 0; i < chaines.size(); ++i) {
    EXPECT_EQ(relues[i].Nom, chaines[i].Nom);
    EXPECT_EQ(relues[i].Identifiant, chaines[i].Identifiant) << chaines[i].Nom;
    EXPECT_EQ(relues[i].Valeur, chaines[i].Valeur) << chaines[i].Nom;
  }
}

// Every text is a resource of its own: declaring them all, twice, raises nothing.
TEST(MrvGestionnaireTraductionHttpTest, TextesDeclaresCommeRessources) {
  EXPECT_NO_THROW(EnregistrerGestionnaireTraductionHttp());
  EXPECT_NO_THROW(EnregistrerGestionnaireTraductionHttp());
  std::vector<TLigne> lignes = LignesEspace(Espace_Parent, {});
  EXPECT_EQ(Textes(lignes, "Vcl.Menus.Message.AucunJourPublie"),
            std::vector<std::string>{"Aucun jour publié"});
}

}  // namespace
}  // namespace calvane
