#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/utilisateurs/BaseXiUTI.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/parametresbase/RuzFichierParametresMorvex.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "storage/bases/RuzBaseClientServeurMrv.h"
#include "storage/patchs/InstanciateurBaseMorvex.h"
#include "storage/tables/journal/ServiceInformationBase.h"
#include "storage/tables/utilisateurs/ServiceCopieGroupeUtilisateur.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

// The steps of the client/server base that its subclasses run, made callable.
class TRuzBaseClientServeurEssai : public TRuzBaseClientServeurMrv {
  CALVANE_CLASSE(TRuzBaseClientServeurEssai, TRuzBaseClientServeurMrv)

 public:
  using TRuzBaseClientServeurMrv::ApresOuvertureVersion;
  using TRuzBaseClientServeurMrv::Controler;
  using TRuzBaseClientServeurMrv::TRuzBaseClientServeurMrv;
};

// The journal service of the base: each row asked for, as "operation version".
class TJournalOperationsEssai : public TObjetInterfacable, public virtual IServiceInformationBase {
  CALVANE_CLASSE(TJournalOperationsEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceInformationBase)

 public:
  void CreerSurModele(TypeInformationBase& AInformationBase, uint32_t& ANumeroCree) override {
    if (Refuser) throw std::runtime_error("journal indisponible");
    const TypeInfoBaseVersion& version = AInformationBase.BaseInfo;
    Lignes.push_back(
        "modele " + std::to_string(AInformationBase.Operation) + " " +
        std::to_string(AInformationBase.ResultatOperation) + " " +
        std::to_string(version.NoVersion) + "." + std::to_string(version.NoSousVersion) + "." +
        std::to_string(version.NoRelease) + "." + std::to_string(version.NoSousRelease) + " [" +
        AInformationBase.ComplementInfo + "]");
    // A fixed number, different from the 8 given by Creer; the tests compare only Lignes.
    ANumeroCree = 7;
  }
  void Creer(TypeInfoBaseOperation AOperation, uint32_t& ANumeroCree) override {
    if (Refuser) throw std::runtime_error("journal indisponible");
    // The operation is written as its number, so a row for operation 1 reads "creer 1". The first
    // word tells which of the two creation calls was made.
    Lignes.push_back("creer " + std::to_string(AOperation));
    ANumeroCree = 8;
  }
  // Not used by these tests.
  void CreerEnErreur(TypeInfoBaseOperation, uint32_t&) override {}
  void ModifierResultatOperation(uint32_t, TypeInfoBaseResultatOperation) override {}
  void Supprimer(uint32_t) override {}
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>&,
                                   TypeOptionOperationTableau) override {
    return nullptr;
  }
  TRef<IResultat> SupprimerToutes(TypeOptionOperationTableau) override { return nullptr; }
  // Has to be set before the step under test; both creation calls then throw.
  bool Refuser = false;
  std::vector<std::string> Lignes;
};

// A school base with its client/server image at 24.0.5.0.
class RuzBaseClientServeurMrvTest : public ::testing::Test {
 protected:
  // The caller owns the image. Each one is built over the fixture's single base, so images made in
  // a loop share that base and whatever earlier turns left in it. AOptions is a mask with one bit
  // per state, and 0 for both arguments is the plain case.
  std::unique_ptr<TRuzBaseClientServeurEssai> Image(uint32_t AOptions = 0, int32_t AMode = 0) {
    auto image = CreerPossede<TRuzBaseClientServeurEssai>(
        *FEssai.FBase, AMode, Creer<essai::TListeFormatsVide>(), kVersion,
        std::vector<TInstanciateurTable>{}, TContexteAcceptationFichierMrv{}, AOptions);
    // Done here so that tests receive an image already instantiated for its own version. The file
    // object test builds its image by hand, because it sets the instantiator and the base name
    // before this call.
    image->InstancierPourVersion(kVersion, false);
    return image;
  }

  static inline const TypeVersion kVersion{24, 0, 5, 0};
  essai::TBaseXiMrvEssai FEssai;
};

// A base read from an older version gets one conversion row whose base
// version is the version read; one read at its own three first numbers gets
// none, unless it is being created, which gives one creation row.
TEST_F(RuzBaseClientServeurMrvTest, AConvertedBaseGetsOneConversionRow) {
  struct TCas {
    TypeVersion Lue;
    uint32_t Options;
    std::vector<std::string> Lignes;
  };
  // The constant is the number of a state, so it is shifted to get its bit in the options mask.
  const uint32_t creation = 1u << TRuzBase::kEtatCreationFichier;
  const TCas cas[] = {
      {{23, 9, 0, 2}, 0, {"modele 3 0 23.9.0.2 []"}},
      {{24, 0, 4, 12}, 0, {"modele 3 0 24.0.4.12 []"}},
      {{24, 0, 5, 9}, 0, {}},
      {{24, 0, 5, 0}, creation, {"creer 1"}},
      {{22, 0, 0, 0}, creation, {"modele 3 0 22.0.0.0 []"}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Lue.EnChaine());
    std::unique_ptr<TRuzBaseClientServeurEssai> image = Image(c.Options);
    essai::TServicesBaseEssai services(*FEssai.FBase);
    // A new journal for each case, so rows of one version are not counted with those of the next.
    const TRef<TJournalOperationsEssai> journal = Creer<TJournalOperationsEssai>();
    services.Ajouter<IServiceInformationBase>(journal);
    EXPECT_TRUE(image->ApresOuvertureVersion(c.Lue));
    EXPECT_EQ(journal->Lignes, c.Lignes);
  }
}

// Without the journal's service, or when it fails, the opening goes on.
TEST_F(RuzBaseClientServeurMrvTest, TheConversionRowIsLeftOutWhenTheJournalServiceIsAbsentOrFails) {
  std::unique_ptr<TRuzBaseClientServeurEssai> image = Image();
  EXPECT_TRUE(image->ApresOuvertureVersion(TypeVersion{23, 0, 0, 0}));
  essai::TServicesBaseEssai services(*FEssai.FBase);
  const TRef<TJournalOperationsEssai> journal = Creer<TJournalOperationsEssai>();
  journal->Refuser = true;
  services.Ajouter<IServiceInformationBase>(journal);
  EXPECT_TRUE(image->ApresOuvertureVersion(TypeVersion{23, 0, 0, 0}));
  EXPECT_TRUE(journal->Lignes.empty());
}

// The copies of the users base in the school base.
class TCopiesUtilisateursEssai : public TObjetInterfacable,
                                 public virtual IServiceCopieGroupeUtilisateur {
  CALVANE_CLASSE(TCopiesUtilisateursEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceCopieGroupeUtilisateur)

 public:
  void ModifierNom(uint32_t, const std::string&) override {}
  void Supprimer(uint32_t) override {}
  // Notes the call before it may throw, unlike the journal above, so a failing case still shows
  // that the call was made and with which argument.
  void Synchroniser(bool AEtCopieUtilisateur) override {
    Appels.push_back(AEtCopieUtilisateur);
    if (Refuser) throw std::runtime_error("copies verrouillées");
  }
  bool Refuser = false;
  std::vector<bool> Appels;
};

// Gives access to a users base while it is registered as an extension; leaving it unregistered is
// how a case runs without one. It owns the base and lends a raw pointer, valid only as long as
// this object lives.
class TGestionUtilisateursEssai : public TObjetInterfacable,
                                  public virtual IGestionBaseUtilisateurs {
  CALVANE_CLASSE(TGestionUtilisateursEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionBaseUtilisateurs)

 public:
  TBaseXiUTI* GetBaseUtilisateurs() override { return FBase.get(); }

 private:
  std::unique_ptr<TBaseXiUTI> FBase = CreerBaseXi<TBaseXiUTI>();
};

// After a read, a base of this server's own synchronises its copies of the
// users base's groups and users; a failure is reported, not raised.
TEST_F(RuzBaseClientServeurMrvTest, AfterAReadTheCopiesOfTheUsersBaseAreSynchronised) {
  struct TCas {
    const char* Nom;
    bool BaseUtilisateurs;
    uint32_t Options;
    int32_t Mode;
    int32_t Moment;
    bool Refuser;
    // The argument of each expected Synchroniser call, in order: {true} is one call with true, {}
    // is no call.
    std::vector<bool> Appels;
    bool Erreur;
  };
  const uint32_t flux = 1u << TRuzBase::kEtatLectureFlux;
  const uint32_t session = 1u << TRuzBase::kEtatSessionMaintenue;
  // The first case synchronises and the second does the same with a failure. Each of the others
  // changes one thing from the first and expects no call: moment 10 instead of 4, no users base,
  // one of the two option bits, or mode 1.
  const TCas cas[] = {
      {"apres lecture", true, 0, 0, 4, false, {true}, false},
      {"echec signale", true, 0, 0, 4, true, {true}, true},
      {"avant ecriture", true, 0, 0, 10, false, {}, false},
      {"sans base des utilisateurs", false, 0, 0, 4, false, {}, false},
      {"creee pour un flux", true, flux, 0, 4, false, {}, false},
      {"session maintenue", true, session, 0, 4, false, {}, false},
      {"simulation", true, 0, 1, 4, false, {}, false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::unique_ptr<TRuzBaseClientServeurEssai> image = Image(c.Options, c.Mode);
    essai::TServicesBaseEssai services(*FEssai.FBase);
    const TRef<TCopiesUtilisateursEssai> copies = Creer<TCopiesUtilisateursEssai>();
    copies->Refuser = c.Refuser;
    services.Ajouter<IServiceCopieGroupeUtilisateur>(copies);
    if (c.BaseUtilisateurs)
      TSingletonDictionnaireExtensions::Ajouter<IGestionBaseUtilisateurs>(
          Creer<TGestionUtilisateursEssai>());
    TRef<IErreur> erreur;
    EXPECT_NO_THROW(image->Controler(c.Moment, erreur));
    // Taken out before the checks, because a failed ASSERT leaves the test at once and the
    // extension would still be registered for whatever runs next. It is also called in the case
    // that added none.
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
    EXPECT_EQ(copies->Appels, c.Appels);
    ASSERT_EQ(static_cast<bool>(erreur), c.Erreur);
    // The report has two levels: a general message, and under it one result with the text of the
    // exception, so the cause is kept.
    if (erreur) {
      EXPECT_EQ(erreur->GetMessage(), "Problème synchro CopieUtilisateur/GroupeUtilisateur");
      ASSERT_EQ(erreur->GetResultats().size(), 1u);
      EXPECT_EQ(erreur->GetResultats()[0]->GetMessage(), "copies verrouillées");
    }
  }
}

// Every transaction of the base restores the lock counters and the pending
// cancellation weeks, and has the closed weeks computed again, when it is
// rolled back; a commit keeps what was done.
TEST_F(RuzBaseClientServeurMrvTest, ARollbackRestoresTheCountersAndRecomputesTheClosedWeeks) {
  for (bool annuler : {true, false}) {
    SCOPED_TRACE(annuler);
    std::unique_ptr<TRuzBaseClientServeurEssai> image = Image();
    // Once per base: the second pass finds the counters the first attached.
    TCompteursVerrouillagesMorvex& compteurs =
        CompteursVerrouillagesMorvex(*FEssai.FBase)
            ? *CompteursVerrouillagesMorvex(*FEssai.FBase)
            : CreerCompteursVerrouillagesMorvex(*FEssai.FBase);
    // Both passes use the same base, so the counters restart from zero; otherwise the commit pass
    // would begin with the 1 that the rollback pass leaves in the second counter.
    compteurs.PourCompactageCours().Reinitialiser();
    compteurs.PourMajAnnulations().Reinitialiser();
    compteurs.GetDomaineMajAnnulations();
    TypeDomaine avant;
    avant.AjouterIntervalle(1, 2);
    compteurs.AjouterDomaineMajAnnulations(avant);
    compteurs.PourMajAnnulations().IncCompteur(1, 0);
    auto* domaines = FEssai.FBase->Requetes<TRequetesDomaines>();
    ASSERT_NE(domaines, nullptr);
    TypeDomaine fermees;
    // Has the closed weeks computed once, so that there is a held value for the rollback to make
    // stale. The weeks themselves are not compared.
    domaines->DomaineSemainesFermees(fermees);

    // Opened once the first weeks and the count of 1 are in place: they are the state a rollback
    // must return to.
    TRef<ITransactionBase> transaction;
    FEssai.FBase->CreerTransaction(false, transaction);
    ASSERT_TRUE(transaction);
    // This counter goes from 0 to 2, and the next from 1 to 1 + 3 = 4. A commit keeps 2 and 4, a
    // rollback brings back 0 and 1.
    compteurs.PourCompactageCours().IncCompteur(2, 0);
    compteurs.PourMajAnnulations().IncCompteur(3, 0);
    TypeDomaine pendant;
    pendant.AjouterIntervalle(5, 6);
    compteurs.AjouterDomaineMajAnnulations(pendant);
    if (annuler)
      transaction->Rollback();
    else
      transaction->Commit();

    EXPECT_EQ(compteurs.PourCompactageCours().Compteur(), annuler ? 0 : 2);
    EXPECT_EQ(compteurs.PourMajAnnulations().Compteur(), annuler ? 1 : 4);
    EXPECT_EQ(compteurs.GetDomaineMajAnnulations(), annuler ? avant : avant + pendant);
    // The closed weeks held before the transaction are still valid after a commit only.
    EXPECT_EQ(domaines->ConsommerRecalcul(), !annuler);
  }
}

// A base without counters still gets the records of its calculated fields.
TEST_F(RuzBaseClientServeurMrvTest, ABaseWithoutCountersStillRecomputesTheClosedWeeks) {
  // This test attaches no counters, and gtest makes a new fixture for each test, so those of the
  // previous one are not carried over.
  std::unique_ptr<TRuzBaseClientServeurEssai> image = Image();
  auto* domaines = FEssai.FBase->Requetes<TRequetesDomaines>();
  ASSERT_NE(domaines, nullptr);
  TypeDomaine fermees;
  domaines->DomaineSemainesFermees(fermees);
  TRef<ITransactionBase> transaction;
  FEssai.FBase->CreerTransaction(false, transaction);
  ASSERT_TRUE(transaction);
  transaction->Rollback();
  // The same false as after the rollback with counters: having the weeks computed again does not
  // depend on counters being attached.
  EXPECT_FALSE(domaines->ConsommerRecalcul());
}

// The school instantiator makes a school file object, which reads the
// parameter records of ".cvl" files.
class TInstanciateurCompteEssai : public TCustomInstanciateurBaseMorvex {
  CALVANE_CLASSE(TInstanciateurCompteEssai, TCustomInstanciateurBaseMorvex)

 public:
  // Counts the request, then lets the parent class make the object, so the test examines what the
  // school instantiator really produces.
  TRef<TFichierRuzBase> CreerFichierRuzBase(TRuzBase& ABase) override {
    ++Appels;
    return TCustomInstanciateurBaseMorvex::CreerFichierRuzBase(ABase);
  }
  int32_t Appels = 0;
};

TEST_F(RuzBaseClientServeurMrvTest, TheSchoolInstantiatorMakesTheSchoolFileObject) {
  auto image = CreerPossede<TRuzBaseClientServeurEssai>(
      *FEssai.FBase, 0, Creer<essai::TListeFormatsVide>(), kVersion,
      std::vector<TInstanciateurTable>{}, TContexteAcceptationFichierMrv{});
  const TRef<TInstanciateurCompteEssai> instanciateur = Creer<TInstanciateurCompteEssai>();
  // Set before the name, since the file object has been requested by the time SetNomBase returns,
  // as the count of 1 checks.
  image->SetInstanciateur(instanciateur);
  image->SetNomBase("/tmp/ecole.base");
  EXPECT_EQ(instanciateur->Appels, 1);
  // The pointer form of dynamic_cast gives null for another class, which the next assertion turns
  // into a clear failure. The object is only borrowed from the image.
  auto* fichier = dynamic_cast<TRuzFichierParametresMorvex*>(&image->FichierRuzBase());
  ASSERT_NE(fichier, nullptr);
  EXPECT_EQ(fichier->GetNomFichier(), "/tmp/ecole.base");
  // The pointer taken above is used again after this call, so the test relies on the image keeping
  // the same file object through instantiation.
  image->InstancierPourVersion(kVersion, false);
  EXPECT_FALSE(fichier->RuzParametres().empty());
}

}  // namespace
}  // namespace calvane
