/*
 * Checks the stored links between subjects and pupils, other subjects and MEF rows: which of them
 * exist for a product and version, and how a pupil link is written and read back. The second test
 * writes a block from one base and reads it into another that lacks the pupil, which shows both
 * the translation between row numbers and idents and the handling of a broken reference.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/matieres/RuzTableMrv_LiensMatieres.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// Tag expected in front of the row in a block, after the last ident and the row count.
const Octets kArTiLiensMatieres{'A', 'r', 'T', 'i'};

TBaseEtImage ImageLiensMatieres(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("RELATIONMATIEREELEVE"),
                       InstanciateurTableMrv("RELATIONMATIEREELEVEGEP"),
                       InstanciateurTableMrv("RELATIONMATIEREMATIEREGEP"),
                       InstanciateurTableMrv("RELATIONMATIEREMEFGEP")});
}

struct TCasLecteurLiensMatieres {
  const char* Nom;
  const char* Table;
  uint8_t Produit;
  TypeVersion Version;
  bool Existe;
};

class LecteursLiensMatieres : public testing::TestWithParam<TCasLecteurLiensMatieres> {};

TEST_P(LecteursLiensMatieres, SelonProduitEtVersion) {
  const TCasLecteurLiensMatieres& cas = GetParam();
  TBaseEtImage image = ImageLiensMatieres(cas.Version, cas.Produit);
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom(cas.Table) != nullptr, cas.Existe);
}

// The subject-to-subject link appears between 11.9 and 12.0 for PQS_CALVANE, while the pupil and
// MEF links are there from 1.0. At 19.x PQS_MORVEX has neither of those two.
INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursLiensMatieres,
    testing::Values(
        TCasLecteurLiensMatieres{
            "EleveMorvex19", "RELATIONMATIEREELEVE", PQS_MORVEX, {19, 9, 9, 9}, false},
        TCasLecteurLiensMatieres{
            "EleveCalvane1", "RELATIONMATIEREELEVE", PQS_CALVANE, {1, 0, 0, 0}, true},
        TCasLecteurLiensMatieres{
            "EleveGEPCalvane19", "RELATIONMATIEREELEVEGEP", PQS_CALVANE, {19, 0, 0, 0}, false},
        TCasLecteurLiensMatieres{
            "MatiereGEPCalvane11", "RELATIONMATIEREMATIEREGEP", PQS_CALVANE, {11, 9, 0, 0}, false},
        TCasLecteurLiensMatieres{
            "MatiereGEPCalvane12", "RELATIONMATIEREMATIEREGEP", PQS_CALVANE, {12, 0, 0, 0}, true},
        TCasLecteurLiensMatieres{
            "MEFGEPCalvane1", "RELATIONMATIEREMEFGEP", PQS_CALVANE, {1, 0, 0, 0}, true},
        TCasLecteurLiensMatieres{
            "MEFGEPMorvex19", "RELATIONMATIEREMEFGEP", PQS_MORVEX, {19, 0, 0, 0}, false}),
    [](const testing::TestParamInfo<TCasLecteurLiensMatieres>& AInfo) { return AInfo.param.Nom; });

// Ident, subject, pupil, rank, then the year and the way of election, one
// byte each.
TEST(LiensMatieresStockes, MatiereEleveEnOctetsEtRelue) {
  TBaseEtImage source = ImageLiensMatieres({24, 0, 0, 0}, PQS_CALVANE);
  // Supplies the subjects the link needs; the one with row number 2 has ident 102, as the expected
  // bytes show.
  source.Base->RemplirReferencesCours();
  auto& eleves = source.Base->Table<TXiEleve>();
  TypeEleve eleve;
  eleve.Ident = 44;
  // The number must be 1 because the link below names its pupil by that literal row number.
  ASSERT_EQ(eleves.TCustomXi::Creer(&eleve), 1u);
  auto& liens = source.Base->Table<TXiRelationMatiereEleve>();
  TypeRelationMatiereEleve lien;
  lien.Ident = 7;
  lien.NumeroMatiere = 2;
  lien.NumeroEleve = 1;
  lien.Ordre = 3;
  lien.GenreAnnee = IA_Precedente;
  lien.ModaliteDElection = Facultative;
  ASSERT_EQ(liens.TCustomXi::Creer(&lien), 1u);
  // Sets the last ident of the table, written as the first integer of the block.
  liens.SetDernierIdent(7);
  const std::string bloc = source.EcrireBloc("RELATIONMATIEREELEVE");
  // Writing turns row numbers into idents: subject 2 becomes 102 and pupil 1 becomes 44. The rank
  // 3 is copied as it is.
  const Octets attendu = Entier(7) + Entier(1) + kArTiLiensMatieres + Entier(7) + Entier(102) +
                         Entier(44) + Entier(3) + Octets{1, static_cast<uint8_t>(Facultative)};
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), attendu);

  TBaseEtImage cible = ImageLiensMatieres({24, 0, 0, 0}, PQS_CALVANE);
  // The subjects are filled again but no pupil is created, so 102 resolves and 44 does not.
  cible.Base->RemplirReferencesCours();
  const TRef<IErreur> erreur = cible.LireBloc("RELATIONMATIEREELEVE", bloc);
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiEleve - IDENT = 44"), std::string::npos)
      << Messages(erreur);
  const auto& lus = cible.Base->Table<TXiRelationMatiereEleve>();
  // A missing pupil is reported without dropping the link: the row is kept with pupil number 0,
  // and its other fields are still read.
  ASSERT_EQ(lus.NombreArticles(), 1u);
  EXPECT_EQ(lus.Donnees(1).NumeroMatiere, 2u);
  EXPECT_EQ(lus.Donnees(1).NumeroEleve, 0u);
  EXPECT_EQ(lus.Donnees(1).GenreAnnee, IA_Precedente);
  EXPECT_EQ(lus.Donnees(1).ModaliteDElection, Facultative);
}

}  // namespace
}  // namespace calvane
