#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/invocation/ProxyServiceInvocable.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/grille/Requetes_Places.h"
#include "storage/tables/absences/ServiceSuiviAbsenceRetard.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_AbsenceEleve.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;

// Two pupils of the generated school, whose absences the tests write.
class VerificateurAbsencesEleve : public testing::Test {
 protected:
  VerificateurAbsencesEleve() {
    for (uint32_t eleve : FEcole.Table<TXiEleve>().ListeNumeros())
      (FEleve == 0 ? FEleve : FAutreEleve) = eleve;
  }
  uint32_t Absence(uint32_t AEleve, uint32_t ADebut, uint32_t AFin) {
    TypeAbsenceEleve ligne = Table().NouvelArticle();
    ligne.Ident = FEcole.NouvelIdentBrut();
    ligne.NumeroEleve = AEleve;
    ligne.NumeroMotif = FEcole.Table<TXiMotifAbsenceEleve>().MotifNonEncoreConnu();
    ligne.PlaceDebut = ADebut;
    ligne.PlaceFin = AFin;
    return Table().TCustomXi::Creer(&ligne);
  }
  TXiAbsenceEleve& Table() { return FEcole.Table<TXiAbsenceEleve>(); }
  std::string Verifier() {
    TRef<IErreur> mere;
    TVerificateurAbsenceEleve::VerifierChevauchementAbsence(*FEcole.FBase, mere);
    return Messages(mere);
  }

  essai::TEcoleVerifieeEssai FEcole{2, 2};
  uint32_t FEleve = 0;
  uint32_t FAutreEleve = 0;
};

TEST_F(VerificateurAbsencesEleve, AChainGoesIntoItsFirstAbsenceAtTheGreatestEnd) {
  // B overlaps A; C starts at B's last place; D starts after; the other
  // pupil's absence overlaps A's places only.
  const uint32_t a = Absence(FEleve, 10, 20);
  const uint32_t b = Absence(FEleve, 15, 30);
  const uint32_t c = Absence(FEleve, 30, 34);
  const uint32_t d = Absence(FEleve, 50, 60);
  const uint32_t autre = Absence(FAutreEleve, 12, 18);
  const std::string rapport = Verifier();
  ASSERT_TRUE(Table().ArticleExiste(a));
  EXPECT_EQ(Table().Donnees(a).PlaceDebut, 10u);
  EXPECT_EQ(Table().Donnees(a).PlaceFin, 34u);
  EXPECT_FALSE(Table().ArticleExiste(b));
  EXPECT_FALSE(Table().ArticleExiste(c));
  EXPECT_EQ(Table().Donnees(d).PlaceFin, 60u);
  EXPECT_EQ(Table().Donnees(autre).PlaceFin, 18u);
  EXPECT_THAT(rapport, HasSubstr("TVerificateurChevauchementAbsenceEleve>TXiAbsenceEleve>" +
                                 std::to_string(a) +
                                 "> 2 absence(s) chevauche(nt) l'absence courante.\r\n2 "
                                 "absence(s) a/ont été supprimée(s).¤"));
  for (uint32_t numero : {b, c, d, autre})
    EXPECT_THAT(rapport, testing::Not(HasSubstr(">" + std::to_string(numero) + ">")));
}

TEST_F(VerificateurAbsencesEleve, AnOpenAbsenceKeepsTheMergedOneOpen) {
  const uint32_t a = Absence(FEleve, 10, 20);
  const uint32_t ouverte = Absence(FEleve, 18, TXiAbsenceEleve::kPlaceFinOuverte);
  const uint32_t apres = Absence(FEleve, 40, 45);
  Verifier();
  EXPECT_EQ(Table().Donnees(a).PlaceFin, TXiAbsenceEleve::kPlaceFinOuverte);
  EXPECT_FALSE(Table().ArticleExiste(ouverte));
  // Everything after an open absence lies within it.
  EXPECT_FALSE(Table().ArticleExiste(apres));
}

TEST_F(VerificateurAbsencesEleve, SeparateAbsencesAddNothing) {
  const size_t nombre = Table().NombreArticles();
  Absence(FEleve, 10, 20);
  Absence(FEleve, 21, 30);
  Absence(FAutreEleve, 10, 20);
  EXPECT_EQ(Verifier(), "");
  EXPECT_EQ(Table().NombreArticles(), nombre + 3);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The follow-up service as the wire carries it: each call is noted with its
// parameter bytes and handed to Reponse.
class TInvocateurSuivisEssai : public TObjetInterfacable, public virtual IInvocateurService {
  CALVANE_INTERFACES(TObjetInterfacable, IInvocateurService)

 public:
  TOctets InvoquerService(const TGUID&, int32_t AMethode, TOctets AParametres, bool,
                          uint32_t) override {
    const std::string nom = Description->GetInfoMethodeDIndice(AMethode)->FNom;
    Appels.push_back(nom);
    Parametres.emplace_back(AParametres.begin(), AParametres.end());
    if (Reponse) Reponse();
    // The number created, then the row given back as it went.
    TOctets reponse(4, 0);
    reponse.insert(reponse.end(), AParametres.begin(), AParametres.end());
    return nom == "Creer" ? reponse : TOctets{};
  }
  uint32_t TypeDeClient() override { return 10; }
  uint32_t GetAutorisationsSupplementaires() override { return 0; }
  void SetAutorisationsSupplementaires(uint32_t) override {}
  TRef<IContexteSerialisation> GetContexteSerialisation() override { return nullptr; }
  TRef<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() override { return nullptr; }
  void SetGestionDonneesAnnexes(TRef<IGestionDonneesAnnexes>) override {}

  TRef<IInfoServiceInvocable> Description;
  std::vector<std::string> Appels;
  std::vector<std::string> Parametres;
  std::function<void()> Reponse;
};

class VerificateurSuivisAbsences : public testing::Test {
 protected:
  VerificateurSuivisAbsences() {
    EnregistrerServiceSuiviAbsenceRetard();
    FProxy->SetInvocateur(TRef<IInvocateurService>(FInvocateur));
    FInvocateur->Description = FProxy->GetInfoServiceInvocable();
    FServices.AjouterProxy(TRef<IProxyServiceInvocable>(FProxy));
    TSetupBaseXi::SetServices(*FEcole.FBase, &FServices);
    FEleve = *FEcole.Table<TXiEleve>().ListeNumeros().begin();
  }
  ~VerificateurSuivisAbsences() override {
    TSetupBaseXi::SetServices(*FEcole.FBase, nullptr);
    FProxy->SetInvocateur({});
  }
  // An absence inside the year, without follow-up.
  uint32_t Absence() {
    auto& absences = FEcole.Table<TXiAbsenceEleve>();
    TypeAbsenceEleve ligne = absences.NouvelArticle();
    ligne.Ident = FEcole.NouvelIdentBrut();
    ligne.NumeroEleve = FEleve;
    ligne.NumeroMotif = FEcole.Table<TXiMotifAbsenceEleve>().MotifNonEncoreConnu();
    ligne.PlaceDebut = ligne.PlaceFin =
        static_cast<uint32_t>(FEcole.Requetes<TRequetesPlaces>().PremierePlaceDeDate(
            ParametresDeBase<TParametresAnnee>(*FEcole.FBase).GetPremiereDate()));
    return absences.TCustomXi::Creer(&ligne);
  }
  void Suivre(uint32_t AAbsence, TypeGenreAbsenceRetard AGenre) {
    auto& suivis = FEcole.Table<TXiSuiviAbsenceRetard>();
    TypeSuiviAbsenceRetard suivi = suivis.NouvelArticle();
    suivi.Ident = FEcole.NouvelIdentBrut();
    suivi.NumeroElement = AAbsence;
    suivi.GenreAbsenceRetard = AGenre;
    suivis.TCustomXi::Creer(&suivi);
  }
  std::string VerifierTout() {
    TRef<IErreur> mere;
    TVerificateurTableMrv::CorrigerUnitaire<TVerificateurAbsenceEleve>(
        *FEcole.FBase, std::vector<std::unique_ptr<TVerificationUnitaire>>{}, mere);
    return Messages(mere);
  }

  essai::TEcoleVerifieeEssai FEcole{2, 2};
  TRef<TProxyGeneriqueServiceInvocable> FProxy =
      TProxyGeneriqueServiceInvocable::De<IServiceSuiviAbsenceRetard>(false, -1);
  TRef<TInvocateurSuivisEssai> FInvocateur = Creer<TInvocateurSuivisEssai>();
  TListeProxiesServicesInvocables FServices;
  uint32_t FEleve = 0;
};

TEST_F(VerificateurSuivisAbsences, ASoundSchoolAsksNothingOfTheService) {
  EXPECT_EQ(VerifierTout(), "");
  EXPECT_TRUE(FInvocateur->Appels.empty());
}

// Only a follow-up of an absence counts: one of a lateness of the same
// number leaves the absence without its own.
TEST_F(VerificateurSuivisAbsences, AMissingFollowUpIsCreatedForTheAbsenceAndTestedAgain) {
  const uint32_t absence = Absence();
  Suivre(absence, GAR_Retard);
  FInvocateur->Reponse = [&] { Suivre(absence, GAR_Absence); };
  const std::string rapport = VerifierTout();
  ASSERT_EQ(FInvocateur->Appels, std::vector<std::string>{"Creer"});
  std::string numero(4, '\0');
  for (int rang = 0; rang < 4; ++rang) numero[rang] = static_cast<char>(absence >> (8 * rang));
  EXPECT_NE(FInvocateur->Parametres[0].find(numero), std::string::npos);
  // Found, and nothing left to say once the follow-up is there.
  EXPECT_THAT(rapport, HasSubstr("TVerificateurSuivisDAbsenceEleve>TXiAbsenceEleve>" +
                                 std::to_string(absence) + "> Suivi Absence manquant¤"));
  EXPECT_EQ(FEcole.Table<TXiSuiviAbsenceRetard>().NumerosDeSuivi(absence, GAR_Absence).size(), 1u);
}

// A creation that leaves the absence without follow-up is reported once,
// not asked again without end.
TEST_F(VerificateurSuivisAbsences, ACreationThatDoesNothingIsReportedOnce) {
  const uint32_t absence = Absence();
  const std::string rapport = VerifierTout();
  EXPECT_EQ(FInvocateur->Appels, std::vector<std::string>{"Creer"});
  EXPECT_THAT(rapport, HasSubstr("TVerificateurSuivisDAbsenceEleve>TXiAbsenceEleve>" +
                                 std::to_string(absence) +
                                 "> Suivi Absence manquant\r\nSuivi Absence manquant"));
}

}  // namespace
}  // namespace calvane
