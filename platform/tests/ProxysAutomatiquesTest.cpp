/*
 * Asks ProxysPourUrl which proxies to use for a URL, with a small configuration script written to
 * disk for each test. The script sends one host direct and gives the others a proxy with a direct
 * fallback, so an answer shows whether the script really ran.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/proxy/ProxysAutomatiques.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

class ProxysAutomatiques : public testing::Test {
 protected:
  void SetUp() override {
    // The random number keeps test programs running at the same time out of each other's folder.
    FDossier =
        fs::temp_directory_path() / ("calvane-pac-" + std::to_string(std::random_device{}()));
    fs::create_directories(FDossier);
    std::ofstream(FDossier / "proxy.pac") << "function FindProxyForURL(url, host) {\n"
                                             "  if (host == \"interne.test\") return \"DIRECT\";\n"
                                             "  return \"PROXY 127.0.0.1:3128; DIRECT\";\n"
                                             "}\n";
  }
  void TearDown() override {
    // With an error code, a failed removal does not throw out of the teardown.
    std::error_code erreur;
    fs::remove_all(FDossier, erreur);
  }
  std::string Pac() const { return "pac+file://" + (FDossier / "proxy.pac").string(); }

  fs::path FDossier;
};

TEST_F(ProxysAutomatiques, AConfigurationFileGivesItsProxiesInOrder) {
  EXPECT_EQ(ProxysPourUrl("http://www.exemple.test/", Pac()),
            (std::vector<std::string>{"http://127.0.0.1:3128", "direct://"}));
  EXPECT_EQ(ProxysPourUrl("http://interne.test/page", Pac()),
            std::vector<std::string>{"direct://"});
}

// The library's command at times crashes as it exits, after or before answering.
TEST_F(ProxysAutomatiques, EveryAskingGetsTheAnswer) {
  for (int fois = 0; fois < 24; ++fois)
    ASSERT_EQ(ProxysPourUrl("http://interne.test/page", Pac()),
              std::vector<std::string>{"direct://"})
        << "asking " << fois;
}

TEST_F(ProxysAutomatiques, ThisProgramsEnvironmentIsLeftAlone) {
  ::setenv("http_proxy", "http://garde:1", 1);
  ::unsetenv("https_proxy");
  // The answer is not looked at. One variable is set and the other absent beforehand, so both a
  // changed value and an added one would show.
  ProxysPourUrl("http://www.exemple.test/", Pac());
  ASSERT_NE(std::getenv("http_proxy"), nullptr);
  EXPECT_STREQ(std::getenv("http_proxy"), "http://garde:1");
  EXPECT_EQ(std::getenv("https_proxy"), nullptr);
  ::unsetenv("http_proxy");
}

TEST_F(ProxysAutomatiques, NoUrlOrNoConfigurationGivesNothing) {
  EXPECT_TRUE(ProxysPourUrl("", Pac()).empty());
  EXPECT_TRUE(ProxysPourUrl("http://www.exemple.test/", "").empty());
}

}  // namespace
}  // namespace calvane
