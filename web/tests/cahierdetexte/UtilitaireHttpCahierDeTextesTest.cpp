/*
 * Checks the JSON that the homework-book helper writes for entries, homework, lesson contents,
 * attached documents and whole pages, against a small school base. The fixtures fill the base; a
 * test then opens a call for one space, sets its tab, member or parameters where needed, and runs
 * a method that adds to a local array or to the shared reply. Calls and helpers use the same test
 * clock, so a test moves the time instead of waiting for it. Expected dates follow from the week
 * number and the lesson's place, week 2 starting on Monday 8 September 2025.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <deque>

#include "foundation/formatage/HttpChaine.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cours/TableMrv_DetachementCDT.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "sessions/cryptage/CryptageInternet.h"
#include "sessions/cryptage/CryptageXml.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "web/cahierdetexte/UtilitaireHttpCahierDeTextes.h"
#include "web/notation/UtilitaireHttpQCM.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {
namespace {

// Handed to the helper when it is built and used again to decrypt the gadget link, so both sides
// must have the same key.
constexpr const char* kCleGadget = "0123456789ABCDEF";

// French with MARTIN on Monday 10h00 (place 2) in class 3A, every week.
class UtilitaireHttpCahierDeTextesTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  // Weeks are not set here: each test creates the entries it needs on FCours.
  UtilitaireHttpCahierDeTextesTest() {
    FFrancais = Matiere("Français");
    TypeMatiere matiere = TableDeBase<TXiMatiere>(*FBase).Donnees(FFrancais);
    // Red is in the low byte and blue in the high one: 0x00F0E0D0 is red D0, green E0, blue F0,
    // which the replies write as #D0E0F0.
    matiere.CouleurMatiere = 0x00F0E0D0;  // light: black text
    TableDeBase<TXiMatiere>(*FBase).Modifier(FFrancais, matiere);
    FMartin = Professeur("MARTIN", "Paul");
    FCours = Cours(2, FFrancais);
    Lien(FCours, TypeGenreRessource::Professeur, FMartin);
    Lien(FCours, TypeGenreRessource::Classe, FClasseA);
  }

  // The returned parameters work on the session and on FReponse, both held by the fixture, so they
  // must not outlive the test. The calls share FReponse: a test that fills several pages has to
  // clear it in between.
  std::unique_ptr<TParametresHttpConsultation> Appel(TypeGenreEspace AEspace) {
    // Each call keeps its own session for the whole test.
    TRef<TParametresHttpSessionMrv>& session = FSessions.emplace_back();
    session = Creer<TParametresHttpSessionMrv>(1001, AEspace, nullptr,
                                               TypeEtatModeExclusifHttp::emeh_Normal, "", "",
                                               TRef<ICryptageXml>(), nullptr, FHorloge);
    // The user is MARTIN whatever the space, even for a parent or a pupil. Tests that need a
    // particular pupil or consulted teacher set NumeroMembre on the call.
    session->FNumeroUtilisateur = FMartin;
    return std::make_unique<TParametresHttpConsultation>(*session, "PageCahierDeTexte",
                                                         boost::json::object{}, nullptr, FReponse,
                                                         nullptr, nullptr, FHorloge);
  }
  // Now is the given date and time.
  void Maintenant(TDateTime ADate) { FHorloge.Avancer((ADate - FHorloge.Maintenant()) * 86400); }
  // The replies name rows by their Ident, whereas creating a row returns its number; expected
  // values have to go through this conversion.
  std::string Ident(uint32_t ANumero) {
    return std::to_string(TableDeBase<TXiCahierDeTexte>(*FBase).IdentDeNumero(ANumero));
  }

  // The order of these members matters: the helpers below take the clock and FXmlDonnee when they
  // are built, and FCahiers dereferences FDivers and FQCM.
  THorlogeWebEssai FHorloge;
  TXmlDonnee FXmlDonnee{*FBase};
  TRef<TUtilitaireDivers> FDivers = Creer<TUtilitaireDivers>(*FBase, FXmlDonnee, FHorloge);
  TRef<TUtilitaireHttpQCM> FQCM = Creer<TUtilitaireHttpQCM>(*FBase, FXmlDonnee, FHorloge);
  TRef<TUtilitaireHttpCahierDeTextes> FCahiers = Creer<TUtilitaireHttpCahierDeTextes>(
      *FBase, FXmlDonnee, *FDivers, *FQCM, kCleGadget, FHorloge);
  std::deque<TRef<TParametresHttpSessionMrv>> FSessions;
  boost::json::object FReponse;
  uint32_t FFrancais = 0;
  uint32_t FMartin = 0;
  uint32_t FCours = 0;
};

// Weeks 2 and 4 are asked for and three entries are expected: the list runs from the first asked
// week to the last, including the gap at week 3.
TEST_F(UtilitaireHttpCahierDeTextesTest, SemaineDuMilieuVisiteeMemeHorsDesSemainesDemandees) {
  const uint32_t semaine2 = Cahier(FCours, 2);
  const uint32_t semaine3 = Cahier(FCours, 3);
  // Not published, yet listed for the teacher, with Publie set to false.
  const uint32_t semaine4 = Cahier(FCours, 4, false);
  auto appel = Appel(Espace_Professeur);
  TypeDomaine semaines;
  semaines.AjouterSemaine(2);
  semaines.AjouterSemaine(4);
  boost::json::array liste;
  // Here the weeks and the course select the entries, and the last argument, the number of one
  // entry, is 0. The test of the detached entry does the opposite.
  FCahiers->AjouterCahiersDeTextes(*appel, liste, false, false, true, 0, semaines, FCours, 0);
  const std::string matiere =
      std::to_string(TableDeBase<TXiMatiere>(*FBase).IdentDeNumero(FFrancais));
  // Builds the expected node of one entry. What varies is the Ident, the day and the published
  // flag; the hour is 10:00 throughout because the course is at place 2. Booleans are written as
  // text inside a typed value.
  const auto noeud = [&](uint32_t ACahier, const char* ADate, bool APublie) {
    return R"({"N":")" + Ident(ACahier) + R"(","Verrouille":{"_T":2,"V":"false"},"Contenus":[],
      "Matiere":{"L":"Français","N":")" +
           matiere + R"("},"CouleurFond":{"_T":4,"V":"#D0E0F0"},
      "CouleurTexte":{"_T":4,"V":"#000000"},"Date":{"_T":7,"V":")" +
           ADate + R"( 10:00:00"},
      "Publie":{"_T":2,"V":")" +
           (APublie ? "true" : "false") + R"("}})";
  };
  const auto attendu = boost::json::parse("[" + noeud(semaine2, "08/09/2025", true) + "," +
                                          noeud(semaine3, "15/09/2025", true) + "," +
                                          noeud(semaine4, "22/09/2025", false) + "]");
  // Parsed values are compared, so white space and the order of keys do not count, but the order
  // of the entries does.
  EXPECT_EQ(boost::json::value(liste), attendu) << boost::json::serialize(liste);
  // Inactive: nothing.
  boost::json::array inactive;
  // The fifth argument alone differs from the call above, so it is what empties the list.
  FCahiers->AjouterCahiersDeTextes(*appel, inactive, false, false, false, 0, semaines, FCours, 0);
  EXPECT_TRUE(inactive.empty());
}

// The entry is created unpublished; for a parent its visibility then depends on the clock, until
// the end of the test publishes it.
TEST_F(UtilitaireHttpCahierDeTextesTest, ParentVoitUneEntreeNonPublieeDesQueLeCoursACommence) {
  const uint32_t cahier = Cahier(FCours, 3, false);
  auto parent = Appel(Espace_Parent);
  // Dates are counted in days, so 10h00 is 10/24 of a day after the Monday's midnight.
  const TDateTime debutCours = LundiCahierDeTexteEssai(3) + 10.0 / 24;
  struct Cas {
    TDateTime Maintenant;
    bool Visible;
  };
  // One minute before the start (1/1440 of a day), one second after it (1/86400) and three days
  // later. The exact instant of the start is not tested.
  for (const Cas& c : {Cas{debutCours - 1.0 / 1440, false}, Cas{debutCours + 1.0 / 86400, true},
                       Cas{debutCours + 3, true}}) {
    Maintenant(c.Maintenant);
    // The direct question and the list must agree: a hidden entry gives an empty list, not a node
    // marked as hidden.
    EXPECT_EQ(FCahiers->EstCahierDeTextesVisible(*parent, FCours, 3), c.Visible) << c.Maintenant;
    boost::json::array liste;
    TypeDomaine semaine;
    semaine.AjouterSemaine(3);
    FCahiers->AjouterCahiersDeTextes(*parent, liste, false, false, true, 0, semaine, FCours, 0);
    EXPECT_EQ(liste.size(), c.Visible ? 1u : 0u);
  }
  // Elsewhere than the pupils' spaces the entry is always shown; a week without entry is not
  // shown to parents.
  Maintenant(debutCours - 7);
  // The clock now stands a week before the lesson, when a parent does not see this entry; the
  // teacher's space is what makes the answer true.
  EXPECT_TRUE(FCahiers->EstCahierDeTextesVisible(*Appel(Espace_Professeur), FCours, 3));
  EXPECT_FALSE(FCahiers->EstCahierDeTextesVisible(*parent, FCours, 5));
  // Published: seen before the course.
  TypeCahierDeTexte publie = TableDeBase<TXiCahierDeTexte>(*FBase).Donnees(cahier);
  publie.Publie = true;
  TableDeBase<TXiCahierDeTexte>(*FBase).Modifier(cahier, publie);
  // The clock has not moved since, so publication alone makes the entry visible.
  EXPECT_TRUE(FCahiers->EstCahierDeTextesVisible(*parent, FCours, 3));
}

// A detached entry has no course: its subject, day and hour must come from the detachment row it
// points to.
TEST_F(UtilitaireHttpCahierDeTextesTest, EntreeDetacheeAvecSaMatiereEtSonCreneau) {
  const uint32_t histoire = Matiere("Histoire");
  auto& detachements = TableDeBase<TXiDetachementCDT>(*FBase);
  TypeDetachementCDT detachement;
  detachement.Place = 13;  // Tuesday 11h00
  detachement.Duree = 1;
  detachement.NumeroMatiere = histoire;
  detachement.DomaineDetachement.AjouterSemaine(5);
  const uint32_t numeroDetachement = detachements.Creer(detachement);
  auto& cahiers = TableDeBase<TXiCahierDeTexte>(*FBase);
  TypeCahierDeTexte cahier;
  cahier.Domaine.AjouterSemaine(5);
  // NumeroCours is not set; this link is the one way from the entry to a subject and a time.
  cahier.NumeroDetachementCDT = numeroDetachement;
  cahier.Publie = true;
  const uint32_t numero = cahiers.Creer(cahier);
  auto appel = Appel(Espace_Professeur);
  boost::json::array liste;
  // The entry is chosen by its number, with no weeks and course 0.
  FCahiers->AjouterCahiersDeTextes(*appel, liste, false, false, true, 0, {}, 0, numero);
  ASSERT_EQ(liste.size(), 1u);
  const boost::json::object& noeud = liste[0].as_object();
  EXPECT_EQ(noeud.at("Matiere").at("L"), "Histoire");
  // Week 5 starts on Monday 29 September. Place 13 is one day of ten places plus 3, thus Tuesday
  // 30; place 2 being 10h00, place 3 of the day is 11h00.
  EXPECT_EQ(noeud.at("Date").at("V"), "30/09/2025 11:00:00");
  EXPECT_EQ(noeud.at("Publie").at("V"), "true");
}

TEST_F(UtilitaireHttpCahierDeTextesTest, TravailPourTousOuPourCertainsEleves) {
  // Given in the lesson of week 2 and due at noon on the Monday of week 3, half a day after
  // midnight.
  const uint32_t cahier = Cahier(FCours, 2);
  const uint32_t travail =
      Travail(cahier, LundiCahierDeTexteEssai(3) + 0.5, "<p>Lire</p>", G1_AApprendre);
  auto appel = Appel(Espace_Professeur);
  const std::string ident =
      std::to_string(TableDeBase<TXiTravailAFaire>(*FBase).IdentDeNumero(travail));
  const std::string matiere =
      std::to_string(TableDeBase<TXiMatiere>(*FBase).IdentDeNumero(FFrancais));
  boost::json::array liste;
  FCahiers->AjouterTravailAFaire(*appel, liste, true, true, 0, travail);
  // DonneLe is the date of the lesson whose entry holds the homework, 08/09 at 10h00. Ordre is the
  // due date as a whole number of days: 45915.5 is written 45915, without the noon.
  const auto attendu =
      boost::json::parse(R"([{"N":")" + ident + R"(","G":1,"Descriptif":{"_T":21,"V":"<p>Lire</p>"},
      "PourLe":{"_T":7,"V":"15/09/2025 12:00:00"},"Ordre":{"_T":20,"V":"45915"},
      "PourTousLesEleves":{"_T":2,"V":"true"},"DonneLe":{"_T":7,"V":"08/09/2025 10:00:00"},
      "Matiere":{"L":"Français","N":")" +
                         matiere + R"("},"CouleurFond":{"_T":4,"V":"#D0E0F0"},
      "CouleurTexte":{"_T":4,"V":"#000000"},"Eleve":[]}])");
  EXPECT_EQ(boost::json::value(liste), attendu) << boost::json::serialize(liste);

  const uint32_t lea = Eleve("DUPONT", "Léa");
  // One link to a pupil is enough to make the homework personal: the same call now gives
  // PourTousLesEleves false and lists that pupil.
  TableDeBase<TXiRelationTravailAFaireEleve>(*FBase).Creer(
      TypeRelationTravailAFaireEleve{0, lea, travail, 0});
  boost::json::array avecEleve;
  FCahiers->AjouterTravailAFaire(*appel, avecEleve, true, true, 0, travail);
  ASSERT_EQ(avecEleve.size(), 1u);
  EXPECT_EQ(avecEleve[0].at("PourTousLesEleves").at("V"), "false");
  EXPECT_EQ(avecEleve[0].at("Eleve").at(0).at("L"), "DUPONT Léa");
  // A homework whose entry is gone is not written with its course.
  boost::json::array orphelin;
  FCahiers->AjouterTravailAFaire(*appel, orphelin, true, false, 0,
                                 TableDeBase<TXiTravailAFaire>(*FBase).Creer(TypeTravailAFaire{}));
  EXPECT_TRUE(orphelin.empty());
}

// A quiz run on the homework of week 2 and on the lesson content of week 3; the homework of
// week 4 and the content of week 2 have none.
class ExecutionsQCMDuCahierDeTextesTest : public UtilitaireHttpCahierDeTextesTest {
 protected:
  // The order matters: a run is attached to the link between an entry and its element, so the
  // entries come first, then homework and contents, which create those links, and the runs last.
  ExecutionsQCMDuCahierDeTextesTest() {
    TypeQCM qcm = TableDeBase<TXiQCM>(*FBase).NouvelArticle();
    qcm.Libelle = "Les volcans";
    // The quiz's owner and content file are not under test: written without its checks.
    qcm.Ident = TableDeBase<TXiQCM>(*FBase).NouvelIdent();
    // The qualified name calls the Creer of the base class instead of the quiz table's own, with
    // the Ident already set by hand.
    FNumeroQCM = TableDeBase<TXiQCM>(*FBase).TCustomXi::Creer(&qcm);
    FCahier2 = Cahier(FCours, 2);
    FCahier3 = Cahier(FCours, 3);
    FCahier4 = Cahier(FCours, 4);
    FTravailAvecQCM = Travail(FCahier2, LundiCahierDeTexteEssai(3), "Quiz");
    FTravailSansQCM = Travail(FCahier4, LundiCahierDeTexteEssai(5), "Lire");
    FContenuSansQCM = Contenu(FCahier2, "Rappels");
    FContenuAvecQCM = Contenu(FCahier3, "Volcans");
    FExecutionTravail = Execution(tGECDT_TravailAFaire, FTravailAvecQCM);
    FExecutionContenu = Execution(tGECDT_ContenuDeCours, FContenuAvecQCM);
    FLea = Eleve("DUPONT", "Léa");
    TypeRelationExecutionQCMRepondant repondant =
        TableDeBase<TXiRelationExecutionQCMRepondant>(*FBase).NouvelArticle();
    repondant.NumeroRepondant = FLea;
    // The state that the pupil's view is expected to return as etatCloture.
    repondant.EtatExecutionQCM = EQR_EnCours;
    // The same record serves for both rows; the run and the Ident are replaced on each pass, so
    // that the two rows do not share an Ident.
    for (uint32_t execution : {FExecutionTravail, FExecutionContenu}) {
      repondant.NumeroExecutionQCM = execution;
      // The respondent's own row is not under test: written without the table's checks.
      repondant.Ident = TableDeBase<TXiRelationExecutionQCMRepondant>(*FBase).NouvelIdent();
      TableDeBase<TXiRelationExecutionQCMRepondant>(*FBase).TCustomXi::Creer(&repondant);
    }
  }
  // Creates a content and files it in the entry. It returns the number of the content, not of the
  // link; Execution finds the link again from it.
  uint32_t Contenu(uint32_t ACahier, std::string ATitre) {
    TypeContenuDeCours contenu = TableDeBase<TXiContenuDeCours>(*FBase).NouvelArticle();
    contenu.Titre = std::move(ATitre);
    const uint32_t numero = TableDeBase<TXiContenuDeCours>(*FBase).Creer(contenu);
    TypeRelationCahierDeTexteElement lien;
    lien.NumeroCahierDeTexte = ACahier;
    lien.GenreElementCDT = tGECDT_ContenuDeCours;
    lien.NumeroElementCDT = numero;
    TableDeBase<TXiRelationCahierDeTexteElement>(*FBase).Creer(lien);
    return numero;
  }
  // A run of the quiz on the homework or content through its link to the entry.
  uint32_t Execution(TypeGenreElementCDT AGenre, uint32_t AElement) {
    const std::vector<uint32_t> liens =
        TableDeBase<TXiRelationCahierDeTexteElement>(*FBase).RelationsDElement(AGenre, AElement);
    // Exactly one link is expected, as the run is tied to the first. With none, at(0) throws and
    // the test fails there.
    EXPECT_EQ(liens.size(), 1u);
    TypeExecutionQCM execution = TableDeBase<TXiExecutionQCM>(*FBase).NouvelArticle();
    execution.NumeroQCM = FNumeroQCM;
    execution.NumeroRelationCDTElement = liens.at(0);
    // Published from week 2 to week 6, which covers the Monday of week 4 where the pupil's test
    // sets the clock.
    execution.DateDebutPublication = LundiCahierDeTexteEssai(2);
    execution.DateFinPublication = LundiCahierDeTexteEssai(6);
    return TableDeBase<TXiExecutionQCM>(*FBase).Creer(execution);
  }
  std::string IdentExecution(uint32_t AExecution) {
    return std::to_string(TableDeBase<TXiExecutionQCM>(*FBase).IdentDeNumero(AExecution));
  }
  // Both ends are included: 2 and 4 give three weeks.
  static TypeDomaine Semaines(int32_t APremiere, int32_t ADerniere) {
    TypeDomaine semaines;
    semaines.AjouterIntervalle(APremiere, ADerniere);
    return semaines;
  }

  uint32_t FNumeroQCM = 0;
  uint32_t FCahier2 = 0, FCahier3 = 0, FCahier4 = 0;
  uint32_t FTravailAvecQCM = 0, FTravailSansQCM = 0;
  uint32_t FContenuAvecQCM = 0, FContenuSansQCM = 0;
  uint32_t FExecutionTravail = 0, FExecutionContenu = 0;
  uint32_t FLea = 0;
};

TEST_F(ExecutionsQCMDuCahierDeTextesTest, LesEntreesPortentLesExecutionsDeLeursTravauxEtContenus) {
  auto appel = Appel(Espace_Professeur);
  boost::json::array liste;
  // The fourth argument is true here, and the entries carry TravailAFaire, a key absent from the
  // nodes expected when it is false.
  FCahiers->AjouterCahiersDeTextes(*appel, liste, false, true, true, 0, Semaines(2, 4), FCours, 0);
  ASSERT_EQ(liste.size(), 3u) << boost::json::serialize(liste);
  // The index is the rank in the list, so 0, 1 and 2 are weeks 2, 3 and 4. Entry 1 has no homework
  // and at(0) would throw on it, so the test asks for 0 and 2.
  const auto travail = [&](size_t AEntree) -> const boost::json::object& {
    const boost::json::array& travaux = liste.at(AEntree).at("TravailAFaire").as_array();
    EXPECT_EQ(travaux.size(), AEntree == 1 ? 0u : 1u);
    return travaux.at(0).as_object();
  };
  const boost::json::object& avecQCM = travail(0);
  ASSERT_TRUE(avecQCM.contains("ExcecutionQCM")) << boost::json::serialize(avecQCM);
  const boost::json::object& execution = avecQCM.at("ExcecutionQCM").as_object();
  EXPECT_EQ(execution.at("N"), boost::json::value(IdentExecution(FExecutionTravail)));
  EXPECT_EQ(execution.at("G"), KGenreHttpExecutionQCM);
  // Tells a run set as homework from a run attached to a lesson content, which gives false below.
  EXPECT_EQ(execution.at("estUnTAF"), true);
  EXPECT_EQ(execution.at("QCM").at("L"), "Les volcans");
  // The teacher's view: no pupil's progress.
  EXPECT_FALSE(execution.contains("etatCloture"));
  EXPECT_FALSE(travail(2).contains("ExcecutionQCM")) << boost::json::serialize(travail(2));

  // Lesson contents: "Training" lists the runs of the content, none for a content without.
  const auto training = [&](size_t AEntree) -> const boost::json::array& {
    // Weeks 2 and 3 have one content each and week 4 none, so this is called for 0 and 1.
    const boost::json::array& contenus = liste.at(AEntree).at("Contenus").as_array();
    EXPECT_EQ(contenus.size(), AEntree == 2 ? 0u : 1u);
    return contenus.at(0).at("Training").at("ListeExecutionsQCM").as_array();
  };
  // A content without a run still has its Training node, with an empty list, whereas a homework
  // without a run lacks the ExcecutionQCM key altogether.
  EXPECT_TRUE(training(0).empty()) << boost::json::serialize(liste.at(0));
  const boost::json::array& runs = training(1);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs.at(0).at("N"), boost::json::value(IdentExecution(FExecutionContenu)));
  EXPECT_EQ(runs.at(0).at("estUnTAF"), false);
  EXPECT_FALSE(runs.at(0).as_object().contains("etatCloture"));
}

TEST_F(ExecutionsQCMDuCahierDeTextesTest, LEleveVoitSaPropreExecution) {
  Maintenant(LundiCahierDeTexteEssai(4));
  // The homework with its run, as the pupil's homework list writes it.
  auto parent = Appel(Espace_Parent);
  boost::json::array travaux;
  // The pupil is passed as an argument here; NumeroMembre is not set on this call. In the loop
  // below it is the other way round, since AjouterContenuDeCours takes no pupil.
  FCahiers->AjouterTravailAFaire(*parent, travaux, true, false, FLea, FTravailAvecQCM);
  FCahiers->AjouterTravailAFaire(*parent, travaux, true, false, FLea, FTravailSansQCM);
  ASSERT_EQ(travaux.size(), 2u);
  // The value comes from the respondent row that the fixture wrote for this pupil and this run.
  EXPECT_EQ(travaux.at(0).at("ExcecutionQCM").at("etatCloture"), static_cast<int>(EQR_EnCours))
      << boost::json::serialize(travaux.at(0));
  EXPECT_FALSE(travaux.at(1).as_object().contains("ExcecutionQCM"));

  // A content's runs are those of the member in the pupils' spaces, the teacher's elsewhere.
  struct TCas {
    TypeGenreEspace Espace;
    bool DeLEleve;
  };
  for (const TCas& c : {TCas{Espace_Parent, true}, TCas{Espace_Eleve, true},
                        TCas{Espace_Professeur, false}, TCas{Espace_Etablissement, false}}) {
    auto appel = Appel(c.Espace);
    // Set in all four spaces, so a difference in the results comes from the space and not from a
    // missing member.
    appel->NumeroMembre = FLea;
    boost::json::array contenus;
    FCahiers->AjouterContenuDeCours(*appel, contenus, FContenuAvecQCM);
    ASSERT_EQ(contenus.size(), 1u);
    const boost::json::object& run =
        contenus.at(0).at("Training").at("ListeExecutionsQCM").at(0).as_object();
    EXPECT_EQ(run.contains("etatCloture"), c.DeLEleve) << static_cast<int>(c.Espace);
    // Exactly one of the two keys is expected: etatCloture in the pupil's view, estVerrouille in
    // the staff's.
    EXPECT_EQ(run.contains("estVerrouille"), !c.DeLEleve) << static_cast<int>(c.Espace);
  }
  // A missing content has no runs to show.
  boost::json::array absent;
  // Unlike a missing document or homework, a missing content still adds a node.
  FCahiers->AjouterContenuDeCours(*parent, absent, 999);
  ASSERT_EQ(absent.size(), 1u);
  EXPECT_FALSE(absent.at(0).as_object().contains("Training"));
}

TEST_F(UtilitaireHttpCahierDeTextesTest, LienGadgetPourLesFichiersSeulement) {
  const uint32_t travail = Travail(Cahier(FCours, 2), LundiCahierDeTexteEssai(3), "");
  const uint32_t fichier = Document(travail, DJ_Fichier, "sujet.pdf");
  const uint32_t adresse = Document(travail, DJ_URL, "https://exemple.fr");
  auto appel = Appel(Espace_Eleve);
  // The flag is read when a document is written, so the test can clear it later on the same call.
  appel->FEstGadget = true;
  boost::json::array pieces;
  FCahiers->AjouterPieceJointe(*appel, pieces, adresse);
  FCahiers->AjouterPieceJointe(*appel, pieces, fichier);
  FCahiers->AjouterPieceJointe(*appel, pieces, 999);
  // Three calls but two nodes: the unknown number 999 adds nothing, and the others keep the order
  // of the calls.
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].at("L"), "https://exemple.fr");
  EXPECT_EQ(pieces[0].at("G"), 0);
  EXPECT_EQ(pieces[1].at("G"), 1);
  // The label of a file is the prefix, then an encrypted part, then a slash and the file name.
  const std::string libelle(pieces[1].at("L").as_string());
  const std::string prefixe = "FichiersExternes_gadget/";
  ASSERT_EQ(libelle.rfind(prefixe, 0), 0u) << libelle;
  // The first slash after the prefix ends the encrypted part, which must therefore contain none:
  // otherwise the rest would not be exactly the file name.
  const size_t fin = libelle.find('/', prefixe.size());
  ASSERT_NE(fin, std::string::npos);
  EXPECT_EQ(libelle.substr(fin), "/sujet.pdf");
  const std::string lien = TCryptageInternet::FluxDecrypteString(
      libelle.substr(prefixe.size(), fin - prefixe.size()), kCleGadget, "", false);
  // The decrypted text is compared character by character, spaces included. It holds the Ident of
  // the document, its kind 48 and the time of the test clock, which has not moved since the link
  // was written.
  EXPECT_EQ(lien, "{\"N\":" +
                      std::to_string(TableDeBase<TXiDocumentJoint>(*FBase).IdentDeNumero(fichier)) +
                      ", \"G\": 48, \"D\":\"" +
                      THttpChaine::TDateTimeToString(true, FHorloge.Maintenant()) + "\"}");
  // Outside a gadget, the file keeps its own label.
  appel->FEstGadget = false;
  boost::json::array simples;
  FCahiers->AjouterPieceJointe(*appel, simples, fichier);
  EXPECT_EQ(simples[0].at("L"), "sujet.pdf");
}

TEST_F(UtilitaireHttpCahierDeTextesTest, ChargeTAFALaDateDuCours) {
  // Due at 0.7 of the day, or 16h48, well after the lesson of 10h00: homework counts for the
  // lesson when the day is the same, whatever the hour.
  Travail(Cahier(FCours, 2), LundiCahierDeTexteEssai(3) + 0.7, "Exercice");
  auto appel = Appel(Espace_Professeur);
  EXPECT_TRUE(FCahiers->AvecChargeTAF(*appel, FCours, 3));
  EXPECT_FALSE(FCahiers->AvecChargeTAF(*appel, FCours, 4));
  // An unknown course gives false rather than an error.
  EXPECT_FALSE(FCahiers->AvecChargeTAF(*appel, 999, 3));
}

TEST_F(UtilitaireHttpCahierDeTextesTest, CahierDeTextesDansLEmploiDuTempsSelonLOngletEtLEspace) {
  using O = TypeGenreOngletInternet;
  // Another teacher's course of class 3B.
  const uint32_t autreCours = Cours(12, FFrancais);
  Lien(autreCours, TypeGenreRessource::Professeur, Professeur("DURAND", "Luc"));
  Lien(autreCours, TypeGenreRessource::Classe, FClasseB);
  struct Cas {
    TypeGenreEspace Espace;
    O Onglet;
    uint32_t Cours;
    bool Attendu;
  };
  // For a teacher the tab decides whether the course must be his: the course of DURAND is accepted
  // on the home page and refused on the class timetable. Onglet_Releve is refused even for his own
  // course.
  const Cas cas[] = {
      {Espace_Professeur, O::Onglet_EmploiDuTemps, FCours, true},
      {Espace_Professeur, O::Onglet_Accueil, autreCours, true},
      {Espace_Professeur, O::Onglet_EmploiDuTempsClasse, FCours, true},
      // Not his course, and his profile does not open every homework book.
      {Espace_Professeur, O::Onglet_EmploiDuTempsClasse, autreCours, false},
      {Espace_Professeur, O::Onglet_Releve, FCours, false},
      {Espace_Eleve, O::Onglet_EmploiDuTemps, FCours, false},
      // The consulted teacher did not allow it.
      {Espace_Academie, O::Onglet_EmploiDuTemps, FCours, false},
  };
  for (const Cas& c : cas) {
    auto appel = Appel(c.Espace);
    appel->Onglet = static_cast<int32_t>(c.Onglet);
    // MARTIN is the member in every case; in the Espace_Academie case he is the teacher being
    // consulted.
    appel->NumeroMembre = FMartin;
    // This test creates no entry, so a true answer does not depend on one existing for week 3.
    EXPECT_EQ(FCahiers->AvecCahierDeTextesPourCours(*appel, c.Cours, 3), c.Attendu)
        << static_cast<int>(c.Espace) << " " << static_cast<int>(c.Onglet) << " " << c.Cours;
  }
  TypeProfesseur martin = TableDeBase<TXiProfesseur>(*FBase).Donnees(FMartin);
  martin.ConsultationCDTAutorisee = true;
  TableDeBase<TXiProfesseur>(*FBase).Modifier(FMartin, martin);
  auto academie = Appel(Espace_Academie);
  academie->NumeroMembre = FMartin;
  // The permission on the teacher's row reverses the last case of the table. No tab is set on this
  // call.
  EXPECT_TRUE(FCahiers->AvecCahierDeTextesPourCours(*academie, FCours, 3));
}

TEST_F(UtilitaireHttpCahierDeTextesTest, TravailDeLAccueil) {
  const uint32_t travail =
      Travail(Cahier(FCours, 2), LundiCahierDeTexteEssai(3) + 0.5, "Exercice", G2_AFaire);
  auto appel = Appel(Espace_Eleve);
  boost::json::array liste;
  // The second call, for an unknown homework, must leave the list as it is.
  FCahiers->AjouterTravailAFaireJSON(*appel, liste, travail);
  FCahiers->AjouterTravailAFaireJSON(*appel, liste, 999);
  const std::string ident =
      std::to_string(TableDeBase<TXiTravailAFaire>(*FBase).IdentDeNumero(travail));
  const std::string matiere =
      std::to_string(TableDeBase<TXiMatiere>(*FBase).IdentDeNumero(FFrancais));
  // The home page has its own form: other key names, with ordre as a plain number and the colours
  // as plain text, while pourLe keeps its typed value.
  EXPECT_EQ(boost::json::value(liste), boost::json::parse(R"([{"N":")" + ident + R"(","G":2,
      "matiere":{"L":"Français","N":")" + matiere + R"("},"ordre":45915,
      "pourLe":{"_T":7,"V":"15/09/2025 12:00:00"},"couleurFond":"#D0E0F0",
      "couleurTexte":"#000000"}])"))
      << boost::json::serialize(liste);
}

// Homework of class 3A seen by one of its pupils: the home-page list and the pupils' page.
class TravauxDeLEleveTest : public UtilitaireHttpCahierDeTextesTest {
 protected:
  // Each homework differs from the expected ones in one respect, such as its pupil, its entry or
  // its date, so that one wrongly listed points to the rule that failed.
  TravauxDeLEleveTest() {
    FEleve = Eleve("PETIT", "Léa");
    const uint32_t autre = Eleve("GRAND", "Tom");
    auto& relations = TableDeBase<TXiRelationRessourceEleve>(*FBase);
    for (uint32_t eleve : {FEleve, autre}) {
      // The pupils belong to 3A through these rows, from 1 September on; homework given to the
      // class reaches them by that route.
      TypeRelationRessourceEleve relation;
      relation.NumeroEleve = eleve;
      relation.NumeroRessource = FClasseA;
      relation.DateDebut = EncoderDate(2025, 9, 1);
      relations.Creer(relation);
    }
    // Given in week 2, due in week 3: for everyone, for the pupil, for the other pupil only.
    const uint32_t semaine2 = Cahier(FCours, 2);
    FPourTous = Travail(semaine2, LundiCahierDeTexteEssai(3) + 0.5, "Pour tous");
    FPourLui = Travail(semaine2, LundiCahierDeTexteEssai(3) + 2.5, "Pour lui");
    // This row restricts the homework to the pupil. Without it, the homework would be for the
    // whole class.
    TableDeBase<TXiRelationTravailAFaireEleve>(*FBase).Creer(
        TypeRelationTravailAFaireEleve{0, FEleve, FPourLui, 0});
    // Due on Tuesday, between the Monday and Wednesday homework that the pupil sees, hence inside
    // the range asked for.
    const uint32_t pourLAutre = Travail(semaine2, LundiCahierDeTexteEssai(3) + 1.5, "Pour Tom");
    TableDeBase<TXiRelationTravailAFaireEleve>(*FBase).Creer(
        TypeRelationTravailAFaireEleve{0, autre, pourLAutre, 0});
    // An unpublished entry of a course yet to come (week 20) is not seen, nor its homework.
    Travail(Cahier(FCours, 20, false), LundiCahierDeTexteEssai(3) + 3.5, "Pas encore");
    // Due after the range.
    Travail(semaine2, LundiCahierDeTexteEssai(4) + 0.5, "Plus tard");
  }
  // The member is the pupil in both the pupil's and the parent's space.
  std::unique_ptr<TParametresHttpConsultation> AppelEleve(TypeGenreEspace AEspace) {
    auto appel = Appel(AEspace);
    appel->NumeroMembre = FEleve;
    return appel;
  }

  uint32_t FEleve = 0;
  uint32_t FPourTous = 0;
  uint32_t FPourLui = 0;
};

TEST_F(TravauxDeLEleveTest, ListeDeLAccueil) {
  auto appel = AppelEleve(Espace_Eleve);
  boost::json::object objet;
  // The end of the range is passed before its start: here from Monday of week 3 to the Friday.
  FCahiers->AjouterListeTAFAccueil(*appel, objet, LundiCahierDeTexteEssai(3) + 4,
                                   LundiCahierDeTexteEssai(3));
  std::vector<std::string> ordres;
  for (const auto& travail : objet.at("listeTAF").as_array())
    ordres.push_back(boost::json::serialize(travail.at("pourLe")));
  // Homework is recognised by its due date, as the home-page form has no description: noon on
  // Monday, and 2.5 days after Monday's midnight, which is Wednesday at noon.
  EXPECT_EQ(ordres, (std::vector<std::string>{R"({"_T":7,"V":"15/09/2025 12:00:00"})",
                                              R"({"_T":7,"V":"17/09/2025 12:00:00"})"}));
  // No homework in the range: an empty list.
  boost::json::object vide;
  FCahiers->AjouterListeTAFAccueil(*appel, vide, LundiCahierDeTexteEssai(10),
                                   LundiCahierDeTexteEssai(9));
  EXPECT_EQ(boost::json::value(vide), boost::json::parse(R"({"listeTAF":[]})"));
}

TEST_F(TravauxDeLEleveTest, PageDesElevesEtDesParents) {
  auto appel = AppelEleve(Espace_Parent);
  boost::json::object parametres{{"Domaine", {{"_T", 8}, {"V", "[2..3]"}}}};
  // The call keeps a pointer, so parametres must live until the page has been filled.
  appel->FJSONParametres = &parametres;
  FCahiers->RemplirCahierDeTextes(*appel);
  std::vector<std::string> descriptifs;
  for (const auto& travail :
       FReponse.at("donnees").at("ListeTravauxAFaire").at("TravailAFaire").as_array())
    descriptifs.emplace_back(travail.at("Descriptif").at("V").as_string());
  // Both were given in week 2 and are due in week 3. The one due on the Monday of week 4 falls
  // just after the weeks asked for.
  EXPECT_EQ(descriptifs, (std::vector<std::string>{"Pour tous", "Pour lui"}));
  // The entry of week 2; week 3 has none.
  const auto& cahiers =
      FReponse.at("donnees").at("ListeCahierDeTextes").at("CahierDeTextes").as_array();
  ASSERT_EQ(cahiers.size(), 1u);
  EXPECT_EQ(cahiers.at(0).at("Date").at("V"), "08/09/2025 10:00:00");
  EXPECT_EQ(FReponse.at("donnees").at("Traduction"),
            boost::json::parse(R"({"PourLe":{"_T":3,"V":"Pour le"},
                                   "AConsulter":{"_T":3,"V":"Documents à consulter"}})"));
}

TEST_F(UtilitaireHttpCahierDeTextesTest, PageDesInspecteursSelonLAutorisationDuProfesseur) {
  Cahier(FCours, 2);
  // The class is named by its Ident, not by its number.
  boost::json::object parametres{
      {"Domaine", {{"_T", 8}, {"V", "[2]"}}},
      {"Ressource",
       {{"N", std::to_string(TableDeBase<TXiClasse>(*FBase).IdentDeNumero(FClasseA))}, {"G", 1}}}};
  // The same page is asked for twice, and the teacher's permission is all that changes.
  for (bool autorise : {false, true}) {
    TypeProfesseur professeur = TableDeBase<TXiProfesseur>(*FBase).Donnees(FMartin);
    professeur.ConsultationCDTAutorisee = autorise;
    TableDeBase<TXiProfesseur>(*FBase).Modifier(FMartin, professeur);
    // The calls share the reply, so it is emptied to keep the second pass from reading the result
    // of the first.
    FReponse.clear();
    auto appel = Appel(Espace_Academie);
    appel->NumeroMembre = FMartin;
    appel->FJSONParametres = &parametres;
    FCahiers->RemplirCahierDeTextes(*appel);
    // Without permission the list is still present but empty; at would throw if the key were
    // missing.
    EXPECT_EQ(
        FReponse.at("donnees").at("ListeCahierDeTextes").at("CahierDeTextes").as_array().size(),
        autorise ? 1u : 0u);
    EXPECT_FALSE(FReponse.at("donnees").as_object().contains("Traduction"));
  }
}

TEST_F(UtilitaireHttpCahierDeTextesTest, TravauxDeLaClasseDansLOngletDeLaClasse) {
  // Due on Monday 15 September, the first day of the range asked for, although its entry is a week
  // earlier.
  const uint32_t pourLaClasse = Travail(Cahier(FCours, 2), LundiCahierDeTexteEssai(3), "3A");
  // A course of class 3B: not listed for 3A.
  const uint32_t autreCours = Cours(12, FFrancais);
  Lien(autreCours, TypeGenreRessource::Classe, FClasseB);
  Travail(Cahier(autreCours, 2), LundiCahierDeTexteEssai(3), "3B");
  // The homework falls after the range, but its entry of week 3 is inside it, and is the single
  // entry expected at the end of the test.
  Travail(Cahier(FCours, 3), LundiCahierDeTexteEssai(4), "Semaine suivante");
  boost::json::object parametres{
      {"DateDebut", {{"_T", 7}, {"V", "15/09/2025"}}},
      {"DateFin", {{"_T", 7}, {"V", "19/09/2025"}}},
      {"Ressource",
       {{"N", std::to_string(TableDeBase<TXiClasse>(*FBase).IdentDeNumero(FClasseA))}, {"G", 1}}}};
  auto appel = Appel(Espace_Etablissement);
  // In this tab the request gives two dates and a class, where the other page tests give a domain
  // of weeks.
  appel->Onglet = static_cast<int32_t>(TypeGenreOngletInternet::Onglet_CahierDeTextesClasse);
  appel->FJSONParametres = &parametres;
  FCahiers->RemplirCahierDeTextes(*appel);
  const auto& travaux =
      FReponse.at("donnees").at("ListeTravauxAFaire").at("TravailAFaire").as_array();
  ASSERT_EQ(travaux.size(), 1u);
  EXPECT_EQ(travaux.at(0).at("N").as_string(),
            std::to_string(TableDeBase<TXiTravailAFaire>(*FBase).IdentDeNumero(pourLaClasse)));
  // The staff see the entries of the class's courses in the weeks, without homework items.
  const auto& cahiers =
      FReponse.at("donnees").at("ListeCahierDeTextes").at("CahierDeTextes").as_array();
  ASSERT_EQ(cahiers.size(), 1u);
  // Entries are chosen by the date of their lesson and homework by its due date, so the entry
  // listed here is not the one that holds the homework listed above.
  EXPECT_EQ(cahiers.at(0).at("Date").at("V"), "15/09/2025 10:00:00");
  EXPECT_FALSE(cahiers.at(0).as_object().contains("TravailAFaire"));
}

}  // namespace
}  // namespace calvane
