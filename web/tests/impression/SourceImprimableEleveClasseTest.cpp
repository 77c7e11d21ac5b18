/*
 * Checks how a printed sheet for a pupil or a class gets its dates, class and recipient, and which
 * labels and document names come out of it. Most sheets here go through the fixture's Infos
 * helper, which runs Init against the test base; the tests then read the resulting fields or call
 * the text methods. Several tests copy an initialised sheet and change its recipient afterwards,
 * because Init resets the recipient's name. The last test needs no base and covers the growth,
 * indexing and copying of the list that holds such sheets.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"
#include "web/impression/SourceImprimableEleveClasse.h"

namespace calvane {
namespace {

// Terms of 3A: 1 September - 30 November, 1 December - 8 March; first semester to 25 January;
// Martin in 3A and Durand in 3B (semestrial) all year, Durand in 3A from 1 June.
class SourceImprimableEleveClasseTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  // Either the pupil or the class may be 0, and dates left at 0 mean that none were asked for.
  TypeInfosImpression Infos(uint32_t AEleve, uint32_t AClasse, TypeChoixNotation AChoix,
                            uint32_t APeriode, TDateTime ADebut = 0, TDateTime AFin = 0) {
    TypeInfosImpression infos;
    // A name left over from earlier use, so that a test can see Init clear it instead of finding a
    // field that was empty all along.
    infos.FDestinataire.Nom = "reste";
    infos.Init(*FBase, AEleve, AClasse, AChoix, APeriode, ADebut, AFin);
    return infos;
  }
};

TEST_F(SourceImprimableEleveClasseTest, UnEleveSansClassePrendLesDatesDeLaPeriodePuisSaClasse) {
  // Adds a second membership that overlaps the year-long one in 3B, so the class found depends on
  // the dates of the sheet. The first term is over by 30 November, before 1 June, and gives 3B;
  // the whole year reaches both memberships.
  MembreEntre(FEleve3B, TypeGenreRessource::Classe, F3A, EncoderDate(2026, 6, 1),
              EncoderDate(2026, 7, 3));
  const TypeInfosImpression premier = Infos(FEleve3B, 0, ParPeriode, T(kIndiceTrimestre1));
  EXPECT_EQ(premier.FDateDebut, EncoderDate(2025, 9, 1));
  EXPECT_EQ(premier.FDateFin, EncoderDate(2025, 11, 30));
  EXPECT_EQ(premier.FNumeroClasse, F3B);
  EXPECT_EQ(premier.FDestinataire.Nom, "");
  // Over the year, the membership that starts last.
  const TypeInfosImpression annee = Infos(FEleve3B, 0, AnneeComplete, 0);
  EXPECT_EQ(annee.FDateDebut, EncoderDate(2025, 9, 1));
  EXPECT_EQ(annee.FDateFin, EncoderDate(2026, 7, 3));
  EXPECT_EQ(annee.FNumeroClasse, F3A);
}

TEST_F(SourceImprimableEleveClasseTest, UneClassePrendLesDatesDeSaPeriode) {
  // Without settings of its own the class's first term ends where it starts, unlike the
  // period's own dates.
  TDateTime debut = 0;
  TDateTime fin = 0;
  DatesPeriodePourClasse(*FBase, T(kIndiceTrimestre1), F3A, debut, fin);
  // An assertion that stops the test: if the class's term also ended on 30 November, the checks
  // below could not tell the class's dates from the period's own.
  ASSERT_NE(fin, EncoderDate(2025, 11, 30));
  const TypeInfosImpression classe = Infos(0, F3A, ParPeriode, T(kIndiceTrimestre1));
  EXPECT_EQ(classe.FDateDebut, debut);
  EXPECT_EQ(classe.FDateFin, fin);
  EXPECT_EQ(classe.FNumeroClasse, F3A);
  EXPECT_EQ(classe.FNumeroEleve, 0u);
}

TEST_F(SourceImprimableEleveClasseTest, EntreDatesGardeSesDatesEtSansDatesPrendCellesDeLaPeriode) {
  // The dates passed in lie outside the first term that is passed with them, so this shows that
  // explicit dates win over the period.
  const TypeInfosImpression dates = Infos(FEleve3A, 0, EntreDates, T(kIndiceTrimestre1),
                                          EncoderDate(2026, 2, 2), EncoderDate(2026, 2, 20));
  EXPECT_EQ(dates.FDateDebut, EncoderDate(2026, 2, 2));
  EXPECT_EQ(dates.FDateFin, EncoderDate(2026, 2, 20));
  EXPECT_EQ(dates.FNumeroClasse, F3A);
  // Same choice with both dates at 0: the first term now supplies the bounds.
  const TypeInfosImpression sansDates = Infos(FEleve3A, 0, EntreDates, T(kIndiceTrimestre1));
  EXPECT_EQ(sansDates.FDateDebut, EncoderDate(2025, 9, 1));
  EXPECT_EQ(sansDates.FDateFin, EncoderDate(2025, 11, 30));
  // A period that does not exist leaves the year's bounds and no label.
  const TypeInfosImpression inconnue = Infos(FEleve3A, 0, ParPeriode, 9999);
  EXPECT_EQ(inconnue.FDateDebut, EncoderDate(2025, 9, 1));
  EXPECT_EQ(inconnue.FDateFin, EncoderDate(2026, 7, 3));
  EXPECT_EQ(inconnue.StrPeriodeNotation(*FBase, true), "");
}

TEST_F(SourceImprimableEleveClasseTest, DeuxFichesQuiNeDifferentQueParLeChoixSontEgales) {
  TypeInfosImpression une = Infos(FEleve3A, 0, ParPeriode, T(kIndiceTrimestre1));
  // The copy differs in the notation choice and the recipient's town, and neither counts for
  // equality. The recipient's kind, name and the end date do, as the steps below show one at a
  // time.
  TypeInfosImpression autre = une;
  autre.FChoixNotation = NotationParDefaut;
  autre.FDestinataire.Ville = "Lyon";
  EXPECT_TRUE(une == autre);
  autre.FDestinataire.Genre = ED_Responsable;
  EXPECT_FALSE(une == autre);
  autre = une;
  // One side holds both words in Nom, the other splits them between Nom and Prenom. They read
  // alike but must stay unequal until both are split the same way.
  autre.FDestinataire.Nom = "A B";
  une.FDestinataire.Nom = "A";
  une.FDestinataire.Prenom = "B";
  // Compared as the text "Nom Prenom".
  EXPECT_FALSE(une == autre);
  autre.FDestinataire.Nom = "A";
  autre.FDestinataire.Prenom = "B";
  EXPECT_TRUE(une == autre);
  autre.FDateFin += 1;
  EXPECT_FALSE(une == autre);
}

TEST_F(SourceImprimableEleveClasseTest, LesLibellesDesPeriodes) {
  // An empty Exposant stands for a label written without superscript. The texts are compared
  // exactly, including the small "s" of "2ème semestre".
  const struct {
    int32_t Indice;
    const char* Officiel;
    const char* Exposant;
  } cas[] = {{kIndiceTrimestre1, "1er Trimestre", "er"},
             {kIndiceTrimestre1 + 1, "2ème Trimestre", "ème"},
             {kIndiceTrimestre1 + 2, "3ème Trimestre", "ème"},
             {kIndiceSemestre1, "1er Semestre", "er"},
             {kIndiceSemestre2, "2ème semestre", "ème"},
             {kIndiceAnnuelle, "Année continue", ""}};
  for (const auto& un : cas) {
    const TypeInfosImpression infos = Infos(FEleve3A, 0, ParPeriode, T(un.Indice));
    EXPECT_EQ(infos.StrPeriodeNotation(*FBase, true), un.Officiel) << un.Indice;
    // With false the label is the one stored in the period table, not the official wording.
    EXPECT_EQ(infos.StrPeriodeNotation(*FBase, false),
              TableDeBase<TXiPeriodeNotation>(*FBase).Libelle(T(un.Indice)));
    // Starts non-empty so that the year-long period proves the output is overwritten with an empty
    // text, not merely left alone.
    std::string exposant = "x";
    // The first character of an empty text is the terminating zero, so the expected result is
    // false for the year-long period and true for the others.
    EXPECT_EQ(infos.EstPeriodeEcriteAvecExposant(*FBase, exposant), *un.Exposant != 0);
    EXPECT_EQ(exposant, un.Exposant);
  }
  // Here the label comes from the notation choice, as the period number is 0.
  EXPECT_EQ(Infos(FEleve3A, 0, TousLesDevoirs, 0).StrPeriodeNotation(*FBase, true),
            "tous les devoirs");
  EXPECT_EQ(Infos(FEleve3A, 0, AnneeComplete, 0).StrPeriodeNotation(*FBase, true),
            "Année complète");
  const TypeInfosImpression dates =
      Infos(FEleve3A, 0, EntreDates, 0, EncoderDate(2026, 2, 2), EncoderDate(2026, 2, 20));
  EXPECT_EQ(dates.StrPeriodeNotation(*FBase, true), "02/02/26 au 20/02/26");
  std::string exposant;
  EXPECT_FALSE(dates.EstPeriodeEcriteAvecExposant(*FBase, exposant));
}

TEST_F(SourceImprimableEleveClasseTest, LeNomDuDocumentDUneFiche) {
  // Rows are created from the inside out, town, address, school, then pupil, because each one
  // stores the number of the row before it.
  TypeCoordonnees fiche;
  fiche.NumeroVille = Table<TXiVille>().Creer(TypeVille{0, "Lyon", 0, ""});
  TypeEtablissement college = Table<TXiEtablissement>().NouvelArticle();
  college.Nom = "Collège Ampère";
  college.Sigle = "CA";
  college.NumeroCoordonnees = Table<TXiCoordonnees>().Creer(fiche);
  TypeEleve martin = Table<TXiEleve>().Donnees(FEleve3A);
  martin.Prenom = "Jean";
  martin.InfoNaissance.Date = EncoderDate(2011, 4, 17);
  martin.NumeroDernierEtablissement = Table<TXiEtablissement>().Creer(college);
  // Naming the base class selects its Modifier, whatever TXiEleve declares under that name. The
  // row has to be written back, since the changes above were made on a local record.
  Table<TXiEleve>().TCustomXi::Modifier(FEleve3A, &martin);
  TypeResponsable parent = Table<TXiResponsable>().NouvelArticle();
  parent.Nom = "MARTIN";
  TypeAuthentifiant compte = Table<TXiAuthentifiant>().NouvelArticle();
  compte.Login.Creer("parent");
  // The account must exist before the responsible person is created, as its number goes into that
  // row.
  parent.NumeroAuthentifiant = Table<TXiAuthentifiant>().Creer(compte);
  parent.NumeroAuthentifiantENT = parent.NumeroAuthentifiant;
  const uint32_t responsable = Table<TXiResponsable>().Creer(parent);
  // The table gives the row its identifier.
  const std::string parentAttendu =
      "3A_MARTIN Jean 17/04/2011_MARTIN Luc " +
      std::to_string(Table<TXiResponsable>().Donnees(responsable).Ident);

  const TypeInfosImpression eleve = Infos(FEleve3A, 0, ParPeriode, T(kIndiceTrimestre1));
  TypeInfosImpression pourParent = eleve;
  pourParent.FDestinataire.Genre = ED_Responsable;
  pourParent.FDestinataire.NumeroDestinataire = responsable;
  pourParent.FDestinataire.Nom = "MARTIN";
  pourParent.FDestinataire.Prenom = "Luc";
  TypeInfosImpression pourEtablissement = eleve;
  pourEtablissement.FDestinataire.Genre = ED_Etablissement;
  pourEtablissement.FDestinataire.Nom = "ignoré";
  TypeInfosImpression classe = Infos(0, F3A, ParPeriode, T(kIndiceTrimestre1));
  // Gives the class sheet a full recipient so that the last case can show it being left out of the
  // name.
  classe.FDestinataire = pourParent.FDestinataire;
  const TypeInfosImpression durand = Infos(FEleve3B, 0, ParPeriode, T(kIndiceTrimestre1));
  // Infos is a reference, and one Attendu points into parentAttendu, so the sheets and that string
  // must outlive the table. A pupil's name is built as class, pupil key, recipient: with no
  // recipient a single space still fills the last place, giving "3A_MARTIN Jean 17/04/2011_ ".
  // Durand has neither birth date nor school of origin, and these add no separator of their own.
  const struct {
    const char* Nom;
    const TypeInfosImpression& Infos;
    bool Periode;
    bool Classe;
    bool Etab;
    bool ClasseEnPremier;
    const char* Attendu;
  } cas[] = {
      {"report card, no recipient", eleve, false, true, false, true, "3A_MARTIN Jean 17/04/2011_ "},
      {"a responsible person", pourParent, false, true, false, true, parentAttendu.c_str()},
      {"the school", pourEtablissement, false, true, false, true,
       "3A_MARTIN Jean 17/04/2011_Établissement"},
      {"class after, period", eleve, true, false, false, false,
       "MARTIN Jean 17/04/2011_ _Trimestre 1"},
      {"class after the key", eleve, false, true, false, false, "MARTIN Jean 17/04/2011_3A_ "},
      {"school of origin", eleve, false, true, true, true,
       "3A_MARTIN Jean 17/04/2011_ _CA Collège Ampère_Lyon"},
      {"no birth date, no school of origin", durand, false, true, true, true, "3B_DURAND_ "},
      {"a class, whatever the recipient", classe, true, true, true, true, "3A_Trimestre 1"},
  };
  for (const auto& un : cas)
    EXPECT_EQ(
        un.Infos.InfosToStr(*FBase, true, un.Periode, un.Classe, un.Etab, "_", un.ClasseEnPremier),
        un.Attendu)
        << un.Nom;
}

// The first append reserves 8 places, the ninth grows them to 8 + 4 = 12 and the thirteenth to 12
// + 6 = 18, which is enough for all 16.
TEST(ListeInfosImpressionTest, LaCapaciteCroitDeHuitPuisDeMoitie) {
  TypeListeInfosImpression liste;
  std::vector<int32_t> capacites;
  for (uint32_t numero = 1; numero <= 16; ++numero) {
    TypeInfosImpression infos;
    infos.FNumeroEleve = numero;
    liste.Append(infos);
    // Records a capacity when it changes, so the vector holds the growth steps rather than sixteen
    // values.
    if (capacites.empty() || capacites.back() != liste.Capacite())
      capacites.push_back(liste.Capacite());
  }
  EXPECT_EQ(capacites, (std::vector<int32_t>{8, 12, 18}));
  // Negative indexes count back from the end, so 16 items accept -16 to 15 and the nearest values
  // beyond throw.
  EXPECT_EQ(liste[-1].FNumeroEleve, 16u);
  EXPECT_EQ(liste[0].FNumeroEleve, 1u);
  EXPECT_THROW(liste[16], ERangeError);
  EXPECT_THROW(liste[-17], ERangeError);
  TypeListeInfosImpression copie = liste;
  // Appending a list to itself must read its items correctly even though the storage grows
  // meanwhile. The original keeps its 16 items, so the copy shares no state with it.
  copie.Append(copie);
  EXPECT_EQ(copie.Count(), 32);
  EXPECT_EQ(liste.Count(), 16);
  copie.Clear();
  EXPECT_EQ(copie.Count(), 0);
  // Clearing keeps the storage. The figure fits growth by half from 18: 18 + 9 = 27, then 27 + 13
  // = 40.
  EXPECT_EQ(copie.Capacite(), 40);
  EXPECT_TRUE(copie.Items().empty());
}

}  // namespace
}  // namespace calvane
