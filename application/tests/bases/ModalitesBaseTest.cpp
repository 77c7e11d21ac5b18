// The modalities' services of a server-made base: their slots against the committed list; a
// deleted modality's courses go to "CG" and the predefined ones stay; the matching with the
// national modalities ignores case, clears a link it cannot make, and the import never makes a
// second "CG".

#include <gtest/gtest.h>

#include <string>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/modalites/TableMrv_ModaliteAffectation.h"
#include "schooldata/notation/TableMrv_ModaliteGEP.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "services/interfaces/modalites/ServiceModalite.h"
#include "services/interfaces/modalites/ServiceModaliteAffectation.h"
#include "services/interfaces/modalites/ServiceModaliteGEP.h"
#include "services/interfaces/modalites/ServiceModaliteService.h"
#include "services/tests/notation/SlotsInterfacesEssai.h"

namespace calvane {
namespace {

// The four tables are described as one text and compared whole, so their order in this list counts
// as much as their content.
TEST(InterfacesModalites, SlotsMatchTheCommittedList) {
  const std::string attendu = essai::ListeSlotsCommise("bases/InterfacesModalites.txt");
  ASSERT_FALSE(attendu.empty()) << "committed list missing";
  EXPECT_EQ(essai::DecrireSlots({&IServiceModalite::Table(), &IServiceModaliteGEP::Table(),
                                 &IServiceModaliteAffectation::Table(),
                                 &IServiceModaliteService::Table()}),
            attendu);
}

class ModalitesBase : public essai::TSuppressionRessourcesBase {
 protected:
  ModalitesBase() {
    FModalites = FLocale->GetProxyParInterface<IServiceModalite>();
    FNationales = FLocale->GetProxyParInterface<IServiceModaliteGEP>();
    // The base's "CG" is its predefined row.
    TypeModalite cg = Table<TXiModalite>().Donnees(FModalite);
    cg.OrigineCreation = OCMod_Pre_CG;
    cg.Code = "CG";
    Table<TXiModalite>().TCustomXi::Modifier(FModalite, &cg);
  }
  // The code also serves as the second text, and 0 means no national modality. The number comes
  // back through the last argument.
  uint32_t Modalite(const std::string& ACode, uint32_t ANationale = 0) {
    uint32_t numero = 0;
    FModalites->Creer(ANationale, OCMod_Utilisateur, ACode, ACode, numero);
    return numero;
  }
  uint32_t Nationale(const std::string& ACode) {
    uint32_t numero = 0;
    FNationales->Creer(ACode, numero);
    return numero;
  }
  // Looks the row up again at each call, so a test that calls it after a service sees the values
  // as they are then.
  const TypeModalite& Ligne(uint32_t AModalite) { return Table<TXiModalite>().Donnees(AModalite); }

  TRef<IServiceModalite> FModalites;
  TRef<IServiceModaliteGEP> FNationales;
};

TEST_F(ModalitesBase, ADeletedModalitysCoursesGoToCGAndThePredefinedOnesStay) {
  const uint32_t atelier = Modalite("AT");
  const uint32_t cours = Cours({{TypeGenreRessource::Classe, FClasse}});
  TypeCours ligne = Table<TXiCours>().Donnees(cours);
  ligne.NumeroModalite = atelier;
  Table<TXiCours>().TCustomXi::Modifier(cours, &ligne);

  // The course must be moved before its modality disappears, or it would keep the number of a
  // deleted row; it ends on FModalite, the "CG" row.
  FModalites->Supprimer(atelier);
  EXPECT_FALSE(Table<TXiModalite>().ArticleExiste(atelier));
  EXPECT_EQ(Table<TXiCours>().Donnees(cours).NumeroModalite, FModalite);

  // Deleting and renaming the predefined row both throw, and the code read afterwards shows that
  // the refused rename left nothing behind.
  EXPECT_ANY_THROW(FModalites->Supprimer(FModalite));
  EXPECT_ANY_THROW(FModalites->ModifierCode(FModalite, "XX"));
  EXPECT_EQ(Ligne(FModalite).Code, "CG");
  // No row has this number, and the service reports it with an exception of its own type instead
  // of ignoring it.
  EXPECT_THROW(FModalites->Supprimer(4242), EExceptionArticleInexistant);
}

TEST_F(ModalitesBase, MatchingIgnoresCaseAndClearsALinkItCannotMake) {
  const uint32_t nationaleAT = Nationale("at");
  const uint32_t atelier = Modalite("AT", nationaleAT);
  // Linked on purpose to a national modality of another code: "ZZ" has no national match, so the
  // matching has a wrong link to clear.
  const uint32_t seule = Modalite("ZZ", Nationale("YY"));
  // Read before the matching, which sets this link to 0; afterwards the number could no longer be
  // had from this row.
  const uint32_t nationaleYY = Ligne(seule).NumeroModaliteGEP;

  FModalites->TraiterCorrespondances();
  EXPECT_EQ(Ligne(atelier).NumeroModaliteGEP, nationaleAT) << "matched whatever the case";
  EXPECT_EQ(Ligne(seule).NumeroModaliteGEP, 0u) << "no national ZZ and no national CG";
  // The unprocessed national YY gets a school modality of its own.
  const uint32_t pourYY = Table<TXiModalite>().ModaliteDeCode("YY");
  ASSERT_NE(pourYY, 0u);
  EXPECT_EQ(Ligne(pourYY).NumeroModaliteGEP, nationaleYY);
}

TEST_F(ModalitesBase, TheImportMakesTheEmptyModalityAndNeverASecondCG) {
  const uint32_t nationaleCG = Nationale("CG");
  const uint32_t nationaleAT = Nationale("AT");
  // Counted after the national rows are made, so the difference measures the import alone.
  const size_t avant = Table<TXiModalite>().NombreArticles();

  // Three codes are at stake: the empty one and "AT" are missing and get a row each, while "CG"
  // exists and is only linked. The count therefore rises by two, not three.
  FNationales->TransfererVersZav();
  EXPECT_NE(Table<TXiModalite>().ModaliteDeCode(""), 0u) << "the empty modality first";
  EXPECT_EQ(Ligne(FModalite).NumeroModaliteGEP, nationaleCG);
  const uint32_t atelier = Table<TXiModalite>().ModaliteDeCode("AT");
  ASSERT_NE(atelier, 0u);
  EXPECT_EQ(Ligne(atelier).NumeroModaliteGEP, nationaleAT);
  EXPECT_EQ(Table<TXiModalite>().NombreArticles(), avant + 2) << "the empty one and AT only";
  // Both national rows are marked as processed, whether their school modality was made by the
  // import or found already there.
  EXPECT_TRUE(Table<TXiModaliteGEP>().Donnees(nationaleCG).Traite);
  EXPECT_TRUE(Table<TXiModaliteGEP>().Donnees(nationaleAT).Traite);

  // A national modality deleted leaves the school ones without it.
  FNationales->Supprimer(nationaleAT);
  // The school modality itself survives; only its link goes back to 0.
  EXPECT_EQ(Ligne(atelier).NumeroModaliteGEP, 0u);
}

TEST_F(ModalitesBase, ADeletedKindOfAppointmentLeavesItsTeachersWithout) {
  const TRef<IServiceModaliteAffectation> affectations =
      FLocale->GetProxyParInterface<IServiceModaliteAffectation>();
  uint32_t poste = 0;
  affectations->Creer("Poste", poste);
  TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
  professeur.Ident = ++FIdent;
  professeur.Nom = "MARTIN";
  professeur.NumeroModaliteAffectation = poste;
  const uint32_t martin = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  affectations->Supprimer(poste);
  EXPECT_FALSE(Table<TXiModaliteAffectation>().ArticleExiste(poste));
  // The teacher stays and only his kind of appointment is set to 0, so no row keeps the number of
  // the deleted one.
  EXPECT_EQ(Table<TXiProfesseur>().Donnees(martin).NumeroModaliteAffectation, 0u);
}

}  // namespace
}  // namespace calvane
