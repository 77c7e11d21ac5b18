// One internship with its follow-up, through the registry.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "platform/xml/DocumentXml.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/eleves/TableMrv_DocJointEleve.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/stages/TableMrv_DatesStage.h"
#include "schooldata/stages/TableMrv_RelationStageMaitreDeStage.h"
#include "schooldata/stages/TableMrv_RelationStageProfesseur.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/stages/TableMrv_SuiviStage.h"
#include "schooldata/stages/TableMrv_SujetDeStage.h"
#include "schooldata/stages/TableMrv_TypeDeStage.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "schooldata/viescolaire/TableMrv_LieuDossier.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_RelationDocJointEleveEvenementVS.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/PublicationWebEssai.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// LEA's internship "Vente" of a "Stage 3e" session, followed by DUPONT (not by MARTIN) and by
// the tutor BERNARD; two follow-up visits, the first published to families.
class RequeteHttpStageSuiviTest : public ::testing::Test {
 protected:
  // Rows go in from the referenced to the referring, because Creer returns the number that the
  // next row has to store. Exactly two pupils are made here: the tests that add NOE afterwards
  // assert that she gets number 3.
  RequeteHttpStageSuiviTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    // The registry's stand-in links pupils 1 and 2 to the guardian 20.
    FLea = FPersonnes.Eleve("LEA");
    FZoe = FPersonnes.Eleve("ZOE");
    FDupont = FPersonnes.Professeur("DUPONT");
    FMartin = FPersonnes.Professeur("MARTIN");
    TypeTypeDeStage type;
    type.Libelle = "Stage 3e";
    TypeSessionDeStage session;
    session.Libelle = "Février";
    session.NumeroTypeDeStage = TableDeBase<TXiTypeDeStage>(*FBase).Creer(type);
    TypeStage stage;
    stage.NumeroEleve = FLea;
    stage.NumeroSessionDeStage = TableDeBase<TXiSessionDeStage>(*FBase).Creer(session);
    stage.NumeroSujetDeStage =
        TableDeBase<TXiSujetDeStage>(*FBase).Creer(TypeSujetDeStage{0, "Vente"});
    stage.Objectifs = "Découvrir le commerce";
    stage.SignatureConvention = true;
    FStage = TableDeBase<TXiStage>(*FBase).Creer(stage);
    // The page test looks for these two days as 02/02/2026 and 13/02/2026, so the dates and those
    // texts must change together.
    TableDeBase<TXiDatesStage>(*FBase).Creer(
        TypeDatesStage{0, FStage, EncoderDate(2026, 2, 2), EncoderDate(2026, 2, 13)});
    // This is the only teacher link in the fixture. MARTIN exists without one, which lets the
    // tests tell a teacher who follows the internship from one who does not.
    TableDeBase<TXiRelationStageProfesseur>(*FBase).Creer(
        TypeRelationStageProfesseur{0, FStage, FDupont, 0, "Stage réussi"});
    auto& maitres = TableDeBase<TXiMaitreDeStage>(*FBase);
    TypeMaitreDeStage maitre = maitres.NouvelArticle();
    maitre.Nom = "BERNARD";
    maitre.EstMaitreDeStage = true;
    // A fixed number, so that the page test can expect N="901" for the tutor. The qualified
    // TCustomXi::Creer below takes the row by pointer with this number already in it.
    maitre.Ident = 901;
    // A tutor without company or account: the page reads neither.
    const uint32_t bernard = maitres.TCustomXi::Creer(&maitre);
    TableDeBase<TXiRelationStageMaitreDeStage>(*FBase).Creer(
        TypeRelationStageMaitreDeStage{0, FStage, bernard, "Très motivée", 0});
    TypeObjetDossier visite;
    visite.GenreCategorieDossier = CD_Stage;
    visite.Libelle = "Visite";
    visite.Couleur = 0x00FF00;
    // Both visits share this subject and the place created next, so neither of those can tell the
    // visits apart in an answer.
    const uint32_t objet = TableDeBase<TXiObjetDossier>(*FBase).Creer(visite);
    const uint32_t lieu = TableDeBase<TXiLieuDossier>(*FBase).Creer(
        TypeLieuDossier{0, OCLD_Utilisateur, LD_Stage, "Atelier"});
    auto& suivis = TableDeBase<TXiSuiviStage>(*FBase);
    // The two rows differ only in their comment and in PublicationWeb, so finding one comment
    // without the other shows that the publication flag made the choice.
    for (const auto& [commentaire, publie] :
         {std::pair{"Visite publiée", true}, std::pair{"Visite interne", false}}) {
      TypeSuiviStage suivi;
      suivi.NumeroStage = FStage;
      suivi.NumeroObjetDossier = objet;
      suivi.NumeroLieuDossier = lieu;
      suivi.Date = FHorloge.Maintenant();
      suivi.Commentaire = commentaire;
      suivi.PublicationWeb = publie;
      suivis.Creer(suivi);
    }
  }

  // Opens a session for the user with this one tab, signs the call, then adds the XML that names
  // the internship and the pupil. The answer comes back unchecked, so tests that expect a refusal
  // call this and the others go through Appel. AStage 0 stands for FStage, LEA's internship.
  TRegistreWebEssai::TAppelWeb AppelWeb(TypeGenreEspace AEspace, uint32_t AUtilisateur,
                                        uint32_t AEleve, uint32_t AStage = 0) {
    auto session =
        FRegistre.SessionWeb(AEspace, AUtilisateur, {O::Onglet_Saisie_AppreciationDeFinDeStage});
    // The company space's calls name the pupil the registry's stand-in links to tutor 30.
    boost::json::object membre;
    // A teacher's or a pupil's call leaves membre empty; only the parents' and the company's calls
    // name a followed pupil.
    if (AEspace == Espace_Parent)
      membre = {{"N", std::to_string(AEleve)}, {"G", GenreMembreHttp_Eleve}};
    // The number is 3 whatever AEleve holds. A test calling from the company space must therefore
    // first have created a pupil with that number, which is why those tests assert it.
    if (AEspace == Espace_Entreprise) membre = {{"N", "3"}, {"G", GenreMembreHttp_Eleve}};
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(
        O::Onglet_Saisie_AppreciationDeFinDeStage, {}, std::move(membre));
    // The pupil named here comes from AEleve in each space, separately from the signed member.
    // With AStage 0, FStage 1 and AEleve 2, the Stage element gets N="1" and the Eleve element
    // N="2".
    donnees["xml"] = "<PageAppreciationFinDeStage><Stage N=\"" +
                     std::to_string(AStage != 0 ? AStage : FStage) + "\"/><Eleve N=\"" +
                     std::to_string(AEleve) + "\" G=\"4\"/></PageAppreciationFinDeStage>";
    return FRegistre.AppelWeb(*session, "PageAppreciationFinDeStage", std::move(donnees));
  }
  // The form for calls that must succeed: it records a failure on an error answer, then returns
  // the text under V in the xml member. An answer without xml gives an empty string, in which
  // Contient finds no tag or label.
  std::string Appel(TypeGenreEspace AEspace, uint32_t AUtilisateur, uint32_t AEleve,
                    uint32_t AStage = 0) {
    const auto appel = AppelWeb(AEspace, AUtilisateur, AEleve, AStage);
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    // if_contains gives null when the member is absent, so the missing case is handled here,
    // whereas at would throw.
    const boost::json::value* xml = appel.Reponse.if_contains("xml");
    return xml ? std::string(xml->at("V").as_string()) : std::string();
  }
  // A plain substring search, without parsing: attribute order and spacing count, and a tag
  // opening also matches longer names that begin the same way. Tests that care where a node stands
  // parse the answer instead.
  static bool Contient(const std::string& AXml, const std::string& ATexte) {
    return AXml.find(ATexte) != std::string::npos;
  }

  // The order of these members matters. The initialisers of FPersonnes and FRegistre dereference
  // FBase, and FRegistre also takes FHorloge, so both must be declared before it; destruction then
  // runs the other way round.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FLea = 0, FZoe = 0, FDupont = 0, FMartin = 0, FStage = 0;
};

// DUPONT is linked to the internship, so his page is the fullest one the fixture can give; the
// later tests check what other users lose from it.
TEST_F(RequeteHttpStageSuiviTest, TheInternshipWithItsPeopleAndFollowUpsForItsTeacher) {
  const std::string xml = Appel(Espace_Professeur, FDupont, FLea);
  // The label is that of the subject row, reached through NumeroSujetDeStage; the internship row
  // itself holds no such text.
  EXPECT_TRUE(Contient(xml, "<Stage N=\"" + std::to_string(FStage) + "\" L=\"Vente\"")) << xml;
  EXPECT_TRUE(Contient(xml, "<Objectifs T=\"3\">Découvrir le commerce</Objectifs>")) << xml;
  EXPECT_TRUE(Contient(xml, "<DateDebut T=\"")) << xml;
  EXPECT_TRUE(Contient(xml, "02/02/2026")) << xml;
  EXPECT_TRUE(Contient(xml, "13/02/2026")) << xml;
  EXPECT_TRUE(Contient(xml, "<ConventionSignee T=\"2\">true</ConventionSignee>")) << xml;
  // The teacher gets the follow-up although the tab parameter AvecSuiviStage has not been
  // published here; for a parent the same fixture answers false until it is.
  EXPECT_TRUE(Contient(xml, "<AvecSuivi T=\"2\">true</AvecSuivi>")) << xml;
  // He follows the internship.
  EXPECT_TRUE(Contient(xml, "<AvecEdition T=\"2\">true</AvecEdition>")) << xml;
  EXPECT_TRUE(Contient(xml, "<MaitreDeStage G=\"32\" N=\"901\" L=\"BERNARD\"")) << xml;
  EXPECT_TRUE(Contient(xml, "<TelPortable")) << xml;
  EXPECT_TRUE(Contient(xml, "Très motivée")) << xml;
  EXPECT_TRUE(Contient(xml, "L=\"Stage 3e\"")) << xml;
  // The closing quote matters: without it the tutor's G="32" would satisfy this check as well.
  EXPECT_TRUE(Contient(xml, "G=\"3\"")) << xml;
  EXPECT_TRUE(Contient(xml, "Stage réussi")) << xml;
  // Both follow-ups, with whether they are published.
  EXPECT_TRUE(Contient(xml, "Visite publiée")) << xml;
  EXPECT_TRUE(Contient(xml, "Visite interne")) << xml;
  // This false can only come from the internal visit, since the other one was created with
  // PublicationWeb set.
  EXPECT_TRUE(Contient(xml, "<Publier T=\"2\">false</Publier>")) << xml;
  EXPECT_TRUE(Contient(xml, "L=\"Atelier\"")) << xml;
}

// LEA's agreement is attached to the internship, a visit report to its published visit, and a
// photo to nothing: the teacher finds each where it belongs, the family none.
TEST_F(RequeteHttpStageSuiviTest, TheDocumentsGoWithTheInternshipAndItsFollowUps) {
  auto& documents = TableDeBase<TXiDocJointEleve>(*FBase);
  // Creates a document of LEA and returns its number. Linking is left to lier, so that a document
  // can also stay without any event, as the photo does.
  auto document = [&](const char* ALibelle) {
    TypeDocJointEleve ligne = documents.NouvelArticle();
    ligne.NumeroEleve = FLea;
    ligne.LienExterne.NatureDocument = DJ_Fichier;
    ligne.LienExterne.LibellePublie = ALibelle;
    return documents.Creer(ligne);
  };
  // Ties a document to an event given by kind and number. The row goes straight to
  // TCustomXi::Creer, so its number is taken from NouvelIdent beforehand.
  auto lier = [&](uint32_t ADocument, TypeGenreEvenementVS AGenre, uint32_t AEvenement) {
    auto& liens = TableDeBase<TXiRelationDocJointEleveEvenementVS>(*FBase);
    TypeRelationDocJointEleveEvenementVS lien;
    lien.NumeroDocJointEleve = ADocument;
    lien.GenreEvenementVS = AGenre;
    lien.NumeroEvenementVS = AEvenement;
    lien.Ident = liens.NouvelIdent();
    liens.TCustomXi::Creer(&lien);
  };
  auto& suivis = TableDeBase<TXiSuiviStage>(*FBase);
  // The loop keeps the last published visit it meets. The fixture has just one, so the result does
  // not depend on the order of the rows.
  uint32_t publiee = 0;
  for (uint32_t suivi : suivis)
    if (suivis.Donnees(suivi).PublicationWeb) publiee = suivi;
  // The kind says which table the event number belongs to. An internship and a visit may well bear
  // the same number, so swapping the kinds would attach the document elsewhere.
  lier(document("Convention"), GEVS_Stage, FStage);
  lier(document("Compte rendu"), GEVS_SuiviStage, publiee);
  document("Photo");
  // Without this parameter the family's page would list no visits at all, and finding no document
  // under them would prove nothing about documents.
  PublierParametreOngletEssai(*FBase, O::Onglet_Saisie_AppreciationDeFinDeStage, "AvecSuiviStage",
                              true);
  // Documents and Taille are separate expectations although they agree in both rows below: the
  // tutor in the next test receives documents but no size.
  struct Cas {
    TypeGenreEspace Espace;
    uint32_t Utilisateur;
    bool Documents;
    bool Taille;
  };
  for (const Cas& c :
       {Cas{Espace_Professeur, FDupont, true, true}, Cas{Espace_Parent, 20, false, false}}) {
    const std::string texte = Appel(c.Espace, c.Utilisateur, FLea);
    // The answer is parsed because the test is about which node each document hangs from, which a
    // text search could not tell.
    TDocumentXml document = TDocumentXml::Charger(texte);
    const TNoeudXml racine = document.ElementDocument();
    // The root is tested first, so the selection runs only on an existing node. Stopping here also
    // keeps the absence checks below from passing on an answer without an internship.
    ASSERT_TRUE(racine && racine.SelectionnerNoeud("Stage")) << texte;
    const std::string espace = std::to_string(static_cast<int>(c.Espace));
    EXPECT_EQ(static_cast<bool>(racine.SelectionnerNoeud("Stage/PieceJointe[@L='Convention']")),
              c.Documents)
        << espace << texte;
    // The path takes direct children only, so the visit report, which sits under SuiviStage, is
    // not counted and the teacher's total is 1 rather than 2.
    EXPECT_EQ(racine.SelectionnerNoeuds("Stage/PieceJointe").size(), c.Documents ? 1u : 0u)
        << espace;
    EXPECT_EQ(static_cast<bool>(racine.SelectionnerNoeud(
                  "Stage/SuiviStage[Commentaire='Visite publiée']/PieceJointe[@L='Compte rendu']")),
              c.Documents)
        << espace << texte;
    // Holds for both users for different reasons: the teacher sees this visit but nothing is
    // linked to it, while the family does not get the visit.
    EXPECT_FALSE(
        racine.SelectionnerNoeud("Stage/SuiviStage[Commentaire='Visite interne']/PieceJointe"))
        << espace;
    EXPECT_EQ(static_cast<bool>(racine.SelectionnerNoeud("TailleMaxDocJoint")), c.Taille)
        << espace << texte;
    // Every document of the pupil, the follow-up's marked as such.
    EXPECT_EQ(racine.SelectionnerNoeuds("ListeDJEleve/PieceJointe").size(), c.Documents ? 3u : 0u)
        << espace << texte;
    // Only the teacher's list has nodes to read here. Both documents compared are linked to an
    // event, so true against false shows that the mark follows the kind of the link, not its mere
    // presence.
    if (c.Documents) {
      EXPECT_EQ(
          racine.SelectionnerNoeud("ListeDJEleve/PieceJointe[@L='Compte rendu']/EstDuGenreEvnt")
              .Texte(),
          "true")
          << texte;
      EXPECT_EQ(racine.SelectionnerNoeud("ListeDJEleve/PieceJointe[@L='Convention']/EstDuGenreEvnt")
                    .Texte(),
                "false")
          << texte;
    }
  }
}

// The tutor following NOE's internship sees its agreement, not the school's size setting.
TEST_F(RequeteHttpStageSuiviTest, ATutorSeesTheInternshipsDocuments) {
  // The stand-in links pupil 3 to tutor 30.
  const uint32_t noe = FPersonnes.Eleve("NOE");
  ASSERT_EQ(noe, 3u);
  // Copying LEA's row keeps its session and subject. Ident goes back to 0 so that Creer adds a row
  // for NOE; the dates and people live in other tables and are not copied.
  TypeStage stage = TableDeBase<TXiStage>(*FBase).Donnees(FStage);
  stage.Ident = 0;
  stage.NumeroEleve = noe;
  const uint32_t numero = TableDeBase<TXiStage>(*FBase).Creer(stage);
  // Tutor 30 has no row of his own in this database, hence the unchecked creation of the link.
  essai::CreerSansControle(TableDeBase<TXiRelationStageMaitreDeStage>(*FBase),
                           TypeRelationStageMaitreDeStage{0, numero, 30, "", 0});
  auto& documents = TableDeBase<TXiDocJointEleve>(*FBase);
  TypeDocJointEleve ligne = documents.NouvelArticle();
  ligne.NumeroEleve = noe;
  ligne.LienExterne.LibellePublie = "Convention";
  auto& liens = TableDeBase<TXiRelationDocJointEleveEvenementVS>(*FBase);
  TypeRelationDocJointEleveEvenementVS lien;
  lien.NumeroDocJointEleve = documents.Creer(ligne);
  lien.GenreEvenementVS = GEVS_Stage;
  lien.NumeroEvenementVS = numero;
  lien.Ident = liens.NouvelIdent();
  liens.TCustomXi::Creer(&lien);
  // The internship must be passed explicitly, since the default would ask for LEA's.
  const std::string texte = Appel(Espace_Entreprise, 30, noe, numero);
  TDocumentXml document = TDocumentXml::Charger(texte);
  const TNoeudXml racine = document.ElementDocument();
  ASSERT_TRUE(racine) << texte;
  EXPECT_TRUE(racine.SelectionnerNoeud("Stage/PieceJointe[@L='Convention']")) << texte;
  EXPECT_EQ(racine.SelectionnerNoeuds("ListeDJEleve/PieceJointe").size(), 1u) << texte;
  EXPECT_FALSE(racine.SelectionnerNoeud("TailleMaxDocJoint")) << texte;
}

TEST_F(RequeteHttpStageSuiviTest, AnInternshipOfAnotherPupilWritesNothing) {
  // DUPONT may read this internship, as the first test shows, so only the mismatch between it and
  // ZOE can empty the page. Appel also requires that the answer is not an error, unlike the
  // refusals below.
  const std::string xml = Appel(Espace_Professeur, FDupont, FZoe);
  EXPECT_FALSE(Contient(xml, "<Stage")) << xml;
}

TEST_F(RequeteHttpStageSuiviTest, ATeacherWhoNeitherFollowsNorMayEnterFollowUpsOnlyReads) {
  // The state before the right is granted. Without it, the true expected at the end could not be
  // put down to SaisieSuivi.
  EXPECT_TRUE(Contient(Appel(Espace_Professeur, FMartin, FLea),
                       "<AvecEdition T=\"2\">false</AvecEdition>"));
  auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
  auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
  TypeAutorisationProfesseur profil =
      profils.Donnees(professeurs.Donnees(FMartin).NumeroAutorisation);
  profil.AutInternet.AutStage.SaisieSuivi = true;
  // The right belongs to the profile row, reached through the teacher's NumeroAutorisation, so the
  // copy has to be written back there. MARTIN still has no link to the internship afterwards.
  profils.TCustomXi::Modifier(professeurs.Donnees(FMartin).NumeroAutorisation, &profil);
  EXPECT_TRUE(
      Contient(Appel(Espace_Professeur, FMartin, FLea), "<AvecEdition T=\"2\">true</AvecEdition>"));
}

TEST_F(RequeteHttpStageSuiviTest, ATeacherKeptToHisPupilsReadsOnlyTheInternshipsHisListOffers) {
  auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
  auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
  TypeAutorisationProfesseur profil =
      profils.Donnees(professeurs.Donnees(FMartin).NumeroAutorisation);
  // The limit stays set until the end of the test, so the second call succeeds through the new
  // link and not through a wider right.
  profil.AutInternet.AutStage.LimiterConsultEleves = true;
  profils.TCustomXi::Modifier(professeurs.Donnees(FMartin).NumeroAutorisation, &profil);
  // MARTIN neither follows LEA's internship nor teaches her.
  const auto refus = AppelWeb(Espace_Professeur, FMartin, FLea);
  // Signature is dereferenced on the next statement, so a null one must end the test here.
  ASSERT_NE(refus.Signature(), nullptr) << boost::json::serialize(refus.Reponse);
  EXPECT_EQ(refus.Signature()->at("MessageErreur"),
            "Vos droits sont insuffisants pour effectuer cette opération.");
  EXPECT_FALSE(refus.Reponse.contains("xml")) << boost::json::serialize(refus.Reponse);
  // Once he follows it, his list offers LEA and the page reads it.
  TableDeBase<TXiRelationStageProfesseur>(*FBase).Creer(
      TypeRelationStageProfesseur{0, FStage, FMartin, 0, ""});
  EXPECT_TRUE(Contient(Appel(Espace_Professeur, FMartin, FLea), "L=\"Vente\"")) << FMartin;
}

TEST_F(RequeteHttpStageSuiviTest, ATutorReadsOnlyTheInternshipsHeFollows) {
  // The stand-in links pupil 3 to tutor 30; her internship is followed by tutor 31 only.
  const uint32_t noe = FPersonnes.Eleve("NOE");
  ASSERT_EQ(noe, 3u);
  TypeStage stage = TableDeBase<TXiStage>(*FBase).Donnees(FStage);
  stage.Ident = 0;
  stage.NumeroEleve = noe;
  const uint32_t numero = TableDeBase<TXiStage>(*FBase).Creer(stage);
  constexpr uint32_t KMaitre = 30;
  // Tutors of bare numbers: the links go in unchecked.
  auto& liens = TableDeBase<TXiRelationStageMaitreDeStage>(*FBase);
  // The internship has a tutor, number 31, but not the caller. The signed member is pupil 3, who
  // is linked to tutor 30, so the refusal comes from the internship and not from the pupil.
  essai::CreerSansControle(liens, TypeRelationStageMaitreDeStage{0, numero, KMaitre + 1, "", 0});
  const auto refus = AppelWeb(Espace_Entreprise, KMaitre, noe, numero);
  ASSERT_NE(refus.Signature(), nullptr) << boost::json::serialize(refus.Reponse);
  EXPECT_EQ(refus.Signature()->at("MessageErreur"),
            "Vos droits sont insuffisants pour effectuer cette opération.");
  EXPECT_FALSE(refus.Reponse.contains("xml")) << boost::json::serialize(refus.Reponse);
  // This link is added beside the first one, so the caller need not be the only tutor. It also
  // brings the editing right expected below, with no profile changed.
  essai::CreerSansControle(liens, TypeRelationStageMaitreDeStage{0, numero, KMaitre, "", 0});
  const std::string xml = Appel(Espace_Entreprise, KMaitre, noe, numero);
  EXPECT_TRUE(Contient(xml, "L=\"Vente\"")) << xml;
  EXPECT_TRUE(Contient(xml, "<AvecEdition T=\"2\">true</AvecEdition>")) << xml;
}

TEST_F(RequeteHttpStageSuiviTest, FamiliesSeeOnlyPublishedFollowUpsAndOnlyWhenTheSchoolShowsThem) {
  ASSERT_TRUE(FLea == 1 || FLea == 2) << FLea;
  std::string xml = Appel(Espace_Parent, 20, FLea);
  EXPECT_TRUE(Contient(xml, "<AvecSuivi T=\"2\">false</AvecSuivi>")) << xml;
  EXPECT_FALSE(Contient(xml, "<SuiviStage")) << xml;
  EXPECT_TRUE(Contient(xml, "<AvecEdition T=\"2\">false</AvecEdition>")) << xml;
  PublierParametreOngletEssai(*FBase, O::Onglet_Saisie_AppreciationDeFinDeStage, "AvecSuiviStage",
                              true);
  // The same call as before the parameter was published, so the visit that now appears is due to
  // that parameter alone.
  xml = Appel(Espace_Parent, 20, FLea);
  EXPECT_TRUE(Contient(xml, "Visite publiée")) << xml;
  EXPECT_FALSE(Contient(xml, "Visite interne")) << xml;
  EXPECT_FALSE(Contient(xml, "<Publier")) << xml;
  // Only the teachers read the tutor's telephones.
  EXPECT_FALSE(Contient(xml, "<TelPortable")) << xml;
  // The pupil herself never sees the follow-up.
  xml = Appel(Espace_Eleve, FLea, FLea);
  // The internship must be present for the next check to mean anything. The parameter is still
  // published, so it is the pupil's own space that hides the visits.
  EXPECT_TRUE(Contient(xml, "<Stage ")) << xml;
  EXPECT_FALSE(Contient(xml, "<SuiviStage")) << xml;
}

// A family names its own pupil only: ZOE's internship asked from LEA's father's or LEA's own
// space, however the call names ZOE, gets the rights message and nothing of it.
TEST_F(RequeteHttpStageSuiviTest, AFamilyCannotReadAnotherPupilsInternship) {
  // Only the pupil and the subject are filled in: the subject's label is the word whose absence
  // proves that nothing of this internship came out.
  TypeStage stage;
  stage.NumeroEleve = FZoe;
  stage.NumeroSujetDeStage =
      TableDeBase<TXiSujetDeStage>(*FBase).Creer(TypeSujetDeStage{0, "Boulangerie"});
  const uint32_t deZoe = TableDeBase<TXiStage>(*FBase).Creer(stage);
  // The cast gives both pairs the same type, which a braced list in a range loop needs.
  for (const auto& [espace, utilisateur] :
       {std::pair{Espace_Parent, uint32_t{20}}, std::pair{Espace_Eleve, FLea}}) {
    // The call is built by hand because AppelWeb would name one pupil in both places. Here the
    // parent's signed member is LEA while the XML asks for ZOE; the pupil's space sends no member.
    auto session =
        FRegistre.SessionWeb(espace, utilisateur, {O::Onglet_Saisie_AppreciationDeFinDeStage});
    boost::json::object membre;
    if (espace == Espace_Parent)
      membre = {{"N", std::to_string(FLea)}, {"G", GenreMembreHttp_Eleve}};
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(
        O::Onglet_Saisie_AppreciationDeFinDeStage, {}, std::move(membre));
    donnees["xml"] = "<PageAppreciationFinDeStage><Stage N=\"" + std::to_string(deZoe) +
                     "\"/><Eleve N=\"" + std::to_string(FZoe) +
                     "\" G=\"4\"/></PageAppreciationFinDeStage>";
    const auto appel =
        FRegistre.AppelWeb(*session, "PageAppreciationFinDeStage", std::move(donnees));
    EXPECT_TRUE(appel.Erreur()) << static_cast<int>(espace) << " "
                                << boost::json::serialize(appel.Reponse);
    const boost::json::value* xml = appel.Reponse.if_contains("xml");
    // An answer without xml passes at once; otherwise its text is searched, so a partial page
    // beside the error would still fail.
    EXPECT_TRUE(!xml || !Contient(std::string(xml->at("V").as_string()), "Boulangerie"))
        << boost::json::serialize(appel.Reponse);
  }
}

}  // namespace
}  // namespace calvane
