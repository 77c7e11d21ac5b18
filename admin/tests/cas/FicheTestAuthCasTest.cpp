/*
 * Exercises the CAS test window in two ways: over a recording browser whose events the test plays
 * by hand, and over the system's web engine against a small site on the loopback. The fixture puts
 * a message recorder in the extension dictionary, so that messages meant for the user end up in a
 * list. Results are read from the window's log, the addresses asked of the browser and the modal
 * result.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <mutex>
#include <string>
#include <vector>

#include "admin/cas/FicheTestAuthCas.h"
#include "admin/tests/ApplicationAdminEssai.h"
#include "admin/tests/MessagesEnregistres.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "platform/essai/ServeurEssai.h"
#include "ui/controls/QSSkinMemo.h"
#include "ui/controls/QSbsSkinCtrls.h"

// The system's web engine frees with the wrong size and keeps caches of its own to the end of
// the process; neither is this program's doing.
extern "C" const char* __asan_default_options() {
  // The address sanitizer looks this function up by its fixed name at start-up; in a build without
  // it nothing calls the function.
  return "new_delete_type_mismatch=0";
}
// Each "leak:" line drops the leak reports whose call stack goes through the named library, so
// leaks of the program itself are still reported.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libQt6WebEngineCore.so\nleak:libfontconfig.so\n";
}

namespace calvane {
namespace {

// A browser that only records what it is asked; the test plays its events.
class TNavigateurEnregistre : public TNavigateurTestCas {
 public:
  // The control belongs to its Qt parent, so the pointer is not deleted here.
  explicit TNavigateurEnregistre(QWidget& AParent) : FControle(new QWidget(&AParent)) {}
  QWidget& Controle() override { return *FControle; }
  void Naviguer(const std::string& AUrl) override { FNavigations.push_back(AUrl); }
  void Arreter() override { ++FArrets; }
  // Keeps the callback instead of answering, so the test chooses when, and with which version and
  // cookie state, the browser replies.
  void LireNavigateur(TypeLectureNavigateur ALecture) override { FLecture = std::move(ALecture); }

  QWidget* FControle;
  std::vector<std::string> FNavigations;
  int FArrets = 0;
  TypeLectureNavigateur FLecture;
};

// Splits the log into its lines. An empty log gives one empty string, not an empty list, since the
// split keeps empty parts.
std::vector<std::string> Lignes(const TFicheTestAuthCas& AFiche) {
  std::vector<std::string> lignes;
  for (const QString& ligne : AFiche.MemoLog().toPlainText().split('\n'))
    lignes.push_back(ligne.toStdString());
  return lignes;
}

class FicheTestAuthCas : public testing::Test {
 protected:
  void SetUp() override {
    // The application has to exist before any widget is built.
    essai::AssurerApplicationAdmin();
    FPile->Empiler(TRef<IGestionMessageSimple>(FMessages.get()));
    // The dictionary is shared by the whole process: the stack entered here is what code looking
    // up this identifier finds, and TearDown must take it out before the next test enters its own.
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                       TRef<IInterface>(FPile.get()));
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
  }

  // The window over a recording browser, activated once.
  std::unique_ptr<TFicheTestAuthCas> FicheEnregistree() {
    auto fiche = std::make_unique<TFicheTestAuthCas>(nullptr, [this](QWidget& AParent) {
      auto navigateur = std::make_unique<TNavigateurEnregistre>(AParent);
      // Ownership goes to the window with the return; this plain pointer is valid only as long as
      // the window lives, so a test must keep the window while it uses FNavigateur.
      FNavigateur = navigateur.get();
      return navigateur;
    });
    // The address comes before the activation, because the activation loads the start page made
    // from it.
    fiche->SetUrlClientCas("https://ent.exemple/calvane/");
    fiche->QSSkinFormArrondieActivate();
    // Pending events are run so that the start page has been asked for when the test gets the
    // window.
    QCoreApplication::processEvents();
    return fiche;
  }

  TRef<TMessagesEnregistres> FMessages = Creer<TMessagesEnregistres>();
  TRef<TPileGestionMessageSimple> FPile = Creer<TPileGestionMessageSimple>();
  TNavigateurEnregistre* FNavigateur = nullptr;
};

struct CasVersion {
  const char* Version;
  bool TropAncien;
};

class VersionsNavigateur : public testing::TestWithParam<CasVersion> {};

TEST_P(VersionsNavigateur, OnlyAVersionBelowSevenAfterMsieEndsTheTest) {
  EXPECT_EQ(NavigateurTropAncien(GetParam().Version), GetParam().TropAncien);
}

// The 10.0 row makes sure the whole number is read: judged by its first digit, 1, it would count
// as below 7. A version without MSIE, or with no number after it, is not too old.
INSTANTIATE_TEST_SUITE_P(
    Cas, VersionsNavigateur,
    testing::Values(CasVersion{"4.0 (compatible; MSIE 6.0; Windows NT 5.1)", true},
                    CasVersion{"4.0 (compatible; MSIE 5.5; Windows 98)", true},
                    CasVersion{"4.0 (compatible; MSIE 7.0; Windows NT 6.0)", false},
                    CasVersion{"5.0 (compatible; MSIE 10.0; Windows NT 6.1)", false},
                    CasVersion{"5.0 (X11; Linux x86_64) AppleWebKit/537.36", false},
                    CasVersion{"MSIE x", false}));

// The first navigation opens a load; those that follow before its end are redirections of the same
// load. FinNavigation closes it, so the next address starts a new one with ">>" instead of "==".
TEST_F(FicheTestAuthCas, ARedirectionIsLoggedBetweenTheStartAndTheEndOfTheLoad) {
  const auto fiche = FicheEnregistree();
  ASSERT_EQ(FNavigateur->FNavigations,
            std::vector<std::string>{"https://ent.exemple/calvane/?testcas=accueil"});
  // False lets the navigation go on.
  EXPECT_FALSE(fiche->AvantNavigation("https://ent.exemple/calvane/?testcas=accueil"));
  EXPECT_FALSE(fiche->AvantNavigation("https://cas.exemple/login?service=x"));
  EXPECT_FALSE(fiche->AvantNavigation("https://cas.exemple/login2"));
  fiche->FinNavigation("https://cas.exemple/login2");
  EXPECT_FALSE(fiche->AvantNavigation("https://cas.exemple/suite"));
  EXPECT_EQ(Lignes(*fiche),
            (std::vector<std::string>{
                ">> Début du chargement de https://ent.exemple/calvane/?testcas=accueil",
                "== Redirection vers https://cas.exemple/login?service=x",
                "== Redirection vers https://cas.exemple/login2",
                "<< Fin du chargement de https://cas.exemple/login2",
                ">> Début du chargement de https://cas.exemple/suite"}));
}

// Only the prefix is exchanged and the rest of the address is carried over:
// "cas/login?ticket=ST-1&a=b" follows the public prefix unchanged. The prefix is recognised
// although its scheme is written in capitals here.
TEST_F(FicheTestAuthCas, ANavigationTowardsTheReplacedPrefixGoesOnToThePublicAddress) {
  const auto fiche = FicheEnregistree();
  fiche->SetUrlUsurpee("http://interne:8080/calvane/");
  fiche->SetUrlRemplacement("https://public.exemple/calvane/");
  // True refuses the navigation; the browser is stopped at once, and the replacement address is
  // looked for after the pending events have run.
  EXPECT_TRUE(fiche->AvantNavigation("HTTP://interne:8080/calvane/cas/login?ticket=ST-1&a=b"));
  EXPECT_EQ(FNavigateur->FArrets, 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(FNavigateur->FNavigations.back(),
            "https://public.exemple/calvane/cas/login?ticket=ST-1&a=b");
  EXPECT_EQ(Lignes(*fiche),
            std::vector<std::string>{
                "-- Usurpation de HTTP://interne:8080/calvane/cas/login?ticket=ST-1&a=b"});
  // The public address does not match the replaced prefix, so it passes; otherwise the
  // substitution would go round in circles.
  EXPECT_FALSE(fiche->AvantNavigation("https://public.exemple/calvane/cas/login?ticket=ST-1&a=b"));
}

TEST_F(FicheTestAuthCas, EachActivationLoadsTheStartPageAgainWithOneLog) {
  const auto fiche = FicheEnregistree();
  fiche->AvantNavigation("https://ent.exemple/calvane/?testcas=accueil");
  fiche->QSSkinFormArrondieActivate();
  QCoreApplication::processEvents();
  // Two identical entries: one from FicheEnregistree, one from the second activation.
  EXPECT_EQ(FNavigateur->FNavigations,
            std::vector<std::string>(2, "https://ent.exemple/calvane/?testcas=accueil"));
  EXPECT_EQ(Lignes(*fiche).size(), 1u);
}

// A browser's answer and the message it must lead to.
struct CasNavigateur {
  const char* Version;
  bool Cookies;
  const char* Message;  // empty: the test goes on
};

class VerificationNavigateur : public FicheTestAuthCas,
                               public testing::WithParamInterface<CasNavigateur> {};

// The load fails before the browser is questioned, which shows that an error does not prevent the
// check. Four log lines are expected whatever the answer: start, error, version, and the end of
// the load.
TEST_P(VerificationNavigateur, AnOldBrowserOrNoCookiesEndsTheTestOnce) {
  const auto fiche = FicheEnregistree();
  fiche->AvantNavigation("https://ent.exemple/calvane/?testcas=accueil");
  fiche->ErreurNavigation("https://ent.exemple/calvane/?testcas=accueil", -105, "Nom introuvable");
  ASSERT_TRUE(FNavigateur->FLecture);
  // Emptying the slot makes a second request visible: LireNavigateur would fill it again, and the
  // check after FinNavigation would fail.
  auto lecture = std::exchange(FNavigateur->FLecture, nullptr);
  lecture(GetParam().Version, GetParam().Cookies);
  QCoreApplication::processEvents();
  fiche->FinNavigation("https://ent.exemple/calvane/");
  EXPECT_FALSE(FNavigateur->FLecture) << "the browser is tested once";
  const std::vector<std::string> lignes = Lignes(*fiche);
  ASSERT_EQ(lignes.size(), 4u);
  // The error code is logged as 32-bit hexadecimal: -105 is 4294967296 - 105, that is ffffff97.
  EXPECT_EQ(lignes[1],
            "== Erreur au chargement de https://ent.exemple/calvane/?testcas=accueil : Nom "
            "introuvable (ffffff97)");
  EXPECT_EQ(lignes[2], std::string("Version du navigateur : ") + GetParam().Version);
  if (*GetParam().Message == 0) {
    EXPECT_TRUE(FMessages->FMessages.empty());
    // A result of 0 means that the window has not been closed.
    EXPECT_EQ(fiche->ModalResult(), 0);
  } else {
    EXPECT_EQ(FMessages->FMessages, std::vector<std::string>{GetParam().Message});
    // A refused browser closes the window with 2, where the close button gives 1.
    EXPECT_EQ(fiche->ModalResult(), 2);
  }
}

// The first row is refused for its version, the second for its cookies although version 7 is
// accepted. The last two go on, one with a two-digit version and one without MSIE.
INSTANTIATE_TEST_SUITE_P(
    Cas, VerificationNavigateur,
    testing::Values(CasNavigateur{"4.0 (compatible; MSIE 6.0)", true,
                                  "Ce test nécessite Internet Explorer 7 ou supérieur"},
                    CasNavigateur{
                        "4.0 (compatible; MSIE 7.0)", false,
                        "Ce test nécessite que les coockies soient activés dans Internet Explorer"},
                    CasNavigateur{"4.0 (compatible; MSIE 10.0)", true, ""},
                    CasNavigateur{"5.0 (X11; Linux x86_64)", true, ""}));

TEST_F(FicheTestAuthCas, CloseGivesOk) {
  const auto fiche = FicheEnregistree();
  fiche->btnFermerClick();
  EXPECT_EQ(fiche->ModalResult(), 1);
}

// A CAS-like site on the loopback: the test page sends the browser on to the login page.
class TSiteCasEssai {
 public:
  TSiteCasEssai() : FServeur([this](TConnexionEssai& AConnexion) { Servir(AConnexion); }) {}
  // The listener's port is known only at run time, so each address is built from it.
  std::string Racine() const { return "http://127.0.0.1:" + std::to_string(FServeur.Port()); }
  std::vector<std::string> Chemins() {
    // Returns a copy made under the lock, so the caller can walk it while requests still come in.
    std::lock_guard verrou(FVerrou);
    return FChemins;
  }

 private:
  // Answers one request. The path lies between the first two spaces of the request line: in "GET
  // /cas/login?service=essai HTTP/1.1" the first space is at 3, so the path starts at 4.
  void Servir(TConnexionEssai& AConnexion) {
    const std::string entete = AConnexion.LireJusquA("\r\n\r\n");
    const size_t debut = entete.find(' ') + 1;
    // With no space at all, find gives npos, and adding 1 wraps it to 0; such a request, or one
    // without a second space, is dropped unanswered.
    if (debut == 0 || entete.find(' ', debut) == std::string::npos) return;
    const std::string chemin = entete.substr(debut, entete.find(' ', debut) - debut);
    {
      // Recorded before the answer is sent, so a test that has seen a page load finds its path in
      // the list. The inner block frees the lock before the network write.
      std::lock_guard verrou(FVerrou);
      FChemins.push_back(chemin);
    }
    // Matched anywhere in the path, so the start page redirects under whatever prefix it is asked.
    // The target does not contain this text, so the redirection happens once.
    if (chemin.find("testcas=accueil") != std::string::npos) {
      AConnexion.Ecrire(
          "HTTP/1.1 302 Found\r\nLocation: " + Racine() +
          "/cas/login?service=essai\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
      return;
    }
    const std::string page = "<html><body>Connexion CAS</body></html>";
    // Other requests a browser makes on its own get a 404 with the same body.
    const bool trouve = chemin.starts_with("/cas/login");
    AConnexion.Ecrire(std::string(trouve ? "HTTP/1.1 200 OK" : "HTTP/1.1 404 Not Found") +
                      "\r\nContent-Type: text/html\r\nContent-Length: " +
                      std::to_string(page.size()) + "\r\nConnection: close\r\n\r\n" + page);
  }

  std::mutex FVerrou;
  std::vector<std::string> FChemins;
  // Declared last, so that it is built after the lock and the list its handler uses, and destroyed
  // before them.
  TServeurEssai FServeur;
};

bool Contient(const std::vector<std::string>& ALignes, const std::string& ADebut) {
  for (const std::string& ligne : ALignes)
    if (ligne.starts_with(ADebut)) return true;
  return false;
}

// No browser is supplied here, so the window makes its own. The expected path is
// /cas/?testcas=accueil, then the 302 to /cas/login?service=essai, then the version line, which is
// waited for because it comes after the load.
TEST_F(FicheTestAuthCas, TheSystemsBrowserFollowsTheCasRedirectionAndIsTested) {
  TSiteCasEssai site;
  TFicheTestAuthCas fiche;
  fiche.SetUrlClientCas(site.Racine() + "/cas/");
  fiche.show();
  fiche.QSSkinFormArrondieActivate();
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return Contient(Lignes(fiche), "Version du navigateur"); }, 30000))
      << fiche.MemoLog().toPlainText().toStdString();
  const std::vector<std::string> lignes = Lignes(fiche);
  ASSERT_GE(lignes.size(), 4u);
  EXPECT_EQ(lignes[0], ">> Début du chargement de " + site.Racine() + "/cas/?testcas=accueil");
  EXPECT_EQ(lignes[1], "== Redirection vers " + site.Racine() + "/cas/login?service=essai");
  EXPECT_EQ(lignes[2], "<< Fin du chargement de " + site.Racine() + "/cas/login?service=essai");
  EXPECT_TRUE(FMessages->FMessages.empty());
  EXPECT_EQ(fiche.ModalResult(), 0);
  essai::GarderCaptureAdmin(&fiche, "FicheTestAuthCas");
}

// The start address itself lies under the replaced prefix: /interne/?testcas=accueil must become
// /cas/?testcas=accueil before any request leaves. The log shows the substitution, and the site's
// own list shows that nothing under /interne was asked of it.
TEST_F(FicheTestAuthCas, TheSystemsBrowserNeverAsksForTheReplacedPrefix) {
  TSiteCasEssai site;
  TFicheTestAuthCas fiche;
  fiche.SetUrlClientCas(site.Racine() + "/interne/");
  fiche.SetUrlUsurpee(site.Racine() + "/interne/");
  fiche.SetUrlRemplacement(site.Racine() + "/cas/");
  fiche.show();
  fiche.QSSkinFormArrondieActivate();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return Contient(Lignes(fiche), "<< Fin du chargement de " + site.Racine() + "/cas/login");
      },
      30000))
      << fiche.MemoLog().toPlainText().toStdString();
  const std::vector<std::string> lignes = Lignes(fiche);
  EXPECT_EQ(lignes[0], "-- Usurpation de " + site.Racine() + "/interne/?testcas=accueil");
  EXPECT_EQ(lignes[1], ">> Début du chargement de " + site.Racine() + "/cas/?testcas=accueil");
  for (const std::string& chemin : site.Chemins())
    EXPECT_FALSE(chemin.starts_with("/interne")) << chemin;
}

}  // namespace
}  // namespace calvane
