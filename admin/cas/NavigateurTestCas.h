#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace calvane {

// The embedded browser of the CAS test: it loads, stops, reads its navigator object and tells
// each step of a navigation. The window owns it and places its control.
class TNavigateurTestCas {
 public:
  // The navigator's version text and whether it takes cookies.
  using TypeLectureNavigateur = std::function<void(const std::string& AVersion, bool ACookies)>;

  virtual ~TNavigateurTestCas() = default;

  virtual QWidget& Controle() = 0;
  virtual void Naviguer(const std::string& AUrl) = 0;
  virtual void Arreter() = 0;
  // Calls back once the current document's navigator answered; never without a document.
  virtual void LireNavigateur(TypeLectureNavigateur ALecture) = 0;
  // Stops telling the window anything (the window closes).
  void Deconnecter() {
    AvantNavigation = nullptr;
    FinNavigation = nullptr;
    ErreurNavigation = nullptr;
  }

  // Before each navigation, redirections included; true cancels it.
  std::function<bool(const std::string& AUrl)> AvantNavigation;
  std::function<void(const std::string& AUrl)> FinNavigation;
  std::function<void(const std::string& AUrl, int32_t ACode, const std::string& ATexte)>
      ErreurNavigation;
};

// Makes the browser inside AParent; the program's is the system's web engine.
using TypeFabriqueNavigateurTestCas =
    std::function<std::unique_ptr<TNavigateurTestCas>(QWidget& AParent)>;

std::unique_ptr<TNavigateurTestCas> CreerNavigateurWebEngine(QWidget& AParent);

}  // namespace calvane
