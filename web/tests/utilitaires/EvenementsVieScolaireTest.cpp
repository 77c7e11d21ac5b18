// The school-life events of the followed pupil: which kinds the school publishes to the space,
// the period's bounds, the events still waiting for a motive, and each event's link to its tab.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "foundation/invocation/InvocateurMultiple.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_Observation.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/requetes/ParametresHttpConsultation.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "web/saisie/UtilitaireHttpDialogueServeurMrv.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/WebEssai.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/utilitaires/UtilitaireHttpVieScolaire.h"

namespace calvane {
namespace {

// A year from Monday 1 September 2025, twenty half-hour places a day from 8:00; place 20 * D + P
// is place P of day D.
class EvenementsVieScolaireWebTest : public ::testing::Test {
 protected:
  EvenementsVieScolaireWebTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    auto& grille = ParametresDeBase<TParametresGrille>(*FBase);
    TypeGrilleParDefaut defaut;
    defaut.SequencesParJour = 20;
    defaut.PlacesParSequence = 1;
    grille.InitialiserDepuis(defaut);
    auto& horaires = TableDeBase<TXiLibelleHoraire>(*FBase);
    for (uint32_t place = 0; place < 20; ++place)
      for (auto position : {TypePositionPlage::H_Debut, TypePositionPlage::H_Fin}) {
        TypeLibelleHoraire libelle;
        libelle.PlaceDansJour = place;
        libelle.PositionPlage = position;
        libelle.Horaire =
            (8 * 60 + place * 30 + (position == TypePositionPlage::H_Fin ? 30 : 0)) / 1440.0;
        libelle.StrHoraire = TXiLibelleHoraire::StrHoraireDeHeure(libelle.Horaire);
        horaires.Creer(libelle);
      }
    ParametresDeBase<TParametresAnnee>(*FBase).InitialiserDepuisDates(
        EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3), true);
    FEleve = FPersonnes.Eleve("ARNAUD");
    auto& motifs = TableDeBase<TXiMotifAbsenceEleve>(*FBase);
    TypeMotifAbsenceEleve motif = motifs.NouvelArticle();
    motif.Libelle = "Malade";
    FMalade = motifs.Creer(motif);
    motif.Libelle = "Inconnu";
    motif.OrigineCreation = OCMAE_Expl_MotifNonEncoreConnu;
    FInconnu = motifs.Creer(motif);
    auto& motifsRetard = TableDeBase<TXiMotifRetard>(*FBase);
    TypeMotifRetard transport = motifsRetard.NouvelArticle();
    transport.Libelle = "Transport";
    FTransport = motifsRetard.Creer(transport);
    FRetardInconnu = MotifRetardInconnuWebEssai(*FBase);
    FRacine = FDocument.Noeud().CreerElement("VieScolaire");
    FDocument.SetElementDocument(FRacine);
  }

  void Option(const std::string& ANom) {
    auto& parametres = TableDeBase<TXiPublicationSurInternet>(*FBase);
    auto categorie = [&](uint32_t APere, const std::string& ANomNoeud, uint32_t AIndice) {
      if (const uint32_t ident = parametres.IdentCategorie(APere, ANomNoeud, AIndice)) return ident;
      TypePublicationSurInternet noeud;
      noeud.IdentPere = APere;
      noeud.Nom = ANomNoeud;
      noeud.Indice = AIndice;
      return parametres.Donnees(parametres.Creer(noeud)).Ident;
    };
    TypePublicationSurInternet variable;
    variable.IdentPere = categorie(categorie(0, "Onglets", 0), "Onglet",
                                   static_cast<uint32_t>(TypeGenreOngletInternet::Onglet_Absences));
    variable.Nom = ANom;
    variable.TypeVariable = TXiPublicationSurInternet::KTypeBooleen;
    variable.Valeur = "true";
    parametres.Creer(variable);
  }
  uint32_t Absence(uint32_t APlaceDebut, uint32_t APlaceFin, uint32_t AMotif, bool AReglee = false,
                   uint32_t AMotifParent = 0) {
    auto& absences = TableDeBase<TXiAbsenceEleve>(*FBase);
    TypeAbsenceEleve absence = absences.NouvelArticle();
    absence.NumeroEleve = FEleve;
    absence.PlaceDebut = APlaceDebut;
    absence.PlaceFin = APlaceFin;
    absence.NumeroMotif = AMotif;
    // No motive from the parents is the motive not yet known.
    absence.NumeroMotifParent = AMotifParent != 0 ? AMotifParent : FInconnu;
    absence.Reglee = AReglee;
    return absences.Creer(absence);
  }
  uint32_t Retard(uint32_t APlace, uint32_t AMotif, bool ARegle = false) {
    auto& retards = TableDeBase<TXiRetard>(*FBase);
    TypeRetard retard = retards.NouvelArticle();
    retard.NumeroEleve = FEleve;
    retard.Place = APlace;
    retard.NumeroMotif = AMotif;
    retard.Regle = ARegle;
    retard.NumeroMotifParent = FRetardInconnu;
    retard.Duree = 10;
    return retards.Creer(retard);
  }
  uint32_t Punition(TypeGenrePunition AGenre, TDateTime ADate) {
    auto& natures = TableDeBase<TXiNaturePunition>(*FBase);
    TypeNaturePunition nature = natures.NouvelArticle();
    nature.Libelle = AGenre == GP_ExclusionCours ? "Exclusion de cours" : "Retenue";
    if (AGenre == GP_ExclusionCours) nature.OrigineCreation = OCNP_Pre_ExclusionCours;
    nature.GenrePunition = AGenre;
    auto& punitions = TableDeBase<TXiPunition>(*FBase);
    TypePunition punition = punitions.NouvelArticle();
    punition.NumeroEleve = FEleve;
    punition.NumeroNaturePunition = natures.Creer(nature);
    punition.DateDemande = ADate;
    punition.PublicationWeb = true;
    return punitions.Creer(punition);
  }
  uint32_t Observation(TDateTime ADate) {
    auto& observations = TableDeBase<TXiObservationIndividuEleve>(*FBase);
    TypeObservationIndividuEleve observation = observations.NouvelArticle();
    auto& sortes = TableDeBase<TXiObservation>(*FBase);
    TypeObservation sorte = sortes.NouvelArticle();
    sorte.Libelle = "Encouragement";
    observation.NumeroObservation = sortes.Creer(sorte);
    observation.NumeroEleve = FEleve;
    observation.DTObservation = ADate;
    observation.Commentaire = "Très bon travail";
    observation.PublicationWeb = true;
    return observations.Creer(observation);
  }

  // The events of the first two weeks of September, as the space's call asks them.
  void Ecrire(TypeGenreEspace AEspace, bool ASeulementAJustifier = false,
              TDateTime ADebut = EncoderDate(2025, 9, 1),
              TDateTime AFin = EncoderDate(2025, 9, 12)) {
    FSession = Creer<TParametresHttpSessionMrv>(1001, AEspace, nullptr,
                                                TypeEtatModeExclusifHttp::emeh_Normal, "", "",
                                                TRef<ICryptageXml>(), nullptr, FHorloge);
    TParametresHttpConsultation appel(*FSession, "PageAccueil", boost::json::object{}, nullptr,
                                      FReponse, nullptr, nullptr, FHorloge);
    appel.NumeroMembre = FEleve;
    FUtilitaires->VieScolaire().AjouterEvenementsVieScolaire(appel, FRacine, ASeulementAJustifier,
                                                             ADebut, AFin);
  }
  // The "G" of each event element, in order.
  std::vector<std::string> Genres() const {
    std::vector<std::string> genres;
    for (const TNoeudXml& fils : FRacine.Fils())
      if (fils.Nom() == "Absence") genres.push_back(fils.Attribut("G"));
    return genres;
  }
  // "name=value" of each child of "Autorisations".
  std::vector<std::string> Autorisations() const {
    std::vector<std::string> valeurs;
    for (const TNoeudXml& fils : FRacine.Fils())
      if (fils.Nom() == "Autorisations")
        for (const TNoeudXml& valeur : fils.Fils())
          valeurs.push_back(valeur.Nom() + "=" + valeur.Texte());
    return valeurs;
  }
  std::string Texte() const { return FDocument.EnTexte(); }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TXmlDonnee FXmlDonnee{*FBase};
  THorlogeWebEssai FHorloge;
  TPersonnesWebEssai FPersonnes{*FBase};
  TGestionnaireInvocateursMultiples FEvenements;
  TUtilitaireHttpDialogueServeurMrv FDialogue{
      *FBase,           FXmlDonnee, &FEvenements, TRef<IBlackListServeurHttp>(),
      [] { return 0; }, {},         FHorloge};
  TRef<TListeUtilitaires> FUtilitaires =
      Creer<TListeUtilitaires>(*FBase, FXmlDonnee,
                               TDependancesListeUtilitaires{.Dialogue = FDialogue,
                                                            .GestionnaireEvenements = &FEvenements,
                                                            .ChiffrerAttributPage = false,
                                                            .ClePage = "0123456789ABCDEF",
                                                            .Horloge = FHorloge});
  TRef<TParametresHttpSessionMrv> FSession;
  boost::json::object FReponse;
  TDocumentXml FDocument;
  TNoeudXml FRacine;
  uint32_t FEleve = 0, FMalade = 0, FInconnu = 0, FTransport = 0, FRetardInconnu = 0;
};

struct TCasPublication {
  std::vector<std::string> Options;
  TypeGenreEspace Espace;
  std::vector<std::string> Autorisations;
  std::vector<std::string> Genres;
};
void PrintTo(const TCasPublication& ACas, std::ostream* AFlux) {
  *AFlux << testing::PrintToString(ACas.Options) << " espace " << static_cast<int>(ACas.Espace);
}

class PublicationVieScolaireWebTest : public EvenementsVieScolaireWebTest,
                                      public ::testing::WithParamInterface<TCasPublication> {};

// One event of each kind on Tuesday 2 September; the options and the space decide which are
// written, in a fixed order.
TEST_P(PublicationVieScolaireWebTest, ThePublishedKindsAndTheSpaceDecideWhatIsWritten) {
  const TCasPublication& c = GetParam();
  for (const std::string& option : c.Options) Option(option);
  Absence(22, 23, FMalade);
  Retard(24, FTransport);
  Punition(GP_Retenues, EncoderDate(2025, 9, 2));
  Punition(GP_ExclusionCours, EncoderDate(2025, 9, 2));
  Observation(EncoderDate(2025, 9, 2) + 0.5);
  Ecrire(c.Espace);
  EXPECT_EQ(Autorisations(), c.Autorisations) << Texte();
  EXPECT_EQ(Genres(), c.Genres) << Texte();
}

INSTANTIATE_TEST_SUITE_P(
    Options, PublicationVieScolaireWebTest,
    ::testing::Values(
        TCasPublication{{}, Espace_Parent, {"AbsenceInternat=false", "Observation=false"}, {}},
        TCasPublication{{"PublierAbsences", "AutoriserSaisieParentAbsence"},
                        Espace_Parent,
                        {"Absence=true", "SaisieMotifAbsence=true", "AbsenceInternat=false",
                         "Observation=false"},
                        {"13"}},
        // Only parents give a motive.
        TCasPublication{{"PublierAbsences", "AutoriserSaisieParentAbsence"},
                        Espace_Eleve,
                        {"Absence=true", "SaisieMotifAbsence=false", "AbsenceInternat=false",
                         "Observation=false"},
                        {"13"}},
        TCasPublication{{"PublierRetards"},
                        Espace_Parent,
                        {"Retard=true", "SaisieMotifRetard=false", "AbsenceInternat=false",
                         "Observation=false"},
                        {"14"}},
        // The exclusion from a lesson has an option of its own and comes after the others.
        TCasPublication{
            {"PublierExclusions", "PublierPunitions"},
            Espace_Eleve,
            {"Punition=true", "Exclusion=true", "AbsenceInternat=false", "Observation=false"},
            {"41", "41"}},
        TCasPublication{{"PublierExclusions"},
                        Espace_Eleve,
                        {"Exclusion=true", "AbsenceInternat=false", "Observation=false"},
                        {"41"}},
        // Observations are the parents' only.
        TCasPublication{{"PublierObservations"},
                        Espace_Eleve,
                        {"AbsenceInternat=false", "Observation=false"},
                        {}},
        TCasPublication{{"PublierObservations", "PublierAbsences"},
                        Espace_Parent,
                        {"Absence=true", "SaisieMotifAbsence=false", "AbsenceInternat=false",
                         "Observation=true"},
                        {"13", "46"}}));

TEST_F(EvenementsVieScolaireWebTest, ThePeriodRunsToTheEndOfItsLastDay) {
  Option("PublierAbsences");
  Absence(0, 1, FMalade);    // Monday 1 September 8:00, the first day.
  Absence(38, 39, FMalade);  // Tuesday 2 September 17:00, the last day's end.
  Absence(40, 41, FMalade);  // Wednesday 3 September, after the period.
  Ecrire(Espace_Eleve, false, EncoderDate(2025, 9, 1), EncoderDate(2025, 9, 2));
  EXPECT_EQ(Genres(), (std::vector<std::string>{"13", "13"})) << Texte();
  FRacine = FDocument.Noeud().CreerElement("VieScolaire");
  FDocument.SetElementDocument(FRacine);
  Ecrire(Espace_Eleve, false, EncoderDate(2025, 9, 2), EncoderDate(2025, 9, 2));
  EXPECT_EQ(Genres(), (std::vector<std::string>{"13"})) << Texte();
}

// Waiting for a justification: unsettled, the motive still the one not yet known.
TEST_F(EvenementsVieScolaireWebTest, OnlyTheEventsStillWaitingForAMotiveAreToJustify) {
  Option("PublierAbsences");
  Option("PublierRetards");
  const uint32_t aJustifier = Absence(22, 23, FInconnu);
  Absence(24, 25, FInconnu, true);
  Absence(26, 27, FMalade);
  const uint32_t retardAJustifier = Retard(28, FRetardInconnu);
  Retard(29, FRetardInconnu, true);
  Retard(30, FTransport);
  Ecrire(Espace_Parent, true);
  std::vector<std::string> idents;
  for (const TNoeudXml& fils : FRacine.Fils())
    if (fils.Nom() == "Absence") idents.push_back(fils.Attribut("G") + ":" + fils.Attribut("N"));
  EXPECT_EQ(
      idents,
      (std::vector<std::string>{
          "13:" + std::to_string(TableDeBase<TXiAbsenceEleve>(*FBase).IdentDeNumero(aJustifier)),
          "14:" + std::to_string(TableDeBase<TXiRetard>(*FBase).IdentDeNumero(retardAJustifier))}))
      << Texte();
  // Without the mode, all six.
  FRacine = FDocument.Noeud().CreerElement("VieScolaire");
  FDocument.SetElementDocument(FRacine);
  Ecrire(Espace_Parent, false);
  EXPECT_EQ(Genres().size(), 6u) << Texte();
}

// The parents' motive waits for the school, or was turned down.
TEST_F(EvenementsVieScolaireWebTest, ParentsSeeWhatBecameOfTheirMotive) {
  Option("PublierAbsences");
  Absence(22, 23, FInconnu, false, FMalade);
  const uint32_t autre = TableDeBase<TXiMotifAbsenceEleve>(*FBase).Creer([] {
    TypeMotifAbsenceEleve motif;
    motif.Libelle = "Convenance";
    return motif;
  }());
  Absence(26, 27, autre, true, FMalade);
  Ecrire(Espace_Parent);
  std::vector<std::string> messages;
  for (const TNoeudXml& fils : FRacine.Fils())
    if (fils.Nom() == "Absence")
      for (const TNoeudXml& valeur : fils.Fils())
        if (valeur.Nom() == "Message") messages.push_back(valeur.Texte());
  EXPECT_EQ(messages,
            (std::vector<std::string>{
                "En attente d'acceptation par la vie scolaire",
                "La raison donnée par les parents n'a pas été retenue par la vie scolaire"}))
      << Texte();
  // The count of half-days, in hundredths, is written only once worked out.
  EXPECT_EQ(Texte().find("NbrJours"), std::string::npos) << Texte();
  // The pupil's own space shows neither.
  FRacine = FDocument.Noeud().CreerElement("VieScolaire");
  FDocument.SetElementDocument(FRacine);
  Ecrire(Espace_Eleve);
  EXPECT_EQ(Texte().find("Message"), std::string::npos) << Texte();
}

TEST_F(EvenementsVieScolaireWebTest, AnAbsenceCountsItsHalfDaysFromHundredths) {
  Option("PublierAbsences");
  const uint32_t absence = Absence(22, 23, FMalade);
  auto& absences = TableDeBase<TXiAbsenceEleve>(*FBase);
  TypeAbsenceEleve donnees = absences.Donnees(absence);
  donnees.DemiJourneesBulletin = 150;
  absences.Modifier(absence, donnees);
  Ecrire(Espace_Eleve);
  EXPECT_NE(Texte().find(">1.5</NbrJours>"), std::string::npos) << Texte();
}

TEST_F(EvenementsVieScolaireWebTest, EveryEventLinksToThePupilsSchoolLifeTabOnItsKind) {
  Option("PublierAbsences");
  Option("PublierExclusions");
  Absence(22, 23, FMalade);
  Punition(GP_ExclusionCours, EncoderDate(2025, 9, 2));
  Ecrire(Espace_Eleve);
  std::vector<int64_t> genres;
  for (const TNoeudXml& fils : FRacine.Fils()) {
    if (fils.Nom() != "Absence") continue;
    ASSERT_TRUE(fils.AttributPresent("page")) << Texte();
    const boost::json::object page = boost::json::parse(fils.Attribut("page")).as_object();
    EXPECT_EQ(page.at("Onglet"), 19);
    EXPECT_EQ(page.at("Affichage"), 1);
    EXPECT_TRUE(page.contains("Membre"));
    genres.push_back(page.at("Absence").as_int64());
  }
  EXPECT_EQ(genres, (std::vector<int64_t>{13, 15}));
}

}  // namespace
}  // namespace calvane
