// The repair patch that gives the login accounts the kind of the field that
// holds them and the population of their person: which bases get it and
// which accounts it changes.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"
#include "storage/tables/contacts/ServiceAuthentifiant.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

// The account service, each change noted with the kind and population
// written; the accounts of Refuses are refused.
class TServiceComptesEssai : public TObjetInterfacable, public virtual IServiceAuthentifiant {
  CALVANE_CLASSE(TServiceComptesEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceAuthentifiant)

 public:
  std::vector<std::string> Appels;
  std::set<uint32_t> Refuses;

  void Modifier(uint32_t ACompte, const TypeAuthentifiant& AArticle, bool AActualiser) override {
    Appels.push_back("Compte " + std::to_string(ACompte) + " " +
                     std::to_string(AArticle.GenreAuthentifiant) + " " +
                     std::to_string(AArticle.GenreConnexion) + (AActualiser ? " date" : ""));
    if (Refuses.contains(ACompte)) throw std::runtime_error("refus");
  }
  void Creer(TypeAuthentifiant&, uint32_t& ANumeroCree) override { ANumeroCree = 0; }
  void ModifierLogin(uint32_t, const TypeLoginChiffre&) override {}
  void ModifierMotDePasse(uint32_t, const TypeMotDePasseChiffre&) override {}
  void ModifierMasquerMotDePasse(uint32_t, bool) override {}
  void ModifierDateModifMDP(uint32_t, TDateTime) override {}
  void FaireSurChangement(uint32_t, uint32_t) override {}
  void Supprimer(uint32_t) override {}
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>&,
                                   TypeOptionOperationTableau) override {
    return nullptr;
  }
};

// Accounts held by a guardian, a teacher, a pupil (two), an inspector and a
// tutor, some of the wrong kind or population, and one that nobody holds.
class PatchsServicesComptes : public testing::Test {
 protected:
  PatchsServicesComptes() {
    FServices.Ajouter<IServiceAuthentifiant>(FFaux);
    const uint32_t responsable = Compte(GAut_Morvex, GConnex_Eleves, GConnex_Resp);
    Ligne<TXiResponsable>([&](TypeResponsable& A) {
      A.Nom = "R";
      A.NumeroAuthentifiant = responsable;
    });
    const uint32_t professeur = Compte(GAut_CAS, GConnex_Resp, GConnex_PersonnelProfs);
    Ligne<TXiProfesseur>([&](TypeProfesseur& A) {
      A.Nom = "P";
      A.NumeroAuthentifiantCAS = professeur;
    });
    const uint32_t eleveJuste = Compte(GAut_Morvex, GConnex_Eleves, GConnex_Eleves);
    const uint32_t eleveENT = Compte(GAut_Morvex, GConnex_PersonnelProfs, GConnex_Eleves, GAut_ENT);
    Ligne<TXiEleve>([&](TypeEleve& A) {
      A.Nom = "E";
      A.NumeroAuthentifiant = eleveJuste;
      A.NumeroAuthentifiantENT = eleveENT;
    });
    const uint32_t inspecteur = Compte(GAut_ENT, GConnex_Academie, GConnex_Academie);
    Ligne<TXiInspecteurPedagogique>([&](TypeInspecteurPedagogique& A) {
      A.Nom = "I";
      A.NumeroAuthentifiantENT = inspecteur;
    });
    const uint32_t tuteur = Compte(GAut_Morvex, GConnex_Eleves, GConnex_MaitresStages);
    Ligne<TXiMaitreDeStage>([&](TypeMaitreDeStage& A) {
      A.Nom = "M";
      A.NumeroAuthentifiant = tuteur;
    });
    Compte(GAut_Dalvarin, GConnex_Resp, GConnex_Resp);
  }

  // An account of the kind and population stored; the change expected when
  // they differ from AGenreAttendu and APopulation (AGenre by default).
  uint32_t Compte(TypeGenreAuthentifiant AGenre, TypeGenreConnexion AConnexion,
                  TypeGenreConnexion APopulation, int AGenreAttendu = -1) {
    const uint32_t compte = Ligne<TXiAuthentifiant>([&](TypeAuthentifiant& A) {
      A.GenreAuthentifiant = AGenre;
      A.GenreConnexion = AConnexion;
      A.Login.Creer("compte" + std::to_string(A.Ident));
    });
    const int genre = AGenreAttendu < 0 ? AGenre : AGenreAttendu;
    if (genre != AGenre || AConnexion != APopulation)
      FAppels.push_back("Compte " + std::to_string(compte) + " " + std::to_string(genre) + " " +
                        std::to_string(APopulation));
    return compte;
  }

  // A new row of table X filled by ARemplir.
  template <class X, class F>
  uint32_t Ligne(F ARemplir) {
    auto& table = TableDeBase<X>(*FBase);
    auto article = table.NouvelArticle();
    article.Ident = FIdent++;
    ARemplir(article);
    const uint32_t numero = table.TCustomXi::Creer(&article);
    EXPECT_NE(numero, 0u) << X::ClasseStatique().Nom;
    return numero;
  }

  TRef<IErreur> Appliquer(uint8_t AProduit, const TypeVersion& AVersion, bool AConversion) {
    const TRef<TListePatcheursRuzBaseMorvex> liste =
        Creer<TListePatcheursRuzBaseMorvex>(*FBase, AProduit, AVersion);
    TRef<IErreur> rapport;
    liste->AppliquerPatchs(AConversion, rapport);
    return rapport;
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  essai::TServicesBaseEssai FServices{*FBase};
  TRef<TServiceComptesEssai> FFaux = Creer<TServiceComptesEssai>();
  uint32_t FIdent = 1101;
  // The changes expected: guardians, teachers, staff, pupils, inspectors,
  // then tutors.
  std::vector<std::string> FAppels;
};

struct TCasPatchsServicesComptes {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Conversion;
  bool Applique;
};

class PatchsServicesComptesSelonLaBase
    : public PatchsServicesComptes,
      public testing::WithParamInterface<TCasPatchsServicesComptes> {};

TEST_P(PatchsServicesComptesSelonLaBase, RunOnEveryBaseOfTheirProducts) {
  const TCasPatchsServicesComptes& cas = GetParam();
  EXPECT_FALSE(Appliquer(cas.Produit, cas.Version, cas.Conversion));
  EXPECT_EQ(FFaux->Appels, cas.Applique ? FAppels : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PatchsServicesComptesSelonLaBase,
    testing::Values(
        TCasPatchsServicesComptes{"Calvane24_0_6_0", PQS_CALVANE, {24, 0, 6, 0}, false, true},
        TCasPatchsServicesComptes{"Morvex21_0_0_0", PQS_MORVEX, {21, 0, 0, 0}, false, true},
        TCasPatchsServicesComptes{"Zav24_0_6_0Converti", PQS_ZAV, {24, 0, 6, 0}, true, false},
        // A first-product base of 22.0 is patched as the second product's.
        TCasPatchsServicesComptes{"Morvex22_0_3_1", PQS_MORVEX, {22, 0, 3, 1}, false, false},
        TCasPatchsServicesComptes{"Produit16", 16, {24, 0, 6, 0}, true, false}),
    [](const testing::TestParamInfo<TCasPatchsServicesComptes>& AInfo) { return AInfo.param.Nom; });

// A refused account stops nothing and is not reported.
TEST_F(PatchsServicesComptes, ARefusedAccountStopsNothingAndIsNotReported) {
  ASSERT_EQ(FAppels.size(), 4u);
  FFaux->Refuses = {static_cast<uint32_t>(std::stoul(FAppels.front().substr(7)))};
  EXPECT_FALSE(Appliquer(PQS_CALVANE, {24, 0, 6, 0}, false));
  EXPECT_EQ(FFaux->Appels, FAppels);
}

}  // namespace
}  // namespace calvane
