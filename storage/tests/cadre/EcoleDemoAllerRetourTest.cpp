// A whole school base travels as the server receives it: a demo school is
// written as an image, read into a fresh base the way the server reads a
// downloaded one, answers the school-life queries there, and writes its
// tables back as they came.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "foundation/basestockee/RuzBaseEcriture.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/absences/Requetes_Retard.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/viescolaire/Requetes_ElementDossier.h"
#include "storage/cadre/RuzFormattersMrv.h"
#include "storage/demarrage/DemarrageStockageScolaire.h"
#include "storage/tables/InstanciateursTablesMrv.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/EcoleDemoEssai.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

// The version the server program writes.
const TypeVersion kVersionEcoleDemo{24, 0, 5, 17};

using essai::TBaseEtImageDemo;

class EcoleDemoAllerRetour : public testing::Test {
 protected:
  EcoleDemoAllerRetour() { EnregistrerStockageScolaire(); }

  static constexpr int32_t kEleves = 12;
  essai::TEcoleDemoEssai FDemo{2, kEleves};
  std::unique_ptr<TBaseEtImageDemo> FSource =
      std::make_unique<TBaseEtImageDemo>(*FDemo.FBase, kVersionEcoleDemo);
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  std::unique_ptr<TBaseEtImageDemo> FCible =
      std::make_unique<TBaseEtImageDemo>(*FBase, kVersionEcoleDemo);

  template <class X>
  X& Table() {
    return TableDeBase<X>(*FBase);
  }
  template <class R>
  R& Requetes() {
    R* requetes = FBase->Requetes<R>();
    if (!requetes) throw Exception("Requêtes absentes");
    return *requetes;
  }

  void TearDown() override {
    FCible.reset();
    FSource.reset();
  }
};

// The load adds the rows a base must have (predefined reasons, places,
// media...); it loses none, and the tables the demo fills come back as they
// were written.
TEST_F(EcoleDemoAllerRetour, TheReadBaseHoldsEveryRowAndWritesTheDemosTablesBack) {
  ASSERT_EQ(FCible->Lire(FSource->Ecrire()), "");
  ASSERT_EQ(FBase->NombreTables(), FDemo.FBase->NombreTables());
  for (int32_t i = 0; i < FBase->NombreTables(); ++i) {
    const TXiClientServeur_* source = FDemo.FBase->GetTableFromIndex(i);
    EXPECT_GE(FBase->GetTableFromIndex(i)->NombreArticles(), source->NombreArticles())
        << source->Classe().Nom;
  }
  EXPECT_EQ(Table<TXiEleve>().NombreArticles(), 2u * kEleves);
  // The subjects are left out: the load gives the empty subject its origin.
  for (const char* nom :
       {"ELEVE", "RELATIONRESSOURCEELEVE", "COURS", "RELATIONCOURSRESSOURCE", "MOTIFABSENCEELEVE",
        "ABSENCEELEVE", "MOTIFRETARD", "RETARD", "DOSSIER", "ELEMENTDOSSIER"}) {
    const std::string bloc = FSource->Bloc(nom);
    EXPECT_GT(bloc.size(), 40u) << nom;
    EXPECT_EQ(FCible->Bloc(nom), bloc) << nom;
  }
  // The rows the load added are whole: the loaded base can be written again.
  EXPECT_NO_THROW(FCible->Ecrire());
}

// Pupil i of the first class: absent on Monday of week 2 + i, late on that
// Thursday when i is a multiple of 3, with a file when a multiple of 5.
TEST_F(EcoleDemoAllerRetour, TheReadBaseAnswersTheSchoolLifeQueries) {
  ASSERT_EQ(FCible->Lire(FSource->Ecrire()), "");
  const uint32_t classe = Table<TXiClasse>().ListeNumeros().GetValChecked(0);
  const TypeEnsembleCardinal eleves = Requetes<TRequetesEleve>().ElevesDeRessource(
      Classe, classe, essai::LundiBaseXiMrv(1), essai::LundiBaseXiMrv(40), 0);
  ASSERT_EQ(eleves.Count(), kEleves);
  auto& elements = Requetes<TRequetesElementDossier>();
  auto& absences = Requetes<TRequetesAbsenceEleve>();
  auto& retards = Requetes<TRequetesRetard>();
  int32_t rang = 0;
  for (uint32_t eleve : eleves) {
    const std::string nom = Table<TXiEleve>().Donnees(eleve).Nom;
    // The pupils come in row order, which is their creation order.
    EXPECT_EQ(nom, "Élève 1-" + std::to_string(rang + 1));
    EXPECT_EQ(elements.NombreEvenementsDEleve(GE_Absence, eleve), 1) << nom;
    EXPECT_EQ(elements.NombreEvenementsDEleve(GE_Retard, eleve), rang % 3 == 0 ? 1 : 0) << nom;
    const TDateTime lundi = essai::LundiBaseXiMrv(2 + rang);
    EXPECT_EQ(absences.ListerAbsencesSurPeriode(eleve, lundi, lundi).size(), 1u) << nom;
    EXPECT_TRUE(absences.ListerAbsencesSurPeriode(eleve, lundi + 1, lundi + 6).empty()) << nom;
    EXPECT_EQ(retards.NombreRetardsSurPeriode(eleve, false, lundi, lundi + 6),
              rang % 3 == 0 ? 1 : 0)
        << nom;
    EXPECT_EQ(Table<TXiDossier>().DossiersDEleve(eleve).size(), rang % 5 == 0 ? 1u : 0u) << nom;
    ++rang;
  }
  EXPECT_EQ(retards.NombreRetardsDeRessource(classe, false, essai::LundiBaseXiMrv(1),
                                             essai::LundiBaseXiMrv(40)),
            (kEleves + 2) / 3);
}

// The whole demo as the data server publishes it: every table A–P holds a
// row; the image loads without a report and the loaded base writes every
// table back as it came.
TEST(EcoleDemoComplete, EveryTableAToPTravelsAndComesBackUnchanged) {
  EnregistrerStockageScolaire();
  essai::TEcoleDemoComplete demo(kVersionEcoleDemo, 2, 6);
  ASSERT_EQ(demo.RapportPremiereLecture(), "");
  auto base = CreerBaseXi<TBaseXiMrv>();
  TBaseEtImageDemo lue(*base, kVersionEcoleDemo);
  ASSERT_EQ(lue.Lire(demo.Image()), "");
  int32_t remplies = 0;
  for (TRuzXi* table : lue.Ruz->GetTables()) {
    const std::string& nom = table->TCustomRuzDonnee::GetNom();
    auto* stockee = dynamic_cast<TRuzXiClientServeur_*>(table);
    if (essai::EstTableAP(nom) && stockee && stockee->GetXi()) {
      const bool vide = std::find(demo.TablesVides().begin(), demo.TablesVides().end(), nom) !=
                        demo.TablesVides().end();
      EXPECT_EQ(stockee->GetXi()->NombreArticles() == 0, vide) << nom;
      if (!vide) ++remplies;
    }
    EXPECT_EQ(TBaseEtImageDemo::BlocDe(*table), demo.Source().Bloc(nom)) << nom;
  }
  EXPECT_EQ(remplies, 206);
  for (const std::string& nom : demo.TablesVides()) EXPECT_FALSE(essai::EstTableAP(nom)) << nom;
  EXPECT_EQ(lue.Ecrire().size(), demo.Image().size());
}

// Every stored table given a row, those after P included: a precision of a
// course resource without subject, alternation or weighting is written with
// their idents 0, and the base must read it back.
TEST(EcoleDemoComplete, AnImageOfEveryTableLoadsWithoutReport) {
  EnregistrerStockageScolaire();
  essai::TEcoleDemoComplete demo(kVersionEcoleDemo, 2, 6);
  ASSERT_EQ(demo.RapportPremiereLecture(), "");
  auto base = CreerBaseXi<TBaseXiMrv>();
  TBaseEtImageDemo lue(*base, kVersionEcoleDemo);
  EXPECT_EQ(lue.Lire(demo.Image()), "");
  auto* precisions =
      dynamic_cast<TRuzXiClientServeur_*>(lue.Ruz->GetRuzDonneeParNom("SAISIEPRECISION"));
  ASSERT_NE(precisions, nullptr);
  EXPECT_GT(precisions->GetXi()->NombreArticles(), 0u);
}

// The same image read back writes every stored table as it came: the links
// that give a MEF subject its mother and a forecast service its father are
// read after the rows they complete, and a mother names itself.
TEST(EcoleDemoComplete, EveryTableComesBackAsItWasServed) {
  EnregistrerStockageScolaire();
  essai::TEcoleDemoComplete demo(kVersionEcoleDemo, 2, 6);
  ASSERT_EQ(demo.RapportPremiereLecture(), "");
  // Every table holds a row.
  EXPECT_EQ(demo.TablesVides(), std::vector<std::string>{});
  auto base = CreerBaseXi<TBaseXiMrv>();
  TBaseEtImageDemo lue(*base, kVersionEcoleDemo);
  ASSERT_EQ(lue.Lire(demo.Image()), "");
  for (TRuzXi* table : lue.Ruz->GetTables()) {
    const std::string& nom = table->TCustomRuzDonnee::GetNom();
    EXPECT_EQ(TBaseEtImageDemo::BlocDe(*table), demo.Source().Bloc(nom)) << nom;
  }
  // The links completed rows: a son has its father, a subject its mother.
  auto& services = TableDeBase<TXiServicePrevisionnel>(*base);
  ASSERT_EQ(services.NombreArticles(), 2u);
  const uint32_t pere = services.ListeNumeros().GetValChecked(0);
  EXPECT_EQ(services.Donnees(services.ListeNumeros().GetValChecked(1)).NumeroServicePere, pere);
  auto& relations = TableDeBase<TXiRelationMatiereMEF>(*base);
  ASSERT_GT(relations.NombreArticles(), 0u);
  const uint32_t mere = relations.ListeNumeros().GetValChecked(0);
  EXPECT_EQ(relations
                .Donnees(relations.ListeNumeros().GetValChecked(
                    static_cast<int32_t>(relations.NombreArticles()) - 1))
                .NumeroRelationMere,
            mere);
  // Only the header's date of writing differs.
  EXPECT_EQ(lue.Ecrire().size(), demo.Image().size());
}

// A school whose pupils' block is many pages long (where the smaller demos' blocks are a few)
// reads back whole: every table's block comes back as it was written.
TEST(EcoleDemoComplete, ALargeSchoolsBlocksComeBackUnchanged) {
  EnregistrerStockageScolaire();
  essai::TEcoleDemoComplete demo(kVersionEcoleDemo, 16, 30);
  ASSERT_EQ(demo.RapportPremiereLecture(), "");
  ASSERT_GT(demo.Source().Bloc("ELEVE").size(), 128u * 1024u);
  auto base = CreerBaseXi<TBaseXiMrv>();
  TBaseEtImageDemo lue(*base, kVersionEcoleDemo);
  ASSERT_EQ(lue.Lire(demo.Image()), "");
  EXPECT_EQ(TableDeBase<TXiEleve>(*base).NombreArticles(), 16u * 30u);
  for (TRuzXi* table : lue.Ruz->GetTables()) {
    const std::string& nom = table->TCustomRuzDonnee::GetNom();
    EXPECT_EQ(TBaseEtImageDemo::BlocDe(*table), demo.Source().Bloc(nom)) << nom;
  }
}

}  // namespace
}  // namespace calvane
