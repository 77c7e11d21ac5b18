#include <QUrl>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <cstdlib>
#include <memory>

#include "admin/cas/NavigateurTestCas.h"
#include "platform/processus/Processus.h"

namespace calvane {

namespace {

// The page asks the window before every navigation of its main frame, redirections too.
class TPageTestCas : public QWebEnginePage {
 public:
  TPageTestCas(QObject* AParent, TNavigateurTestCas& ANavigateur)
      : QWebEnginePage(AParent), FNavigateur(ANavigateur) {}

 protected:
  bool acceptNavigationRequest(const QUrl& AUrl, NavigationType, bool APrincipal) override {
    if (!APrincipal || !FNavigateur.AvantNavigation) return true;
    return !FNavigateur.AvantNavigation(AUrl.toString().toStdString());
  }

 private:
  TNavigateurTestCas& FNavigateur;
};

class TNavigateurWebEngine : public TNavigateurTestCas {
 public:
  explicit TNavigateurWebEngine(QWidget& AParent) {
    // The engine's sandbox refuses to start for the super-user.
    if (EstAdministrateurSysteme() && !std::getenv("QTWEBENGINE_DISABLE_SANDBOX"))
      ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    FVue = new QWebEngineView(&AParent);
    FVue->setPage(new TPageTestCas(FVue, *this));
    QObject::connect(FVue->page(), &QWebEnginePage::loadingChanged, FVue,
                     [this](const QWebEngineLoadingInfo& AInfo) { SurChargement(AInfo); });
  }

  QWidget& Controle() override { return *FVue; }
  void Naviguer(const std::string& AUrl) override {
    FVue->load(QUrl(QString::fromStdString(AUrl)));
  }
  void Arreter() override { FVue->stop(); }
  void LireNavigateur(TypeLectureNavigateur ALecture) override {
    FVue->page()->runJavaScript(
        QStringLiteral("typeof navigator === 'undefined' ? null : "
                       "[String(navigator.appVersion), navigator.cookieEnabled === true]"),
        [vivant = std::weak_ptr<bool>(FVivant),
         lecture = std::move(ALecture)](const QVariant& AResultat) {
          if (vivant.expired()) return;
          const QVariantList valeurs = AResultat.toList();
          if (valeurs.size() != 2) return;
          lecture(valeurs[0].toString().toStdString(), valeurs[1].toBool());
        });
  }

 private:
  void SurChargement(const QWebEngineLoadingInfo& AInfo) {
    const std::string url = AInfo.url().toString().toStdString();
    if (AInfo.status() == QWebEngineLoadingInfo::LoadSucceededStatus) {
      if (FinNavigation) FinNavigation(url);
    } else if (AInfo.status() == QWebEngineLoadingInfo::LoadFailedStatus) {
      if (ErreurNavigation)
        ErreurNavigation(url, AInfo.errorCode(), AInfo.errorString().toStdString());
    }
  }

  QWebEngineView* FVue;
  // Gone with the browser: an answer of the page that comes later is dropped.
  std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
};

}  // namespace

std::unique_ptr<TNavigateurTestCas> CreerNavigateurWebEngine(QWidget& AParent) {
  return std::make_unique<TNavigateurWebEngine>(AParent);
}

}  // namespace calvane
