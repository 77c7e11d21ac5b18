// A person deleted through the service the server's base lists makes the letters sent to them
// and about them forget their number; the names stay, so the letter still says to whom it went.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "application/bases/InstanciateurBaseServeurHttp.h"
#include "application/bases/LiaisonServicesBaseMrv.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "foundation/basestockee/RuzBase.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_InfosDemandeRemplacement.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/entreprises/ServiceMaitreDeStage.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/entreprises/ServiceMrv_Entreprise.h"
#include "services/interfaces/courriers/ServiceLettreEnvoyee.h"

namespace calvane {
namespace {

// Builds a server base with its year, image and local services, deletes people through those
// services, then reads the tables directly to see what is left. The constructor sets up the base,
// and the helpers add letters, teachers and companies to it. Some rows are made by services and
// others written straight into the tables, numbered from the shared counter FIdent. The first test
// runs one scenario over four kinds of person, and the second follows one teacher's replacement
// requests.
class LettresPersonnesSupprimeesBase : public testing::Test {
 protected:
  // googletest calls this once, before the first fixture of the suite is constructed, so the
  // registration is already done when the constructor instantiates a base.
  static void SetUpTestSuite() { EnregistrerUnitesServeur(); }
  LettresPersonnesSupprimeesBase() {
    // This call fills both FBase and FImage, which the following lines dereference, so it has to
    // come first.
    FInstanciateur.InstancierBase(1, FBase, FImage);
    FImage->InstancierPourVersion(TypeVersion{24, 0, 0, 0}, false);
    ParametresDeBase<TParametresAnnee>(*FBase).InitialiserDepuisDates(
        EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3), true);
    auto locale = std::make_unique<TProxiesServicesLocauxMrv>(
        nullptr, static_cast<IInterface*>(FImage.get()));
    // The raw pointer is taken before the unique_ptr is moved into the image. FLocale therefore
    // owns nothing and is only usable while the proxies it points to are alive.
    FLocale = locale.get();
    FImage->SetServicesLocaux(std::move(locale));
    CreerServiceFichierExterneMrv(*FLocale, static_cast<IInterface*>(FImage.get()), nullptr);
    // What a pupil's creation names in a loaded base.
    auto& regimes = TableDeBase<TXiRegimeSortie>(*FBase);
    // The row's number is also stored in the table object's RegimeSortieVide, so creating the row
    // alone would leave that field unset.
    regimes.RegimeSortieVide = regimes.Creer(TypeRegimeSortie{0, "", ""});
    auto& paliers = TableDeBase<TXiPalier>(*FBase);
    TypePalier palier = paliers.NouvelArticle();
    palier.Code = palier.Libelle = "P3";
    paliers.Creer(palier);
  }

  template <class I>
  TRef<I> Service() {
    // The check is an EXPECT because a googletest ASSERT can only be used in a function returning
    // void, and this one returns the service.
    const TRef<I> service = FLocale->GetProxyParInterface<I>();
    EXPECT_TRUE(service);
    return service;
  }
  // One letter to the person and one about them, each with another person on the other side.
  std::pair<uint32_t, uint32_t> Lettres(TypeGenreIndividu AGenre, uint32_t APersonne) {
    const TRef<IServiceLettreEnvoyeeLocal> lettres = Service<IServiceLettreEnvoyeeLocal>();
    uint32_t a = 0, sur = 0;
    // The person is the recipient here and the other side has number 0, so NumeroDestinataire is
    // the only link to the person in this letter.
    lettres->CreerSansFichier(AGenre, "Destinataire", APersonne, GI_Responsable, "Autre", "", 0,
                              CM_Retard, 46000.0, "Retard", 0, TypeMediaLettreEnvoyee{MLE_Lettre},
                              PQS_MORVEX, a);
    // The sides are swapped: the recipient has number 0 and the person is the target, with a class
    // name that must also survive the deletion.
    lettres->CreerSansFichier(GI_Responsable, "Autre", 0, AGenre, "Cible", "5B", APersonne,
                              CM_Retard, 46000.0, "Retard", 0, TypeMediaLettreEnvoyee{MLE_Lettre},
                              PQS_MORVEX, sur);
    return {a, sur};
  }
  // A teacher as a loaded base holds one, with the rows his deletion takes.
  uint32_t ProfesseurCharge(const std::string& ANom) {
    // The qualified TCustomXi::Creer runs the base class's creation and not one declared by X. X
    // cannot be deduced from the argument, which is why callers write charge.operator()<X>.
    const auto charge = [&]<class X>(auto ALigne) {
      ALigne.Ident = ++FIdent;
      return TableDeBase<X>(*FBase).TCustomXi::Creer(&ALigne);
    };
    const auto compte = [&] {
      TypeAuthentifiant ligne = TableDeBase<TXiAuthentifiant>(*FBase).NouvelArticle();
      // FIdent + 1 is the Ident that charge is about to give this row, so no two logins are alike.
      // For the first teacher of a test the constraints take 900001 and the contact details
      // 900002, so the first account is "login900003" with Ident 900003.
      ligne.Login.Creer("login" + std::to_string(FIdent + 1));
      return charge.operator()<TXiAuthentifiant>(ligne);
    };
    TypeProfesseur professeur = TableDeBase<TXiProfesseur>(*FBase).NouvelArticle();
    professeur.Nom = ANom;
    // The teacher's row stores the numbers of the other rows, so these are created first and the
    // teacher last, with Ident 900006 for the first one.
    professeur.NumeroContraintes = charge.operator()<TXiContraintesProfesseur>(
        TableDeBase<TXiContraintesProfesseur>(*FBase).NouvelArticle());
    professeur.NumeroCoordonnees =
        charge.operator()<TXiCoordonnees>(TableDeBase<TXiCoordonnees>(*FBase).NouvelArticle());
    professeur.NumeroAuthentifiant = compte();
    professeur.NumeroAuthentifiantENT = compte();
    professeur.NumeroAuthentifiantImportENT = compte();
    return charge.operator()<TXiProfesseur>(professeur);
  }
  uint32_t Entreprise(const std::string& ANom) {
    uint32_t numero = 0;
    Service<IServiceEntreprise>()->Creer(ANom, numero);
    return numero;
  }

  TInstanciateurBaseServeurHttp FInstanciateur{TypeVersion{}, "ServeurHttpCalvane", nullptr};
  // Members are destroyed in reverse order of declaration: the image reference goes before the
  // base, and the base before FInstanciateur. Keep this order when adding members.
  std::unique_ptr<TBaseXi> FBase;
  TRef<TRuzBase> FImage;
  TProxiesServicesLocauxMrv* FLocale = nullptr;
  // It is incremented before each use, so the first row gets 900001. googletest builds a new
  // fixture for each test, so the count starts again each time.
  uint32_t FIdent = 900000;
};

TEST_F(LettresPersonnesSupprimeesBase, EachDeletedPersonIsForgottenInTheLettersNamesKept) {
  // One row per kind of person. The functions are std::function because the lambdas capture the
  // fixture and each has its own type.
  struct Cas {
    const char* Nom;
    TypeGenreIndividu Genre;
    std::function<uint32_t()> Creer;
    std::function<void(uint32_t)> Supprimer;
    std::function<bool(uint32_t)> Existe;
  };
  // Building the array creates nobody: the lambdas run inside the loop, so each person is made
  // just before their letters.
  const Cas cas[] = {
      {"pupil", GI_Eleve,
       [&] {
         uint32_t eleve = 0;
         Service<IServiceEleve>()->Creer("MARTIN", "Paul", EncoderDate(2014, 3, 2), eleve);
         return eleve;
       },
       [&](uint32_t AEleve) { Service<IServiceEleve>()->Supprimer(AEleve, false); },
       [&](uint32_t AEleve) { return TableDeBase<TXiEleve>(*FBase).ArticleExiste(AEleve); }},
      {"teacher", GI_Professeur, [&] { return ProfesseurCharge("DURAND"); },
       [&](uint32_t AProfesseur) { Service<IServiceProfesseur>()->Supprimer(AProfesseur, {}, {}); },
       [&](uint32_t AProfesseur) {
         return TableDeBase<TXiProfesseur>(*FBase).ArticleExiste(AProfesseur);
       }},
      {"tutor", GI_MaitreDeStage,
       [&] {
         uint32_t maitre = 0;
         // A tutor is created in a company, so the company is made first, as an argument of the
         // call. It is not deleted with the tutor's case.
         Service<IServiceMaitreDeStage>()->Creer(Entreprise("Garage Lenoir"), "LENOIR", "Marc",
                                                 maitre);
         return maitre;
       },
       [&](uint32_t AMaitre) { Service<IServiceMaitreDeStage>()->Supprimer(AMaitre); },
       [&](uint32_t AMaitre) {
         return TableDeBase<TXiMaitreDeStage>(*FBase).ArticleExiste(AMaitre);
       }},
      {"company", GI_ResponsableEntreprise, [&] { return Entreprise("Boulangerie Petit"); },
       [&](uint32_t AEntreprise) { Service<IServiceEntreprise>()->Supprimer(AEntreprise); },
       [&](uint32_t AEntreprise) {
         return TableDeBase<TXiEntreprise>(*FBase).ArticleExiste(AEntreprise);
       }},
  };
  auto& lettres = TableDeBase<TXiLettreEnvoyee>(*FBase);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t personne = c.Creer();
    // With number 0 the letters would hold 0 from the start, and the checks for a forgotten number
    // would pass without the deletion doing anything.
    ASSERT_NE(personne, 0u);
    const auto [a, sur] = Lettres(c.Genre, personne);
    ASSERT_NE(a, 0u);
    ASSERT_NE(sur, 0u);

    c.Supprimer(personne);

    EXPECT_FALSE(c.Existe(personne));
    // The letters themselves must outlive the person. These are ASSERTs because the lines below
    // read both rows.
    ASSERT_TRUE(lettres.ArticleExiste(a));
    ASSERT_TRUE(lettres.ArticleExiste(sur));
    EXPECT_EQ(lettres.Donnees(a).NumeroDestinataire, 0u);
    EXPECT_EQ(lettres.Donnees(a).NomDestinataire, "Destinataire");
    EXPECT_EQ(lettres.Donnees(sur).NumeroCible, 0u);
    EXPECT_EQ(lettres.Donnees(sur).NomCible, "Cible");
    EXPECT_EQ(lettres.Donnees(sur).NomClasseCible, "5B");
  }
}

// Before, a teacher asked to stand in for a cancelled course could not be deleted: the requests'
// service was missing.
TEST_F(LettresPersonnesSupprimeesBase, ADeletedTeacherTakesHisReplacementRequestsOnly) {
  const uint32_t durand = ProfesseurCharge("DURAND");
  // The second teacher is the control: he is never deleted, so his request shows how far the
  // deletion reaches.
  const uint32_t petit = ProfesseurCharge("PETIT");
  TypeCours cours = TableDeBase<TXiCours>(*FBase).NouvelArticle();
  cours.Ident = ++FIdent;
  cours.DomaineCours.AjouterIntervalle(1, 10);
  cours.DomainePotentiel = cours.DomaineCours;
  cours.Duree = 1;
  // The row goes in through the base class's creation with an Ident set by hand. The two teachers
  // used 900001 to 900012, so the course has 900013 and its cancellation 900014.
  const uint32_t numeroCours = TableDeBase<TXiCours>(*FBase).TCustomXi::Creer(&cours);
  TypeAnnulationCours annulation{++FIdent, numeroCours, cacManuelle, 0, cours.DomaineCours};
  const uint32_t numeroAnnulation =
      TableDeBase<TXiAnnulationCours>(*FBase).TCustomXi::Creer(&annulation);
  auto& demandes = TableDeBase<TXiInfosDemandeRemplacement>(*FBase);
  // Both requests name the same cancellation and differ only in their own Ident and the teacher.
  const auto demande = [&](uint32_t AProfesseur) {
    TypeInfosDemandeRemplacement ligne{++FIdent, numeroAnnulation, 3, AProfesseur, false, 0};
    return demandes.TCustomXi::Creer(&ligne);
  };
  const uint32_t deDurand = demande(durand);
  const uint32_t dePetit = demande(petit);

  Service<IServiceProfesseur>()->Supprimer(durand, {}, {});

  EXPECT_FALSE(TableDeBase<TXiProfesseur>(*FBase).ArticleExiste(durand));
  EXPECT_FALSE(demandes.ArticleExiste(deDurand));
  // A deletion that went by cancellation instead of by teacher would have taken this request too.
  EXPECT_TRUE(demandes.ArticleExiste(dePetit));
}

}  // namespace
}  // namespace calvane
