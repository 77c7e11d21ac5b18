#pragma once

#include <gtest/gtest.h>

#include <QApplication>

namespace calvane::essai {

// Frees the test program's application object once every test has run, before the toolkit's
// own statics go: the fonts it loaded would otherwise be reported as leaks. Once a program.
inline void LibererApplicationEnFin() {
  class TFinApplication : public testing::Environment {
   public:
    void TearDown() override { delete QApplication::instance(); }
  };
  static const bool enregistre = [] {
    testing::AddGlobalTestEnvironment(new TFinApplication);
    return true;
  }();
  (void)enregistre;
}

}  // namespace calvane::essai
