// The frequency sets: a week that becomes a full holiday leaves all three, one that stops
// being one rejoins every week and the fortnight opposite the previous teaching week's; new
// sets narrow the placed courses, one left without weeks losing its place.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/annee/ImplServiceMrv_GestionFrequences.h"
#include "services/annee/ImplServiceMrv_ParametresAnnee.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "storage/tests/ServiceCoursEssai.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

using essai::SemainesBaseXiMrv;

// An unreadable text is reported without stopping the test, because gtest's ASSERT macros cannot
// be used in a function that returns a value. The domain is returned whatever FromString made of
// it.
TypeDomaine DomaineDeTexte(const std::string& ATexte) {
  TypeDomaine domaine;
  EXPECT_TRUE(domaine.FromString(ATexte));
  return domaine;
}

// The course facade's taking off the grid: the course loses its state.
class TCoursDeposes : public TObjetInterfacable, public TServiceCoursNonAttendu {
  CALVANE_CLASSE(TCoursDeposes, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceCours)

 public:
  explicit TCoursDeposes(TBaseXi& ABase) : FBase(ABase) {}
  // Ignores the date, the domain and the options: the course always goes off the grid whole. The
  // row is copied, changed and written back through Modifier, so the table sees the change.
  TypeRefus Deposer(const TypeDateEffet&, uint32_t ACours, const TypeDomaine&,
                    TypeOptionsDeposeCours) override {
    auto& cours = TableDeBase<TXiCours>(FBase);
    TypeCours article = cours.Donnees(ACours);
    article.Etat = EnEchec;
    article.DomaineCours.Vider();
    cours.Modifier(ACours, article);
    return {};
  }

 private:
  TBaseXi& FBase;
};

class ServiceGestionFrequences : public testing::Test {
 protected:
  // The year service is registered beside the fake course facade, so both can be reached through
  // the base. Each test then starts from weeks 1 to 40 in H, the odd ones in QZ1 and the even ones
  // in QZ2.
  ServiceGestionFrequences() {
    FAnnee = TServiceInvocable::CreerService<TServiceParametresAnnee>(FListe, *FImage.Ruz,
                                                                      *FEssai.FBase);
    FService = TServiceInvocable::CreerService<TServiceGestionFrequences>(FListe, *FImage.Ruz,
                                                                          *FEssai.FBase);
    FServices.Ajouter<IServiceParametresAnnee>(FAnnee);
    FServices.Ajouter<IServiceCours>(Creer<TCoursDeposes>(*FEssai.FBase));
    Annee().SetDomaineFrequence(H, SemainesBaseXiMrv(1, 40));
    TypeDomaine impaires, paires;
    for (int32_t semaine = 1; semaine <= 40; ++semaine)
      (semaine % 2 ? impaires : paires).AjouterSemaine(semaine);
    Annee().SetDomaineFrequence(QZ1, impaires);
    Annee().SetDomaineFrequence(QZ2, paires);
  }
  // The destructor body runs before the members go, so the proxies are released while the image
  // and the base still exist.
  ~ServiceGestionFrequences() override { FListe.Vider(); }

  TParametresAnnee& Annee() { return ParametresDeBase<TParametresAnnee>(*FEssai.FBase); }
  // The fortnight of a week: "1", "2", "H" when in neither, "-" when not even in H.
  std::string Quinzaine(int32_t ASemaine) {
    if (!Annee().GetDomaineFrequence(H).Contient(ASemaine)) return "-";
    if (Annee().GetDomaineFrequence(QZ1).Contient(ASemaine)) return "1";
    if (Annee().GetDomaineFrequence(QZ2).Contient(ASemaine)) return "2";
    return "H";
  }
  // One character a week, so the position gives the week: with 3 to 8, the third character is week
  // 5.
  std::string Quinzaines(int32_t ADebut, int32_t AFin) {
    std::string texte;
    for (int32_t semaine = ADebut; semaine <= AFin; ++semaine) texte += Quinzaine(semaine);
    return texte;
  }
  // The service's report of courses taken off is dropped here, since the holiday cases create no
  // course.
  void Feries(const char* AAnciennes, const char* ANouvelles, bool ARepercuter) {
    bool deposes = false;
    FService->MajDomainesFrequencesApresModifSemainesFeriees(
        DomaineDeTexte(AAnciennes), DomaineDeTexte(ANouvelles), ARepercuter, false, deposes);
  }

  // Declared first and so destroyed last: the image and the services below are built on its base.
  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  essai::TServicesBaseEssai FServices{*FEssai.FBase};
  TRef<TServiceParametresAnnee> FAnnee;
  TRef<TServiceGestionFrequences> FService;
};

// Avant lists the holidays already in force when the case begins, an empty text meaning that no
// earlier call is made. Apres is read over weeks 3 to 8.
struct TCasFeries {
  const char* Nom;
  const char* Avant;
  const char* Anciennes;
  const char* Nouvelles;
  bool Repercuter;
  const char* Apres;
};

class SemainesFeriees : public ServiceGestionFrequences,
                        public testing::WithParamInterface<TCasFeries> {};

TEST_P(SemainesFeriees, LeaveAndRejoinTheFrequencies) {
  const TCasFeries& cas = GetParam();
  // Brings the sets to the state the case starts from, without realternating. With "[5]", weeks 3
  // to 8 read 12-212 before the call under test.
  if (*cas.Avant) Feries("[]", cas.Avant, false);
  Feries(cas.Anciennes, cas.Nouvelles, cas.Repercuter);
  EXPECT_EQ(Quinzaines(3, 8), cas.Apres);
}

// Untouched, weeks 3 to 8 read 121212. Closing week 5 leaves 12-212; realternating makes week 6
// the opposite of week 4, the last one taught, hence 12-121. When 5 and 6 both reopen, 5 is set
// against 4 and becomes 1, then 6 against 5 and becomes 2.
const TCasFeries kCasFeries[] = {
    {"FermeeQuitteLesTroisSansRealterner", "", "[]", "[5]", false, "12-212"},
    {"FermeeRealterneLaSuite", "", "[]", "[5]", true, "12-121"},
    {"RouverteOpposeeALaSemainePrecedente", "[5]", "[5]", "[]", false, "121212"},
    {"DeuxRouvertesRealterneesEntreElles", "[5..6]", "[5..6]", "[]", false, "121212"},
};
// Nom becomes part of the test's name, so it must be unique in the table and hold no space or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cas, SemainesFeriees, testing::ValuesIn(kCasFeries),
                         [](const testing::TestParamInfo<TCasFeries>& AInfo) {
                           return std::string(AInfo.param.Nom);
                         });

TEST_F(ServiceGestionFrequences, NewSetsNarrowThePlacedCoursesOfTheirFortnight) {
  auto& tableCours = FEssai.Table<TXiCours>();
  const uint32_t restreint = FEssai.NouveauCours(essai::kLundiBaseXiMrv, SemainesBaseXiMrv(1, 10));
  // Weeks 7 and 8 share nothing with the new set of 1 and 3, so this course ends up with no week
  // at all. They do overlap the first course's weeks, hence the different place.
  const uint32_t vide = FEssai.NouveauCours(essai::kLundiBaseXiMrv + 4, SemainesBaseXiMrv(7, 8));
  // Starts from a copy of all the sets, so H and QZ2 are handed back as they stand and QZ1 is the
  // one that changes.
  TypeDomainesFrequences frequences = Annee().GetDomainesFrequences();
  frequences[QZ1] = DomaineDeTexte("[1,3]");
  bool deposes = false;
  FService->AffecterDomainesFrequences(frequences, false, deposes);

  EXPECT_EQ(Annee().GetDomaineFrequence(QZ1), DomaineDeTexte("[1,3]"));
  // Weeks 1 to 10 cut by the set of 1 and 3 leave 1 and 3.
  EXPECT_EQ(tableCours.Donnees(restreint).DomaineCours, DomaineDeTexte("[1,3]"));
  // The state read here was written by the fake facade, which shows that the service took the
  // course off through IServiceCours.
  EXPECT_FALSE(tableCours.Donnees(vide).EstPlace());
  EXPECT_TRUE(deposes);
}

}  // namespace
}  // namespace calvane
