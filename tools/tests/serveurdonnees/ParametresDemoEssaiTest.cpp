#include <gtest/gtest.h>

#include <vector>

#include "foundation/basestockee/CommandeModification.h"
#include "foundation/basestockee/CommandeModificationParametreBase.h"
#include "foundation/serialisation/FSTout.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/annee/ServiceParametresAnnee.h"
#include "tools/tests/BaseDemoPreparee.h"
#include "tools/tests/CopieClientDemo.h"

namespace calvane {
namespace {

// The year moved on the kept base is told as changes of the year's block, which a client's copy
// replays to the same dates; nothing is told twice.
TEST(ParametresDemo, AYearMoveIsToldAsTheYearsChangesThatACopyReplays) {
  essai::ImageBaseDemoPreparee();
  TBaseXiMrv* base = BaseDemoGardee();
  ASSERT_NE(base, nullptr);
  essai::TCopieClient copie(ImageBaseDemo());
  const auto& annee = ParametresDeBase<TParametresAnnee>(*base);
  const auto& anneeCopie = ParametresDeBase<TParametresAnnee>(*copie.Base);
  ASSERT_EQ(anneeCopie.GetPremiereDate(), annee.GetPremiereDate());
  const TDateTime premiere = annee.GetPremiereDate();
  CommandesParametresDemo();

  TypePartiesAvecDatesDEleveDynArray enErreur;
  base->Services()->GetProxyParInterface<IServiceParametresAnnee>()->AffecterPremiereDateEtDerniere(
      premiere + 14, annee.GetDerniereDate() + 14, false, false, false, false, enErreur);
  ASSERT_EQ(annee.GetPremiereDate(), premiere + 14);
  const std::vector<std::vector<uint8_t>> paquets = CommandesParametresDemo();
  ASSERT_FALSE(paquets.empty());
  EXPECT_TRUE(CommandesParametresDemo().empty());
  // Each packet is one change of a named block.
  for (const std::vector<uint8_t>& paquet : paquets) {
    TMemoryStream flux;
    flux.Write(paquet.data(), static_cast<int64_t>(paquet.size()));
    flux.SetPosition(0);
    TFormateurCommandes lecteur(flux);
    std::unique_ptr<TCommandeModification> commande =
        lecteur.LireInstance<TCommandeModification>(TFSTout::Format());
    auto* parametre = dynamic_cast<TCommandeModificationParametreBase*>(commande.get());
    ASSERT_NE(parametre, nullptr);
    EXPECT_FALSE(parametre->GetNomParametres().empty());
    EXPECT_EQ(flux.Restant(), 0);
  }

  const TRef<IErreur> erreur = copie.Rejouer(paquets);
  EXPECT_FALSE(erreur) << erreur->GetMessage();
  EXPECT_EQ(anneeCopie.GetPremiereDate(), premiere + 14);
  EXPECT_EQ(anneeCopie.GetDerniereDate(), annee.GetDerniereDate());
}

// A client that connects after a change loads the base as its clients left it, not as it was
// made: a web server that restarts finds what it wrote there.
TEST(ParametresDemo, AClientThatConnectsLaterLoadsTheChangedBase) {
  const std::vector<uint8_t>& depart = essai::ImageBaseDemoPreparee();
  TBaseXiMrv* base = BaseDemoGardee();
  ASSERT_NE(base, nullptr);
  auto& eleves = TableDeBase<TXiEleve>(*base);
  ASSERT_FALSE(eleves.ListeNumeros().Items().empty());
  const uint32_t numero = eleves.ListeNumeros().Items().front();
  TypeEleve eleve = eleves.Donnees(numero);
  const std::string nom = eleve.Nom;
  eleve.Nom = "CHANGE-PAR-UN-CLIENT";
  eleves.Modifier(numero, eleve);

  essai::TCopieClient apres(ImageBaseDemoActuelle());
  essai::TCopieClient avant(depart);
  auto& elevesApres = TableDeBase<TXiEleve>(*apres.Base);
  auto& elevesAvant = TableDeBase<TXiEleve>(*avant.Base);
  ASSERT_TRUE(elevesApres.ArticleExiste(numero));
  EXPECT_EQ(elevesApres.Donnees(numero).Nom, "CHANGE-PAR-UN-CLIENT");
  ASSERT_TRUE(elevesAvant.ArticleExiste(numero));
  EXPECT_EQ(elevesAvant.Donnees(numero).Nom, nom);

  eleve.Nom = nom;
  eleves.Modifier(numero, eleve);
}

// A move that fails is rolled back on the kept base: none of its changes is told.
TEST(ParametresDemo, ARefusedMoveTellsNothing) {
  essai::ImageBaseDemoPreparee();
  TBaseXiMrv* base = BaseDemoGardee();
  ASSERT_NE(base, nullptr);
  const auto& annee = ParametresDeBase<TParametresAnnee>(*base);
  const TDateTime premiere = annee.GetPremiereDate();
  CommandesParametresDemo();
  TypePartiesAvecDatesDEleveDynArray enErreur;
  EXPECT_ANY_THROW(base->Services()
                       ->GetProxyParInterface<IServiceParametresAnnee>()
                       ->AffecterPremiereDateEtDerniere(premiere + 14, premiere - 7, false, false,
                                                        false, false, enErreur));
  EXPECT_EQ(annee.GetPremiereDate(), premiere);
  EXPECT_TRUE(CommandesParametresDemo().empty());
}

}  // namespace
}  // namespace calvane
