// A deleted speciality leaves its option links, then its establishment links, through their
// services, and the pupils' wishes keep their row without it; a refused link undoes it all.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/orientation/TableMrv_Option.h"
#include "schooldata/orientation/TableMrv_Orientation.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/orientation/TableMrv_RelationSpecialiteEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationSpecialiteOption.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/eleves/ImplServiceMrv_OrientationEleve.h"
#include "services/interfaces/orientation/ServiceRelationSpecialiteEtablissement.h"
#include "services/relations/ImplServiceMrv_Specialite.h"
#include "storage/tables/orientation/ServiceRelationSpecialiteOption.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

// A link service: each deletion is written in the shared journal, then done, unless it is the
// link to refuse.
template <class I, class Xi>
class TLiensSpecialiteEssai : public TObjetInterfacable, public virtual I {
  CALVANE_INTERFACES(TObjetInterfacable, I)

 public:
  // Both references are kept, not copied, so the link table and the journal must outlive the
  // service. The default ARefuse of 0 refuses nothing but a link numbered 0.
  TLiensSpecialiteEssai(Xi& ALiens, std::string ANom, std::vector<std::string>& AJournal,
                        uint32_t ARefuse = 0)
      : FLiens(ALiens), FNom(std::move(ANom)), FJournal(AJournal), FRefuse(ARefuse) {}
  // Deleting a speciality has no reason to create a link, so a call here fails the test instead of
  // passing unnoticed.
  void Creer(uint32_t, uint32_t, uint32_t&) override { throw std::logic_error("non appelé"); }
  void Supprimer(uint32_t ALien) override {
    // Written before the refusal is checked, so a refused link also appears in the journal. The
    // journal is a plain vector outside the base, so undoing the deletion does not remove its
    // entries.
    FJournal.push_back(FNom + " " + std::to_string(ALien));
    if (ALien == FRefuse) throw EExceptionArticleInexistant(nullptr, ALien);
    FLiens.Supprimer(ALien);
  }

 private:
  Xi& FLiens;
  std::string FNom;
  std::vector<std::string>& FJournal;
  uint32_t FRefuse;
};

class Specialites : public testing::Test {
 protected:
  // The speciality under test is created through the service itself, which returns its number in
  // FSpecialite; the orientation has to exist first because the service refuses one it cannot
  // find.
  Specialites() {
    FService =
        TServiceInvocable::CreerService<TServiceSpecialite>(FListe, *FImage.Ruz, *FEssai.FBase);
    // The pupils' wishes lose the speciality through their service.
    FServices.Ajouter<IServiceOrientationEleve>(
        TServiceInvocable::CreerService<TServiceOrientationEleve>(FListe, *FImage.Ruz,
                                                                  *FEssai.FBase));
    FOrientation = FEssai.Table<TXiOrientation>().Creer(TypeOrientation{0, "2GT", {}});
    FService->Creer("Arts", FOrientation, FSpecialite);
  }
  // The destructor body runs before the members are destroyed, so the list is emptied while the
  // base and the image its services were built on still exist.
  ~Specialites() override { FListe.Vider(); }

  // Returns the number of the link, not of the option, because links are what the journal and the
  // refusal are keyed on.
  uint32_t LienOption(const std::string& AOption) {
    const uint32_t option = FEssai.Table<TXiOption>().Creer(TypeOption{0, AOption, "", ""});
    return FEssai.Table<TXiRelationSpecialiteOption>().Creer(
        TypeRelationSpecialiteOption{0, FSpecialite, option});
  }
  uint32_t LienEtablissement() {
    // Takes the first establishment the test base already holds; the set must not be empty, as its
    // first element is read without a check.
    const uint32_t etablissement = *FEssai.Table<TXiEtablissement>().ListeNumeros().begin();
    return FEssai.Table<TXiRelationSpecialiteEtablissement>().Creer(
        TypeRelationSpecialiteEtablissement{0, FSpecialite, etablissement});
  }
  // The wish names both the orientation and the speciality, so a test can see that only the
  // speciality is cleared.
  uint32_t Voeu() {
    auto& voeux = FEssai.Table<TXiOrientationEleve>();
    TypeOrientationEleve voeu = voeux.NouvelArticle();
    voeu.NumeroEleve = FEssai.NouvelEleve("Léa");
    voeu.NumeroOrientation = FOrientation;
    voeu.NumeroSpecialite = FSpecialite;
    return voeux.Creer(voeu);
  }

  // Lists both link services, the establishment one refusing ARefuse.
  void ListerLiens(uint32_t ARefuse = 0) {
    // Both services write to the same FJournal, which makes the order between the two kinds of
    // link visible and not only the order within one kind. Only the establishment service receives
    // ARefuse.
    FServices.Ajouter<IServiceRelationSpecialiteOption>(
        Creer<TLiensSpecialiteEssai<IServiceRelationSpecialiteOption, TXiRelationSpecialiteOption>>(
            FEssai.Table<TXiRelationSpecialiteOption>(), "option", FJournal));
    FServices.Ajouter<IServiceRelationSpecialiteEtablissement>(
        Creer<TLiensSpecialiteEssai<IServiceRelationSpecialiteEtablissement,
                                    TXiRelationSpecialiteEtablissement>>(
            FEssai.Table<TXiRelationSpecialiteEtablissement>(), "etablissement", FJournal,
            ARefuse));
  }

  // The order of declaration matters: FImage and FServices are built from FEssai.FBase, so FEssai
  // has to come first, and it is destroyed after them.
  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  essai::TServicesBaseEssai FServices{*FEssai.FBase};
  TRef<TServiceSpecialite> FService;
  uint32_t FOrientation = 0;
  uint32_t FSpecialite = 0;
  std::vector<std::string> FJournal;
};

TEST_F(Specialites, TheLinksGoThroughTheirServicesAndTheWishStaysWithoutTheSpeciality) {
  const uint32_t latin = LienOption("Latin");
  const uint32_t grec = LienOption("Grec");
  const uint32_t etablissement = LienEtablissement();
  const uint32_t voeu = Voeu();
  ListerLiens();

  FService->Supprimer(FSpecialite);
  // The whole vector is compared, so a missing link, a repeated one or a different order fails.
  // The two option links come in creation order, then the establishment link.
  EXPECT_EQ(FJournal, (std::vector<std::string>{"option " + std::to_string(latin),
                                                "option " + std::to_string(grec),
                                                "etablissement " + std::to_string(etablissement)}));
  EXPECT_FALSE(FEssai.Table<TXiSpecialite>().ArticleExiste(FSpecialite));
  auto& voeux = FEssai.Table<TXiOrientationEleve>();
  ASSERT_TRUE(voeux.ArticleExiste(voeu)) << "the wish stays";
  EXPECT_EQ(voeux.Donnees(voeu).NumeroSpecialite, 0u);
  EXPECT_EQ(voeux.Donnees(voeu).NumeroOrientation, FOrientation);
  // A second deletion finds no row and raises, which also shows that the first one really removed
  // the speciality.
  EXPECT_THROW(FService->Supprimer(FSpecialite), EExceptionArticleInexistant);
}

TEST_F(Specialites, ARefusedLinkLeavesEverythingAsItWas) {
  const uint32_t latin = LienOption("Latin");
  const uint32_t etablissement = LienEtablissement();
  const uint32_t voeu = Voeu();
  // Called after LienEtablissement because the number of the link to refuse has to be known by
  // then.
  ListerLiens(etablissement);

  // An absent speciality would raise this same exception, so the checks below are needed to show
  // that the speciality was there and was kept.
  EXPECT_THROW(FService->Supprimer(FSpecialite), EExceptionArticleInexistant);
  EXPECT_TRUE(FEssai.Table<TXiSpecialite>().ArticleExiste(FSpecialite));
  // Option links are deleted before establishment links, so this one was already gone when the
  // refusal came; finding it again proves the undo, not just an early stop.
  EXPECT_TRUE(FEssai.Table<TXiRelationSpecialiteOption>().ArticleExiste(latin))
      << "the option link comes back";
  EXPECT_EQ(FEssai.Table<TXiOrientationEleve>().Donnees(voeu).NumeroSpecialite, FSpecialite);
}

TEST_F(Specialites, WithoutLinksNoLinkServiceIsAskedFor) {
  const uint32_t voeu = Voeu();
  // The wish is still cleared here, as it depends on the pupils' wishes service and not on the
  // link services.
  FService->Supprimer(FSpecialite);  // no link service listed: none is looked for
  EXPECT_FALSE(FEssai.Table<TXiSpecialite>().ArticleExiste(FSpecialite));
  EXPECT_EQ(FEssai.Table<TXiOrientationEleve>().Donnees(voeu).NumeroSpecialite, 0u);
}

TEST_F(Specialites, ACreationNeedsItsOrientation) {
  // Counted before the two refused creations, for orientation 0 and for an unknown number, so that
  // a row left behind by either would show.
  const auto nombre = FEssai.Table<TXiSpecialite>().NombreArticles();
  uint32_t cree = 0;
  EXPECT_THROW(FService->Creer("Danse", 0, cree), EExceptionArticleInexistant);
  EXPECT_THROW(FService->Creer("Danse", 999999, cree), EExceptionArticleInexistant);
  EXPECT_EQ(FEssai.Table<TXiSpecialite>().NombreArticles(), nombre);
  // The same label with a real orientation is accepted, so the refusals above came from the
  // orientation and not from the name.
  FService->Creer("Danse", FOrientation, cree);
  EXPECT_EQ(FEssai.Table<TXiSpecialite>().Donnees(cree).Libelle, "Danse");
  EXPECT_EQ(FEssai.Table<TXiSpecialite>().Donnees(cree).NumeroOrientation, FOrientation);
}

}  // namespace
}  // namespace calvane
