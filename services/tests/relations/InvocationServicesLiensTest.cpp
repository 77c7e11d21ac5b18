// A peer's call of a described service through the base's proxies: the call's annex data makes
// it a simulation whose answer comes back while the base keeps nothing, a plain call is kept,
// and annex data of any other shape is refused before the operation runs.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/invocation/ProxyServiceInvocable.h"
#include "foundation/basestockee/RuzBase.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/orientation/TableMrv_Orientation.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/relations/ServicesLiens.h"
#include "storage/contexte/GestionDonneesAnnexesBaseXi.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

TOctets Octets(std::string_view ATexte) {
  return TOctets(ATexte.begin(), ATexte.end());
}

class InvocationServicesLiens : public testing::Test {
 protected:
  InvocationServicesLiens() {
    EnregistrerServicesLiens();
    EnregistrerGestionDonneesAnnexesBaseXi();
    FListe.SetGestionDonneesAnnexes(Creer<TGestionDonneesAnnexesBaseXi>(*FEssai.FBase));
    TServiceInvocable::CreerService<TServiceRelationOrientationNiveau>(FListe, *FImage.Ruz,
                                                                       *FEssai.FBase);
    TypeOrientation orientation = FEssai.Table<TXiOrientation>().NouvelArticle();
    orientation.Libelle = "Seconde";
    const uint32_t numeroOrientation = FEssai.Table<TXiOrientation>().Creer(orientation);
    TypeNiveau niveau = FEssai.Table<TXiNiveau>().NouvelArticle();
    niveau.Libelle = "3e";
    TypeRelationOrientationNiveau lien = Liens().NouvelArticle();
    lien.NumeroOrientation = numeroOrientation;
    lien.NumeroNiveau = FEssai.Table<TXiNiveau>().Creer(niveau);
    FLien = Liens().Creer(lien);
  }
  ~InvocationServicesLiens() override { FListe.Vider(); }

  TXiRelationOrientationNiveau& Liens() { return FEssai.Table<TXiRelationOrientationNiveau>(); }
  // Supprimer, the link named by its Ident as a peer sends it.
  TOctets Supprimer(std::string_view AAnnexes) {
    const uint32_t ident = Liens().IdentDeNumero(FLien);
    TOctets parametres(4);
    std::memcpy(parametres.data(), &ident, 4);
    const TTableServiceInvocable& table = IServiceRelationOrientationNiveau::Table();
    const auto slot = static_cast<int32_t>(table.MethodeDeNom("Supprimer") - table.Methodes.data());
    return FListe.InvoquerViaProxy(IServiceRelationOrientationNiveau::IID, slot, nullptr,
                                   std::move(parametres), Octets(AAnnexes));
  }

  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  uint32_t FLien = 0;
};

TEST_F(InvocationServicesLiens, ASimulationAnswersAndKeepsNothing) {
  EXPECT_NO_THROW(Supprimer("SIMULATION"));
  EXPECT_TRUE(Liens().ArticleExiste(FLien));
  Supprimer("");
  EXPECT_FALSE(Liens().ArticleExiste(FLien));
}

TEST_F(InvocationServicesLiens, OtherAnnexDataIsRefusedBeforeTheOperation) {
  for (std::string_view annexes : {"SIMULATIO", "simulation", "SIMULATION!"}) {
    try {
      Supprimer(annexes);
      ADD_FAILURE() << annexes;
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), "Le serveur a reçu des données dans un format inconnu");
    }
    EXPECT_TRUE(Liens().ArticleExiste(FLien));
  }
}

}  // namespace
}  // namespace calvane
