/*
 * Runs the set-up of a teacher's, pupil's, parent's or staff member's space and checks what the
 * reply and the session then hold. A test chooses the published tabs, creates the people and their
 * rights, and calls MettreEnPlace, which builds a new session, performs the set-up and keeps the
 * reply for closer checks. The access rules, the rights writer and the pupil lists are plugged in
 * through static registrations that outlive a single test. The fixture withdraws the first, and
 * the tests that register the other two withdraw them themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "http/tests/EchangeEssai.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Statut.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/authentification/GestionJetonConnexionUtilisateur.h"
#include "sessions/authentification/MiseEnPlaceEspace.h"
#include "sessions/authentification/RequetesEspacesBase.h"
#include "sessions/cryptage/CryptageXml.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "web/droits/DroitsMiseEnPlaceEspaceHttp.h"
#include "web/droits/ListesEleveMiseEnPlaceEspaceHttp.h"
#include "web/droits/UtilitaireHttpNotificationDonnee.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/WebEssai.h"

namespace calvane {
namespace {

// The base's own queries, with the tabs published for every space fixed by the test.
class TRequetesPubliantEssai : public TRequetesEspacesBase {
 public:
  using TRequetesEspacesBase::TRequetesEspacesBase;
  // The space is ignored: a teacher, a pupil and a staff member are all offered the tabs in
  // Publies.
  TypeEnsembleOnglets OngletsPublies(TypeGenreEspace) override {
    TypeEnsembleOnglets onglets;
    for (uint8_t onglet : Publies) onglets.Inclure(onglet);
    return onglets;
  }
  // Read again at each call, so a test has to fill it before the set-up whose tabs it wants to
  // fix.
  std::vector<uint8_t> Publies;
};

// The rules registered as the server program does, over a loaded base; withdrawn at the end.
class DroitsMiseEnPlaceEspaceHttpTest : public ::testing::Test {
 protected:
  DroitsMiseEnPlaceEspaceHttpTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    auto& comptes = TableDeBase<TXiAuthentifiant>(*FBase);
    TypeAuthentifiant compte = comptes.NouvelArticle();
    compte.Login.Creer("droits");
    // This one account is shared by the teachers and staff members created in the tests, so its
    // number is kept.
    FCompte = comptes.Creer(compte);
    TableDeBase<TXiStatut>(*FBase).Creer(
        TypeStatut{0, OCST_Pre_Definitif, "Définitif", STP_Definitif});
    EnregistrerDroitsMiseEnPlaceEspace();
  }
  ~DroitsMiseEnPlaceEspaceHttpTest() override {
    // The registration is static and would otherwise stay in force for tests that run later in the
    // same process; an empty factory removes it.
    TRequetesEspacesBase::EnregistrerFabriqueDroits({});
  }

  // The calendar period of the school year, which meeting sessions belong to.
  uint32_t PeriodeDeLAnnee() {
    auto& periodes = TableDeBase<TXiPeriodeCalendrier>(*FBase);
    TypePeriodeCalendrier periode = periodes.NouvelArticle();
    periode.Ident = 900;
    return periodes.TCustomXi::Creer(&periode);
  }

  // A teacher whose web profile opens the space and allows the marks (23), the homework book
  // entry (28) and the roll call (29) as asked, and his meetings when AAvecRencontres.
  uint32_t Professeur(bool ANotes, bool ACahier, bool AAppel, bool AAvecRencontres = false) {
    auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
    TypeAutorisationProfesseur profil = profils.NouvelArticle();
    // The counter gives each profile and teacher its own name within a test, such as "Profil web
    // 1" with MARTIN1, then "Profil web 2" with MARTIN2.
    profil.Libelle = "Profil web " + std::to_string(++FProfils);
    // Clears the web rights that a new row may come with, so that the teacher holds just those set
    // below.
    profil.AutInternet = {};
    // Mark entry is granted to everybody here, while access to marks follows ANotes. Tab 23 is
    // still lost when ANotes is false, so entry alone does not keep it.
    profil.AutInternet.SaisieNotes = true;
    profil.AutInternet.AccesNotesEtDevoirs = ANotes;
    profil.AutInternet.AutCahierDeTexte.SaisieCahierDeTexte = ACahier;
    profil.AutInternet.AutAbsence.AfficherSaisieAppelEtVS = AAppel;
    profil.AutInternet.AutRencontres.AccesMesRencontres = AAvecRencontres;
    TypeProfesseur professeur = TableDeBase<TXiProfesseur>(*FBase).NouvelArticle();
    professeur.Nom = "MARTIN" + std::to_string(FProfils);
    professeur.NumeroAutorisation = profils.Creer(profil);
    professeur.NumeroAuthentifiant = FCompte;
    professeur.NumeroAuthentifiantENT = FCompte;
    professeur.NumeroAuthentifiantDalvarin = FCompte;
    auto& contraintes = TableDeBase<TXiContraintesProfesseur>(*FBase);
    // Each teacher gets a constraints row of his own, created before the teacher because its
    // number goes into his row.
    professeur.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    return TableDeBase<TXiProfesseur>(*FBase).Creer(professeur);
  }

  // The set-up of the user in the space, the session holding the published tabs; the tabs
  // switched off, or the refusal as {-Acces}.
  std::vector<int64_t> MettreEnPlace(TypeGenreEspace AEspace, uint32_t AUtilisateur,
                                     TParametresHttpSessionMrv** ASession = nullptr) {
    // A new session for each call means that nothing remembered as already sent carries over from
    // an earlier set-up. A pointer obtained through ASession refers to the session held by
    // FSession and should be fetched again after the next call.
    FSession = Creer<TParametresHttpSessionMrv>(
        7, AEspace, nullptr, TypeEtatModeExclusifHttp::emeh_Normal, "ChallengeEssai16",
        "CleAESEssai12345", Creer<TCryptageXml>(7, false), nullptr, FHorloge);
    // No login takes place here, so the user number and the allowed tabs are put into the session
    // by hand before the set-up reads them.
    FSession->FNumeroUtilisateur = AUtilisateur;
    FSession->FOngletsAutorises = FRequetes->OngletsPublies(AEspace);
    if (ASession) *ASession = FSession.get();
    boost::json::object racine, nonChiffree, donnees;
    const boost::json::value fichiers;
    TParametresConsultationHttp consultation{
        *FSession, *FConnexion, racine, nonChiffree, fichiers, donnees, "Authentification"};
    TContexteRequetesAuthentification contexte{*FBase, FXmlDonnee, *FJetons, *FRequetes};
    std::vector<int64_t> onglets;
    const bool admis = TMiseEnPlaceEspace(contexte).MettreEnPlace(consultation);
    // The reply is kept in a member because the consultation and the JSON objects it was given end
    // with this call. The next call overwrites it, so a reference taken into FReponse must not be
    // used after another MettreEnPlace.
    FReponse = consultation.ReponseAppel();
    const boost::json::object& reponse = FReponse;
    // A refusal is told apart from a list of tabs by its sign: "Acces" with G = 2 comes back as
    // {-2}. A refusal without "Acces" gives {0}.
    if (!admis) {
      const boost::json::value* acces = reponse.if_contains("Acces");
      onglets.push_back(acces ? -acces->at("G").as_int64() : 0);
      return onglets;
    }
    // A reply without "OngletInactif" leaves the list empty, which the tests read as no tab
    // switched off.
    if (const boost::json::value* liste = reponse.if_contains("OngletInactif"))
      for (const auto& onglet : liste->as_array()) onglets.push_back(onglet.at("G").as_int64());
    // Sorting lets the tests compare with a fixed list whatever order the reply uses.
    std::sort(onglets.begin(), onglets.end());
    return onglets;
  }

  // The base is declared first because the XML data and the queries hold on to it, and the clock
  // precedes the token manager built on it. Reordering these members would hand out references to
  // objects that are not built yet.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TXmlDonnee FXmlDonnee{*FBase};
  THorlogeWebEssai FHorloge;
  TRef<TGestionJetonconnexionUtilisateur> FJetons =
      Creer<TGestionJetonconnexionUtilisateur>(FHorloge);
  TRef<TRequetesPubliantEssai> FRequetes = Creer<TRequetesPubliantEssai>(*FBase);
  TRef<TEchangeConnexionHttp> FConnexion = EchangeEssai({});
  TRef<TParametresHttpSessionMrv> FSession;
  // The reply of the last set-up.
  boost::json::object FReponse;
  uint32_t FCompte = 0;
  int FProfils = 0;
};

// Of the published tabs, a teacher keeps exactly those his web profile allows (a tab without a
// rule, the timetable 16, is open to every teacher).
TEST_F(DroitsMiseEnPlaceEspaceHttpTest, ATeacherKeepsExactlyTheTabsHisProfileAllows) {
  FRequetes->Publies = {16, 23, 28, 29};
  struct Cas {
    bool Notes;
    bool Cahier;
    bool Appel;
    std::vector<int64_t> Inactifs;
  };
  // The columns are marks, homework book and roll call. In the second row marks alone are allowed,
  // so 23 stays and {28, 29} are switched off; 16 is absent from all four lists.
  const Cas cas[] = {
      {false, false, false, {23, 28, 29}},
      {true, false, false, {28, 29}},
      {false, true, true, {23}},
      {true, true, true, {}},
  };
  // Each round creates another teacher in the same base and sets up a new session, so the rounds
  // do not share rights.
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.Notes) + std::to_string(c.Cahier) + std::to_string(c.Appel));
    TParametresHttpSessionMrv* session = nullptr;
    EXPECT_EQ(MettreEnPlace(TypeGenreEspace::Espace_Professeur,
                            Professeur(c.Notes, c.Cahier, c.Appel), &session),
              c.Inactifs);
    // The reply and the session must agree: a tab is still allowed in the session exactly when the
    // reply does not list it as inactive. Checking the reply alone would miss a tab that is hidden
    // but still open on the server side.
    for (uint8_t onglet : {16, 23, 28, 29})
      EXPECT_EQ(session->FOngletsAutorises.Contient(onglet),
                std::find(c.Inactifs.begin(), c.Inactifs.end(), onglet) == c.Inactifs.end());
  }
}

// A pupil with a competence pillar keeps tab 45, for himself as for his parent; one without
// loses it.
TEST_F(DroitsMiseEnPlaceEspaceHttpTest, APupilWithCompetencesKeepsTheCompetenceTab) {
  FRequetes->Publies = {7, 45};
  TPersonnesWebEssai personnes{*FBase};
  const uint32_t avec = personnes.Eleve("LEA");
  const uint32_t sans = personnes.Eleve("TOM");
  auto& piliers = TableDeBase<TXiPilierDeCompetence>(*FBase);
  TypePilierDeCompetence pilier = piliers.NouvelArticle();
  pilier.Code = "MATH";
  pilier.Libelle = "Maths";
  pilier.OrigineCreation = OCPIL_MATH;
  pilier.Ordre = 3;
  auto& paliers = TableDeBase<TXiPalier>(*FBase);
  TypePalier palier = paliers.NouvelArticle();
  palier.Code = "P3";
  palier.Libelle = "Palier 3";
  // This row ties the pupil to a pillar and to a stage. Only LEA gets one, which is the sole
  // difference between the two pupils that the test relies on.
  TypeRelationElevePilierDeCompetence relation;
  relation.NumeroEleve = avec;
  relation.NumeroPilierDeCompetence = piliers.Creer(pilier);
  relation.NumeroPalier = paliers.Creer(palier);
  TableDeBase<TXiRelationElevePilierDeCompetence>(*FBase).Creer(relation);

  // 32 is always switched off, 34 because no class publishes its exam sheet.
  EXPECT_EQ(MettreEnPlace(TypeGenreEspace::Espace_Eleve, avec), (std::vector<int64_t>{32, 34}));
  EXPECT_TRUE(FSession->FOngletsAutorises.Contient(45));
  // 32 and 34 are reported although they are not among the published tabs, so the inactive list is
  // not merely a subset of Publies. TOM's list differs from LEA's by 45 alone.
  EXPECT_EQ(MettreEnPlace(TypeGenreEspace::Espace_Eleve, sans), (std::vector<int64_t>{32, 34, 45}));
  EXPECT_FALSE(FSession->FOngletsAutorises.Contient(45));
}

// A staff member whose web entry lets him in keeps the published tabs his rights allow; one
// whose web entry is closed is refused with "Acces" 2.
TEST_F(DroitsMiseEnPlaceEspaceHttpTest, AStaffMembersSetUpFollowsHisWebRights) {
  FRequetes->Publies = {10, 16};
  TPersonnesWebEssai personnes{*FBase};
  const uint32_t classe = personnes.Classe("6A");
  auto& profils = TableDeBase<TXiAutorisationPersonnel>(*FBase);
  // Builds a staff member with a profile of his own; AEntree opens the web entry and AMenus allows
  // the menus on which tab 10 depends.
  auto personnel = [&](bool AEntree, bool AMenus) {
    TypeAutorisationPersonnel profil = profils.NouvelArticle();
    profil.Libelle = "Vie scolaire " + std::to_string(++FProfils);
    profil.Autorisations[MCP_Trv].SaisieAutorisee = AEntree;
    profil.Autorisations[MCP_Trv].AutVieEtablissement.ConsulterMenus = AMenus;
    // The rights of the desktop mode are not those of the web.
    profil.Autorisations[MCP_Calvane].SaisieAutorisee = !AEntree;
    profil.Autorisations[MCP_Calvane].AutVieEtablissement.ConsulterMenus = !AMenus;
    TypePersonnel ligne = TableDeBase<TXiPersonnel>(*FBase).NouvelArticle();
    ligne.Nom = "LEROY" + std::to_string(FProfils);
    ligne.NumeroAutorisation = profils.Creer(profil);
    ligne.NumeroAuthentifiant = FCompte;
    ligne.NumeroAuthentifiantENT = FCompte;
    // The row is created before the link below, which needs its number.
    const uint32_t numero = TableDeBase<TXiPersonnel>(*FBase).Creer(ligne);
    // He follows a class, so that his timetable has something to show.
    TableDeBase<TXiRelationPersonnelRessource>(*FBase).Creer(
        TypeRelationPersonnelRessource{0, numero, TypeGenreRessource::Classe, classe});
    return numero;
  };
  EXPECT_EQ(MettreEnPlace(TypeGenreEspace::Espace_Etablissement, personnel(true, true)),
            (std::vector<int64_t>{}));
  EXPECT_EQ(MettreEnPlace(TypeGenreEspace::Espace_Etablissement, personnel(true, false)),
            (std::vector<int64_t>{10}));
  // FSession is the session of the latest call, here the member without menus: 10 has been taken
  // away and 16 remains.
  EXPECT_FALSE(FSession->FOngletsAutorises.Contient(10));
  EXPECT_TRUE(FSession->FOngletsAutorises.Contient(16));
  // The menus are allowed here, yet the closed entry decides first: the whole set-up is refused
  // and no tab list comes back.
  EXPECT_EQ(MettreEnPlace(TypeGenreEspace::Espace_Etablissement, personnel(false, true)),
            (std::vector<int64_t>{-2}));
}

// With the rights writer registered, the set-up of a teacher and of a staff member puts the
// user's rights into his "ressource" object, once per session; without it nothing.
TEST_F(DroitsMiseEnPlaceEspaceHttpTest, TheSetUpSendsTheRightsOfTeachersAndStaff) {
  FRequetes->Publies = {16};
  // The roll call is the only one of the three rights granted, and it is what
  // "AvecSaisieAppelEtVS" has to reflect further down.
  const uint32_t professeur = Professeur(false, false, true);
  MettreEnPlace(TypeGenreEspace::Espace_Professeur, professeur);
  // The first set-up runs before the writer is registered and shows that "ressource" exists
  // without the rights.
  EXPECT_FALSE(FReponse.at("ressource").as_object().contains("autorisations"));
  EnregistrerAutorisationsMiseEnPlaceEspace();
  // The destructor withdraws the writer however the test ends, including on an exception from a
  // missing JSON key. The fixture's own destructor does not cover this registration.
  struct TRetraitAutorisationsEssai {
    ~TRetraitAutorisationsEssai() { TMiseEnPlaceEspace::EnregistrerFabriqueAutorisations({}); }
  } retrait;
  TParametresHttpSessionMrv* session = nullptr;
  MettreEnPlace(TypeGenreEspace::Espace_Professeur, professeur, &session);
  // Points into FReponse, so it is good only until the staff member's set-up below replaces the
  // reply.
  const boost::json::object& autorisations =
      FReponse.at("ressource").as_object().at("autorisations").as_object();
  EXPECT_TRUE(autorisations.at("AvecSaisieAppelEtVS").as_bool());
  EXPECT_TRUE(autorisations.contains("cours"));
  // The session notes that the rights were sent, which is what allows them to go out once per
  // session.
  EXPECT_TRUE(session->DonneeEnvoyee(THND_AutorisationProfesseur));

  auto& profils = TableDeBase<TXiAutorisationPersonnel>(*FBase);
  TypeAutorisationPersonnel profil = profils.NouvelArticle();
  profil.Libelle = "Vie scolaire";
  profil.Autorisations[MCP_Trv].SaisieAutorisee = true;
  TypePersonnel ligne = TableDeBase<TXiPersonnel>(*FBase).NouvelArticle();
  ligne.Nom = "LEROY";
  ligne.NumeroAutorisation = profils.Creer(profil);
  ligne.NumeroAuthentifiant = FCompte;
  ligne.NumeroAuthentifiantENT = FCompte;
  const uint32_t personnel = TableDeBase<TXiPersonnel>(*FBase).Creer(ligne);
  MettreEnPlace(TypeGenreEspace::Espace_Etablissement, personnel, &session);
  // A right that the profile does not grant is sent as false and not left out; a missing key would
  // make at() throw.
  EXPECT_FALSE(FReponse.at("ressource")
                   .as_object()
                   .at("autorisations")
                   .as_object()
                   .at("AvecSaisiePunition")
                   .as_bool());
  EXPECT_TRUE(session->DonneeEnvoyee(THND_AutorisationPersonnel));
}

// The teacher's last connection is the date at the head of his web parameters (19 characters,
// padded with spaces); a teacher who never connected gets none.
TEST_F(DroitsMiseEnPlaceEspaceHttpTest, ATeacherIsToldHisLastConnection) {
  FRequetes->Publies = {16};
  auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
  // Creates a new teacher for each parameter text, writes the text into his row, runs his set-up
  // and returns the date in the reply, or "aucune" when the reply has none.
  const auto connecte = [&](const std::string& AParametres) {
    const uint32_t numero = Professeur(false, false, false);
    // The row is read back, changed and stored again because Professeur offers no parameter for
    // this text. It must be stored before the set-up reads it.
    TypeProfesseur professeur = professeurs.Donnees(numero);
    professeur.ParametresInternet = AParametres;
    professeurs.Modifier(numero, professeur);
    MettreEnPlace(TypeGenreEspace::Espace_Professeur, numero);
    const boost::json::value* date = FReponse.if_contains("derniereConnexion");
    return date ? std::string(date->at("V").as_string()) : std::string("aucune");
  };
  // The date and time fill exactly 19 characters, so "autres" begins at the twentieth and is cut
  // off.
  EXPECT_EQ(connecte("12/11/2025 08:15:07autres"), "12/11/2025 08:15:07");
  // A date without a time takes 10 characters and 9 spaces of padding. The padding is removed and
  // ";x" lies beyond the head.
  EXPECT_EQ(connecte("03/02/2026         ;x"), "03/02/2026");
  EXPECT_EQ(connecte(""), "aucune");
  // A head made only of blanks counts as no connection, even though text follows it.
  EXPECT_EQ(connecte("                   reste"), "aucune");
}

// A teacher who may reach his meetings keeps the meeting tab and is told the sessions in which
// he has meetings, each showing what it publishes; one who may not loses the tab and the list.
TEST_F(DroitsMiseEnPlaceEspaceHttpTest, ATeachersMeetingSessionsShowWhatTheyPublish) {
  FRequetes->Publies = {16, 92};
  TPersonnesWebEssai personnes{*FBase};
  const uint32_t eleve = personnes.Eleve("LEA");
  const uint32_t annee = PeriodeDeLAnnee();
  auto& sessions = TableDeBase<TXiSessionRencontre>(*FBase);
  const auto session = [&](const char* ALibelle, bool ADesiderata, bool APlanning) {
    TypeSessionRencontre ligne = sessions.NouvelArticle();
    ligne.Libelle = ALibelle;
    ligne.Jour = EncoderDate(2026, 3, 12);
    ligne.NumeroPeriodeCalendrier = annee;
    ligne.PublicationDesiderata = ADesiderata;
    ligne.PublicationPlanning = APlanning;
    return sessions.Creer(ligne);
  };
  const uint32_t voeux = session("Voeux", true, false);
  const uint32_t planning = session("Planning", false, true);
  // No meeting is created in this session, so it must stay out of the list although it publishes
  // both its wishes and its planning.
  session("Sans rencontre", true, true);
  const uint32_t avec = Professeur(false, false, false, true);
  // He is given a meeting in "Voeux" below, so the missing list at the end of the test comes from
  // his rights and not from a lack of meetings.
  const uint32_t sans = Professeur(false, false, false, false);
  auto& rencontres = TableDeBase<TXiRencontre>(*FBase);
  // The meeting in "Planning" is created first, yet "Voeux" is expected at the head of the list:
  // the order does not follow that of the meetings.
  for (const auto& [numeroSession, professeur] :
       {std::pair{planning, avec}, std::pair{voeux, avec}, std::pair{voeux, sans}}) {
    TypeRencontre rencontre = rencontres.NouvelArticle();
    rencontre.NumeroSessionRencontre = numeroSession;
    rencontre.NumeroEleve = eleve;
    rencontre.NumeroProfesseur = professeur;
    rencontres.Creer(rencontre);
  }

  EXPECT_EQ(MettreEnPlace(TypeGenreEspace::Espace_Professeur, avec), (std::vector<int64_t>{}));
  const boost::json::array& liste = FReponse.at("listeSessions").as_array();
  // The check is an ASSERT because the lines after it index the array; with fewer entries they
  // could not be evaluated.
  ASSERT_EQ(liste.size(), 2u);
  // The label shown is made of the session's label, " du " and its day, here 12 March 2026 written
  // as day, month and year.
  EXPECT_EQ(liste[0].at("L"), "Voeux du 12/03/2026");
  EXPECT_EQ(liste[0].at("visibleDesiderataIndispo"), true);
  EXPECT_EQ(liste[0].at("visiblePlanning"), false);
  EXPECT_EQ(liste[1].at("L"), "Planning du 12/03/2026");
  EXPECT_EQ(liste[1].at("visibleDesiderataIndispo"), false);
  EXPECT_EQ(liste[1].at("visiblePlanning"), true);

  // This call replaces FReponse, so the reference liste above must not be read from here on.
  EXPECT_EQ(MettreEnPlace(TypeGenreEspace::Espace_Professeur, sans), (std::vector<int64_t>{92}));
  EXPECT_FALSE(FReponse.contains("listeSessions"));
}

// A session's label keeps none of the blanks typed around it: the list shows it as the
// meeting pages do.
TEST_F(DroitsMiseEnPlaceEspaceHttpTest, AMeetingSessionIsListedUnderItsTrimmedLabel) {
  FRequetes->Publies = {16, 92};
  TPersonnesWebEssai personnes{*FBase};
  const uint32_t eleve = personnes.Eleve("LEA");
  const uint32_t annee = PeriodeDeLAnnee();
  auto& sessions = TableDeBase<TXiSessionRencontre>(*FBase);
  TypeSessionRencontre ligne = sessions.NouvelArticle();
  // Two spaces stand before the label, and a space and a tab after it. The blanks between its
  // words have to survive.
  ligne.Libelle = "  Rencontres du 2e trimestre \t";
  ligne.Jour = EncoderDate(2026, 3, 12);
  ligne.NumeroPeriodeCalendrier = annee;
  ligne.PublicationDesiderata = true;
  const uint32_t session = sessions.Creer(ligne);
  // The last argument opens his meetings; without it the reply would have no "listeSessions" to
  // look at.
  const uint32_t professeur = Professeur(false, false, false, true);
  auto& rencontres = TableDeBase<TXiRencontre>(*FBase);
  TypeRencontre rencontre = rencontres.NouvelArticle();
  rencontre.NumeroSessionRencontre = session;
  rencontre.NumeroEleve = eleve;
  rencontre.NumeroProfesseur = professeur;
  rencontres.Creer(rencontre);

  MettreEnPlace(TypeGenreEspace::Espace_Professeur, professeur);
  const boost::json::array& liste = FReponse.at("listeSessions").as_array();
  ASSERT_EQ(liste.size(), 1u);
  // The label is trimmed before the date is added, so a single space separates "trimestre" from
  // "du".
  EXPECT_EQ(liste[0].at("L"), "Rencontres du 2e trimestre du 12/03/2026");
}

// With the pupil lists registered, a pupil's description holds his class of the year and his
// grade tabs, in his own space as for his parent; without them it holds his row alone.
TEST_F(DroitsMiseEnPlaceEspaceHttpTest, APupilsDescriptionHoldsHisClassAndHisGradeTabs) {
  // Declared ahead of the registration made further down, so the pupil lists are withdrawn
  // whenever the test is left; the fixture does not do it.
  struct TRetraitListesEleve {
    ~TRetraitListesEleve() { TMiseEnPlaceEspace::EnregistrerFabriqueListesEleve({}); }
  } retrait;
  // The school year is set to the same dates as the pupil's stay in the class below, so that 3A is
  // her class of the year.
  ParametresDeBase<TParametresAnnee>(*FBase).InitialiserDepuisDates(EncoderDate(2025, 9, 1),
                                                                    EncoderDate(2026, 7, 3), true);
  FRequetes->Publies = {7, 12};
  TPersonnesWebEssai personnes{*FBase};
  const uint32_t eleve = personnes.Eleve("LEA");
  const uint32_t classe = personnes.Classe("3A");
  TableDeBase<TXiRelationRessourceEleve>(*FBase).Creer(
      TypeRelationRessourceEleve{0, TypeGenreRessource::Classe, classe, eleve,
                                 EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3)});
  const uint32_t parent = personnes.Responsable("PETIT", "Paul", "paul@famille.test", true);
  TypeRelationEleveResponsable lien;
  lien.NumeroEleve = eleve;
  lien.NumeroResponsable = parent;
  // Opens the parents' space for this child; the link is what brings LEA into PETIT's description
  // later on.
  lien.AccesEspaceParents = true;
  TableDeBase<TXiRelationEleveResponsable>(*FBase).Creer(lien);

  MettreEnPlace(TypeGenreEspace::Espace_Eleve, eleve);
  // Set up before the lists are registered, this reply serves as the comparison: the description
  // is there, but without the class.
  EXPECT_FALSE(FReponse.at("Ressource").at("Ressource").as_object().contains("classeDEleve"));

  EnregistrerListesEleveMiseEnPlaceEspace();
  MettreEnPlace(TypeGenreEspace::Espace_Eleve, eleve);
  // For a pupil the inner "Ressource" is one object; for a parent, below, it is an array with one
  // entry for the single linked child.
  const boost::json::object& imbrique = FReponse.at("Ressource").at("Ressource").as_object();
  EXPECT_EQ(imbrique.at("G"), 4);
  EXPECT_EQ(imbrique.at("classeDEleve").at("L"), "3A");
  // Transcript, report card, absences, class council, results graph and competences.
  EXPECT_EQ(imbrique.at("Onglet").as_array().size(), 6u);

  MettreEnPlace(TypeGenreEspace::Espace_Parent, parent);
  const boost::json::array& enfants = FReponse.at("Ressource").at("Ressource").as_array();
  ASSERT_EQ(enfants.size(), 1u);
  EXPECT_EQ(enfants[0].at("classeDEleve").at("L"), "3A");
  EXPECT_EQ(enfants[0].at("Onglet").as_array().size(), 6u);
  // JSON keys are case-sensitive: "ressource" in lower case is a separate member of the reply,
  // with its own list of the children.
  EXPECT_EQ(FReponse.at("ressource").at("listeRessources").as_array().size(), 1u);

  // A staff member's description lists the grading periods.
  auto& periodes = TableDeBase<TXiPeriodeNotation>(*FBase);
  TypePeriodeNotation trimestre = periodes.NouvelArticle();
  trimestre.Libelle = "1er trimestre";
  trimestre.OrigineCreation = static_cast<TypeOrigineCreationPeriodeNotation>(1);
  trimestre.InfosPeriodeNotation.GenreNotation = Trimestrielle;
  // Creer returns the number of the new period, which is then assigned to the predefined period of
  // value 0.
  periodes.DefinirPeriodePredefinie(periodes.Creer(trimestre),
                                    static_cast<TypePeriodeNotationOfficielle>(0));
  auto& profils = TableDeBase<TXiAutorisationPersonnel>(*FBase);
  TypeAutorisationPersonnel profil = profils.NouvelArticle();
  profil.Libelle = "Vie scolaire";
  profil.Autorisations[MCP_Trv].SaisieAutorisee = true;
  TypePersonnel ligne = TableDeBase<TXiPersonnel>(*FBase).NouvelArticle();
  ligne.Nom = "LEROY";
  ligne.NumeroAutorisation = profils.Creer(profil);
  ligne.NumeroAuthentifiant = FCompte;
  ligne.NumeroAuthentifiantENT = FCompte;
  const uint32_t personnel = TableDeBase<TXiPersonnel>(*FBase).Creer(ligne);
  // Runs after the grading period has been created, as the description is drawn up from the base
  // during the set-up.
  MettreEnPlace(TypeGenreEspace::Espace_Etablissement, personnel);
  const boost::json::object& membre = FReponse.at("Ressource").at("Ressource").as_object();
  EXPECT_EQ(membre.at("G"), 34);
  // Stops the test with the whole description printed when the periods are missing, before the
  // next line would throw on the absent key.
  ASSERT_TRUE(membre.contains("Periode")) << boost::json::serialize(membre);
  EXPECT_EQ(membre.at("Periode").as_array()[0].at("L"), "1er trimestre");
}

// The families' competence page is asked about the pupil's pillar at its stage: her description
// lists them on the competence tab, which a pupil without any has empty.
TEST_F(DroitsMiseEnPlaceEspaceHttpTest, APupilsDescriptionListsHerPillarsOnTheCompetenceTab) {
  // Withdraws the pupil lists at the end of this test, for the same reason as the other guards:
  // the registration is static.
  struct TRetraitListesEleve {
    ~TRetraitListesEleve() { TMiseEnPlaceEspace::EnregistrerFabriqueListesEleve({}); }
  } retrait;
  ParametresDeBase<TParametresAnnee>(*FBase).InitialiserDepuisDates(EncoderDate(2025, 9, 1),
                                                                    EncoderDate(2026, 7, 3), true);
  FRequetes->Publies = {7, 45};
  TPersonnesWebEssai personnes{*FBase};
  const uint32_t avec = personnes.Eleve("LEA");
  const uint32_t sans = personnes.Eleve("TOM");
  auto& piliers = TableDeBase<TXiPilierDeCompetence>(*FBase);
  TypePilierDeCompetence pilier = piliers.NouvelArticle();
  pilier.Code = "MATH";
  pilier.Libelle = "Maths";
  pilier.OrigineCreation = OCPIL_MATH;
  pilier.Ordre = 3;
  auto& paliers = TableDeBase<TXiPalier>(*FBase);
  TypePalier palier = paliers.NouvelArticle();
  palier.Code = "P3";
  palier.Libelle = "Palier 3";
  TypeRelationElevePilierDeCompetence relation;
  relation.NumeroEleve = avec;
  relation.NumeroPilierDeCompetence = piliers.Creer(pilier);
  relation.NumeroPalier = paliers.Creer(palier);
  // Only LEA is tied to a pillar; TOM goes through the same steps without one.
  TableDeBase<TXiRelationElevePilierDeCompetence>(*FBase).Creer(relation);
  EnregistrerListesEleveMiseEnPlaceEspace();
  // Sets up the pupil's space and returns tab 45 of the description, or nothing when the tab or
  // the whole tab list is absent. The tab is returned as a copy, so LEA's stays usable after TOM's
  // set-up has replaced FReponse.
  const auto ongletCompetences = [&](uint32_t AEleve) -> std::optional<boost::json::object> {
    MettreEnPlace(TypeGenreEspace::Espace_Eleve, AEleve);
    const boost::json::object& imbrique = FReponse.at("Ressource").at("Ressource").as_object();
    if (const boost::json::value* onglets = imbrique.if_contains("Onglet"))
      for (const boost::json::value& onglet : onglets->as_array())
        if (onglet.at("G") == 45) return onglet.as_object();
    return std::nullopt;
  };
  const std::optional<boost::json::object> onglet = ongletCompetences(avec);
  // The optional must hold a tab before the lines below dereference it.
  ASSERT_TRUE(onglet);
  const boost::json::array& liste = onglet->at("Pilier").as_array();
  ASSERT_EQ(liste.size(), 1u) << boost::json::serialize(*onglet);
  EXPECT_EQ(liste[0].at("L"), "Maths");
  EXPECT_TRUE(liste[0].as_object().contains("N"));
  // The stage is nested inside its pillar, as an array of its own, and not listed beside it.
  EXPECT_EQ(liste[0].at("Palier").as_array().at(0).at("L"), "Palier 3");
  const std::optional<boost::json::object> vide = ongletCompetences(sans);
  // TOM's description still contains the competence tab; what is left out is the "Pilier" member,
  // not given as an empty array.
  ASSERT_TRUE(vide);
  EXPECT_FALSE(vide->contains("Pilier"));
}

}  // namespace
}  // namespace calvane
