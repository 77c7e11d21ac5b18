/*
 * Checks what the external files utility adds to a reply: the maximum size of an attachment, a
 * pupil's documents and the corrected versions of assignments. The size is written into a JSON
 * object, the two others as XML under a root element that the fixtures create. Each fixture fills
 * a fresh base with rows, calls the utility on the root and compares the resulting text or labels.
 * Links between rows are written through the base table class, so that they may name events,
 * assignments or periods that have no row.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_DocJointEleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/documents/UtilitaireHttpFichiersExternes.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/WebEssai.h"

namespace calvane {
namespace {

// The setting counts thousands and the reply gives units: 1024 becomes 1024000. A negative setting
// is brought up to 0, and 5000000, which would give 5000000000, stops at 4294967295, the largest
// unsigned 32-bit value.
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
    // The utility is created once, before the loop, so it must read the setting at each call and
    // not keep the value it had at creation.
    base->Blocs().Configuration->SetTailleMaxDocJointEtablissement(c.Taille);
    // The parent starts with a member of its own, to show that the size is added beside what is
    // there already.
    boost::json::object parent{{"Autre", 1}};
    fichiers->AjouterTailleMaxDocJoint(parent);
    // The size is expected as a string under V, with its type number under _T. Boost.JSON turns a
    // list of pairs that begin with a string into an object, which is what these nested braces
    // rely on.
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
    // Dates count days, with the time as the fraction: 46001.5 is noon on 10/12/2025, and the
    // 46002.75 below is 18:00 on the next day.
    FCertificat = Document(FEleve, DJ_Fichier, "Certificat", 46001.5);
    // Another pupil's document takes a row between those of the first, so a reader that took
    // neighbouring rows without looking at the pupil would be caught.
    Document(FAutreEleve, DJ_Fichier, "Autre", 46001.5);
    // A date of 0 means that there is none, and the list then leaves out the date element.
    FLien = Document(FEleve, DJ_URL, "Lien", 0);
    FOrdonnance = Document(FEleve, DJ_Fichier, "Ordonnance & suite", 46002.75);
    // The certificate is linked to two absences, the link to one lateness.
    Lier(FCertificat, GEVS_AbsenceEleve, 7);
    Lier(FCertificat, GEVS_AbsenceEleve, 8);
    // Event number 7 is used for both an absence and a lateness. Number and kind together identify
    // an event, so a search on the number alone would return both documents.
    Lier(FLien, GEVS_Retard, 7);
    FRacine = FDocument.Noeud().CreerElement("R");
    FDocument.SetElementDocument(FRacine);
  }

  // Creates one document row and returns its number. The nature shows up in the replies as G: 1
  // for a file and 0 for a web link.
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
    // The events are bare numbers: only the readers are under test.
    lien.Ident = liens.NouvelIdent();
    liens.TCustomXi::Creer(&lien);
  }
  // The reply under the root, without the XML declaration.
  std::string Reponse() const {
    // Cuts the text from the root element to the last character that is not a newline. The root
    // must keep the name R, since that is how its start is found.
    const std::string texte = FDocument.EnTexte();
    const size_t debut = texte.find("<R");
    const size_t fin = texte.find_last_not_of('\n');
    return texte.substr(debut, fin + 1 - debut);
  }
  // Replies identify a document by its Ident and not by its row number, so the expected texts are
  // built through this conversion.
  std::string Ident(uint32_t ANumero) const {
    return std::to_string(TableDeBase<TXiDocJointEleve>(*FBase).IdentDeNumero(ANumero));
  }

  // FXmlDonnee and FFichiers are built from the members above them, so this order of declaration
  // has to be kept.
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
  // Absence 8 is linked to the certificate alone. Lateness 7 gives the web link and not the
  // certificate, although absence 7 exists. No link names a punishment, so the last case leaves
  // the root empty, without even a wrapping element.
  const Cas cas[] = {
      {GEVS_AbsenceEleve, 8,
       "<R><PieceJointe G=\"1\" N=\"" + Ident(FCertificat) + "\" L=\"Certificat\"/></R>"},
      // Same event number, another kind.
      {GEVS_Retard, 7, "<R><PieceJointe G=\"0\" N=\"" + Ident(FLien) + "\" L=\"Lien\"/></R>"},
      {GEVS_Punition, 7, "<R/>"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Attendu);
    // Each case starts from a new root; otherwise the documents added by the previous case would
    // still be in the reply.
    FRacine = FDocument.Noeud().CreerElement("R");
    FDocument.SetElementDocument(FRacine);
    FFichiers->AjouterDocumentsDEvenement(FRacine, FEleve, c.Evenement, c.Genre);
    EXPECT_EQ(Reponse(), c.Attendu);
  }
}

TEST_F(DocumentsEleveTest, ListCountsLinksAndTellsTheKind) {
  // EstDuGenreEvnt tells whether the document has a link of the kind asked for, while NbRelations
  // counts its links of every kind. The web link thus shows false with 1 relation, and the
  // prescription false with 0. GenreEvntVS is the same in the three entries, even without a link.
  // The ampersand of the last label must come out escaped.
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
  // Both calls write under the same root, which shows the difference between them: the list leaves
  // its empty element, the search by event leaves nothing.
  FFichiers->AjouterListeDocumentsEleve(FRacine, sansDocument, GEVS_Punition);
  FFichiers->AjouterDocumentsDEvenement(FRacine, sansDocument, 7, GEVS_AbsenceEleve);
  EXPECT_EQ(Reponse(), "<R><ListeDJEleve/></R>");
}

// A group service with its class part and assignments linked to either, over two grading periods.
class ListeCorrigesTest : public ::testing::Test {
 protected:
  ListeCorrigesTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    FRacine = FDocument.Noeud().CreerElement("R");
    FDocument.SetElementDocument(FRacine);
    auto& matieres = TableDeBase<TXiMatiere>(*FBase);
    TypeMatiere matiere = matieres.NouvelArticle();
    matiere.Libelle = "MATHS";
    const uint32_t maths = matieres.Creer(matiere);
    const uint32_t professeur = FPersonnes.Professeur("DUPONT");
    // A group's service, and its part for one class of the group.
    auto& groupes = TableDeBase<TXiGroupe>(*FBase);
    TypeGroupe groupe = groupes.NouvelArticle();
    groupe.NomCALVANE = "G1";
    const uint32_t numeroGroupe = groupes.Creer(groupe);
    auto& services = TableDeBase<TXiService>(*FBase);
    TypeService service = services.NouvelArticle();
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = maths;
    service.NumeroProfesseur = professeur;
    service.NumeroGroupe = numeroGroupe;
    FService = services.Creer(service);
    // The service has to name itself as its own parent, and its Ident is taken from the stored
    // row. Hence the three steps: create, read back, modify.
    service = services.Donnees(FService);
    service.IdentServicePere = service.Ident;
    services.Modifier(FService, service);
    TypeService sousService = services.NouvelArticle();
    sousService.GenreService = GS_Matiere;
    // The part for the class names the group service as its parent by Ident, not by row number.
    // This is what makes ListerSousServices find it.
    sousService.IdentServicePere = service.Ident;
    sousService.NumeroMatiere = maths;
    sousService.NumeroProfesseur = professeur;
    sousService.NumeroGroupe = numeroGroupe;
    sousService.NumeroClasse = FPersonnes.Classe("3A");
    FSousService = services.Creer(sousService);
  }
  // An assessment of the service, with its corrected document when asked.
  uint32_t Devoir(const char* ALibelleCorrige, bool AAvecCorrige) {
    // The assignment belongs to the group service even when a test links it to the class part
    // only. Whether it is listed, and for which period, depends on the links written by Lier.
    auto& devoirs = TableDeBase<TXiDevoir>(*FBase);
    TypeDevoir devoir = devoirs.NouvelArticle();
    devoir.NumeroService = FService;
    devoir.LibelleCorrige = ALibelleCorrige;
    // The label is set in either case and the file only when asked, so that an assignment with a
    // label but no file can be tested.
    if (AAvecCorrige) {
      TypeFichierExterne fichier;
      fichier.CheminRelatif = std::string(ALibelleCorrige) + ".pdf";
      devoir.NumeroFichierExterneCorrige = TableDeBase<TXiFichierExterne>(*FBase).Creer(fichier);
    }
    return devoirs.Creer(devoir);
  }
  // Written without the checks of its references: a link may name a missing assignment or
  // period numbers no table holds.
  void Lier(uint32_t ADevoir, uint32_t AService, uint32_t APrincipale, uint32_t ASecondaire) {
    auto& liens = TableDeBase<TXiRelationDevoirService>(*FBase);
    // The values are positional: Ident, assignment, service, main period, secondary period.
    // Swapping two of them would still compile, as they are all numbers.
    TypeRelationDevoirService lien{liens.NouvelIdent(), ADevoir, AService, APrincipale,
                                   ASecondaire};
    liens.TCustomXi::Creer(&lien);
  }
  std::vector<std::string> Libelles() const {
    std::vector<std::string> libelles;
    // Reads the labels in document order, so the comparisons below check the order of the list as
    // well as its content.
    for (const TNoeudXml& noeud : FRacine.SelectionnerNoeuds("ListeCorriges/Devoir"))
      libelles.push_back(noeud.Attribut("L"));
    return libelles;
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  TXmlDonnee FXmlDonnee{*FBase};
  TRef<TUtilitaireHttpFichiersExternes> FFichiers =
      Creer<TUtilitaireHttpFichiersExternes>(*FBase, FXmlDonnee);
  TDocumentXml FDocument;
  TNoeudXml FRacine;
  uint32_t FService = 0;
  uint32_t FSousService = 0;
};

TEST_F(ListeCorrigesTest, EachCorrectedAssignmentOnceAndOnlyOfThePeriod) {
  // The expected lists include assignments linked to the class part only, so the test first makes
  // sure that the part is found from the group service.
  ASSERT_EQ(TableDeBase<TXiService>(*FBase).ListerSousServices(FService),
            std::vector<uint32_t>{FSousService});
  const uint32_t controle = Devoir("Corrigé du contrôle", true);
  // One assignment linked to both services must come out once, not twice.
  Lier(controle, FService, 1, 0);
  Lier(controle, FSousService, 1, 0);
  Lier(Devoir("Sans fichier", false), FService, 1, 0);
  // The main period is 2 and the secondary one 1: the assignment must be listed for period 1 all
  // the same.
  Lier(Devoir("Corrigé du DM", true), FSousService, 2, 1);
  Lier(Devoir("Autre période", true), FService, 2, 0);
  struct Cas {
    uint32_t Periode;
    std::vector<std::string> Libelles;
  };
  // Period 0 means no filter. The links of the group service come before those of its class part,
  // which puts "Autre période" ahead of "Corrigé du DM" although its link was written later.
  // Period 1 matches one assignment by its main period and the other by its secondary one. "Sans
  // fichier" is absent throughout because it has no corrected file.
  const Cas cas[] = {{0, {"Corrigé du contrôle", "Autre période", "Corrigé du DM"}},
                     {1, {"Corrigé du contrôle", "Corrigé du DM"}},
                     {3, {}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Periode);
    // The root is reused, so it is emptied first; otherwise Libelles would also collect the lists
    // of the earlier cases.
    for (TNoeudXml fils : FRacine.Fils()) FRacine.RetirerFils(fils);
    FFichiers->AjouterListeCorriges(FRacine, FService, c.Periode);
    // The list element must exist even when no assignment matches, as for period 3. An empty
    // result of Libelles alone could not tell an empty list from a missing one.
    ASSERT_TRUE(FRacine.SelectionnerNoeud("ListeCorriges"));
    EXPECT_EQ(Libelles(), c.Libelles);
  }
}

TEST_F(ListeCorrigesTest, LinkToAMissingAssignmentRaises) {
  // No assignment has number 404. Such a link must raise and not be skipped, even when no period
  // is asked for.
  Lier(404, FService, 0, 0);
  EXPECT_THROW(FFichiers->AjouterListeCorriges(FRacine, FService, 0), Exception);
}

}  // namespace
}  // namespace calvane
