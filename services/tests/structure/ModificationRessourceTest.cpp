// The week-by-week modification dates of resources: a mark on a day already recorded writes
// nothing, a bracket gathers every mark and writes once at its outermost end, a course's
// resources are marked on the weeks they share with it, and the numbers of the method list
// travel as rows of the base's stored tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/basestockee/RuzBase.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/structure/ImplServiceMrv_ModificationRessource.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "transport/services/SerialisateurNumeroArticle.h"
#include "transport/services/SerialisateurNumeroEtGenreArticle.h"

namespace calvane {
namespace {

// Counts the writes that reach the table, and makes them on the table itself.
class TEcrituresEssai : public TObjetInterfacable, public virtual IPersistanceXi {
  CALVANE_INTERFACES(TObjetInterfacable, IPersistanceXi)

 public:
  explicit TEcrituresEssai(TXiModificationRessource& ATable) : FTable(ATable) {}
  // Creation and modification both use a qualified call, which bypasses virtual dispatch and runs
  // TCustomXi's own version on the table rather than an override of it.
  uint32_t Creer(const void* AArticle) override {
    ++Ecritures;
    // The table's own creation gives the identity that a delegate leaves to its peer.
    TypeModificationRessource article = *static_cast<const TypeModificationRessource*>(AArticle);
    // The counter has just been raised, so the first creation gets 1001. Modifications raise it
    // too: identities may skip numbers but never repeat within one instance.
    article.Ident = 1000 + static_cast<uint32_t>(Ecritures);
    return FTable.TCustomXi::Creer(&article);
  }
  bool Modifier(uint32_t ANumero, const void* AArticle) override {
    ++Ecritures;
    return FTable.TCustomXi::Modifier(ANumero, AArticle);
  }
  // Deletions pass through uncounted, so Ecritures stands for creations and modifications alone.
  bool Supprimer(uint32_t ANumero) override { return FTable.TCustomXi::Supprimer(ANumero); }
  void GetNom(std::string& ANom) override { ANom = "essai"; }

  int32_t Ecritures = 0;

 private:
  // A reference, not an owner: the table must outlive this object, or at least be detached from it
  // before either goes.
  TXiModificationRessource& FTable;
};

class ModificationRessource : public testing::Test {
 protected:
  // The order matters: the service exists before its clock is replaced, and the counting delegate
  // is in place before a test can mark anything.
  ModificationRessource() {
    FService = TServiceInvocable::CreerService<TServiceModificationRessource>(FListe, *FImage,
                                                                              *FEssai.FBase);
    // The lambda reads FAujourdhui at each call rather than copying it, so a test moves to the
    // next day just by adding 1 to the member.
    FService->FixerAujourdhui([this] { return FAujourdhui; });
    FEcritures = Creer<TEcrituresEssai>(Table());
    Table().SetDelegueModifications(TRef<IPersistanceXi>(FEcritures));
    FClasse = FEssai.NouvelleClasse("6A");
  }
  // The delegate is detached and the list emptied while the table, the image and the base are
  // still alive; the members are destroyed only after this body.
  ~ModificationRessource() override {
    Table().SetDelegueModifications({});
    FListe.Vider();
  }

  TXiModificationRessource& Table() { return FEssai.Table<TXiModificationRessource>(); }
  static TypeDomaine Semaines(int32_t APremiere, int32_t ADerniere) {
    return essai::SemainesBaseXiMrv(APremiere, ADerniere);
  }
  // The weeks of the resource's row of the kind that hold the day.
  TypeDomaine SemainesDatees(TypeGenreRessourceEx AGenre, uint32_t ANumero, TDateTime AJour,
                             TypeGenreModificationRessource AModification = gmrZav) {
    TypeDomaine semaines;
    const uint32_t ligne = Table().ModificationDeRessource(AGenre, ANumero, AModification);
    // A resource that was never marked for this kind has no row, and the answer is then an empty
    // domain, not a failure.
    if (ligne == 0) return semaines;
    // Week n sits at index n - 1, so week 3 is read at index 2. Dates are compared exactly, which
    // holds as long as a test passes the very value the service's clock gave.
    for (int32_t semaine = 1; semaine <= 52; ++semaine)
      if (Table().Donnees(ligne).DatesModification[static_cast<size_t>(semaine - 1)] == AJour)
        semaines.AjouterSemaine(semaine);
    return semaines;
  }
  // Marks the fixture's class on the given weeks, for the gmrZav kind unless a test names others.
  void Marquer(const TypeDomaine& ASemaines,
               TypeGenresModificationRessource AGenres = TypeGenresModificationRessource{gmrZav}) {
    FService->MarquerModifieeALaDateRessourceDuGenre(ClasseEx, FClasse, AGenres, ASemaines);
  }

  essai::TBaseXiMrvEssai FEssai;
  TRef<TRuzBase> FImage = Creer<TRuzBase>(0, nullptr, TypeVersion{1, 0});
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceModificationRessource> FService;
  TRef<TEcrituresEssai> FEcritures;
  // The fixture's day is the Monday of week 3; tests that need a later one move it forward from
  // here.
  TDateTime FAujourdhui = essai::LundiBaseXiMrv(3);
  uint32_t FClasse = 0;
};

TEST_F(ModificationRessource, MarkingAgainOnTheSameDayWritesNothing) {
  Marquer(Semaines(1, 3));
  EXPECT_EQ(FEcritures->Ecritures, 1);
  // Weeks 2 and 3 already carry today's date, so nothing would change and the write count stays at
  // 1.
  Marquer(Semaines(2, 3));
  EXPECT_EQ(FEcritures->Ecritures, 1);
  FAujourdhui += 1;
  // The day has moved on, so week 3 needs a new date and a second write follows. Weeks 1 and 2,
  // not named in this mark, keep the earlier day.
  Marquer(Semaines(3, 3));
  EXPECT_EQ(FEcritures->Ecritures, 2);
  EXPECT_EQ(SemainesDatees(ClasseEx, FClasse, FAujourdhui - 1), Semaines(1, 2));
  EXPECT_EQ(SemainesDatees(ClasseEx, FClasse, FAujourdhui), Semaines(3, 3));
}

TEST_F(ModificationRessource, EachKindHasItsRowAndOnlyTheWeeksOfTheYearAreDated) {
  TypeDomaine semaines = Semaines(52, 52);
  // Week 53 has no place in the 52 dates of a row. It must be dropped without disturbing week 52,
  // which was asked for together with it.
  semaines.AjouterSemaine(53);
  Marquer(semaines, TypeGenresModificationRessource{gmrZav, gmrZavActualise});
  // One call with two kinds makes two writes, one row for each kind.
  EXPECT_EQ(FEcritures->Ecritures, 2);
  for (const TypeGenreModificationRessource genre : {gmrZav, gmrZavActualise}) {
    const uint32_t ligne = Table().ModificationDeRessource(ClasseEx, FClasse, genre);
    ASSERT_NE(ligne, 0u);
    const TypeDatesParSemaine& dates = Table().Donnees(ligne).DatesModification;
    // Index 51 is week 52, the one valid week of the mark; the 51 entries before it must still
    // hold 0.0, the value of a week without a date.
    EXPECT_EQ(dates[51], FAujourdhui);
    for (size_t i = 0; i < 51; ++i) EXPECT_EQ(dates[i], 0.0) << i;
  }
}

TEST_F(ModificationRessource, ABracketWritesTheGatheredMarksOnceAtItsOutermostEnd) {
  // The flags start at the opposite of what each call should give, so the two checks below prove
  // that the service really sets them: false when it opens the bracket, true when one was already
  // open.
  bool dejaExterne = true, dejaInterne = false;
  FService->BufferiserModifRessource(dejaExterne);
  FService->BufferiserModifRessource(dejaInterne);
  EXPECT_FALSE(dejaExterne);
  EXPECT_TRUE(dejaInterne);
  Marquer(Semaines(1, 3));
  Marquer(Semaines(5, 5));
  // Each end takes back the flag its own start filled in. Here it is true, so the call leaves the
  // outer bracket open; passing the outer flag here would end the bracket too early.
  FService->LibererBufferModifRessource(dejaInterne);
  // Still gathered although the inner pair is closed. Week 2 is already within 1 to 3, so this
  // mark adds no week to the final result.
  Marquer(Semaines(2, 2));
  EXPECT_EQ(FEcritures->Ecritures, 0) << "the inner end leaves the marks gathered";
  FService->LibererBufferModifRessource(dejaExterne);
  // Three marks on the same resource and kind end up as one write holding weeks 1 to 3 and 5.
  EXPECT_EQ(FEcritures->Ecritures, 1);
  EXPECT_EQ(SemainesDatees(ClasseEx, FClasse, FAujourdhui), Semaines(1, 3) + Semaines(5, 5));
  // The bracket is over: a mark is written at once.
  FAujourdhui += 1;
  Marquer(Semaines(4, 4));
  EXPECT_EQ(FEcritures->Ecritures, 2);
}

TEST_F(ModificationRessource, AResourceDeletedDuringTheBracketIsSkipped) {
  const uint32_t autre = FEssai.NouvelleClasse("6B");
  bool deja = false;
  FService->BufferiserModifRessource(deja);
  Marquer(Semaines(1, 1));
  FService->MarquerModifieeALaDateRessourceDuGenre(
      ClasseEx, autre, TypeGenresModificationRessource{gmrZav}, Semaines(1, 1));
  // The class goes after its mark was gathered but before anything is written. The end of the
  // bracket must then find it missing, create no row for it, and still write the mark of the other
  // class.
  FEssai.Table<TXiClasse>().Supprimer(autre);
  FService->LibererBufferModifRessource(deja);
  EXPECT_NE(Table().ModificationDeRessource(ClasseEx, FClasse, gmrZav), 0u);
  EXPECT_EQ(Table().ModificationDeRessource(ClasseEx, autre, gmrZav), 0u);
}

TEST_F(ModificationRessource, ACoursesResourcesAreMarkedOnTheWeeksTheyShareWithIt) {
  const uint32_t salle = FEssai.NouvelleSalle("S1");
  const uint32_t cours = FEssai.NouveauCours(essai::kLundiBaseXiMrv, Semaines(1, 10));
  FEssai.Lien(cours, Classe, FClasse);
  FEssai.Lien(cours, Salle, salle);
  // The course runs on weeks 1 to 10 and the mark asks for 8 to 20, so its class and its room are
  // both dated on the common part, 8 to 10.
  FService->MarquerModifieeALaDateRessourcesDeCours(
      cours, TypeGenresModificationRessource{gmrZavActualise}, Semaines(8, 20));
  EXPECT_EQ(SemainesDatees(ClasseEx, FClasse, FAujourdhui, gmrZavActualise), Semaines(8, 10));
  EXPECT_EQ(SemainesDatees(SalleEx, salle, FAujourdhui, gmrZavActualise), Semaines(8, 10));
  // Only the kind that was asked for gets a row; the class has none for gmrZav.
  EXPECT_EQ(Table().ModificationDeRessource(ClasseEx, FClasse, gmrZav), 0u);
}

TEST_F(ModificationRessource, DeletionsRefuseAMissingRowAndTheirArrayCountsNone) {
  Marquer(Semaines(1, 1), TypeGenresModificationRessource{gmrZav, gmrZavActualise});
  // The row numbers are held in a separate vector, so they can still be used below to address rows
  // that no longer exist.
  const std::vector<uint32_t> lignes = Table().ModificationsDeRessource(FClasse, ClasseEx);
  ASSERT_EQ(lignes.size(), 2u);
  // The result reports 0 successes even under the option that returns them, although both rows are
  // gone. The check on the table, not the count, is what proves the deletion.
  const TRef<IResultat> resultat =
      FService->SupprimerTableau(lignes, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Interroger<IResultatOperationTableau>(resultat));
  EXPECT_EQ(Interroger<IResultatOperationTableau>(resultat)->NombreSucces(), 0);
  EXPECT_TRUE(Table().ModificationsDeRessource(FClasse, ClasseEx).empty());
  // Once its row is deleted, a number is refused with an exception by deletion and by date changes
  // alike, unlike the array deletion above, which hands back a result.
  EXPECT_THROW(FService->Supprimer(lignes[0]), EExceptionArticleInexistant);
  EXPECT_THROW(FService->ModifierDatesModification(lignes[0], Semaines(1, 1)),
               EExceptionArticleInexistant);
}

TEST(ServiceMrvModificationRessourceTable, SlotsOfTheModificationDatesService) {
  const TTableServiceInvocable& table = IServiceModificationRessource::Table();
  EXPECT_EQ(table.Guid, TGUID::Depuis("{739A4422-6E7A-4157-A6CB-09D59570DECB}"));
  const std::vector<std::string> attendus = {"CreerSurModele",
                                             "Creer",
                                             "ModifierDatesModification",
                                             "ModifierDatesModificationTableau",
                                             "MarquerModifieeALaDateRessourceDuGenre",
                                             "MarquerModifieeALaDateRessourcesDeCours",
                                             "Supprimer",
                                             "SupprimerTableau",
                                             "BufferiserModifRessource",
                                             "LibererBufferModifRessource"};
  // The service's own methods begin at index 3, after three entries that are counted but not
  // compared. The size is asserted first because the loop would otherwise read past the end of a
  // shorter table.
  ASSERT_EQ(table.Methodes.size(), 3u + attendus.size());
  // Names are compared position by position, so swapping two methods fails just as renaming one
  // does.
  for (size_t i = 0; i < attendus.size(); ++i) EXPECT_EQ(table.Methodes[3 + i].Nom, attendus[i]);
}

// Across a link a marked resource travels as the Ident of its row in the table of its genre.
TEST(ServiceMrvModificationRessourceTable, AMarkedResourceTravelsInTheTableOfItsGenre) {
  essai::TBaseXiMrvEssai essai;
  essai::TBaseEtImageDemo image(*essai.FBase, TypeVersion{24, 0, 0, 0});
  TListeProxiesServicesInvocables liste;
  // The returned service is not kept: the test reaches it through the proxy that the list holds
  // under the interface's identifier.
  TServiceInvocable::CreerService<TServiceModificationRessource>(liste, *image.Ruz, *essai.FBase);
  auto* proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(
      liste.GetProxy(IServiceModificationRessource::IID).get());
  ASSERT_NE(proxy, nullptr);
  const TRef<IInfoServiceInvocable> description = proxy->GetInfoServiceInvocable();
  // Both methods take a resource number whose table depends on another argument, so the same
  // checks apply to each.
  for (const char* methode : {"Creer", "MarquerModifieeALaDateRessourceDuGenre"}) {
    SCOPED_TRACE(methode);
    auto* numero = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(
        description->GetInfoMethodeDeNom(methode)
            ->GetSerialisateurParametre("ANumeroRessource")
            .get());
    ASSERT_NE(numero, nullptr);
    // The number alone is ambiguous, so its serialiser names the parameter that carries the genre.
    // With ClasseEx the number is looked up among the classes, with SalleEx among the rooms.
    EXPECT_EQ(numero->CheminGenre(), "AGenreRessourceEx");
    EXPECT_EQ(numero->TableDuGenre(ClasseEx), &essai.Table<TXiClasse>());
    EXPECT_EQ(numero->TableDuGenre(SalleEx), &essai.Table<TXiSalle>());
  }
  // Here the parameter is an array and the path goes down to its elements. They are always rows of
  // the modification table, so a serialiser bound to one fixed table is enough and no genre is
  // needed.
  auto* numero = dynamic_cast<TSerialisateurNumeroArticle*>(
      description->GetInfoMethodeDeNom("SupprimerTableau")
          ->GetSerialisateurParametre("ATableauModificationsRessource.Elements")
          .get());
  ASSERT_NE(numero, nullptr);
  EXPECT_EQ(numero->Table(), &essai.Table<TXiModificationRessource>());
  // Emptied before the image and the base, declared earlier, are destroyed at the end of the test.
  liste.Vider();
}

}  // namespace
}  // namespace calvane
