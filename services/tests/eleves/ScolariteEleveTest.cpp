// A pupil's certificates and track: a certificate not obtained loses its date except the
// ones whose date stands alone, a road-safety level sets both certificates, and a class's
// track reaches the pupils it had over the year.

#include <gtest/gtest.h>

#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "services/tests/structure/ClassesEssai.h"

namespace calvane {
namespace {

class ScolariteEleve : public essai::TClassesEssai {
 protected:
  ScolariteEleve() { FEleve = FEssai.NouvelEleve("Martin"); }
  TServiceEleve& Service() { return *FEleves; }
  const TypeEleve& Eleve() { return FEssai.Table<TXiEleve>().Donnees(FEleve); }
  uint32_t FEleve = 0;
};

TEST_F(ScolariteEleve, ACertificateNotObtainedLosesItsDateWhereTheDateDependsOnIt) {
  Service().ModifierDateASSR1(FEleve, 46000);
  Service().ModifierDatePSC1(FEleve, 46001);
  Service().ModifierDateAPER(FEleve, 46002);
  Service().ModifierASSR1(FEleve, TE_Oui);
  EXPECT_EQ(Eleve().DateASSR1, 46000);
  Service().ModifierASSR1(FEleve, TE_Non);
  EXPECT_EQ(Eleve().ASSR1, TE_Non);
  EXPECT_EQ(Eleve().DateASSR1, 0);
  Service().ModifierPSC1(FEleve, TE_Inconnu);
  EXPECT_EQ(Eleve().DatePSC1, 0);
  Service().ModifierAPER(FEleve, TE_Non);
  EXPECT_EQ(Eleve().APER, TE_Non);
  EXPECT_EQ(Eleve().DateAPER, 46002);
}

TEST_F(ScolariteEleve, ARoadSafetyLevelSetsBothCertificates) {
  const struct {
    TypeNiveauASSR Niveau;
    Type3Etats ASSR1, ASSR2;
  } cas[] = {{ASSR_Niveau1, TE_Oui, TE_Inconnu},
             {ASSR_Niveau2, TE_Inconnu, TE_Oui},
             {ASSR_Tous, TE_Oui, TE_Oui},
             {ASSR_Aucun, TE_Inconnu, TE_Inconnu},
             {static_cast<TypeNiveauASSR>(9), TE_Inconnu, TE_Inconnu}};
  Service().ModifierDateASSR2(FEleve, 46000);
  for (const auto& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Niveau));
    Service().ModifierNiveauASSR(FEleve, c.Niveau);
    EXPECT_EQ(Eleve().ASSR1, c.ASSR1);
    EXPECT_EQ(Eleve().ASSR2, c.ASSR2);
    EXPECT_EQ(Eleve().DateASSR2, 46000) << "dates stay";
  }
}

TEST_F(ScolariteEleve, AClassesTrackReachesItsPupilsOfTheYear) {
  FEssai.Membre(FEleve, TypeGenreRessource::Classe, FClasse);
  const uint32_t ailleurs = FEssai.NouvelEleve("Durand");
  auto& filieres = FEssai.Table<TXiFiliere>();
  TypeFiliere filiere = filieres.NouvelArticle();
  filiere.LibelleLong = "Générale";
  const uint32_t numero = filieres.Creer(filiere);

  FService->ModifierFiliere(FClasse, numero);

  EXPECT_EQ(Table().Donnees(FClasse).NumeroFiliere, numero);
  EXPECT_EQ(Eleve().NumeroFiliere, numero);
  EXPECT_EQ(FEssai.Table<TXiEleve>().Donnees(ailleurs).NumeroFiliere, 0u);
  EXPECT_THROW(Service().ModifierNumeroFiliere(FEleve, 4242), EExceptionArticleInexistant);
  EXPECT_EQ(Eleve().NumeroFiliere, numero);
}

TEST_F(ScolariteEleve, AMissingReferenceIsRefusedBeforeTheRowIsRead) {
  const struct {
    const char* Nom;
    void (TServiceEleve::*Operation)(uint32_t, uint32_t);
  } cas[] = {
      {"active curriculum", &TServiceEleve::ModifierMEFScolariteActive},
      {"previous curriculum", &TServiceEleve::ModifierMEFScolaritePrecedente},
      {"active status", &TServiceEleve::ModifierStatutEleveScolariteActive},
      {"previous status", &TServiceEleve::ModifierStatutEleveScolaritePrecedente},
      {"previous school", &TServiceEleve::ModifierEtablissementAnneePrecedente},
      {"last school", &TServiceEleve::ModifierDernierEtablissement},
      {"origin", &TServiceEleve::ModifierProvenance},
      {"reason for leaving", &TServiceEleve::ModifierMotifDeSortie},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_THROW((Service().*c.Operation)(4242, 4242), EExceptionArticleInexistant);
    EXPECT_THROW((Service().*c.Operation)(FEleve, 4242), EExceptionArticleInexistant);
    (Service().*c.Operation)(FEleve, 0);
  }
  Service().ModifierDateDebutScolaritePrecedente(FEleve, 45000);
  Service().ModifierDateFinScolaritePrecedente(FEleve, 45300);
  Service().ModifierNomClasseScolaritePrecedente(FEleve, "6B");
  EXPECT_EQ(Eleve().ScolaritePrecedente.DateDebutScolarite, 45000);
  EXPECT_EQ(Eleve().ScolaritePrecedente.DateFinScolarite, 45300);
  EXPECT_EQ(Eleve().ScolaritePrecedente.NomClasse, "6B");
}

// Clearing the civility is how a deleted civility leaves its pupils; the array twin counts
// its pupils and lists the missing one.
TEST_F(ScolariteEleve, ACivilityIsSetAndClearedForOneOrManyPupils) {
  const uint32_t second = FEssai.NouvelEleve("Durand");
  auto& civilites = FEssai.Table<TXiCivilite>();
  TypeCivilite civilite = civilites.NouvelArticle();
  civilite.Nom = "Mlle";
  const uint32_t mademoiselle = civilites.Creer(civilite);
  civilite.Nom = "M.";
  const uint32_t monsieur = civilites.Creer(civilite);
  Service().ModifierCivilite(FEleve, mademoiselle);
  EXPECT_EQ(Eleve().NumeroCivilite, mademoiselle);
  Service().ModifierCivilite(FEleve, 0);
  EXPECT_EQ(Eleve().NumeroCivilite, 0u);
  EXPECT_THROW(Service().ModifierCivilite(4242, monsieur), EExceptionArticleInexistant);

  const TRef<IResultat> resultat =
      Service().ModifierCiviliteTableau({FEleve, 4242, second}, monsieur, OOT_ContinuerSiErreur);
  auto* tableau = dynamic_cast<IResultatOperationTableau*>(resultat.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->NombreSucces(), 2);
  EXPECT_EQ(tableau->ArticlesEnErreur(), std::vector<uint32_t>{4242});
  EXPECT_EQ(Eleve().NumeroCivilite, monsieur);
  EXPECT_EQ(FEssai.Table<TXiEleve>().Donnees(second).NumeroCivilite, monsieur);
}

}  // namespace
}  // namespace calvane
