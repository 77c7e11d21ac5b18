// A stored field that carries a reference under a name other than IdentX
// holds the Ident of its target on writing and gives back the row's number on
// reading; an Ident of no row is refused. Each case is a table whose stored
// name of the field is fixed by the files already written.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/previsionnel/TableMrv_AlignementPrevisionnel.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/calendrier/RuzTableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "storage/tables/matieres/RuzTableMrv_MatiereGEP.h"
#include "storage/tables/notation/RuzTableMrv_JeuCoefficient.h"
#include "storage/tables/notation/RuzTableMrv_RelationDevoirService.h"
#include "storage/tables/notation/RuzTableMrv_RelationEleveService.h"
#include "storage/tables/previsionnel/RuzTableMrv_AlignementMatierePrevisionnel.h"
#include "storage/tables/previsionnel/RuzTableMrv_RelationClassePrevMef.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

constexpr uint32_t kIdentCible = 0x4D;
constexpr uint32_t kIdentSansLigne = 0x5E;

struct TCasChampNommeAutrement {
  const char* Table;
  // Checks the table's stored field against a target row of Ident kIdentCible.
  std::function<void(TBaseEtImage&, const char*)> Verifier;
};

// Creates in TXiCible a row of Ident kIdentCible (AChanger fills what its
// table requires), then writes a row naming it, reads it back, and reads an
// Ident of no row.
template <class TRuz, auto AChampRuz, auto AChampArticle, class TXiCible>
TCasChampNommeAutrement Cas(const char* ATable,
                            std::function<void(typename TXiCible::TypeArticle&)> AChanger = {}) {
  return {ATable, [AChanger](TBaseEtImage& AImage, const char* ANom) {
            TXiCible& cibles = AImage.Base->template Table<TXiCible>();
            typename TXiCible::TypeArticle cible = cibles.NouvelArticle();
            cible.Ident = kIdentCible;
            if (AChanger) AChanger(cible);
            const uint32_t numero = cibles.TCustomXi::Creer(&cible);
            ASSERT_NE(numero, 0U);
            auto* table = dynamic_cast<TRuz*>(AImage.Ruz->GetRuzDonneeParNom(ANom));
            ASSERT_NE(table, nullptr);
            TRef<IErreur> erreur;

            typename TRuz::TypeX article{};
            article.*AChampArticle = numero;
            typename TRuz::TypeRuzX ruz{};
            table->ConvertirVersRuz(article, ruz, TRuzXiMrv::kModeLecture, 0, erreur);
            EXPECT_EQ(ruz.*AChampRuz, kIdentCible);

            typename TRuz::TypeX relu{};
            table->ConvertirDepuisRuz(ruz, relu, TRuzXiMrv::kModeLecture, erreur);
            EXPECT_EQ(relu.*AChampArticle, numero);

            ruz.*AChampRuz = kIdentSansLigne;
            table->ConvertirDepuisRuz(ruz, relu, TRuzXiMrv::kModeLecture, erreur);
            EXPECT_EQ(relu.*AChampArticle, 0U);
            EXPECT_NE(Messages(erreur).find("IDENT = " + std::to_string(kIdentSansLigne)),
                      std::string::npos)
                << Messages(erreur);
          }};
}

class ChampsNommesAutrement : public testing::TestWithParam<TCasChampNommeAutrement> {};

TEST_P(ChampsNommesAutrement, PorteLIdentDeSaCible) {
  const TCasChampNommeAutrement& cas = GetParam();
  TBaseEtImage image(TypeVersion{24, 0, 5, 0}, PQS_CALVANE, {InstanciateurTableMrv(cas.Table)});
  cas.Verifier(image, cas.Table);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, ChampsNommesAutrement,
    testing::Values(
        Cas<TRuzJeuCoefficient, &TypeRuzJeuCoefficient::IdentPeriode,
            &TypeJeuCoefficient::NumeroPeriodeNotation, TXiPeriodeNotation>(
            "JEUCOEFFICIENT", [](TypePeriodeNotation& APeriode) { APeriode.Libelle = "T1"; }),
        Cas<TRuzRelationDevoirService, &TypeRuzRelationDevoirService::IdentPeriodeSecondaire,
            &TypeRelationDevoirService::NumeroPeriodeNotationSecondaire, TXiPeriodeNotation>(
            "RELATIONDEVOIRSERVICE",
            [](TypePeriodeNotation& APeriode) { APeriode.Libelle = "S2"; }),
        Cas<TRuzRelationAlternancePeriodeCalendrierCalendrier,
            &TypeRuzRelationAlternancePeriodeCalendrierCalendrier::IdentPeriode,
            &TypeRelationAlternancePeriodeCalendrierCalendrier::NumeroPeriodeCalendrier,
            TXiPeriodeCalendrier>("RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER"),
        Cas<TRuzRelationClassePrevMef, &TypeRuzRelationClassePrevMef::IdentMef,
            &TypeRelationClassePrevMEF::NumeroMEF, TXiMEF>("RELATIONCLASSEPREVMEF"),
        Cas<TRuzAlignementMatierePrevisionnel,
            &TypeRuzAlignementMatierePrevisionnel::IdentAlignementPrevisionnel,
            &TypeAlignementMatierePrevisionnel::NumeroAlignementPrev, TXiAlignementPrevisionnel>(
            "ALIGNEMENTMATIEREPREVISIONNEL"),
        Cas<TRuzMatiereGEP, &TypeRuzMatiereGEP::IdentEtablissement,
            &TypeMatiereGEP::NumeroEtablissementBase, TXiEtablissementBase>("MATIEREGEP"),
        // A link as the target, beside a reference paired by its usual name.
        Cas<TRuzRelationEleveService, &TypeRuzRelationEleveService::IdentRelationPeriodeService,
            &TypeRelationEleveService::NumeroRelationPeriodeNotationService,
            TXiRelationPeriodeNotationService>("RELATIONELEVESERVICE")),
    [](const testing::TestParamInfo<TCasChampNommeAutrement>& AInfo) {
      return std::string(AInfo.param.Table);
    });

}  // namespace
}  // namespace calvane
