/*
 * Checks how a request finds its handler, by exact link, then filter, then default, and how a
 * handler decides whether a client's address may use it. The router takes ownership of the
 * handlers, so the tests keep raw pointers to compare with what a search returns. The access tests
 * call Verifier directly, without a router. The last test watches the journal of exceptions for an
 * address range that can't be read.
 */
#include <gtest/gtest.h>

#include "http/commun/CustomJournal.h"
#include "http/routeur/AiguilleurHttp.h"
#include "http/tests/EchangeEssai.h"

namespace calvane {
namespace {

class TTraitementEssai : public TTraitementRequeteHttp {
 public:
  void ComposerReponse(IConnexionHttp& AConnexion) override { AConnexion.SetTexteReponse("vu"); }
};

class TFiltrePrefixe : public TFiltreTraitementRequeteHttp {
 public:
  TFiltrePrefixe(TypeGenreRequeteHttp AGenre, std::string APrefixe)
      : TFiltreTraitementRequeteHttp(AGenre), FPrefixe(std::move(APrefixe)) {}
  // The comparison is exact, with no change of case or decoding, so the test can tell in which
  // form the router hands over the path.
  bool EstConcernePar(const std::string& AChemin) override { return AChemin.starts_with(FPrefixe); }

 private:
  std::string FPrefixe;
};

TTraitementRequeteHttp* Trouver(const TAiguilleurHttp& AAiguilleur, TypeGenreRequeteHttp AGenre,
                                const std::string& AChemin) {
  // Starts at null so that a search without result is seen as null.
  TTraitementRequeteHttp* traitement = nullptr;
  AAiguilleur.RechercherTraitement(AGenre, AChemin, traitement);
  return traitement;
}

TEST(AiguilleurHttpTest, LinksFiltersAndDefaultInThatOrder) {
  TRef<TAiguilleurHttp> aiguilleur = Creer<TAiguilleurHttp>();
  auto premier = std::make_unique<TTraitementEssai>();
  // Taken before the move, which leaves the unique_ptr empty. It stays valid as long as the router
  // keeps the handler.
  TTraitementRequeteHttp* lien = premier.get();
  aiguilleur->AjouterLien(TypeGenreRequeteHttp::GRH_Get, "Log.html", std::move(premier));
  // The same link as "Log.html" once the slash is added and the case ignored. The first handler
  // must stay in place, as the searches below show.
  aiguilleur->AjouterLien(TypeGenreRequeteHttp::GRH_Get, "/LOG.HTML",
                          std::make_unique<TTraitementEssai>());
  auto filtre = std::make_unique<TTraitementEssai>();
  TTraitementRequeteHttp* parFiltre = filtre.get();
  aiguilleur->AjouterFiltre(
      std::make_unique<TFiltrePrefixe>(TypeGenreRequeteHttp::GRH_Get, "/log%2E"),
      std::move(filtre));
  auto defaut = std::make_unique<TTraitementEssai>();
  TTraitementRequeteHttp* parDefaut = defaut.get();
  aiguilleur->SetTraitementParDefaut(TypeGenreRequeteHttp::GRH_Get, std::move(defaut));

  EXPECT_EQ(Trouver(*aiguilleur, TypeGenreRequeteHttp::GRH_Get, "/log.html"), lien);
  // A backslash is accepted as a slash.
  EXPECT_EQ(Trouver(*aiguilleur, TypeGenreRequeteHttp::GRH_Get, "\\LOG.html"), lien);
  // Decoded before the link lookup; the filters see the raw path.
  EXPECT_EQ(Trouver(*aiguilleur, TypeGenreRequeteHttp::GRH_Get, "/log%2Ehtml"), lien);
  // Decoded, this is "/log.xml", which has no link. The filter then matches because it still sees
  // "%2E" in the path.
  EXPECT_EQ(Trouver(*aiguilleur, TypeGenreRequeteHttp::GRH_Get, "/log%2Exml"), parFiltre);
  EXPECT_EQ(Trouver(*aiguilleur, TypeGenreRequeteHttp::GRH_Get, "/autre"), parDefaut);
  // Kinds are apart.
  EXPECT_EQ(Trouver(*aiguilleur, TypeGenreRequeteHttp::GRH_Post, "/log.html"), nullptr);
  // The address comes back in its normal form, with a leading slash and in lower case. A handler
  // reached through a filter has no address of its own, hence the empty text below.
  EXPECT_EQ(aiguilleur->GetUrlDuTraitement(lien), "/log.html");
  EXPECT_EQ(aiguilleur->GetUrlDuTraitement(parFiltre), "");
}

TEST(AiguilleurHttpTest, ManyLinksAreFoundByTheirSortedPlace) {
  TRef<TAiguilleurHttp> aiguilleur = Creer<TAiguilleurHttp>();
  std::vector<TTraitementRequeteHttp*> traitements;
  // Added out of order, with a shared prefix, a non-ASCII letter and a capital, so that a wrong
  // sort or search order would lose some of them.
  for (const char* url : {"/z", "/a", "/m/b", "/m/a", "/é", "/e", "/B"}) {
    auto traitement = std::make_unique<TTraitementEssai>();
    traitements.push_back(traitement.get());
    aiguilleur->AjouterLien(TypeGenreRequeteHttp::GRH_Post, url, std::move(traitement));
  }
  // Must stay in step with the list above, as results are compared by index. "/b" looks for the
  // link added as "/B".
  const char* urls[] = {"/z", "/a", "/m/b", "/m/a", "/é", "/e", "/b"};
  for (size_t i = 0; i < traitements.size(); ++i)
    EXPECT_EQ(Trouver(*aiguilleur, TypeGenreRequeteHttp::GRH_Post, urls[i]), traitements[i])
        << urls[i];
}

TEST(AiguilleurHttpTest, ChangingTheUrlOfAHandler) {
  TRef<TAiguilleurHttp> aiguilleur = Creer<TAiguilleurHttp>();
  auto a = std::make_unique<TTraitementEssai>();
  TTraitementRequeteHttp* traitement = a.get();
  aiguilleur->AjouterLien(TypeGenreRequeteHttp::GRH_Get, "/a", std::move(a));
  aiguilleur->AjouterLien(TypeGenreRequeteHttp::GRH_Get, "/b",
                          std::make_unique<TTraitementEssai>());
  // Refused because "/B" is the same address as "/b", already taken by the other handler.
  EXPECT_FALSE(aiguilleur->ChangerUrlDuTraitement(traitement, TypeGenreRequeteHttp::GRH_Get, "/B"));
  // Refused because this handler is linked for GET, not for POST.
  EXPECT_FALSE(
      aiguilleur->ChangerUrlDuTraitement(traitement, TypeGenreRequeteHttp::GRH_Post, "/c"));
  EXPECT_TRUE(aiguilleur->ChangerUrlDuTraitement(traitement, TypeGenreRequeteHttp::GRH_Get, "/Zz"));
  EXPECT_EQ(Trouver(*aiguilleur, TypeGenreRequeteHttp::GRH_Get, "/zz"), traitement);
  // The old address must stop answering once the change is accepted.
  EXPECT_EQ(Trouver(*aiguilleur, TypeGenreRequeteHttp::GRH_Get, "/a"), nullptr);
}

struct TCasAcces {
  const char* Nom;
  // Null and empty differ: without a list everyone is accepted, while an empty list refuses even
  // 127.0.0.1.
  const char* Autorisees;  // nullptr: no list
  const char* Proxys;      // nullptr: no trusted proxy
  const char* Client;
  bool ClientIPv4;
  const char* XForwardedFor;
  bool Autorise;
};

class VerifierAccesTest : public ::testing::TestWithParam<TCasAcces> {};

TEST_P(VerifierAccesTest, DecidesByTheAddressThatCannotBeForged) {
  const TCasAcces& cas = GetParam();
  TTraitementEssai traitement;
  if (cas.Autorisees) traitement.DefinirIpsAutorisees(cas.Autorisees);
  if (cas.Proxys) traitement.DefinirProxysDeConfiance(cas.Proxys);
  TRequeteEssai requete;
  requete.AdresseDistante = cas.Client;
  requete.DistanteIPv4 = cas.ClientIPv4;
  // Left out when null, so the request then carries no such header at all.
  if (cas.XForwardedFor) requete.Entetes = {{"X-Forwarded-For", cas.XForwardedFor}};
  TRef<TEchangeConnexionHttp> echange = EchangeEssai(requete);
  EXPECT_EQ(traitement.Verifier(*echange), cas.Autorise);
  // An accepted request keeps status 0, since the reply is yet to be composed; a refusal sets 403
  // at once.
  EXPECT_EQ(echange->GetStatut(), cas.Autorise ? 0 : 403);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, VerifierAccesTest,
    ::testing::Values(TCasAcces{"SansListe", nullptr, nullptr, "203.0.113.9", true, nullptr, true},
                      TCasAcces{"ListeVide", "", nullptr, "127.0.0.1", true, nullptr, false},
                      TCasAcces{"Local", "127.0.0.1", nullptr, "127.0.0.1", true, nullptr, true},
                      TCasAcces{"BoucleIPv6", "127.0.0.1", nullptr, "::1", false, nullptr, true},
                      TCasAcces{"AutreIPv6", "127.0.0.1", nullptr, "::2", false, nullptr, false},
                      TCasAcces{"Ailleurs", "127.0.0.1", nullptr, "192.0.2.1", true, nullptr,
                                false},
                      TCasAcces{"EnteteSansProxy", "192.0.2.10", nullptr, "203.0.113.1", true,
                                "192.0.2.10", false},
                      TCasAcces{"ProxyDeConfiance", "192.0.2.10", "10.0.0.1", "10.0.0.1", true,
                                "192.0.2.10", true},
                      TCasAcces{"ChaineDeProxysDeConfiance", "192.0.2.10", "10.0.0.1; 198.51.100.7",
                                "10.0.0.1", true, "192.0.2.10, 198.51.100.7", true},
                      TCasAcces{"DernierSautNonFiable", "192.0.2.10", "10.0.0.1", "10.0.0.1", true,
                                "192.0.2.10, 198.51.100.7", false},
                      TCasAcces{"PremiereEntreeForgee", "127.0.0.1", "10.0.0.1", "10.0.0.1", true,
                                "127.0.0.1, 203.0.113.5", false},
                      TCasAcces{"EntreeIllisible", "127.0.0.1", "10.0.0.1", "10.0.0.1", true,
                                "127.0.0.1, unknown", false},
                      TCasAcces{"ProxyNonFiable", "192.0.2.10", "10.0.0.1", "10.0.0.2", true,
                                "192.0.2.10", false}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

// The journal of exceptions, its lines kept in memory.
class TExceptionsEnMemoire : public TJournalHttpPeriodiqueSimple {
 public:
  TExceptionsEnMemoire()
      : TJournalHttpPeriodiqueSimple("Exceptions", false, 0, false, false, true, "") {}
  // Takes the place of the normal writing, so the test can compare the lines without reading a
  // file.
  void EcrireLigne(const std::string& ATexte) override { Lignes.push_back(ATexte); }
  std::vector<std::string> Lignes;
};

TEST(TraitementRequeteHttpTest, UnreadableRangeIsLeftOutJournalledAndLaterOnesHold) {
  TRef<TExceptionsEnMemoire> exceptions = Creer<TExceptionsEnMemoire>();
  // Switched on before the ranges are given, so that the journal is ready when the unreadable one
  // is met.
  exceptions->SetActif(true);
  TTraitementEssai traitement;
  traitement.DefinirIpsAutorisees("127.0.0.1; pas-une-adresse; 192.0.2.1");
  TRequeteEssai requete;
  requete.AdresseDistante = "192.0.2.1";
  // This address comes after the unreadable range, so accepting it shows that reading went on past
  // the error.
  EXPECT_TRUE(traitement.Verifier(*EchangeEssai(requete)));
  EXPECT_EQ(traitement.TailleMaxContenuReception, 10485760);
  EXPECT_EQ(exceptions->Lignes,
            (std::vector<std::string>{"Plage d'adresses IP ignorée : \"pas-une-adresse\""}));
}

}  // namespace
}  // namespace calvane
