/*
 * Plants faulty group rows in a small school base and checks how the group verifier repairs them.
 * The cases write rows straight into the tables, run a verification, then compare the report text
 * with the rows left behind and, for renames, with the ordered list of service calls. Some repairs
 * go through IServiceGroupe, so the fixture registers a double that writes to the same tables the
 * assertions read. That double can be told to ignore changes or to throw, which is how the paths
 * after a failed repair are reached.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/basestockee/VerificationArticles.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/etablissements/TableMrv_Contrat.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/application/InformationApplication.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServicesBaseEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_Groupe.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TEcoleVerifieeEssai;
using testing::HasSubstr;

// Renames and deletes in the group table, as the group service does; a
// renaming may be told to keep the blanks, so that it does not cure.
class TServiceGroupeEssai final : public TObjetInterfacable, public TServiceGroupeNonApplicable {
  CALVANE_CLASSE(TServiceGroupeEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceGroupe)

 public:
  explicit TServiceGroupeEssai(TEcoleVerifieeEssai& AEcole) : FEcole(AEcole) {}
  // Makes Changer return before it writes, so all four Modifier calls lose their effect, not just
  // the two renames. The calls are still noted in FAppels, and Supprimer still deletes.
  bool FRenommageSansEffet = false;
  // Concerns ModifierCreeDansZAV alone, which then throws instead of writing.
  bool FRefuserCreeDansZAV = false;
  // Successful calls in the order received: the changed field with its new value, or the group
  // number for the flag and for deletions.
  std::vector<std::string> FAppels;

  void ModifierNomZAV(uint32_t AGroupe, const std::string& ANom) override {
    Changer(AGroupe, [&](TypeGroupe& AGroupeModifie) { AGroupeModifie.NomZAV = ANom; });
    FAppels.push_back("NomZAV " + ANom);
  }
  void ModifierNomCALVANE(uint32_t AGroupe, const std::string& ANom) override {
    Changer(AGroupe, [&](TypeGroupe& AGroupeModifie) { AGroupeModifie.NomCALVANE = ANom; });
    FAppels.push_back("NomCALVANE " + ANom);
  }
  void ModifierGenreNotation(uint32_t AGroupe, TypeGenreNotation AGenre) override {
    Changer(AGroupe, [&](TypeGroupe& AGroupeModifie) { AGroupeModifie.GenreNotation = AGenre; });
    FAppels.push_back("GenreNotation " + std::to_string(AGenre));
  }
  void ModifierCreeDansZAV(uint32_t AGroupe, bool ACreeDansZAV) override {
    // The throw comes before both the write and the note, so a refused group keeps its flag and
    // leaves no entry in FAppels.
    if (FRefuserCreeDansZAV) throw std::runtime_error("groupe verrouillé");
    Changer(AGroupe, [&](TypeGroupe& AGroupeModifie) { AGroupeModifie.CreeDansZAV = ACreeDansZAV; });
    FAppels.push_back("CreeDansZAV " + std::to_string(AGroupe));
  }
  void Supprimer(uint32_t AGroupe, TypesForcageDonneesBloquantesSR, TypeEnsembleStatut) override {
    // Naming TCustomXi in the call selects that class's own Supprimer, so an override in the table
    // class would not run. The forcing and status arguments are ignored here.
    FEcole.Table<TXiGroupe>().TCustomXi::Supprimer(AGroupe);
    FAppels.push_back("Supprimer " + std::to_string(AGroupe));
  }

 private:
  // Copies the row, lets the caller's lambda change one field of the copy, then writes the whole
  // copy back. The other fields therefore keep the values they had when the row was read.
  template <class F>
  void Changer(uint32_t AGroupe, F AChangement) {
    if (FRenommageSansEffet) return;
    auto& groupes = FEcole.Table<TXiGroupe>();
    TypeGroupe groupe = groupes.Donnees(AGroupe);
    AChangement(groupe);
    groupes.TCustomXi::Modifier(AGroupe, &groupe);
  }
  // Not owned: the school must outlive this service.
  TEcoleVerifieeEssai& FEcole;
};

class VerificateurGroupes : public testing::Test {
 protected:
  // Adds a group whose names are stored with their blanks as given and returns its number. The
  // fresh Ident keeps planted groups distinct.
  uint32_t Groupe(const std::string& ANomZAV, const std::string& ANomCALVANE) {
    auto& groupes = FEcole.Table<TXiGroupe>();
    TypeGroupe groupe = groupes.NouvelArticle();
    groupe.Ident = FEcole.NouvelIdentBrut();
    groupe.NomZAV = ANomZAV;
    groupe.NomCALVANE = ANomCALVANE;
    return groupes.TCustomXi::Creer(&groupe);
  }
  // Runs the group verifier over the whole base and returns its messages. A run that finds nothing
  // gives an empty string, which lets a second call prove that a repair holds.
  std::string Verifier() {
    TRef<IErreur> mere;
    const TRef<IOptionsVerification> options = CreerOptionsVerification(0x4D);
    TVerificateurTableMrv::VerifierTable<TVerificateurGroupe>(*FEcole.FBase, *options, mere);
    return Messages(mere);
  }
  const TypeGroupe& Ligne(uint32_t AGroupe) { return FEcole.Table<TXiGroupe>().Donnees(AGroupe); }

  // The order of these members matters: FServices is built from the base of FEcole, and FService
  // keeps a reference to FEcole, so the school must be built first and destroyed last.
  TEcoleVerifieeEssai FEcole{3, 2};
  essai::TServicesBaseEssai FServices{FEcole.FBase.operator*()};
  TRef<TServiceGroupeEssai> FService = Creer<TServiceGroupeEssai>(FEcole);
  void SetUp() override { FServices.Ajouter<IServiceGroupe>(FService); }
};

// Trimming " 4B" gives "4B", held by the first group, and "4B_1" is held by the second, so the
// search ends at "4B_2". The NomCALVANE values are all different and free of outer blanks, so only
// NomZAV is at fault.
TEST_F(VerificateurGroupes, ANameWithBlanksBesideItsTrimmedFormTakesTheFirstFreeNumber) {
  Groupe("4B", "Quatrième B");
  Groupe("4B_1", "Quatrième B 1");
  const uint32_t groupe = Groupe(" 4B", "Quatrième B bis");
  const std::string rapport = Verifier();
  const std::string numero = std::to_string(groupe);
  EXPECT_THAT(rapport, HasSubstr("TVerificateurClesUniquesNomZAVSansTrimDeGroupe>TXiGroupe>" +
                                 numero + "> Le NomZAV du groupe numéro " + numero +
                                 " existe déjà sans espace\r\nCorrection NomZAV pour groupe "
                                 "numéro " +
                                 numero));
  EXPECT_EQ(Ligne(groupe).NomZAV, "4B_2");
  // A single entry shows that the first rename was enough and that no deletion followed.
  EXPECT_EQ(FService->FAppels, std::vector<std::string>{"NomZAV 4B_2"});
}

// "Latin " becomes "Latin", which no other group holds, so no number is added. The report also
// uses another message than for a taken name: it speaks of blanks, not of an existing name.
TEST_F(VerificateurGroupes, AFreeTrimmedNameIsTakenAsItIs) {
  const uint32_t groupe = Groupe("5C", "Latin ");
  const std::string numero = std::to_string(groupe);
  EXPECT_THAT(Verifier(), HasSubstr("Le NomCALVANE du groupe numéro " + numero +
                                    " contient des espaces\r\nCorrection NomCALVANE pour groupe "
                                    "numéro " +
                                    numero));
  EXPECT_EQ(Ligne(groupe).NomCALVANE, "Latin");
  // The empty second report shows that the repaired row passes and that the rest of the school
  // raises nothing.
  EXPECT_EQ(Verifier(), "");
}

// The service notes the rename to "6D" but writes nothing, so the blank is still there when the
// row is checked again. The second correction then deletes the group, which works because
// Supprimer does not pass through Changer.
TEST_F(VerificateurGroupes, AGroupTheRenamingDoesNotCureIsDeletedAtTheSecondCorrection) {
  FService->FRenommageSansEffet = true;
  const uint32_t groupe = Groupe(" 6D", "Sixième D");
  const std::string numero = std::to_string(groupe);
  EXPECT_THAT(Verifier(), HasSubstr("Suppression du groupe numéro " + numero));
  EXPECT_FALSE(FEcole.Table<TXiGroupe>().ArticleExiste(groupe));
  EXPECT_EQ(FService->FAppels, (std::vector<std::string>{"NomZAV 6D", "Supprimer " + numero}));
}

TEST_F(VerificateurGroupes, TheGradingKindIsTheOneItsComponentsImply) {
  auto& classes = FEcole.Table<TXiClasse>();
  // Ends up as the last listed class other than ClasseBidon, and would stay 0 if there were none.
  uint32_t classe = 0;
  for (uint32_t numero : classes.ListeNumeros())
    if (numero != classes.ClasseBidon()) classe = numero;
  const uint32_t avecComposante = Groupe("G1", "Groupe 1");
  const uint32_t sansComposante = Groupe("G2", "Groupe 2");
  // Only G1 gets a component, the class found above; G2 is the control that has none.
  TypeRelationGroupeComposante composante{FEcole.NouvelIdentBrut(), avecComposante, classe, Classe};
  FEcole.Table<TXiRelationGroupeComposante>().TCustomXi::Creer(&composante);
  const TypeGenreNotation impliquee = classes.Donnees(classe).GenreNotation;
  // Picks a kind that differs from the class's whatever the school was built with: Trimestrielle
  // if the class is Annuelle, otherwise Annuelle.
  const TypeGenreNotation autre = impliquee == Annuelle ? Trimestrielle : Annuelle;
  for (uint32_t groupe : {avecComposante, sansComposante}) {
    auto& groupes = FEcole.Table<TXiGroupe>();
    TypeGroupe ligne = groupes.Donnees(groupe);
    ligne.GenreNotation = autre;
    groupes.TCustomXi::Modifier(groupe, &ligne);
  }
  TRef<IErreur> mere;
  // Calling this one check directly, not through Verifier, keeps other findings out, so the report
  // can be compared whole.
  TVerificateurGroupe::VerifierGenreNotationCalculee(*FEcole.FBase, mere);
  const std::string numero = std::to_string(avecComposante);
  EXPECT_EQ(Messages(mere),
            "RÉSUMÉ CORRECTIONS | TVerificateurGenreNotationCalculeeDeGroupe>TXiGroupe>" + numero +
                "> GenreNotationCalculee incorrect du groupe numéro " + numero +
                "\r\nGenreNotationCalculee affectée au groupe numéro " + numero + "¤");
  EXPECT_EQ(Ligne(avecComposante).GenreNotation, impliquee);
  // Without a component nothing implies a kind, so G2 keeps the planted value and is absent from
  // the report.
  EXPECT_EQ(Ligne(sansComposante).GenreNotation, autre);
}

// The contract is reached through a chain of numbers: group to class by the component row, class
// to division by NumeroDivisionGEP, division to contract by NumeroContrat. The rows are created
// from the contract end because each one stores the number of the next.
TEST_F(VerificateurGroupes, AGroupTakesTheContractOfItsClassesDivisions) {
  auto* contrats = TableDeBaseSiPresente<TXiContrat>(*FEcole.FBase);
  // Stops the case here, since the pointer is dereferenced just below.
  ASSERT_NE(contrats, nullptr);
  TypeContrat contrat;
  contrat.Ident = FEcole.NouvelIdentBrut();
  contrat.Code = "2";
  const uint32_t numeroContrat = contrats->TCustomXi::Creer(&contrat);
  auto& divisions = FEcole.Table<TXiDivisionGEP>();
  TypeDivisionGEP division = divisions.NouvelArticle();
  division.Ident = FEcole.NouvelIdentBrut();
  division.Nom = "3A";
  division.NumeroContrat = numeroContrat;
  const uint32_t numeroDivision = divisions.TCustomXi::Creer(&division);
  auto& classes = FEcole.Table<TXiClasse>();
  uint32_t classe = 0;
  for (uint32_t numero : classes.ListeNumeros())
    if (numero != classes.ClasseBidon()) classe = numero;
  TypeClasse ligne = classes.Donnees(classe);
  ligne.NumeroDivisionGEP = numeroDivision;
  classes.TCustomXi::Modifier(classe, &ligne);
  const uint32_t groupe = Groupe("G3", "Groupe 3");
  TypeRelationGroupeComposante composante{FEcole.NouvelIdentBrut(), groupe, classe, Classe};
  FEcole.Table<TXiRelationGroupeComposante>().TCustomXi::Creer(&composante);
  const std::string numero = std::to_string(groupe);
  EXPECT_THAT(Verifier(),
              HasSubstr("TVerificateurValiditeContratDeGroupe>TXiGroupe>" + numero +
                        "> NumeroContrat incorrect vis à vis des composants du groupe numéro " +
                        numero + "\r\nModification article effectuée"));
  EXPECT_EQ(Ligne(groupe).NumeroContrat, numeroContrat);
  // Only the contract message must be gone on the second run; other findings would not fail this
  // line.
  EXPECT_THAT(Verifier(), testing::Not(HasSubstr("NumeroContrat incorrect")));
}

// Only this product clears the flag, and only on a user's group; a refusal is said.
TEST_F(VerificateurGroupes, AUsersGroupMadeInTheTimetableProgramLosesItsFlagInThisProductOnly) {
  // The first two cases differ only by the refusal, the third changes only the origin and the
  // fourth only the product, so each condition is tested by itself.
  const struct {
    TypeProduitQuelmSorbalint Produit;
    TypeOrigineCreationGroupe Origine;
    bool Refus;
    const char* Correction;  // null: nothing found
  } cas[] = {{PQS_CALVANE, OCGr_Utilisateur, false, "Modification article effectuée"},
             {PQS_CALVANE, OCGr_Utilisateur, true, "Modification article impossible"},
             {PQS_CALVANE, OCGr_Vide, false, nullptr},
             {PQS_MORVEX, OCGr_Utilisateur, false, nullptr}};
  for (const auto& [produit, origine, refus, correction] : cas) {
    SCOPED_TRACE(std::to_string(produit) + " " + std::to_string(origine) + " " +
                 std::to_string(refus));
    // The product is read from a dictionary shared by the whole process. It is removed right after
    // the check, before the assertions, so that the next case can register its own.
    TSingletonDictionnaireExtensions::Ajouter(TRef<IInformationApplication>(
        Creer<TInformationApplicationCustomMrv>(produit, GA_TRELVIX)));
    const uint32_t groupe = Groupe("GZ" + std::to_string(FEcole.NouvelIdentBrut()), "");
    auto& groupes = FEcole.Table<TXiGroupe>();
    TypeGroupe ligne = groupes.Donnees(groupe);
    ligne.OrigineCreation = origine;
    ligne.CreeDansZAV = true;
    groupes.TCustomXi::Modifier(groupe, &ligne);
    FService->FRefuserCreeDansZAV = refus;

    TRef<IErreur> mere;
    TVerificateurGroupe::VerifierGroupeCreeDansZAV(*FEcole.FBase, mere);
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);

    const std::string numero = std::to_string(groupe);
    if (!correction) {
      EXPECT_EQ(Messages(mere), "");
      EXPECT_TRUE(Ligne(groupe).CreeDansZAV);
    } else {
      EXPECT_EQ(Messages(mere), "RÉSUMÉ CORRECTIONS | TVerificateurGroupeCreeDansZAV>TXiGroupe>" +
                                    numero + "> Le nom du groupe n'est pas géré par Calvane\r\n" +
                                    correction + "¤");
      // One comparison covers both outcomes: a refusal (true) leaves the flag set, an accepted
      // change (false) clears it.
      EXPECT_EQ(Ligne(groupe).CreeDansZAV, refus);
    }
    // Without this, the refused group of the second case would still carry its flag in the third,
    // whose report must be empty.
    groupes.TCustomXi::Supprimer(groupe);
  }
}

}  // namespace
}  // namespace calvane
