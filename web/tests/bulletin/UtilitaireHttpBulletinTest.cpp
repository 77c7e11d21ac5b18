/*
 * Checks the XML list of internships that TUtilitaireHttpBulletin adds under a node for one pupil
 * and one grading period. The fixture fills a fresh base with linked rows, and each test calls
 * AjouterListeStages on FRacine with other flags, then compares the exact text given by Reponse.
 * The tables work with row numbers while the XML carries identifiers, and N converts one to the
 * other for the expected text.
 */
#include <gtest/gtest.h>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/stages/TableMrv_RelationStageMaitreDeStage.h"
#include "schooldata/stages/TableMrv_RelationStagePeriodeNotation.h"
#include "schooldata/stages/TableMrv_RelationStageProfesseur.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/stages/TableMrv_SujetDeStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/bulletin/UtilitaireHttpBulletin.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/WebEssai.h"

namespace calvane {
namespace {

// A pupil with an internship of the first trimester in a company, followed by a tutor and a
// referent teacher, and another internship of another period.
class ListeStagesTest : public ::testing::Test {
 protected:
  // Rows are created in the order of their links: period, company and subject first, then the
  // internships, then the relations that join them to periods and people. Each Creer gives the
  // number that the next rows store.
  ListeStagesTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    // FRacine starts as an empty root element, so whatever appears inside it was written by the
    // call under test.
    FRacine = FDocument.Noeud().CreerElement("R");
    FDocument.SetElementDocument(FRacine);
    FEleve = FPersonnes.Eleve("ARNAUD");
    FProfesseur = FPersonnes.Professeur("DUPONT");
    auto& periodes = TableDeBase<TXiPeriodeNotation>(*FBase);
    TypePeriodeNotation periode = periodes.NouvelArticle();
    periode.Libelle = "Trimestre 1";
    FTrimestre = periodes.Creer(periode);
    // The same row variable is used again with only its label changed, and Creer makes a second
    // period from it.
    periode.Libelle = "Trimestre 2";
    const uint32_t autre = periodes.Creer(periode);
    auto& entreprises = TableDeBase<TXiEntreprise>(*FBase);
    TypeEntreprise entreprise = entreprises.NouvelArticle();
    entreprise.RaisonSociale = "Garage Martin";
    const uint32_t garage = entreprises.Creer(entreprise);
    auto& sujets = TableDeBase<TXiSujetDeStage>(*FBase);
    TypeSujetDeStage sujet = sujets.NouvelArticle();
    sujet.Libelle = "Mécanique";
    const uint32_t mecanique = sujets.Creer(sujet);
    auto& stages = TableDeBase<TXiStage>(*FBase);
    TypeStage stage = stages.NouvelArticle();
    stage.NumeroEleve = FEleve;
    stage.NumeroEntreprise = garage;
    stage.NumeroSujetDeStage = mecanique;
    FStage = stages.Creer(stage);
    // The second internship is a copy of the first, with the same pupil, company and subject. Only
    // its link to the other period sets it apart, so its absence from the lists can come only from
    // the filter on the period.
    const uint32_t horsPeriode = stages.Creer(stage);
    auto& liens = TableDeBase<TXiRelationStagePeriodeNotation>(*FBase);
    liens.Creer(TypeRelationStagePeriodeNotation{0, FStage, FTrimestre});
    liens.Creer(TypeRelationStagePeriodeNotation{0, horsPeriode, autre});
    auto& maitres = TableDeBase<TXiMaitreDeStage>(*FBase);
    TypeMaitreDeStage maitre = maitres.NouvelArticle();
    maitre.Nom = "MARTIN";
    maitre.Prenoms = "Paul";
    maitre.NumeroEntreprise = garage;
    // The tutor's accounts are not what the report card reads.
    maitre.Ident = 77;
    // The qualified name calls the Creer of the base class, which takes the address of the row,
    // even where the table class hides or overrides it.
    FMaitre = maitres.TCustomXi::Creer(&maitre);
    TypeRelationStageMaitreDeStage tuteur;
    tuteur.NumeroStage = FStage;
    tuteur.NumeroMaitreDeStage = FMaitre;
    tuteur.Appreciation = "Sérieux";
    TableDeBase<TXiRelationStageMaitreDeStage>(*FBase).Creer(tuteur);
    TypeRelationStageProfesseur referent;
    referent.NumeroStage = FStage;
    referent.NumeroProfesseur = FProfesseur;
    referent.Appreciation = "Bon stage";
    TableDeBase<TXiRelationStageProfesseur>(*FBase).Creer(referent);
  }
  // Cuts the text of the document down to the root element: what precedes "<R" and the final line
  // ends are dropped, so a prologue followed by "<R/>" and a line end gives "<R/>". The root must
  // exist, since substr throws when "<R" is not found.
  std::string Reponse() const {
    const std::string texte = FDocument.EnTexte();
    const size_t debut = texte.find("<R");
    const size_t fin = texte.find_last_not_of('\n');
    return texte.substr(debut, fin + 1 - debut);
  }
  template <class X>
  std::string N(uint32_t ANumero) const {
    // Takes the number of a row in the table X and gives its identifier as text, ready for an N
    // attribute.
    return std::to_string(TableDeBase<X>(*FBase).IdentDeNumero(ANumero));
  }

  // Declared first because the members below are built on it. Members are destroyed in reverse
  // order, so the base also outlives them.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  TXmlDonnee FXml{*FBase};
  TRef<TUtilitaireHttpBulletin> FBulletin = Creer<TUtilitaireHttpBulletin>(*FBase, FXml);
  TDocumentXml FDocument;
  TNoeudXml FRacine;
  uint32_t FEleve = 0, FProfesseur = 0, FTrimestre = 0, FStage = 0, FMaitre = 0;
};

TEST_F(ListeStagesTest, NoFlagWritesNoList) {
  // The pupil does have an internship in this period, yet with the four flags off not even an
  // empty ListeStages is written.
  FBulletin->AjouterListeStages(FRacine, FEleve, false, false, false, false, FTrimestre);
  EXPECT_EQ(Reponse(), "<R/>");
}

TEST_F(ListeStagesTest, LabelFromTheFlags) {
  struct Cas {
    bool Entreprise;
    bool Sujet;
    const char* Libelle;
  };
  // The subject is the main label and "Stage" replaces it when it is not asked for. The company
  // follows in brackets after two spaces, which belong to the expected text.
  const Cas cas[] = {{true, false, "Stage  (Garage Martin)"},
                     {false, true, "Mécanique"},
                     {true, true, "Mécanique  (Garage Martin)"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Libelle);
    // The three cases share one document, so the root is emptied first. Otherwise the second case
    // would find the list of the first one still there.
    for (TNoeudXml fils : FRacine.Fils()) FRacine.RetirerFils(fils);
    FBulletin->AjouterListeStages(FRacine, FEleve, false, false, c.Entreprise, c.Sujet, FTrimestre);
    // A single Stage is expected, which also proves that the internship of the other period is
    // left out.
    EXPECT_EQ(Reponse(), "<R><ListeStages><Stage N=\"" + N<TXiStage>(FStage) + "\" L=\"" +
                             c.Libelle + "\"/></ListeStages></R>");
  }
}

TEST_F(ListeStagesTest, TutorsAndReferentTeachersWithTheirAppraisals) {
  FBulletin->AjouterListeStages(FRacine, FEleve, true, true, false, false, FTrimestre);
  // The tutor comes before the referent teacher, and each Demandeur holds its own appraisal. With
  // neither company nor subject asked for, the label is plain "Stage". The teacher was created
  // from a surname alone, and the label shows a single space before the bracket.
  EXPECT_EQ(Reponse(), "<R><ListeStages><Stage N=\"" + N<TXiStage>(FStage) +
                           "\" L=\"Stage\"><Demandeur G=\"32\" N=\"" +
                           N<TXiMaitreDeStage>(FMaitre) +
                           "\" L=\"MARTIN Paul (Maître de stage)\">"
                           "<Appreciation T=\"3\">Sérieux</Appreciation></Demandeur>"
                           "<Demandeur G=\"3\" N=\"" +
                           N<TXiProfesseur>(FProfesseur) +
                           "\" L=\"DUPONT (Professeur référent)\">"
                           "<Appreciation T=\"3\">Bon stage</Appreciation></Demandeur>"
                           "</Stage></ListeStages></R>");
}

}  // namespace
}  // namespace calvane
