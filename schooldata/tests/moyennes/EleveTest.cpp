/*
 * Checks what is read about a pupil for averages and report cards: the number of sanctions in a
 * range of dates, the services that apply to the pupil, and the header texts. Several of these
 * functions take no pupil or class number and work on the current row of the table, so the tests
 * place that row first with Acceder. They also check that a call which looks at other pupils
 * leaves the current pupil row where it was.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/moyennes/Eleve.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "schooldata/visu/TextesVisu.h"

namespace calvane {
namespace {

// Adds to the shared base the one nature and the one subject of sanction that every sanction
// created here refers to.
class EleveTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  EleveTest() {
    TypeNatureSanction nature = Table<TXiNatureSanction>().NouvelArticle();
    nature.Libelle = "Avertissement";
    FNature = Table<TXiNatureSanction>().Creer(nature);
    TypeObjetDossier objet = Table<TXiObjetDossier>().NouvelArticle();
    objet.Libelle = "Comportement";
    FObjet = Table<TXiObjetDossier>().Creer(objet);
  }
  // Records a sanction for the pupil with one date and time for the request, the start and the
  // end, so a test places it in or out of a range with a single value.
  void Sanction(uint32_t AEleve, TDateTime ADemande) {
    TypeSanction sanction = Table<TXiSanction>().NouvelArticle();
    sanction.NumeroEleve = AEleve;
    sanction.NumeroNatureSanction = FNature;
    sanction.NumeroObjetDossier = FObjet;
    sanction.DateDemande = ADemande;
    sanction.DateDebut = sanction.DateFin = ADemande;
    Table<TXiSanction>().Creer(sanction);
  }
  uint32_t FNature = 0;
  uint32_t FObjet = 0;
};

TEST_F(EleveTest, SanctionsOnTheBoundsOfTheRangeCount) {
  // Both bounds are midnights, so a sanction given during the last day has a date greater than
  // fin.
  const TDateTime debut = EncoderDate(2025, 11, 3), fin = EncoderDate(2025, 11, 28);
  Sanction(FEleve3A, debut - 1);
  // At 10:00 on the first day; the sanction before it falls a full day too early.
  Sanction(FEleve3A, debut + 10.0 / 24);
  Sanction(FEleve3A, EncoderDate(2025, 11, 14));
  // At 17:00 on the last day. It must count, so the range has to take in the whole day of its end;
  // a plain comparison with fin would miss it.
  Sanction(FEleve3A, fin + 17.0 / 24);
  Sanction(FEleve3A, fin + 1);
  Sanction(FEleve3B, EncoderDate(2025, 11, 14));
  // The count that follows takes no pupil number: it is made for the current pupil row.
  Table<TXiEleve>().Courant().Acceder(FEleve3A);
  // 3 November at 10:00, 14 November and 28 November at 17:00. The days just outside the range and
  // the other pupil's sanction are left out.
  EXPECT_EQ(NombreSanctionsEleve(*FBase, debut, fin), 3);
  const uint32_t autre = NouvelEleve("AUTRE");
  Membre(autre, TypeGenreRessource::Classe, F3A);
  Sanction(autre, fin);
  Table<TXiClasse>().Courant().Acceder(F3A);
  // The three above plus the one of the pupil just added to 3A, dated exactly fin. The sanction of
  // the pupil in 3B stays out.
  EXPECT_EQ(NombreSanctionsClasse(*FBase, debut, fin), 4);
  // Counting over a class goes through several pupils, yet the row chosen before it must still be
  // current.
  EXPECT_EQ(Table<TXiEleve>().Courant().NumeroArticleCourant(), FEleve3A);
}

TEST_F(EleveTest, APupilsSubjectServicesOfTheSpan) {
  // The later date is passed first here, unlike in StrClasse below, which takes the start first.
  EXPECT_EQ(TEleve::ListeNumeroServicesPeresEleve(*FBase, FEleve3A, EncoderDate(2026, 7, 3),
                                                  EncoderDate(2025, 9, 1)),
            std::vector<uint32_t>{FServiceT});
  const uint32_t sansClasse = NouvelEleve("SANSCLASSE");
  EXPECT_TRUE(TEleve::ListeNumeroServicesPeresEleve(*FBase, sansClasse, EncoderDate(2026, 7, 3),
                                                    EncoderDate(2025, 9, 1))
                  .empty());
}

// Geometrie's sub-subject number equals the Maths subject's in this base.
TEST_F(EleveTest, APupilsServicesOfOneSubjectOverTheYear) {
  // Stops the test if the two numbers ever differ: their equality is what makes a confusion
  // between a subject and a sub-subject possible, and so worth checking.
  ASSERT_EQ(FGeometrie, FMaths);
  EXPECT_EQ(TEleve::ListeServicesDansLaMatiereNumeroPourEleveNumero(*FBase, FMaths, FEleve3A),
            std::vector<uint32_t>{FServiceT});
  EXPECT_TRUE(
      TEleve::ListeServicesDansLaMatiereNumeroPourEleveNumero(*FBase, FMaths, FEleve3B).empty());
}

// Martin with everything a report card's header shows, Durand with nothing but his class.
TEST_F(EleveTest, TheHeaderTextsOfAPupilAndTheirEmptyForms) {
  // The linked rows are created first, because Creer returns the numbers that the pupil's row has
  // to hold.
  TypeCoordonnees fiche;
  fiche.NumeroVille = Table<TXiVille>().Creer(TypeVille{0, "Lyon", 0, ""});
  TypeEtablissement college = Table<TXiEtablissement>().NouvelArticle();
  college.Nom = "Collège Ampère";
  college.NumeroRNE = "0691234B";
  TypeMEF mef = Table<TXiMEF>().NouvelArticle();
  mef.Libelle = "3E";
  mef.LibelleLong = "3EME GENERALE";
  // A copy of the whole row, so that the fields not set here keep their values when it is written
  // back.
  TypeEleve martin = Table<TXiEleve>().Donnees(FEleve3A);
  martin.NumeroCoordonnees = Table<TXiCoordonnees>().Creer(fiche);
  martin.NumeroDernierEtablissement = Table<TXiEtablissement>().Creer(college);
  martin.ScolariteActive.NumeroMEF = Table<TXiMEF>().Creer(mef);
  martin.NumeroNational = "123456789AB";
  martin.InfoNaissance.Date = EncoderDate(2011, 4, 17);
  // Naming TCustomXi calls that class's own Modifier, which takes the address of the row, whatever
  // the derived table declares under the same name.
  Table<TXiEleve>().TCustomXi::Modifier(FEleve3A, &martin);

  const TDateTime debut = EncoderDate(2025, 9, 1), fin = EncoderDate(2026, 7, 3);
  using TTexte = std::function<std::string(uint32_t)>;
  // Each text is asked for in two ways: for a pupil given by number, and for the current row,
  // where the number passed is ignored. The last two fields are the texts expected for Martin and
  // for Durand.
  const struct {
    const char* Texte;
    TTexte DeLEleve;
    TTexte Courant;
    std::string Martin;
    std::string Durand;
  } cas[] = {
      {"name", [&](uint32_t AEleve) { return TEleve::StrNom(*FBase, AEleve, 0); },
       [&](uint32_t) { return TEleve::StrNom(*FBase, 0); }, "MARTIN", "DURAND"},
      {"class", [&](uint32_t AEleve) { return TEleve::StrClasse(*FBase, AEleve, debut, fin); },
       [&](uint32_t) { return TEleve::StrClasse(*FBase, debut, fin); }, "3A", "3B"},
      {"town", [&](uint32_t AEleve) { return TEleve::StrVille(*FBase, AEleve); },
       [&](uint32_t) { return TEleve::StrVille(*FBase); }, "Lyon", ""},
      {"MEF", [&](uint32_t AEleve) { return TEleve::StrLibelleMEF(*FBase, AEleve); },
       [&](uint32_t) { return TEleve::StrLibelleMEF(*FBase); }, "3EME GENERALE", ""},
      {"origin",
       [&](uint32_t AEleve) {
         return TEleve::StrEtablissementOrigine(*FBase, AEleve, true, false);
       },
       [&](uint32_t) { return TEleve::StrEtablissementOrigine(*FBase, true, false); },
       "0691234B - Collège Ampère", ""},
      {"national number",
       [&](uint32_t AEleve) { return TEleve::StrNumeroNational(*FBase, AEleve); },
       [&](uint32_t) { return TEleve::StrNumeroNational(*FBase); }, "123456789AB", ""},
      {"birth date", [&](uint32_t AEleve) { return TEleve::StrDateNaissance(*FBase, AEleve); },
       [&](uint32_t) { return TEleve::StrDateNaissance(*FBase); },
       DateSystemeVisu(EncoderDate(2011, 4, 17)), ""},
  };
  auto& eleves = Table<TXiEleve>();
  for (const auto& texte : cas) {
    SCOPED_TRACE(texte.Texte);
    // Durand is made current before Martin is asked for by number, so a text read from the wrong
    // row, or a row not put back, shows up. The text of the current row must then be Durand's.
    eleves.Courant().Acceder(FEleve3B);
    EXPECT_EQ(texte.DeLEleve(FEleve3A), texte.Martin);
    EXPECT_EQ(eleves.Courant().NumeroArticleCourant(), FEleve3B) << "the pupil row is put back";
    EXPECT_EQ(texte.Courant(0), texte.Durand);
    // No pupil has this number. The text is empty, and the current row must survive this path as
    // well.
    EXPECT_EQ(texte.DeLEleve(FEleve3A + 500), "") << "a missing pupil";
    EXPECT_EQ(eleves.Courant().NumeroArticleCourant(), FEleve3B);
  }
}

}  // namespace
}  // namespace calvane
