#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/previsionnel/RuzTableMrv_ServicePrevisionnel.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// The father's Ident: four distinct bytes, found nowhere else in the block.
constexpr uint32_t kIdentPereServicePrev = 0x01020304;
constexpr uint32_t kIdentFilsServicePrev = 42;

std::vector<TInstanciateurTable> InstanciateursServicesPrev() {
  return {InstanciateurTableMrv("SERVICEPREVISIONNEL")};
}

// The class and the subject every service names.
void ReferencesServicesPrev(TBaseEtImage& AImage) {
  auto& base = *AImage.Base;
  TypeClassePrev classe{21, "2A", 0};
  base.Table<TXiClassePrev>().TCustomXi::Creer(&classe);
  TypeMatiere matiere = base.Table<TXiMatiere>().NouvelArticle();
  matiere.Ident = 31;
  matiere.Libelle = matiere.Code = "MATHS";
  base.Table<TXiMatiere>().TCustomXi::Creer(&matiere);
}

// A son written before its father (number 1, then 2); the father is its own
// father when AAutoPere, else it has none.
std::string BlocFilsAvantPere(bool AAutoPere) {
  TBaseEtImage source({24, 0, 0, 0}, PQS_CALVANE, InstanciateursServicesPrev());
  ReferencesServicesPrev(source);
  auto& services = source.Base->Table<TXiServicePrevisionnel>();
  TypeServicePrevisionnel fils = services.NouvelArticle();
  fils.Ident = kIdentFilsServicePrev;
  fils.EstPere = false;
  fils.NumeroClassePrev = 1;
  fils.NumeroMatiere = 1;
  fils.NumeroServicePere = 2;
  EXPECT_EQ(services.TCustomXi::Creer(&fils), 1u);
  TypeServicePrevisionnel pere = fils;
  pere.Ident = kIdentPereServicePrev;
  pere.EstPere = true;
  pere.NombreDeFils = 1;
  pere.NumeroServicePere = AAutoPere ? 2 : 0;
  EXPECT_EQ(services.TCustomXi::Creer(&pere), 2u);
  services.SetDernierIdent(kIdentPereServicePrev + 1);
  return source.EcrireBloc("SERVICEPREVISIONNEL");
}

// A son read before its father gets him once the table is read, without an
// error; a top-level service names itself.
TEST(ServicePrevisionnelLecture, LePereLuApresSonFilsLuiEstDonne) {
  const std::string bloc = BlocFilsAvantPere(true);
  TBaseEtImage cible({24, 0, 0, 0}, PQS_CALVANE, InstanciateursServicesPrev());
  ReferencesServicesPrev(cible);
  const TRef<IErreur> erreur = cible.LireBloc("SERVICEPREVISIONNEL", bloc);
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& services = cible.Base->Table<TXiServicePrevisionnel>();
  ASSERT_EQ(services.NombreArticles(), 2u);
  const uint32_t fils = services.NumeroDIdent(kIdentFilsServicePrev);
  const uint32_t pere = services.NumeroDIdent(kIdentPereServicePrev);
  ASSERT_NE(fils, 0u);
  ASSERT_NE(pere, 0u);
  EXPECT_EQ(services.Donnees(fils).NumeroServicePere, pere);
  EXPECT_EQ(services.Donnees(pere).NumeroServicePere, pere);
  EXPECT_EQ(services.ServiceRacine(fils), pere);
  // Written again, the block is the one read.
  EXPECT_EQ(cible.EcrireBloc("SERVICEPREVISIONNEL").substr(4), bloc.substr(4));
}

// A father found nowhere in the table is still reported, once the table is
// read, and the son keeps no father.
TEST(ServicePrevisionnelLecture, UnPereAbsentDuFichierResteUneErreur) {
  std::string bloc = BlocFilsAvantPere(false);
  // The son's father becomes an Ident that no row carries: its first
  // occurrence is the son's reference, the second the father's own Ident.
  const std::string ancien("\x04\x03\x02\x01", 4);
  const size_t position = bloc.find(ancien);
  ASSERT_NE(position, std::string::npos);
  ASSERT_NE(bloc.find(ancien, position + 4), std::string::npos);
  bloc.replace(position, 4, std::string("\x63\x00\x00\x00", 4));
  TBaseEtImage cible({24, 0, 0, 0}, PQS_CALVANE, InstanciateursServicesPrev());
  ReferencesServicesPrev(cible);
  const TRef<IErreur> erreur = cible.LireBloc("SERVICEPREVISIONNEL", bloc);
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiServicePrevisionnel - IDENT = 99"),
            std::string::npos)
      << Messages(erreur);
  auto& services = cible.Base->Table<TXiServicePrevisionnel>();
  ASSERT_EQ(services.NombreArticles(), 2u);
  EXPECT_EQ(services.Donnees(services.NumeroDIdent(kIdentFilsServicePrev)).NumeroServicePere, 0u);
}

}  // namespace
}  // namespace calvane
