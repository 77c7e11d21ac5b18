/*
 * Checks the answers a school base gives to the web server about its users: which row stands
 * behind a user, which pupils a guardian or tutor may see, which web rights a profile opens, and
 * whether textbooks and password recovery are available. The first test builds a two-user base of
 * its own. The others share a fixture whose SetUp writes a small school into FBase through the
 * table helpers, after which FEspaces is questioned on that same base. Rows are linked by the
 * numbers that creation returns, so a referenced row has to be written before the row that names
 * it. Most negative cases use 0, a number raised by 1000, or a row that differs from an accepted
 * one in a single respect.
 */
#include <gtest/gtest.h>

#include <memory>

#include "application/serveur/BaseScolaireEspacesServeur.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_IManuel.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationIManuelProprietaire.h"
#include "schooldata/professeurs/TableMrv_RelationInspecteurDiscipline.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurDiscipline.h"
#include "schooldata/professeurs/TableMrv_Statut.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tables/DemarrageDonneesScolaires.h"
#include "sessions/authentification/RequetesEspacesBase.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "web/tests/WebEssai.h"

namespace calvane {
namespace {

TEST(BaseScolaireEspacesServeur, AUsersRowIsFoundInTheTableOfItsKindAndDescribedByItsNames) {
  EnregistrerDonneesScolaires();
  std::unique_ptr<TBaseXiMrv> base = CreerBaseXi<TBaseXiMrv>();
  auto& comptes = TableDeBase<TXiAuthentifiant>(*base);
  // Returns the number of the new account row, which the user rows below store as their link to a
  // login.
  auto compte = [&comptes](const char* ALogin) {
    TypeAuthentifiant ligne = comptes.NouvelArticle();
    ligne.Login.Creer(ALogin);
    return comptes.Creer(ligne);
  };
  auto& regimes = TableDeBase<TXiRegimeSortie>(*base);
  // The base may already hold its empty exit regime; one is written only when the table knows
  // none, and its number is kept on the table itself.
  if (regimes.RegimeSortieVide == 0)
    regimes.RegimeSortieVide = regimes.Creer(TypeRegimeSortie{0, "", ""});
  TypeEleve eleve = TableDeBase<TXiEleve>(*base).NouvelArticle();
  eleve.Nom = "PETIT";
  eleve.Prenom = "Léa";
  eleve.NumeroAuthentifiant = eleve.NumeroAuthentifiantENT = compte("lea.petit");
  const uint32_t numeroEleve = TableDeBase<TXiEleve>(*base).Creer(eleve);
  TypeResponsable responsable = TableDeBase<TXiResponsable>(*base).NouvelArticle();
  responsable.Nom = "DURAND";
  responsable.Prenoms = "Paul Henri";
  responsable.NumeroAuthentifiant = responsable.NumeroAuthentifiantENT = compte("paul.durand");
  const uint32_t numeroResponsable = TableDeBase<TXiResponsable>(*base).Creer(responsable);
  auto espaces = Creer<TBaseScolaireEspacesServeur>(*base);

  using T = TypeTableUtilisateursEspace;
  struct Cas {
    T Table;
    uint32_t Numero;
    bool Valide;
    const char* Description;
  };
  // The first two cases expect the surname followed by the first names as stored, so "DURAND" and
  // "Paul Henri" give "DURAND Paul Henri". The last three cover number 0, an unknown pupil, and a
  // table in which this test wrote no row: each is answered with false and an empty description,
  // not with an exception.
  for (const Cas& c : {Cas{T::Eleves, numeroEleve, true, "PETIT Léa"},
                       Cas{T::Responsables, numeroResponsable, true, "DURAND Paul Henri"},
                       Cas{T::Eleves, 0, false, ""}, Cas{T::Eleves, numeroEleve + 1000, false, ""},
                       Cas{T::Professeurs, numeroEleve + 1000, false, ""}}) {
    EXPECT_EQ(espaces->ArticleValide(c.Table, c.Numero), c.Valide) << c.Numero;
    EXPECT_EQ(espaces->DescriptionArticle(c.Table, c.Numero, 0), c.Description) << c.Numero;
  }
}

// A small school: the DURAND family (Paul, parent of Léa and Tom), the MARTIN family (Marie,
// parent of Zoé); Tom in internship with ACME, whose tutor is Jean; the teacher Luc, followed by
// the inspector Anne through mathematics, and Eve, whose profile gives no web right; the staff
// member Sam; Léa holds an opened digital-textbook licence; the parents' space allows password
// recovery.
class BaseScolaireEspacesServeurControles : public ::testing::Test {
 protected:
  // Runs before each test on a fresh base. The order follows the links: pupils and guardians
  // before their relations, companies before tutors and internships, profiles before the teachers
  // and staff who carry them.
  void SetUp() override {
    EnregistrerDonneesScolaires();
    CreerLignesSpecialesWebEssai(*FBase);
    auto& regimes = TableDeBase<TXiRegimeSortie>(*FBase);
    if (regimes.RegimeSortieVide == 0)
      regimes.RegimeSortieVide = regimes.Creer(TypeRegimeSortie{0, "", ""});
    FLea = Eleve("PETIT", "Léa");
    FTom = Eleve("PETIT", "Tom");
    FZoe = Eleve("MARTIN", "Zoé");
    FPaul = Responsable("DURAND");
    FMarie = Responsable("MARTIN");
    Lier(FLea, FPaul);
    Lier(FTom, FPaul);
    // A second link of the same pair is refused: one link per pupil and guardian.
    EXPECT_THROW(Lier(FTom, FPaul), EExceptionCreationImpossible);
    Lier(FZoe, FMarie);
    // Marie is also Léa's guardian, by a link that does not open the parents' space to her.
    Lier(FLea, FMarie, false);

    auto& entreprises = TableDeBase<TXiEntreprise>(*FBase);
    // One local row serves for both companies: only the name changes between the two creations,
    // and each creation returns its own number.
    TypeEntreprise entreprise = entreprises.NouvelArticle();
    entreprise.RaisonSociale = "ACME";
    const uint32_t acme = entreprises.Creer(entreprise);
    entreprise.RaisonSociale = "AUTRE";
    const uint32_t autre = entreprises.Creer(entreprise);
    // Three tutors for three outcomes: one in the internship's company, one with company 0, and
    // one in a company that has no internship.
    FJean = MaitreDeStage("JEAN", acme);
    FSansEntreprise = MaitreDeStage("SEUL", 0);
    FAutreEntreprise = MaitreDeStage("AUTRE", autre);
    auto& stages = TableDeBase<TXiStage>(*FBase);
    // The internship is given a pupil and a company but no tutor. Jean is therefore tied to Tom
    // only through ACME, the company number that both his row and this one hold.
    TypeStage stage = stages.NouvelArticle();
    stage.NumeroEleve = FTom;
    stage.NumeroEntreprise = acme;
    stages.Creer(stage);

    TypeAutorisationProfesseur profil =
        TableDeBase<TXiAutorisationProfesseur>(*FBase).NouvelArticle();
    profil.Libelle = "Rencontres";
    // These three web rights are what the rights test later expects for Luc: notes and homework
    // readable, meetings open, free slots bookable.
    profil.AutInternet.AccesNotesEtDevoirs = true;
    profil.AutInternet.AutRencontres.AccesMesRencontres = true;
    profil.AutInternet.AutGestionSemaine.ReserverCreneau = true;
    // The desktop rights are not the web ones.
    profil.AutModeEnseignant.AutRencontres.SaisieDesiderataProfMesRencontres = true;
    const uint32_t profilLuc = TableDeBase<TXiAutorisationProfesseur>(*FBase).Creer(profil);
    TableDeBase<TXiStatut>(*FBase).Creer(
        TypeStatut{0, OCST_Pre_Definitif, "Définitif", STP_Definitif});
    FLuc = Professeur("LUC", profilLuc);
    TypeAutorisationProfesseur vide =
        TableDeBase<TXiAutorisationProfesseur>(*FBase).NouvelArticle();
    vide.Libelle = "Sans droit web";
    // Clears the web part explicitly, so that Eve's refusals do not depend on the defaults a new
    // profile row comes with.
    vide.AutInternet = {};
    FEve = Professeur("EVE", TableDeBase<TXiAutorisationProfesseur>(*FBase).Creer(vide));
    auto& inspecteurs = TableDeBase<TXiInspecteurPedagogique>(*FBase);
    TypeInspecteurPedagogique inspecteur = inspecteurs.NouvelArticle();
    inspecteur.Nom = "ANNE";
    inspecteur.NumeroAuthentifiant = inspecteur.NumeroAuthentifiantENT = Compte("anne");
    FAnne = inspecteurs.Creer(inspecteur);
    auto& disciplines = TableDeBase<TXiDiscipline>(*FBase);
    // Two subjects keep the teachers apart: Anne is linked to MATHS alone, Luc teaches MATHS and
    // Eve LETTRES, so the inspector should reach Luc and not Eve.
    const uint32_t maths = disciplines.Creer(TypeDiscipline{0, "MATHS", 0, "Mathématiques"});
    const uint32_t lettres = disciplines.Creer(TypeDiscipline{0, "LETTRES", 0, "Lettres"});
    TableDeBase<TXiRelationInspecteurDiscipline>(*FBase).Creer(
        TypeRelationInspecteurDiscipline{0, FAnne, maths});
    TypeRelationProfesseurDiscipline enseigne;
    enseigne.NumeroProfesseur = FLuc;
    enseigne.NumeroDiscipline = maths;
    TableDeBase<TXiRelationProfesseurDiscipline>(*FBase).Creer(enseigne);
    enseigne.NumeroProfesseur = FEve;
    enseigne.NumeroDiscipline = lettres;
    TableDeBase<TXiRelationProfesseurDiscipline>(*FBase).Creer(enseigne);

    auto& profilsPersonnels = TableDeBase<TXiAutorisationPersonnel>(*FBase);
    TypeAutorisationPersonnel profilPersonnel = profilsPersonnels.NouvelArticle();
    profilPersonnel.Libelle = "Agendas";
    profilPersonnel.Autorisations[MCP_Trv].AutVieEtablissement.AutoriserSaisieAgendas = true;
    // The same right is refused under MCP_Trv and granted under MCP_Calvane. As the web answer for
    // Sam must be false, reading the wrong entry of the array would make the rights test fail.
    profilPersonnel.Autorisations[MCP_Trv].AutAbsence.AutoriserSaisie_Suivi = false;
    profilPersonnel.Autorisations[MCP_Calvane].AutAbsence.AutoriserSaisie_Suivi = true;
    // The book's notes to the parents on the web, its defects on the desktop only.
    profilPersonnel.Autorisations[MCP_Trv].AutPunition.AutoriserSaisie_ObservationsParents = true;
    profilPersonnel.Autorisations[MCP_Calvane].AutPunition.AutoriserSaisie_DefautCarnet = true;
    const uint32_t profilSam = profilsPersonnels.Creer(profilPersonnel);
    auto& personnels = TableDeBase<TXiPersonnel>(*FBase);
    TypePersonnel personnel = personnels.NouvelArticle();
    personnel.Nom = "SAM";
    personnel.NumeroAuthentifiant = personnel.NumeroAuthentifiantENT = Compte("sam");
    personnel.NumeroAutorisation = profilSam;
    FSam = personnels.Creer(personnel);

    // A teacher's licence under Tom's row number is not Tom's.
    const uint32_t homonyme = FLuc == FTom ? FLuc : FEve;
    EXPECT_EQ(homonyme, FTom);
    TypeIManuel manuel;
    manuel.NumeroProfesseur = homonyme;
    manuel.Titre = "Maths";
    auto& licences = TableDeBase<TXiRelationIManuelProprietaire>(*FBase);
    TypeRelationIManuelProprietaire licence = licences.NouvelArticle();
    licence.NumeroIManuel = TableDeBase<TXiIManuel>(*FBase).Creer(manuel);
    licence.GenreProprietaire = PIM_Eleve;
    licence.NumeroProprietaire = FLea;
    licence.CleActivation = "CLE-LEA";
    licence.Statut = TXiRelationIManuelProprietaire::KStatutOuvert;
    licences.Creer(licence);
    // The second licence keeps the textbook and the opened status of the first. Only the owner's
    // kind, the owner's number and the key change, so the kind alone prevents it from counting as
    // Tom's.
    licence.GenreProprietaire = PIM_Professeur;
    licence.NumeroProprietaire = homonyme;
    licence.CleActivation = "CLE-PROF";
    licences.Creer(licence);

    auto& publication = TableDeBase<TXiPublicationSurInternet>(*FBase);
    // Writes one node of the published settings tree and returns its Ident rather than its row
    // number, because children name their parent through IdentPere. A parent of 0 makes a
    // top-level node.
    auto noeud = [&](uint32_t APere, const char* ANom, uint32_t AIndice, uint8_t AType,
                     const char* AValeur) {
      TypePublicationSurInternet ligne;
      ligne.IdentPere = APere;
      ligne.Nom = ANom;
      ligne.Indice = AIndice;
      ligne.TypeVariable = AType;
      ligne.Valeur = AValeur;
      ligne.Publie = true;
      return publication.Donnees(publication.Creer(ligne)).Ident;
    };
    using P = TXiPublicationSurInternet;
    // Each space is an "Espace" category told apart by its index: 2 for parents, 3 for pupils, 1
    // for teachers. The recovery setting hangs below it, "1" for parents and teachers and "0" for
    // pupils.
    const uint32_t parents = noeud(0, "Espace", 2, P::KTypeCategorie, "");
    noeud(parents, "AutoriserRecuperationMPD", 0, P::KTypeBooleen, "1");
    const uint32_t eleves = noeud(0, "Espace", 3, P::KTypeCategorie, "");
    noeud(eleves, "AutoriserRecuperationMPD", 0, P::KTypeBooleen, "0");
    const uint32_t professeurs = noeud(0, "Espace", 1, P::KTypeCategorie, "");
    noeud(professeurs, "AutoriserRecuperationMPD", 0, P::KTypeBooleen, "1");
  }

  uint32_t Compte(const std::string& ALogin) {
    auto& comptes = TableDeBase<TXiAuthentifiant>(*FBase);
    TypeAuthentifiant ligne = comptes.NouvelArticle();
    ligne.Login.Creer(ALogin);
    return comptes.Creer(ligne);
  }
  // The login is the first name, since Léa and Tom share the surname PETIT and would otherwise be
  // given the same one. A new pupil here needs a first name not yet used as a login.
  uint32_t Eleve(const char* ANom, const char* APrenom) {
    TypeEleve eleve = TableDeBase<TXiEleve>(*FBase).NouvelArticle();
    eleve.Nom = ANom;
    eleve.Prenom = APrenom;
    eleve.NumeroAuthentifiant = eleve.NumeroAuthentifiantENT = Compte(APrenom);
    return TableDeBase<TXiEleve>(*FBase).Creer(eleve);
  }
  uint32_t Responsable(const char* ANom) {
    TypeResponsable responsable = TableDeBase<TXiResponsable>(*FBase).NouvelArticle();
    responsable.Nom = ANom;
    responsable.NumeroAuthentifiant = responsable.NumeroAuthentifiantENT = Compte(ANom);
    return TableDeBase<TXiResponsable>(*FBase).Creer(responsable);
  }
  // Writes one pupil and guardian link. With the last argument false the link exists but leaves
  // the pupil out of what the guardian sees in the parents' space. A second link for a pair
  // already linked throws.
  void Lier(uint32_t AEleve, uint32_t AResponsable, bool AAccesEspaceParents = true) {
    TypeRelationEleveResponsable relation;
    relation.NumeroEleve = AEleve;
    relation.NumeroResponsable = AResponsable;
    relation.AccesEspaceParents = AAccesEspaceParents;
    TableDeBase<TXiRelationEleveResponsable>(*FBase).Creer(relation);
  }
  uint32_t MaitreDeStage(const char* ANom, uint32_t AEntreprise) {
    auto& maitres = TableDeBase<TXiMaitreDeStage>(*FBase);
    TypeMaitreDeStage maitre = maitres.NouvelArticle();
    maitre.Nom = ANom;
    maitre.NumeroEntreprise = AEntreprise;
    maitre.NumeroAuthentifiant = maitre.NumeroAuthentifiantENT = Compte(ANom);
    // Calling the base class's Creer by its qualified name bypasses the tutor table's own
    // creation, which is used for tutors with a company. The Ident is set by hand on this path.
    if (AEntreprise == 0) {
      // A stored tutor whose company was lost: no service writes one.
      maitre.Ident = 900;
      return maitres.TCustomXi::Creer(&maitre);
    }
    return maitres.Creer(maitre);
  }
  // Each teacher gets a constraints row of their own, created first because the teacher row stores
  // its number. AProfil is the number of an authorisation profile that must already exist.
  uint32_t Professeur(const char* ANom, uint32_t AProfil) {
    auto& contraintes = TableDeBase<TXiContraintesProfesseur>(*FBase);
    auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
    TypeProfesseur professeur = professeurs.NouvelArticle();
    professeur.Nom = ANom;
    professeur.NumeroAuthentifiant = professeur.NumeroAuthentifiantENT =
        professeur.NumeroAuthentifiantDalvarin = Compte(ANom);
    professeur.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    professeur.NumeroAutorisation = AProfil;
    return professeurs.Creer(professeur);
  }

  // Declared ahead of FEspaces, which is built on this base: members are initialised in
  // declaration order and destroyed in reverse, so the base outlives the object that refers to it.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  bool FMessagerie = true;
  // Built before SetUp has written any row, so its answers have to come from the tables at the
  // time of the call. The callback likewise reads FMessagerie when it is called, which lets a test
  // switch messaging off midway.
  TRef<TBaseScolaireEspacesServeur> FEspaces =
      Creer<TBaseScolaireEspacesServeur>(*FBase, [this] { return FMessagerie; });
  uint32_t FLea = 0, FTom = 0, FZoe = 0, FPaul = 0, FMarie = 0;
  uint32_t FJean = 0, FSansEntreprise = 0, FAutreEntreprise = 0;
  uint32_t FLuc = 0, FEve = 0, FAnne = 0, FSam = 0;
};

TEST_F(BaseScolaireEspacesServeurControles,
       AParentSeesHisChildrenOnlyAndATutorThePupilsOfHisCompany) {
  // The vectors are compared in order, so Paul's children must come back as Léa then Tom. Guardian
  // 0 gives an empty list, and Marie gets Zoé alone because her link to Léa does not open the
  // space.
  EXPECT_EQ(Creer<TRequetesEspacesBase>(*FBase)->ElevesDeResponsable(FPaul),
            (std::vector<uint32_t>{FLea, FTom}));
  EXPECT_EQ(Creer<TRequetesEspacesBase>(*FBase)->ElevesDeResponsable(0), std::vector<uint32_t>{});
  EXPECT_EQ(Creer<TRequetesEspacesBase>(*FBase)->ElevesDeResponsable(FMarie),
            (std::vector<uint32_t>{FZoe}));
  struct Cas {
    uint32_t Eleve;
    uint32_t Responsable;
    bool Vu;
  };
  // Besides the real pairs, the cases put 0 on either side and use an unknown guardian. Léa with
  // Marie is false although a link row exists, which shows that the access flag counts and not
  // just the link.
  for (const Cas& c : {Cas{FLea, FPaul, true}, Cas{FTom, FPaul, true}, Cas{FZoe, FPaul, false},
                       Cas{FZoe, FMarie, true}, Cas{FLea, FMarie, false}, Cas{0, FPaul, false},
                       Cas{FLea, 0, false}, Cas{FLea, FPaul + 1000, false}})
    EXPECT_EQ(FEspaces->EstEleveDuResponsable(c.Eleve, c.Responsable), c.Vu)
        << c.Eleve << " " << c.Responsable;
  struct CasStage {
    uint32_t Eleve;
    uint32_t Maitre;
    bool Vu;
  };
  // Tom with Jean is the single accepted pair. The others each change one thing: a pupil without
  // internship, a tutor of another company, a tutor whose company is 0, and an unknown tutor.
  for (const CasStage& c :
       {CasStage{FTom, FJean, true}, CasStage{FLea, FJean, false},
        CasStage{FTom, FAutreEntreprise, false}, CasStage{FTom, FSansEntreprise, false},
        CasStage{FTom, FJean + 1000, false}})
    EXPECT_EQ(FEspaces->EleveEnStageAvecMaitreDeStage(c.Eleve, c.Maitre), c.Vu)
        << c.Eleve << " " << c.Maitre;
  EXPECT_TRUE(FEspaces->InspecteurVoitProfesseur(FAnne, FLuc));
  EXPECT_FALSE(FEspaces->InspecteurVoitProfesseur(FAnne, FEve));
  EXPECT_FALSE(FEspaces->InspecteurVoitProfesseur(FAnne + 1000, FLuc));
}

TEST_F(BaseScolaireEspacesServeurControles, WebRightsComeFromTheWebPartOfTheProfiles) {
  const TypeAutorisationModeEnseignant* luc = FEspaces->AutorisationsInternetProfesseur(FLuc);
  ASSERT_NE(luc, nullptr);
  EXPECT_TRUE(luc->AccesNotesEtDevoirs);
  // Luc's profile sets this right in its desktop part only, so a true here would mean that the
  // wrong part was returned.
  EXPECT_FALSE(luc->AutRencontres.SaisieDesiderataProfMesRencontres);
  const TypeAutorisationModeEnseignant* eve = FEspaces->AutorisationsInternetProfesseur(FEve);
  ASSERT_NE(eve, nullptr);
  EXPECT_FALSE(eve->AccesNotesEtDevoirs);
  // An unknown teacher gives a null pointer, whereas Eve gives a valid pointer to rights that are
  // all off. Callers have to test for null before reading.
  EXPECT_EQ(FEspaces->AutorisationsInternetProfesseur(FLuc + 1000), nullptr);

  using D = TypeDroitSaisiePersonnelHttp;
  EXPECT_TRUE(
      FEspaces->DroitInternetPersonnel(FSam, D::AutVieEtablissement_AutoriserSaisieAgendas));
  EXPECT_FALSE(FEspaces->DroitInternetPersonnel(FSam, D::AutAbsence_AutoriserSaisie_Suivi));
  // This right is set nowhere in Sam's profile, so the answer rests on the default of a new
  // profile row.
  EXPECT_FALSE(FEspaces->DroitInternetPersonnel(FSam, D::AutInfos_ModifierFichePersonnel));
  EXPECT_TRUE(
      FEspaces->DroitInternetPersonnel(FSam, D::AutPunition_AutoriserSaisie_ObservationsParents));
  EXPECT_FALSE(FEspaces->DroitInternetPersonnel(FSam, D::AutPunition_AutoriserSaisie_DefautCarnet));
  EXPECT_FALSE(
      FEspaces->DroitInternetPersonnel(FSam + 1000, D::AutVieEtablissement_AutoriserSaisieAgendas));

  struct Cas {
    uint32_t Numero;
    uint8_t Genre;
    bool Desiderata;
    bool Creneaux;
    bool Rencontres;
  };
  // The kind says which table the number belongs to, as numbers repeat between tables. Luc's row
  // reads false, true, true: wishes are granted on the desktop only, while slots and meetings are
  // granted on the web. Paul may enter wishes and reach meetings without any profile being written
  // for him, but may not book slots.
  for (const Cas& c : {Cas{FLuc, GenreMembreHttp_Enseignant, false, true, true},
                       Cas{FEve, GenreMembreHttp_Enseignant, false, false, false},
                       Cas{FPaul, GenreMembreHttp_Responsable, true, false, true},
                       Cas{FLea, GenreMembreHttp_Eleve, false, false, false},
                       Cas{FSam, GenreMembreHttp_Personnel, false, false, false}}) {
    // The kind is a uint8_t, which a stream would print as a character; the conversion to int
    // shows its number in the failure message.
    EXPECT_EQ(FEspaces->RencontreDesiderataAutorise(c.Numero, c.Genre), c.Desiderata)
        << c.Numero << " " << int{c.Genre};
    EXPECT_EQ(FEspaces->ReservationCreneauxLibresAutorisee(c.Numero, c.Genre), c.Creneaux)
        << c.Numero << " " << int{c.Genre};
    EXPECT_EQ(FEspaces->AccesRencontresAutorise(c.Numero, c.Genre), c.Rencontres)
        << c.Numero << " " << int{c.Genre};
  }
}

TEST_F(BaseScolaireEspacesServeurControles, TextbooksAndPasswordRecovery) {
  EXPECT_TRUE(FEspaces->EleveAvecManuelNumerique(FLea));
  EXPECT_FALSE(FEspaces->EleveAvecManuelNumerique(FTom));
  EXPECT_FALSE(FEspaces->EleveAvecManuelNumerique(0));
  // Back in its first state, Léa's licence opens nothing.
  auto& licences = TableDeBase<TXiRelationIManuelProprietaire>(*FBase);
  const uint32_t licenceLea = licences.NumeroDeCleActivation("CLE-LEA");
  // A local copy of the row: changing its status has no effect on the table until Modifier writes
  // it back.
  TypeRelationIManuelProprietaire licence = licences.Donnees(licenceLea);
  licence.Statut = TXiRelationIManuelProprietaire::KStatutInitial;
  licences.Modifier(licenceLea, licence);
  EXPECT_FALSE(FEspaces->EleveAvecManuelNumerique(FLea));

  using G = TypeGenreEspace;
  // The parents' space passes on both conditions, its setting being "1" and messaging being on.
  // The pupils' space fails on its setting of "0".
  EXPECT_TRUE(FEspaces->RecuperationMotDePassePossible(G::Espace_Parent));
  EXPECT_FALSE(FEspaces->RecuperationMotDePassePossible(G::Espace_Eleve));
  // The teachers' space never recovers a password, whatever its settings say.
  EXPECT_FALSE(FEspaces->RecuperationMotDePassePossible(G::Espace_Professeur));
  // The parents' mobile space is refused even though the parents' own space was accepted just
  // above, so the two kinds are not interchangeable here.
  EXPECT_FALSE(FEspaces->RecuperationMotDePassePossible(G::Mobile_Parent));
  // With messaging off, the space accepted earlier is now refused. The settings have not changed,
  // so the difference comes from the callback given to FEspaces.
  FMessagerie = false;
  EXPECT_FALSE(FEspaces->RecuperationMotDePassePossible(G::Espace_Parent));
}

}  // namespace
}  // namespace calvane
