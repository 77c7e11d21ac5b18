#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "storage/tables/notation/RuzTableMrv_RelationEleveService.h"
#include "storage/tables/notation/RuzTableMrv_RelationPeriodeNotationService.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

const Octets kArTiRelationPeriodeService{'A', 'r', 'T', 'i'};

TBaseEtImage ImageRelationsPeriodeService(const TypeVersion& AVersion,
                                          uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit,
                      {{TInstanciateurRelationPeriodeNotationService::kNomTable,
                        &TInstanciateurRelationPeriodeNotationService::Instancier},
                       {TInstanciateurRelationEleveService::kNomTable,
                        &TInstanciateurRelationEleveService::Instancier}});
}

// Service 0x31, period 0x41 and pupil 0x51, each at number 1, created
// without reference checks.
void RemplirReferencesRelationPeriodeService(TBaseEtImage& AImage) {
  auto& base = *AImage.Base;
  TypeService service = base.Table<TXiService>().NouvelArticle();
  service.Ident = 0x31;
  ASSERT_EQ(base.Table<TXiService>().TCustomXi::Creer(&service), 1u);
  TypePeriodeNotation periode;
  periode.Ident = 0x41;
  periode.Libelle = "T1";
  ASSERT_EQ(base.Table<TXiPeriodeNotation>().TCustomXi::Creer(&periode), 1u);
  TypeEleve eleve = base.Table<TXiEleve>().NouvelArticle();
  eleve.Ident = 0x51;
  ASSERT_EQ(base.Table<TXiEleve>().TCustomXi::Creer(&eleve), 1u);
}

// Ident, service, period, active, per sub-subject, bonus, above 10 only,
// class reference, the three weights, the two roundings, the volume.
Octets DebutRelationPeriodeService(uint32_t AIdent) {
  return Entier(static_cast<int32_t>(AIdent)) + Entier(0x31) + Entier(0x41) +
         Octets{1, 0, 1, 0, 1} + Octets{0x00, 0x02, 0x80, 0x01, 0x00, 0x01} + Octets{2, 5} +
         Entier(30);
}

Octets BlocRelationPeriodeService(const Octets& ALigne) {
  return Entier(0x20) + Entier(1) + kArTiRelationPeriodeService + ALigne;
}

struct TCasLecteurRelationPeriodeService {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  const char* Periodes;  // empty: no table
  const char* Eleves;
};

class LecteursRelationsPeriodeService
    : public testing::TestWithParam<TCasLecteurRelationPeriodeService> {};

TEST_P(LecteursRelationsPeriodeService, SelonProduitEtVersion) {
  const TCasLecteurRelationPeriodeService& cas = GetParam();
  TBaseEtImage image = ImageRelationsPeriodeService(cas.Version, cas.Produit);
  const auto lecteur = [&](const char* ANom) {
    TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom(ANom);
    return table ? std::string(table->Classe().Nom) : std::string();
  };
  EXPECT_EQ(lecteur("RELATIONPERIODENOTATIONSERVICE"), cas.Periodes);
  EXPECT_EQ(lecteur("RELATIONELEVESERVICE"), cas.Eleves);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursRelationsPeriodeService,
    testing::Values(
        TCasLecteurRelationPeriodeService{"Zav19", PQS_ZAV, {19, 0, 0, 0}, "", ""},
        TCasLecteurRelationPeriodeService{"Morvex20",
                                          PQS_MORVEX,
                                          {20, 9, 0, 0},
                                          "TRuzRelationPeriodeNotationServiceAvant21_0_0",
                                          "TRuzRelationEleveService"},
        TCasLecteurRelationPeriodeService{"Calvane10",
                                          PQS_CALVANE,
                                          {10, 0, 0, 0},
                                          "TRuzRelationPeriodeNotationServiceAvant21_0_0",
                                          "TRuzRelationEleveService"},
        TCasLecteurRelationPeriodeService{"Calvane23",
                                          PQS_CALVANE,
                                          {23, 0, 0, 0},
                                          "TRuzRelationPeriodeNotationServiceAvant24_0_0",
                                          "TRuzRelationEleveService"},
        TCasLecteurRelationPeriodeService{"Calvane24",
                                          PQS_CALVANE,
                                          {24, 0, 0, 0},
                                          "TRuzRelationPeriodeNotationService",
                                          "TRuzRelationEleveService"}),
    [](const testing::TestParamInfo<TCasLecteurRelationPeriodeService>& AInfo) {
      return AInfo.param.Nom;
    });

TEST(RelationsPeriodeServiceStockees, LigneCouranteOctetParOctet) {
  TBaseEtImage source = ImageRelationsPeriodeService({24, 0, 0, 0});
  RemplirReferencesRelationPeriodeService(source);
  auto& relations = source.Base->Table<TXiRelationPeriodeNotationService>();
  relations.SetDernierIdent(0x1F);
  TypeRelationPeriodeNotationService relation = relations.NouvelArticle();
  relation.NumeroService = 1;
  relation.NumeroPeriodeNotation = 1;
  relation.AvecBonus = true;
  relation.RefBulletinSurLaClasse = true;
  relation.CoefficientService = 0x200;
  relation.CoefficientNoteHaute = 0x180;
  relation.Arrondi = TypeArrondiNote::PointSuperieur;
  relation.ArrondiMoyClasseGroupe = TypeArrondiNote::PointLePlusProche;
  relation.VolumeHoraire = 30;
  relation.NombreECTS = 2500;
  ASSERT_EQ(relations.Creer(relation), 1u);
  const std::string bloc = source.EcrireBloc("RELATIONPERIODENOTATIONSERVICE");
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()),
            BlocRelationPeriodeService(DebutRelationPeriodeService(0x20) + Entier(2500) +
                                       Octets{0x00, 0x0A}));

  auto& bonus = source.Base->Table<TXiRelationEleveService>();
  bonus.SetDernierIdent(0x1F);
  ASSERT_EQ(bonus.Creer(TypeRelationEleveService{0, 1, 1, 0x0180}), 1u);
  const std::string blocBonus = source.EcrireBloc("RELATIONELEVESERVICE");
  EXPECT_EQ(
      Octets(blocBonus.begin(), blocBonus.end()),
      BlocRelationPeriodeService(Entier(0x20) + Entier(0x51) + Entier(0x20) + Octets{0x80, 0x01}));
}

// Older rows stop before the ECTS fields; the fields they lack keep the
// initial row values.
TEST(RelationsPeriodeServiceStockees, AnciennesLignes) {
  const struct {
    TypeVersion Version;
    Octets Fin;
    int32_t ECTS;
    uint16_t Seuil;
  } cas[] = {{{20, 9, 0, 0}, {}, 0, 0},
             {{23, 0, 0, 0}, Entier(1500), 1500, 0},
             {{24, 0, 0, 0}, Entier(1500) + Octets{0x00, 0x0C}, 1500, 0x0C00}};
  for (const auto& un : cas) {
    TBaseEtImage cible = ImageRelationsPeriodeService(un.Version);
    RemplirReferencesRelationPeriodeService(cible);
    const Octets bloc = BlocRelationPeriodeService(DebutRelationPeriodeService(0x20) + un.Fin);
    const TRef<IErreur> erreur =
        cible.LireBloc("RELATIONPERIODENOTATIONSERVICE", std::string(Vue(bloc)));
    EXPECT_FALSE(erreur) << Messages(erreur);
    auto& lues = cible.Base->Table<TXiRelationPeriodeNotationService>();
    ASSERT_EQ(lues.NombreArticles(), 1u);
    const TypeRelationPeriodeNotationService& lue = lues.Donnees(1);
    EXPECT_EQ(lue.NumeroService, 1u);
    EXPECT_EQ(lue.NumeroPeriodeNotation, 1u);
    EXPECT_TRUE(lue.PeriodeActive);
    EXPECT_TRUE(lue.AvecBonus);
    EXPECT_FALSE(lue.UniquementNotesSupA10);
    EXPECT_EQ(lue.CoefficientService, 0x200);
    EXPECT_EQ(lue.CoefficientNoteBasse, 0x100);
    EXPECT_EQ(lue.Arrondi, TypeArrondiNote::PointSuperieur);
    EXPECT_EQ(lue.ArrondiMoyClasseGroupe, TypeArrondiNote::PointLePlusProche);
    EXPECT_EQ(lue.VolumeHoraire, 30u);
    EXPECT_EQ(lue.NombreECTS, un.ECTS);
    EXPECT_EQ(lue.SeuilAcquisitionECTS, un.Seuil);
  }
}

// The service is required, the period optional.
TEST(RelationsPeriodeServiceStockees, ServiceRequisPeriodeFacultative) {
  const struct {
    int32_t Service;
    int32_t Periode;
    bool Erreur;
  } cas[] = {{0x31, 0, false}, {0x31, 0x42, true}, {0, 0x41, true}, {0x32, 0x41, true}};
  for (const auto& un : cas) {
    TBaseEtImage cible = ImageRelationsPeriodeService({24, 0, 0, 0});
    RemplirReferencesRelationPeriodeService(cible);
    auto* table = dynamic_cast<TRuzRelationPeriodeNotationService*>(
        cible.Ruz->GetRuzDonneeParNom("RELATIONPERIODENOTATIONSERVICE"));
    ASSERT_NE(table, nullptr);
    TypeRuzRelationPeriodeNotationService ruz;
    ruz.Ident = 5;
    ruz.IdentService = static_cast<uint32_t>(un.Service);
    ruz.IdentPeriodeNotation = static_cast<uint32_t>(un.Periode);
    TypeRelationPeriodeNotationService article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(static_cast<bool>(erreur), un.Erreur) << un.Service << " " << un.Periode;
    EXPECT_EQ(article.NumeroPeriodeNotation, un.Periode == 0x41 ? 1u : 0u);
  }
}

}  // namespace
}  // namespace calvane
