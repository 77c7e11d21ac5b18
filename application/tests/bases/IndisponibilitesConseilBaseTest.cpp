// Council unavailabilities on a server-made base, through the entry point the repair patches
// of a load call: an end past the session is cut, overlapping ones of a council merge into the
// first, and the merged rows are gone from the base.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteConseil.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/verificateurs/VerificateurMrv_IndisponibiliteConseil.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;

// A council of a session of ten places.
class IndisponibilitesConseilBase : public essai::TSuppressionRessourcesBase {
 protected:
  IndisponibilitesConseilBase() {
    TypeSessionConseil session = Table<TXiSessionConseil>().NouvelArticle();
    session.Ident = ++FIdent;
    session.Libelle = "Premier trimestre";
    session.PlacesDansSession = 10;
    const uint32_t numeroSession = Table<TXiSessionConseil>().TCustomXi::Creer(&session);
    TypeConseilDeClasse conseil = Table<TXiConseilDeClasse>().NouvelArticle();
    conseil.Ident = ++FIdent;
    conseil.NumeroSession = numeroSession;
    FConseil = Table<TXiConseilDeClasse>().TCustomXi::Creer(&conseil);
  }
  uint32_t Indisponibilite(uint32_t ADebut, uint32_t AFin) {
    TypeIndisponibiliteConseil ligne{++FIdent, FConseil, ADebut, AFin};
    return Table<TXiIndisponibiliteConseil>().TCustomXi::Creer(&ligne);
  }

  uint32_t FConseil = 0;
};

TEST_F(IndisponibilitesConseilBase, TheSessionBoundsAndTheMergesReachTheBase) {
  const uint32_t coupee = Indisponibilite(3, 12);
  const uint32_t premiere = Indisponibilite(0, 3);
  const uint32_t deuxieme = Indisponibilite(5, 7);
  const uint32_t hors = Indisponibilite(12, 14);

  TRef<IErreur> mere;
  TVerificateurIndisponibiliteConseil::VerifierPlacesEtDoublonIndisponibiliteConseil(
      static_cast<TBaseXiMrv&>(*FBase), mere);

  const std::string rapport = Messages(mere);
  auto& table = Table<TXiIndisponibiliteConseil>();
  EXPECT_FALSE(table.ArticleExiste(hors)) << rapport;
  // [3, 9] once cut takes in [0, 3] and [5, 7].
  ASSERT_TRUE(table.ArticleExiste(coupee)) << rapport;
  EXPECT_EQ(table.Donnees(coupee).PlaceDebut, 0u);
  EXPECT_EQ(table.Donnees(coupee).PlaceFin, 9u);
  EXPECT_FALSE(table.ArticleExiste(premiere)) << rapport;
  EXPECT_FALSE(table.ArticleExiste(deuxieme)) << rapport;
  EXPECT_EQ(table.NombreArticles(), 1u);
  EXPECT_THAT(rapport, HasSubstr("Suppression des doublons pour l'indisponibilitéConseil numéro " +
                                 std::to_string(coupee)));
  EXPECT_THAT(rapport, testing::Not(HasSubstr("impossible")));
}

}  // namespace
}  // namespace calvane
