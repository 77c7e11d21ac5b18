/*
 * Makes bases through the server's instantiator and checks what they carry: product options, error
 * journal, companions, services, file object and verification. InstancierBase fills a base and its
 * image, and the options or extensions a case relies on are set before that call. Option records,
 * base settings and the extension dictionary are shared by the whole process, so destructors or
 * TearDown put the first two back and extensions are removed by the case that added them. Images
 * are released before their bases, explicitly or through the order in which they are declared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "application/bases/InstanciateurBaseServeurHttp.h"
#include "application/options/OptionsWrapperCALVANE.h"
#include "application/options/OptionsWrapperMorvex.h"
#include "application/parametres/AlerteurFinENTSansCAS.h"
#include "application/parametres/ParametresENT.h"
#include "application/parametres/SynchronisateurXCFGBaseXiParametresENT.h"
#include "foundation/basestockee/OuvertureBase.h"
#include "foundation/basestockee/RuzBase.h"
#include "foundation/basestockee/ServiceVerifiables.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/OptionsLibrairies.h"
#include "foundation/objet/QSFactoryGUID.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "http/tests/PersistanceMemoire.h"
#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/competences/TableMrv_RelationPalierPilierDeCompetence.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/parametresbase/RuzFichierParametresMorvex.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "shared/application/LigneDeCommande.h"
#include "shared/communication/GestionnaireInterlocuteurs.h"
#include "storage/bases/CvlRuzBaseServeurHttp.h"
#include "transport/client/InterlocuteurReseau.h"
#include "transport/ordres/OrdreReseau.h"

namespace calvane {
namespace {

// The product options are one process-wide record: each case puts back what it changed.
class InstanciateurBaseServeurHttpTest
    : public ::testing::TestWithParam<TypeModeCachePartiesLiees> {
 protected:
  void TearDown() override { OptionsMorvex() = FAvant; }
  // Copied while the fixture is constructed, before the body writes to the options; googletest
  // makes a new fixture for every parameter.
  TypeOptionsMorvex FAvant = OptionsMorvex();
};

TEST_P(InstanciateurBaseServeurHttpTest, ANewBaseTakesTheLinkedPartsCacheOfTheProductOptions) {
  OptionsMorvex().evaluateur.avec_cache_parties_liees = GetParam();
  TInstanciateurBaseServeurHttp instanciateur(TypeVersion{}, "ServeurHttpCalvane", nullptr);
  std::unique_ptr<TBaseXi> base;
  TRef<TRuzBase> image;
  instanciateur.InstancierBase(1, base, image);
  auto* mrv = dynamic_cast<TBaseXiMrv*>(base.get());
  ASSERT_NE(mrv, nullptr);
  ASSERT_NE(mrv->RequetesEleve(), nullptr);
  EXPECT_EQ(mrv->RequetesEleve()->ModeCache(), GetParam());
}

// The two flags give four sets: none, either one alone, and both. Comparing the whole set shows a
// flag lost as well as one added.
INSTANTIATE_TEST_SUITE_P(Modes, InstanciateurBaseServeurHttpTest,
                         ::testing::Values(TypeModeCachePartiesLiees{},
                                           TypeModeCachePartiesLiees{cCacheEnsemble},
                                           TypeModeCachePartiesLiees{cCacheArbre},
                                           TypeModeCachePartiesLiees{cCacheEnsemble, cCacheArbre}));

TEST(InstanciateurBaseServeurHttpOptions, ANewBaseReadsTheAbsenceAndDomainOptionsOfTheProduct) {
  const TypeOptionsMorvex famille = OptionsMorvex();
  const TypeOptionsApplication produit = OptionsApplication();
  // A failed ASSERT_NE returns from the function at once, so the restoring is left to a
  // destructor, which runs on that path too.
  struct TRestaurer {
    TypeOptionsMorvex Famille;
    TypeOptionsApplication Produit;
    ~TRestaurer() {
      OptionsMorvex() = Famille;
      OptionsApplication() = Produit;
    }
  } restaurer{famille, produit};
  for (const bool active : {false, true}) {
    OptionsMorvex().EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences = active;
    // Set opposite to the first option: with active true the base must report true, false and
    // false, so reading the first option in place of either of the others shows up.
    OptionsApplication().AutoriserSaisieAbsenceEleveSurJoursLibres = !active;
    OptionsApplication().AutoriseValidationDomaine = !active;
    TInstanciateurBaseServeurHttp instanciateur(TypeVersion{}, "ServeurHttpCalvane", nullptr);
    std::unique_ptr<TBaseXi> base;
    TRef<TRuzBase> image;
    instanciateur.InstancierBase(1, base, image);
    auto* mrv = dynamic_cast<TBaseXiMrv*>(base.get());
    ASSERT_NE(mrv, nullptr);
    auto* absences = mrv->Requetes<TRequetesAbsenceEleve>();
    ASSERT_NE(absences, nullptr);
    EXPECT_EQ(absences->EnleveDJEnStage(), active);
    EXPECT_EQ(absences->SaisieSurJoursLibresAutorisee(), !active);
    EXPECT_EQ(TableDeBase<TXiRelationPalierPilierDeCompetence>(*mrv).AutoriseValidationDomaine(),
              !active);
  }
}

TEST(InstanciateurBaseServeurHttpDebug, TheBasesErrorsReachTheServersJournalWhenTracingIsOn) {
  const TypeOptionsLibrairies avant = OptionsLibrairies();
  struct TRestaurer {
    TypeOptionsLibrairies Avant;
    ~TRestaurer() { OptionsLibrairies() = Avant; }
  } restaurer{avant};
  for (bool trace : {false, true}) {
    SCOPED_TRACE(trace);
    // Set before the instantiator and the base are made, so both see the value of this pass.
    OptionsLibrairies().netbase.affichageTrace = trace;
    std::vector<std::string> lignes;
    TInstanciateurBaseServeurHttp instanciateur(
        TypeVersion{}, "ServeurHttpCalvane",
        [&](const std::string& ALigne) { lignes.push_back(ALigne); });
    std::unique_ptr<TBaseXi> base;
    TRef<TRuzBase> image;
    instanciateur.InstancierBase(1, base, image);
    ASSERT_NE(image->GetDebug(), nullptr);
    // Drops what was journalled while the base was made; what remains to be searched comes from
    // the error below.
    lignes.clear();
    image->GetDebug()->EnregistrerErreur(Creer<TErreur>("lecture interrompue"));
    // The debug object keeps the error in both passes; tracing decides just whether it also goes
    // to the journal.
    EXPECT_NE(image->GetDebug()->ExtraireDerniereErreur().find("lecture interrompue"),
              std::string::npos);
    const bool journalisee =
        std::any_of(lignes.begin(), lignes.end(), [](const std::string& ALigne) {
          return ALigne.find("lecture interrompue") != std::string::npos;
        });
    EXPECT_EQ(journalisee, trace);
    // The image goes first, then its base, while the instantiator and lignes are still there to
    // receive a late line.
    image.Reset();
    base.reset();
  }
}

TEST(InstanciateurBaseServeurHttpENT, ABaseGetsTheCompanionsOfTheENTSettingsOnceTheyExist) {
  const TRef<TInstanciateurBaseServeurHttp> instanciateur =
      Creer<TInstanciateurBaseServeurHttp>(TypeVersion{}, "ServeurHttpCalvane");
  // Makes a base from the same instantiator at every call and counts its companions. Since that
  // instantiator predates the settings, a count of 2 shows that they are looked up when a base is
  // made and not when the instantiator is.
  auto compagnons = [&instanciateur] {
    std::unique_ptr<TBaseXi> base;
    TRef<TRuzBase> image;
    instanciateur->InstancierBase(1, base, image);
    // Each comparison adds 0 or 1, so 0 means neither companion, 2 means both, and 1 would mean
    // that they were not attached together.
    const int nombre =
        (base->ObjetAttache(TSynchronisateurXCFGBaseXiParametresENT::ClasseStatique()) != nullptr) +
        (base->ObjetAttache(TAlerteurFinENTSansCAS::ClasseStatique()) != nullptr);
    image.Reset();
    base.reset();
    return nombre;
  };
  // Clears settings another case may have left in the process-wide dictionary, so the first count
  // starts without them.
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresENT::IID);
  EXPECT_EQ(compagnons(), 0);
  TSingletonDictionnaireExtensions::Ajouter<IGestionParametresENT>(Creer<TParametresENT>(
      Creer<TPersistanceMemoire>(), [] { return std::string("https://lycee.fr"); }, false));
  EXPECT_EQ(compagnons(), 2);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresENT::IID);
}

// Without a data server to fetch the published base's services from, a base gets no list of
// services at all, and the journal says why; nothing is sent when it goes.
TEST(InstanciateurBaseServeurHttpServices, WithoutADataServerTheBaseIsLeftUnwired) {
  // The case rests on no manager of interlocutors being registered; one left behind by another
  // case stops it here.
  ASSERT_EQ(TSingletonDictionnaireExtensions::Extension<IGestionnaireInterlocuteurs>(), nullptr);
  std::vector<std::string> lignes;
  TInstanciateurBaseServeurHttp instanciateur(
      TypeVersion{}, "ServeurHttpCalvane",
      [&](const std::string& ALigne) { lignes.push_back(ALigne); });
  std::unique_ptr<TBaseXi> base;
  TRef<TRuzBase> image;
  instanciateur.InstancierBase(1, base, image);
  image->SetBaseXi(base.get());
  // The equality below is on the whole list, so lines written while the base was made must go
  // first.
  lignes.clear();
  instanciateur.CablerServices(*image);
  EXPECT_EQ(image->GetServicesCourants(), nullptr);
  EXPECT_EQ(lignes, std::vector<std::string>{
                        "Services de la base non câblés : aucun serveur de données connecté"});
  EXPECT_EQ(TInstanciateurBaseServeurHttp::InterlocuteurBase(), nullptr);
  // Unloading has nobody to tell in this state and must still pass without an exception.
  EXPECT_NO_THROW(instanciateur.SignalerDechargementBase(*image));
  image.Reset();
  base.reset();
}

// The data server's interlocutor reads what the data server pushes (modification commands) in
// the published base, and in no base once it is withdrawn: without it every pushed command of
// the running server was dropped. The interlocutor does not keep the base alive.
TEST(InstanciateurBaseServeurHttpPublication, TheDataServersInterlocutorReadsInThePublishedBase) {
  EnregistrerClassesOrdreReseau();
  auto interlocuteurs = Creer<TGestionnaireInterlocuteurs>();
  const int32_t genre = 1;
  const TRef<IInterlocuteur> interlocuteur =
      Creer<TInterlocuteurServeur>(genre, std::vector<TQsClientServeur*>{}, 0);
  interlocuteurs->RecenserInterlocuteur(std::span(&genre, 1), interlocuteur);
  // The instantiator is given no interlocutor, so this dictionary is how Publier reaches it.
  TSingletonDictionnaireExtensions::Ajouter<IGestionnaireInterlocuteurs>(
      TRef<IGestionnaireInterlocuteurs>(interlocuteurs));
  const TRef<TInstanciateurBaseServeurHttp> instanciateur =
      Creer<TInstanciateurBaseServeurHttp>(TypeVersion{24, 0, 5, 0}, "ServeurHttpCalvane");
  std::unique_ptr<TBaseXi> base;
  TRef<TRuzBase> image;
  instanciateur->InstancierBase(1, base, image);
  image->InstancierPourVersion(TypeVersion{24, 0, 5, 0}, false);
  ASSERT_EQ(interlocuteur->GetContexteSerialisation(), nullptr);
  // Without this check the comparison of the two lookups further down would also hold with two
  // nulls.
  ASSERT_NE(image->GetObjetNomme("ELEVE"), nullptr);

  instanciateur->Publier(*image);
  // This reference outlives the base, which lets the case ask the context for a name once the base
  // is gone.
  const TRef<IContexteSerialisation> contexte = interlocuteur->GetContexteSerialisation();
  ASSERT_NE(contexte, nullptr);
  EXPECT_EQ(contexte->GetObjetNomme("ELEVE"), image->GetObjetNomme("ELEVE"));
  // A pushed command read with that context keeps its bytes, to be replayed on the base.
  TRef<TNotificationsReseau> poussee = Creer<TNotificationsReseau>();
  TypeCommandeSerialisee commande;
  commande.Flux = {1, 2, 3};
  commande.Actions.Inclure(TypeActionCommandeSerialisee::ACS_DiffusionClient);
  poussee->FCommandes.push_back(commande);
  TMemoryStream flux;
  TBinaryFormatter ecrivain(flux);
  poussee->EcrireRequete(ecrivain);
  flux.SetPosition(0);
  TBinaryFormatter lecteur(flux);
  lecteur.SetContexte(contexte);
  TRef<TNotificationsReseau> recue = Creer<TNotificationsReseau>();
  recue->LireRequete(lecteur);
  EXPECT_EQ(recue->OctetsRecus(), (std::vector<uint8_t>{1, 2, 3}));
  recue.Reset();

  // The base goes: it withdraws itself, and the context kept elsewhere names nothing.
  image.Reset();
  // No withdrawal is called here: destroying the image and the base is enough to clear the
  // interlocutor's context and the instantiator's published base.
  base.reset();
  EXPECT_EQ(interlocuteur->GetContexteSerialisation(), nullptr);
  EXPECT_EQ(contexte->GetObjetNomme("ELEVE"), nullptr);
  EXPECT_EQ(instanciateur->GetBasePubliee(), nullptr);
  // The case that needs no registered manager would fail if this one stayed in the dictionary, for
  // example when the tests are shuffled or repeated.
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  interlocuteurs->Vider();
}

// The server's bases take their file object from the instantiator, which
// applies no repair patch, and carry the lock counters.
TEST(InstanciateurBaseServeurHttpFichier, TheInstantiatorMakesTheSchoolFileObjectAndNoPatch) {
  const TRef<TInstanciateurBaseServeurHttp> instanciateur =
      Creer<TInstanciateurBaseServeurHttp>(TypeVersion{24, 0, 5, 0}, "ServeurHttpCalvane");
  std::unique_ptr<TBaseXi> base;
  TRef<TRuzBase> image;
  instanciateur->InstancierBase(1, base, image);
  EXPECT_EQ(image->GetInstanciateur(), instanciateur.get());
  EXPECT_FALSE(instanciateur->PatchsApplicables());
  EXPECT_EQ(instanciateur->CreerListePatcheurs(*image), nullptr);
  // FichierRuzBase gives a reference, so its address is cast: a pointer cast yields null on
  // another type, where a reference cast would throw.
  auto* fichier = dynamic_cast<TRuzFichierParametresMorvex*>(&image->FichierRuzBase());
  ASSERT_NE(fichier, nullptr);
  EXPECT_EQ(fichier->GetExtension(), ".cvl");
  EXPECT_NE(dynamic_cast<TCvlRuzBaseServeurHttp*>(image.get()), nullptr);
  EXPECT_NE(CompteursVerrouillagesMorvex(*base), nullptr);
  image.Reset();
  base.reset();
}

// With "logerreurbase", each load of a published base that fails appends its
// text to the file, after the previous ones; without it nothing is written.
TEST(InstanciateurBaseServeurHttpFichier, EachFailedLoadIsAppendedToTheLoadErrorLog) {
  namespace fs = std::filesystem;
  // A fresh GUID in the name keeps runs that share the temporary directory apart, and no earlier
  // journal can be found there.
  const fs::path dossier =
      fs::temp_directory_path() / ("logerreurbase_" + TQSFactoryGUID::CreateGUIDHexa());
  fs::create_directories(dossier);
  const fs::path journal = dossier / "erreurs.txt";
  // Reads the whole journal unchanged, without line-end translation. A file that does not exist
  // gives an empty string.
  const auto lire = [&] {
    std::ifstream flux(journal, std::ios::binary);
    std::stringstream texte;
    texte << flux.rdbuf();
    return texte.str();
  };
  // An image that no format of the school base recognises.
  const auto charger = [](TRuzBase& AImage) {
    TMemoryStream illisible;
    illisible.Write("XXXXXXXXXXXXXXXX", 16);
    illisible.SetPosition(0);
    TMemoryStream envoi;
    TBinaryFormatter formateur(envoi);
    // The same formatter writes the sixteen characters into envoi as a nested stream and, once
    // envoi is rewound, gives it to the load.
    formateur.EcrireFlux(illisible);
    envoi.SetPosition(0);
    TRef<IErreur> erreur;
    EXPECT_ANY_THROW(AImage.LireBaseDepuisFlux(formateur, nullptr, erreur));
  };
  for (bool parametre : {false, true}) {
    SCOPED_TRACE(parametre);
    std::vector<std::string> mots = {"ServeurHttpCalvane"};
    if (parametre) mots.insert(mots.end(), {"-logerreurbase", journal.string()});
    const TLigneDeCommande ligne(mots);
    const TRef<TInstanciateurBaseServeurHttp> instanciateur = Creer<TInstanciateurBaseServeurHttp>(
        TypeVersion{24, 0, 5, 0}, "ServeurHttpCalvane", nullptr, ligne);
    // Two loads, each on a new base but with the same instantiator and journal, tell appending
    // from overwriting.
    for (int32_t essai = 1; essai <= 2; ++essai) {
      std::unique_ptr<TBaseXi> base;
      TRef<TRuzBase> image;
      instanciateur->InstancierBase(1, base, image);
      charger(*image);
      const std::string texte = lire();
      if (!parametre) {
        EXPECT_FALSE(fs::exists(journal));
        continue;
      }
      const std::string titre = "Erreurs LireBaseDepuisStream";
      const size_t premier = texte.find(titre);
      ASSERT_NE(premier, std::string::npos) << texte;
      // Starts after the first title. At the first load nothing more is found; at the second a
      // further title must be there, so a journal rewritten by each load would fail.
      const size_t second = texte.find(titre, premier + titre.size());
      EXPECT_EQ(second != std::string::npos, essai == 2) << texte;
      EXPECT_FALSE(image->EstChargee());
      image.Reset();
      base.reset();
    }
  }
  fs::remove_all(dossier);
}

// A school base gets its complete verification, asked at the end of a read only when the
// bases' settings turn it on; on a new base it finds nothing.
TEST(InstanciateurBaseServeurHttpVerification, ASchoolBaseIsVerifiedAtTheEndOfAReadWhenAsked) {
  const TReglagesBasesProgramme avant = ReglagesBasesProgramme();
  struct TRestaurer {
    TReglagesBasesProgramme Reglages;
    ~TRestaurer() { DefinirReglagesBasesProgramme(Reglages); }
  } restaurer{avant};
  for (const bool demandee : {false, true}) {
    // Starts again from the saved settings, so Verifier is the one field that differs.
    TReglagesBasesProgramme reglages = avant;
    reglages.VerificationFinLecture.Verifier = demandee;
    DefinirReglagesBasesProgramme(reglages);
    TInstanciateurBaseServeurHttp instanciateur(TypeVersion{}, "ServeurHttpCalvane", nullptr);
    std::unique_ptr<TBaseXi> base;
    TRef<TRuzBase> image;
    instanciateur.InstancierBase(1, base, image);
    const TRef<IVerifiable> verifiable = instanciateur.CreerVerifiable(*image);
    ASSERT_TRUE(verifiable);
    EXPECT_EQ(verifiable->GetVerificationFinLecture(), demandee);
    const TRef<IOptionsVerification> options =
        CreerOptionsVerification(OptionsFinLecture({true, demandee}));
    TRef<IErreur> erreur;
    // Called directly, so it runs in both passes: the setting changes what
    // GetVerificationFinLecture answers, not whether this call takes place.
    verifiable->Verifier(options.get(), erreur);
    // The message is evaluated only when the expectation fails, so the null erreur of a passing
    // run is not dereferenced.
    EXPECT_FALSE(erreur) << erreur->GetMessage();
  }
}

// The product-family options put back however the test ends.
struct TOptionsMorvexRestaurees {
  // Copied when the object is created, so it has to be declared before the case changes an option.
  TypeOptionsMorvex Famille = OptionsMorvex();
  ~TOptionsMorvexRestaurees() { OptionsMorvex() = Famille; }
};

// A base made by the server's instantiator from the product options as they stand.
struct TBaseDuServeur {
  // The members are built before this body runs, so InstancierBase finds a ready instantiator and
  // empty Base and Image. Options must be set before the object is declared.
  TBaseDuServeur() { Instanciateur.InstancierBase(1, Base, Image); }
  TBaseXiMrv* Mrv() const { return dynamic_cast<TBaseXiMrv*>(Base.get()); }

  // Members are destroyed in reverse order, so the image goes before the base and the base before
  // the instantiator; reordering these three would change that.
  TInstanciateurBaseServeurHttp Instanciateur{TypeVersion{}, "ServeurHttpCalvane", nullptr};
  std::unique_ptr<TBaseXi> Base;
  TRef<TRuzBase> Image;
};

// The locked-weeks policy and the form of the deletion checks reach the base's services.
TEST(InstanciateurBaseServeurHttpOptions, ANewBaseReadsTheLockAndDeletionOptionsOfTheProduct) {
  const TOptionsMorvexRestaurees restaurees;
  // The first pass expects the priority weeks with NouvelleSuppressionRessource on, the second the
  // secondary weeks with it off, so both options are seen with two values.
  for (const bool secondaires : {false, true}) {
    OptionsMorvex().GestionSemaines.ModeVerrou =
        secondaires ? cVerrousSemainesSecondaires : cVerrousSemainesPrioritaires;
    OptionsMorvex().NouvelleSuppressionRessource = !secondaires;
    const TBaseDuServeur serveur;
    TBaseXiMrv* mrv = serveur.Mrv();
    ASSERT_NE(mrv, nullptr);
    EXPECT_EQ(mrv->OptionsRequetes().ModeVerrouSemaines,
              secondaires ? cVerrousSemainesSecondaires : cVerrousSemainesPrioritaires);
    EXPECT_EQ(mrv->OptionsRequetes().NouvelleSuppressionRessource, !secondaires);
  }
}

// When the overlap search runs is the product's choice, carried to the base's verifiers.
TEST(InstanciateurBaseServeurHttpOptions, ANewBaseReadsWhenTheOverlapSearchRuns) {
  const TOptionsMorvexRestaurees restaurees;
  // A base that ignored the option would hold one fixed value and match at most one of the three.
  for (const TypeActivationVerificateur activation :
       {TAV_ActifSurTouteVerificationBase, TAV_ActifEnVerificationManuelle, TAV_Inactif}) {
    OptionsMorvex().VerificateurSuperpositionCours = activation;
    const TBaseDuServeur serveur;
    TBaseXiMrv* mrv = serveur.Mrv();
    ASSERT_NE(mrv, nullptr);
    EXPECT_EQ(mrv->OptionsRequetes().VerificateurSuperpositionCours, activation);
  }
}

// The course engine's settings of the product reach the base, whose constraint
// sets take them.
TEST(InstanciateurBaseServeurHttpOptions, ANewBaseReadsTheCourseEnginesSettingsOfTheProduct) {
  const TOptionsMorvexRestaurees restaurees;
  for (const bool inverses : {false, true}) {
    OptionsMorvex().evaluateur.activer_surdiagnostics = inverses;
    OptionsMorvex().evaluateur.forcer_mode_automatique = inverses;
    // Opposite to the two settings above, so a base that mixed it up with either of them fails in
    // both passes.
    OptionsMorvex().evaluateur.optimiser_cousins_peres_homogenes = !inverses;
    const TBaseDuServeur serveur;
    TBaseXiMrv* mrv = serveur.Mrv();
    ASSERT_NE(mrv, nullptr);
    EXPECT_EQ(mrv->OptionsRequetes().ActiverSurdiagnostics, inverses);
    EXPECT_EQ(mrv->OptionsRequetes().ForcerModeAutomatique, inverses);
    EXPECT_EQ(mrv->OptionsRequetes().OptimiserCousinsPeresHomogenes, !inverses);
  }
}

}  // namespace
}  // namespace calvane
