/*
 * Tests a pupil's files and the elements that tie them to events such as absences, punishments and
 * sanctions. The fixture opens a test base, stores one file subject and offers helpers that create
 * pupils, files and elements. A helper returns the number of the new row and the next one takes
 * it, so a pupil comes before the file and a file before its elements. The tests compare the lists
 * the two tables answer, order included, and check which element counts as the last of its file.
 */
#include <gtest/gtest.h>

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "schooldata/viescolaire/TableMrv_ElementDossier.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"

namespace calvane {
namespace {

using essai::TBaseTablesEssai;

// 2024-02-29 and 2025-03-01 as TDateTime days.
constexpr TDateTime KVingtNeufFevrier2024Dossier = 45351;
constexpr TDateTime KPremierMars2025Dossier = 45717;

class DossiersVieScolaire : public ::testing::Test {
 protected:
  // The Dossier helper points its files to this subject, so it has to be stored before a test body
  // runs.
  void SetUp() override {
    TypeObjetDossier objet = FBase->Table<TXiObjetDossier>().NouvelArticle();
    objet.Libelle = "Insulte";
    FObjet = FBase->Table<TXiObjetDossier>().Creer(objet);
  }
  // Returns the row number, not the Ident. The qualified call picks the Creer of TCustomXi, which
  // takes the row by address, and Ident is filled in here: 1 for the first pupil of a test, 2 for
  // the next.
  uint32_t Eleve(const char* ANom) {
    TypeEleve eleve = FBase->Table<TXiEleve>().NouvelArticle();
    eleve.Ident = ++FDernierIdentEleve;
    eleve.Nom = ANom;
    return FBase->Table<TXiEleve>().TCustomXi::Creer(&eleve);
  }
  uint32_t Dossier(uint32_t AEleve, TDateTime ADate,
                   TypeGenreCategorieDossier ACategorie = CD_Comportement) {
    TypeDossier dossier = FDossiers.NouvelArticle();
    dossier.NumeroEleve = AEleve;
    dossier.NumeroObjetDossier = FObjet;
    dossier.DateDossier = ADate;
    dossier.GenreCategorieDossier = ACategorie;
    return FDossiers.Creer(dossier);
  }
  uint32_t Element(uint32_t ADossier, TypeGenreElementDossier AGenre, uint32_t AEvenement,
                   bool APublie = false) {
    TypeElementDossier element;
    element.NumeroDossier = ADossier;
    element.GenreElement = AGenre;
    element.NumeroElement = AEvenement;
    element.PublicationWeb = APublie;
    return FElements.Creer(element);
  }

  // FBase comes first because the two references below are bound to its tables; members are built
  // in order of declaration and destroyed in reverse.
  std::unique_ptr<TBaseTablesEssai> FBase = CreerBaseXi<TBaseTablesEssai>();
  TXiDossier& FDossiers = FBase->Table<TXiDossier>();
  TXiElementDossier& FElements = FBase->Table<TXiElementDossier>();
  uint32_t FObjet = 0;
  uint32_t FDernierIdentEleve = 0;
};

TEST_F(DossiersVieScolaire, UnNouveauDossierEstDeployeEtExtrait) {
  const TypeDossier dossier = FDossiers.NouvelArticle();
  EXPECT_TRUE(dossier.Deploye);
  EXPECT_TRUE(dossier.EstExtrait);
  EXPECT_FALSE(dossier.PublicationWeb);
  EXPECT_EQ(dossier.NumeroPersonnel, 0u);
}

TEST_F(DossiersVieScolaire, UnDossierSansEleveEstRefuse) {
  EXPECT_ANY_THROW(Dossier(0, 45000));
}

TEST_F(DossiersVieScolaire, DossiersDEleveParDateEtEntreDeuxJours) {
  const uint32_t eleve = Eleve("Martin");
  const uint32_t autre = Eleve("Durand");
  const uint32_t tard = Dossier(eleve, 45010.75);
  const uint32_t tot = Dossier(eleve, 45000.25);
  const uint32_t milieu = Dossier(eleve, 45005);
  Dossier(autre, 45005);
  EXPECT_EQ(FDossiers.DossiersDEleve(eleve), (std::vector<uint32_t>{tot, milieu, tard}));
  // Both bounds count as whole days. From 45000.5 the file of 45000.25 is still found, and up to
  // 45010 so is the one of 45010.75; up to 45009.5 it is not, since its day is 45010.
  const struct {
    TDateTime Premiere;
    TDateTime Derniere;
    std::vector<uint32_t> Attendus;
  } cas[] = {{45000, 45010, {tot, milieu, tard}},
             {45000.5, 45009.5, {tot, milieu}},
             {45006, 45009, {}},
             {45010, 45010, {tard}}};
  for (const auto& un : cas)
    EXPECT_EQ(FDossiers.DossiersDEleveEntreDates(eleve, un.Premiere, un.Derniere), un.Attendus)
        << un.Premiere << ' ' << un.Derniere;
}

// A file of 29 February is older than a year from the next 1 March on.
TEST_F(DossiersVieScolaire, DossiersDePlusDUnAnSelonLaCategorie) {
  const uint32_t eleve = Eleve("Martin");
  const uint32_t comportement = Dossier(eleve, KVingtNeufFevrier2024Dossier + 0.5);
  const uint32_t sante = Dossier(eleve, KVingtNeufFevrier2024Dossier, CD_Sante);
  // On 28 February 2025 the limit a year back is 28 February 2024, and files of the 29th are not
  // older than that. A day later the limit is 1 March 2024 and both are.
  EXPECT_TRUE(FDossiers.TousLesDossiersDePlusDUnAn(KPremierMars2025Dossier - 1).empty());
  // The file of 45351.5 is listed before the one of 45351, so the answer does not follow the
  // dates.
  EXPECT_EQ(FDossiers.TousLesDossiersDePlusDUnAn(KPremierMars2025Dossier + 0.9),
            (std::vector<uint32_t>{comportement, sante}));
  EXPECT_EQ(FDossiers.DossiersComportementDePlusDUnAn(KPremierMars2025Dossier),
            std::vector<uint32_t>{comportement});
}

TEST_F(DossiersVieScolaire, ElementsParDossierEtParEvenement) {
  const uint32_t eleve = Eleve("Martin");
  const uint32_t premier = Dossier(eleve, 45000);
  const uint32_t second = Dossier(eleve, 45001);
  // Event 7 is both an absence and a punishment here: a number identifies an event only together
  // with its kind, and the queries must not mix the two.
  const uint32_t absence = Element(premier, GE_Absence, 7);
  const uint32_t punition = Element(premier, GE_Punition, 7, true);
  const uint32_t absenceBis = Element(second, GE_Absence, 7);
  const uint32_t sanction = Element(second, GE_Sanction, 3, true);
  Element(premier, GE_Sanction, 3, false);
  EXPECT_EQ(FElements.ElementsDeDossier(second), (std::vector<uint32_t>{absenceBis, sanction}));
  EXPECT_EQ(FElements.ElementsDEvenement(7, GE_Absence),
            (std::vector<uint32_t>{absence, absenceBis}));
  EXPECT_EQ(FElements.ElementsDeDossierEtGenre(premier, GE_Punition),
            std::vector<uint32_t>{punition});
  EXPECT_EQ(FElements.DossiersDEvenement(3, GE_Sanction), (std::vector<uint32_t>{premier, second}));
  // Sanction 3 is published in the second file and not in the first; one published element is
  // enough. A sanction held by no file reads as not published.
  EXPECT_TRUE(FElements.PublicationWebDeSanction(3));
  EXPECT_FALSE(FElements.PublicationWebDeSanction(4));
  EXPECT_TRUE(FElements.PublicationWeb(punition));
  EXPECT_FALSE(FElements.PublicationWeb(999));
  EXPECT_ANY_THROW(Element(0, GE_Absence, 7));
}

TEST_F(DossiersVieScolaire, DernierElementQuiEmporteSonDossier) {
  const uint32_t eleve = Eleve("Martin");
  TypeObjetDossier objet = FBase->Table<TXiObjetDossier>().NouvelArticle();
  objet.Libelle = "Retards";
  const uint32_t autreObjet = FBase->Table<TXiObjetDossier>().Creer(objet);
  auto& punitions = FBase->Table<TXiPunition>();
  uint32_t ident = 0;
  // The subject is left to the caller because the last-element rule depends on whether it matches
  // the file's own, which is FObjet for the files of this test.
  auto punition = [&](uint32_t AObjet) {
    TypePunition ligne;
    ligne.Ident = ++ident;
    ligne.NumeroEleve = eleve;
    ligne.NumeroObjetDossier = AObjet;
    return punitions.TCustomXi::Creer(&ligne);
  };
  // A behaviour file of one punishment of its own subject: the last element,
  // until a second element of any kind joins it.
  const uint32_t comportement = Dossier(eleve, 45000);
  const uint32_t seule = Element(comportement, GE_Punition, punition(FObjet));
  EXPECT_TRUE(FElements.EstDernierElementDuDossier(seule));
  const uint32_t retard = Element(comportement, GE_Retard, 5);
  EXPECT_FALSE(FElements.EstDernierElementDuDossier(seule));
  // A lateness element never is.
  EXPECT_FALSE(FElements.EstDernierElementDuDossier(retard));
  // A punishment of another subject does not decide.
  const uint32_t ailleurs = Element(Dossier(eleve, 45001), GE_Punition, punition(autreObjet));
  EXPECT_FALSE(FElements.EstDernierElementDuDossier(ailleurs));
  // An absenteeism file counts its absence elements only.
  const uint32_t absenteisme = Dossier(eleve, 45002, CD_Absenteisme);
  // Two punishments of the file's subject join the absence and it remains the last element; a
  // second absence ends that. In the behaviour file above, a lateness was enough.
  const uint32_t absence = Element(absenteisme, GE_Absence, 9);
  Element(absenteisme, GE_Punition, punition(FObjet));
  Element(absenteisme, GE_Punition, punition(FObjet));
  EXPECT_TRUE(FElements.EstDernierElementDuDossier(absence));
  Element(absenteisme, GE_Absence, 10);
  EXPECT_FALSE(FElements.EstDernierElementDuDossier(absence));
  EXPECT_FALSE(FElements.EstDernierElementDuDossier(999));
}

TEST_F(DossiersVieScolaire, DossiersDUnEvenementSelonLeurObjet) {
  const uint32_t eleve = Eleve("Martin");
  TypeObjetDossier objet = FBase->Table<TXiObjetDossier>().NouvelArticle();
  objet.Libelle = "Retards";
  const uint32_t autreObjet = FBase->Table<TXiObjetDossier>().Creer(objet);
  const uint32_t tard = Dossier(eleve, 45010);
  const uint32_t tot = Dossier(eleve, 45000);
  TypeDossier autre = FDossiers.NouvelArticle();
  autre.NumeroEleve = eleve;
  autre.NumeroObjetDossier = autreObjet;
  autre.DateDossier = 45005;
  const uint32_t ailleurs = FDossiers.Creer(autre);
  for (uint32_t dossier : {tard, ailleurs, tot}) Element(dossier, GE_Sanction, 4);
  Element(tot, GE_Sanction, 5);
  // The file of 45010 comes before that of 45000, so the list is not sorted by date.
  EXPECT_EQ(FElements.DossiersDEvenementDObjet(4, GE_Sanction, FObjet),
            (std::vector<uint32_t>{tard, tot}));
  EXPECT_EQ(FElements.DossiersDEvenementDObjet(4, GE_Sanction, autreObjet),
            std::vector<uint32_t>{ailleurs});
  EXPECT_TRUE(FElements.DossiersDEvenementDObjet(4, GE_Punition, FObjet).empty());
}

}  // namespace
}  // namespace calvane
