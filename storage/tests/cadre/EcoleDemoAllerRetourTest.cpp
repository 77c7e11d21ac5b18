// A whole school base travels as the server receives it: a demo school is
// written as an image, read into a fresh base the way the server reads a
// downloaded one, answers the school-life queries there, and writes its
// tables back as they came.

#include <gtest/gtest.h>

#include <memory>

#include "foundation/serialisation/FSTout.h"
#include "foundation/stockage/RuzBaseEcriture.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/absences/Requetes_Retard.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/viescolaire/Requetes_ElementDossier.h"
#include "storage/cadre/RuzFormattersMrv.h"
#include "storage/tables/DemarrageStockageScolaire.h"
#include "storage/tables/InstanciateursTablesMrv.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/EcoleDemoEssai.h"

namespace calvane {
namespace {

// The version the server program writes.
const TypeVersion kVersionEcoleDemo{24, 0, 5, 17};

// A school base and its image at the current version.
struct TBaseEtImageDemo {
  explicit TBaseEtImageDemo(TBaseXiMrv& ABase)
      : Ruz(CreerPossede<TRuzBaseMrv>(ABase, 0, Creer<TListeRuzFormatterClassMrv>(),
                                      kVersionEcoleDemo, InstanciateursTablesMrv())) {
    Ruz->InstancierPourVersion(kVersionEcoleDemo, false);
  }
  // The image; a write that fails raises with the whole report.
  Octets Ecrire() {
    TMemoryStream flux;
    try {
      EcrireImageBase(*Ruz, flux);
    } catch (EResultat& e) {
      throw Exception(std::string(e.what()) + " : " +
                      essai::Messages(Interroger<IErreur>(e.GetResultat())));
    }
    return Contenu(flux);
  }
  // The DATA block of the stored table ANom: its head and rows.
  std::string Bloc(const std::string& ANom) {
    TMemoryStream flux;
    TBinaryFormatter formateur(flux);
    Ruz->GetRuzDonneeParNom(ANom)->Serialiser(formateur, TFSTout::Format());
    return std::string(flux.Octets());
  }
  // Reads AOctets as the server reads a downloaded base; the load report.
  std::string Lire(const Octets& AOctets) {
    TMemoryStream flux;
    flux.Write(AOctets.data(), static_cast<int64_t>(AOctets.size()));
    flux.SetPosition(0);
    TBinaryFormatter binaire(flux);
    const TClasseRuzFormatter* classe = Ruz->GetListeFormatters()->ClassePourFormateur(binaire, "");
    if (!classe) return "format inconnu";
    std::unique_ptr<TRuzFormatter> formateur = classe->Creer(binaire);
    TRef<IErreur> erreur;
    try {
      Ruz->LireBase(*formateur, erreur);
    } catch (const std::exception& e) {
      return std::string(e.what()) + " : " + essai::Messages(erreur);
    }
    if (flux.Position() != flux.Size()) return "octets non lus";
    return essai::Messages(erreur);
  }

  std::unique_ptr<TRuzBaseMrv> Ruz;
};

class EcoleDemoAllerRetour : public testing::Test {
 protected:
  EcoleDemoAllerRetour() { EnregistrerStockageScolaire(); }

  static constexpr int32_t kEleves = 12;
  essai::TEcoleDemoEssai FDemo{2, kEleves};
  std::unique_ptr<TBaseEtImageDemo> FSource = std::make_unique<TBaseEtImageDemo>(*FDemo.FBase);
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  std::unique_ptr<TBaseEtImageDemo> FCible = std::make_unique<TBaseEtImageDemo>(*FBase);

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
  for (const char* nom : {"ELEVE", "RELATIONRESSOURCEELEVE", "COURS",
                          "RELATIONCOURSRESSOURCE", "MOTIFABSENCEELEVE", "ABSENCEELEVE",
                          "MOTIFRETARD", "RETARD", "DOSSIER", "ELEMENTDOSSIER"}) {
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
    EXPECT_EQ(retards.NombreRetardsSurPeriode(eleve, false, lundi, lundi + 6), rang % 3 == 0 ? 1 : 0)
        << nom;
    EXPECT_EQ(Table<TXiDossier>().DossiersDEleve(eleve).size(), rang % 5 == 0 ? 1u : 0u) << nom;
    ++rang;
  }
  EXPECT_EQ(retards.NombreRetardsDeRessource(classe, false, essai::LundiBaseXiMrv(1),
                                             essai::LundiBaseXiMrv(40)),
            (kEleves + 2) / 3);
}

}  // namespace
}  // namespace calvane
