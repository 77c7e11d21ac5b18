#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/parametres/ParametresLibelle.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "sessions/tests/authentification/EspacesScolairesEssai.h"
#include "sessions/tests/requetes/RequetesEssai.h"

namespace calvane {
namespace {

using TGParametres = TypeGenreEspace;
using essai::TBaseEspacesEssai;
using essai::TRegistreScolaireEssai;

class FonctionParametresTest : public ::testing::Test {
 protected:
  boost::json::object Composer(TGParametres AGenre) {
    auto session = Creer<TParametresHttpSessionMrv>(
        7, AGenre, nullptr, TypeEtatModeExclusifHttp::emeh_Normal, "ChallengeEssai16",
        "CleAESEssai12345", nullptr, nullptr, FHorloge);
    boost::json::object reponse;
    FRegistre->Parametres.ComposerParametres(*session, reponse);
    return reponse;
  }
  // A publication setting of the base: a category, or a variable of the kind given.
  uint32_t Noeud(uint32_t APere, const char* ANom, uint32_t AIndice, bool APublie = true,
                 uint8_t AType = 0, const char* AValeur = "") {
    auto& publication = FBase.Base->Table<TXiPublicationSurInternet>();
    TypePublicationSurInternet ligne;
    ligne.IdentPere = APere;
    ligne.Nom = ANom;
    ligne.Indice = AIndice;
    ligne.Publie = APublie;
    ligne.TypeVariable = AType;
    ligne.Valeur = AValeur;
    return publication.Donnees(publication.Creer(ligne)).Ident;
  }

  TBaseEspacesEssai FBase;
  THorlogeEssai FHorloge;
  TRef<TRegistreScolaireEssai> FRegistre = Creer<TRegistreScolaireEssai>(*FBase.Base, FHorloge);
};

TEST_F(FonctionParametresTest, TheCommonSpaceWithNothingPublishedGetsNameYearAndVersion) {
  boost::json::object reponse = Composer(TGParametres::Espace_Commun);
  std::vector<std::string> noms;
  for (const auto& membre : reponse) noms.emplace_back(membre.key());
  EXPECT_EQ(noms, (std::vector<std::string>{"NomEtablissement", "AnneeScolaire",
                                            "LienSiteQuelmSorbalint", "Version", "Millesime"}));
  EXPECT_EQ(reponse.at("AnneeScolaire"), "2025-2026");

  FRegistre->Requetes->Publies = {TGParametres::Espace_Eleve, TGParametres::Espace_Parent};
  boost::json::object publie = Composer(TGParametres::Espace_Commun);
  const auto& boutons = publie.at("BoutonEspace").as_array();
  ASSERT_EQ(boutons.size(), 2u);
  // In the order of the portal: parents before pupils.
  EXPECT_EQ(boutons[0].at("G"), static_cast<int>(TGParametres::Espace_Parent));
  EXPECT_EQ(boutons[1].at("G"), static_cast<int>(TGParametres::Espace_Eleve));
  EXPECT_EQ(boutons[1].at("Theme").at("V"), "2");
}

// The space's entry: tabs 7 and 16 published, 19 not (with a setting below it), and a
// published setting of the space; the tabs' settings under "Onglets".
TEST_F(FonctionParametresTest, TheSpaceEntryListsItsPublishedTabsAndSettings) {
  for (TGParametres espace : {TGParametres::Espace_Eleve, TGParametres::Espace_Professeur}) {
    const uint32_t entree = Noeud(0, "Espace", static_cast<uint32_t>(espace), true);
    Noeud(entree, "Theme", 0, true, TXiPublicationSurInternet::KTypeCardinal, "4");
    const uint32_t racine = Noeud(entree, "Onglet", 0, true);
    Noeud(racine, "Onglet", 7, true);
    Noeud(racine, "Onglet", 16, true);
    Noeud(Noeud(racine, "Onglet", 19, false), "Duree", 0, true,
          TXiPublicationSurInternet::KTypeCardinal, "2");
  }
  Noeud(Noeud(Noeud(0, "Onglets", 0, true), "Onglet", 16, true), "PublierMemo", 0, true,
        TXiPublicationSurInternet::KTypeBooleen, "1");

  const boost::json::object eleve = Composer(TGParametres::Espace_Eleve);
  EXPECT_EQ(boost::json::value(eleve.at("Espace")), boost::json::parse(R"({
      "Theme": {"_T": 1, "V": "4"},
      "Onglet": [{"Onglet": [{"G": 7}, {"G": 16}], "G": 0}],
      "G": 3})"))
      << boost::json::serialize(eleve.at("Espace"));
  EXPECT_EQ(boost::json::value(eleve.at("Onglets")),
            boost::json::parse(R"({"Onglet": [{"PublierMemo": {"_T": 2, "V": "1"}, "G": 16}]})"));
  // The teachers' tabs count whether published or not.
  const boost::json::object reponseProfesseur = Composer(TGParametres::Espace_Professeur);
  const auto& professeur = reponseProfesseur.at("Espace").at("Onglet").at(0).at("Onglet");
  ASSERT_EQ(professeur.as_array().size(), 3u);
  EXPECT_EQ(professeur.at(2), boost::json::parse(R"({"Duree": {"_T": 1, "V": "2"}, "G": 19})"));
  // No entry for a space that the settings do not hold.
  EXPECT_FALSE(Composer(TGParametres::Espace_Parent).contains("Espace"));
}

TEST_F(FonctionParametresTest, BankHolidaysBeforeTheYearAreNotListed) {
  auto& feries = FBase.Base->Table<TXiJourFerie>();
  feries.Creer(TypeJourFerie{0, EncoderDate(2025, 8, 15), EncoderDate(2025, 8, 15), "Assomption"});
  feries.Creer(TypeJourFerie{0, EncoderDate(2025, 11, 11), EncoderDate(2025, 11, 11), "Armistice"});
  boost::json::object general = Composer(TGParametres::Espace_Eleve).at("General").as_object();
  const auto& liste = general.at("listeJoursFeries").as_array();
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(liste[0].at("L"), "Armistice");
  EXPECT_EQ(liste[0].at("dateDebut").at("V"), "11/11/2025");
}

TEST_F(FonctionParametresTest, TheTimeLabelsHaveOneEntryPerSlotBoundary) {
  boost::json::object general = Composer(TGParametres::Espace_Eleve).at("General").as_object();
  const auto& heures = general.at("ListeHeures").as_array();
  ASSERT_EQ(heures.size(), 21u);
  EXPECT_EQ(heures[0].at("L"), "08h00");
  EXPECT_EQ(heures[0].at("A"), true);
  EXPECT_EQ(heures[1].at("A"), false);
  // The last boundary is the end of the last slot.
  EXPECT_EQ(heures[20].at("G"), 20);
  EXPECT_EQ(heures[20].at("L"), "18h00");
  EXPECT_EQ(general.at("JoursOuvres").at("V"), "[1..6]");

  TypeGrilleParDefaut huit;
  huit.SequencesParJour = 8;
  huit.PlacesParSequence = 1;
  ParametresDeBase<TParametresGrille>(*FBase.Base).InitialiserDepuis(huit);
  boost::json::object court = Composer(TGParametres::Espace_Eleve).at("General").as_object();
  EXPECT_EQ(court.at("PlacesParJour"), 8);
  EXPECT_EQ(court.at("ListeHeures").as_array().size(), 9u);
}

// Login details may be sent by mail to the users of the spaces listed.
class TControleRecuperationEssai : public TBaseRequetesEssai {
 public:
  bool RecuperationMotDePassePossible(TypeGenreEspace AGenre) override {
    return Recuperation.contains(AGenre);
  }
  std::set<TypeGenreEspace> Recuperation;
};

// The handler over its full dependencies: the data server's dialogue, the security
// controls and the clock of the test.
class ParametresCompletsTest : public FonctionParametresTest {
 protected:
  boost::json::object Composer(TGParametres AGenre, boost::json::object* ANonChiffree = nullptr) {
    auto session = Creer<TParametresHttpSessionMrv>(
        7, AGenre, nullptr, TypeEtatModeExclusifHttp::emeh_Normal, "ChallengeEssai16",
        "CleAESEssai12345", nullptr, nullptr, FHorloge);
    boost::json::object reponse;
    FParametres.ComposerParametres(*session, reponse, ANonChiffree);
    return reponse;
  }
  boost::json::object General(TGParametres AGenre) {
    return Composer(AGenre).at("General").as_object();
  }
  TParametresGrille& Grille() { return ParametresDeBase<TParametresGrille>(*FBase.Base); }

  TDialogueRequetesEssai FDialogue{nullptr, nullptr, FHorloge};
  TRef<TControleRecuperationEssai> FControle = Creer<TControleRecuperationEssai>();
  TRequeteHttpParametres FParametres{*FBase.Base,
                                     FRegistre->XmlDonnee,
                                     *FRegistre->Requetes,
                                     {"https://site.essai/", "Calvane 2024", "2024", "2024.0.1"},
                                     {&FDialogue, FControle.get(), &FHorloge}};
};

TEST_F(ParametresCompletsTest, GeneralAnswersEveryMemberInItsOrder) {
  std::vector<std::string> noms;
  for (const auto& membre : General(TGParametres::Espace_Parent)) noms.emplace_back(membre.key());
  EXPECT_EQ(noms, (std::vector<std::string>{"LienSiteQuelmSorbalint",
                                            "Version",
                                            "Millesime",
                                            "UrlManuel",
                                            "UrlTutorial",
                                            "AvecLogo",
                                            "AvecChoixConnexion",
                                            "NomEtablissement",
                                            "ConserverNumerosCalendaires",
                                            "AnneeScolaire",
                                            "PremierLundi",
                                            "PremiereDate",
                                            "DerniereDate",
                                            "PlacesParJour",
                                            "PlacesParHeure",
                                            "PlaceDemiJourneeAbsence",
                                            "activationDemiPension",
                                            "debutDemiPension",
                                            "finDemiPension",
                                            "AvecHeuresPleinesApresMidi",
                                            "JourOuvre",
                                            "JoursOuvres",
                                            "DemiJourneesOuvrees",
                                            "DomainesFrequences",
                                            "LibellesFrequences",
                                            "BaremeNotation",
                                            "AfficherAbbreviationNiveauDAcquisition",
                                            "minBaremeQuestionQCM",
                                            "maxBaremeQuestionQCM",
                                            "maxNbPointQCM",
                                            "AvecEvaluationHistorique",
                                            "AvecRecuperationInfosConnexion",
                                            "Police",
                                            "TaillePolice",
                                            "TailleMaxAppreciation",
                                            "listeJoursFeries",
                                            "PremiereHeure",
                                            "ListeHeures",
                                            "ListePeriodes",
                                            "periodeConsultation"}));
}

// The user guides only for the teachers' and the parents' spaces, with the version's numbers.
TEST_F(ParametresCompletsTest, TheUserGuidesOfTeachersAndParents) {
  struct Cas {
    TGParametres Espace;
    const char* Manuel;
  };
  for (const Cas& cas :
       {Cas{TGParametres::Espace_Professeur,
            "https://site.essai/redirect.php?produit=CV&page=GuideEspaceProf&version=2024.0.1"},
        Cas{TGParametres::Espace_Parent,
            "https://site.essai/redirect.php?produit=CV&page=GuideEspaceParent&version=2024.0.1"},
        Cas{TGParametres::Espace_Eleve, nullptr}, Cas{TGParametres::Mobile_Parent, nullptr}}) {
    const boost::json::object general = General(cas.Espace);
    SCOPED_TRACE(static_cast<int>(cas.Espace));
    if (!cas.Manuel) {
      EXPECT_FALSE(general.contains("UrlManuel"));
      EXPECT_FALSE(general.contains("UrlTutorial"));
      continue;
    }
    EXPECT_EQ(general.at("UrlManuel"), cas.Manuel);
    EXPECT_TRUE(general.at("UrlTutorial").as_string().starts_with("https://site.essai/"));
  }
}

TEST_F(ParametresCompletsTest, TheHalfBoardAndTheHalfDaysOfTheGrid) {
  const boost::json::object avant = General(TGParametres::Espace_Eleve);
  EXPECT_EQ(avant.at("activationDemiPension"), false);
  // Six working days, each morning and afternoon open.
  const auto& ouvertes = avant.at("DemiJourneesOuvrees").as_array();
  ASSERT_EQ(ouvertes.size(), 2u);
  EXPECT_EQ(ouvertes[0].at("V"), "[1..6]");
  EXPECT_EQ(ouvertes[1].at("V"), "[1..6]");

  Grille().SetActivationDemiPension(true);
  Grille().SetDebutDemiPension(8);
  Grille().SetFinDemiPension(11);
  Grille().SetAvecHeuresPleinesApresMidi(true);
  // Wednesday afternoon and Saturday morning free; Sunday is no working day, free or not.
  Grille().SetJoursLibres(1, 2, true);
  Grille().SetJoursLibres(0, 5, true);
  Grille().SetJoursLibres(0, 6, true);
  const boost::json::object general = General(TGParametres::Espace_Eleve);
  EXPECT_EQ(general.at("activationDemiPension"), true);
  EXPECT_EQ(general.at("debutDemiPension"), 8);
  EXPECT_EQ(general.at("finDemiPension"), 11);
  EXPECT_EQ(general.at("AvecHeuresPleinesApresMidi"), true);
  const auto& demiJournees = general.at("DemiJourneesOuvrees").as_array();
  ASSERT_EQ(demiJournees.size(), 2u);
  EXPECT_EQ(demiJournees[0].at("V"), "[1..5]");
  EXPECT_EQ(demiJournees[1].at("V"), "[1..2,4..6]");
  EXPECT_EQ(general.at("PlaceDemiJourneeAbsence"), Grille().GetPlaceDemiJourneeAbsence());
  // Slots of 30 minutes.
  EXPECT_EQ(general.at("PlacesParHeure"), 60 / Grille().GetDureePlaceEnMinutes());
}

// The clock stands on Tuesday 9 December 2025, in week 15 of the year.
TEST_F(ParametresCompletsTest, TheWorkingDayIsTodayOrTheNextOne) {
  EXPECT_EQ(General(TGParametres::Espace_Eleve).at("JourOuvre").at("V"), "09/12/2025");
  FHorloge.Avancer(5 * 86400);  // Sunday
  EXPECT_EQ(General(TGParametres::Espace_Eleve).at("JourOuvre").at("V"), "15/12/2025");
  FBase.Base->Table<TXiJourFerie>().Creer(
      TypeJourFerie{0, EncoderDate(2025, 12, 15), EncoderDate(2025, 12, 15), "Fermeture"});
  EXPECT_EQ(General(TGParametres::Espace_Eleve).at("JourOuvre").at("V"), "16/12/2025");
}

TEST_F(ParametresCompletsTest, TheConsultationPeriodOfPupilsAndParents) {
  const uint32_t emploi = Noeud(Noeud(0, "Onglets", 0), "Onglet", 16);
  Noeud(emploi, "DureeConsultation", 0, true, TXiPublicationSurInternet::KTypeEntier, "2");
  const uint32_t limiter =
      Noeud(emploi, "LimiterConsultation", 0, true, TXiPublicationSurInternet::KTypeBooleen, "1");
  struct Cas {
    TGParametres Espace;
    const char* Semaines;
  };
  for (const Cas& cas :
       {Cas{TGParametres::Espace_Eleve, "[1..17]"}, Cas{TGParametres::Espace_Parent, "[1..17]"},
        Cas{TGParametres::Espace_Entreprise, "[1..17]"}, Cas{TGParametres::Mobile_Eleve, "[1..17]"},
        Cas{TGParametres::Mobile_Parent, "[1..17]"},
        Cas{TGParametres::Espace_Professeur, "[1..52]"},
        Cas{TGParametres::Espace_Etablissement, "[1..52]"}}) {
    SCOPED_TRACE(static_cast<int>(cas.Espace));
    EXPECT_EQ(General(cas.Espace).at("periodeConsultation").at("V"), cas.Semaines);
  }
  auto& publication = FBase.Base->Table<TXiPublicationSurInternet>();
  for (uint32_t numero : publication)
    if (publication.Donnees(numero).Ident == limiter) {
      TypePublicationSurInternet ligne = publication.Donnees(numero);
      ligne.Valeur = "0";
      publication.Modifier(numero, ligne);
    }
  EXPECT_EQ(General(TGParametres::Espace_Eleve).at("periodeConsultation").at("V"), "[1..52]");
}

TEST_F(ParametresCompletsTest, LoginDetailsByMailAsTheControlsAllow) {
  FControle->Recuperation = {TGParametres::Espace_Parent};
  EXPECT_EQ(General(TGParametres::Espace_Parent).at("AvecRecuperationInfosConnexion"), true);
  EXPECT_EQ(General(TGParametres::Espace_Eleve).at("AvecRecuperationInfosConnexion"), false);
  // Without the controls nobody gets them.
  EXPECT_EQ(FonctionParametresTest::Composer(TGParametres::Espace_Parent)
                .at("General")
                .at("AvecRecuperationInfosConnexion"),
            false);
}

// The header's text and logo as the default header shows them; the logo's bytes go with the
// clear part of the reply.
TEST_F(ParametresCompletsTest, TheLogoOnlyWhenTheHeaderShowsIt) {
  auto& entetes = FBase.Base->Table<TXiEntete>();
  // The base's principal letterhead.
  const uint32_t numero = entetes.EnteteParDefaut();
  TypeEnteteCP entete = entetes.Donnees(numero);
  entete.AfficherLeLogo = true;
  entete.AfficherLeTexte = true;
  entete.Logo = {'P', 'N', 'G'};
  entetes.Modifier(numero, entete);

  boost::json::object nonChiffree;
  boost::json::object general =
      Composer(TGParametres::Espace_Eleve, &nonChiffree).at("General").as_object();
  EXPECT_EQ(general.at("AvecLogo"), true);
  ASSERT_TRUE(general.contains("logo"));
  EXPECT_EQ(nonChiffree.at("fichiers"), boost::json::parse(R"(["UE5H"])"));
  // Without the clear part of the reply there is nowhere to put the bytes.
  EXPECT_FALSE(General(TGParametres::Espace_Eleve).contains("logo"));

  struct Cas {
    bool Logo;
    std::vector<uint8_t> Octets;
    bool Texte;
  };
  for (const Cas& cas : {Cas{false, {'P'}, false}, Cas{true, {}, true}}) {
    entete.AfficherLeLogo = cas.Logo;
    entete.Logo = cas.Octets;
    entete.AfficherLeTexte = cas.Texte;
    entetes.Modifier(numero, entete);
    boost::json::object sansLogo;
    general = Composer(TGParametres::Espace_Eleve, &sansLogo).at("General").as_object();
    EXPECT_EQ(general.at("AvecLogo"), cas.Texte);
    EXPECT_FALSE(general.contains("logo"));
    EXPECT_FALSE(sansLogo.contains("fichiers"));
  }
}

TEST_F(ParametresCompletsTest, GradingScaleLabelsPeriodsAndHistory) {
  ParametresDeBase<TParametresLibelle>(*FBase.Base).SetLibelleSemaineA("Sem. A");
  ParametresDeBase<TParametresLibelle>(*FBase.Base).SetLibelleSemaineB("Sem. B");
  auto& periodes = FBase.Base->Table<TXiPeriodeNotation>();
  TypePeriodeNotation trimestre = periodes.NouvelArticle();
  trimestre.Libelle = "Trimestre 2";
  trimestre.InfosPeriodeNotation.GenreNotation = Trimestrielle;
  trimestre.InfosPeriodeNotation.NotationTrimestrielle = Trimestre2;
  trimestre.DateDebut = EncoderDate(2025, 12, 1);
  trimestre.DateFin = EncoderDate(2026, 3, 13);
  periodes.Creer(trimestre);

  boost::json::object general = General(TGParametres::Espace_Eleve);
  EXPECT_EQ(general.at("LibellesFrequences"),
            boost::json::parse(R"(["", "Sem. A", "Sem. B", ""])"));
  EXPECT_EQ(general.at("BaremeNotation").at("V"), "20,00");
  EXPECT_EQ(general.at("TailleMaxAppreciation").as_array().size(), 7u);
  EXPECT_EQ(general.at("DomainesFrequences").as_array().size(), 3u);
  EXPECT_EQ(general.at("AvecEvaluationHistorique"), false);
  const auto& liste = general.at("ListePeriodes").as_array();
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(liste[0].at("L"), "Trimestre 2");
  EXPECT_EQ(liste[0].at("G"), static_cast<int>(Trimestrielle));
  EXPECT_EQ(liste[0].at("PeriodeDeNotation"), 1);
  EXPECT_EQ(liste[0].at("DateDebut").at("V"), "01/12/2025");
  EXPECT_EQ(liste[0].at("DateFin").at("V"), "13/03/2026");

  // An assessment kept from an earlier year, entered by the school's administration.
  auto& niveaux = FBase.Base->Table<TXiNiveau>();
  TypeEvaluationHistorique evaluation;
  evaluation.Libelle = "Contrôle de juin";
  evaluation.NumeroMatiere = FBase.Base->Table<TXiMatiere>().MatiereVide();
  evaluation.NumeroNiveau = niveaux.Creer(niveaux.NouvelArticle());
  FBase.Base->Table<TXiEvaluationHistorique>().Creer(evaluation);
  EXPECT_EQ(General(TGParametres::Espace_Eleve).at("AvecEvaluationHistorique"), true);
}

// The B2I competence pillar is the information and communication pillar of the base, when it
// has one.
TEST_F(ParametresCompletsTest, TheB2IPillarWhenTheBaseHasIt) {
  EXPECT_FALSE(General(TGParametres::Espace_Eleve).contains("B2I"));
  auto& piliers = FBase.Base->Table<TXiPilierDeCompetence>();
  TypePilierDeCompetence mathematiques = piliers.NouvelArticle();
  mathematiques.Code = "MATH";
  mathematiques.Libelle = "Culture mathématique";
  mathematiques.Ordre = 3;
  piliers.Creer(mathematiques);
  TypePilierDeCompetence infcom = piliers.NouvelArticle();
  infcom.Code = "INFCOM";
  infcom.Libelle = "Maîtrise des techniques usuelles de l'information";
  infcom.Ordre = 4;
  piliers.Creer(infcom);
  const boost::json::object general = General(TGParametres::Espace_Eleve);
  ASSERT_TRUE(general.contains("B2I"));
  EXPECT_EQ(general.at("B2I").at("L"), "Maîtrise des techniques usuelles de l'information");
  EXPECT_TRUE(general.at("B2I").as_object().contains("N"));
}

TEST_F(ParametresCompletsTest, TheClosedWeeksAreBroughtUpToDateFirst) {
  Composer(TGParametres::Espace_Commun);
  Composer(TGParametres::Espace_Eleve);
  EXPECT_EQ(FDialogue.MisesAJourSemainesCloturees, 2);
  const boost::json::object reponse = Composer(TGParametres::Espace_Eleve);
  EXPECT_FALSE(reponse.contains("AvecDebug"));
  EXPECT_EQ(reponse.at("FenetreDebug"), 0);
  EXPECT_EQ(reponse.at("DateServeurHttp").at("V"), "09/12/2025 06:00:00");
}

// A mobile space is named and themed after its desktop space; a desktop space tells whether
// its mobile space is published.
TEST_F(ParametresCompletsTest, MobileAndDesktopSpaces) {
  Noeud(0, "Espace", static_cast<uint32_t>(TGParametres::Mobile_Parent));
  FRegistre->Requetes->Publies = {TGParametres::Mobile_Parent, TGParametres::Espace_Parent};
  const boost::json::object mobile = Composer(TGParametres::Mobile_Parent);
  EXPECT_EQ(mobile.at("Nom").at("L"), "Espace 2");
  EXPECT_EQ(boost::json::value(mobile.at("Espace")),
            boost::json::parse(R"({"G": 7, "Theme": {"_T": 1, "V": "2"}})"))
      << boost::json::serialize(mobile.at("Espace"));
  EXPECT_FALSE(mobile.contains("AvecEspaceMobile"));
  EXPECT_FALSE(Composer(TGParametres::Mobile_Eleve).contains("Espace"));

  EXPECT_EQ(Composer(TGParametres::Espace_Parent).at("AvecEspaceMobile"), true);
  EXPECT_EQ(Composer(TGParametres::Espace_Eleve).at("AvecEspaceMobile"), false);
  EXPECT_EQ(Composer(TGParametres::Espace_Entreprise).at("AvecEspaceMobile"), false);
}

}  // namespace
}  // namespace calvane
