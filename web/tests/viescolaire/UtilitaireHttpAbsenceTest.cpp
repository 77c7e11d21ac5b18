/*
 * Checks the XML that the school-life writers produce for a pupil: absences, latenesses,
 * exclusions, punishments and infirmary visits, then the roll-call columns and the day's detail
 * that combine them. A first fixture builds a year grid and an empty Eleve element; a second one
 * adds a pupil, a teacher, reasons and kinds of punishment. A test stores its rows in the base,
 * calls a writer with the element to fill, and compares the resulting text or the child nodes.
 * Writers append to that element, so a test that runs several cases on it empties it in between.
 * Numbers are those of the base, whereas the N attributes written carry the identifiers that Ident
 * computes.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "foundation/formatage/DateHeure.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RegimeEleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/WebEssai.h"
#include "web/utilitaires/UtilitaireDivers.h"
#include "web/viescolaire/AffichageListeAppelProf.h"
#include "web/viescolaire/UtilitaireHttpAbsence.h"

namespace calvane {
namespace {

// A year from Monday 1 September 2025, twenty half-hour places a day from 8:00.
class UtilitaireHttpAbsenceTest : public ::testing::Test {
 protected:
  // Fills the base in full before any test asks a writer for something: the grid, the hour labels,
  // the year, and one subject for punishments. It ends with the empty Eleve element that the tests
  // hand to the writers.
  UtilitaireHttpAbsenceTest() {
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
        // Minutes since midnight divided by 1440. Place 2 starts at 480 + 60 = 540 minutes, 9:00,
        // and ends at 570, which is also the start of place 3: the slots follow one another
        // without a gap.
        libelle.Horaire =
            (8 * 60 + place * 30 + (position == TypePositionPlage::H_Fin ? 30 : 0)) / 1440.0;
        libelle.StrHoraire = TXiLibelleHoraire::StrHoraireDeHeure(libelle.Horaire);
        horaires.Creer(libelle);
      }
    ParametresDeBase<TParametresAnnee>(*FBase).InitialiserDepuisDates(
        EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3), true);
    auto& objets = TableDeBase<TXiObjetDossier>(*FBase);
    TypeObjetDossier objet = objets.NouvelArticle();
    objet.Libelle = "Bavardage";
    FObjet = objets.Creer(objet);
    // The element is made the document's root, because Reponse reads the whole document and not
    // this node.
    FRacine = FDocument.Noeud().CreerElement("Eleve");
    FDocument.SetElementDocument(FRacine);
  }

  // Stores a published exclusion from a lesson and returns its number. APlace counts from the
  // start of the year and ADuree is in places. No pupil is set, so a test that looks events up by
  // pupil must add him afterwards.
  uint32_t Punition(uint32_t APlace, uint32_t ADuree, const char* ACommentaire) {
    auto& natures = TableDeBase<TXiNaturePunition>(*FBase);
    // The nature is created at the first call and its number kept, so several exclusions in one
    // test share it; 0 means not created yet.
    if (FExclusion == 0) {
      TypeNaturePunition nature = natures.NouvelArticle();
      nature.Libelle = "Exclusion de cours";
      nature.OrigineCreation = OCNP_Pre_ExclusionCours;
      nature.GenrePunition = GP_ExclusionCours;
      FExclusion = natures.Creer(nature);
    }
    auto& punitions = TableDeBase<TXiPunition>(*FBase);
    TypePunition punition = punitions.NouvelArticle();
    punition.NumeroNaturePunition = FExclusion;
    punition.PlaceDemandee = APlace;
    punition.DureePunition = ADuree;
    punition.NumeroObjetDossier = FObjet;
    punition.CommentaireDemande = ACommentaire;
    punition.PublicationWeb = true;
    return punitions.Creer(punition);
  }
  // Cuts the text from the first Eleve tag to the last character that is not a line feed, so that
  // what the document writes before its root does not enter the comparisons.
  std::string Reponse() const {
    const std::string texte = FDocument.EnTexte();
    const size_t debut = texte.find("<Eleve");
    const size_t fin = texte.find_last_not_of('\n');
    return texte.substr(debut, fin + 1 - debut);
  }
  // Gives the value expected in an N attribute for a row of table X. Comparing with the plain
  // number would be wrong wherever a table's identifiers differ from its numbers.
  template <class X>
  std::string Ident(uint32_t ANumero) const {
    return std::to_string(TableDeBase<X>(*FBase).IdentDeNumero(ANumero));
  }

  // A call of the space by user 12.
  std::unique_ptr<TParametresHttpConsultation> Appel(TypeGenreEspace AEspace) {
    // The session is kept in the fixture because the consultation is built from a reference to it.
    // A new call replaces FSession, so a test finishes with one consultation before it asks for
    // the next.
    FSession = Creer<TParametresHttpSessionMrv>(1001, AEspace, nullptr,
                                                TypeEtatModeExclusifHttp::emeh_Normal, "", "",
                                                TRef<ICryptageXml>(), nullptr, FHorloge);
    FSession->FNumeroUtilisateur = 12;
    return std::make_unique<TParametresHttpConsultation>(*FSession, "PageAppel",
                                                         boost::json::object{}, nullptr, FReponse,
                                                         nullptr, nullptr, FHorloge);
  }

  // The order of these members matters: the XML helper, the utilities and the writer under test
  // are each built from references to the ones declared above them, and are destroyed in the
  // reverse order.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  THorlogeWebEssai FHorloge;
  TXmlDonnee FXmlDonnee{*FBase};
  TRef<TUtilitaireDivers> FDivers = Creer<TUtilitaireDivers>(*FBase, FXmlDonnee);
  TRef<TUtilitaireHttpAbsence> FAbsences =
      Creer<TUtilitaireHttpAbsence>(*FBase, *FDivers, FXmlDonnee, FHorloge);
  TRef<TParametresHttpSessionMrv> FSession;
  boost::json::object FReponse;
  TDocumentXml FDocument;
  TNoeudXml FRacine;
  uint32_t FObjet = 0;
  // The nature shared by the exclusions of a test, created on demand by Punition.
  uint32_t FExclusion = 0;
};

TEST_F(UtilitaireHttpAbsenceTest, ExclusionCoversItsRequestedPlaces) {
  // Tuesday, places 22 and 23: 9:00 to 10:00.
  const uint32_t punition = Punition(22, 2, "Sorti du cours");
  ASSERT_TRUE(FAbsences->AjouterExclusion(FRacine, punition));
  // The last place is the first plus the duration minus one, 22 + 2 - 1 = 23, while DateFin is the
  // end of that place, 10:00. Comparing the full text also fixes the order of the children.
  EXPECT_EQ(Reponse(), "<Eleve><Absence G=\"15\" N=\"" + Ident<TXiPunition>(punition) +
                           "\">"
                           "<PlaceDebut T=\"1\">22</PlaceDebut><PlaceFin T=\"1\">23</PlaceFin>"
                           "<Motif N=\"" +
                           Ident<TXiObjetDossier>(FObjet) +
                           "\" L=\"Bavardage\"/>"
                           "<Commentaire T=\"3\">Sorti du cours</Commentaire>"
                           "<EstPubliee T=\"2\">true</EstPubliee>"
                           "<DateDebut T=\"7\">02/09/2025 09:00:00</DateDebut>"
                           "<DateFin T=\"7\">02/09/2025 10:00:00</DateFin>"
                           "</Absence></Eleve>");
}

TEST_F(UtilitaireHttpAbsenceTest, ExclusionWithoutDurationStaysOnItsPlace) {
  // No circumstance nor comment: neither child.
  const uint32_t punition = Punition(2, 0, "");
  FAbsences->AjouterExclusion(FRacine, punition);
  const std::string reponse = Reponse();
  // A duration of 0 counts as one place: the last place equals the first, and the hours run over
  // the half hour of place 2, from 9:00 to 9:30 on the Monday.
  EXPECT_NE(reponse.find("<PlaceDebut T=\"1\">2</PlaceDebut><PlaceFin T=\"1\">2</PlaceFin>"),
            std::string::npos)
      << reponse;
  EXPECT_NE(reponse.find("<DateDebut T=\"7\">01/09/2025 09:00:00</DateDebut>"
                         "<DateFin T=\"7\">01/09/2025 09:30:00</DateFin>"),
            std::string::npos)
      << reponse;
  EXPECT_EQ(reponse.find("Commentaire"), std::string::npos);
  EXPECT_EQ(reponse.find("Circonstance"), std::string::npos);
}

TEST_F(UtilitaireHttpAbsenceTest, MissingPunishmentWritesNothing) {
  // Neither 0 nor a number that no row has may raise an error. Both give back an empty node, and
  // the pupil's element stays without children.
  EXPECT_FALSE(FAbsences->AjouterExclusion(FRacine, 0));
  EXPECT_FALSE(FAbsences->AjouterExclusion(FRacine, 404));
  EXPECT_EQ(Reponse(), "<Eleve/>");
}

TEST_F(UtilitaireHttpAbsenceTest, EachColumnMarksItsOwnEventElement) {
  // Two event elements under one pupil: locking the second leaves the first editable.
  const TNoeudXml exclusion = FAbsences->AjouterExclusion(FRacine, Punition(22, 1, ""));
  const TNoeudXml autre = FAbsences->AjouterExclusion(FRacine, Punition(24, 1, ""));
  // Marking with false writes no attribute at all, rather than A with 0. The readers of the mark
  // can therefore test its mere presence.
  TUtilitaireHttpAbsence::MarquerVerrou(exclusion, false);
  TUtilitaireHttpAbsence::MarquerVerrou(autre, true);
  EXPECT_FALSE(exclusion.AttributPresent("A"));
  EXPECT_EQ(autre.Attribut("A"), "1");
}

// Pupils with absences, lateness and punishments, and a teacher taking the roll call.
class EvenementsVieScolaireTest : public UtilitaireHttpAbsenceTest {
 protected:
  // The same reason and nature variables are stored twice with changed fields, which is why the
  // origin is set only after "Malade" has been created. "Inconnu" is recognised by that origin, as
  // the reason not known yet, and not by its label.
  EvenementsVieScolaireTest() {
    FEleve = FPersonnes.Eleve("ARNAUD");
    FProfesseur = FPersonnes.Professeur("MARTIN");
    auto& motifs = TableDeBase<TXiMotifAbsenceEleve>(*FBase);
    TypeMotifAbsenceEleve motif = motifs.NouvelArticle();
    motif.Libelle = "Malade";
    FMalade = motifs.Creer(motif);
    motif.Libelle = "Inconnu";
    motif.OrigineCreation = OCMAE_Expl_MotifNonEncoreConnu;
    FInconnu = motifs.Creer(motif);
    auto& natures = TableDeBase<TXiNaturePunition>(*FBase);
    TypeNaturePunition nature = natures.NouvelArticle();
    nature.Libelle = "Retenue";
    nature.GenrePunition = GP_Retenues;
    FRetenue = natures.Creer(nature);
    nature.Libelle = "Devoir supplémentaire";
    nature.GenrePunition = GP_Devoir;
    FDevoir = natures.Creer(nature);
  }

  // Stores an absence of FEleve between two places of the year, both included. Passing
  // KPlaceAbsenceOuverte as the last place leaves it open, and the professor is the one the roll
  // call treats as its author.
  uint32_t Absence(uint32_t APlaceDebut, uint32_t APlaceFin, uint32_t AMotif,
                   uint32_t AProfesseur) {
    auto& absences = TableDeBase<TXiAbsenceEleve>(*FBase);
    TypeAbsenceEleve absence = absences.NouvelArticle();
    absence.NumeroEleve = FEleve;
    absence.PlaceDebut = APlaceDebut;
    absence.PlaceFin = APlaceFin;
    absence.NumeroMotif = AMotif;
    absence.NumeroMotifParent = AMotif;
    absence.NumeroProfesseur = AProfesseur;
    return absences.Creer(absence);
  }
  // Stores a punishment asked for by FProfesseur on Tuesday 2 September at place 22, then a single
  // session for it. The punishment comes first because the session refers to its number; that
  // number is returned, and the session has to be searched for when a test needs it.
  uint32_t PunitionDeNature(uint32_t ANature, TDateTime AExecution, uint32_t APlaceExecution) {
    auto& punitions = TableDeBase<TXiPunition>(*FBase);
    TypePunition punition = punitions.NouvelArticle();
    punition.NumeroEleve = FEleve;
    punition.NumeroNaturePunition = ANature;
    punition.DateDemande = EncoderDate(2025, 9, 2);
    punition.PlaceDemandee = 22;
    punition.DureePunition = 2;
    punition.NumeroProfesseurDemandeur = FProfesseur;
    const uint32_t numero = punitions.Creer(punition);
    auto& seances = TableDeBase<TXiProgrammationPunition>(*FBase);
    TypeProgrammationPunition seance = seances.NouvelArticle();
    seance.NumeroPunition = numero;
    seance.DateExecution = AExecution;
    seance.PlaceExecution = APlaceExecution;
    seances.Creer(seance);
    return numero;
  }
  // Gives the names of the children in their order, repeats included, which lets a test fix the
  // shape of an element without its values.
  std::vector<std::string> Enfants(const TNoeudXml& ANoeud) const {
    std::vector<std::string> noms;
    for (const TNoeudXml& fils : ANoeud.Fils()) noms.push_back(fils.Nom());
    return noms;
  }

  // FBase belongs to the parent fixture and is therefore ready when this helper takes its
  // reference.
  TPersonnesWebEssai FPersonnes{*FBase};
  uint32_t FEleve = 0, FProfesseur = 0, FMalade = 0, FInconnu = 0, FRetenue = 0, FDevoir = 0;
};

TEST_F(EvenementsVieScolaireTest, AbsenceElementWithItsMotiveAndPlaces) {
  const uint32_t absence = Absence(22, 23, FMalade, FProfesseur);
  auto appel = Appel(Espace_Professeur);
  // The third argument asks for the detail of the absence. With false the element ends at the
  // reason and holds no NbrJours.
  ASSERT_TRUE(FAbsences->AjouterAbsence(*appel, FRacine, false, absence));
  // The plain absence carries its pupil, its author and its reason by identifier and label. Places
  // 22 and 23 are the half hours of Tuesday from 9:00 to 10:00.
  EXPECT_EQ(Reponse(), "<Eleve><Absence G=\"13\" N=\"" + Ident<TXiAbsenceEleve>(absence) +
                           "\"><Eleve N=\"" + Ident<TXiEleve>(FEleve) +
                           "\" L=\"ARNAUD\"/><justifie T=\"2\">false</justifie>"
                           "<Professeur N=\"" +
                           Ident<TXiProfesseur>(FProfesseur) +
                           "\" L=\"MARTIN\"/><PlaceDebut T=\"1\">22</PlaceDebut>"
                           "<PlaceFin T=\"1\">23</PlaceFin><Ouverte T=\"2\">false</Ouverte>"
                           "<Reglee T=\"2\">false</Reglee>"
                           "<DateDebut T=\"7\">02/09/2025 09:00:00</DateDebut>"
                           "<DateFin T=\"7\">02/09/2025 10:00:00</DateFin><Motif N=\"" +
                           Ident<TXiMotifAbsenceEleve>(FMalade) +
                           "\" L=\"Malade\"/></Absence></Eleve>");
}

TEST_F(EvenementsVieScolaireTest, OpenAbsenceEndsNowAndTheUnknownMotiveIsNotWritten) {
  // The clock is moved forward before the absence is written, so that now falls after its first
  // place; ASSERT_GT below guards that assumption.
  FHorloge.Avancer(3600 * 4);
  const uint32_t absence =
      Absence(22, TUtilitaireHttpAbsence::KPlaceAbsenceOuverte, FInconnu, FProfesseur);
  auto appel = Appel(Espace_Professeur);
  const TNoeudXml element = FAbsences->AjouterAbsence(*appel, FRacine, true, absence);
  ASSERT_TRUE(element);
  // The expected end is computed from the same clock by the place queries, not copied from a
  // constant, so the test does not depend on the hour the clock starts at.
  TRequetesPlaces places(TableDeBase<TXiJourFerie>(*FBase), TableDeBase<TXiLibelleHoraire>(*FBase),
                         ParametresDeBase<TParametresGrille>(*FBase),
                         ParametresDeBase<TParametresAnnee>(*FBase));
  const uint32_t maintenant = places.PlaceDeDateHeure(FHorloge.Maintenant());
  ASSERT_GT(maintenant, 22u);
  EXPECT_EQ(TXmlNoeudsReponse::Fils(element, "Ouverte").Texte(), "true");
  EXPECT_EQ(TXmlNoeudsReponse::Fils(element, "PlaceFin").Texte(), std::to_string(maintenant));
  // The unknown reason leaves no Motif element, not an empty one. The detail was asked for this
  // time, so NbrJours is present.
  EXPECT_FALSE(TXmlNoeudsReponse::Fils(element, "Motif"));
  EXPECT_EQ(TXmlNoeudsReponse::Fils(element, "NbrJours").Texte(), "0");
}

TEST_F(EvenementsVieScolaireTest, StaffMemberWhoCannotSeeTheClassGetsNothing) {
  const uint32_t absence = Absence(22, 23, FMalade, FProfesseur);
  auto& retards = TableDeBase<TXiRetard>(*FBase);
  TypeRetard retard = retards.NouvelArticle();
  retard.NumeroEleve = FEleve;
  retard.Place = 22;
  const uint32_t numeroRetard = retards.Creer(retard);
  // Both calls are made by user 12 and differ by their space alone. In the staff space that user
  // cannot see the pupil's class, so neither writer adds a node, and the check for an empty
  // element has to come before the teacher's call fills it.
  auto personnel = Appel(Espace_Etablissement);
  EXPECT_FALSE(FAbsences->AjouterAbsence(*personnel, FRacine, false, absence));
  EXPECT_FALSE(FAbsences->AjouterRetard(*personnel, FRacine, numeroRetard));
  EXPECT_EQ(Reponse(), "<Eleve/>");
  auto professeur = Appel(Espace_Professeur);
  EXPECT_TRUE(FAbsences->AjouterRetard(*professeur, FRacine, numeroRetard));
}

TEST_F(EvenementsVieScolaireTest, HomeworkPunishmentHasNeitherDurationNorExecutionPlace) {
  struct Cas {
    const char* Nom;
    uint32_t Nature;
    std::vector<std::string> Enfants;
  };
  // Both punishments are stored with a duration of 2 and an execution place, so what the homework
  // lacks, Duree, DureeModifiable and PlaceExecution, is left out because of its nature and not
  // for want of data.
  const Cas cas[] = {
      {"detention",
       FRetenue,
       {"EstPubliee", "DateDemande", "EstUneExclusion", "PlaceDemande", "Nature", "Demandeur",
        "Duree", "DureeModifiable", "DateProgrammation", "PlaceExecution", "PresentDansDossier"}},
      {"homework",
       FDevoir,
       {"EstPubliee", "DateDemande", "EstUneExclusion", "PlaceDemande", "Nature", "Demandeur",
        "DateProgrammation", "PresentDansDossier"}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const TNoeudXml element = FAbsences->AjouterPunition(
        FRacine, PunitionDeNature(c.Nature, EncoderDate(2025, 9, 10), 40));
    ASSERT_TRUE(element);
    EXPECT_EQ(Enfants(element), c.Enfants);
  }
}

// A session stores the slot of the day plus one, 0 for none; the roll call gives the slot.
TEST_F(EvenementsVieScolaireTest, ADetentionGivesTheSlotOfItsSession) {
  // A stored 1 is the first slot, written as "0", and 5 is written as "4". A stored 0 means that
  // no slot was chosen and must give no element, otherwise it would be confused with the first
  // slot.
  const struct {
    uint32_t Stockee;
    const char* Attendue;
  } cas[] = {{1, "0"}, {5, "4"}, {0, nullptr}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Stockee);
    const TNoeudXml element = FAbsences->AjouterPunition(
        FRacine, PunitionDeNature(FRetenue, EncoderDate(2025, 9, 10), c.Stockee));
    ASSERT_TRUE(element);
    const TNoeudXml place = element.SelectionnerNoeud("PlaceExecution");
    // Presence is compared before the text: the node is empty when the element was not written,
    // and its text is read only when both sides agree that there is one.
    EXPECT_EQ(static_cast<bool>(place), c.Attendue != nullptr);
    if (place && c.Attendue) EXPECT_EQ(place.Texte(), c.Attendue);
  }
}

TEST_F(EvenementsVieScolaireTest, RollCallColumnsLockTheirOwnEventsAndConvocationsComeInOrder) {
  // The teacher's own absence stays editable; the school-life office's lateness is locked.
  const uint32_t absence = Absence(22, 23, FMalade, FProfesseur);
  // This lateness is stored without a professor, so the teacher taking the roll call is not its
  // author.
  auto& retards = TableDeBase<TXiRetard>(*FBase);
  TypeRetard retard = retards.NouvelArticle();
  retard.NumeroEleve = FEleve;
  retard.Place = 22;
  const uint32_t numeroRetard = retards.Creer(retard);
  TAffichageListeAppelProf table(*FBase);
  TypeContexteListeAppel contexte;
  contexte.NumeroAuteur = FProfesseur;
  contexte.NumeroProfesseur = FProfesseur;
  // Every column is set to editable. The lock found below on the lateness can then come only from
  // who entered the event, not from the mode of its column.
  contexte.ModesColonnes.fill(KModeColonneEditable);
  table.SetContexte(contexte);
  TypeAffLigneEleveAppel ligne;
  ligne.NumeroEleve = FEleve;
  ligne.Absence = absence;
  // The count becomes the Nombre of column 13. The lateness has no count here, and its column is
  // still listed, but empty.
  ligne.NbAbsencesPeriodeMatiere = 2;
  ligne.Retard = numeroRetard;
  ligne.EstConvoque.Inclure(cvsAuto);
  ligne.EstConvoque.Inclure(cvsPersonnel);
  auto appel = Appel(Espace_Professeur);
  FAbsences->AjouterColonnesAppel(*appel, FRacine, ligne, table);
  // The order is part of the contract: the convocations come before the list of columns, and the
  // event elements close the sequence.
  EXPECT_EQ(Enfants(FRacine),
            (std::vector<std::string>{"EstDispense", "EstExclu", "Convocation", "Convocation",
                                      "ListeColonnes", "Absence", "Absence"}));
  const std::vector<TNoeudXml> convocations = FRacine.SelectionnerNoeuds("Convocation");
  EXPECT_EQ(convocations[0].Attribut("G"), "0");
  EXPECT_EQ(convocations[1].Attribut("G"), "1");
  // Absences and latenesses share the element name Absence, so the G attribute is what tells them
  // apart.
  const TNoeudXml elementAbsence = FRacine.SelectionnerNoeud("Absence[@G='13']");
  const TNoeudXml elementRetard = FRacine.SelectionnerNoeud("Absence[@G='14']");
  ASSERT_TRUE(elementAbsence);
  ASSERT_TRUE(elementRetard);
  EXPECT_FALSE(elementAbsence.AttributPresent("A"));
  EXPECT_EQ(elementRetard.Attribut("A"), "1");
  const std::string reponse = Reponse();
  EXPECT_NE(reponse.find("<ListeColonnes><Colonne G=\"13\"><Nombre T=\"20\">2</Nombre></Colonne>"
                         "<Colonne G=\"14\"/></ListeColonnes>"),
            std::string::npos)
      << reponse;
}

// A convocation on the roll call reads as it does everywhere else: the staff member's meeting
// with its day and hour, and the reminder of an absence still to be settled.
TEST_F(EvenementsVieScolaireTest, RollCallConvocationsAreToldByTheirFormatter) {
  auto& convocations = TableDeBase<TXiConvocationVieScolaire>(*FBase);
  TypeConvocationVieScolaire rendezVous = convocations.NouvelArticle();
  rendezVous.NumeroEleve = FEleve;
  rendezVous.DTConvocation = EncoderDateHeure(2025, 9, 15, 14, 30);
  rendezVous.Commentaire = "Apporter le carnet";
  const uint32_t numero = convocations.Creer(rendezVous);
  TAffichageListeAppelProf table(*FBase);
  TypeContexteListeAppel contexte;
  contexte.NumeroAuteur = FProfesseur;
  contexte.NumeroProfesseur = FProfesseur;
  table.SetContexte(contexte);
  TypeAffLigneEleveAppel ligne;
  ligne.NumeroEleve = FEleve;
  // The line names the stored meeting as well as raising the two flags: the day and hour of the
  // first label can only come from that row.
  ligne.ConvocationVS = numero;
  ligne.EstConvoque.Inclure(cvsPersonnel);
  ligne.EstConvoque.Inclure(cvsAuto);
  auto appel = Appel(Espace_Professeur);
  FAbsences->AjouterColonnesAppel(*appel, FRacine, ligne, table);
  const std::vector<TNoeudXml> elements = FRacine.SelectionnerNoeuds("Convocation");
  ASSERT_EQ(elements.size(), 2u);
  EXPECT_EQ(elements[0].Attribut("L"), "Convocation à la vie scolaire le 15/09/2025 à 14:30");
  // No absence is stored in this test, so the reminder rests on the line's flag and is not worked
  // out again from the tables.
  EXPECT_EQ(elements[1].Attribut("L"), "Cet élève a une absence non réglée");
}

// The homework due on the roll call reads as the punishment's detail: when it was asked for and
// whether the session's work was handed in.
TEST_F(EvenementsVieScolaireTest, RollCallHomeworkDueIsToldByThePunishmentsFormatter) {
  // The homework has an execution date but no slot, and its request date, 2 September, is the one
  // the label must show rather than the due date of the 10th.
  const uint32_t devoir = PunitionDeNature(FDevoir, EncoderDate(2025, 9, 10), 0);
  auto& punitions = TableDeBase<TXiPunition>(*FBase);
  TypePunition punition = punitions.Donnees(devoir);
  // Without a requester the element must have no Demandeur child, which is checked at the end.
  punition.NumeroProfesseurDemandeur = 0;
  punitions.Modifier(devoir, punition);
  auto& seances = TableDeBase<TXiProgrammationPunition>(*FBase);
  uint32_t seance = 0;
  // PunitionDeNature returns the punishment's number and not the session's, so the session is
  // found through its link. The fatal check that follows stops the test before row 0 is read.
  for (uint32_t numero : seances)
    if (seances.Donnees(numero).NumeroPunition == devoir) seance = numero;
  ASSERT_NE(seance, 0u);
  TypeProgrammationPunition rendu = seances.Donnees(seance);
  // The state belongs to the session, not to the punishment, and gives the second line of the
  // label, "Devoir rendu: Oui".
  rendu.Etat = TE_Oui;
  seances.Modifier(seance, rendu);
  TAffichageListeAppelProf table(*FBase);
  table.SetContexte(TypeContexteListeAppel{});
  TypeAffLigneEleveAppel ligne;
  ligne.NumeroEleve = FEleve;
  // The line needs both numbers: the punishment tells when the work was asked for, and its session
  // whether it was handed in.
  ligne.DevoirARendre = devoir;
  ligne.ProgDevoirARendre = seance;
  auto appel = Appel(Espace_Professeur);
  FAbsences->AjouterColonnesAppel(*appel, FRacine, ligne, table);
  const TNoeudXml element = FRacine.SelectionnerNoeud("DevoirARendre");
  ASSERT_TRUE(element);
  // One attribute holds both pieces of information, separated by a carriage return and a line
  // feed.
  EXPECT_EQ(element.Attribut("L"), "Devoir demandé le 02/09/2025\r\nDevoir rendu: Oui");
  EXPECT_FALSE(element.SelectionnerNoeud("Demandeur"));
  EXPECT_TRUE(element.SelectionnerNoeud("Programmation"));
}

// A pupil excluded from his class is announced on the roll call by what the exclusion is and
// when it runs, not by the comment the school life office typed on it.
TEST_F(EvenementsVieScolaireTest, RollCallTellsTheExclusionByTheSanctionsFormatter) {
  auto& natures = TableDeBase<TXiNatureSanction>(*FBase);
  TypeNatureSanction nature = natures.NouvelArticle();
  nature.Libelle = "Exclusion de classe";
  nature.GenreSanction = GS_ExclusionTemporaireClasse;
  auto& sanctions = TableDeBase<TXiSanction>(*FBase);
  TypeSanction sanction = sanctions.NouvelArticle();
  sanction.NumeroEleve = FEleve;
  sanction.NumeroNatureSanction = natures.Creer(nature);
  sanction.NumeroObjetDossier = ObjetDossierWebEssai(*FBase);
  sanction.DateDebut = EncoderDate(2025, 9, 15);
  sanction.DateFin = EncoderDate(2025, 9, 16);
  // Two days, the 15th and the 16th, both included, agree with the dates above.
  sanction.NombreDeJours = 2;
  sanction.Commentaire = "Bagarre";
  TAffichageListeAppelProf table(*FBase);
  table.SetContexte(TypeContexteListeAppel{});
  TypeAffLigneEleveAppel ligne;
  ligne.NumeroEleve = FEleve;
  ligne.ExcluSanction = sanctions.Creer(sanction);
  auto appel = Appel(Espace_Professeur);
  FAbsences->AjouterColonnesAppel(*appel, FRacine, ligne, table);
  const TNoeudXml message = FRacine.SelectionnerNoeud("MessageExclu");
  ASSERT_TRUE(message);
  // The exact text rules out the comment "Bagarre". It also differs from the nature's own label,
  // "Exclusion de classe", so the wording follows from the kind of sanction. The dates are given
  // without their year.
  EXPECT_EQ(message.Texte(), "Exclusion de la classe du 15/09 au 16/09");
}

TEST_F(EvenementsVieScolaireTest, PunishmentListHoldsTheAuthorsPunishmentsOfTheDay) {
  auto& personnels = TableDeBase<TXiPersonnel>(*FBase);
  TypePersonnel personnel = personnels.NouvelArticle();
  personnel.Nom = "DURAND";
  // The pupil's account will do for a staff member's.
  personnel.NumeroAuthentifiant = TableDeBase<TXiEleve>(*FBase).Donnees(FEleve).NumeroAuthentifiant;
  personnel.NumeroAuthentifiantENT = personnel.NumeroAuthentifiant;
  const uint32_t surveillant = personnels.Creer(personnel);
  const uint32_t collegue = FPersonnes.Professeur("PETIT");
  const uint32_t autreEleve = FPersonnes.Eleve("BERNARD");
  // Stores a detention for the given pupil, date and requester. One of the two requester numbers
  // is 0, since a punishment is asked for either by a teacher or by a staff member.
  auto punition = [&](uint32_t AEleve, TDateTime ADate, uint32_t AProfesseur, uint32_t APersonnel) {
    auto& punitions = TableDeBase<TXiPunition>(*FBase);
    TypePunition article = punitions.NouvelArticle();
    article.NumeroEleve = AEleve;
    article.NumeroNaturePunition = FRetenue;
    article.DateDemande = ADate;
    article.PlaceDemandee = 22;
    article.NumeroProfesseurDemandeur = AProfesseur;
    article.NumeroPersonnelDemandeur = APersonnel;
    return punitions.Creer(article);
  };
  const TDateTime mardi = EncoderDate(2025, 9, 2);
  // 0.4 and 0.7 of a day are 9:36 and 16:48, two moments of the same Tuesday. The rows after them
  // each change one thing, the day, the teacher, the kind of requester or the pupil, and must stay
  // out of the teacher's list.
  const uint32_t matin = punition(FEleve, mardi + 0.4, FProfesseur, 0);
  const uint32_t soir = punition(FEleve, mardi + 0.7, FProfesseur, 0);
  punition(FEleve, mardi + 1, FProfesseur, 0);
  punition(FEleve, mardi, collegue, 0);
  const uint32_t parSurveillant = punition(FEleve, mardi, 0, surveillant);
  punition(autreEleve, mardi, FProfesseur, 0);

  struct Cas {
    const char* Nom;
    TypeGenreIndividuAuteur Genre;
    uint32_t Auteur;
    TDateTime Date;
    std::vector<uint32_t> Punitions;
  };
  // The first case asks at noon and still expects 9:36 and 16:48, so the day is compared without
  // its hour. The last one matters because the staff member's punishment has teacher number 0: an
  // author of 0 must not match it.
  const Cas cas[] = {
      {"teacher, any time of the day", GIA_Professeur, FProfesseur, mardi + 0.5, {matin, soir}},
      {"staff member", GIA_Personnel, surveillant, mardi, {parSurveillant}},
      {"a day without punishment", GIA_Professeur, FProfesseur, mardi - 1, {}},
      {"no author", GIA_Professeur, 0, mardi, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The writer appends to the element, so what the previous case wrote is removed first.
    for (TNoeudXml fils : FRacine.Fils()) FRacine.RetirerFils(fils);
    FAbsences->AjouterListePunitions(FRacine, FEleve, c.Date, c.Genre, c.Auteur);
    // With nothing to list, even the ListePunitions container is left out.
    if (c.Punitions.empty()) {
      EXPECT_EQ(Reponse(), "<Eleve/>");
      continue;
    }
    ASSERT_EQ(Enfants(FRacine), std::vector<std::string>{"ListePunitions"});
    std::vector<std::string> attendus, ecrits;
    for (uint32_t numero : c.Punitions) attendus.push_back(Ident<TXiPunition>(numero));
    for (const TNoeudXml& element : TXmlNoeudsReponse::Fils(FRacine, "ListePunitions").Fils()) {
      EXPECT_EQ(element.Attribut("G"), "41");
      ecrits.push_back(element.Attribut("N"));
    }
    // Comparing the two vectors checks the order as well as the content: the morning's punishment
    // comes first.
    EXPECT_EQ(ecrits, attendus);
  }
}

TEST_F(EvenementsVieScolaireTest, InfirmaryVisitWithItsCompanionAndAHiddenConfidentialComment) {
  const uint32_t camarade = FPersonnes.Eleve("BERNARD");
  auto& passages = TableDeBase<TXiPassageInfirmerie>(*FBase);
  // Stores a visit from 10:00 to 10:30 accompanied by the other pupil, on 2 September, or on the
  // 3rd when it is confidential.
  auto passage = [&](bool AConfidentiel) {
    // One visit a day.
    const TDateTime jour = EncoderDate(2025, 9, AConfidentiel ? 3 : 2);
    TypePassageInfirmerie article = passages.NouvelArticle();
    article.NumeroEleve = FEleve;
    article.HeureDepart = jour + 10.0 / 24;
    article.HeureRetour = jour + 10.5 / 24;
    article.NumeroAccompagnateur = camarade;
    article.Commentaire = "Maux de tête";
    article.CommentaireConfidentiel = AConfidentiel;
    return passages.Creer(article);
  };
  const uint32_t visite = passage(false);
  ASSERT_TRUE(FAbsences->AjouterPassageInfirmerie(FRacine, visite));
  // The visit uses the common Absence element with G 21, and gives hours without places. Its
  // comment is written in clear because it is not confidential.
  EXPECT_EQ(Reponse(), "<Eleve><Absence G=\"21\" N=\"" + Ident<TXiPassageInfirmerie>(visite) +
                           "\"><DateDebut T=\"7\">02/09/2025 10:00:00</DateDebut>"
                           "<DateFin T=\"7\">02/09/2025 10:30:00</DateFin>"
                           "<Accompagnateur N=\"" +
                           Ident<TXiEleve>(camarade) +
                           "\" L=\"BERNARD\"/><Commentaire T=\"3\">Maux de tête</Commentaire>"
                           "</Absence></Eleve>");
  const TNoeudXml confidentiel = FAbsences->AjouterPassageInfirmerie(FRacine, passage(true));
  ASSERT_TRUE(confidentiel);
  // The element is still written for a confidential visit, but a fixed sentence takes the place of
  // the typed comment, so "Maux de tête" does not reach the page.
  EXPECT_EQ(TXmlNoeudsReponse::Fils(confidentiel, "Commentaire").Texte(),
            "Réservé exclusivement à l'infirmerie");
  // No visit and an unknown number are treated alike: an empty node and no error.
  EXPECT_FALSE(FAbsences->AjouterPassageInfirmerie(FRacine, 0));
  EXPECT_FALSE(FAbsences->AjouterPassageInfirmerie(FRacine, 999));
}

TEST_F(EvenementsVieScolaireTest, RollCallInfirmaryColumnWritesTheCurrentVisitWithItsLock) {
  auto& passages = TableDeBase<TXiPassageInfirmerie>(*FBase);
  TypePassageInfirmerie article = passages.NouvelArticle();
  article.NumeroEleve = FEleve;
  article.HeureDepart = EncoderDate(2025, 9, 2) + 10.0 / 24;
  article.HeureRetour = EncoderDate(2025, 9, 2) + 10.5 / 24;
  const uint32_t visite = passages.Creer(article);
  struct Cas {
    const char* Nom;
    uint8_t Mode;
    bool Verrouille;
  };
  // The two cases differ by the mode of the infirmary column alone; a mode of 1 shows the visit
  // but locks it.
  const Cas cas[] = {{"editable", KModeColonneEditable, false}, {"read only", 1, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    for (TNoeudXml fils : FRacine.Fils()) FRacine.RetirerFils(fils);
    TAffichageListeAppelProf table(*FBase);
    TypeContexteListeAppel contexte;
    contexte.NumeroAuteur = FProfesseur;
    contexte.NumeroProfesseur = FProfesseur;
    // Only this column is set here, the other modes keeping their default value, as the line has
    // no other event to show.
    contexte.ModesColonnes[ccInfirmerie] = c.Mode;
    table.SetContexte(contexte);
    TypeAffLigneEleveAppel ligne;
    ligne.NumeroEleve = FEleve;
    // A visit of the roll call that is not yet counted still gets its column.
    ligne.PsgInfirmerie = visite;
    // The consultation is a temporary that lives until the end of this call, while its session
    // stays in FSession.
    FAbsences->AjouterColonnesAppel(*Appel(Espace_Professeur), FRacine, ligne, table);
    // The column appears because the line names a visit. Its count is left at its default, so
    // there is no Nombre inside.
    EXPECT_NE(Reponse().find("<ListeColonnes><Colonne G=\"21\"/></ListeColonnes>"),
              std::string::npos)
        << Reponse();
    const TNoeudXml element = FRacine.SelectionnerNoeud("Absence[@G='21']");
    ASSERT_TRUE(element);
    EXPECT_EQ(element.Attribut("N"), Ident<TXiPassageInfirmerie>(visite));
    // The mark is tested by its presence, as an editable event does not carry the attribute at
    // all.
    EXPECT_EQ(element.AttributPresent("A"), c.Verrouille);
  }
}

// The school-life detail of Tuesday 2 September: an absence still open since that morning, an
// older one on Monday, a lateness, an exclusion from a lesson and an infirmary visit that day.
TEST_F(EvenementsVieScolaireTest, SchoolLifeDetailOfTheDayWritesEachEventByItsWriter) {
  auto& regimes = TableDeBase<TXiRegimeEleve>(*FBase);
  TypeRegimeEleve regime = regimes.NouvelArticle();
  regime.LibelleLong = "Demi-pensionnaire";
  regime.GenreRegime = RepasDe(RepasMidi);
  auto& eleves = TableDeBase<TXiEleve>(*FBase);
  TypeEleve eleve = eleves.Donnees(FEleve);
  // The pupil is given a scheme with lunch, transport, and lunch on the first two days of the
  // week. These feed UtiliseTransport and MangeALaCantine, and the days decide between Tuesday and
  // Wednesday below.
  eleve.ScolariteActive.NumeroRegimeEleve = regimes.Creer(regime);
  eleve.AdhesionTransport = true;
  // Lunch on Monday and Tuesday only.
  eleve.RegimeHebdomadaire[0] = eleve.RegimeHebdomadaire[1] = RepasDe(RepasMidi);
  ASSERT_TRUE(eleves.Modifier(FEleve, eleve));
  // Monday's absence is not Tuesday's.
  Absence(2, 3, FMalade, FProfesseur);
  // Place 21 is Tuesday at 8:30, with twenty places a day. The absence has no end, so it is also
  // expected on the following day.
  const uint32_t ouverte =
      Absence(21, TUtilitaireHttpAbsence::KPlaceAbsenceOuverte, FMalade, FProfesseur);
  auto& retards = TableDeBase<TXiRetard>(*FBase);
  TypeRetard retard = retards.NouvelArticle();
  retard.NumeroEleve = FEleve;
  // Place 26 is Tuesday at 11:00, after the hour passed to the writer below, yet the lateness must
  // be listed.
  retard.Place = 26;
  const uint32_t numeroRetard = retards.Creer(retard);
  auto& punitions = TableDeBase<TXiPunition>(*FBase);
  const uint32_t exclusion = Punition(24, 1, "");
  TypePunition ligneExclusion = punitions.Donnees(exclusion);
  // Punition stores the exclusion without a pupil. He is added here because the detail looks up
  // the events by pupil.
  ligneExclusion.NumeroEleve = FEleve;
  ASSERT_TRUE(punitions.Modifier(exclusion, ligneExclusion));
  auto& passages = TableDeBase<TXiPassageInfirmerie>(*FBase);
  TypePassageInfirmerie passage = passages.NouvelArticle();
  passage.NumeroEleve = FEleve;
  passage.HeureDepart = EncoderDate(2025, 9, 2) + 10.0 / 24;
  passage.HeureRetour = EncoderDate(2025, 9, 2) + 10.5 / 24;
  const uint32_t numeroPassage = passages.Creer(passage);

  auto appel = Appel(Espace_Professeur);
  const TDateTime mardi = EncoderDate(2025, 9, 2);
  // The date passed is 9:36 on Tuesday. Events at 10:00 and 11:00 are still expected, so the whole
  // day counts and not what had happened by that hour.
  FAbsences->AjouterDetailVieScolaire(*appel, FRacine, FEleve, mardi + 0.4, 0, GIA_Professeur,
                                      FProfesseur, false);
  EXPECT_EQ(Enfants(FRacine), (std::vector<std::string>{
                                  "ExisteAbsenceOuverte", "UtiliseTransport", "MangeALaCantine",
                                  "DernierePlace", "Absence", "Absence", "Absence", "Absence"}));
  auto valeur = [&](const char* ANom) { return TXmlNoeudsReponse::Fils(FRacine, ANom).Texte(); };
  EXPECT_EQ(valeur("ExisteAbsenceOuverte"), "true");
  EXPECT_EQ(valeur("UtiliseTransport"), "true");
  EXPECT_EQ(valeur("MangeALaCantine"), "true");
  // The open absence has no last place of its own. The expected value comes from the same method
  // the writer relies on for an open end, which keeps the test independent of the clock.
  EXPECT_EQ(valeur("DernierePlace"), std::to_string(FAbsences->PlaceFinEffective(
                                         TableDeBase<TXiAbsenceEleve>(*FBase).Donnees(ouverte))));
  std::vector<std::string> evenements;
  for (const TNoeudXml& fils : FRacine.Fils())
    if (fils.Nom() == "Absence")
      evenements.push_back(fils.Attribut("G") + ":" + fils.Attribut("N"));
  // Events come by kind, 13, 14, 15, then 21, and not by hour: the lateness of 11:00 precedes the
  // exclusion of 10:00. Monday's absence appears nowhere.
  EXPECT_EQ(evenements,
            (std::vector<std::string>{"13:" + Ident<TXiAbsenceEleve>(ouverte),
                                      "14:" + Ident<TXiRetard>(numeroRetard),
                                      "15:" + Ident<TXiPunition>(exclusion),
                                      "21:" + Ident<TXiPassageInfirmerie>(numeroPassage)}));
  // Absences are written without their detail.
  EXPECT_FALSE(TXmlNoeudsReponse::Fils(TXmlNoeudsReponse::Fils(FRacine, "Absence"), "NbrJours"));

  // On Wednesday he does not lunch, and no event of Tuesday is his.
  TDocumentXml document;
  // A second document keeps Wednesday's elements apart from Tuesday's, which are still in FRacine.
  const TNoeudXml racine = document.Noeud().CreerElement("Eleve");
  FAbsences->AjouterDetailVieScolaire(*appel, racine, FEleve, EncoderDate(2025, 9, 3), 0,
                                      GIA_Professeur, FProfesseur, false);
  // The element is written in both cases, with false on a day without lunch, so its absence is
  // never the way to say no.
  EXPECT_EQ(TXmlNoeudsReponse::Fils(racine, "MangeALaCantine").Texte(), "false");
  std::vector<std::string> mercredi;
  for (const TNoeudXml& fils : racine.Fils())
    if (fils.Nom() == "Absence") mercredi.push_back(fils.Attribut("G"));
  // Only the absence still open reaches Wednesday.
  EXPECT_EQ(mercredi, (std::vector<std::string>{"13"}));
}

TEST_F(EvenementsVieScolaireTest, SchoolLifeDetailTellsTheExclusionsOfEachHalfDay) {
  auto& natures = TableDeBase<TXiNatureSanction>(*FBase);
  // Creates a nature of the given kind with a label that says nothing of it, so the result can
  // depend on the kind alone.
  auto nature = [&](TypeGenreSanction AGenre) {
    TypeNatureSanction ligne = natures.NouvelArticle();
    ligne.Libelle = "Nature " + std::to_string(int(AGenre));
    ligne.GenreSanction = AGenre;
    return natures.Creer(ligne);
  };
  struct Cas {
    const char* Nom;
    TypeGenreSanction Genre;
    float Jours;
    TypeDemiJournee DemiJournee;
    std::vector<std::string> Sanctions;
    bool Definitive;
  };
  // In the expected lists, "0" is the morning and "1" the afternoon. The half day is respected for
  // the exclusion from class, whereas the other exclusion of half a day still gives both halves. A
  // definitive exclusion is told by its own element instead, and the boarding one is not told at
  // all.
  const std::vector<Cas> cas = {
      {"class, afternoon", GS_ExclusionTemporaireClasse, 0.5f, ApresMidi, {"1"}, false},
      {"school, whole day", GS_ExclusionTemporaireEtablissement, 1, Matin, {"0", "1"}, false},
      {"other, half a day", GS_Autre_Exclusion, 0.5f, Matin, {"0", "1"}, false},
      {"definitive", GS_ExclusionDefinitive, 1, Matin, {}, true},
      {"boarding", GS_ExclusionInternat, 1, Matin, {}, false},
  };
  auto appel = Appel(Espace_Professeur);
  const TDateTime mardi = EncoderDate(2025, 9, 2);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Each case has its own pupil, because the sanctions stay in the base and those of earlier
    // cases would otherwise add up.
    const uint32_t eleve = FPersonnes.Eleve(c.Nom);
    TypeSanction sanction = TableDeBase<TXiSanction>(*FBase).NouvelArticle();
    sanction.NumeroEleve = eleve;
    sanction.NumeroNatureSanction = nature(c.Genre);
    sanction.NumeroObjetDossier = ObjetDossierWebEssai(*FBase);
    // Start and end are the same day, so the number of days and the starting half day are what
    // distinguish a half from a whole day.
    sanction.DateDebut = sanction.DateFin = mardi;
    sanction.NombreDeJours = c.Jours;
    sanction.DemiJourneeDebut = c.DemiJournee;
    TableDeBase<TXiSanction>(*FBase).Creer(sanction);
    TDocumentXml document;
    const TNoeudXml racine = document.Noeud().CreerElement("Eleve");
    FAbsences->AjouterDetailVieScolaire(*appel, racine, eleve, mardi, 0, GIA_Professeur,
                                        FProfesseur, false);
    std::vector<std::string> sanctions;
    for (const TNoeudXml& fils : racine.Fils())
      if (fils.Nom() == "Sanction") sanctions.push_back(fils.Attribut("G"));
    EXPECT_EQ(sanctions, c.Sanctions);
    const TNoeudXml definitive = TXmlNoeudsReponse::Fils(racine, "EstExcluDefinitivement");
    // The flag is compared for every case, so the four other exclusions are also checked not to
    // write it. Its text is read only when the element exists.
    EXPECT_EQ(bool(definitive), c.Definitive);
    if (definitive) {
      EXPECT_EQ(definitive.Texte(), "true");
    }
  }
}

}  // namespace
}  // namespace calvane
