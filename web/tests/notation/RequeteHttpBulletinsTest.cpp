// The report card, through the server's registry: its elements in order, the publication date
// for families, the periods it answers, the recalled periods, the evolution's tolerance and
// the lines a family does not see.

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/xml/DocumentXml.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationClassePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/eleves/TableMrv_ECTSEleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_Mention.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/orientation/TableMrv_Orientation.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/orientation/TableMrv_Specialite.h"
#include "schooldata/parametres/ParametresImpression.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"
#include "schooldata/valeurs/TypeEvolution.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// Martin of 3A has 10 and 14 in maths in the first term; 3A's terms use the standard report
// card, which shows the pupil's and the class's averages and the general line. Today is
// 9 December 2025.
class RequeteHttpBulletinsTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  // Prepares what the tests share before each of them: two grades, the settings of 3A's three
  // terms, all tied to the standard template, and the switches for the averages. A test then
  // changes what it needs.
  RequeteHttpBulletinsTest() {
    // With equal weights the two grades give (10 + 14) / 2 = 12, the "12,00" that many
    // expectations below rest on.
    Note(Devoir(FServiceT, {.Date = EncoderDate(2025, 10, 6), .Principale = T(kIndiceTrimestre1)}),
         FEleve3A, N(10));
    Note(Devoir(FServiceT, {.Date = EncoderDate(2025, 11, 3), .Principale = T(kIndiceTrimestre1)}),
         FEleve3A, N(14));
    // The terms' indices follow one another, so FRelations[0] is the first term's settings row and
    // FRelations[2] the third's.
    for (const int32_t terme : {0, 1, 2})
      FRelations[terme] = ReglagesClasse(F3A, T(kIndiceTrimestre1 + terme), N(1));
    for (uint32_t relation : FRelations) {
      TypeRelationPeriodeNotationClasse ligne =
          Table<TXiRelationPeriodeNotationClasse>().Donnees(relation);
      // The three terms share one template row, so a change made through Maquette shows on the
      // card of each term.
      ligne.NumeroBulletin = FBulletinStandard;
      Table<TXiRelationPeriodeNotationClasse>().Modifier(relation, ligne);
    }
    Maquette([](TypeBulletin& ABulletin) {
      ABulletin.AfficherMoyenneEleve = true;
      ABulletin.AfficherMoyenneClasse = true;
      ABulletin.AfficherMoyenneGenerale = true;
    });
  }

  // Reads the standard template, lets the caller change it and saves it. Fields the caller does
  // not touch keep their value, so the switches of successive calls in a test add up.
  template <class F>
  void Maquette(F AChanger) {
    TypeBulletin bulletin = Table<TXiBulletin>().Donnees(FBulletinStandard);
    AChanger(bulletin);
    Table<TXiBulletin>().Modifier(FBulletinStandard, bulletin);
  }
  // Sets the publication date of the first term alone; the other two terms keep theirs.
  void PublierLe(TDateTime ADate) {
    TypeRelationPeriodeNotationClasse ligne =
        Table<TXiRelationPeriodeNotationClasse>().Donnees(FRelations[0]);
    ligne.DatePublicationBulletin = ADate;
    Table<TXiRelationPeriodeNotationClasse>().Modifier(FRelations[0], ligne);
  }

  // The reply's element, null when there was no reply.
  TNoeudXml Bulletin(TypeGenreEspace AEspace, uint32_t APeriode, int AGenre = 2,
                     uint32_t AProfesseur = 0) {
    // In the teachers' space the user is AProfesseur, or FTitulaire when it is 0. In any other
    // space AProfesseur is ignored and Martin himself is the user.
    const uint32_t utilisateur =
        AEspace == Espace_Professeur ? (AProfesseur != 0 ? AProfesseur : FTitulaire) : FEleve3A;
    auto session = FRegistre.SessionWeb(AEspace, utilisateur, {O::Onglet_Bulletin});
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(O::Onglet_Bulletin);
    // The card asked for is Martin's in each call. AGenre is the kind of period, 2 for a term, and
    // has to agree with the period's number.
    donnees["xml"] = "<PageBulletins><Eleve N=\"" + std::to_string(FEleve3A) +
                     "\" G=\"4\"/><Periode N=\"" + std::to_string(APeriode) + "\" G=\"" +
                     std::to_string(AGenre) + "\"/></PageBulletins>";
    const auto appel = FRegistre.AppelWeb(*session, "PageBulletins", std::move(donnees));
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    // The whole JSON reply is kept next to the XML document because the mentions are sent outside
    // the XML, under "donnees".
    FReponse = appel.Reponse;
    const boost::json::value* xml = appel.Reponse.if_contains("xml");
    // A reply without XML gives an empty node, so a caller that goes on to read it should test it
    // first.
    if (!xml) return {};
    FDocument = TDocumentXml::Charger(std::string(xml->at("V").as_string()));
    return FDocument.ElementDocument();
  }
  // Child nodes that are not elements are skipped, so the list can be compared with the element
  // names in document order.
  static std::vector<std::string> Noms(const TNoeudXml& ANoeud) {
    std::vector<std::string> noms;
    for (const TNoeudXml& fils : ANoeud.Fils())
      if (fils.Type() == TypeNoeudXml::Element) noms.push_back(fils.Nom());
    return noms;
  }
  // Looks among the direct children of "ListeServices": a subject line is found there, while a
  // sub-service, nested in its subject's "Service", is not. The node is empty when the card has no
  // such line.
  TNoeudXml LigneDe(const TNoeudXml& AReponse, uint32_t AService) {
    return AReponse.SelectionnerNoeud("ListeServices/Service[@N='" + std::to_string(AService) +
                                      "']");
  }

  // The clock comes before the registry since members are built in declaration order and the
  // registry's initialiser uses it.
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge, true};
  TDocumentXml FDocument;
  boost::json::object FReponse;
  // The keys of 3A's settings rows, by term from 0 to 2, filled by the constructor and used by the
  // tests that move a term's dates.
  uint32_t FRelations[3] = {};
};

TEST_F(RequeteHttpBulletinsTest, TheTeachersReportCardHoldsItsElementsInOrder) {
  const TNoeudXml reponse = Bulletin(Espace_Professeur, T(kIndiceTrimestre1));
  ASSERT_TRUE(reponse);
  // The order is part of what is checked: the names are compared as a list, so an element moved,
  // added or missing makes the test fail.
  EXPECT_EQ(Noms(reponse), (std::vector<std::string>{"Editable", "Classe", "ParametresAffichage",
                                                     "ListeServices", "ListeAppreciations",
                                                     "ListePaliers", "ListeAbsences", "General"}));
  EXPECT_EQ(reponse.SelectionnerNoeud("Editable").Texte(), "true");
  const TNoeudXml maths = LigneDe(reponse, FServiceT);
  ASSERT_TRUE(maths) << FDocument.EnTexte();
  // The two "Service" elements at the end are the sub-lines of maths, algebra and geometry, nested
  // in their subject's line.
  EXPECT_EQ(Noms(maths), (std::vector<std::string>{"AvecMatiere",
                                                   "AvecSousMatiere",
                                                   "AvecAppreciationParSousService",
                                                   "AvecMoyenneSousMatiere",
                                                   "AvecLibelleEnseignantSousMatiere",
                                                   "AvecLibelleEnseignantMatiereSurMemeLigne",
                                                   "AvecLibelleSousMatiere",
                                                   "AvecMoyenneRegroupement",
                                                   "Editable",
                                                   "Cloture",
                                                   "Professeur",
                                                   "Matiere",
                                                   "Coefficient",
                                                   "MoyenneEleve",
                                                   "MoyenneClasse",
                                                   "Appreciation",
                                                   "OrdreRegroupement",
                                                   "OrdreDansRegroupement",
                                                   "Service",
                                                   "Service"}))
      << FDocument.EnTexte();
  EXPECT_EQ(maths.SelectionnerNoeud("MoyenneEleve").Texte(), "12,00");
  EXPECT_EQ(maths.SelectionnerNoeud("MoyenneEleve").Attribut("T"), "10");
  // Maths is the one subject with grades here, so the general average equals the maths average.
  EXPECT_EQ(reponse.SelectionnerNoeud("General/MoyenneEleve").Texte(), "12,00");
  // A term without period to recall: no "Periode" under the display parameters.
  EXPECT_FALSE(reponse.SelectionnerNoeud("ParametresAffichage/Periode"));
}

// With the template's credits, a line tells the service's credits for the term, the pupil's
// when recorded, and whether the user may enter them: the service's teacher, on a subject line.
TEST_F(RequeteHttpBulletinsTest, TheLinesCarryTheServicesAndThePupilsCredits) {
  // Adds the credits to the switches set by the constructor; the averages stay shown.
  Maquette([](TypeBulletin& ABulletin) { ABulletin.AfficherECTS = true; });
  auto& servicesPeriode = Table<TXiRelationPeriodeNotationService>();
  uint32_t relation = servicesPeriode.ChercherRelation(T(kIndiceTrimestre1), FServiceT);
  // The settings row is created just when the search gives 0, and its key serves twice: for the
  // service's credits and, further down, for the pupil's.
  if (relation == 0) relation = Reglages(FServiceT, T(kIndiceTrimestre1), true);
  TypeRelationPeriodeNotationService ligne = servicesPeriode.Donnees(relation);
  // Stored in thousandths, so 3500 is written "3.5" and the pupil's 2250 below "2.25".
  ligne.NombreECTS = 3500;
  servicesPeriode.Modifier(relation, ligne);
  TNoeudXml maths = LigneDe(Bulletin(Espace_Professeur, T(kIndiceTrimestre1)), FServiceT);
  ASSERT_TRUE(maths) << FDocument.EnTexte();
  EXPECT_EQ(maths.SelectionnerNoeud("nbECTSService").Texte(), "3.5") << FDocument.EnTexte();
  EXPECT_EQ(maths.SelectionnerNoeud("ECTSEditable").Texte(), "true");
  // The service has credits but none is recorded for Martin yet: the element is left out instead
  // of showing a zero.
  EXPECT_FALSE(maths.SelectionnerNoeud("ECTS"));
  Table<TXiECTSEleve>().Creer(TypeECTSEleve{0, FEleve3A, relation, 2250});
  // The card has to be asked for again, as the first reply was written before the pupil's credits
  // were recorded.
  maths = LigneDe(Bulletin(Espace_Professeur, T(kIndiceTrimestre1)), FServiceT);
  ASSERT_TRUE(maths);
  EXPECT_EQ(maths.SelectionnerNoeud("ECTS").Texte(), "2.25") << FDocument.EnTexte();
  // The second term has no credits of the service.
  maths = LigneDe(Bulletin(Espace_Professeur, T(kIndiceTrimestre1 + 1)), FServiceT);
  // Martin has no grade in the second term, so the maths line may be missing altogether; the
  // credits are looked for just when it is there.
  if (maths) {
    EXPECT_FALSE(maths.SelectionnerNoeud("nbECTSService"));
    EXPECT_FALSE(maths.SelectionnerNoeud("ECTS"));
  }
}

// Another teacher may enter a line's appraisal as a principal teacher of the pupil's class
// holding the right to modify the others' appraisals, not otherwise.
TEST_F(RequeteHttpBulletinsTest, APrincipalTeacherWithTheRightMayEditTheLines) {
  // Each call sends a new request, so it sees the links and rights written since the last one. A
  // missing line gives an empty text, which equals neither "true" nor "false".
  const auto editable = [&] {
    const TNoeudXml maths =
        LigneDe(Bulletin(Espace_Professeur, T(kIndiceTrimestre1), 2, FAutre), FServiceT);
    EXPECT_TRUE(maths) << FDocument.EnTexte();
    return maths ? maths.SelectionnerNoeud("Editable").Texte() : std::string();
  };
  // The conditions are added one at a time: neither, then principal teacher, then principal
  // teacher with the right. Just the last step turns the line editable.
  EXPECT_EQ(editable(), "false");
  Table<TXiRelationClassePP>().Creer(TypeRelationClassePP{0, F3A, FAutre});
  EXPECT_EQ(editable(), "false");
  DroitsWebDe(FAutre, [](TypeAutorisationModeEnseignant& AWeb) {
    AWeb.AutProfPrincipal.ModifAppAutresProfs = true;
  });
  EXPECT_EQ(editable(), "true");
}

// The general appraisals are entered by a principal teacher of the class who holds the right to
// enter them; neither alone is enough, and no family may.
TEST_F(RequeteHttpBulletinsTest, AGeneralAppraisalNeedsAPrincipalTeacherWithTheRight) {
  struct TCas {
    const char* Nom;
    TypeGenreEspace Espace;
    bool Principal;
    bool Droit;
    const char* Attendu;
  };
  // In the pupil's case FAutre still gets the link and the right, but Bulletin opens the session
  // as Martin, so what the teacher holds must not count.
  for (const TCas& cas :
       {TCas{"a teacher", Espace_Professeur, false, false, "false"},
        TCas{"the right alone", Espace_Professeur, false, true, "false"},
        TCas{"a principal teacher without the right", Espace_Professeur, true, false, "false"},
        TCas{"a principal teacher with the right", Espace_Professeur, true, true, "true"},
        TCas{"a pupil", Espace_Eleve, true, true, "false"}}) {
    SCOPED_TRACE(cas.Nom);
    auto& principaux = Table<TXiRelationClassePP>();
    // Clears the principal teachers the base or the preceding case left, so that cas.Principal
    // alone decides whether there is one.
    for (const uint32_t lien : principaux.RelationsDeClasse(F3A)) principaux.Supprimer(lien);
    if (cas.Principal) principaux.Creer(TypeRelationClassePP{0, F3A, FAutre});
    // Written for false as well as for true, otherwise the right given in the second case would
    // still hold in the third.
    DroitsWebDe(FAutre, [&](TypeAutorisationModeEnseignant& AWeb) {
      AWeb.AutProfPrincipal.SaisieAppGenerale = cas.Droit;
    });
    const TNoeudXml reponse = Bulletin(cas.Espace, T(kIndiceTrimestre1), 2, FAutre);
    EXPECT_EQ(reponse.SelectionnerNoeud("ListeAppreciations/Editable").Texte(), cas.Attendu)
        << FDocument.EnTexte();
  }
}

// The second term's card writes the family's wishes up to the two its level allows, with the
// details the level allows (speciality, comment, the council's opinion and its detail), and the
// council's proposal with its comment but never an opinion; the third term's decision shows its
// speciality only when the template asks for the complete orientation.
TEST_F(RequeteHttpBulletinsTest, TheOrientationsOfTheTermWithTheirAllowedDetails) {
  auto& niveaux = Table<TXiNiveau>();
  TypeNiveau niveau = niveaux.NouvelArticle();
  niveau.Libelle = "3e";
  // The limit is set for the step Etape1, the one the second term's card is expected to apply: of
  // the three wishes recorded below, the third must be left out.
  niveau.NombreMaxDemandeFamille[Etape1] = 2;
  const uint32_t troisieme = niveaux.Creer(niveau);
  TypeClasse classe = Table<TXiClasse>().Donnees(F3A);
  // The pupil reaches the level through his class, so the class has to be saved with the level for
  // the limit to apply to him.
  classe.NumeroNiveau = troisieme;
  Table<TXiClasse>().Modifier(F3A, classe);
  auto& orientations = Table<TXiOrientation>();
  const uint32_t generale =
      orientations.Creer(TypeOrientation{0, "2nde générale", CycleIndetermine});
  const uint32_t cap = orientations.Creer(TypeOrientation{0, "CAP", CycleIndetermine});
  const uint32_t pro = orientations.Creer(TypeOrientation{0, "2nde pro", CycleIndetermine});
  TypeSpecialite specialite = Table<TXiSpecialite>().NouvelArticle();
  specialite.Libelle = "SES";
  // The speciality belongs to "2nde générale", the same orientation as the rows that use it below.
  specialite.NumeroOrientation = generale;
  const uint32_t ses = Table<TXiSpecialite>().Creer(specialite);
  // Records one orientation row for Martin. The common fields are set first and AChanger then adds
  // the details, before the row is created.
  const auto voeu = [&](TypeGenreOrientation AGenre, uint32_t AOrdre, uint32_t AOrientation,
                        auto AChanger) {
    TypeOrientationEleve ligne = Table<TXiOrientationEleve>().NouvelArticle();
    ligne.NumeroEleve = FEleve3A;
    ligne.GenreOrientation = AGenre;
    ligne.Ordre = AOrdre;
    ligne.NumeroOrientation = AOrientation;
    AChanger(ligne);
    Table<TXiOrientationEleve>().Creer(ligne);
  };
  // The first wish has each detail filled, so its expected text shows their order: orientation,
  // speciality, comment in brackets, opinion, then the opinion's detail in brackets.
  voeu(CO_DemandeFamilleT2, 1, generale, [&](TypeOrientationEleve& ALigne) {
    ALigne.NumeroSpecialite = ses;
    ALigne.Commentaire = "Près de chez nous";
    ALigne.AvisConseil = AVO_Favorable;
    ALigne.AvisDetaille = "Bon dossier";
  });
  // A wish without details is written with its orientation's name alone, "  CAP", with no empty
  // brackets or dashes.
  voeu(CO_DemandeFamilleT2, 2, cap, [](TypeOrientationEleve&) {});
  voeu(CO_DemandeFamilleT2, 3, pro, [](TypeOrientationEleve&) {});
  // The opinion is filled on purpose: the proposal must be written "2nde générale (à confirmer)",
  // without it.
  voeu(CO_AvisConseil, 1, generale, [](TypeOrientationEleve& ALigne) {
    ALigne.Commentaire = "à confirmer";
    ALigne.AvisConseil = AVO_Reserve;
  });
  voeu(CO_DecisionConseil, 1, generale,
       [&](TypeOrientationEleve& ALigne) { ALigne.NumeroSpecialite = ses; });
  Maquette([](TypeBulletin& ABulletin) {
    // Makes each kind visible, so that what is missing from a card comes from the term or the
    // level and not from the template. The counter is an int because a plain enum has no
    // increment.
    for (int genre = CO_Aucune; genre <= CO_OrientationEffective; ++genre)
      ABulletin.OrientationVisible[static_cast<TypeGenreOrientation>(genre)] = true;
    // With the complete orientation off, the family's wish still shows "SES" in the second term;
    // the switch is expected to act on the decision.
    ABulletin.AfficherOrientationComplete = false;
  });
  // Flattens the card into text lines: a heading "kind label" for each orientation, then its
  // entries indented by two spaces, so one comparison covers content and order.
  const auto lignes = [&](uint32_t APeriode) {
    std::vector<std::string> resultat;
    const TNoeudXml reponse = Bulletin(Espace_Eleve, APeriode);
    for (const TNoeudXml& orientation :
         reponse.SelectionnerNoeuds("ListeOrientations/Orientation")) {
      resultat.push_back(orientation.Attribut("G") + " " + orientation.Attribut("L"));
      for (const TNoeudXml& intitule : orientation.SelectionnerNoeuds("Intitule"))
        resultat.push_back("  " + intitule.Texte());
    }
    return resultat;
  };
  EXPECT_EQ(lignes(T(kIndiceTrimestre1 + 1)),
            (std::vector<std::string>{"1 Demande de la famille",
                                      "  2nde générale - SES (Près de chez nous) - Favorable "
                                      "(Bon dossier)",
                                      "  CAP", "3 Proposition du conseil de classe",
                                      "  2nde générale (à confirmer)"}))
      << FDocument.EnTexte();
  const std::vector<std::string> troisiemeTrimestre = lignes(T(kIndiceTrimestre1 + 2));
  ASSERT_GE(troisiemeTrimestre.size(), 2u) << FDocument.EnTexte();
  // No wish is recorded for this term, yet its heading is written: the entry right after it is
  // already the decision's heading.
  EXPECT_EQ(troisiemeTrimestre[0], "2 Demande de la famille") << FDocument.EnTexte();
  EXPECT_EQ(troisiemeTrimestre[1], "4 Décision du chef d'établissement") << FDocument.EnTexte();
  EXPECT_EQ(troisiemeTrimestre[2], "  2nde générale") << FDocument.EnTexte();
  Maquette([](TypeBulletin& ABulletin) { ABulletin.AfficherOrientationComplete = true; });
  // Same rows and same position as before; the switch alone adds " - SES" to the decision.
  EXPECT_EQ(lignes(T(kIndiceTrimestre1 + 2)).at(2), "  2nde générale - SES") << FDocument.EnTexte();
  // The first term asks for no orientation.
  EXPECT_FALSE(Bulletin(Espace_Eleve, T(kIndiceTrimestre1)).SelectionnerNoeud("ListeOrientations"));
}

// The template shows the absences and the unjustified ones under the card: Martin missed a
// Monday morning for illness (an acceptable reason) and a Tuesday morning without one in the
// first term, and a morning in January; the absences for an exemption do not count.
TEST_F(RequeteHttpBulletinsTest, TheFooterCountsTheTermsHalfDaysOfAbsence) {
  // The other figures are switched off so that the footer holds exactly the two elements the test
  // compares by name.
  Maquette([](TypeBulletin& ABulletin) {
    ABulletin.AfficherAbsences_Pied = true;
    ABulletin.AfficherAbsencesInjustifiees_Pied = true;
    ABulletin.AfficherRetards_Pied = false;
    ABulletin.AfficherHCoursManquees_Pied = false;
    ABulletin.ParamAffPunitions.AfficherTotal = false;
    ABulletin.ParamAffSanctions.AfficherTotal = false;
  });
  // The exemption flag belongs to the reason and not to the absence, so an absence is left out of
  // the count through the reason it points to.
  auto motif = [&](const std::string& ALibelle, bool ADispense) {
    TypeMotifAbsenceEleve ligne = Table<TXiMotifAbsenceEleve>().NouvelArticle();
    ligne.Libelle = ALibelle;
    ligne.Dispense = ADispense;
    return Table<TXiMotifAbsenceEleve>().Creer(ligne);
  };
  const uint32_t maladie = motif("Maladie", false);
  const uint32_t dispense = motif("Dispense de sport", true);
  uint32_t ident = 0;
  auto absence = [&](TDateTime AJour, uint32_t AMotif, bool ARecevable) {
    // Absences are recorded by place in the timetable grid, not by date, so the day is turned into
    // its first place. Start and end are the same place, which keeps each absence within one
    // morning.
    const auto place =
        static_cast<uint32_t>(FBase->Requetes<TRequetesPlaces>()->PremierePlaceDeDate(AJour));
    TypeAbsenceEleve ligne;
    ligne.Ident = ++ident;
    ligne.NumeroEleve = FEleve3A;
    ligne.PlaceDebut = ligne.PlaceFin = place;
    ligne.NumeroMotif = AMotif;
    // 100 stands for one half-day on the card: the two absences counted below, of 100 each, are
    // written "2".
    ligne.DemiJourneesBulletin = 100;
    ligne.MotifRecevable = ARecevable;
    Table<TXiAbsenceEleve>().TCustomXi::Creer(&ligne);
  };
  // One row for each rule: an accepted reason, a reason not accepted, an exemption, and a day
  // after the first closing date.
  absence(EncoderDate(2025, 9, 29), maladie, true);
  absence(EncoderDate(2025, 9, 30), maladie, false);
  absence(EncoderDate(2025, 10, 2), dispense, false);
  absence(EncoderDate(2026, 1, 12), maladie, false);
  // The class's term ends with its school-life closing date.
  auto clotureVS = [&](TDateTime ADate) {
    TypeRelationPeriodeNotationClasse ligne =
        Table<TXiRelationPeriodeNotationClasse>().Donnees(FRelations[0]);
    ligne.DateClotureVS = ADate;
    Table<TXiRelationPeriodeNotationClasse>().Modifier(FRelations[0], ligne);
  };
  clotureVS(EncoderDate(2025, 11, 30));
  const TNoeudXml reponse = Bulletin(Espace_Eleve, T(kIndiceTrimestre1));
  ASSERT_TRUE(reponse);
  const TNoeudXml pied = reponse.SelectionnerNoeud("ListeAbsences");
  ASSERT_TRUE(pied) << FDocument.EnTexte();
  EXPECT_EQ(Noms(pied), (std::vector<std::string>{"NombreAbsences", "NombreAbsencesInjustifiees"}));
  // 29 and 30 September count. 2 October is an exemption and 12 January comes after the closing on
  // 30 November, which leaves 2, of which the 30 September one is unjustified.
  EXPECT_EQ(pied.SelectionnerNoeud("NombreAbsences").Texte(), "2") << FDocument.EnTexte();
  EXPECT_EQ(pied.SelectionnerNoeud("NombreAbsencesInjustifiees").Texte(), "1");
  // The footer comes after the general appraisals, before the general line.
  const std::vector<std::string> noms = Noms(reponse);
  // Gives the rank of an element among the card's children; a name that is not there gives the
  // size of the list, one past the last rank.
  const auto position = [&](const std::string& ANom) {
    return std::find(noms.begin(), noms.end(), ANom) - noms.begin();
  };
  EXPECT_LT(position("ListeAppreciations"), position("ListeAbsences"));
  EXPECT_LT(position("ListeAbsences"), position("General"));
  // Closed in January, the class's term holds the absence of 12 January, although the term's
  // grades stop at the end of November.
  clotureVS(EncoderDate(2026, 1, 15));
  const TNoeudXml prolonge = Bulletin(Espace_Eleve, T(kIndiceTrimestre1));
  ASSERT_TRUE(prolonge);
  // The January absence joins the two of September. Its reason is not accepted, so both figures go
  // up by one, to 3 and 2.
  EXPECT_EQ(prolonge.SelectionnerNoeud("ListeAbsences/NombreAbsences").Texte(), "3")
      << FDocument.EnTexte();
  EXPECT_EQ(prolonge.SelectionnerNoeud("ListeAbsences/NombreAbsencesInjustifiees").Texte(), "2");
  // With every figure off there is no footer.
  Maquette([](TypeBulletin& ABulletin) {
    ABulletin.AfficherAbsences_Pied = ABulletin.AfficherAbsencesInjustifiees_Pied = false;
  });
  const TNoeudXml sansPied = Bulletin(Espace_Eleve, T(kIndiceTrimestre1));
  ASSERT_TRUE(sansPied);
  EXPECT_FALSE(sansPied.SelectionnerNoeud("ListeAbsences")) << FDocument.EnTexte();
}

// The template shows the road-safety and first-aid attestations under its titles: Martin holds
// the first road-safety certificate; without them shown there is no list.
TEST_F(RequeteHttpBulletinsTest, TheShownAttestationsFollowTheGeneralAppraisals) {
  TypeEleve martin = Table<TXiEleve>().Donnees(FEleve3A);
  // The certificate is recorded on the pupil's own row, while the template holds the title and the
  // shown flag.
  martin.ASSR1 = TE_Oui;
  Table<TXiEleve>().Modifier(FEleve3A, martin);
  Maquette([](TypeBulletin& ABulletin) {
    // The pair is the title and whether it is shown; the title becomes the "L" of the attestation.
    ABulletin.ASSR = {"Sécurité routière", true};
    ABulletin.AFPS = {"Premiers secours", true};
  });
  const TNoeudXml reponse = Bulletin(Espace_Eleve, T(kIndiceTrimestre1));
  ASSERT_TRUE(reponse);
  std::vector<std::string> lignes;
  for (const TNoeudXml& attestation : reponse.SelectionnerNoeuds("ListeAttestations/Attestation"))
    lignes.push_back(attestation.Attribut("L") + " : " +
                     attestation.SelectionnerNoeud("Intitule").Texte());
  ASSERT_EQ(lignes.size(), 2u) << FDocument.EnTexte();
  EXPECT_EQ(lignes[0], "Sécurité routière : de l'ASSR 1");
  // rfind with position 0 tests that the line starts with this title; the wording that follows is
  // left free.
  EXPECT_EQ(lignes[1].rfind("Premiers secours : ", 0), 0u) << lignes[1];
  const std::vector<std::string> noms = Noms(reponse);
  const auto position = [&](const std::string& ANom) {
    return std::find(noms.begin(), noms.end(), ANom) - noms.begin();
  };
  // Stricter than an order check: the attestations must come right after the general appraisals,
  // with nothing between them.
  EXPECT_EQ(position("ListeAttestations"), position("ListeAppreciations") + 1);
  // Only the flags are cleared and the titles stay, so the flag alone is shown to remove the list.
  Maquette(
      [](TypeBulletin& ABulletin) { ABulletin.ASSR.Affiche = ABulletin.AFPS.Affiche = false; });
  const TNoeudXml sans = Bulletin(Espace_Eleve, T(kIndiceTrimestre1));
  ASSERT_TRUE(sans);
  EXPECT_FALSE(sans.SelectionnerNoeud("ListeAttestations"));
}

// The computer-skills attestation comes first: for each level 3A works on, in level order,
// what Martin reached there; a level without a result still names itself, and a level only 3B
// works on is left out.
TEST_F(RequeteHttpBulletinsTest, TheComputerSkillsAttestationGoesLevelByLevelBeforeRoadSafety) {
  TypePilierDeCompetence informatique = Table<TXiPilierDeCompetence>().NouvelArticle();
  informatique.Code = informatique.Libelle = "INFCOM";
  informatique.Ordre = 3;
  const uint32_t pilier = Table<TXiPilierDeCompetence>().Creer(informatique);
  // Links a class to the computer-skills pillar at one level. These links, and not the pupil's
  // results, decide which levels the attestation names.
  auto travaille = [&](uint32_t AClasse, uint32_t APalier) {
    TypeRelationClassePilierDeCompetence ligne;
    ligne.NumeroClasse = AClasse;
    ligne.NumeroPilierDeCompetence = pilier;
    ligne.NumeroPalier = APalier;
    Table<TXiRelationClassePilierDeCompetence>().Creer(ligne);
  };
  travaille(F3A, Palier("P2"));
  travaille(F3A, Palier("P3"));
  // The row that must leave no trace: P1 belongs to 3B, so "Palier 1" is absent from Martin's
  // text.
  travaille(F3B, Palier("P1"));
  TypeNiveauDAcquisition acquis = Table<TXiNiveauDAcquisition>().NouvelArticle();
  acquis.Libelle = "Validé";
  const uint32_t niveau = Table<TXiNiveauDAcquisition>().Creer(acquis);
  TypeRelationElevePilierDeCompetence resultat;
  resultat.NumeroEleve = FEleve3A;
  resultat.NumeroPilierDeCompetence = pilier;
  // Martin has a result at P3 alone; P2 is worked on by his class but has nothing recorded for
  // him.
  resultat.NumeroPalier = Palier("P3");
  resultat.NumeroNiveauDAcquisition = niveau;
  Table<TXiRelationElevePilierDeCompetence>().Creer(resultat);
  Maquette([](TypeBulletin& ABulletin) {
    ABulletin.B2I = {"Informatique", true};
    ABulletin.ASSR = {"Sécurité routière", true};
    ABulletin.AFPS.Affiche = false;
  });
  const TNoeudXml reponse = Bulletin(Espace_Eleve, T(kIndiceTrimestre1));
  ASSERT_TRUE(reponse);
  const std::vector<TNoeudXml> attestations =
      reponse.SelectionnerNoeuds("ListeAttestations/Attestation");
  ASSERT_EQ(attestations.size(), 2u) << FDocument.EnTexte();
  EXPECT_EQ(attestations[0].Attribut("L"), "Informatique");
  // P3 comes before P2 in level order.
  EXPECT_EQ(attestations[0].SelectionnerNoeud("Intitule").Texte(),
            "Validé (Palier 3)  (Palier 2) ");
  EXPECT_EQ(attestations[1].Attribut("L"), "Sécurité routière");
  // Not shown: road safety alone.
  Maquette([](TypeBulletin& ABulletin) { ABulletin.B2I.Affiche = false; });
  const TNoeudXml sans = Bulletin(Espace_Eleve, T(kIndiceTrimestre1));
  ASSERT_TRUE(sans);
  const std::vector<TNoeudXml> restantes = sans.SelectionnerNoeuds("ListeAttestations/Attestation");
  ASSERT_EQ(restantes.size(), 1u);
  EXPECT_EQ(restantes[0].Attribut("L"), "Sécurité routière");
}

// A term's card lists the stages of Martin's competence results: at P3 his acquired computer
// skills with their service and date and, of his two languages, only the one his exam takes; at
// P2 his computer skills not yet acquired, without date. A pillar kind the template hides keeps
// its stage but writes no pillar; a card of another kind of period lists no stage.
TEST_F(RequeteHttpBulletinsTest, TheStagesOfTheCompetenceResultsAndTheLanguageOfTheExam) {
  // Creates a pillar whose rank is written on the card as the attribute "P", so the value passed
  // here comes back in the expected texts.
  const auto pilier = [&](const char* ACode, int32_t AOrdre) {
    TypePilierDeCompetence ligne = Table<TXiPilierDeCompetence>().NouvelArticle();
    ligne.Code = ligne.Libelle = ACode;
    ligne.Ordre = AOrdre;
    return Table<TXiPilierDeCompetence>().Creer(ligne);
  };
  const uint32_t informatique = pilier("INFCOM", 3);
  // The base's own foreign-language pillar, of rank 2.
  const uint32_t langue = FLangue;
  // A level of this origin is reused when the base already has one; a new one is created just when
  // the search gives 0, with a rank derived from its origin so that the two created here differ.
  const auto niveau = [&](TypeOrigineCreationNiveauDAcquisition AOrigine, const char* ALibelle) {
    if (const uint32_t existant = Table<TXiNiveauDAcquisition>().NiveauDOrigineCreation(AOrigine))
      return existant;
    TypeNiveauDAcquisition ligne = Table<TXiNiveauDAcquisition>().NouvelArticle();
    ligne.OrigineCreation = AOrigine;
    ligne.Libelle = ALibelle;
    ligne.Ordre = 10 + static_cast<int32_t>(AOrigine);
    return Table<TXiNiveauDAcquisition>().Creer(ligne);
  };
  const uint32_t acquis = niveau(OCNDA_Acquis, "Acquis");
  const uint32_t enCours = niveau(OCNDA_EnCoursAcquisition, "En cours");
  // Each result gets the same date, 20 November 2025, whatever its level. The date missing from
  // the P2 line is therefore the card's choice for a result not yet acquired, not a gap in the
  // data.
  const auto resultat = [&](uint32_t APilier, const char* APalier, uint32_t ANiveau,
                            uint32_t AService) {
    TypeRelationElevePilierDeCompetence ligne;
    ligne.NumeroEleve = FEleve3A;
    ligne.NumeroPilierDeCompetence = APilier;
    ligne.NumeroPalier = Palier(APalier);
    ligne.NumeroNiveauDAcquisition = ANiveau;
    ligne.NumeroService = AService;
    ligne.Date = EncoderDate(2025, 11, 20);
    return Table<TXiRelationElevePilierDeCompetence>().Creer(ligne);
  };
  resultat(informatique, "P3", acquis, FServiceT);
  resultat(informatique, "P2", enCours, 0);
  // Two acquired results for the same pillar and stage, told apart by their service. Both must
  // exist for the exam's choice to matter.
  const uint32_t anglais = resultat(langue, "P3", acquis, FServiceA);
  const uint32_t allemand = resultat(langue, "P3", acquis, FServiceB);
  TypeInfosBrevetEleve examen;
  examen.NumeroEleve = FEleve3A;
  examen.NumeroPalier = Palier("P3");
  // The exam row points at one result and not at a language or a service, so it is the key
  // returned for German that selects it.
  examen.NumeroRelationElevePilier = allemand;
  Table<TXiInfosBrevetEleve>().Creer(examen);
  Maquette([](TypeBulletin& ABulletin) {
    // The computer skills are shown and the foreign language hidden at first; the second half of
    // the test turns the language on.
    ABulletin.AffichageCompetence.AfficherPilier[PC_Informationetcommunication] = true;
    ABulletin.AffichageCompetence.AfficherPilier[PC_Languevivanteetrangere] = false;
  });
  // Per stage, its pillars with their rank, service and date.
  const auto paliers = [&](int AGenre) {
    std::vector<std::string> lignes;
    const TNoeudXml reponse = Bulletin(Espace_Eleve, T(kIndiceTrimestre1), AGenre);
    // A card without the list gives "absente", which keeps it apart from a card whose list is
    // there but empty.
    if (!reponse.SelectionnerNoeud("ListePaliers")) return std::vector<std::string>{"absente"};
    for (const TNoeudXml& palier : reponse.SelectionnerNoeuds("ListePaliers/Palier")) {
      lignes.push_back(palier.Attribut("L"));
      for (const TNoeudXml& noeud : palier.SelectionnerNoeuds("Pilier")) {
        std::string texte = "  " + noeud.Attribut("L") + " P" + noeud.Attribut("P");
        if (const TNoeudXml service = noeud.SelectionnerNoeud("Service"))
          texte += " service " + service.Attribut("N");
        if (const TNoeudXml date = noeud.SelectionnerNoeud("Date"))
          texte += " " + date.Texte().substr(0, 10);
        lignes.push_back(texte);
      }
    }
    return lignes;
  };
  const std::string service = " service " + std::to_string(FServiceT);
  // The "P3" after INFCOM is the pillar's rank, 3, and not the stage, which is why it also stands
  // under "Palier 2". That line has no service, as 0 was recorded, and no date.
  EXPECT_EQ(paliers(2),
            (std::vector<std::string>{"Palier 3", "  INFCOM P3" + service + " 20/11/2025",
                                      "Palier 2", "  INFCOM P3"}))
      << FDocument.EnTexte();
  Maquette([](TypeBulletin& ABulletin) {
    ABulletin.AffichageCompetence.AfficherPilier[PC_Languevivanteetrangere] = true;
  });
  const std::vector<std::string> avecLangue = paliers(2);
  // The language kept is the exam's, German (its own service), not English.
  const std::string allemandTexte =
      "  LVE-A2 P2 service " + std::to_string(FServiceB) + " 20/11/2025";
  // The line must appear exactly once, with the service of the German result; the next check
  // counts the lines naming the pillar at all, so an English one would make 2.
  EXPECT_EQ(std::count(avecLangue.begin(), avecLangue.end(), allemandTexte), 1)
      << FDocument.EnTexte();
  EXPECT_EQ(std::count_if(avecLangue.begin(), avecLangue.end(),
                          [](const std::string& ALigne) {
                            return ALigne.find("LVE-A2") != std::string::npos;
                          }),
            1)
      << FDocument.EnTexte();
  (void)anglais;
  // Same term but another kind of period in the request: the list itself is gone, not just its
  // content.
  EXPECT_EQ(paliers(4), std::vector<std::string>{"absente"});
}

// The mentions a council may give come with the card's data, "Aucune" first.
TEST_F(RequeteHttpBulletinsTest, TheCardListsTheMentionsAfterNone) {
  TypeMention mention = Table<TXiMention>().NouvelArticle();
  mention.Libelle = "Félicitations";
  Table<TXiMention>().Creer(mention);
  ASSERT_TRUE(Bulletin(Espace_Eleve, T(kIndiceTrimestre1)));
  // The mentions are in the JSON part of the reply, so they are read from FReponse, which the call
  // to Bulletin has just filled.
  const boost::json::value* donnees = FReponse.if_contains("donnees");
  // Each step gives a null pointer when its level is missing, so an unexpected reply stops at the
  // ASSERT with its text printed rather than failing on a bad access.
  const boost::json::value* mentions =
      donnees && donnees->is_object() ? donnees->as_object().if_contains("Mentions") : nullptr;
  ASSERT_TRUE(mentions && mentions->is_array()) << boost::json::serialize(FReponse);
  std::vector<std::string> libelles;
  for (const boost::json::value& element : mentions->as_array())
    libelles.emplace_back(element.as_object().at("L").as_string());
  // The test creates "Félicitations"; "Aucune" is expected ahead of it as the choice of giving
  // none.
  EXPECT_EQ(libelles, (std::vector<std::string>{"Aucune", "Félicitations"}));
}

TEST_F(RequeteHttpBulletinsTest, BeforeItsPublicationAFamilyGetsOnlyItsDate) {
  // Today is 9 December 2025, so the 20th is still to come and the pupil's card must be held back.
  PublierLe(EncoderDate(2025, 12, 20));
  const TNoeudXml eleve = Bulletin(Espace_Eleve, T(kIndiceTrimestre1));
  ASSERT_TRUE(eleve);
  // The list is compared whole, so no average or appraisal may come along with the message.
  EXPECT_EQ(Noms(eleve), (std::vector<std::string>{"Editable", "Message"}));
  EXPECT_EQ(eleve.SelectionnerNoeud("Message").Texte(),
            "Le bulletin sera publié à partir du 20/12/25.");
  // The teacher gets the page at any date.
  EXPECT_TRUE(LigneDe(Bulletin(Espace_Professeur, T(kIndiceTrimestre1)), FServiceT));
  // Published today: the day of publication itself is already open to the family.
  PublierLe(EncoderDate(2025, 12, 9));
  EXPECT_TRUE(LigneDe(Bulletin(Espace_Eleve, T(kIndiceTrimestre1)), FServiceT));
}

TEST_F(RequeteHttpBulletinsTest, AllAssessmentsOrTheYearGetNoReply) {
  // 0 and 1 are the kinds sent for all assessments and for the year, along with the annual
  // period's number.
  for (const int genre : {0, 1}) {
    const TNoeudXml reponse = Bulletin(Espace_Professeur, T(kIndiceAnnuelle), genre);
    // Either no XML at all or a root without children counts as no reply. The empty node is tested
    // first, so that its child is not asked for.
    EXPECT_TRUE(!reponse || !reponse.PremierFils()) << genre << FDocument.EnTexte();
  }
}

TEST_F(RequeteHttpBulletinsTest, TheThirdTermRecallsTheTwoFirstAndTheFirstNeitherEvolvesNorCloses) {
  Maquette([](TypeBulletin& ABulletin) {
    ABulletin.AfficherRappelMoyenne = true;
    ABulletin.AfficherMoyenneAnnuelle = true;
    // The three values are whether the trend is shown, what it is compared with, and the tolerance
    // in tenths of a point, 5 being half a point.
    ABulletin.EvolutionEleve = {true, ComparaisonEleve, 5};
  });
  const TNoeudXml premier = Bulletin(Espace_Professeur, T(kIndiceTrimestre1));
  const TNoeudXml maths = LigneDe(premier, FServiceT);
  ASSERT_TRUE(maths) << FDocument.EnTexte();
  // The switches are on, but the first term has no earlier term to compare with or recall, so the
  // three elements are left out.
  EXPECT_FALSE(maths.SelectionnerNoeud("Evolution"));
  EXPECT_FALSE(maths.SelectionnerNoeud("MoyenneAnnuelle"));
  EXPECT_FALSE(maths.SelectionnerNoeud("MoyennePeriode"));

  const TNoeudXml troisieme = Bulletin(Espace_Professeur, T(kIndiceTrimestre1 + 2));
  const TNoeudXml ligne = LigneDe(troisieme, FServiceT);
  ASSERT_TRUE(ligne) << FDocument.EnTexte();
  EXPECT_TRUE(ligne.SelectionnerNoeud("Evolution"));
  EXPECT_TRUE(ligne.SelectionnerNoeud("MoyenneAnnuelle"));
  const std::vector<TNoeudXml> rappels = ligne.SelectionnerNoeuds("MoyennePeriode");
  // Stops here if the count is wrong, since the next line reads the first entry. The recalled
  // terms are the first and the second, in that order.
  ASSERT_EQ(rappels.size(), 2u) << FDocument.EnTexte();
  EXPECT_EQ(rappels[0].Texte(), "12,00");
  std::vector<std::string> libelles;
  for (const TNoeudXml& periode : troisieme.SelectionnerNoeuds("ParametresAffichage/Periode"))
    libelles.push_back(periode.Attribut("L"));
  // The headings include the current term, hence three of them, while the count of recalled
  // averages below is 2.
  EXPECT_EQ(libelles, (std::vector<std::string>{"Moy. T1", "Moy. T2", "Moy. T3"}));
  EXPECT_EQ(troisieme.SelectionnerNoeud("ParametresAffichage/NombreMoyennesPeriodes").Texte(), "2");
}

TEST_F(RequeteHttpBulletinsTest, TheEvolutionWithATolerance) {
  Maquette([](TypeBulletin& ABulletin) { ABulletin.EvolutionEleve = {true, ComparaisonEleve, 5}; });
  // 12.00 in the first term; half a point of tolerance.
  struct Cas {
    TypeNote Note;
    int Evolution;
  };
  // Against 12.00, 12.40 is 0.40 higher and stays within the half point; 12.60 is 0.60 higher and
  // rises; 11.40 is 0.60 lower and falls.
  for (const Cas& c : {Cas{ComposerNote(12, 40), sTable}, Cas{ComposerNote(12, 60), Hausse},
                       Cas{ComposerNote(11, 40), Baisse}}) {
    const uint32_t devoir = Devoir(
        FServiceT, {.Date = EncoderDate(2026, 1, 12), .Principale = T(kIndiceTrimestre1 + 1)});
    const uint32_t note = Note(devoir, FEleve3A, c.Note);
    const TNoeudXml ligne =
        LigneDe(Bulletin(Espace_Professeur, T(kIndiceTrimestre1 + 1)), FServiceT);
    ASSERT_TRUE(ligne) << FDocument.EnTexte();
    EXPECT_EQ(ligne.SelectionnerNoeud("Evolution").Attribut("G"), std::to_string(c.Evolution))
        << c.Note << FDocument.EnTexte();
    // The grade is removed so that the next case's average rests on its own grade alone; left in
    // place, 12.40 and 12.60 would average 12.50.
    Table<TXiNoteDEleve>().Supprimer(note);
  }
}

// Against the class, the second term falls when Martin's lead over the class shrinks (12 to a
// class of 10, then 13 to a class of 13), though his own average rose; the line and the general
// line agree.
TEST_F(RequeteHttpBulletinsTest, TheEvolutionAgainstThePupilOrTheClass) {
  const uint32_t leroy = NouvelEleve("LEROY");
  Membre(leroy, TypeGenreRessource::Classe, F3A);
  // Leroy has an assessment of his own, so Martin keeps 12. The class's first term becomes (12 +
  // 8) / 2 = 10 and Martin leads it by 2.
  Note(Devoir(FServiceT, {.Date = EncoderDate(2025, 10, 13), .Principale = T(kIndiceTrimestre1)}),
       leroy, N(8));
  const uint32_t devoir =
      Devoir(FServiceT, {.Date = EncoderDate(2026, 1, 12), .Principale = T(kIndiceTrimestre1 + 1)});
  // Both pupils get 13 in the same assessment, so the class is at 13 too and Martin's lead drops
  // to 0.
  Note(devoir, FEleve3A, N(13));
  Note(devoir, leroy, N(13));
  struct TCas {
    TypeModeCalculEvolution Mode;
    TypeEvolution Attendue;
  };
  // Against himself Martin goes from 12 to 13, up by 1; against the class his lead goes from 2 to
  // 0, down by 2. Both exceed the half point, in opposite directions.
  for (const TCas& c : {TCas{ComparaisonEleve, Hausse}, TCas{ComparaisonClasse, Baisse}}) {
    SCOPED_TRACE(static_cast<int>(c.Mode));
    Maquette([&](TypeBulletin& ABulletin) { ABulletin.EvolutionEleve = {true, c.Mode, 5}; });
    const TNoeudXml reponse = Bulletin(Espace_Professeur, T(kIndiceTrimestre1 + 1));
    const TNoeudXml ligne = LigneDe(reponse, FServiceT);
    ASSERT_TRUE(ligne) << FDocument.EnTexte();
    EXPECT_EQ(ligne.SelectionnerNoeud("Evolution").Attribut("G"), std::to_string(c.Attendue))
        << FDocument.EnTexte();
    // Maths is the one graded subject in both terms, so the general line has the same figures and
    // must show the same trend.
    EXPECT_EQ(reponse.SelectionnerNoeud("General/Evolution").Attribut("G"),
              std::to_string(c.Attendue));
  }
}

// Entered by hand, the trend is the one of the pupil's rank-8 appraisal: of the service on its
// line, without service on the general line; none without the appraisal.
TEST_F(RequeteHttpBulletinsTest, AnEnteredEvolutionComesFromTheRank8Appraisal) {
  Maquette([](TypeBulletin& ABulletin) { ABulletin.EvolutionEleve = {true, ASaisir, 5}; });
  // Reads both trends from a single card. "no line" stands for a missing maths line, so that it is
  // not mistaken for a line without a trend.
  const auto evolutions = [&] {
    const TNoeudXml reponse = Bulletin(Espace_Professeur, T(kIndiceTrimestre1 + 1));
    const TNoeudXml ligne = LigneDe(reponse, FServiceT);
    return std::pair{ligne ? ligne.SelectionnerNoeud("Evolution").Attribut("G") : "no line",
                     reponse.SelectionnerNoeud("General/Evolution").Attribut("G")};
  };
  // Without an appraisal the element is still written, with G="0" on both lines.
  EXPECT_EQ(evolutions(), (std::pair<std::string, std::string>{"0", "0"})) << FDocument.EnTexte();
  // The two trends are opposite on purpose: had the card swapped the service's appraisal and the
  // one without service, both values would be wrong.
  for (const auto& [service, evolution] : {std::pair{FServiceT, Hausse}, std::pair{0u, Baisse}}) {
    TypeAppreciation appreciation = Table<TXiAppreciation>().NouvelArticle();
    appreciation.NumeroEleve = FEleve3A;
    appreciation.NumeroClasse = F3A;
    appreciation.NumeroService = service;
    // Recorded for the second term, the one evolutions() asks for.
    appreciation.NumeroPeriodeNotation = T(kIndiceTrimestre1 + 1);
    appreciation.Rang = 8;
    appreciation.Evolution = evolution;
    Table<TXiAppreciation>().Creer(appreciation);
  }
  EXPECT_EQ(evolutions(), (std::pair{std::to_string(Hausse), std::to_string(Baisse)}))
      << FDocument.EnTexte();
}

TEST_F(RequeteHttpBulletinsTest, ALoneAbsenceShowsOnlyToTheTeacherAsAnInactiveLine) {
  // Geometry, under maths, has only an absence, which its sub-lines do not keep.
  Note(Devoir(FServiceB, {.Date = EncoderDate(2025, 10, 7), .Principale = T(kIndiceTrimestre1)}),
       FEleve3A, KNoteAbsent);
  TypeOptionsImpressionServiceBulletin options = kToutesOptionsBulletin;
  // Starts from all the print options and takes out the one for absences, so nothing else changes
  // on the card.
  options.Exclure(OISB_Absent);
  ParametresDeBase<TParametresImpression>(*FBase).SetOptionsImpressionServiceBulletin(1, options);
  // The sub-line is looked for inside the maths line, since LigneDe finds subject lines and
  // geometry is nested in one.
  const TNoeudXml professeur =
      LigneDe(Bulletin(Espace_Professeur, T(kIndiceTrimestre1)), FServiceT)
          .SelectionnerNoeud("Service[@N='" + std::to_string(FServiceB) + "']");
  ASSERT_TRUE(professeur) << FDocument.EnTexte();
  // The attribute marks the line as inactive: the teacher still sees it, but told apart from the
  // others.
  EXPECT_EQ(professeur.Attribut("A"), "1");
  const TNoeudXml maths = LigneDe(Bulletin(Espace_Eleve, T(kIndiceTrimestre1)), FServiceT);
  ASSERT_TRUE(maths) << FDocument.EnTexte();
  EXPECT_FALSE(maths.AttributPresent("A"));
  EXPECT_FALSE(maths.SelectionnerNoeud("Service[@N='" + std::to_string(FServiceB) + "']"))
      << FDocument.EnTexte();
  // Algebra has nothing recorded and still has its line, so it is the lone absence that removes
  // geometry for the family.
  EXPECT_TRUE(maths.SelectionnerNoeud("Service[@N='" + std::to_string(FServiceA) + "']"));
}

TEST_F(RequeteHttpBulletinsTest, TheServiceAndPrintSwitchesLeaveLinesAndFiguresOut) {
  // Geometry has only an absence; algebra weighs 0 in the term.
  Note(Devoir(FServiceB, {.Date = EncoderDate(2025, 10, 7), .Principale = T(kIndiceTrimestre1)}),
       FEleve3A, KNoteAbsent);
  // A settings row for algebra in this term, active but with a coefficient of 0, the case the
  // zero-coefficient option decides on.
  TypeRelationPeriodeNotationService poids =
      Table<TXiRelationPeriodeNotationService>().NouvelArticle();
  poids.NumeroService = FServiceA;
  poids.NumeroPeriodeNotation = T(kIndiceTrimestre1);
  poids.PeriodeActive = true;
  poids.CoefficientService = 0;
  Table<TXiRelationPeriodeNotationService>().Creer(poids);
  // Asks for the pupil's card again at each call, so it reflects the print switches and the
  // service's settings as they then stand.
  auto sousLigne = [&](uint32_t AService) {
    return LigneDe(Bulletin(Espace_Eleve, T(kIndiceTrimestre1)), FServiceT)
        .SelectionnerNoeud("Service[@N='" + std::to_string(AService) + "']");
  };
  // Both switches are written at each call, and the options start again from the full set, so
  // nothing of an earlier call remains.
  auto imprimer = [&](bool ACoefficientNul, bool AAnnotation) {
    TypeOptionsImpressionServiceBulletin options = kToutesOptionsBulletin;
    if (!ACoefficientNul) options.Exclure(OISB_CoeffNul);
    auto& impression = ParametresDeBase<TParametresImpression>(*FBase);
    impression.SetOptionsImpressionServiceBulletin(1, options);
    impression.SetImprimerAnnotationServiceBulletin(AAnnotation);
  };
  imprimer(false, false);
  // Algebra is left out for its coefficient. Geometry keeps its line, because the option for
  // absences is still in the set.
  EXPECT_FALSE(sousLigne(FServiceA)) << FDocument.EnTexte();
  // A special average is no value without the annotation switch.
  const TNoeudXml geometrie = sousLigne(FServiceB);
  ASSERT_TRUE(geometrie) << FDocument.EnTexte();
  EXPECT_EQ(geometrie.SelectionnerNoeud("MoyenneEleve").Texte(), "");
  imprimer(true, true);
  EXPECT_TRUE(sousLigne(FServiceA)) << FDocument.EnTexte();
  // The exact annotation is not fixed here; what matters is that the absence now writes something
  // where the text was empty.
  EXPECT_NE(sousLigne(FServiceB).SelectionnerNoeud("MoyenneEleve").Texte(), "")
      << FDocument.EnTexte();
  // A subject line that hides its sub-subjects has no sub-line.
  TypeService maths = Table<TXiService>().Donnees(FServiceT);
  // The last switch belongs to the service and not to the printing: geometry was shown just before
  // with the same print options.
  maths.AfficherSousMatiere = false;
  Table<TXiService>().Modifier(FServiceT, maths);
  EXPECT_FALSE(sousLigne(FServiceB)) << FDocument.EnTexte();
}

// A line names its subject under the service's own label: a sub-line shown with its label
// names its sub-subject, not the subject it belongs to.
TEST_F(RequeteHttpBulletinsTest, ASubLineIsLabelledWithItsSubSubject) {
  Note(Devoir(FServiceA, {.Date = EncoderDate(2025, 10, 8), .Principale = T(kIndiceTrimestre1)}),
       FEleve3A, N(15));
  TypeService maths = Table<TXiService>().Donnees(FServiceT);
  // The first flag keeps the sub-lines on the card, the second has them show their subject's
  // label, which is what the test reads.
  maths.AfficherSousMatiere = true;
  maths.AfficherMatiereSousService = true;
  Table<TXiService>().Modifier(FServiceT, maths);
  const TNoeudXml ligne = LigneDe(Bulletin(Espace_Eleve, T(kIndiceTrimestre1)), FServiceT);
  ASSERT_TRUE(ligne) << FDocument.EnTexte();
  EXPECT_EQ(ligne.SelectionnerNoeud("Matiere").Attribut("L"), "Maths") << FDocument.EnTexte();
  const TNoeudXml algebre =
      ligne.SelectionnerNoeud("Service[@N='" + std::to_string(FServiceA) + "']/Matiere");
  ASSERT_TRUE(algebre) << FDocument.EnTexte();
  EXPECT_EQ(algebre.Attribut("L"), "Algebre");
  // The label is the sub-subject's, "Algebre", but the number is still that of the subject, the
  // same as on the maths line.
  EXPECT_EQ(algebre.Attribut("N"), ligne.SelectionnerNoeud("Matiere").Attribut("N"));
}

// With the template's hours and count of assessments, a line gives the service's hours before
// its coefficient and then Martin's assessments: two with a numeric grade of two with a grade.
TEST_F(RequeteHttpBulletinsTest, ALineGivesTheHoursAndThePupilsAssessments) {
  // Keeps four names out of the line's many, in the order the card wrote them, so the test checks
  // their relative order without depending on the other elements.
  const auto noms = [&] {
    const TNoeudXml maths = LigneDe(Bulletin(Espace_Eleve, T(kIndiceTrimestre1)), FServiceT);
    std::vector<std::string> figures;
    for (const std::string& nom : Noms(maths))
      if (nom == "VolumeHoraire" || nom == "Coefficient" || nom == "NombreDevoirs" ||
          nom == "MoyenneEleve")
        figures.push_back(nom);
    const TNoeudXml devoirs = maths.SelectionnerNoeud("NombreDevoirs");
    // "none" tells a missing count apart from an element with an empty text.
    return std::pair{figures, devoirs ? devoirs.Texte() : std::string("none")};
  };
  // Before the template asks for them, the hours and the count are absent, so the second list
  // shows that the two switches add them.
  EXPECT_EQ(noms().first, (std::vector<std::string>{"Coefficient", "MoyenneEleve"}))
      << FDocument.EnTexte();
  Maquette([](TypeBulletin& ABulletin) {
    ABulletin.AfficherVolumeHoraire = true;
    ABulletin.AfficherNombreDevoirs = true;
  });
  const auto [figures, devoirs] = noms();
  EXPECT_EQ(figures, (std::vector<std::string>{"VolumeHoraire", "Coefficient", "NombreDevoirs",
                                               "MoyenneEleve"}))
      << FDocument.EnTexte();
  // The two grades entered by the constructor, 10 and 14, are both numeric, so the two counts are
  // equal.
  EXPECT_EQ(devoirs, "2/2");
}

}  // namespace
}  // namespace calvane
