// The transcript templates over a base built in code: which changes the standard template takes,
// the addressee options, the foot blocks (an unknown block refused first) and a deletion that
// moves the template's classes to the standard one.

#include <gtest/gtest.h>

#include <functional>

#include "foundation/basestockee/ResultatBase.h"
#include "foundation/xi/CustomXi.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/notation/ImplServiceMrv_MaquetteReleve.h"
#include "services/structure/ImplServiceMrv_Classe.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

// Fixture with two templates: the standard one, FStandard, and a user's one, FMaquette, created
// through the service. Tests call the service with either number and read the row back with Ligne,
// so a setter can be tried on both and its effect compared. The services are attached to the base
// before the first call, and the destructor detaches them before the list is emptied.
class ServiceMaquetteReleveTest : public ::testing::Test {
 protected:
  ServiceMaquetteReleveTest() {
    TBaseXiMrv& base = *FEssai.FBase;
    TServiceInvocable::CreerService<TServiceMaquetteReleve>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceClasse>(FListe, *FImage.Ruz, base);
    TSetupBaseXi::SetServices(base, &FListe);
    FService = FListe.GetProxyParInterface<IServiceMaquetteReleve>();
    auto& maquettes = Maquettes();
    // The table holds the number of the standard template, 0 meaning none. If the base has one
    // already it is used; otherwise a row is created and its number recorded in the table, as
    // creating the row does not by itself make it the standard one here.
    FStandard = maquettes.MaquetteStandard;
    if (FStandard == 0) {
      TypeMaquetteReleve standard = maquettes.NouvelArticle();
      standard.OrigineCreation = OCMR_Pre_Standard;
      standard.Libelle = "Standard";
      FStandard = maquettes.Creer(standard);
      maquettes.MaquetteStandard = FStandard;
    }
    FService->Creer("Brevet blanc", FMaquette);
  }
  // The base is told to forget the list before the list is emptied, so it never points at a list
  // that is being cleared or destroyed.
  ~ServiceMaquetteReleveTest() override {
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }
  TXiMaquetteReleve& Maquettes() { return FEssai.Table<TXiMaquetteReleve>(); }
  const TypeMaquetteReleve& Ligne(uint32_t AMaquette) { return Maquettes().Donnees(AMaquette); }
  // True only when the call throws EResultat with exactly this message. A call that succeeds, or
  // fails with another message, gives false, and an exception of another type goes through and
  // fails the test.
  static bool RefuseParDefaut(const std::function<void()>& AAppel) {
    try {
      AAppel();
    } catch (EResultat& e) {
      return e.GetResultat()->GetMessage() ==
             "Le traitement n'est pas autorisé sur un article par défaut";
    }
    return false;
  }

  // The order of these members matters: FImage is built from FEssai's base, so FEssai must come
  // first. Destruction runs the other way, and the base outlives the list and the service.
  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<IServiceMaquetteReleve> FService;
  uint32_t FStandard = 0;
  uint32_t FMaquette = 0;
};

// A setter, the field it sets as read back, and whether the standard template refuses it.
struct CasSetter {
  const char* Nom;
  // Takes the template's number as an argument, so one entry serves for both the user's template
  // and the standard one.
  std::function<void(IServiceMaquetteReleve&, uint32_t)> Modifier;
  std::function<bool(const TypeMaquetteReleve&)> Modifie;
  // True when the standard template must refuse the change, false when it must take it.
  bool UtilisateurSeulement;
};

TEST_F(ServiceMaquetteReleveTest, TheStandardTemplateTakesAnyChangeButTheUsersOnes) {
  // The first four entries are refused by the standard template and the last four accepted. The
  // entry for AfficherDateDevoir also requires AfficherDate to stay false, which would catch a
  // setter writing to the neighbouring field.
  const CasSetter cas[] = {
      {"ModifierLibelle", [](auto& S, uint32_t M) { S.ModifierLibelle(M, "Autre"); },
       [](const auto& L) { return L.Libelle == "Autre"; }, true},
      {"ModifierAfficherClassement",
       [](auto& S, uint32_t M) { S.ModifierAfficherClassement(M, true); },
       [](const auto& L) { return L.AfficherClassement; }, true},
      {"ModifierAfficherCompetences",
       [](auto& S, uint32_t M) { S.ModifierAfficherCompetences(M, true); },
       [](const auto& L) { return L.AfficherCompetences; }, true},
      {"ModifierAfficherEvaluations",
       [](auto& S, uint32_t M) { S.ModifierAfficherEvaluations(M, true); },
       [](const auto& L) { return L.AfficherEvaluations; }, true},
      {"ModifierTitreReleve", [](auto& S, uint32_t M) { S.ModifierTitreReleve(M, "Relevé"); },
       [](const auto& L) { return L.TitreReleve == "Relevé"; }, false},
      {"ModifierNomSignataire", [](auto& S, uint32_t M) { S.ModifierNomSignataire(M, "Mme X"); },
       [](const auto& L) { return L.NomSignataire == "Mme X"; }, false},
      {"ModifierAfficherDateDevoir",
       [](auto& S, uint32_t M) { S.ModifierAfficherDateDevoir(M, true); },
       [](const auto& L) { return L.AfficherDateDevoir && !L.AfficherDate; }, false},
      {"ModifierAfficheMoyennesInfEtSup",
       [](auto& S, uint32_t M) { S.ModifierAfficheMoyennesInfEtSup(M, true); },
       [](const auto& L) { return L.AfficheMoyennesInfEtSup; }, false},
  };
  for (const CasSetter& c : cas) {
    // Names the setter in a failure message, as all the cases share the same checks.
    SCOPED_TRACE(c.Nom);
    // The user's template comes first: it proves that the setter works, so a later refusal is due
    // to the template and not to the value.
    c.Modifier(*FService, FMaquette);
    EXPECT_TRUE(c.Modifie(Ligne(FMaquette)));
    if (c.UtilisateurSeulement) {
      EXPECT_TRUE(RefuseParDefaut([&] { c.Modifier(*FService, FStandard); }));
      // A refusal must come before any writing: the standard row must still lack the value.
      EXPECT_FALSE(c.Modifie(Ligne(FStandard)));
    } else {
      c.Modifier(*FService, FStandard);
      EXPECT_TRUE(c.Modifie(Ligne(FStandard)));
    }
  }
  EXPECT_THROW(FService->ModifierTitreReleve(9999, "x"), EExceptionArticleInexistant);
}

TEST_F(ServiceMaquetteReleveTest, TheAddresseeChoiceResetsItsOptions) {
  // Turns both options on again before a choice, since the choice before it may have cleared them.
  const auto options = [&] {
    FService->ModifierDestinataireFormatEnveloppe(FMaquette, true);
    FService->ModifierDestinataireNomPlusPrenom(FMaquette, true);
  };
  options();
  // Showing the address keeps both options. Showing the name alone clears the envelope format and
  // keeps the name with first name. Showing nothing clears both.
  FService->ModifierAfficherDestinataire(FMaquette, AD_AfficherAdresse);
  EXPECT_TRUE(Ligne(FMaquette).DestinataireFormatEnveloppe);
  EXPECT_TRUE(Ligne(FMaquette).DestinataireNomPlusPrenom);
  FService->ModifierAfficherDestinataire(FMaquette, AD_AfficherNom);
  EXPECT_FALSE(Ligne(FMaquette).DestinataireFormatEnveloppe);
  EXPECT_TRUE(Ligne(FMaquette).DestinataireNomPlusPrenom);
  options();
  FService->ModifierAfficherDestinataire(FMaquette, AD_NePasAfficher);
  EXPECT_FALSE(Ligne(FMaquette).DestinataireFormatEnveloppe);
  EXPECT_FALSE(Ligne(FMaquette).DestinataireNomPlusPrenom);
  EXPECT_EQ(Ligne(FMaquette).AfficherDestinataire, AD_NePasAfficher);
}

TEST_F(ServiceMaquetteReleveTest, AFootBlockChangesAloneAndAnUnknownBlockIsRefusedFirst) {
  // Each of the two blocks gets a different change, so a setter that wrote to the wrong block, or
  // to all of them, would show in the frame check on BPR_VieScolaire.
  FService->ModifierAvecCadreEsthetiqueReleve(FMaquette, BPR_Appreciation, true);
  FService->ModifierCouleurFondEsthetiqueReleve(FMaquette, BPR_VieScolaire, 0x00FF00);
  EXPECT_TRUE(Ligne(FMaquette).EsthetiqueReleve[BPR_Appreciation].AvecCadre);
  EXPECT_FALSE(Ligne(FMaquette).EsthetiqueReleve[BPR_VieScolaire].AvecCadre);
  EXPECT_EQ(Ligne(FMaquette).EsthetiqueReleve[BPR_VieScolaire].CouleurFond, 0x00FF00);
  // The cast gives a value that the service does not accept as a foot block. The template itself
  // exists, so the exception can only concern the block.
  const auto inconnu = static_cast<TypeBlocsPiedDeReleve>(2);
  EXPECT_THROW(FService->ModifierAvecCadreEsthetiqueReleve(FMaquette, inconnu, true),
               EArgumentInvalide);
  EXPECT_THROW(FService->ModifierCouleurFondEsthetiqueReleve(FMaquette, inconnu, 1),
               EArgumentInvalide);
}

TEST_F(ServiceMaquetteReleveTest, ADeletionLeavesItsClassesOnTheStandardTemplate) {
  std::vector<uint32_t> classes;
  // Three classes use the template, so moving only the first one found would not be enough.
  for (const char* nom : {"3A", "3B", "3C"}) {
    const uint32_t classe = FEssai.NouvelleClasse(nom);
    // Works on a copy of the row: the new template number reaches the table only with the call to
    // Modifier.
    TypeClasse ligne = FEssai.Table<TXiClasse>().Donnees(classe);
    ligne.NumeroMaquetteReleve = FMaquette;
    FEssai.Table<TXiClasse>().Modifier(classe, ligne);
    classes.push_back(classe);
  }
  // Deleting a template in use is not refused: the row goes, and each of its classes ends up with
  // the number of the standard template rather than that of a deleted row.
  FService->Supprimer(FMaquette);
  EXPECT_FALSE(Maquettes().ArticleExiste(FMaquette));
  for (uint32_t classe : classes)
    EXPECT_EQ(FEssai.Table<TXiClasse>().Donnees(classe).NumeroMaquetteReleve, FStandard);
  // The standard template cannot be deleted, which keeps a template for the classes just moved to
  // it.
  EXPECT_TRUE(RefuseParDefaut([&] { FService->Supprimer(FStandard); }));
  EXPECT_TRUE(Maquettes().ArticleExiste(FStandard));
}

}  // namespace
}  // namespace calvane
