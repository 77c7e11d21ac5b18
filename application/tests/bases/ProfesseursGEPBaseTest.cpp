// The national staff database's teachers on a server-made base, through the base's local list:
// a deletion takes or dereferences what names the row, and a move of establishments merges a
// row into the destination's row of the same individual.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "foundation/xi/XiClientServeur.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/gep/TableMrv_ProfesseurGEP.h"
#include "schooldata/gep/TableMrv_RelationProfesseurGEPDisciplineGEP.h"
#include "schooldata/gep/TableMrv_ServiceGEP.h"
#include "schooldata/matieres/TableMrv_DisciplineGEP.h"
#include "schooldata/matieres/TableMrv_MatiereGEP.h"
#include "schooldata/notation/TableMrv_ModaliteGEP.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurProfesseurGEP.h"
#include "services/interfaces/professeurs/ServiceProfesseurGEP.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

// Teacher rows are created through the service under test, while the rows that name them are
// written directly into their tables, so a check sees only what the service did to them. The base
// fixture's constructor runs first, which lets this one already use FLocale and the tables.
class ProfesseursGEPBase : public essai::TSuppressionRessourcesBase {
 protected:
  ProfesseursGEPBase() {
    FService = FLocale->GetProxyParInterface<IServiceProfesseurGEP>();
    FEtablissement = Etablissement();
    FAutreEtablissement = Etablissement();
  }
  // A secondary establishment: a base has one main establishment.
  uint32_t Etablissement() {
    TypeEtablissementBase etablissement = Table<TXiEtablissementBase>().NouvelArticle();
    etablissement.Ident = ++FIdent;
    etablissement.Rang = Et_Secondaire;
    return Table<TXiEtablissementBase>().TCustomXi::Creer(&etablissement);
  }
  // AIndividu is what a transfer matches rows by. The same value may be given in two
  // establishments, which is how the tests make a duplicate.
  uint32_t ProfesseurGEP(const std::string& AIndividu, uint32_t AEtablissement) {
    TypeProfesseurGEP professeur = Table<TXiProfesseurGEP>().NouvelArticle();
    professeur.NumeroIndividu = AIndividu;
    professeur.Nom = "NOM" + AIndividu;
    professeur.NumeroEtablissementBase = AEtablissement;
    // CreerSurModele hands the new row's number back through this variable.
    uint32_t numero = 0;
    FService->CreerSurModele(professeur, numero);
    return numero;
  }
  // A GEP class whose principal teacher he is, a GEP service he teaches, a discipline he
  // contributes to and a link to a school teacher.
  struct TAttaches {
    // Row numbers of what Attacher creates; zero means not created.
    uint32_t Division = 0, Service = 0, Apport = 0, Lien = 0;
  };
  // The class comes first because the service names it as its group. Each call makes a new set of
  // rows, so one test can attach to several teachers without sharing anything.
  TAttaches Attacher(uint32_t AProfesseurGEP, uint32_t AEtablissement) {
    TAttaches attaches;
    TypeDivisionGEP division = Table<TXiDivisionGEP>().NouvelArticle();
    division.Ident = ++FIdent;
    // FIdent has just been raised, so the name differs from that of any other class made here.
    division.Nom = "D" + std::to_string(FIdent);
    division.NumeroProfPrincipal = AProfesseurGEP;
    division.NumeroEtablissementBase = AEtablissement;
    attaches.Division = Table<TXiDivisionGEP>().TCustomXi::Creer(&division);
    TypeServiceGEP service = Table<TXiServiceGEP>().NouvelArticle();
    service.Ident = ++FIdent;
    service.NumeroProfesseur = AProfesseurGEP;
    service.NumeroEtablissement = AEtablissement;
    service.NumeroMatiere = Ligne<TXiMatiereGEP>();
    service.NumeroModalite = Ligne<TXiModaliteGEP>();
    // The kind tells which table NumeroGroupe points into, so the two fields must be set together.
    service.GenreGroupe = EstUneDivisionGEP;
    service.NumeroGroupe = attaches.Division;
    attaches.Service = Table<TXiServiceGEP>().TCustomXi::Creer(&service);
    TypeRelationProfesseurGEPDisciplineGEP apport{AProfesseurGEP, Ligne<TXiDisciplineGEP>(), {}};
    attaches.Apport = Table<TXiRelationProfesseurGEPDisciplineGEP>().TCustomXi::Creer(&apport);
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = ++FIdent;
    professeur.Nom = "MARTIN";
    const uint32_t prof = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
    // A braced list is evaluated from left to right, so the text uses the value just given to the
    // first field: an Ident of 12 goes with "IND12".
    TypeRelationProfesseurProfesseurGEP lien{++FIdent, prof, AProfesseurGEP,
                                             "IND" + std::to_string(FIdent)};
    attaches.Lien = Table<TXiRelationProfesseurProfesseurGEP>().TCustomXi::Creer(&lien);
    return attaches;
  }

  TRef<IServiceProfesseurGEP> FService;
  uint32_t FEtablissement = 0, FAutreEtablissement = 0;
};

TEST_F(ProfesseursGEPBase, ADeletionTakesOrDereferencesWhatNamesTheRow) {
  ASSERT_TRUE(FService);
  for (const bool avecLiens : {false, true}) {
    SCOPED_TRACE(avecLiens ? "links deleted" : "links dereferenced");
    // The flag turns into 0 or 1, so the two passes use the individuals "A0" and "A1" and do not
    // meet.
    const uint32_t professeur = ProfesseurGEP("A" + std::to_string(avecLiens), FEtablissement);
    const TAttaches attaches = Attacher(professeur, FEtablissement);
    // Copied before the deletion, because the link's row may be changed or gone afterwards.
    const std::string individu =
        Table<TXiRelationProfesseurProfesseurGEP>().Donnees(attaches.Lien).NumeroIndividuGEP;
    FService->Supprimer(professeur, avecLiens);
    EXPECT_FALSE(Table<TXiProfesseurGEP>().ArticleExiste(professeur));
    ASSERT_TRUE(Table<TXiDivisionGEP>().ArticleExiste(attaches.Division));
    // The class outlives its principal teacher and only loses the reference, whereas the service
    // he teaches is deleted with him.
    EXPECT_EQ(Table<TXiDivisionGEP>().Donnees(attaches.Division).NumeroProfPrincipal, 0u);
    EXPECT_FALSE(Table<TXiServiceGEP>().ArticleExiste(attaches.Service));
    EXPECT_FALSE(Table<TXiRelationProfesseurGEPDisciplineGEP>().ArticleExiste(attaches.Apport));
    if (avecLiens) {
      EXPECT_FALSE(Table<TXiRelationProfesseurProfesseurGEP>().ArticleExiste(attaches.Lien));
    } else {
      ASSERT_TRUE(Table<TXiRelationProfesseurProfesseurGEP>().ArticleExiste(attaches.Lien));
      const TypeRelationProfesseurProfesseurGEP& lien =
          Table<TXiRelationProfesseurProfesseurGEP>().Donnees(attaches.Lien);
      EXPECT_EQ(lien.NumeroProfesseurGEP, 0u);
      // A link that is kept loses the row number but not the individual's number, so it still
      // tells whom it was for.
      EXPECT_EQ(lien.NumeroIndividuGEP, individu);
    }
  }
  // Zero names no row, and the service answers with an exception rather than doing nothing.
  EXPECT_THROW(FService->Supprimer(0, true), EExceptionArticleInexistant);
}

// A row the destination already holds for the same individual takes the classes and services
// of the row that cannot move, which goes; the others move.
TEST_F(ProfesseursGEPBase, ATransferMergesARowIntoTheDestinationsRowOfTheSameIndividual) {
  // Individual "1" exists only in the establishment being emptied, so this row moves and keeps its
  // number. Individual "2" exists in both, so doublon cannot move and reste takes its place.
  const uint32_t seul = ProfesseurGEP("1", FAutreEtablissement);
  const uint32_t doublon = ProfesseurGEP("2", FAutreEtablissement);
  const uint32_t reste = ProfesseurGEP("2", FEtablissement);
  const TAttaches attaches = Attacher(doublon, FAutreEtablissement);
  // The destination comes first, then the list of establishments to empty.
  FService->TransfererDEtablissementsVersEtablissement(FEtablissement, {FAutreEtablissement});
  ASSERT_TRUE(Table<TXiProfesseurGEP>().ArticleExiste(seul));
  EXPECT_EQ(Table<TXiProfesseurGEP>().Donnees(seul).NumeroEtablissementBase, FEtablissement);
  EXPECT_FALSE(Table<TXiProfesseurGEP>().ArticleExiste(doublon));
  // Unlike a plain deletion, which sets this field to zero, a merge points it to the remaining
  // row.
  EXPECT_EQ(Table<TXiDivisionGEP>().Donnees(attaches.Division).NumeroProfPrincipal, reste);
  ASSERT_TRUE(Table<TXiServiceGEP>().ArticleExiste(attaches.Service));
  EXPECT_EQ(Table<TXiServiceGEP>().Donnees(attaches.Service).NumeroProfesseur, reste);
  EXPECT_FALSE(Table<TXiRelationProfesseurProfesseurGEP>().ArticleExiste(attaches.Lien))
      << "the merged row goes with its links";
}

// A move that fails with no row of the individual at the destination still deletes the row,
// with its links, and redirects nothing; a transfer onto itself changes nothing.
TEST_F(ProfesseursGEPBase, ARowThatCannotMoveGoesAndATransferOntoItselfKeepsEverything) {
  const uint32_t ici = ProfesseurGEP("1", FEtablissement);
  // The row itself is already the destination's row for its individual. If it were treated as a
  // duplicate, it would be deleted.
  FService->TransfererDEtablissementsVersEtablissement(FEtablissement, {FEtablissement});
  ASSERT_TRUE(Table<TXiProfesseurGEP>().ArticleExiste(ici));
  EXPECT_EQ(Table<TXiProfesseurGEP>().Donnees(ici).NumeroEtablissementBase, FEtablissement);

  // Attached only now, so the rows serve the failed move alone.
  const TAttaches attaches = Attacher(ici, FEtablissement);
  // No establishment is created here under 4242, so the row cannot move, and no row of the same
  // individual is there to take over its class.
  FService->TransfererDEtablissementsVersEtablissement(4242, {FEtablissement});
  EXPECT_FALSE(Table<TXiProfesseurGEP>().ArticleExiste(ici));
  EXPECT_FALSE(Table<TXiRelationProfesseurProfesseurGEP>().ArticleExiste(attaches.Lien));
  // Zero shows that the class was released as in a deletion, not handed to another teacher.
  EXPECT_EQ(Table<TXiDivisionGEP>().Donnees(attaches.Division).NumeroProfPrincipal, 0u);
}

TEST_F(ProfesseursGEPBase, PlainSettersChangeTheirFieldAndAMissingEstablishmentIsRefused) {
  const uint32_t professeur = ProfesseurGEP("1", FEtablissement);
  FService->ModifierNom(professeur, "DUVAL");
  FService->ModifierPrenom(professeur, "Anne");
  // This setter takes a list of rows, unlike the others, which change one row at a time.
  FService->ModifierTraiteTableau({professeur}, true, OOT_AnnulerSiErreur);
  FService->ModifierEtablissementBase(professeur, FAutreEtablissement);
  const TypeProfesseurGEP& ligne = Table<TXiProfesseurGEP>().Donnees(professeur);
  EXPECT_EQ(ligne.Nom, "DUVAL");
  EXPECT_EQ(ligne.Prenom, "Anne");
  EXPECT_TRUE(ligne.Traite);
  EXPECT_EQ(ligne.NumeroEtablissementBase, FAutreEtablissement);
  // The establishment was validly changed just before, so the check after this one can tell a
  // refusal that leaves the row alone from one that has already written zero.
  EXPECT_THROW(FService->ModifierEtablissementBase(professeur, 0), EExceptionArticleInexistant);
  EXPECT_EQ(Table<TXiProfesseurGEP>().Donnees(professeur).NumeroEtablissementBase,
            FAutreEtablissement);
}

}  // namespace
}  // namespace calvane
