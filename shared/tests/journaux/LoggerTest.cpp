#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/serialisation/Flux.h"
#include "shared/journaux/DbgLogger.h"
#include "shared/journaux/Logger.h"
#include "shared/messages/I_MessageSimple.h"

namespace calvane {
namespace {

TEST(Logger, WritesPrefixesAtTheStartOfEachLine) {
  auto stockage = std::make_unique<TStringStorage>();
  TStringStorage& texte = *stockage;
  TLogger logger(std::move(stockage));
  logger.PushPrefixe("A");
  logger.PushPrefixe("B");
  logger.ad("x").ad("y").adln().ad("z").adln();
  EXPECT_EQ(texte.Texte(), "ABxy\r\nABz\r\n");
  logger.ad("d");
  logger.PushPrefixe("C");  // the line already begun keeps its prefixes
  logger.ad_(int32_t{-1}).adln(true);
  logger.PopPrefixe();
  logger.ad(uint32_t{4000000000u}).ad_().ad(uint16_t{7}).ad_(2.5).adfln("%d-%s", {3, "q"});
  EXPECT_EQ(texte.Texte(), "ABxy\r\nABz\r\nABd-1 true\r\nAB4000000000 72.5 3-q\r\n");
  logger.Clear();
  EXPECT_EQ(texte.Texte(), "");
}

TEST(Logger, StreamStorageWritesUtf8AndClears) {
  TMemoryStream flux;
  TLogger logger(std::make_unique<TUTF8StreamStorage>(flux));
  logger.ad("é").ad("").ad_().adln();
  EXPECT_EQ(flux.Octets(), "\xC3\xA9 \r\n");
  logger.Clear();
  EXPECT_EQ(flux.Size(), 0);
}

TEST(Logger, ABufferFlushesLinesAndThePendingOne) {
  std::vector<std::string> lignes;
  {
    TLogger logger(
        std::make_unique<TStringBuffer>([&](const std::string& l) { lignes.push_back(l); }));
    logger.ad("un").adln().ad("deux");
    EXPECT_EQ(lignes, std::vector<std::string>{"un"});
  }
  EXPECT_EQ(lignes, (std::vector<std::string>{"un", "deux"}));
}

TEST(Logger, NilLoggerDropsEverything) {
  TLogger& nil = NilLogger();
  EXPECT_EQ(&nil, &NilLogger());
  nil.ad("x").adln();
}

struct CasStyle {
  const char* nom;
  void (TDbgIndenter::*style)();
  std::vector<std::string> lignes;
};

class DbgIndenterTest : public ::testing::TestWithParam<CasStyle> {};

TEST_P(DbgIndenterTest, OpensLogsAndClosesBlocks) {
  TDebugLogger logger;
  (logger.*GetParam().style)();
  std::vector<std::string> lignes;
  logger.ToSortie([&](const std::string& l) { lignes.push_back(l); });
  {
    auto bloc = logger.push("Chargement");
    logger.logln("ok");
  }
  logger.logln("fin");
  EXPECT_EQ(lignes, GetParam().lignes);
  // The memory copy holds the same lines.
  std::string attendu;
  for (const auto& l : GetParam().lignes) attendu += l + "\r\n";
  EXPECT_EQ(logger.Storage().Memoire().Octets(), attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, DbgIndenterTest,
    ::testing::Values(
        CasStyle{"Arrow",
                 &TDbgIndenter::IndentArrow,
                 {"--> Chargement", "  *** ok", "<-- Chargement", "*** fin"}},
        CasStyle{"XML",
                 &TDbgIndenter::IndentXML,
                 {"<node name=\"Chargement\">", "  <log val=\"ok\"/>",
                  "</node> <!-- Chargement -->", "<log val=\"fin\"/>"}},
        CasStyle{"YAML", &TDbgIndenter::IndentYAML, {"Chargement", "  log : ok", "log : fin"}}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(DbgLogger, ReleasingBlocksOutOfOrderClosesTheInnermost) {
  TDebugLogger logger;
  std::vector<std::string> lignes;
  logger.ToSortie([&](const std::string& l) { lignes.push_back(l); });
  auto externe = logger.push("A");
  auto interne = logger.push("B");
  externe = nullptr;
  interne = nullptr;
  EXPECT_EQ(lignes, (std::vector<std::string>{"--> A", "  --> B", "  <-- B", "<-- A"}));
}

TEST(DbgLogger, UntaggedObjectsWriteNothing) {
  TDebugLogger logger;
  std::vector<std::string> lignes;
  logger.ToSortie([&](const std::string& l) { lignes.push_back(l); });
  const int objet = 0, autre = 0;
  logger.Tag(&objet);
  logger.log(&autre, "non").ad("rien").adln();
  EXPECT_FALSE(logger.push(&autre, "bloc"));
  logger.log(&objet, "oui").adln();
  EXPECT_EQ(lignes, std::vector<std::string>{"*** oui"});
  logger.Untag(&objet);
  EXPECT_TRUE(logger.isNotTagged(&objet));
}

class TBoiteEssai : public TObjetInterfacable, public virtual IGestionMessageSimple {
  CALVANE_INTERFACES(TObjetInterfacable, IGestionMessageSimple)
 public:
  int32_t MessageSimple(int32_t, const std::string& AMessage, const std::string& ATitre,
                        int32_t ATypeMessage, uint16_t, int32_t, bool, bool) override {
    FVus.push_back(ATitre + ":" + AMessage + ":" + std::to_string(ATypeMessage));
    return KReponseOK;
  }
  int32_t MessageTemporise(const std::string&, const std::string&, int32_t, int32_t, uint16_t,
                           bool) override {
    return 0;
  }
  std::vector<std::string> FVus;
};

TEST(DbgLogger, ShowsEachLineInAMessageBox) {
  const auto boite = Creer<TBoiteEssai>();
  TSingletonDictionnaireExtensions::Ajouter<IPileGestionMessageSimple>(
      Creer<TPileGestionMessageSimple>(TRef<IGestionMessageSimple>(boite)));
  {
    TDebugLogger logger;
    logger.ToDialog();
    logger.logln("a");
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
  EXPECT_EQ(boite->FVus, std::vector<std::string>{"Debug log:*** a:3"});
}

TEST(DbgLogger, DumpsTheMemoryCopy) {
  TDebugLogger logger;
  logger.Silent();
  logger.logln("a");
  const auto fichier = std::filesystem::temp_directory_path() / "calvane_dbglogger_dump.txt";
  logger.Dump(fichier.string());
  std::ifstream lu(fichier);
  std::string texte((std::istreambuf_iterator<char>(lu)), std::istreambuf_iterator<char>());
  EXPECT_EQ(texte, "*** a\r\n");
  std::filesystem::remove(fichier);
  EXPECT_NO_THROW(logger.Dump("/nonexistent-folder/x.txt"));
}

}  // namespace
}  // namespace calvane
