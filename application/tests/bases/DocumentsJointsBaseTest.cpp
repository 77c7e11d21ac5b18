// The joined documents of the homework book on a server-made base: a document pointing to a
// file of another kind goes through the base's joined-document service, the file kept; homework
// outside the school year goes through the homework service with its documents and their files.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "application/bases/LiaisonServicesBaseMrv.h"
#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDocumentJointTAF.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/verificateurs/VerificateurMrv_DocumentJoint.h"
#include "storage/verificateurs/VerificateurMrv_TravailAFaire.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;
using testing::Not;

// Files, documents and homework are written straight into the tables, and the verifiers then run
// on the whole base. Tests compare the verifiers' report with the rows that remain.
class DocumentsJointsBase : public essai::TSuppressionRessourcesBase {
 protected:
  // The external files served as the running server serves them: a file the services are asked
  // to delete goes.
  DocumentsJointsBase() {
    CreerServiceFichierExterneMrv(*FLocale, static_cast<IInterface*>(FImage.get()), nullptr);
  }
  // Writes only the table row; nothing is created at AChemin. In these tests, kind 1 is the one a
  // joined document may point to, and 5 stands for another kind.
  uint32_t Fichier(uint32_t AGenre, const std::string& AChemin) {
    TypeFichierExterne fichier = Table<TXiFichierExterne>().NouvelArticle();
    fichier.Ident = ++FIdent;
    fichier.Genre = AGenre;
    fichier.CheminRelatif = AChemin;
    return Table<TXiFichierExterne>().TCustomXi::Creer(&fichier);
  }
  // AFichier is stored whatever the nature, so a DJ_URL document can carry a file number too.
  // AProfesseur may be 0, as for the homework's documents.
  uint32_t Document(uint32_t AProfesseur, TypeNatureLienExterne ANature, uint32_t AFichier) {
    TypeDocumentJoint document = Table<TXiDocumentJoint>().NouvelArticle();
    document.Ident = ++FIdent;
    document.NumeroProfesseur = AProfesseur;
    document.LienExterne.NatureDocument = ANature;
    document.LienExterne.LibellePublie = "doc" + std::to_string(FIdent);
    document.LienExterne.NumeroFichierExterne = AFichier;
    return Table<TXiDocumentJoint>().TCustomXi::Creer(&document);
  }
  // Homework dated ADate with its own document on its own file of joined documents.
  uint32_t TravailAvecDocument(TDateTime ADate, uint32_t& ADocument, uint32_t& AFichier) {
    // Returns the homework's number and hands back the other two through the references. FIdent
    // moves four times. From 10, the homework takes 11, the path is built before the file row
    // takes 12 and so reads "exercices11.pdf", the document takes 13 with the label "doc13", and
    // the link takes 14. Two calls therefore never share a path.
    TypeTravailAFaire travail = Table<TXiTravailAFaire>().NouvelArticle();
    travail.Ident = ++FIdent;
    travail.Date = ADate;
    travail.Libelle = "Exercices";
    const uint32_t numero = Table<TXiTravailAFaire>().TCustomXi::Creer(&travail);
    AFichier = Fichier(1, "documents/exercices" + std::to_string(FIdent) + ".pdf");
    ADocument = Document(0, DJ_Fichier, AFichier);
    TypeRelationDocumentJointTAF lien = Table<TXiRelationDocumentJointTAF>().NouvelArticle();
    lien.Ident = ++FIdent;
    lien.NumeroDocumentJoint = ADocument;
    // The link row holds an element kind beside the element's number, so the number is read as
    // that of a homework.
    lien.GenreElementCDT = tGECDT_TravailAFaire;
    lien.NumeroElementCDT = numero;
    // EXPECT and not ASSERT, since the fatal form returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_NE(Table<TXiRelationDocumentJointTAF>().TCustomXi::Creer(&lien), 0u);
    return numero;
  }
};

TEST_F(DocumentsJointsBase, ADocumentOnAFileOfAnotherKindGoesAndTheFileStays) {
  TypeProfesseur ligne = Table<TXiProfesseur>().NouvelArticle();
  ligne.Ident = ++FIdent;
  ligne.Nom = "DURAND";
  const uint32_t professeur = Table<TXiProfesseur>().TCustomXi::Creer(&ligne);
  const uint32_t photo = Fichier(5, "photos/durand.jpg");
  const uint32_t propre = Fichier(1, "documents/cours.pdf");
  const uint32_t egare = Document(professeur, DJ_Fichier, photo);
  const uint32_t juste = Document(professeur, DJ_Fichier, propre);
  // Points to the same photo as the stray document but is a web address by nature, so the kind of
  // its file must not matter. Only the nature sets the two apart.
  const uint32_t adresse = Document(professeur, DJ_URL, photo);
  ASSERT_NE(egare, 0u);
  ASSERT_NE(adresse, 0u);

  TRef<IErreur> rapport;
  TVerificateurDocumentJoint::VerifierGenreFichierExterneAssocieAuDocumentJoint(
      static_cast<TBaseXiMrv&>(*FBase), rapport);

  const std::string texte = Messages(rapport);
  // The number is expected in both parts of the message, and the closing sign fixes where it ends:
  // for document 1, a text about document 12 would not match.
  EXPECT_THAT(texte,
              HasSubstr("DocumentJoint lié à un fichier externe dont le genre <> "
                        "FEX_DocumentJoint > " +
                        std::to_string(egare) + "\r\nSuppression du DocumentJoint de numéro " +
                        std::to_string(egare) + "¤"));
  EXPECT_FALSE(Table<TXiDocumentJoint>().ArticleExiste(egare));
  // The verifier removes the document, not what it points to; the address document still names
  // this photo.
  EXPECT_TRUE(Table<TXiFichierExterne>().ArticleExiste(photo));
  EXPECT_TRUE(Table<TXiDocumentJoint>().ArticleExiste(juste));
  EXPECT_TRUE(Table<TXiDocumentJoint>().ArticleExiste(adresse));
  EXPECT_THAT(texte, Not(HasSubstr("> " + std::to_string(adresse) + "\r\n")));
}

TEST_F(DocumentsJointsBase, HomeworkTheDayBeforeTheYearGoesWithItsDocumentAndItsFile) {
  uint32_t document = 0, fichier = 0, documentGarde = 0, fichierGarde = 0;
  // A date counts in days, so minus 1 is the day before. The two homeworks sit on either side of
  // the limit: the eve is outside the year and FPremiere itself is inside.
  const uint32_t avant = TravailAvecDocument(FPremiere - 1, document, fichier);
  const uint32_t premier = TravailAvecDocument(FPremiere, documentGarde, fichierGarde);
  ASSERT_NE(avant, 0u);

  TRef<IErreur> rapport;
  TVerificateurTravailAFaire::VerifierTravauxAFaireHorsAnnee(static_cast<TBaseXiMrv&>(*FBase),
                                                             rapport);

  const std::string texte = Messages(rapport);
  EXPECT_THAT(texte, HasSubstr(">TXiTravailAFaire>" + std::to_string(avant) +
                               "> Le Travail à faire est hors année scolaire"));
  EXPECT_THAT(texte, Not(HasSubstr("non supprimé")));
  // The signs on both sides keep one number from matching inside another: ">1>" is not found in
  // ">11>".
  EXPECT_THAT(texte, Not(HasSubstr(">" + std::to_string(premier) + ">")));
  EXPECT_FALSE(Table<TXiTravailAFaire>().ArticleExiste(avant));
  EXPECT_FALSE(Table<TXiDocumentJoint>().ArticleExiste(document));
  // Here the file goes with its document, unlike the photo of the other test. This relies on the
  // external file service made in the constructor.
  EXPECT_FALSE(Table<TXiFichierExterne>().ArticleExiste(fichier));
  EXPECT_TRUE(Table<TXiTravailAFaire>().ArticleExiste(premier));
  EXPECT_TRUE(Table<TXiDocumentJoint>().ArticleExiste(documentGarde));
  EXPECT_TRUE(Table<TXiFichierExterne>().ArticleExiste(fichierGarde));
}

}  // namespace
}  // namespace calvane
