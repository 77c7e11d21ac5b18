#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MatiereGEP.h"
#include "schooldata/matieres/TableMrv_RelationMatiereMatiereGEP.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_Matiere.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;

class VerificateurMatieres : public testing::Test {
 protected:
  TXiMatiere& Matieres() { return FEcole.Table<TXiMatiere>(); }
  uint32_t Matiere(const std::string& ACode, const std::string& ALibelle) {
    TypeMatiere ligne = Matieres().NouvelArticle();
    ligne.Ident = FEcole.NouvelIdentBrut();
    ligne.Code = ACode;
    ligne.Libelle = ALibelle;
    return Matieres().TCustomXi::Creer(&ligne);
  }
  std::string VerifierTout() {
    TRef<IErreur> mere;
    TVerificateurTableMrv::CorrigerUnitaire<TVerificateurMatiere>(
        *FEcole.FBase, std::vector<std::unique_ptr<TVerificationUnitaire>>{}, mere);
    return Messages(mere);
  }
  essai::TEcoleVerifieeEssai FEcole{2, 2};
};

TEST_F(VerificateurMatieres, BlanksAreReportedByWhetherTheTrimmedKeyIsTaken) {
  Matiere("HG", "Histoire");
  const uint32_t prise = Matiere(" HG", "Histoire");
  const uint32_t libre = Matiere("PH", "Philo ");
  const std::string rapport = VerifierTout();
  EXPECT_THAT(rapport, HasSubstr("> La matiere numéro " + std::to_string(prise) +
                                 " existe déjà sans espace¤"));
  EXPECT_THAT(rapport, HasSubstr("> Le code ou libellé de la matière " + std::to_string(libre) +
                                 " contient des espaces¤"));
  EXPECT_EQ(Matieres().Donnees(libre).Libelle, "Philo ");
}

TEST_F(VerificateurMatieres, TwoMirrorSubjectsOfOneEstablishmentAreReported) {
  const uint32_t matiere = Matiere("MA", "Maths");
  auto& etablissements = FEcole.Table<TXiEtablissementBase>();
  TypeEtablissementBase etablissement = etablissements.NouvelArticle();
  etablissement.Ident = FEcole.NouvelIdentBrut();
  etablissement.Rang = Et_Secondaire;
  const uint32_t numero = etablissements.TCustomXi::Creer(&etablissement);
  for (int32_t rang = 0; rang < 2; ++rang) {
    TypeMatiereGEP miroir = FEcole.Table<TXiMatiereGEP>().NouvelArticle();
    miroir.Ident = FEcole.NouvelIdentBrut();
    miroir.Code = "M" + std::to_string(rang);
    miroir.Matricule = miroir.Code;
    miroir.NumeroEtablissementBase = numero;
    TypeRelationMatiereMatiereGEP lien =
        FEcole.Table<TXiRelationMatiereMatiereGEP>().NouvelArticle();
    lien.Ident = FEcole.NouvelIdentBrut();
    lien.NumeroMatiere = matiere;
    lien.NumeroMatiereGEP = FEcole.Table<TXiMatiereGEP>().TCustomXi::Creer(&miroir);
    FEcole.Table<TXiRelationMatiereMatiereGEP>().TCustomXi::Creer(&lien);
  }
  TRef<IErreur> mere;
  TVerificateurMatiere::VerifierDoublonsCorrespondanceMatieres(*FEcole.FBase, mere);
  EXPECT_THAT(Messages(mere), HasSubstr("La matière numéro " + std::to_string(matiere) +
                                        " est en correspondance avec plusieurs matières STS "
                                        "pour un même établissement"));
}

}  // namespace
}  // namespace calvane
