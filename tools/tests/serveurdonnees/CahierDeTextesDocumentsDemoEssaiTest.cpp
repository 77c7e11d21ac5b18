#include <gtest/gtest.h>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDocumentJointTAF.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/CahierDeTextesDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/tests/serveurdonnees/SaisiesDemoEssai.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// The homework book's entry of DUPONT's first lesson, where his homework takes the documents the
// cases name, with the files the entry carries kept in a folder of the case.
class CahierDeTextesDocumentsDemo : public ::testing::Test {
 protected:
  void SetUp() override {
    essai::ImageBaseDemoPreparee();
    FBase = BaseDemoGardee();
    ASSERT_NE(FBase, nullptr);
    FDupont = essai::ProfesseurDupontDemo(*FBase);
    ASSERT_NE(FDupont, 0u);
    auto& cours = TableDeBase<TXiCours>(*FBase);
    for (const uint32_t numero : cours)
      if (FCours == 0 && !cours.Donnees(numero).DomaineCours.EstVide()) FCours = numero;
    ASSERT_NE(FCours, 0u);
    FSemaine = cours.Donnees(FCours).DomaineCours.PremiereSemaine();
    FDossier = fs::temp_directory_path() /
               ("calvane-documents-joints-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::create_directories(FDossier);
    TableDeBase<TXiFichierExterne>(*FBase).DeclarerGenre(
        {1, FDossier.string(), "DocumentsJoints", {}});
  }
  void TearDown() override {
    std::error_code erreur;
    fs::remove_all(FDossier, erreur);
  }

  boost::json::object Saisie(boost::json::array ADocuments) const {
    boost::json::object travail{
        {"Descriptif", "Lire le document"},
        {"PourLe", boost::json::object{{"_T", 7}, {"V", "12/01/2027 08:00"}}},
        {"ListeDocumentsJoints", std::move(ADocuments)}};
    return essai::SaisieEnClair(
        FDupont, KGenreEnseignant,
        boost::json::object{
            {"Cours",
             boost::json::object{
                 {"N", std::to_string(TableDeBase<TXiCours>(*FBase).IdentDeNumero(FCours))}}},
            {"NumeroSemaine", FSemaine},
            {"ListeTravailAFaire", boost::json::array{std::move(travail)}}});
  }
  static boost::json::object Document(const std::string& AIdentifiant, const std::string& ANom) {
    return boost::json::object{{"IDFichier", AIdentifiant}, {"L", ANom}};
  }
  std::set<uint32_t> Lignes(const TCustomXi& ATable) const {
    std::set<uint32_t> numeros;
    for (const uint32_t numero : ATable.ListeNumeros().Items()) numeros.insert(numero);
    return numeros;
  }
  // Every file under the case's folder, wherever a name put it.
  size_t FichiersEcrits() const {
    size_t nombre = 0;
    for (const auto& entree : fs::recursive_directory_iterator(FDossier))
      if (entree.is_regular_file()) ++nombre;
    return nombre;
  }

  TBaseXiMrv* FBase = nullptr;
  uint32_t FDupont = 0;
  uint32_t FCours = 0;
  int32_t FSemaine = 0;
  fs::path FDossier;
};

// The document is made from the file the entry carries, owned by the teacher, under the name he
// gave, attached to the homework made with it; its file holds the bytes sent, and the clients
// learn the file, the document and its attachment.
TEST_F(CahierDeTextesDocumentsDemo, TheHomeworksDocumentIsMadeFromTheCarriedFile) {
  auto& documents = TableDeBase<TXiDocumentJoint>(*FBase);
  auto& liens = TableDeBase<TXiRelationDocumentJointTAF>(*FBase);
  const std::set<uint32_t> avant = Lignes(documents);
  const std::string octets("%PDF-1.4\n\x00\x01\xFF fin", 17);
  const auto commandes = AppliquerCahierDeTextesDocumentsDemo(
      Saisie(boost::json::array{Document("f1", "Exercices chapitre 4.pdf")}), {{"f1", octets}});
  ASSERT_TRUE(commandes.has_value());
  std::vector<uint32_t> nouveaux;
  for (const uint32_t numero : Lignes(documents))
    if (!avant.count(numero)) nouveaux.push_back(numero);
  ASSERT_EQ(nouveaux.size(), 1u);
  const TypeDocumentJoint& document = documents.Donnees(nouveaux[0]);
  EXPECT_EQ(document.NumeroProfesseur, FDupont);
  EXPECT_EQ(document.LienExterne.NatureDocument, DJ_Fichier);
  EXPECT_EQ(document.LienExterne.LibellePublie, "Exercices chapitre 4.pdf");
  auto& fichiers = TableDeBase<TXiFichierExterne>(*FBase);
  ASSERT_TRUE(fichiers.ArticleExiste(document.LienExterne.NumeroFichierExterne));
  EXPECT_EQ(FichierExterneDemo(fichiers.Donnees(document.LienExterne.NumeroFichierExterne).Ident),
            octets);
  uint32_t travail = 0;
  for (const uint32_t lien : liens)
    if (liens.Donnees(lien).NumeroDocumentJoint == nouveaux[0]) {
      EXPECT_EQ(liens.Donnees(lien).GenreElementCDT, tGECDT_TravailAFaire);
      travail = liens.Donnees(lien).NumeroElementCDT;
    }
  ASSERT_NE(travail, 0u);
  auto& elements = TableDeBase<TXiRelationCahierDeTexteElement>(*FBase);
  EXPECT_NE(elements.CahierDeTexteDElement(tGECDT_TravailAFaire, travail), 0u);
  // The entry, its homework and its link, then the file, the document and its attachment; the
  // entry may exist from an earlier case.
  EXPECT_GE(commandes->size(), 5u);
}

// What would let a name choose a path, or a document the entry does not bring, refuses the
// entry whole: no homework, no document, no file written anywhere.
TEST_F(CahierDeTextesDocumentsDemo, ANameThatWouldChooseAPathOrAMissingFileRefusesTheEntry) {
  struct TCas {
    const char* Nom;
    boost::json::array Documents;
  };
  boost::json::array trop;
  for (size_t i = 0; i <= KMaxDocumentsTravailDemo; ++i)
    trop.push_back(Document("f1", "page" + std::to_string(i) + ".pdf"));
  const TCas cas[] = {
      {"dossier parent", {Document("f1", "../../evil.txt")}},
      {"barre", {Document("f1", "sous/dossier.txt")}},
      {"barre inverse", {Document("f1", "..\\evil.txt")}},
      {"points seuls", {Document("f1", "..")}},
      {"nom vide", {Document("f1", "")}},
      {"deux-points", {Document("f1", "C:evil.txt")}},
      {"caractère de contrôle", {Document("f1", std::string("a\nb.txt"))}},
      {"nom trop long", {Document("f1", std::string(KLongueurMaxNomDocumentDemo + 1, 'a'))}},
      {"fichier absent de la saisie", {Document("f2", "absent.pdf")}},
      {"sans identifiant", {boost::json::object{{"L", "seul.pdf"}}}},
      {"deux fois le même nom", {Document("f1", "double.pdf"), Document("f1", "double.pdf")}},
      {"trop de documents", trop},
  };
  auto& documents = TableDeBase<TXiDocumentJoint>(*FBase);
  auto& travaux = TableDeBase<TXiTravailAFaire>(*FBase);
  for (const TCas& un : cas) {
    SCOPED_TRACE(un.Nom);
    const std::set<uint32_t> documentsAvant = Lignes(documents);
    const std::set<uint32_t> travauxAvant = Lignes(travaux);
    EXPECT_FALSE(AppliquerCahierDeTextesDocumentsDemo(Saisie(un.Documents), {{"f1", "contenu"}})
                     .has_value());
    EXPECT_EQ(Lignes(documents), documentsAvant);
    EXPECT_EQ(Lignes(travaux), travauxAvant);
    EXPECT_EQ(FichiersEcrits(), 0u);
  }
}

// A document the teacher gave before goes with a new homework as it is: attached to it, with no
// new document nor file; one of another teacher's, or a row the base lacks, refuses the entry.
TEST_F(CahierDeTextesDocumentsDemo, ADocumentGivenBeforeIsAttachedAgainIfItIsHis) {
  auto& documents = TableDeBase<TXiDocumentJoint>(*FBase);
  auto& liens = TableDeBase<TXiRelationDocumentJointTAF>(*FBase);
  const std::set<uint32_t> avant = Lignes(documents);
  ASSERT_TRUE(AppliquerCahierDeTextesDocumentsDemo(
      Saisie(boost::json::array{Document("f1", "Fiche de révision.pdf")}), {{"f1", "révision"}}));
  uint32_t donne = 0;
  for (const uint32_t numero : Lignes(documents))
    if (!avant.count(numero)) donne = numero;
  ASSERT_NE(donne, 0u);
  const auto attaches = [&]() {
    size_t nombre = 0;
    for (const uint32_t lien : liens) nombre += liens.Donnees(lien).NumeroDocumentJoint == donne;
    return nombre;
  };
  const std::set<uint32_t> documentsAvant = Lignes(documents);
  const std::set<uint32_t> fichiersAvant = Lignes(TableDeBase<TXiFichierExterne>(*FBase));
  ASSERT_TRUE(AppliquerCahierDeTextesDocumentsDemo(
      Saisie(boost::json::array{
          boost::json::object{{"N", std::to_string(documents.IdentDeNumero(donne))}}}),
      {}));
  EXPECT_EQ(attaches(), 2u);
  EXPECT_EQ(Lignes(documents), documentsAvant);
  EXPECT_EQ(Lignes(TableDeBase<TXiFichierExterne>(*FBase)), fichiersAvant);

  auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
  // A colleague made as DUPONT is, under another name.
  TypeProfesseur autre = professeurs.Donnees(FDupont);
  autre.Ident = 0;
  autre.Nom = "DURAND";
  TypeDocumentJoint sien = documents.NouvelArticle();
  sien.NumeroProfesseur = professeurs.Creer(autre);
  sien.LienExterne.LibellePublie = "Sien.pdf";
  const uint32_t autreDocument = documents.Creer(sien);
  for (const uint32_t refuse : {documents.IdentDeNumero(autreDocument), 999999u}) {
    SCOPED_TRACE(refuse);
    EXPECT_FALSE(AppliquerCahierDeTextesDocumentsDemo(
        Saisie(boost::json::array{boost::json::object{{"N", std::to_string(refuse)}}}), {}));
  }
  EXPECT_EQ(attaches(), 2u);
}

TEST(NomDocumentJointDemo, APlainFileNameIsTaken) {
  for (const char* nom : {"cours.pdf", "Fiche d'exercices (1).odt", "énoncé.txt", ".profil"})
    EXPECT_TRUE(NomDocumentJointDemoValide(nom)) << nom;
}

}  // namespace
}  // namespace calvane
