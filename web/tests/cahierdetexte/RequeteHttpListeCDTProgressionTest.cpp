// A teacher's progressions with their folders and items, as the homework-book entry page and the
// progression tab ask for them.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgressionElement.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/professeurs/TableMrv_RelationProgressionProfesseur.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "web/tests/RegistreWebEssai.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// MARTIN owns the progression "Nombres" of mathematics in 3e: the folder "Chapitre 1" holds the
// content "Fractions", a homework item and the sub-folder "Partie A". His Monday 10h00 lesson of
// 3A used "Fractions" in its entry of week 3. The category "Cours" is used by that content;
// "Libre" by nothing.
class RequeteHttpListeCDTProgressionTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  // Builds the data from the bottom up, because each record refers to others by the number that
  // Creer returned. The first field of the records is left at 0, and the code relies on that
  // returned number alone.
  RequeteHttpListeCDTProgressionTest() {
    FMartin = Professeur("MARTIN", "Paul");
    FDurand = Professeur("DURAND", "Anne");
    TypeNiveau niveau;
    niveau.Libelle = "3e";
    const uint32_t troisieme = TableDeBase<TXiNiveau>(*FBase).Creer(niveau);
    // The class already exists, so its record is read, given the level and written back. The class
    // and the progression must share this one level record.
    TypeClasse classe = TableDeBase<TXiClasse>(*FBase).Donnees(FClasseA);
    classe.NumeroNiveau = troisieme;
    TableDeBase<TXiClasse>(*FBase).Modifier(FClasseA, classe);
    const uint32_t maths = Matiere("Mathématiques");
    FCours = Cours(2, maths);
    Lien(FCours, TypeGenreRessource::Professeur, FMartin);
    Lien(FCours, TypeGenreRessource::Classe, FClasseA);

    auto& categories = TableDeBase<TXiCategorieCahierDeTexte>(*FBase);
    // In this base the two categories receive the numbers 1 and 2, which the XML checks spell out.
    // Creating another category before them would break those checks.
    const uint32_t cours =
        categories.Creer(TypeCategorieCahierDeTexte{0, OCCCDT_Utilisateur, "Cours"});
    categories.Creer(TypeCategorieCahierDeTexte{0, OCCCDT_Utilisateur, "Libre"});
    FProgression = TableDeBase<TXiProgression>(*FBase).Creer(
        TypeProgression{0, "Nombres", troisieme, maths, "", false});
    // The last field makes MARTIN the owner; the test of shared progressions turns it off and
    // gives the ownership to DURAND.
    TableDeBase<TXiRelationProgressionProfesseur>(*FBase).Creer(
        TypeRelationProgressionProfesseur{0, FProgression, FMartin, true});
    auto& dossiers = TableDeBase<TXiDossierProgression>(*FBase);
    const uint32_t chapitre =
        dossiers.Creer(TypeDossierProgression{0, FProgression, "Chapitre 1", 1});
    // Belongs to the same progression as Chapitre 1, and only the relation created next places it
    // underneath. That is why the progression shows one root folder and not two.
    const uint32_t partie = dossiers.Creer(TypeDossierProgression{0, FProgression, "Partie A", 0});
    TableDeBase<TXiRelationDossierProgression>(*FBase).Creer(
        TypeRelationDossierProgression{0, chapitre, partie, 1});
    FContenu = TableDeBase<TXiContenuDeCours>(*FBase).Creer(
        TypeContenuDeCours{0, cours, "Fractions", "<p>Les fractions</p>"});
    auto& elements = TableDeBase<TXiRelationDossierProgressionElement>(*FBase);
    // The value 1 after the content's number is its rank in the folder and comes back as Ordre in
    // the reply. The homework item below takes rank 2.
    elements.Creer(TypeRelationDossierProgressionElement{0, chapitre, tGECDT_ContenuDeCours,
                                                         FContenu, 1, false, FMartin});
    // This entry plays two parts: it gives the homework due on 22/09, and through the link at the
    // end of the constructor it counts as a use of "Fractions" on 15/09.
    const uint32_t cahier = Cahier(FCours, 3);
    FTravail = Travail(cahier, LundiCahierDeTexteEssai(4), "Exercice");
    const uint32_t travail = FTravail;
    elements.Creer(TypeRelationDossierProgressionElement{0, chapitre, tGECDT_TravailAFaire, travail,
                                                         2, false, FMartin});
    TypeRelationCahierDeTexteElement lien;
    lien.NumeroCahierDeTexte = cahier;
    lien.GenreElementCDT = tGECDT_ContenuDeCours;
    lien.NumeroElementCDT = FContenu;
    TableDeBase<TXiRelationCahierDeTexteElement>(*FBase).Creer(lien);
  }

  // The two halves of a reply: the JSON data and the text of its XML part, which stays empty when
  // the reply has none.
  struct TReponse {
    bool Erreur = false;
    boost::json::object Donnees;
    std::string Xml;
  };
  // Sends a request as the given teacher. AParametres is the inside of an XML document, wrapped
  // here in an element named after the request; AJSON carries parameters for requests that take
  // JSON. Each test fills one of the two.
  TReponse Liste(uint32_t AProfesseur, const std::string& AParametres,
                 const std::string& ANom = "ListeCDTProgressions", boost::json::object AJSON = {}) {
    auto session =
        FRegistre.SessionWeb(Espace_Professeur, AProfesseur, {O::Onglet_Saisie_CahierDeTextes});
    boost::json::object donnees =
        TRegistreWebEssai::SigneeWeb(O::Onglet_Saisie_CahierDeTextes, std::move(AJSON));
    // The XML goes beside the signed parameters, in the object that SigneeWeb returned, so it must
    // be added after that call. With no XML parameters the key is not sent at all.
    if (!AParametres.empty()) donnees["xml"] = "<" + ANom + ">" + AParametres + "</" + ANom + ">";
    const auto appel = FRegistre.AppelWeb(*session, ANom, std::move(donnees));
    TReponse reponse{appel.Erreur(), appel.Donnees(), {}};
    // Reads the text under xml, then V. If xml is missing, is not an object or has no V, Xml keeps
    // its empty string; a V that is not a string makes as_string throw.
    if (const boost::json::value* xml = appel.Reponse.if_contains("xml"))
      if (const boost::json::value* texte =
              xml->is_object() ? xml->as_object().if_contains("V") : nullptr)
        reponse.Xml = std::string(texte->as_string());
    return reponse;
  }
  // The XML form names the course by its table number, unlike the JSON request for documents
  // below, which sends the ident. The two are not interchangeable.
  std::string ElementCours() const {
    return "<Cours N=\"" + std::to_string(FCours) + "\" G=\"0\"/>";
  }

  // Keep above FRegistre, which is constructed from it.
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FMartin = 0, FDurand = 0, FCours = 0, FProgression = 0, FContenu = 0, FTravail = 0;
};

TEST_F(RequeteHttpListeCDTProgressionTest, BothFlagsAreRequired) {
  // Each flag is missing in turn, and the third case sends both but with a word that is not
  // accepted as a boolean. Such a value must be an error and not be read as false.
  const char* cas[] = {
      "<ProgressionsDeCours>false</ProgressionsDeCours>",
      "<AvecMatiereNiveau>false</AvecMatiereNiveau>",
      "<AvecMatiereNiveau>oui</AvecMatiereNiveau><ProgressionsDeCours>false</ProgressionsDeCours>",
  };
  for (const char* parametres : cas) {
    SCOPED_TRACE(parametres);
    EXPECT_TRUE(Liste(FMartin, parametres).Erreur);
  }
  // The counterpart of the cases above: the flags have to be present and readable, not true.
  EXPECT_FALSE(Liste(FMartin,
                     "<AvecMatiereNiveau>false</AvecMatiereNiveau>"
                     "<ProgressionsDeCours>false</ProgressionsDeCours>")
                   .Erreur);
}

TEST_F(RequeteHttpListeCDTProgressionTest, TheTeachersProgressionWithItsFoldersCategoriesAndFiles) {
  const TReponse reponse = Liste(FMartin,
                                 "<AvecMatiereNiveau>false</AvecMatiereNiveau>"
                                 "<ProgressionsDeCours>false</ProgressionsDeCours>");
  ASSERT_FALSE(reponse.Erreur);
  const auto& progressions = reponse.Donnees.at("ListeProgressions").as_array();
  ASSERT_EQ(progressions.size(), 1u) << boost::json::serialize(reponse.Donnees);
  const boost::json::object& nombres = progressions[0].as_object();
  EXPECT_EQ(nombres.at("L"), "Nombres");
  // G tells the genre of an element: 39 for a progression, 36 for a folder and 37 for a content.
  // The request for full elements further down uses the same 37, with 38 for homework.
  EXPECT_EQ(nombres.at("G"), 39);
  EXPECT_EQ(nombres.at("matiere").at("L"), "Mathématiques");
  EXPECT_EQ(nombres.at("niveau").at("L"), "3e");
  // He alone is linked to it: no list of teachers.
  EXPECT_FALSE(nombres.contains("listeProfs"));
  const auto& racines = nombres.at("ListeDossiers").as_array();
  ASSERT_EQ(racines.size(), 1u);
  const boost::json::object& chapitre = racines[0].as_object();
  EXPECT_EQ(chapitre.at("L"), "Chapitre 1");
  EXPECT_EQ(chapitre.at("G"), 36);
  // The sub-folder is found inside its parent only; the single root checked above shows that it is
  // not repeated at the top level.
  EXPECT_EQ(chapitre.at("ListeDossiers").at(0).at("L"), "Partie A");
  // The homework item stays out while the option is off; the content has no uses without a
  // lesson.
  const auto& items = chapitre.at("listeElements").as_array();
  ASSERT_EQ(items.size(), 1u) << boost::json::serialize(chapitre);
  EXPECT_EQ(items[0].at("L"), "Fractions");
  EXPECT_EQ(items[0].at("G"), 37);
  EXPECT_EQ(items[0].at("Ordre"), 1);
  EXPECT_FALSE(items[0].as_object().contains("listeElements"));
  // A used category cannot be deleted.
  EXPECT_NE(reponse.Xml.find("<Categorie N=\"1\" L=\"Cours\"><Editable T=\"2\">true</Editable>"
                             "<Supprimable T=\"2\">false</Supprimable></Categorie>"),
            std::string::npos)
      << reponse.Xml;
  EXPECT_NE(reponse.Xml.find("<Categorie N=\"2\" L=\"Libre\"><Editable T=\"2\">true</Editable>"
                             "<Supprimable T=\"2\">true</Supprimable></Categorie>"),
            std::string::npos)
      << reponse.Xml;
  // The fixture holds no attached document, and the element is expected empty rather than left
  // out.
  EXPECT_NE(reponse.Xml.find("<ListeDocumentsJoints/>"), std::string::npos) << reponse.Xml;
}

TEST_F(RequeteHttpListeCDTProgressionTest, ForALessonTheItemsCarryTheEntriesThatUseThem) {
  const TReponse reponse = Liste(FMartin,
                                 "<AvecMatiereNiveau>false</AvecMatiereNiveau>"
                                 "<ProgressionsDeCours>true</ProgressionsDeCours>" +
                                     ElementCours() + "<NumeroSemaine>3</NumeroSemaine>");
  ASSERT_FALSE(reponse.Erreur);
  const auto& progressions = reponse.Donnees.at("ListeProgressions").as_array();
  ASSERT_EQ(progressions.size(), 1u) << boost::json::serialize(reponse.Donnees);
  // Index 0 is "Fractions", the item of rank 1 in the only root folder.
  const auto& item = progressions[0].at("ListeDossiers").at(0).at("listeElements").at(0);
  const auto& utilisations = item.at("listeElements").as_array();
  ASSERT_EQ(utilisations.size(), 1u) << boost::json::serialize(item);
  // The date of the week 3 lesson, whose entry is linked to the content; here it is sent without a
  // time. The list of uses is present because the request names a lesson, while the previous test
  // expects no such key.
  EXPECT_EQ(utilisations[0].at("Date").at("V"), "15/09/2025");
  EXPECT_EQ(utilisations[0].at("AffecteCours"), true);
  // The progression tab's categories and files are not asked by the lesson's page.
  EXPECT_EQ(reponse.Xml.find("<Categorie"), std::string::npos) << reponse.Xml;
}

TEST_F(RequeteHttpListeCDTProgressionTest, AnotherTeachersLessonAnswersAnEmptyReply) {
  const TReponse reponse = Liste(FDurand,
                                 "<AvecMatiereNiveau>true</AvecMatiereNiveau>"
                                 "<ProgressionsDeCours>false</ProgressionsDeCours>" +
                                     ElementCours() + "<NumeroSemaine>3</NumeroSemaine>");
  // DURAND has no link to this course. The request is well formed, so the refusal shows as missing
  // data and not as an error.
  EXPECT_FALSE(reponse.Erreur);
  EXPECT_FALSE(reponse.Donnees.contains("ListeProgressions"))
      << boost::json::serialize(reponse.Donnees);
  EXPECT_EQ(reponse.Xml.find("<Categorie"), std::string::npos) << reponse.Xml;
}

TEST_F(RequeteHttpListeCDTProgressionTest, TheLevelsAndSubjectsHeTeaches) {
  const TReponse reponse = Liste(FMartin,
                                 "<AvecMatiereNiveau>true</AvecMatiereNiveau>"
                                 "<ProgressionsDeCours>false</ProgressionsDeCours>");
  // Subjects are nested under their level. This check stops just before the subject's number and
  // the next one resumes after it, so neither depends on that number.
  EXPECT_NE(reponse.Xml.find("<ListeNiveaux><N N=\"1\" L=\"3e\"><M N=\""), std::string::npos)
      << reponse.Xml;
  EXPECT_NE(reponse.Xml.find("L=\"Mathématiques\"><Code T=\"3\">Mathématiques</Code>"),
            std::string::npos)
      << reponse.Xml;
  // No colleague teaches mathematics.
  EXPECT_TRUE(reponse.Donnees.at("listeProfsParMatiere").as_array().empty());
}

// Shared with DURAND, who owns it, the progression lists both teachers; DURAND's public
// progressions of mathematics are offered for copy only when they hold a folder.
TEST_F(RequeteHttpListeCDTProgressionTest, SharedProgressionsAndPublicOnesToCopy) {
  auto& liens = TableDeBase<TXiRelationProgressionProfesseur>(*FBase);
  // MARTIN has a single link in the fixture, so index 0 is his link to "Nombres".
  TypeRelationProgressionProfesseur lien =
      liens.Donnees(liens.ProgressionsDeProfesseur(FMartin)[0]);
  lien.Proprietaire = false;
  liens.Modifier(liens.ProgressionsDeProfesseur(FMartin)[0], lien);
  liens.Creer(TypeRelationProgressionProfesseur{0, FProgression, FDurand, true});
  auto& progressions = TableDeBase<TXiProgression>(*FBase);
  const TypeProgression& nombres = progressions.Donnees(FProgression);
  const uint32_t avecDossier = progressions.Creer(
      TypeProgression{0, "Géométrie", nombres.NumeroNiveau, nombres.NumeroMatiere, "", true});
  // Apart from its name, this folder is the only difference between "Géométrie" and "Vide", so it
  // alone decides which one is offered.
  TableDeBase<TXiDossierProgression>(*FBase).Creer(
      TypeDossierProgression{0, avecDossier, "Triangles", 1});
  progressions.Creer(
      TypeProgression{0, "Vide", nombres.NumeroNiveau, nombres.NumeroMatiere, "", true});

  const TReponse reponse = Liste(FMartin,
                                 "<AvecMatiereNiveau>true</AvecMatiereNiveau>"
                                 "<ProgressionsDeCours>false</ProgressionsDeCours>");
  ASSERT_FALSE(reponse.Erreur);
  const auto& profs = reponse.Donnees.at("ListeProgressions").at(0).at("listeProfs").as_array();
  // Each teacher is paired with whether the key prop is present. The key marks the owner, and its
  // value is not read.
  std::vector<std::pair<std::string, bool>> liste;
  for (const auto& prof : profs)
    liste.emplace_back(std::string(prof.at("L").as_string()), prof.as_object().contains("prop"));
  // MARTIN comes first although DURAND is now the owner, which matches the order in which the two
  // links were created.
  EXPECT_EQ(liste,
            (std::vector<std::pair<std::string, bool>>{{"MARTIN P.", false}, {"DURAND A.", true}}))
      << boost::json::serialize(profs);
  const auto& copies = reponse.Donnees.at("listeProgressionsPublicCopie").as_array();
  // "Vide" is missing for want of a folder. "Nombres" is not public, so it is not offered for
  // copying either.
  ASSERT_EQ(copies.size(), 1u) << boost::json::serialize(reponse.Donnees);
  EXPECT_EQ(copies[0].at("L"), "Géométrie");
  EXPECT_EQ(copies[0].at("EstPublic"), true);
  // A folder is needed for the progression to be offered, yet the folders themselves are not sent
  // with the offer.
  EXPECT_FALSE(copies[0].as_object().contains("ListeDossiers"));
}

// Folder links that loop (a folder under its own sub-folder) end the walk instead of recursing
// for ever.
TEST_F(RequeteHttpListeCDTProgressionTest, FolderLinksThatLoopEndTheWalk) {
  auto& dossiers = TableDeBase<TXiDossierProgression>(*FBase);
  // Both folders are looked up before the loop is made, while Chapitre 1 is still plainly the root
  // and Partie A its child.
  const uint32_t chapitre = dossiers.DossiersRacines(FProgression).at(0);
  const uint32_t partie =
      TableDeBase<TXiRelationDossierProgression>(*FBase).DossiersFils(chapitre).at(0);
  // Puts Chapitre 1 under Partie A, which is already under Chapitre 1: from here on, each folder
  // has the other as its child.
  TableDeBase<TXiRelationDossierProgression>(*FBase).Creer(
      TypeRelationDossierProgression{0, partie, chapitre, 1});
  const TReponse reponse = Liste(FMartin,
                                 "<AvecMatiereNiveau>false</AvecMatiereNiveau>"
                                 "<ProgressionsDeCours>false</ProgressionsDeCours>");
  ASSERT_FALSE(reponse.Erreur);
  int profondeur = 0;
  const boost::json::value* dossier =
      &reponse.Donnees.at("ListeProgressions").at(0).at("ListeDossiers").at(0);
  // Goes down through the first child until a folder has no ListeDossiers key. A folder at the end
  // must leave the key out: with an empty list, at(0) would throw.
  while (const boost::json::value* fils = dossier->as_object().if_contains("ListeDossiers")) {
    dossier = &fils->at(0);
    ++profondeur;
  }
  // Counts the levels below the root folder. Chapitre 1 stands at level 0, Partie A at 1, Chapitre
  // 1 again at 2, and so on to level 16, which makes 17 nested folders in the reply.
  EXPECT_EQ(profondeur, 16);
}

// The contents and homework items a page asks for in full, by their genre.
TEST_F(RequeteHttpListeCDTProgressionTest, ElementsAskedOfAProgressionTheTeacherMaySee) {
  // A content outside every progression.
  const uint32_t isole =
      TableDeBase<TXiContenuDeCours>(*FBase).Creer(TypeContenuDeCours{0, 0, "Isolé", ""});
  // Writes one requested element; the genre decides how the number is read, 37 for a content and
  // 38 for a homework item.
  const auto element = [](int AGenre, uint32_t ANumero) {
    return "<ElementCDT G=\"" + std::to_string(AGenre) + "\" N=\"" + std::to_string(ANumero) +
           "\"/>";
  };
  // Only the first two can come back. Genre 12 is neither a content nor a homework item, the
  // isolated content is in no progression, and 98765 is the number of no content. These three are
  // skipped without turning the reply into an error.
  const std::string demande = element(37, FContenu) + element(38, FTravail) + element(12, 1) +
                              element(37, isole) + element(37, 98765);
  // Counts the contents and the homework items. Since at() throws on a missing key, both lists
  // must be sent even when they are empty.
  const auto compter = [](const TReponse& AReponse) {
    return std::make_pair(
        AReponse.Donnees.at("Contenus").at("ContenuDeCours").as_array().size(),
        AReponse.Donnees.at("ListeTravauxAFaire").at("TravailAFaire").as_array().size());
  };
  const TReponse martin = Liste(FMartin, demande, "ListeContenuTAFsEtContenus");
  ASSERT_FALSE(martin.Erreur);
  EXPECT_EQ(compter(martin), std::make_pair(size_t{1}, size_t{1}))
      << boost::json::serialize(martin.Donnees);
  EXPECT_EQ(martin.Donnees.at("Contenus").at("ContenuDeCours").at(0).at("L"), "Fractions");
  // Not his progression and not a public one.
  EXPECT_EQ(compter(Liste(FDurand, demande, "ListeContenuTAFsEtContenus")),
            std::make_pair(size_t{0}, size_t{0}));
  // Making the progression public is the only change, with no link to DURAND created, and the same
  // request then gives her both elements.
  TypeProgression publique = TableDeBase<TXiProgression>(*FBase).Donnees(FProgression);
  publique.EstPublic = true;
  TableDeBase<TXiProgression>(*FBase).Modifier(FProgression, publique);
  EXPECT_EQ(compter(Liste(FDurand, demande, "ListeContenuTAFsEtContenus")),
            std::make_pair(size_t{1}, size_t{1}));
}

// MARTIN's sheet given with the homework of week 3, and a file he never gave.
TEST_F(RequeteHttpListeCDTProgressionTest, DocumentsGivenElsewhereWithinTheFilters) {
  auto& documents = TableDeBase<TXiDocumentJoint>(*FBase);
  TypeDocumentJoint fiche;
  fiche.LienExterne.NatureDocument = DJ_Fichier;
  fiche.LienExterne.LibellePublie = "Fiche.pdf";
  fiche.NumeroProfesseur = FMartin;
  const uint32_t numero = documents.Creer(fiche);
  // This relation is what makes the sheet count as given: it joins the file to the homework set in
  // the entry of week 3.
  TableDeBase<TXiRelationDocumentJointTAF>(*FBase).Creer(
      TypeRelationDocumentJointTAF{0, numero, tGECDT_TravailAFaire, FTravail});
  // Same teacher and same kind of document, but no relation follows, so this label must not appear
  // in any of the cases.
  fiche.LienExterne.LibellePublie = "Jamais.pdf";
  documents.Creer(fiche);
  struct Cas {
    const char* Debut;
    const char* Fin;
    bool MemeMatiere;
    std::vector<std::string> Attendus;
  };
  // The range applies to the day the homework was given, 15/09, and not to the day it is due,
  // 22/09; otherwise the third case, which starts on 16/09, would still list the sheet. In the
  // second case the subject filter removes nothing, because the course asked about is the one that
  // gave the sheet.
  const Cas cas[] = {
      {"01/09/2025", "31/12/2025", false, {"Fiche.pdf"}},
      {"01/09/2025", "31/12/2025", true, {"Fiche.pdf"}},
      // Given on 15 September: outside the range.
      {"16/09/2025", "31/12/2025", false, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Debut);
    // The empty second argument means that no XML is sent; this request takes its filters as JSON,
    // with the course named by its ident. Week 4 is asked, one week after the sheet was given, so
    // the file has to be found from another week's lesson.
    const TReponse reponse = Liste(
        FMartin, {}, "ListeDocumentsJoints",
        {{"cours", {{"N", std::to_string(TableDeBase<TXiCours>(*FBase).IdentDeNumero(FCours))}}},
         {"numeroSemaine", 4},
         {"memeMatiere", c.MemeMatiere},
         {"memeMatiereClasseGroupe", false},
         {"dateDebut", {{"_T", 7}, {"V", c.Debut}}},
         {"dateFin", {{"_T", 7}, {"V", c.Fin}}}});
    ASSERT_FALSE(reponse.Erreur);
    std::vector<std::string> libelles;
    for (const auto& document : reponse.Donnees.at("listeDocumentsJoints").as_array())
      libelles.emplace_back(document.at("L").as_string());
    // Comparing the whole list of labels checks two things at once: the sheet is listed once, and
    // the file never given is absent.
    EXPECT_EQ(libelles, c.Attendus) << boost::json::serialize(reponse.Donnees);
  }
}

}  // namespace
}  // namespace calvane
