/*
 * Checks how published files and translation scripts are found from a URL and which status and
 * cache headers they get. The first test covers URL parsing alone. The fixture then builds a
 * declaration from in-memory files and passes requests through Verifier and ComposerReponse, as
 * Servir does. The last test serves generated translations, whose URL must carry the current
 * checksum, unlike the version segment of a declared file.
 */
#include <gtest/gtest.h>

#include "foundation/formatage/DateHeure.h"
#include "http/tests/EchangeEssai.h"
#include "web/fichiers/GestionnaireTraductionHttp.h"
#include "web/fichiers/TraitementRequeteFichierHttpPublie.h"
#include "web/tests/fichiers/FichiersInternetEssai.h"

namespace calvane {
namespace {

// A well-formed first segment is cut off and gives the space and the version, and slashes become
// backslashes. The space is kept on one byte: 300 - 256 = 44. The "E" is case-sensitive, so
// "/e_1_C_2/a.js" is an ordinary path with version "0" and space 0. A segment that starts like a
// version but has no number stays in the name, with a leading backslash.
TEST(AnalyseUrlFichierPublieTest, SegmentDeVersion) {
  struct Cas {
    const char* Url;
    const char* Nom;
    const char* CRC;
    uint32_t Espace;
  } const cas[] = {
      {"/E_3_C_1234/espace/script/a.js", "espace\\script\\a.js", "1234", 3},
      {"/E_1_C_5/traductions.js", "traductions.js", "5", 1},
      {"/E_300_C_AB/x.css", "x.css", "AB", 44},
      {"/E_x_C_1/a.js", "\\E_x_C_1\\a.js", "0", 0},
      {"/espace/a.js", "espace\\a.js", "0", 0},
      {"/e_1_C_2/a.js", "e_1_C_2\\a.js", "0", 0},
  };
  for (const Cas& c : cas) {
    TypeUrlFichierPublie url = TTraitementRequeteFichierHttp::AnalyserUrl(c.Url);
    EXPECT_EQ(url.NomRelatif, c.Nom) << c.Url;
    EXPECT_EQ(url.CRC, c.CRC) << c.Url;
    EXPECT_EQ(url.GenreEspace, c.Espace) << c.Url;
  }
}

// A script and an image declared for every space, served by the default handler.
class FichierHttpPublieTest : public ::testing::Test {
 protected:
  // Dates count in days, so the half is midday and adding 365 moves the date by a year.
  static constexpr TDateTime KDateProgramme = 46000.5;

  // Files and declarations are registered before Charger builds the declaration from them;
  // main.xml leads to Fichiers.xml, which names the two files.
  void SetUp() override {
    FClient.Fichier("espace\\script\\a.js", "var a;");
    FClient.Fichier("espace\\images\\logo.png", "PNG");
    FClient.Declaration("Espace\\Declaration\\Fichiers.xml", R"(<fichiers commande="nepasnumeroter">
  <fichier espace="TOUS"><nom CRC="{CRC:espace\script\a.js}">espace\script\a.js</nom></fichier>
  <fichier espace="TOUS"><nom CRC="{CRC:espace\images\logo.png}">espace\images\logo.png</nom></fichier>
</fichiers>)");
    FClient.Declaration("Espace\\Declaration\\main.xml",
                        MainEssai(R"(<declaration>Espace\Declaration\Fichiers.xml</declaration>)"));
    FDeclaration = FClient.Charger();
    FTraitement =
        std::make_unique<TTraitementRequeteFichierHttpPublie>(FDeclaration.get(), KDateProgramme);
  }
  // When Verifier refuses the request, the exchange comes back without any response composed by
  // the handler.
  TRef<TEchangeConnexionHttp> Servir(
      const std::string& AUrl, std::vector<std::pair<std::string, std::string>> AEntetes = {}) {
    TRequeteEssai requete;
    requete.Cible = AUrl;
    requete.Entetes = std::move(AEntetes);
    TRef<TEchangeConnexionHttp> echange = EchangeEssai(requete);
    if (FTraitement->Verifier(*echange)) FTraitement->ComposerReponse(*echange);
    return echange;
  }
  // Rewinds the stream before reading, because writing may have left its position at the end. An
  // absent or empty stream gives an empty string.
  static std::string Corps(TEchangeConnexionHttp& AEchange) {
    TStream* flux = AEchange.GetFluxReponse();
    if (!flux) return {};
    std::string texte(static_cast<size_t>(flux->Size()), '\0');
    flux->SetPosition(0);
    if (!texte.empty()) flux->ReadBuffer(texte.data(), static_cast<int64_t>(texte.size()));
    return texte;
  }
  // Lets a scratch exchange format the date, so expected headers and the dates sent in requests
  // use the server's own format.
  std::string DateRFC(TDateTime ADate) {
    TRef<TEchangeConnexionHttp> echange = EchangeEssai({});
    echange->SetLastModified(ADate);
    return echange->GetEnteteReponse(C_EnteteReponseLastModified);
  }

  // Members are destroyed in reverse order: the handler, built with a raw pointer to the
  // declaration, goes before it.
  TReglagesFichiersInternetEssai FReglages;
  TClientWebEssai FClient;
  std::unique_ptr<TDeclarationFichiersHttp> FDeclaration;
  std::unique_ptr<TTraitementRequeteFichierHttpPublie> FTraitement;
};

// Neither 1234 nor space 3 has to match anything for a declared file. The malformed segment stays
// in the name, which then matches no declared file.
TEST_F(FichierHttpPublieTest, ToutSegmentDeVersionSertLeFichierDeclare) {
  TRef<TEchangeConnexionHttp> echange = Servir("/E_3_C_1234/espace/script/a.js");
  EXPECT_EQ(StatutEssai(*echange), 200);
  EXPECT_EQ(Corps(*echange), "var a;");
  EXPECT_EQ(echange->GetSuivi().NomAppel, "espace\\script\\a.js");
  EXPECT_EQ(StatutEssai(*Servir("/E_x_C_1/a.js")), 404);
  EXPECT_EQ(StatutEssai(*Servir("/E_1_C_1/espace/script/absent.js")), 404);
}

TEST_F(FichierHttpPublieTest, UneUrlHostileNeTrouveAucunFichier) {
  // Several of these would lead to the declared script if dot segments were resolved or "%2F"
  // decoded. The URL with a NUL is built with an explicit length, because a construction from the
  // bare literal would stop at the NUL and leave the valid URL.
  const std::string hostiles[] = {
      "/E_1_C_2/espace/script/../script/a.js",
      "/E_1_C_2/espace/images/../script/a.js",
      "/E_1_C_2/../espace/script/a.js",
      "/../espace/script/a.js",
      "/E_1_C_2/espace%2Fscript%2Fa.js",
      "/E_1_C_2/espace/script/a.js%00",
      std::string("/E_1_C_2/espace/script/a.js\0.png",
                  sizeof("/E_1_C_2/espace/script/a.js\0.png") - 1),
      "/E_1_C_2/espace\\script\\a.js\\",
  };
  for (const std::string& url : hostiles) {
    TRef<TEchangeConnexionHttp> echange = Servir(url);
    EXPECT_EQ(StatutEssai(*echange), 404) << url;
    EXPECT_EQ(Corps(*echange).find("var a;"), std::string::npos) << url;
  }
  // The unaltered path succeeds, which shows that the refusals above come from the changes to the
  // URL and not from the fixture.
  EXPECT_EQ(StatutEssai(*Servir("/E_1_C_2/espace/script/a.js")), 200);
}

// The two kinds of file are cached differently: the script gets an expiry date and no ETag, the
// image an ETag computed from its content and no expiry date.
TEST_F(FichierHttpPublieTest, ScriptGardeUnAnImageRevalideeParETag) {
  TRef<TEchangeConnexionHttp> script = Servir("/E_1_C_0/espace/script/a.js");
  EXPECT_EQ(script->GetEnteteReponse(C_EnteteReponseExpires), DateRFC(KDateProgramme + 365));
  EXPECT_EQ(script->GetEnteteReponse(C_EnteteReponseLastModified), DateRFC(KDateProgramme));
  EXPECT_EQ(script->GetETag(), "");
  EXPECT_EQ(script->GetPragma(), "");
  EXPECT_EQ(script->GetCacheControl(), "");
  EXPECT_EQ(script->GetVary(), "Accept-Encoding");

  TRef<TEchangeConnexionHttp> image = Servir("/E_1_C_0/espace/images/logo.png");
  EXPECT_EQ(image->GetEnteteReponse(C_EnteteReponseExpires), "");
  EXPECT_EQ(image->GetETag(), "\"" + ValeurControleEssai("PNG") + "\"");
  EXPECT_EQ(image->GetCacheControl(), "");
}

// A matching date is not enough when the ETag differs: the image is sent again. A copy one day
// older than the program, or a date that cannot be read, also gets the full answer.
TEST_F(FichierHttpPublieTest, NonModifieSelonLaDateEtLEtiquette) {
  std::string date = DateRFC(KDateProgramme);
  std::string etiquette = "\"" + ValeurControleEssai("PNG") + "\"";
  EXPECT_EQ(StatutEssai(*Servir("/E_1_C_0/espace/images/logo.png",
                                {{"If-Modified-Since", date}, {"If-None-Match", etiquette}})),
            304);
  EXPECT_EQ(StatutEssai(*Servir("/E_1_C_0/espace/images/logo.png",
                                {{"If-Modified-Since", date}, {"If-None-Match", "\"AUTRE\""}})),
            200);
  EXPECT_EQ(StatutEssai(*Servir("/E_1_C_0/espace/script/a.js",
                                {{"If-Modified-Since", DateRFC(KDateProgramme - 1)}})),
            200);
  EXPECT_EQ(StatutEssai(
                *Servir("/E_1_C_0/espace/script/a.js", {{"If-Modified-Since", "n'importe quoi"}})),
            200);
}

TEST_F(FichierHttpPublieTest, SansLectureDesRessourcesRienNEstGardeNiNonModifie) {
  // The date sent below equals the program's, so the 200 comes from this switch and not from an
  // outdated copy.
  OptionsCommunProduitsFichiersInternet().ActiverLectureRessource = false;
  // The declaration keeps the tables it was built with (no "debug" option): only the headers
  // change.
  TRef<TEchangeConnexionHttp> echange =
      Servir("/E_1_C_0/espace/script/a.js", {{"If-Modified-Since", DateRFC(KDateProgramme)}});
  EXPECT_EQ(StatutEssai(*echange), 200);
  EXPECT_EQ(echange->GetPragma(), "no-cache");
  EXPECT_EQ(echange->GetCacheControl(), "no-cache");
  EXPECT_EQ(echange->GetEnteteReponse(C_EnteteReponseExpires), "");
}

// Texts of one space only, counting its builds.
class TTraductionsEssai : public TGestionnaireTraductionHttp {
 public:
  TTraductionsEssai() : TGestionnaireTraductionHttp(nullptr) {}
  int Constructions = 0;
  // Read at each build of the page, so a new value shows once the cache has been emptied.
  std::string Texte = "Bonjour";

 protected:
  // Space 1 alone has texts, which is why the request for space 2 at the end of the test gets a
  // 404.
  bool EstUnEspaceTraduit(uint32_t AGenreEspace) override { return AGenreEspace == 1; }
  void RemplirPage(uint32_t) override {
    ++Constructions;
    AjouterTraduction("a.b", Texte);
  }
};

TEST(FichierTraductionTest, SeulLaVersionCouranteEstServie) {
  TReglagesFichiersInternetEssai reglages;
  TTraductionsEssai traductions;
  TTraitementRequeteFichierTraduction traitement(&traductions, 46000.5);
  // Calls ComposerReponse directly, without Verifier, so the 404s below come from the composing
  // step itself.
  auto servir = [&](const std::string& AUrl) {
    TRequeteEssai requete;
    requete.Cible = AUrl;
    TRef<TEchangeConnexionHttp> echange = EchangeEssai(requete);
    traitement.ComposerReponse(*echange);
    return echange;
  };
  // The checksum must be asked for before the text changes, since the test later needs the
  // outdated URL.
  std::string version = traductions.GetCRC32(1);
  TRef<TEchangeConnexionHttp> echange = servir("/E_1_C_" + version + "/traductions.js");
  EXPECT_EQ(StatutEssai(*echange), 200);
  EXPECT_EQ(echange->GetTexteReponse(), "GTraductions.add(\"a.b\", \"Bonjour\");\r\n");
  EXPECT_NE(echange->GetEnteteReponse(C_EnteteReponseExpires), "");
  EXPECT_EQ(echange->GetVary(), "Accept-Encoding");

  traductions.Texte = "Au revoir";
  // Emptying the cache makes the next checksum follow the new text: the old URL is refused and the
  // one with the new checksum is served.
  traductions.ViderCache();
  EXPECT_EQ(StatutEssai(*servir("/E_1_C_" + version + "/traductions.js")), 404);
  EXPECT_EQ(StatutEssai(*servir("/E_1_C_" + traductions.GetCRC32(1) + "/traductions.js")), 200);
  EXPECT_EQ(StatutEssai(*servir("/E_2_C_0/traductions.js")), 404);
}

}  // namespace
}  // namespace calvane
