/*
 * Checks the internship tables and the company, tutor, session, offer and follow-up tables around
 * them through their own create, look up, modify and delete calls. GoogleTest builds a new fixture
 * for each test, so the kinds, two companies and pupil created in its constructor are the common
 * starting point, and small helpers add tutors, internships and periods to them. A refused row
 * shows up as an exception from Creer, which several tests turn into 0 or false so that accepted
 * and refused cases can share one table. Many expected lists are also checks on sort order, with
 * rows deliberately created in a different order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/entreprises/TableMrv_DomaineProfessionnel.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/entreprises/TableMrv_SiegeSocial.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/stages/TableMrv_DatesSession.h"
#include "schooldata/stages/TableMrv_DatesStage.h"
#include "schooldata/stages/TableMrv_OffreDeStage.h"
#include "schooldata/stages/TableMrv_RelationSessionDeStageRessource.h"
#include "schooldata/stages/TableMrv_RelationStageMaitreDeStage.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_SessionDeStageHistorique.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/stages/TableMrv_SuiviStage.h"
#include "schooldata/stages/TableMrv_SujetDeStage.h"
#include "schooldata/stages/TableMrv_TypeDeStage.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/viescolaire/TableMrv_LieuDossier.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

// The three kinds a loaded base holds, "En entreprise" the default one; a
// company with its contacts; a pupil's internships.
class TypesEtMaitresDeStage : public testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  TypesEtMaitresDeStage() {
    // The order of the labels matters: each pass overwrites FEnEntreprise, so it ends up holding
    // the last kind created. Moving "En entreprise" from the end would make another kind the
    // default.
    for (const char* libelle : {"Domaine professionnel", "Ouvrier", "En entreprise"}) {
      TypeTypeDeStage type = Types().NouvelArticle();
      type.Libelle = libelle;
      FEnEntreprise = Types().Creer(type);
      Types().AjouterTypeInitial(FEnEntreprise);
    }
    Types().SetTypeDeStageParDefaut(FEnEntreprise);
    TypeEntreprise entreprise = Table<TXiEntreprise>().NouvelArticle();
    entreprise.RaisonSociale = "Chantiers de l'Odet";
    FEntreprise = Table<TXiEntreprise>().Creer(entreprise);
    // The same record is created twice, giving two companies that differ by number but share a
    // name. Tests that count companies by name or by insurer include both.
    FAutreEntreprise = Table<TXiEntreprise>().Creer(entreprise);
    FEleve = NouvelEleve("MARTIN");
  }
  TXiTypeDeStage& Types() { return Table<TXiTypeDeStage>(); }
  TXiMaitreDeStage& Maitres() { return Table<TXiMaitreDeStage>(); }
  // Adds a tutor and returns its number. Both the login account and the portal account are set to
  // FCompte, because the table refuses a tutor with either one at 0. A refusal leaves here as the
  // exception thrown by Creer.
  uint32_t Maitre(uint32_t AEntreprise, std::string ANom, std::string APrenoms,
                  bool AResponsable = false) {
    TypeMaitreDeStage maitre = Maitres().NouvelArticle();
    maitre.NumeroEntreprise = AEntreprise;
    maitre.Nom = std::move(ANom);
    maitre.Prenoms = std::move(APrenoms);
    maitre.EstResponsableEntreprise = AResponsable;
    maitre.NumeroAuthentifiant = FCompte;
    maitre.NumeroAuthentifiantENT = FCompte;
    return Maitres().Creer(maitre);
  }
  // Adds an internship for the fixture's pupil at FEntreprise. An interruption date of 0 means not
  // interrupted, and a session of 0 means none; ASession numbers a current session, while
  // AHistorique numbers a row of the separate table of historical sessions.
  uint32_t Stage(TDateTime AInterruption, uint32_t ASession, uint32_t AHistorique = 0) {
    TypeStage stage = Table<TXiStage>().NouvelArticle();
    stage.NumeroEleve = FEleve;
    stage.NumeroSessionDeStage = ASession;
    stage.NumeroSessionStageHistorique = AHistorique;
    stage.DateInterruption = AInterruption;
    stage.NumeroEntreprise = FEntreprise;
    return Table<TXiStage>().Creer(stage);
  }
  // Adds one dated period to an internship, which may have several; the number returned is the
  // period's, not the internship's.
  uint32_t Periode(uint32_t AStage, TDateTime ADebut, TDateTime AFin) {
    TypeDatesStage dates = Table<TXiDatesStage>().NouvelArticle();
    dates.NumeroStage = AStage;
    dates.DateDebut = ADebut;
    dates.DateFin = AFin;
    return Table<TXiDatesStage>().Creer(dates);
  }

  uint32_t FEnEntreprise = 0;
  uint32_t FEntreprise = 0;
  // Second company of the same name, used to show that a lookup limited to one company ignores
  // tutors and offers of the other.
  uint32_t FAutreEntreprise = 0;
  uint32_t FEleve = 0;
};

TEST_F(TypesEtMaitresDeStage, InitialKindsStayAndANewSessionTakesTheDefaultOne) {
  TypeTypeDeStage utilisateur = Types().NouvelArticle();
  utilisateur.Libelle = "Chantier école";
  const uint32_t libre = Types().Creer(utilisateur);
  // What locks a kind is its registration with AjouterTypeInitial in the constructor. "Chantier
  // école" goes through the same Creer but is not registered, so it may be changed and deleted.
  EXPECT_FALSE(Types().ModificationAutorisee(FEnEntreprise));
  EXPECT_FALSE(Types().SuppressionAutorisee(Types().TypeDeLibelle("Ouvrier")));
  EXPECT_TRUE(Types().ModificationAutorisee(libre));
  EXPECT_TRUE(Types().SuppressionAutorisee(libre));
  // Labels are unique; so is each predefined origin.
  EXPECT_ANY_THROW(Types().Creer(utilisateur));
  // The fixture's "Ouvrier" was created without setting an origin, so OCTDS_Pre_Ouvrier is still
  // free and the first create succeeds. The second has a new label, which leaves the repeated
  // origin as the reason for the refusal.
  TypeTypeDeStage ouvrier = Types().NouvelArticle();
  ouvrier.Libelle = "Ouvrier 2";
  ouvrier.OrigineCreation = OCTDS_Pre_Ouvrier;
  Types().Creer(ouvrier);
  ouvrier.Libelle = "Ouvrier 3";
  EXPECT_ANY_THROW(Types().Creer(ouvrier));

  auto& sessions = Table<TXiSessionDeStage>();
  TypeSessionDeStage session = sessions.NouvelArticle();
  // NouvelArticle fills in the default kind set by the fixture, so the session needs no explicit
  // kind.
  EXPECT_EQ(session.NumeroTypeDeStage, FEnEntreprise);
  EXPECT_EQ(Types().Donnees(session.NumeroTypeDeStage).Libelle, "En entreprise");
  session.Libelle = "Seconde";
  const uint32_t seconde = sessions.Creer(session);
  session.Libelle = "Premiere";
  const uint32_t premiere = sessions.Creer(session);
  // Reuses the label "Premiere" with another kind, which is accepted. The row must then be missing
  // from the list for FEnEntreprise.
  session.NumeroTypeDeStage = libre;
  sessions.Creer(session);
  // The list follows the labels, not creation: "Premiere" comes before "Seconde" although it was
  // created after it.
  EXPECT_EQ(sessions.SessionsDeTypeDeStage(FEnEntreprise), (Numeros{premiere, seconde}));

  // Emptying the table also resets the default kind and the list of initial kinds, which are kept
  // beside the rows. It stays last because the checks above need those values.
  Types().Vider();
  EXPECT_EQ(Types().TypeDeStageParDefaut(), 0u);
  EXPECT_TRUE(Types().TypesInitiaux().empty());
}

TEST_F(TypesEtMaitresDeStage, TutorsAreFoundByNameOneWayOrTheOther) {
  const uint32_t jeanMarc = Maitre(FEntreprise, "LE GALL", "Jean-Marc");
  const uint32_t responsable = Maitre(FEntreprise, "ABGRALL", "Anne", true);
  // Also marked responsible, but for the other company, so ResponsableDEntreprise has to filter on
  // the company to return Anne below.
  const uint32_t ailleurs = Maitre(FAutreEntreprise, "LE GALL", "Jean-Marc", true);
  // The same person may be a contact of two companies, never twice of one.
  EXPECT_ANY_THROW(Maitre(FEntreprise, "LE GALL", "Jean-Marc"));
  EXPECT_EQ(Maitres().MaitresDeStageDEntreprise(FEntreprise), (Numeros{responsable, jeanMarc}));
  EXPECT_EQ(Maitres().ResponsableDEntreprise(FEntreprise), responsable);
  // Each name goes through two lookups. The accent-free one ignores case, accents, spaces and
  // hyphens: "Le-Gall" and "Jéan Marc" reduce to the same letters as "LE GALL" and "Jean-Marc".
  // The indexed one finds nothing for those variants. Neither accepts a partial first name, so
  // "Jean" alone gives an empty list, and neither is limited to one company.
  const struct {
    const char* Nom;
    const char* Prenoms;
    Numeros SansAccents;
    Numeros ParIndex;
  } cas[] = {
      {"LE GALL", "Jean-Marc", {jeanMarc, ailleurs}, {jeanMarc, ailleurs}},
      {"legall", "jeanmarc", {jeanMarc, ailleurs}, {}},
      {"Le-Gall", "Jéan Marc", {jeanMarc, ailleurs}, {}},
      {"LE GALL", "Jean", {}, {}},
  };
  for (const auto& un : cas) {
    EXPECT_EQ(Maitres().MaitresDeStageDeNomSansAccents(un.Nom, un.Prenoms), un.SansAccents)
        << un.Nom << " " << un.Prenoms;
    EXPECT_EQ(Maitres().MaitresDeStageDeNom(un.Nom, un.Prenoms), un.ParIndex)
        << un.Nom << " " << un.Prenoms;
  }
  // This search stays within one company and returns a single number, or 0 when nobody matches.
  // Outer spaces, case and accents do not count. Anne belongs to FEntreprise, so the same name
  // searched in FAutreEntreprise gives 0.
  EXPECT_EQ(Maitres().ChercherMaitreDeStage(FEntreprise, "  abgrall ", "ANNE"), responsable);
  EXPECT_EQ(Maitres().ChercherMaitreDeStage(FEntreprise, "Abgrall", "Anné"), responsable);
  EXPECT_EQ(Maitres().ChercherMaitreDeStage(FAutreEntreprise, "Abgrall", "Anne"), 0u);
  // An internship's tutors by their rank in the company.
  const uint32_t stage = Stage(0, 0);
  auto& liens = Table<TXiRelationStageMaitreDeStage>();
  // The last value is the rank. Jean-Marc is linked first but with rank 2, and Anne second with
  // rank 1, so the list by rank and the plain list come out in opposite orders.
  liens.Creer(TypeRelationStageMaitreDeStage{0, stage, jeanMarc, "", 2});
  liens.Creer(TypeRelationStageMaitreDeStage{0, stage, responsable, "", 1});
  EXPECT_EQ(liens.MaitresDeStageParOrdreHierarchique(stage), (Numeros{responsable, jeanMarc}));
  EXPECT_EQ(liens.MaitresDeStageDeStage(stage), (Numeros{jeanMarc, responsable}));
  // A new contact receives report cards and letters, is neither tutor nor responsible.
  const TypeMaitreDeStage nouveau = Maitres().NouvelArticle();
  // The flags are joined with && here and with || below, so a single wrong default is enough to
  // fail the check.
  EXPECT_TRUE(nouveau.DestinataireBulletin && nouveau.DestinataireLettre && nouveau.EstExtrait);
  EXPECT_FALSE(nouveau.EstMaitreDeStage || nouveau.EstResponsableEntreprise);
}

TEST_F(TypesEtMaitresDeStage, APupilsInternshipsAndTheirPeriods) {
  auto& sessions = Table<TXiSessionDeStage>();
  TypeSessionDeStage session = sessions.NouvelArticle();
  session.Libelle = "Seconde";
  const uint32_t seconde = sessions.Creer(session);
  // Has the same label as the current session, which is accepted because historical sessions live
  // in a table of their own.
  TypeSessionDeStageHistorique ancienne = Table<TXiSessionDeStageHistorique>().NouvelArticle();
  ancienne.Libelle = "Seconde";
  ancienne.NumeroTypeDeStage = FEnEntreprise;
  ancienne.Annee = 2024;
  const uint32_t historique = Table<TXiSessionDeStageHistorique>().Creer(ancienne);
  // Three internships of one pupil: one running, one interrupted on 5 November 2025, and one tied
  // only to the historical session.
  const uint32_t courant = Stage(0, seconde);
  const uint32_t interrompu = Stage(EncoderDate(2025, 11, 5), seconde);
  const uint32_t passe = Stage(0, 0, historique);
  // The second argument decides whether internships of historical sessions are included. The
  // interrupted one is left out either way.
  EXPECT_EQ(Table<TXiStage>().StagesNonInterrompusDEleve(FEleve, false), (Numeros{courant}));
  EXPECT_EQ(Table<TXiStage>().StagesNonInterrompusDEleve(FEleve, true), (Numeros{courant, passe}));
  EXPECT_EQ(Table<TXiStage>().StagesDeSessionHistorique(historique), (Numeros{passe}));
  EXPECT_EQ(Table<TXiStage>().StagesDEntreprise(FEntreprise).size(), 3u);
  EXPECT_EQ(Table<TXiStage>().NumeroTypeDeStage(courant), FEnEntreprise);
  // The kind is read through the current session. This internship has none, so the answer is 0
  // even though its historical session does name a kind.
  EXPECT_EQ(Table<TXiStage>().NumeroTypeDeStage(passe), 0u);
  EXPECT_EQ(Table<TXiStage>().NumeroEleve(999), 0u);
  EXPECT_EQ(interrompu, Table<TXiStage>().StagesDeSession(seconde).back());

  auto& dates = Table<TXiDatesStage>();
  // Despite its name, the method returns the number of the latest period's row, not a date; 0
  // means the internship has no period yet.
  EXPECT_EQ(dates.DerniereDateDeStage(courant), 0u);
  const uint32_t novembre = Periode(courant, EncoderDate(2025, 11, 3), EncoderDate(2025, 11, 7));
  const uint32_t janvier = Periode(courant, EncoderDate(2026, 1, 5), EncoderDate(2026, 1, 9));
  EXPECT_EQ(dates.DerniereDateDeStage(courant), janvier);
  // Periods are returned latest first, and one that ends on the given day is excluded. Adding 0.75
  // to a TDateTime means 18:00, so 7 November at 18:00 drops the period ending on 7 November and
  // keeps January's. Asking from 9 January, the day the January period ends, gives nothing.
  const struct {
    TDateTime Date;
    Numeros Periodes;
  } cas[] = {
      {EncoderDate(2025, 10, 1), {janvier, novembre}},
      // A period ending on the date stops the walk.
      {EncoderDate(2025, 11, 7) + 0.75, {janvier}},
      {EncoderDate(2026, 1, 9), {}},
  };
  for (const auto& un : cas)
    EXPECT_EQ(dates.DatesDeStageFinissantApres(courant, un.Date), un.Periodes) << un.Date;
  // The intervals come earliest first, the reverse of the walk above.
  EXPECT_EQ(dates.IntervallesDeStage(courant),
            (TTableauIntervalDateTime{{EncoderDate(2025, 11, 3), EncoderDate(2025, 11, 7)},
                                      {EncoderDate(2026, 1, 5), EncoderDate(2026, 1, 9)}}));
}

TEST_F(TypesEtMaitresDeStage, ASessionsLastPeriodAndAHistoricalSessionsYear) {
  TypeSessionDeStage session = Table<TXiSessionDeStage>().NouvelArticle();
  session.Libelle = "Seconde";
  const uint32_t seconde = Table<TXiSessionDeStage>().Creer(session);
  auto& dates = Table<TXiDatesSession>();
  EXPECT_EQ(dates.DerniereDateDeSession(seconde), 0u);
  auto periode = [&](TDateTime ADebut, TDateTime AFin) {
    return dates.Creer(TypeDatesSession{0, seconde, ADebut, AFin});
  };
  // June is created before January, so the last period has to be picked by its dates; picking the
  // newest row would give January.
  const uint32_t juin = periode(EncoderDate(2026, 6, 1), EncoderDate(2026, 6, 12));
  periode(EncoderDate(2026, 1, 5), EncoderDate(2026, 1, 16));
  EXPECT_EQ(dates.DerniereDateDeSession(seconde), juin);

  TypeSessionDeStageHistorique ancienne = Table<TXiSessionDeStageHistorique>().NouvelArticle();
  ancienne.Libelle = "Seconde";
  ancienne.NumeroTypeDeStage = FEnEntreprise;
  ancienne.Annee = 2024;
  auto& historiques = Table<TXiSessionDeStageHistorique>();
  const uint32_t historique = historiques.Creer(ancienne);
  EXPECT_EQ(historiques.AnneeDeSession(historique), 2024);
  // A session number that does not exist gives year 0, just as number 0 does, so callers must read
  // 0 as no year.
  EXPECT_EQ(historiques.AnneeDeSession(historique + 1), 0);
  EXPECT_EQ(historiques.AnneeDeSession(0), 0);
}

TEST_F(TypesEtMaitresDeStage, ACompanyNamesLiveHeadOfficeAndDomainAndIsFoundByThem) {
  auto& entreprises = Table<TXiEntreprise>();
  EXPECT_TRUE(entreprises.NouvelArticle().EstExtrait);
  TypeSiegeSocial siege = Table<TXiSiegeSocial>().NouvelArticle();
  siege.Nom = "Groupe de l'Odet";
  const uint32_t groupe = Table<TXiSiegeSocial>().Creer(siege);
  TypeDomaineProfessionnel domaine = Table<TXiDomaineProfessionnel>().NouvelArticle();
  domaine.Libelle = "Construction navale";
  const uint32_t navale = Table<TXiDomaineProfessionnel>().Creer(domaine);
  // Turns a refusal into 0, so a refused company can be compared like an ordinary result. The
  // return type is written out because a lambda's returns must otherwise all deduce to the same
  // type, and the literal 0 is an int.
  auto entreprise = [&](uint32_t ASiege, uint32_t ADomaine) -> uint32_t {
    TypeEntreprise ligne = entreprises.NouvelArticle();
    ligne.RaisonSociale = "Chantiers de l'Odet";
    ligne.NumeroSiegeSocial = ASiege;
    ligne.NumeroDomaineProfessionnel = ADomaine;
    try {
      return entreprises.Creer(ligne);
    } catch (const std::exception&) {
      return 0;
    }
  };
  const uint32_t filiale = entreprise(groupe, navale);
  // ASSERT stops the test here, since the lookups and refused deletions below depend on this
  // company existing.
  ASSERT_NE(filiale, 0u);
  // Each refused case leaves the other reference at 0, so only one number is wrong at a time.
  EXPECT_EQ(entreprise(groupe + 10, 0), 0u) << "no such head office";
  EXPECT_EQ(entreprise(0, navale + 10), 0u) << "no such domain";
  EXPECT_EQ(entreprises.EntreprisesDeSiegeSocial(groupe), (Numeros{filiale}));
  EXPECT_EQ(entreprises.EntreprisesDeDomaineProfessionnel(navale), (Numeros{filiale}));
  // Asking for insurer 0 lists the companies that have none: the fixture's two plus the one just
  // created. The total of 3 also shows that the two refused companies left no row behind.
  EXPECT_EQ(entreprises.EntreprisesDeCompagnieAssurance(0).size(), 3u);
  // The fixture's two companies share the name.
  EXPECT_EQ(entreprises.EntreprisesDeRaisonSociale("Chantiers de l'Odet").size(), 3u);
  EXPECT_EQ(entreprises.RaisonSociale(FEntreprise), "Chantiers de l'Odet");
  EXPECT_EQ(entreprises.RaisonSociale(filiale + 10), "");
  // The head office and the domain a company names are not deleted behind it.
  EXPECT_ANY_THROW(Table<TXiSiegeSocial>().Supprimer(groupe));
  EXPECT_ANY_THROW(Table<TXiDomaineProfessionnel>().Supprimer(navale));
}

TEST_F(TypesEtMaitresDeStage, TwoSubjectsNeverShareALabel) {
  auto& sujets = Table<TXiSujetDeStage>();
  TypeSujetDeStage sujet = sujets.NouvelArticle();
  sujet.Libelle = "Mécanique";
  const uint32_t mecanique = sujets.Creer(sujet);
  EXPECT_ANY_THROW(sujets.Creer(sujet));
  sujet.Libelle = "Vente";
  const uint32_t vente = sujets.Creer(sujet);
  EXPECT_EQ(sujets.LibelleSujet(mecanique), "Mécanique");
  EXPECT_EQ(sujets.LibelleSujet(0), "");
  sujets.Supprimer(vente);
  // Reading the label of a deleted subject gives an empty text, the same answer as for number 0,
  // rather than an exception.
  EXPECT_EQ(sujets.LibelleSujet(vente), "");
}

TEST_F(TypesEtMaitresDeStage, AFollowUpEventsAuthorIsARowOfTheTableOfItsKind) {
  TypeObjetDossier objet = Table<TXiObjetDossier>().NouvelArticle();
  objet.Libelle = "Visite";
  const uint32_t visite = Table<TXiObjetDossier>().Creer(objet);
  TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
  professeur.Nom = "KERGUELEN";
  // The teacher's own references are not what this test is about.
  const uint32_t prof = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  const uint32_t stage = Stage(0, 0);
  // The author's kind decides where the number is looked up. The administration needs no row, so 0
  // is accepted. The last case reuses the teacher's valid number with GIA_Personnel and is
  // refused, because that number is not one of a member of staff.
  const struct {
    const char* Nom;
    TypeGenreIndividuAuteur Genre;
    uint32_t Individu;
    bool Accepte;
  } cas[] = {
      {"the administration", GIA_Administratif, 0, true},
      {"a teacher", GIA_Professeur, prof, true},
      {"no such teacher", GIA_Professeur, prof + 50, false},
      {"no such member of staff", GIA_Personnel, prof, false},
  };
  for (const auto& un : cas) {
    TypeSuiviStage suivi = Table<TXiSuiviStage>().NouvelArticle();
    EXPECT_TRUE(suivi.PublicationWeb);
    suivi.NumeroStage = stage;
    suivi.NumeroObjetDossier = visite;
    suivi.GenreIndividu = un.Genre;
    suivi.NumeroIndividu = un.Individu;
    uint32_t numero = 0;
    try {
      numero = Table<TXiSuiviStage>().Creer(suivi);
    } catch (const std::exception&) {
      numero = 0;
    }
    EXPECT_EQ(numero != 0, un.Accepte) << un.Nom;
  }
}

TEST_F(TypesEtMaitresDeStage, ATutorNamesHisAccountsAndCompanyAndIsFoundByThemOrByEmail) {
  const uint32_t jeanMarc = Maitre(FEntreprise, "LE GALL", "Jean-Marc");
  // Champ is a pointer to member, which lets one loop set a different field in each case. The
  // login account, portal account and company are required; the CAS account may be 0, but any
  // other value must exist.
  const struct {
    const char* Nom;
    uint32_t TypeMaitreDeStage::*Champ;
    uint32_t Valeur;
    bool Accepte;
  } cas[] = {
      {"no login account", &TypeMaitreDeStage::NumeroAuthentifiant, 0, false},
      {"no such login account", &TypeMaitreDeStage::NumeroAuthentifiant, 999, false},
      {"no workspace-portal account", &TypeMaitreDeStage::NumeroAuthentifiantENT, 0, false},
      {"no CAS account", &TypeMaitreDeStage::NumeroAuthentifiantCAS, 0, true},
      {"no such CAS account", &TypeMaitreDeStage::NumeroAuthentifiantCAS, 999, false},
      {"no company", &TypeMaitreDeStage::NumeroEntreprise, 0, false},
  };
  for (const auto& un : cas) {
    // Each case starts from a copy of a valid tutor and changes one reference. The name is
    // replaced by the case's own text, so a refusal cannot come from the rule against the same
    // person twice in one company.
    TypeMaitreDeStage maitre = Maitres().Donnees(jeanMarc);
    maitre.Nom = un.Nom;
    maitre.*un.Champ = un.Valeur;
    uint32_t numero = 0;
    try {
      numero = Maitres().Creer(maitre);
    } catch (const std::exception&) {
      numero = 0;
    }
    EXPECT_EQ(numero != 0, un.Accepte) << un.Nom;
  }
  // Two tutors carry the account: Jean-Marc and the copy accepted under "no CAS account". The
  // refused cases add nothing.
  EXPECT_EQ(Maitres().MaitresDeStageDAuthentifiant(FCompte).size(), 2u);
  EXPECT_EQ(Maitres().MaitresDeStageDAuthentifiantENT(FCompte).size(), 2u);
  EXPECT_TRUE(Maitres().MaitresDeStageDAuthentifiantCAS(FCompte).empty());

  // Contact details: the defaults of a new record when there are none.
  TypeCoordonnees coordonnees;
  // Filled in beforehand to prove that the call replaces the whole content with defaults when the
  // tutor has no contact details, instead of leaving the caller's values in place.
  coordonnees.Email = "x@y";
  Maitres().CoordonneesDeMaitreDeStage(jeanMarc, coordonnees);
  EXPECT_TRUE(coordonnees.Email.empty());
  EXPECT_TRUE(coordonnees.CourrierPapierAutorise);
  TypeCoordonnees propres = Table<TXiCoordonnees>().NouvelArticle();
  propres.Email = "JM.LeGall@Odet.fr";
  // Contact details are attached in three steps: create their row, put its number in a copy of the
  // tutor, then write the copy back with Modifier.
  TypeMaitreDeStage maitre = Maitres().Donnees(jeanMarc);
  maitre.NumeroCoordonnees = Table<TXiCoordonnees>().Creer(propres);
  Maitres().Modifier(jeanMarc, maitre);
  const uint32_t anne = Maitre(FAutreEntreprise, "ABGRALL", "Anne");
  // The tutor is read again before the change; otherwise Modifier would write Jean-Marc's fields
  // over Anne's row.
  maitre = Maitres().Donnees(anne);
  propres.Email = "jm.legall@odet.fr";
  maitre.NumeroCoordonnees = Table<TXiCoordonnees>().Creer(propres);
  Maitres().Modifier(anne, maitre);
  Maitres().CoordonneesDeMaitreDeStage(jeanMarc, coordonnees);
  EXPECT_EQ(coordonnees.Email, "JM.LeGall@Odet.fr");
  // The addresses are stored in two different casings and searched in a third, and both tutors are
  // found. The check above shows that the stored text keeps its own casing.
  EXPECT_EQ(Maitres().MaitresDeStageDEmail("jm.legall@ODET.fr"), (Numeros{jeanMarc, anne}));
  // The text is not trimmed.
  EXPECT_TRUE(Maitres().MaitresDeStageDEmail(" jm.legall@odet.fr").empty());
}

TEST_F(TypesEtMaitresDeStage, FollowUpEventsNameLiveRowsAndAreListedByDate) {
  TypeObjetDossier objet = Table<TXiObjetDossier>().NouvelArticle();
  objet.Libelle = "Visite";
  const uint32_t visite = Table<TXiObjetDossier>().Creer(objet);
  TypeLieuDossier lieu = Table<TXiLieuDossier>().NouvelArticle();
  lieu.Nom = "Atelier";
  const uint32_t atelier = Table<TXiLieuDossier>().Creer(lieu);
  const uint32_t maitre = Maitre(FEntreprise, "LE GALL", "Jean-Marc");
  const uint32_t stage = Stage(0, 0);
  // The author is left unset, and the new record's defaults then count as the administration with
  // number 0, which the lookup by author below relies on.
  auto suivi = [&](TDateTime ADate, uint32_t ALieu, uint32_t AMaitre) {
    TypeSuiviStage article = Table<TXiSuiviStage>().NouvelArticle();
    article.NumeroStage = stage;
    article.NumeroObjetDossier = visite;
    article.Date = ADate;
    article.NumeroLieuDossier = ALieu;
    article.NumeroMaitreDeStage = AMaitre;
    return Table<TXiSuiviStage>().Creer(article);
  };
  // The later event is created first, so listing by date differs from listing by creation.
  const uint32_t tard = suivi(EncoderDate(2026, 2, 3), atelier, maitre);
  // Place and tutor are both optional: 0 is accepted, while a nonzero number without a row is
  // refused further down.
  const uint32_t tot = suivi(EncoderDate(2025, 12, 1), 0, 0);
  EXPECT_EQ(Table<TXiSuiviStage>().SuivisDeStage(stage), (Numeros{tot, tard}));
  EXPECT_EQ(Table<TXiSuiviStage>().SuivisDeLieuDossier(atelier), (Numeros{tard}));
  EXPECT_EQ(Table<TXiSuiviStage>().SuivisDeMaitreDeStage(maitre), (Numeros{tard}));
  EXPECT_EQ(Table<TXiSuiviStage>().SuivisDObjetDossier(visite).size(), 2u);
  EXPECT_EQ(Table<TXiSuiviStage>().SuivisDIndividu(GIA_Administratif, 0).size(), 2u);
  EXPECT_ANY_THROW(suivi(EncoderDate(2026, 3, 1), atelier + 10, 0));
  EXPECT_ANY_THROW(suivi(EncoderDate(2026, 3, 1), 0, maitre + 10));
  // Still two events, so the refused ones left nothing behind.
  EXPECT_EQ(Table<TXiSuiviStage>().SuivisDeStage(stage).size(), 2u);
}

TEST_F(TypesEtMaitresDeStage, ASessionTakesNeitherThePlaceholderClassNorGroupNorOneClassTwice) {
  auto& classes = Table<TXiClasse>();
  // The placeholder class is an ordinary row with an empty name, and the table only knows it as
  // the placeholder through this number. The group table works the same way below.
  classes.NumeroClasseVide = NouvelleClasse("");
  const uint32_t seconde = NouvelleClasse("2A");
  auto& groupes = Table<TXiGroupe>();
  TypeGroupe groupe = groupes.NouvelArticle();
  groupe.OrigineCreation = OCGr_Vide;
  groupes.NumeroGroupeVide = groupes.Creer(groupe);
  // The record is reused for a normal group, so its origin has to be changed from OCGr_Vide first.
  groupe.OrigineCreation = OCGr_Utilisateur;
  groupe.NomZAV = "zav-Latin";
  groupe.NomCALVANE = "Latin";
  const uint32_t latin = groupes.Creer(groupe);
  // Both placeholder numbers are set before this call, and the links are tried only after it.
  FBase->DeclarerValeursInterdites();
  EXPECT_EQ(classes.ClasseBidon(), classes.NumeroClasseVide);
  EXPECT_EQ(groupes.GroupeBidon(), groupes.NumeroGroupeVide);

  TypeSessionDeStage session = Table<TXiSessionDeStage>().NouvelArticle();
  session.Libelle = "Seconde";
  const uint32_t numeroSession = Table<TXiSessionDeStage>().Creer(session);
  auto& liens = Table<TXiRelationSessionDeStageRessource>();
  // The order of the cases matters: the second is refused only because the first has already
  // linked that class to the session. The placeholder rows do exist, so their refusal is a
  // separate rule from the one on missing rows.
  const struct {
    const char* Nom;
    TypeGenreRessource Genre;
    uint32_t Ressource;
    bool Accepte;
  } cas[] = {
      {"a class", TypeGenreRessource::Classe, seconde, true},
      {"the same class again", TypeGenreRessource::Classe, seconde, false},
      {"the placeholder class", TypeGenreRessource::Classe, classes.ClasseBidon(), false},
      {"a group", Groupe, latin, true},
      {"the placeholder group", Groupe, groupes.GroupeBidon(), false},
      {"no class", TypeGenreRessource::Classe, 0, false},
      {"no such class", TypeGenreRessource::Classe, seconde + 50, false},
  };
  for (const auto& un : cas) {
    uint32_t numero = 0;
    try {
      numero = liens.Creer(
          TypeRelationSessionDeStageRessource{0, numeroSession, un.Genre, un.Ressource});
    } catch (const std::exception&) {
      numero = 0;
    }
    EXPECT_EQ(numero != 0, un.Accepte) << un.Nom;
  }
}

TEST_F(TypesEtMaitresDeStage, InternshipsAndTheirLinksNameLiveRows) {
  const uint32_t maitre = Maitre(FEntreprise, "LE GALL", "Jean-Marc");
  const uint32_t stage = Stage(0, 0);
  // Runs a creation and reports whether it gave a nonzero number; an exception counts as a
  // refusal. Taking the callable as auto lets the same helper serve internships, links and
  // historical sessions.
  auto essayer = [](auto ACreer) {
    try {
      return ACreer() != 0;
    } catch (const std::exception&) {
      return false;
    }
  };
  auto& stages = Table<TXiStage>();
  TypeStage sansEntreprise = stages.Donnees(stage);
  // An internship may have no company at all, but a company number that is given must exist.
  sansEntreprise.NumeroEntreprise = 0;
  EXPECT_TRUE(essayer([&] { return stages.Creer(sansEntreprise); }));
  TypeStage autre = stages.Donnees(stage);
  autre.NumeroEntreprise = FAutreEntreprise + 10;
  EXPECT_FALSE(essayer([&] { return stages.Creer(autre); })) << "no such company";
  // The company is made valid again before the offer is broken, so the next refusal can only come
  // from the offer. No offer is created in this test.
  autre.NumeroEntreprise = FEntreprise;
  autre.NumeroOffreDeStage = 5;
  EXPECT_FALSE(essayer([&] { return stages.Creer(autre); })) << "no such offer";

  auto& liens = Table<TXiRelationStageMaitreDeStage>();
  EXPECT_FALSE(essayer([&] {
    return liens.Creer(TypeRelationStageMaitreDeStage{0, stage, maitre + 10, "", 1});
  })) << "no such tutor";
  EXPECT_TRUE(essayer([&] {
    return liens.Creer(TypeRelationStageMaitreDeStage{0, stage, maitre, "", 1});
  }));

  // One historical session of a label per year and type.
  auto& historiques = Table<TXiSessionDeStageHistorique>();
  TypeSessionDeStageHistorique ancienne = historiques.NouvelArticle();
  ancienne.Libelle = "Seconde";
  ancienne.NumeroTypeDeStage = FEnEntreprise;
  ancienne.Annee = 2023;
  EXPECT_TRUE(essayer([&] { return historiques.Creer(ancienne); }));
  EXPECT_FALSE(essayer([&] { return historiques.Creer(ancienne); }));
  // Only the year changes after the refused duplicate, which is enough for the same label and kind
  // to be accepted.
  ancienne.Annee = 2024;
  EXPECT_TRUE(essayer([&] { return historiques.Creer(ancienne); }));
}

TEST_F(TypesEtMaitresDeStage, AnOfferNamesItsCompanyTypeAndSubject) {
  TypeSujetDeStage sujet = Table<TXiSujetDeStage>().NouvelArticle();
  sujet.Libelle = "Mécanique";
  const uint32_t mecanique = Table<TXiSujetDeStage>().Creer(sujet);
  const uint32_t ouvrier = Types().TypeDeLibelle("Ouvrier");
  auto& offres = Table<TXiOffreDeStage>();
  // Builds an offer from its three references and returns 0 when the table refuses it.
  auto offre = [&](uint32_t AEntreprise, uint32_t AType, uint32_t ASujet) -> uint32_t {
    try {
      return offres.Creer(TypeOffreDeStage{0, AEntreprise, AType, ASujet, "", "", 2});
    } catch (const std::exception&) {
      return 0;
    }
  };
  const uint32_t premiere = offre(FEntreprise, FEnEntreprise, mecanique);
  const uint32_t seconde = offre(FEntreprise, FEnEntreprise, mecanique);
  const uint32_t autre = offre(FEntreprise, ouvrier, mecanique);
  const uint32_t ailleurs = offre(FAutreEntreprise, ouvrier, mecanique);
  EXPECT_NE(seconde, 0u) << "several offers of one company for one type";
  // The company, kind and subject are all required; each line sets just one of them to 0.
  EXPECT_EQ(offre(0, FEnEntreprise, mecanique), 0u);
  EXPECT_EQ(offre(FEntreprise, 0, mecanique), 0u);
  EXPECT_EQ(offre(FEntreprise, FEnEntreprise, 0), 0u);
  // The offer created third comes first because the list follows the kind's number: the fixture
  // creates "Ouvrier" before "En entreprise". Sorting by the kind's label would put it last.
  // Offers of the same kind stay in creation order.
  EXPECT_EQ(offres.OffresDEntreprise(FEntreprise), (Numeros{autre, premiere, seconde}));
  EXPECT_EQ(offres.OffresDeTypeDeStage(ouvrier), (Numeros{autre, ailleurs}));
  // All four accepted offers share the subject; the three refused ones do not add to the count.
  EXPECT_EQ(offres.OffresDeSujetDeStage(mecanique).size(), 4u);
}

}  // namespace
}  // namespace calvane
