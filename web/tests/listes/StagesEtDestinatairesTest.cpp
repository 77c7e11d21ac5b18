/*
 * Checks the lists of internships, teachers, staff, competence pillars and classes by calling the
 * two list helpers directly, without a session or a request. Each test writes its rows into a
 * fresh base, calls one helper with a pupil, a class or a small parameter document, then compares
 * the whole reply with a text built from the same row numbers. The comparison is exact, so it
 * covers order, omissions and empty nodes as well as content. The shared reply node accumulates
 * what is written to it, so a further call in the same test uses a document of its own.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "platform/xml/DocumentXml.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/personnels/TableMrv_FonctionPersonnel.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/stages/TableMrv_DatesStage.h"
#include "schooldata/stages/TableMrv_RelationStageMaitreDeStage.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_SessionDeStageHistorique.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/stages/TableMrv_TypeDeStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "web/listes/UtilitaireHttpListe.h"
#include "web/listes/UtilitaireHttpListeDEleve.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/WebEssai.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {
namespace {

// One base of a year from 1 September 2025 to 3 July 2026, both list helpers and a reply
// document rooted at "R"; today is 9 December 2025.
class StagesEtDestinatairesTest : public ::testing::Test {
 protected:
  // The root element already exists when this body runs; it still has to be made the document's
  // element before the document is turned into text. The pupil and the internship type created
  // here are the ones the fixture's own builders attach their rows to.
  StagesEtDestinatairesTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    ParametresDeBase<TParametresAnnee>(*FBase).InitialiserDepuisDates(
        EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3), true);
    FDocument.SetElementDocument(FRacine);
    FEleve = FPersonnes.Eleve("ARNAUD");
    auto& types = TableDeBase<TXiTypeDeStage>(*FBase);
    FType = types.Creer(TypeTypeDeStage{0, OCTDS_Utilisateur, "Découverte"});
  }

  // Drops what precedes the root and the line ends that follow it, so a document holding only the
  // root gives "<R/>" and nothing else. The root must be present: without it the search fails and
  // substr throws.
  std::string Reponse() const {
    const std::string texte = FDocument.EnTexte();
    const size_t debut = texte.find("<R");
    return texte.substr(debut, texte.find_last_not_of('\n') + 1 - debut);
  }
  // Replies and parameters name a row by its ident, whereas the tests hold table numbers; every
  // expected text passes through this conversion.
  template <class X>
  std::string N(uint32_t ANumero) const {
    return std::to_string(TableDeBase<X>(*FBase).IdentDeNumero(ANumero));
  }
  // Parameters naming the row of X in the child ANom, with a kind when AGenre is 0 or more.
  template <class X>
  TDocumentXml Parametres(const std::string& ANom, uint32_t ANumero, int AGenre = -1) const {
    // For a class with kind 1 the text is a P element holding <Ressource G="1" N="..."/>. A number
    // of 0 leaves N out, while a kind of 0 is still written, only a negative one being omitted.
    std::string xml = "<P><" + ANom;
    if (AGenre >= 0) xml += " G=\"" + std::to_string(AGenre) + "\"";
    if (ANumero != 0) xml += " N=\"" + N<X>(ANumero) + "\"";
    return TDocumentXml::Charger(xml + "/></P>");
  }

  // Every session made here shares the one internship type of the fixture, so sessions differ by
  // their label alone.
  uint32_t Session(const std::string& ALibelle) {
    TypeSessionDeStage session;
    session.Libelle = ALibelle;
    session.NumeroTypeDeStage = FType;
    return TableDeBase<TXiSessionDeStage>(*FBase).Creer(session);
  }
  // The internship belongs to FEleve; a test that needs another pupil's fills the row itself. A
  // session of 0 means none, an interruption of 0 means not interrupted, and AHistorique links to
  // a session of an earlier year instead.
  uint32_t Stage(uint32_t ASession, TDateTime AInterruption = 0, uint32_t AHistorique = 0) {
    TypeStage stage;
    stage.NumeroEleve = FEleve;
    stage.NumeroSessionDeStage = ASession;
    stage.NumeroSessionStageHistorique = AHistorique;
    stage.DateInterruption = AInterruption;
    return TableDeBase<TXiStage>(*FBase).Creer(stage);
  }
  // Adds one span of dates; calling it twice for the same internship gives it two periods.
  void Periode(uint32_t AStage, TDateTime ADebut, TDateTime AFin) {
    TableDeBase<TXiDatesStage>(*FBase).Creer(TypeDatesStage{0, AStage, ADebut, AFin});
  }
  // A teacher who allows his address and takes the general (and the parents') information.
  uint32_t Professeur(const std::string& ANom, bool AInfosGenerales = true,
                      bool AInfosParent = true) {
    // The teacher's row is created first, then read back, completed and written again, because the
    // address needs its own row and number before the teacher can refer to it. The address is the
    // name followed by "@ecole.fr", a form the expected texts rebuild from the name.
    const uint32_t numero = FPersonnes.Professeur(ANom);
    auto& coordonnees = TableDeBase<TXiCoordonnees>(*FBase);
    TypeCoordonnees adresse = coordonnees.NouvelArticle();
    adresse.Email = ANom + "@ecole.fr";
    adresse.EmailAutorise = true;
    auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
    TypeProfesseur professeur = professeurs.Donnees(numero);
    professeur.NumeroCoordonnees = coordonnees.Creer(adresse);
    professeur.DestinataireInfosGenerales = AInfosGenerales;
    professeur.DestinataireInfosParent = AInfosParent;
    EXPECT_TRUE(professeurs.Modifier(numero, professeur));
    return numero;
  }
  // The code is cut from the label, so LATIN has the code LAT; labels of one test should therefore
  // differ in their first three letters if their codes are to differ.
  uint32_t Matiere(const std::string& ALibelle) {
    auto& matieres = TableDeBase<TXiMatiere>(*FBase);
    TypeMatiere matiere = matieres.NouvelArticle();
    matiere.Libelle = ALibelle;
    matiere.Code = ALibelle.substr(0, 3);
    return matieres.Creer(matiere);
  }
  // A service is given for a class or for a group, the other number being 0.
  uint32_t Service(uint32_t AMatiere, uint32_t AProfesseur, uint32_t AClasse, uint32_t AGroupe) {
    auto& services = TableDeBase<TXiService>(*FBase);
    TypeService service = services.NouvelArticle();
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = AMatiere;
    service.NumeroProfesseur = AProfesseur;
    service.NumeroClasse = AClasse;
    service.NumeroGroupe = AGroupe;
    const uint32_t numero = services.Creer(service);
    // The service is its own parent, and its ident exists only once the row has been created;
    // hence the second read and write.
    service = services.Donnees(numero);
    service.IdentServicePere = service.Ident;
    services.Modifier(numero, service);
    return numero;
  }
  // Builds the expected node of a teacher, where the overload above creates the row; the argument
  // types choose between them. The order is part of the check: address, main-teacher mark if any,
  // then subjects.
  std::string Professeur(uint32_t AProfesseur, const std::string& ANom,
                         const std::string& AMatieres, bool APrincipal = false) const {
    return "<Ressource N=\"" + N<TXiProfesseur>(AProfesseur) + "\" L=\"" + ANom +
           "\"><EMail T=\"3\">" + ANom + "@ecole.fr</EMail>" +
           (APrincipal ? "<EstPrincipal T=\"2\">true</EstPrincipal>" : "") + AMatieres +
           "</Ressource>";
  }
  // Expected node of a subject as it appears inside a teacher's node, the counterpart of the
  // overload that creates the subject.
  std::string Matiere(uint32_t AMatiere, const std::string& ALibelle) const {
    return "<Ressource N=\"" + N<TXiMatiere>(AMatiere) + "\" L=\"" + ALibelle + "\"/>";
  }

  // The order of these members matters: the helpers take references to the base, the XML writer
  // and FDivers, and FRacine is created inside FDocument, so each must come after what it uses.
  THorlogeWebEssai FHorloge;
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  TXmlDonnee FXml{*FBase};
  TRef<TUtilitaireDivers> FDivers = Creer<TUtilitaireDivers>(*FBase, FXml, FHorloge);
  TRef<TUtilitaireHttpListe> FListes = Creer<TUtilitaireHttpListe>(*FBase, *FDivers, FXml);
  TRef<TUtilitaireHttpListeDEleve> FListesDEleve =
      Creer<TUtilitaireHttpListeDEleve>(*FBase, *FDivers, FXml);
  TDocumentXml FDocument;
  TNoeudXml FRacine = FDocument.Noeud().CreerElement("R");
  uint32_t FEleve = 0;
  uint32_t FType = 0;
};

// Internships of one session are told apart by a rank: the first keeps the plain label, the next
// ones get "(2)" and "(3)". "Stage 2nde" is alone in its session and has no rank, which shows that
// the count restarts for each session.
TEST_F(StagesEtDestinatairesTest, InternshipsOfOneSessionAreNumberedAndEarlierYearsLeftOut) {
  const uint32_t troisieme = Session("Stage 3e");
  const uint32_t premier = Stage(troisieme);
  // Two periods of one internship are expected on one line, joined by a semicolon.
  Periode(premier, EncoderDate(2025, 11, 17), EncoderDate(2025, 11, 21));
  Periode(premier, EncoderDate(2026, 1, 12), EncoderDate(2026, 1, 16));
  // Interrupted before today: the note follows the periods.
  const uint32_t deuxieme = Stage(troisieme, EncoderDate(2025, 12, 3));
  Periode(deuxieme, EncoderDate(2025, 12, 1), EncoderDate(2025, 12, 12));
  // An interruption still to come is not told.
  const uint32_t troisiemeStage = Stage(troisieme, EncoderDate(2026, 3, 20));
  auto& historiques = TableDeBase<TXiSessionDeStageHistorique>(*FBase);
  // Linked only to a session of the year 2024, with no current session, so it must be absent from
  // the answer and must not shift the ranks either.
  Stage(0, 0, historiques.Creer(TypeSessionDeStageHistorique{0, "Stage 4e", FType, 2024}));
  const uint32_t seconde = Stage(Session("Stage 2nde"));
  // Another pupil's internship is not his.
  TypeStage autre;
  autre.NumeroEleve = FPersonnes.Eleve("BERNARD");
  autre.NumeroSessionDeStage = troisieme;
  TableDeBase<TXiStage>(*FBase).Creer(autre);

  const TDocumentXml parametres = Parametres<TXiEleve>("Eleve", FEleve);
  FListesDEleve->AjouterStagesDEleve(FRacine, parametres.ElementDocument());
  // An internship without dates still has its Periode node, written empty.
  auto stage = [&](uint32_t AStage, const std::string& ALibelle, const std::string& APeriode) {
    const std::string periode = APeriode.empty() ? std::string("<Periode T=\"3\"/>")
                                                 : "<Periode T=\"3\">" + APeriode + "</Periode>";
    return "<Stage N=\"" + N<TXiStage>(AStage) + "\" L=\"" + ALibelle + "\">" + periode +
           "</Stage>";
  };
  EXPECT_EQ(Reponse(), "<R><Stages>" +
                           stage(premier, "Stage 3e",
                                 "du 17/11/2025 au 21/11/2025; du 12/01/2026 au 16/01/2026") +
                           stage(deuxieme, "Stage 3e (2)",
                                 "du 01/12/2025 au 12/12/2025 (Interrompu le 03/12/2025)") +
                           stage(troisiemeStage, "Stage 3e (3)", "") +
                           stage(seconde, "Stage 2nde", "") + "</Stages></R>");
}

// Two conditions must hold together. The first internship meets both and is listed, the second is
// followed by another master, and the third is followed by the right one but belongs to no
// session.
TEST_F(StagesEtDestinatairesTest, InternshipMasterSeesOnlyTheInternshipsHeFollowsInASession) {
  const uint32_t session = Session("Stage 3e");
  const uint32_t suivi = Stage(session);
  const uint32_t autreMaitre = Stage(session);
  const uint32_t horsSession = Stage(0);
  auto& maitres = TableDeBase<TXiRelationStageMaitreDeStage>(*FBase);
  constexpr uint32_t KMaitre = 7;
  // Tutors of bare numbers: their rows are not what the list reads.
  const auto lier = [&maitres](uint32_t AIdent, uint32_t AStage, uint32_t AMaitre) {
    TypeRelationStageMaitreDeStage lien{AIdent, AStage, AMaitre, "", 0};
    // The qualified name calls the base class's Creer with the row as filled in, ident included,
    // instead of the table's own Creer.
    maitres.TCustomXi::Creer(&lien);
  };
  lier(901, suivi, KMaitre);
  lier(902, autreMaitre, KMaitre + 1);
  lier(903, horsSession, KMaitre);
  const TDocumentXml parametres = Parametres<TXiEleve>("Eleve", FEleve);
  FListes->AjouterStagesSuivis(parametres.ElementDocument(), FRacine, KMaitre);
  EXPECT_EQ(Reponse(), "<R><Stages><Stage N=\"" + N<TXiStage>(suivi) +
                           "\" L=\"Stage 3e\"><Periode T=\"3\"/></Stage></Stages></R>");
  // Without a pupil nothing is his.
  TDocumentXml document;
  // The first answer is already in FRacine, so this call needs a root of its own for its count to
  // mean anything.
  const TNoeudXml racine = document.Noeud().CreerElement("R");
  FListes->AjouterStagesSuivis(TDocumentXml::Charger("<P/>").ElementDocument(), racine, KMaitre);
  EXPECT_EQ(TXmlNoeudsReponse::Fils(racine, "Stages").NombreFils(), 0u);
}

// DUPONT teaches three subjects to the class through three services and must appear once, with the
// subjects nested in his node. GREC comes last, so the subjects are not in alphabetical order.
TEST_F(StagesEtDestinatairesTest, TeacherOfThreeSubjectsOfAClassIsListedOnceUnderThem) {
  const uint32_t classe = FPersonnes.Classe("3A");
  const uint32_t dupont = Professeur("DUPONT");
  const uint32_t martin = Professeur("MARTIN");
  // Declines the general information, so he is left out although he teaches the class.
  const uint32_t discret = Professeur("DISCRET", false);
  const uint32_t francais = Matiere("FRANCAIS");
  const uint32_t latin = Matiere("LATIN");
  const uint32_t grec = Matiere("GREC");
  Service(francais, dupont, classe, 0);
  Service(latin, dupont, classe, 0);
  Service(grec, dupont, classe, 0);
  Service(francais, martin, classe, 0);
  Service(grec, discret, classe, 0);
  // Makes DUPONT the main teacher of the class, which the class list has to mark.
  TableDeBase<TXiRelationClassePP>(*FBase).Creer(TypeRelationClassePP{0, classe, dupont});

  // The member himself (MARTIN) is never his own recipient.
  const TDocumentXml parametres = Parametres<TXiClasse>("Ressource", classe, 1);
  // The last argument is the member asking. MARTIN teaches the class and accepts the information,
  // so only this argument can keep him out.
  FListes->RemplirListeProfesseursEmails(parametres.ElementDocument(), FRacine, martin);
  EXPECT_EQ(Reponse(), "<R><ListeRessources>" +
                           Professeur(dupont, "DUPONT",
                                      Matiere(francais, "FRANCAIS") + Matiere(latin, "LATIN") +
                                          Matiere(grec, "GREC"),
                                      true) +
                           "</ListeRessources></R>");
}

TEST_F(StagesEtDestinatairesTest, TeachingStaffListAndUnknownKinds) {
  const uint32_t classe = FPersonnes.Classe("3A");
  const uint32_t dupont = Professeur("DUPONT");
  const uint32_t martin = Professeur("MARTIN");
  const uint32_t francais = Matiere("FRANCAIS");
  const uint32_t latin = Matiere("LATIN");
  // LATIN is given to DUPONT before FRANCAIS, yet the answer is expected the other way round: the
  // order of the services does not decide the order of the subjects.
  Service(latin, dupont, classe, 0);
  Service(francais, dupont, classe, 0);
  Service(latin, martin, classe, 0);
  // DUPONT really is a main teacher here; otherwise the missing mark in the staff list would prove
  // nothing.
  TableDeBase<TXiRelationClassePP>(*FBase).Creer(TypeRelationClassePP{0, classe, dupont});

  // The whole staff: every teacher with his subjects in subject order, no main-teacher mark.
  const TDocumentXml tous = TDocumentXml::Charger("<P><Ressource G=\"3\"/></P>");
  // With 0 as the member nobody is excluded, and both teachers are expected.
  FListes->RemplirListeProfesseursEmails(tous.ElementDocument(), FRacine, 0);
  EXPECT_EQ(
      Reponse(),
      "<R><ListeRessources>" +
          Professeur(dupont, "DUPONT", Matiere(francais, "FRANCAIS") + Matiere(latin, "LATIN")) +
          Professeur(martin, "MARTIN", Matiere(latin, "LATIN")) + "</ListeRessources></R>");

  // An unknown kind, no resource at all, and a class without a number. Each must still write the
  // list node, only empty, and the trace names the input that failed.
  for (const char* xml : {"<P><Ressource G=\"4\"/></P>", "<P/>", "<P><Ressource G=\"1\"/></P>"}) {
    SCOPED_TRACE(xml);
    TDocumentXml document;
    const TNoeudXml racine = document.Noeud().CreerElement("R");
    FListes->RemplirListeProfesseursEmails(TDocumentXml::Charger(xml).ElementDocument(), racine, 0);
    const TNoeudXml liste = TXmlNoeudsReponse::Fils(racine, "ListeRessources");
    // Stops here if the node is missing, since the count below is only meaningful on a node that
    // exists.
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste.NombreFils(), 0u);
  }
}

TEST_F(StagesEtDestinatairesTest, GroupListMarksNoMainTeacher) {
  // The first class and the first group created must receive the same number, which the assertion
  // further down verifies. Adding another class or group before them would break that coincidence,
  // and with it the case being tested.
  const uint32_t classe = FPersonnes.Classe("3A");
  const uint32_t dupont = Professeur("DUPONT");
  auto& groupes = TableDeBase<TXiGroupe>(*FBase);
  TypeGroupe groupe = groupes.NouvelArticle();
  groupe.NomCALVANE = "LAT1";
  groupe.NomZAV = "LAT1";
  const uint32_t latin1 = groupes.Creer(groupe);
  const uint32_t latin = Matiere("LATIN");
  Service(latin, dupont, 0, latin1);
  // His class's number is the group's: the group list must still not call him main teacher.
  ASSERT_EQ(classe, latin1);
  TableDeBase<TXiRelationClassePP>(*FBase).Creer(TypeRelationClassePP{0, classe, dupont});
  // Kind 2 asks for the group's teachers. A lookup that took this number for a class's would find
  // DUPONT as main teacher of 3A and write the mark.
  const TDocumentXml parametres = Parametres<TXiGroupe>("Ressource", latin1, 2);
  FListes->RemplirListeProfesseursEmails(parametres.ElementDocument(), FRacine, 0);
  EXPECT_EQ(Reponse(), "<R><ListeRessources>" +
                           Professeur(dupont, "DUPONT", Matiere(latin, "LATIN")) +
                           "</ListeRessources></R>");
}

// The relations are gathered by pillar and service together, in the order each pair is first met,
// and the levels of a pair are listed under its one node.
TEST_F(StagesEtDestinatairesTest, PupilsPillarsOnePerPillarAndServiceWithTheirLevels) {
  auto& piliers = TableDeBase<TXiPilierDeCompetence>(*FBase);
  // The same row variable serves for both pillars, so a field that is not set again keeps the
  // value of the previous one. Ordre comes back in the answer as the P attribute.
  TypePilierDeCompetence ligne = piliers.NouvelArticle();
  ligne.Code = "LVE-A2";
  ligne.Libelle = "Langue";
  ligne.OrigineCreation = OCPIL_LVE_A2;
  ligne.Ordre = 2;
  const uint32_t langue = piliers.Creer(ligne);
  ligne.Code = "MATH";
  ligne.Libelle = "Maths";
  ligne.OrigineCreation = OCPIL_MATH;
  ligne.Ordre = 3;
  const uint32_t maths = piliers.Creer(ligne);
  auto& paliers = TableDeBase<TXiPalier>(*FBase);
  TypePalier palier = paliers.NouvelArticle();
  palier.Code = "P2";
  palier.Libelle = "Palier 2";
  const uint32_t p2 = paliers.Creer(palier);
  palier.Code = "P3";
  palier.Libelle = "Palier 3";
  // Stages never share an order.
  palier.Ordre = 3;
  const uint32_t p3 = paliers.Creer(palier);
  const uint32_t classe = FPersonnes.Classe("3A");
  const uint32_t professeur = Professeur("DUPONT");
  const uint32_t anglais = Service(Matiere("ANGLAIS"), professeur, classe, 0);
  const uint32_t allemand = Service(Matiere("ALLEMAND"), professeur, classe, 0);
  auto& relations = TableDeBase<TXiRelationElevePilierDeCompetence>(*FBase);
  // A service of 0 makes a relation that belongs to the pillar alone.
  auto relation = [&](uint32_t APilier, uint32_t APalier, uint32_t AService) {
    TypeRelationElevePilierDeCompetence article;
    article.NumeroEleve = FEleve;
    article.NumeroPilierDeCompetence = APilier;
    article.NumeroPalier = APalier;
    article.NumeroService = AService;
    relations.Creer(article);
  };
  // The third relation comes after the Maths one but must join the first node, giving Langue with
  // ANGLAIS the levels P2 and P3. The fourth has the same pillar with another service, so it opens
  // a third node.
  relation(langue, p2, anglais);
  relation(maths, p2, 0);
  relation(langue, p3, anglais);
  relation(langue, p2, allemand);
  relation(maths, p3, 0);

  // Returns true once something has been written. The tab value, 45, becomes the G attribute of an
  // Onglet node that wraps the pillars.
  EXPECT_TRUE(FListesDEleve->AjouterPiliersDEleve(FEleve, FRacine,
                                                  static_cast<TypeGenreOngletInternet>(45)));
  // Leaves the Pillar's tag open: the caller appends the service and the levels, then closes it.
  auto pilier = [&](uint32_t APilier, const std::string& ALibelle, int AOrdre) {
    return "<Pilier N=\"" + N<TXiPilierDeCompetence>(APilier) + "\" L=\"" + ALibelle + "\" P=\"" +
           std::to_string(AOrdre) + "\">";
  };
  auto service = [&](uint32_t AService) {
    return "<Service N=\"" + N<TXiService>(AService) + "\"/>";
  };
  auto niveau = [&](uint32_t APalier, const std::string& ALibelle) {
    return "<Palier N=\"" + N<TXiPalier>(APalier) + "\" L=\"" + ALibelle + "\"/>";
  };
  // A pillar tied to a service has the subject added to its label, "Langue - ANGLAIS", and a
  // Service node before its levels. Maths has neither, as its relations carry no service.
  EXPECT_EQ(Reponse(), "<R><Onglet G=\"45\">" + pilier(langue, "Langue - ANGLAIS", 2) +
                           service(anglais) + niveau(p2, "Palier 2") + niveau(p3, "Palier 3") +
                           "</Pilier>" + pilier(maths, "Maths", 3) + niveau(p2, "Palier 2") +
                           niveau(p3, "Palier 3") + "</Pilier>" +
                           pilier(langue, "Langue - ALLEMAND", 2) + service(allemand) +
                           niveau(p2, "Palier 2") + "</Pilier></Onglet></R>");

  // Without a tab the pillars go under the parent; a pupil without relation writes nothing.
  TDocumentXml document;
  const TNoeudXml racine = document.Noeud().CreerElement("R");
  EXPECT_FALSE(FListesDEleve->AjouterPiliersDEleve(FPersonnes.Eleve("SEUL"), racine,
                                                   TypeGenreOngletInternet{}));
  EXPECT_EQ(racine.NombreFils(), 0u);
}

TEST_F(StagesEtDestinatairesTest, ParentsListOfTheTeachersOfTheirChild) {
  const uint32_t classe = FPersonnes.Classe("3A");
  const uint32_t dupont = Professeur("DUPONT");
  // Takes the general information but not the parents', so the two settings are told apart: he
  // would be listed if the parents' list looked at the first one.
  const uint32_t martin = Professeur("MARTIN", true, false);
  const uint32_t francais = Matiere("FRANCAIS");
  Service(francais, dupont, classe, 0);
  Service(francais, martin, classe, 0);
  TableDeBase<TXiRelationClassePP>(*FBase).Creer(TypeRelationClassePP{0, classe, dupont});
  // Places the pupil in the class for the whole year, which includes today. This is the only link
  // between the child and the teachers of 3A.
  TableDeBase<TXiRelationRessourceEleve>(*FBase).Creer(
      TypeRelationRessourceEleve{0, TypeGenreRessource::Classe, classe, FEleve,
                                 EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3)});

  // MARTIN does not take the parents' information; nobody is left out as the member.
  FListesDEleve->RemplirListeProfesseursDeLEleve(FRacine, FEleve);
  // The teachers are written straight under the node passed in, with no ListeRessources around
  // them, and the main-teacher mark is kept.
  EXPECT_EQ(Reponse(),
            "<R>" + Professeur(dupont, "DUPONT", Matiere(francais, "FRANCAIS"), true) + "</R>");
}

TEST_F(StagesEtDestinatairesTest, StaffOfTheChildsClassForTheParents) {
  const uint32_t classe = FPersonnes.Classe("3A");
  const uint32_t autreClasse = FPersonnes.Classe("4B");
  // The child belongs to 3A only; 4B exists so that one member of staff can be attached elsewhere.
  TableDeBase<TXiRelationRessourceEleve>(*FBase).Creer(
      TypeRelationRessourceEleve{0, TypeGenreRessource::Classe, classe, FEleve,
                                 EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3)});
  auto& fonctions = TableDeBase<TXiFonctionPersonnel>(*FBase);
  auto fonction = [&](const char* ANom, TypeGenreFonctionPersonnel AGenre) {
    TypeFonctionPersonnel ligne;
    ligne.Nom = ANom;
    ligne.GenreFonction = AGenre;
    return fonctions.Creer(ligne);
  };
  const uint32_t direction = fonction("Principal", FP_Direction);
  const uint32_t encadrement = fonction("Surveillant", FP_Encadrement);
  auto& profils = TableDeBase<TXiAutorisationPersonnel>(*FBase);
  TypeAutorisationPersonnel profil = profils.NouvelArticle();
  profil.Libelle = "Profil";
  const uint32_t numeroProfil = profils.Creer(profil);
  auto& comptes = TableDeBase<TXiAuthentifiant>(*FBase);
  auto& coordonnees = TableDeBase<TXiCoordonnees>(*FBase);
  auto& personnels = TableDeBase<TXiPersonnel>(*FBase);
  auto& liens = TableDeBase<TXiRelationPersonnelRessource>(*FBase);
  // Creates the account, the address and the staff row in that order, each number being stored in
  // the next row, then links the person to one class. The address authorisation is left as a new
  // row has it for everyone, so a difference between two people in the answer comes from their
  // function.
  auto personnel = [&](const std::string& ANom, uint32_t AFonction, bool AInfosParent,
                       uint32_t AClasse) {
    TypeAuthentifiant compte = comptes.NouvelArticle();
    compte.Login.Creer(ANom);
    TypeCoordonnees adresse = coordonnees.NouvelArticle();
    adresse.Email = ANom + "@ecole.fr";
    TypePersonnel ligne = personnels.NouvelArticle();
    ligne.Nom = ANom;
    ligne.NumeroFonction = AFonction;
    ligne.DestinataireInfosParent = AInfosParent;
    ligne.NumeroAutorisation = numeroProfil;
    // One account is created and its number stored in both fields.
    ligne.NumeroAuthentifiant = ligne.NumeroAuthentifiantENT = comptes.Creer(compte);
    ligne.NumeroCoordonnees = coordonnees.Creer(adresse);
    const uint32_t numero = personnels.Creer(ligne);
    liens.Creer(TypeRelationPersonnelRessource{0, numero, TypeGenreRessource::Classe, AClasse});
    return numero;
  };
  // These three differ only in their function: management, supervision and none.
  const uint32_t leroy = personnel("LEROY", direction, true, classe);
  const uint32_t petit = personnel("PETIT", encadrement, true, classe);
  const uint32_t seul = personnel("SEUL", 0, true, classe);
  // Would qualify in every respect but the class, so this person must not appear; the number is
  // not needed afterwards.
  personnel("AILLEURS", direction, true, autreClasse);

  FListes->AjouterPersonnelsDeClasse(FRacine, FEleve, Espace_Parent);
  // Without a function the node keeps G and N at 0 and has no label. The address comes last and
  // only when it may be shown.
  auto noeud = [&](uint32_t APersonnel, const std::string& ANom, uint32_t AFonction,
                   const std::string& AFonctionNom, int AGenre, int AOrdre, bool AAdresse) {
    const std::string fonctionXml =
        AFonction == 0 ? "<Fonction G=\"0\" N=\"0\"/>"
                       : "<Fonction G=\"" + std::to_string(AGenre) + "\" N=\"" +
                             N<TXiFonctionPersonnel>(AFonction) + "\" L=\"" + AFonctionNom + "\"/>";
    return "<Ressource N=\"" + N<TXiPersonnel>(APersonnel) + "\" L=\"" + ANom + "\">" +
           fonctionXml + "<Ordre T=\"1\">" + std::to_string(AOrdre) + "</Ordre>" +
           (AAdresse ? "<EMail T=\"3\">" + ANom + "@ecole.fr</EMail>" : "") + "</Ressource>";
  };
  // Management gives its address; supervision does not; no function orders last.
  EXPECT_EQ(Reponse(),
            "<R>" + noeud(leroy, "LEROY", direction, "Principal", FP_Direction, 1, true) +
                noeud(petit, "PETIT", encadrement, "Surveillant", FP_Encadrement, 4, false) +
                noeud(seul, "SEUL", 0, "", 0, 6, false) + "</R>");

  // Outside the parents' space, or for a member who is no pupil, nothing.
  for (auto [membre, espace] : {std::pair{FEleve, Espace_Eleve}, std::pair{4040u, Espace_Parent}}) {
    // A new root for each turn, so a node written for the first pair could not be mistaken for the
    // second's.
    TDocumentXml document;
    const TNoeudXml racine = document.Noeud().CreerElement("R");
    FListes->AjouterPersonnelsDeClasse(racine, membre, espace);
    EXPECT_EQ(racine.NombreFils(), 0u);
  }
}

TEST_F(StagesEtDestinatairesTest, ClassesOfThePupilsYearWithTheirGradesAndGroups) {
  // The pupil changes class during the year: 4A until 30 November, 3A from 1 December. As today is
  // 9 December, 3A is the current class and 4A the former one.
  const uint32_t ancienne = FPersonnes.Classe("4A");
  const uint32_t classe = FPersonnes.Classe("3A");
  auto& inscriptions = TableDeBase<TXiRelationRessourceEleve>(*FBase);
  inscriptions.Creer(TypeRelationRessourceEleve{0, TypeGenreRessource::Classe, ancienne, FEleve,
                                                EncoderDate(2025, 9, 1),
                                                EncoderDate(2025, 11, 30)});
  inscriptions.Creer(TypeRelationRessourceEleve{0, TypeGenreRessource::Classe, classe, FEleve,
                                                EncoderDate(2025, 12, 1), EncoderDate(2026, 7, 3)});
  // A grade in an assessment of a service of his former class.
  const uint32_t service = Service(Matiere("FRANCAIS"), Professeur("DUPONT"), ancienne, 0);
  TypeDevoir devoir = TableDeBase<TXiDevoir>(*FBase).NouvelArticle();
  devoir.NumeroService = service;
  const uint32_t numeroDevoir = TableDeBase<TXiDevoir>(*FBase).Creer(devoir);
  // The grade names no class: it leads to the assessment, then to its service, then to 4A. That
  // path is what has to turn "AvecNote" to true for 4A while 3A stays at false.
  TableDeBase<TXiNoteDEleve>(*FBase).Creer(TypeNoteDEleve{0, 1500, FEleve, numeroDevoir});

  // This helper fills a JSON object, unlike the others of this fixture, which write XML nodes.
  boost::json::object reponse;
  FListesDEleve->AjouterClassesEtGroupesDEleve(FEleve, reponse);
  // Leaves the object open after the ident, because the current class is closed at once while the
  // entries of the history go on with "AvecNote" and "AvecFiliere".
  auto classeJson = [&](uint32_t AClasse, const std::string& ANom) {
    return R"({"L":")" + ANom + R"(","N":")" + N<TXiClasse>(AClasse) + "\"";
  };
  // The current class appears twice, alone in "classeDEleve" and again in the history, where the
  // former class comes first. With no group for the pupil, "listeGroupes" is still written, as an
  // empty array.
  EXPECT_EQ(boost::json::serialize(reponse),
            R"({"classeDEleve":)" + classeJson(classe, "3A") + R"(},"listeClassesHistoriques":[)" +
                classeJson(ancienne, "4A") + R"(,"AvecNote":true,"AvecFiliere":false},)" +
                classeJson(classe, "3A") +
                R"(,"AvecNote":false,"AvecFiliere":false}],"listeGroupes":[]})");
}

}  // namespace
}  // namespace calvane
