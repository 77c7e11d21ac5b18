/*
 * Tests punishments and their natures. SetUp fills a base with natures, pupils, people and
 * templates; the Nature and Punition helpers create rows through the tables' own checks, and a
 * test can pass a small function that completes or overrides a punishment before it is stored. The
 * tests then look at unique and protected natures, references between tables, lists by reference,
 * date and place, and the answers for missing rows. Several expected lists follow row numbers, so
 * the order in which rows are created is part of what is checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"

namespace calvane {
namespace {

using essai::TBaseTablesEssai;
using Numeros = std::vector<uint32_t>;

// The four natures every base holds, two of the school's own (one of the
// exclusion genre, one of the other genre that may be scheduled), two pupils,
// a teacher, a member of staff, a subject, templates and two file subjects.
class Punitions : public ::testing::Test {
 protected:
  // The order of these calls fixes the numbers of the natures, which rise from FExclusion to
  // FAutreProgrammable. Lists sorted by nature or by number depend on it: with FDevoir created
  // before FTIG, the two punishments at place 5 in PunitionsEntreDeuxDates would change places.
  void SetUp() override {
    FExclusion = Nature("Exclusion de cours", GP_ExclusionCours, false, OCNP_Pre_ExclusionCours);
    FRetenue = Nature("Retenue", GP_Retenues, true, OCNP_Pre_Retenue);
    FTIG = Nature("TIG", GP_TIG, true, OCNP_Pre_TIG);
    FDevoir = Nature("Devoir supplémentaire", GP_Devoir, false, OCNP_Pre_DevoirsSupp);
    // Same genre as FExclusion but of the school's own origin: it lets the tests tell a check on
    // the predefined nature from a check on the genre.
    FExclusionMaison = Nature("Renvoi de l'étude", GP_ExclusionCours, false);
    FAutreProgrammable = Nature("Rangement du CDI", GP_Autre, true);
    // On the first pass FEleve is still 0 and receives Martin; on the second it is set, so Durand
    // goes to FAutreEleve. This needs the members to start at 0 and Creer to return a number other
    // than 0.
    for (const char* nom : {"Martin", "Durand"}) {
      TypeEleve eleve = FBase->Table<TXiEleve>().NouvelArticle();
      eleve.Ident = ++FIdent;
      eleve.Nom = nom;
      (FEleve ? FAutreEleve : FEleve) = FBase->Table<TXiEleve>().TCustomXi::Creer(&eleve);
    }
    // These rows are written with the Creer of TCustomXi, with an Ident given by hand. FIdent
    // starts at 100 and is raised before use, so Martin has 101, Durand 102 and the teacher 103.
    // What the fixture keeps is the row number Creer returns, not the Ident.
    TypeProfesseur professeur = FBase->Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = ++FIdent;
    professeur.Nom = "Petit";
    FProfesseur = FBase->Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
    TypePersonnel personnel = FBase->Table<TXiPersonnel>().NouvelArticle();
    personnel.Ident = ++FIdent;
    personnel.Nom = "Leroy";
    FPersonnel = FBase->Table<TXiPersonnel>().TCustomXi::Creer(&personnel);
    TypeMatiere matiere = FBase->Table<TXiMatiere>().NouvelArticle();
    matiere.Ident = ++FIdent;
    matiere.Code = "HG";
    matiere.Libelle = "Histoire";
    FMatiere = FBase->Table<TXiMatiere>().TCustomXi::Creer(&matiere);
    auto lettre = FBase->Table<TXiLettreType>().NouvelArticle();
    lettre.Ident = ++FIdent;
    lettre.Libelle = "Avis de retenue";
    FLettre = FBase->Table<TXiLettreType>().TCustomXi::Creer(&lettre);
    auto sms = FBase->Table<TXiSMSType>().NouvelArticle();
    sms.Ident = ++FIdent;
    sms.Libelle = "Retenue";
    FSMS = FBase->Table<TXiSMSType>().TCustomXi::Creer(&sms);
    // False comes first: Bavardage goes to FObjetLibre, then Violence, the subject that demands a
    // file, to FObjetObligatoire.
    for (bool obligatoire : {false, true}) {
      TypeObjetDossier objet = FBase->Table<TXiObjetDossier>().NouvelArticle();
      objet.Ident = ++FIdent;
      objet.Libelle = obligatoire ? "Violence" : "Bavardage";
      objet.DossierObligatoire = obligatoire;
      (obligatoire ? FObjetObligatoire : FObjetLibre) =
          FBase->Table<TXiObjetDossier>().TCustomXi::Creer(&objet);
    }
  }

  // Uses the table's own Creer, so a repeated label or predefined origin throws, which the
  // uniqueness test relies on.
  uint32_t Nature(const char* ALibelle, TypeGenrePunition AGenre, bool AProgrammable,
                  TypeOrigineCreationNaturePunition AOrigine = OCNP_Utilisateur) {
    TypeNaturePunition nature = FNatures.NouvelArticle();
    nature.Libelle = ALibelle;
    nature.GenrePunition = AGenre;
    nature.Programmable = AProgrammable;
    nature.OrigineCreation = AOrigine;
    return FNatures.Creer(nature);
  }

  uint32_t Punition(uint32_t ANature, TDateTime ADate, uint32_t APlace = 0,
                    const std::function<void(TypePunition&)>& ACompleter = {}) {
    TypePunition punition = FPunitions.NouvelArticle();
    punition.NumeroEleve = FEleve;
    punition.NumeroNaturePunition = ANature;
    punition.DateDemande = ADate;
    punition.PlaceDemandee = APlace;
    // Runs after the defaults are set, so it can replace them, the pupil for instance. The default
    // ACompleter is an empty std::function, which tests false and would throw if called.
    if (ACompleter) ACompleter(punition);
    return FPunitions.Creer(punition);
  }

  std::unique_ptr<TBaseTablesEssai> FBase = CreerBaseXi<TBaseTablesEssai>();
  TXiNaturePunition& FNatures = FBase->Table<TXiNaturePunition>();
  TXiPunition& FPunitions = FBase->Table<TXiPunition>();
  uint32_t FIdent = 100;
  uint32_t FExclusion = 0, FRetenue = 0, FTIG = 0, FDevoir = 0;
  uint32_t FExclusionMaison = 0, FAutreProgrammable = 0;
  uint32_t FEleve = 0, FAutreEleve = 0, FProfesseur = 0, FPersonnel = 0, FMatiere = 0;
  uint32_t FLettre = 0, FSMS = 0, FObjetLibre = 0, FObjetObligatoire = 0;
};

TEST_F(Punitions, NaturesPredefiniesUniquesEtProtegees) {
  EXPECT_EQ(FNatures.NatureDOrigine(OCNP_Pre_ExclusionCours), FExclusion);
  EXPECT_EQ(FNatures.NatureDOrigine(OCNP_Pre_Retenue), FRetenue);
  EXPECT_EQ(FNatures.NatureDOrigine(OCNP_Pre_TIG), FTIG);
  EXPECT_EQ(FNatures.NatureDOrigine(OCNP_Pre_DevoirsSupp), FDevoir);
  // Two natures have this origin, so it does not designate one, and the answer is 0.
  EXPECT_EQ(FNatures.NatureDOrigine(OCNP_Utilisateur), 0u);
  EXPECT_EQ(FNatures.GetNatureExclusionCours(), FExclusion);
  // A second row of a predefined origin, a second label, are refused.
  EXPECT_ANY_THROW(Nature("Retenue du mercredi", GP_Retenues, true, OCNP_Pre_Retenue));
  // The label TIG belongs to a nature of another genre and is still refused: the label check does
  // not look at the genre.
  EXPECT_ANY_THROW(Nature("TIG", GP_Autre, false));
  for (uint32_t nature : {FExclusion, FRetenue, FTIG, FDevoir}) {
    EXPECT_FALSE(FNatures.ModificationAutorisee(nature)) << nature;
    EXPECT_FALSE(FNatures.SuppressionAutorisee(nature)) << nature;
  }
  EXPECT_TRUE(FNatures.ModificationAutorisee(FAutreProgrammable));
  EXPECT_TRUE(FNatures.SuppressionAutorisee(FAutreProgrammable));
  EXPECT_FALSE(FNatures.ModificationAutorisee(99));
}

TEST_F(Punitions, LibellesEtGenresDesNatures) {
  // The short label differs from the full one for FExclusion and FDevoir; the school's own nature
  // gives the same text for both.
  const struct {
    uint32_t Nature;
    bool Court;
    std::string Libelle;
  } libelles[] = {
      {FExclusion, true, "Exclu cours"},
      {FExclusion, false, "Exclusion de cours"},
      {FRetenue, true, "Retenue"},
      {FDevoir, true, "Dev. Supp"},
      {FTIG, true, "TIG"},
      {FAutreProgrammable, true, "Rangement du CDI"},
      {FAutreProgrammable, false, "Rangement du CDI"},
      {99, true, ""},
      {99, false, ""},
  };
  for (const auto& un : libelles)
    EXPECT_EQ(FNatures.Libelle(un.Nature, un.Court), un.Libelle) << un.Nature << un.Court;
  // The two readers differ on a missing nature: GenrePunition falls back to GP_Autre,
  // GenreDeNature to GP_ExclusionCours. An exclusion answered by the latter therefore does not
  // prove that the nature exists; EstDeGenre answers false for the same number.
  EXPECT_EQ(FNatures.GenrePunition(99), GP_Autre);
  EXPECT_EQ(FNatures.GenreDeNature(99), GP_ExclusionCours);
  EXPECT_EQ(FNatures.GenreDeNature(FTIG), GP_TIG);
  EXPECT_TRUE(FNatures.EstDeGenre(FExclusionMaison, GP_ExclusionCours));
  EXPECT_FALSE(FNatures.EstDeGenre(99, GP_ExclusionCours));
  // By label within a genre; a set of genres answers in increasing number.
  EXPECT_EQ(FNatures.NaturesDeGenre(GP_ExclusionCours), (Numeros{FExclusion, FExclusionMaison}));
  EXPECT_EQ(FNatures.NaturesDeGenres({GP_Autre, GP_ExclusionCours, GP_TIG}),
            (Numeros{FExclusion, FTIG, FExclusionMaison, FAutreProgrammable}));
  // By number, not by label: sorted by label, Rangement du CDI would come before Retenue, and
  // Devoir supplémentaire before Exclusion de cours in the next list.
  EXPECT_EQ(FNatures.NaturesProgrammables(true), (Numeros{FRetenue, FTIG, FAutreProgrammable}));
  EXPECT_EQ(FNatures.NaturesProgrammables(false), (Numeros{FExclusion, FDevoir, FExclusionMaison}));
  // A new nature is of the other genre until told.
  EXPECT_EQ(FNatures.NouvelArticle().GenrePunition, GP_Autre);
}

TEST_F(Punitions, ModelesDesNatures) {
  TypeNaturePunition nature = FNatures.Donnees(FAutreProgrammable);
  nature.NumeroLettreType = FLettre;
  nature.NumeroSMSType = FSMS;
  FNatures.Modifier(FAutreProgrammable, nature);
  EXPECT_EQ(FNatures.NaturesDeLettreType(FLettre), Numeros{FAutreProgrammable});
  EXPECT_EQ(FNatures.NaturesDeSMSType(FSMS), Numeros{FAutreProgrammable});
  EXPECT_EQ(FNatures.NumeroLettreType(FAutreProgrammable), FLettre);
  EXPECT_EQ(FNatures.NumeroSMSType(FAutreProgrammable), FSMS);
  EXPECT_EQ(FNatures.NumeroLettreType(99), 0u);
  // Letter 77 does not exist. The refused change leaves the stored nature on FLettre, which is why
  // that letter cannot be deleted either.
  nature.NumeroLettreType = 77;
  EXPECT_ANY_THROW(FNatures.Modifier(FAutreProgrammable, nature));
  EXPECT_ANY_THROW(FBase->Table<TXiLettreType>().Supprimer(FLettre));
}

// A punishment must have an existing nature; every other reference may be 0
// but not point to a missing row, and a row in use cannot be deleted.
TEST_F(Punitions, References) {
  EXPECT_ANY_THROW(Punition(0, 45000));
  EXPECT_ANY_THROW(Punition(99, 45000));
  // Each function spoils one reference and leaves the rest of a valid detention alone, so the
  // index printed on failure tells which reference was accepted.
  const std::function<void(TypePunition&)> invalides[] = {
      [](TypePunition& p) { p.NumeroEleve = 99; },
      [](TypePunition& p) { p.NumeroLettreType = 99; },
      [](TypePunition& p) { p.NumeroMatiere = 99; },
      [](TypePunition& p) { p.NumeroObjetDossier = 99; },
      [](TypePunition& p) { p.NumeroPersonnelDemandeur = 99; },
      [](TypePunition& p) { p.NumeroProfesseurDemandeur = 99; },
      [](TypePunition& p) { p.NumeroSMSType = 99; },
  };
  for (size_t i = 0; i < std::size(invalides); ++i)
    EXPECT_ANY_THROW(Punition(FRetenue, 45000, 0, invalides[i])) << i;
  EXPECT_NE(Punition(FRetenue, 45000, 0, [](TypePunition& p) { p.NumeroEleve = 0; }), 0u);
  // This row is what holds the nature, the subject and the pupil in the three deletions refused
  // below; the helper gave it FEleve.
  Punition(FAutreProgrammable, 45000, 0,
           [this](TypePunition& p) { p.NumeroObjetDossier = FObjetLibre; });
  EXPECT_ANY_THROW(FNatures.Supprimer(FAutreProgrammable));
  EXPECT_ANY_THROW(FBase->Table<TXiObjetDossier>().Supprimer(FObjetLibre));
  EXPECT_ANY_THROW(FBase->Table<TXiEleve>().Supprimer(FEleve));
}

TEST_F(Punitions, ListesParReference) {
  const uint32_t complete = Punition(FRetenue, 45001, 0, [this](TypePunition& p) {
    p.NumeroLettreType = FLettre;
    p.NumeroSMSType = FSMS;
    p.NumeroMatiere = FMatiere;
    p.NumeroObjetDossier = FObjetLibre;
    p.NumeroPersonnelDemandeur = FPersonnel;
    p.NumeroProfesseurDemandeur = FProfesseur;
  });
  const uint32_t nue = Punition(FRetenue, 45000);
  TXiPunition& p = FPunitions;
  const struct {
    const char* Nom;
    uint32_t Valeur;
    std::function<Numeros(uint32_t)> Liste;
  } listes[] = {
      {"lettre", FLettre, [&p](uint32_t n) { return p.PunitionsDeLettreType(n); }},
      {"SMS", FSMS, [&p](uint32_t n) { return p.PunitionsDeSMSType(n); }},
      {"matière", FMatiere, [&p](uint32_t n) { return p.PunitionsDeMatiere(n); }},
      {"objet", FObjetLibre, [&p](uint32_t n) { return p.PunitionsDObjetDossier(n); }},
      {"personnel", FPersonnel, [&p](uint32_t n) { return p.PunitionsDePersonnelDemandeur(n); }},
      {"professeur", FProfesseur, [&p](uint32_t n) { return p.PunitionsDeProfesseurDemandeur(n); }},
  };
  // Zero is a key like another: asking for it lists the punishments without that reference, here
  // nue, rather than nothing.
  for (const auto& un : listes) {
    EXPECT_EQ(un.Liste(un.Valeur), Numeros{complete}) << un.Nom;
    EXPECT_EQ(un.Liste(0), Numeros{nue}) << un.Nom;
  }
  // By request date.
  EXPECT_EQ(FPunitions.PunitionsDeNature(FRetenue), (Numeros{nue, complete}));
  EXPECT_TRUE(FPunitions.PunitionsDeNature(FTIG).empty());
}

TEST_F(Punitions, ValeursNeutresDUnePunitionAbsente) {
  const uint32_t punition = Punition(FRetenue, 45010, 3, [this](TypePunition& p) {
    p.RetenueMultiple = true;
    p.PublicationWeb = true;
    p.NumeroObjetDossier = FObjetObligatoire;
  });
  const uint32_t libre =
      Punition(FTIG, 45011, 0, [this](TypePunition& p) { p.NumeroObjetDossier = FObjetLibre; });
  EXPECT_EQ(FPunitions.NumeroEleve(punition), FEleve);
  EXPECT_EQ(FPunitions.DateDemande(punition), 45010);
  EXPECT_TRUE(FPunitions.RetenueMultiple(punition));
  EXPECT_TRUE(FPunitions.PublicationWeb(punition));
  // Comes from the flag of the subject the punishment names, which SetUp sets on FObjetObligatoire
  // and not on FObjetLibre.
  EXPECT_TRUE(FPunitions.DossierObligatoire(punition));
  EXPECT_FALSE(FPunitions.DossierObligatoire(libre));
  EXPECT_FALSE(FPunitions.RetenueMultiple(libre));
  const uint32_t absente = 99;
  EXPECT_EQ(FPunitions.NumeroEleve(absente), 0u);
  EXPECT_EQ(FPunitions.DateDemande(absente), 0);
  EXPECT_FALSE(FPunitions.RetenueMultiple(absente));
  EXPECT_FALSE(FPunitions.PublicationWeb(absente));
  EXPECT_FALSE(FPunitions.DossierObligatoire(absente));
  EXPECT_FALSE(FPunitions.EstExclusionDeCours(absente));
  EXPECT_EQ(FPunitions.GenrePunition(absente), GP_Autre);
  // Not stored: the genre is worked out from the row passed in, and nature 42 does not exist.
  TypePunition sansNature;
  sansNature.NumeroNaturePunition = 42;
  EXPECT_EQ(FPunitions.GenrePunitionDeLigne(sansNature), GP_Autre);
}

// The exclusion lists test the predefined nature, the teacher's list the genre: a
// school's own nature of the exclusion genre is in neither.
TEST_F(Punitions, ExclusionParNatureOuParGenre) {
  // Places rise from 12 to 16 in creation order, so the lists expected below read the same by
  // place and by number.
  const uint32_t exclusion = Punition(FExclusion, 45020, 12, [this](TypePunition& p) {
    p.NumeroProfesseurDemandeur = FProfesseur;
  });
  const uint32_t maison = Punition(FExclusionMaison, 45020, 13, [this](TypePunition& p) {
    p.NumeroProfesseurDemandeur = FProfesseur;
  });
  const uint32_t retenue = Punition(
      FRetenue, 45020, 14, [this](TypePunition& p) { p.NumeroProfesseurDemandeur = FProfesseur; });
  const uint32_t autreJour = Punition(
      FDevoir, 45021, 15, [this](TypePunition& p) { p.NumeroProfesseurDemandeur = FProfesseur; });
  const uint32_t autreProf = Punition(FDevoir, 45020, 16);
  EXPECT_TRUE(FPunitions.EstExclusionDeCours(exclusion));
  EXPECT_FALSE(FPunitions.EstExclusionDeCours(maison));
  EXPECT_EQ(FPunitions.GenrePunition(maison), GP_ExclusionCours);
  EXPECT_EQ(FPunitions.ExclusionsDeCoursDEleveEntreDates(FEleve, 45000, 45100), Numeros{exclusion});
  // maison is listed although its genre is exclusion: what is not of the predefined nature counts
  // as other, so this list and the one above share out the pupil's punishments between them.
  EXPECT_EQ(FPunitions.AutresPunitionsDEleveEntreDates(FEleve, 45000, 45100),
            (Numeros{maison, retenue, autreJour, autreProf}));
  EXPECT_EQ(FPunitions.ExclusionsDeCoursDEleveALaDate(FEleve, 45020), Numeros{exclusion});
  EXPECT_TRUE(FPunitions.ExclusionsDeCoursDEleveALaDate(FEleve, 45021).empty());
  EXPECT_TRUE(FPunitions.ExclusionsDeCoursDEleveALaDate(FAutreEleve, 45020).empty());
  // Of this teacher's four punishments, two fall out by their genre and one by its date, 45021.
  // With teacher 0 the answer is the punishment that names no teacher.
  EXPECT_EQ(FPunitions.PunitionsDeProfesseurPourEleveALaDate(FEleve, FProfesseur, 45020),
            Numeros{retenue});
  EXPECT_EQ(FPunitions.PunitionsDeProfesseurPourEleveALaDate(FEleve, 0, 45020), Numeros{autreProf});
}

TEST_F(Punitions, ExclusionsSurUnePlageDePlaces) {
  // tot is created second but has the lower place, so the expected order is not that of creation.
  // Places 9 and 21 lie just outside the widest valid range; at place 15, the school's own nature
  // is left out.
  const uint32_t tard = Punition(FExclusion, 45030, 20);
  const uint32_t tot = Punition(FExclusion, 45010, 10);
  Punition(FExclusion, 45005, 9);
  Punition(FExclusion, 45040, 21);
  Punition(FExclusionMaison, 45012, 15);
  // Both ends are included, the dates play no part, and a range given backwards, 21 to 10, is
  // empty rather than an error.
  const struct {
    uint32_t Premiere;
    uint32_t Derniere;
    Numeros Attendu;
  } cas[] = {{10, 20, {tot, tard}}, {11, 19, {}}, {20, 20, {tard}}, {21, 10, {}}};
  for (const auto& un : cas)
    EXPECT_EQ(FPunitions.ExclusionsDeCoursDEleveSurPlaces(FEleve, un.Premiere, un.Derniere),
              un.Attendu)
        << un.Premiere << ".." << un.Derniere;
  EXPECT_TRUE(FPunitions.ExclusionsDeCoursDEleveSurPlaces(FAutreEleve, 0, 100).empty());
}

TEST_F(Punitions, PunitionsEntreDeuxDates) {
  // Dates and places disagree on purpose: 45010 at place 30, 45020 and 45015 at place 5. A sort by
  // date or by number would give another list for the pupil.
  const uint32_t premier = Punition(FRetenue, 45010, 30);
  const uint32_t dernier = Punition(FTIG, 45020, 5);
  const uint32_t milieu = Punition(FDevoir, 45015, 5);
  const uint32_t avant = Punition(FRetenue, 45009, 1);
  const uint32_t apres = Punition(FRetenue, 45021, 2);
  const uint32_t autre =
      Punition(FRetenue, 45012, 3, [this](TypePunition& p) { p.NumeroEleve = FAutreEleve; });
  // By place asked for, then nature: at place 5 the TIG's nature comes first.
  EXPECT_EQ(FPunitions.PunitionsDEleveEntreDates(FEleve, 45010, 45020),
            (Numeros{dernier, milieu, premier}));
  EXPECT_EQ(FPunitions.NombrePunitionsDEleveEntreDates(FEleve, 45010, 45020), 3);
  EXPECT_EQ(FPunitions.NombrePunitionsDEleveEntreDates(FEleve, 45021, 45010), 0);
  EXPECT_EQ(FPunitions.PunitionsDEleve(FEleve), (Numeros{avant, apres, dernier, milieu, premier}));
  // Across pupils the order is that of creation, not of dates: dernier, of 45020, comes before
  // milieu, of 45015.
  EXPECT_EQ(FPunitions.PunitionsEntreDates(45010, 45020),
            (Numeros{premier, dernier, milieu, autre}));
  EXPECT_EQ(FPunitions.PunitionsEntreDates(45021, 45100), Numeros{apres});
  EXPECT_TRUE(FPunitions.PunitionsEntreDates(45022, 45100).empty());
}

TEST_F(Punitions, PunitionsDePlusDUnAn) {
  const uint32_t ancienne = Punition(FRetenue, EncoderDate(2025, 3, 14));
  // Exactly one year before the day asked about, so not over a year old; the 14th is.
  Punition(FRetenue, EncoderDate(2025, 3, 15));
  const uint32_t tresAncienne = Punition(FTIG, EncoderDate(2020, 9, 1));
  Punition(FRetenue, EncoderDate(2026, 3, 15));
  EXPECT_EQ(FPunitions.PunitionsDePlusDUnAn(EncoderDate(2026, 3, 15) + 0.75),
            (Numeros{ancienne, tresAncienne}));
  // No 29 February a year back: the month's last day, then one more day back.
  const uint32_t finFevrier = Punition(FDevoir, EncoderDate(2023, 2, 27));
  Punition(FDevoir, EncoderDate(2023, 2, 28));
  // The limit is 28 February 2023: the 27th is over a year old, the 28th is not. ancienne, of
  // March 2025, lies after the day asked about and drops out.
  EXPECT_EQ(FPunitions.PunitionsDePlusDUnAn(EncoderDate(2024, 2, 29)),
            (Numeros{tresAncienne, finFevrier}));
}

TEST_F(Punitions, ProgrammationSelonGenreEtNature) {
  const uint32_t retenue = Punition(FRetenue, 45000);
  const uint32_t tig = Punition(FTIG, 45000);
  const uint32_t autre = Punition(FAutreProgrammable, 45000);
  const uint32_t devoir = Punition(FDevoir, 45000);
  const uint32_t exclusion = Punition(FExclusion, 45000);
  // Three questions, each narrower than the one before: may it be scheduled, is it also a
  // detention or a TIG, is it a detention. autre passes the first alone, tig the first two and
  // retenue all three; a missing punishment fails them all.
  const struct {
    uint32_t Punition;
    bool Programmable;
    bool RetenueOuTIG;
    bool Retenue;
  } cas[] = {{retenue, true, true, true},      {tig, true, true, false},
             {autre, true, false, false},      {devoir, false, false, false},
             {exclusion, false, false, false}, {99, false, false, false}};
  for (const auto& un : cas) {
    EXPECT_EQ(FPunitions.EstProgrammable(un.Punition), un.Programmable) << un.Punition;
    EXPECT_EQ(FPunitions.EstRetenueOuTIGProgrammable(un.Punition), un.RetenueOuTIG) << un.Punition;
    EXPECT_EQ(FPunitions.EstRetenueProgrammable(un.Punition), un.Retenue) << un.Punition;
  }
}

}  // namespace
}  // namespace calvane
