#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_DocJointEleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/documents/UtilitaireHttpFichiersExternes.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/WebEssai.h"

namespace calvane {
namespace {

TEST(UtilitaireHttpFichiersExternesTest, TailleMaxDocJointEnMilliers) {
  std::unique_ptr<TBaseXiMrv> base = CreerBaseXi<TBaseXiMrv>();
  CreerLignesSpecialesWebEssai(*base);
  TXmlDonnee xmlDonnee{*base};
  TRef<TUtilitaireHttpFichiersExternes> fichiers =
      Creer<TUtilitaireHttpFichiersExternes>(*base, xmlDonnee);
  struct Cas {
    int32_t Taille;
    const char* Attendu;
  };
  const Cas cas[] = {{1024, "1024000"}, {2, "2000"}, {0, "0"}, {-3, "0"}, {5000000, "4294967295"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Taille);
    base->Blocs().Configuration->SetTailleMaxDocJointEtablissement(c.Taille);
    boost::json::object parent{{"Autre", 1}};
    fichiers->AjouterTailleMaxDocJoint(parent);
    const boost::json::value attendu = {{"Autre", 1},
                                        {"TailleMaxDocJoint", {{"_T", 1}, {"V", c.Attendu}}}};
    EXPECT_EQ(boost::json::value(parent), attendu) << boost::json::serialize(parent);
  }
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// A pupil with three documents (one of another pupil in between) and their links to events.
class DocumentsEleveTest : public ::testing::Test {
 protected:
  DocumentsEleveTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    FEleve = FPersonnes.Eleve("MARTIN");
    FAutreEleve = FPersonnes.Eleve("DURAND");
    FCertificat = Document(FEleve, DJ_Fichier, "Certificat", 46001.5);
    Document(FAutreEleve, DJ_Fichier, "Autre", 46001.5);
    FLien = Document(FEleve, DJ_URL, "Lien", 0);
    FOrdonnance = Document(FEleve, DJ_Fichier, "Ordonnance & suite", 46002.75);
    // The certificate is linked to two absences, the link to one lateness.
    Lier(FCertificat, GEVS_AbsenceEleve, 7);
    Lier(FCertificat, GEVS_AbsenceEleve, 8);
    Lier(FLien, GEVS_Retard, 7);
    FRacine = FDocument.Noeud().CreerElement("R");
    FDocument.SetElementDocument(FRacine);
  }

  uint32_t Document(uint32_t AEleve, TypeNatureLienExterne ANature, const char* ALibelle,
                    TDateTime ADate) {
    auto& documents = TableDeBase<TXiDocJointEleve>(*FBase);
    TypeDocJointEleve document = documents.NouvelArticle();
    document.NumeroEleve = AEleve;
    document.LienExterne.NatureDocument = ANature;
    document.LienExterne.LibellePublie = ALibelle;
    document.DateCreation = ADate;
    return documents.Creer(document);
  }
  void Lier(uint32_t ADocument, TypeGenreEvenementVS AGenre, uint32_t AEvenement) {
    auto& liens = TableDeBase<TXiRelationDocJointEleveEvenementVS>(*FBase);
    TypeRelationDocJointEleveEvenementVS lien;
    lien.NumeroDocJointEleve = ADocument;
    lien.GenreEvenementVS = AGenre;
    lien.NumeroEvenementVS = AEvenement;
    liens.Creer(lien);
  }
  // The reply under the root, without the XML declaration.
  std::string Reponse() const {
    const std::string texte = FDocument.EnTexte();
    const size_t debut = texte.find("<R");
    const size_t fin = texte.find_last_not_of('\n');
    return texte.substr(debut, fin + 1 - debut);
  }
  std::string Ident(uint32_t ANumero) const {
    return std::to_string(TableDeBase<TXiDocJointEleve>(*FBase).IdentDeNumero(ANumero));
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  TXmlDonnee FXmlDonnee{*FBase};
  TRef<TUtilitaireHttpFichiersExternes> FFichiers =
      Creer<TUtilitaireHttpFichiersExternes>(*FBase, FXmlDonnee);
  TDocumentXml FDocument;
  TNoeudXml FRacine;
  uint32_t FEleve = 0;
  uint32_t FAutreEleve = 0;
  uint32_t FCertificat = 0;
  uint32_t FLien = 0;
  uint32_t FOrdonnance = 0;
};

TEST_F(DocumentsEleveTest, OnlyTheDocumentsLinkedToThatEvent) {
  struct Cas {
    TypeGenreEvenementVS Genre;
    uint32_t Evenement;
    std::string Attendu;
  };
  const Cas cas[] = {
      {GEVS_AbsenceEleve, 8,
       "<R><PieceJointe G=\"1\" N=\"" + Ident(FCertificat) + "\" L=\"Certificat\"/></R>"},
      // Same event number, another kind.
      {GEVS_Retard, 7, "<R><PieceJointe G=\"0\" N=\"" + Ident(FLien) + "\" L=\"Lien\"/></R>"},
      {GEVS_Punition, 7, "<R/>"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Attendu);
    FRacine = FDocument.Noeud().CreerElement("R");
    FDocument.SetElementDocument(FRacine);
    FFichiers->AjouterDocumentsDEvenement(FRacine, FEleve, c.Evenement, c.Genre);
    EXPECT_EQ(Reponse(), c.Attendu);
  }
}

TEST_F(DocumentsEleveTest, ListCountsLinksAndTellsTheKind) {
  FFichiers->AjouterListeDocumentsEleve(FRacine, FEleve, GEVS_AbsenceEleve);
  EXPECT_EQ(Reponse(),
            "<R><ListeDJEleve>"
            "<PieceJointe G=\"1\" N=\"" +
                Ident(FCertificat) +
                "\" L=\"Certificat\">"
                "<EstDuGenreEvnt T=\"2\">true</EstDuGenreEvnt>"
                "<DateCreation T=\"7\">10/12/2025 12:00:00</DateCreation>"
                "<NbRelations T=\"1\">2</NbRelations><GenreEvntVS T=\"1\">7</GenreEvntVS>"
                "</PieceJointe>"
                // No creation date: no date child.
                "<PieceJointe G=\"0\" N=\"" +
                Ident(FLien) +
                "\" L=\"Lien\">"
                "<EstDuGenreEvnt T=\"2\">false</EstDuGenreEvnt>"
                "<NbRelations T=\"1\">1</NbRelations><GenreEvntVS T=\"1\">7</GenreEvntVS>"
                "</PieceJointe>"
                "<PieceJointe G=\"1\" N=\"" +
                Ident(FOrdonnance) +
                "\" L=\"Ordonnance &amp; suite\">"
                "<EstDuGenreEvnt T=\"2\">false</EstDuGenreEvnt>"
                "<DateCreation T=\"7\">11/12/2025 18:00:00</DateCreation>"
                "<NbRelations T=\"1\">0</NbRelations><GenreEvntVS T=\"1\">7</GenreEvntVS>"
                "</PieceJointe>"
                "</ListeDJEleve></R>");
}

TEST_F(DocumentsEleveTest, PupilWithoutDocumentsGetsAnEmptyList) {
  const uint32_t sansDocument = FPersonnes.Eleve("SANS");
  FFichiers->AjouterListeDocumentsEleve(FRacine, sansDocument, GEVS_Punition);
  FFichiers->AjouterDocumentsDEvenement(FRacine, sansDocument, 7, GEVS_AbsenceEleve);
  EXPECT_EQ(Reponse(), "<R><ListeDJEleve/></R>");
}

}  // namespace
}  // namespace calvane
