// The web dialogue: a call with a 4 KB compressed payload through the session table, the
// server's decipher beside bare OpenSSL and zlib on the same bytes, and the memory that
// 10,000 open sessions take.
#include <benchmark/benchmark.h>

#include <atomic>
#include <boost/json.hpp>
#include <cstdlib>
#include <new>

#include "http/tests/EchangeEssai.h"
#include "sessions/cryptage/CryptageInternet.h"
#include "sessions/tests/SessionsEssai.h"

namespace {

// Bytes held by the allocator, counted by the replaced global operators.
std::atomic<int64_t> GOctetsAlloues{0};

}  // namespace

void* operator new(size_t ATaille) {
  void* bloc = std::malloc(ATaille + 16);
  if (!bloc) throw std::bad_alloc();
  *static_cast<size_t*>(bloc) = ATaille;
  GOctetsAlloues += static_cast<int64_t>(ATaille);
  return static_cast<char*>(bloc) + 16;
}
void operator delete(void* ABloc) noexcept {
  if (!ABloc) return;
  char* debut = static_cast<char*>(ABloc) - 16;
  GOctetsAlloues -= static_cast<int64_t>(*reinterpret_cast<size_t*>(debut));
  std::free(debut);
}
void operator delete(void* ABloc, size_t) noexcept {
  operator delete(ABloc);
}

namespace {

using namespace calvane;

// A 4 KB request as a space sends it: labels and numbers, so that it compresses as real
// data does.
std::string Donnees4Ko() {
  boost::json::object donnees;
  boost::json::array liste;
  for (int i = 0; liste.size() < 60; ++i) {
    boost::json::object ligne;
    ligne["N"] = "A1B2" + std::to_string(10000000 + i * 7919);
    ligne["L"] = "Élève n° " + std::to_string(i);
    ligne["P"] = i;
    liste.push_back(std::move(ligne));
  }
  donnees["liste"] = std::move(liste);
  return boost::json::serialize(donnees);
}

void BM_DechiffrementServeur4Ko(benchmark::State& AEtat) {
  std::string texte = Donnees4Ko();
  std::string chiffre = TClientEssai::Chiffrer(texte, "ABCDEFGHIJKLMNOP", "vecteur", true);
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(
        TCryptageInternet::FluxDecrypteString(chiffre, "ABCDEFGHIJKLMNOP", "vecteur", true));
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * texte.size()));
}
BENCHMARK(BM_DechiffrementServeur4Ko);

// The same steps with nothing but the libraries: AES, inflate, hexadecimal, MD5.
void BM_DechiffrementOpenSSLZlibNus4Ko(benchmark::State& AEtat) {
  std::string texte = Donnees4Ko();
  std::string chiffre = TClientEssai::Chiffrer(texte, "ABCDEFGHIJKLMNOP", "vecteur", true);
  for (auto _ : AEtat) {
    std::string clair = TClientEssai::Aes(TClientEssai::DepuisHexa(chiffre.substr(32)),
                                          "ABCDEFGHIJKLMNOP", "vecteur", false);
    std::string gonfle = TClientEssai::DepuisHexa(TClientEssai::Inflate(clair));
    benchmark::DoNotOptimize(TClientEssai::Md5(gonfle + "ABCDEFGHIJKLMNOP"));
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * texte.size()));
}
BENCHMARK(BM_DechiffrementOpenSSLZlibNus4Ko);

// The order number of each call, enciphered then deciphered under the session's key: short
// messages, where setting up the cipher weighs most.
void BM_NumeroOrdreChiffreDechiffre(benchmark::State& AEtat) {
  uint64_t numero = 1;
  for (auto _ : AEtat) {
    std::string chiffre = TCryptageInternet::FluxCrypteString(std::to_string(numero += 2),
                                                              "ABCDEFGHIJKLMNOP", "vecteur", false);
    benchmark::DoNotOptimize(
        TCryptageInternet::FluxDecrypteString(chiffre, "ABCDEFGHIJKLMNOP", "vecteur", false));
  }
}
BENCHMARK(BM_NumeroOrdreChiffreDechiffre);

// Whole calls: URL check, order check, decipher, registry, reply enciphered and compressed.
void BM_AppelsParSeconde4Ko(benchmark::State& AEtat) {
  TOptionsDialogueHttp options;
  TRef<TAnalyseRequeteXML> analyse =
      Creer<TAnalyseRequeteXML>(nullptr, options, &CleRsaEssai(), TEtapesSessions::Simples());
  analyse->SetGestionnaireRequetes(Creer<TGestionnaireEssai>());
  TRequeteEssai page;
  TClientEssai client;
  client.Session = analyse->CreerSession(*EchangeEssai(page), TypeGenreEspace::Espace_Commun);
  // The call's parameters go under "donnees", where "Echo" reads them and sends them back.
  boost::json::object donnees;
  donnees["donnees"] = boost::json::parse(Donnees4Ko()).as_object();
  auto appeler = [&](const std::string& ANom) {
    TParametresAppelFonction parametres;
    parametres.Nom = ANom;
    parametres.NumeroSession = client.Session;
    parametres.NumeroOrdre = TClientEssai::Chiffrer(std::to_string(client.Compteur), "", "");
    parametres.DonneesSec = TClientEssai::Chiffrer(boost::json::serialize(donnees), "", "", true);
    TRequeteEssai requete;
    requete.Verbe = "POST";
    requete.Cible = client.Chemin("");
    auto connexion = EchangeEssai(requete);
    if (!analyse->VerifierPost(*connexion)) AEtat.SkipWithError("URL refused");
    std::string reponse = analyse->AppelFonction(*connexion, parametres);
    if (parametres.CodeErreur != TypeHttpErreurRequete::HttpErreurRequete_Aucune)
      AEtat.SkipWithError("call refused");
    client.Compteur += 2;
    // The enciphered reply is made when read (by the listener in the server): read here, so
    // that its cost stays in the measure.
    if (reponse.empty()) reponse = connexion->GetTexteReponse();
    return reponse;
  };
  appeler("FonctionParametres");
  for (auto _ : AEtat) benchmark::DoNotOptimize(appeler("Echo"));
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations()));
}
BENCHMARK(BM_AppelsParSeconde4Ko)->Unit(benchmark::kMicrosecond);

void BM_MemoireDixMilleSessions(benchmark::State& AEtat) {
  TRequeteEssai page;
  auto connexion = EchangeEssai(page);
  TOptionsDialogueHttp options;
  options.ActiverPolling = true;
  options.ChiffrementNumeroRessource = true;
  for (auto _ : AEtat) {
    int64_t avant = GOctetsAlloues;
    TRef<TAnalyseRequeteXML> analyse =
        Creer<TAnalyseRequeteXML>(nullptr, options, nullptr, TEtapesSessions::Simples());
    for (size_t i = 0; i < TAnalyseRequeteXML::KNombreMaxSessions; ++i)
      analyse->CreerSession(*connexion, TypeGenreEspace::Espace_Eleve);
    AEtat.counters["octets_par_session"] =
        static_cast<double>(GOctetsAlloues - avant) / TAnalyseRequeteXML::KNombreMaxSessions;
    AEtat.counters["Mo_total"] = static_cast<double>(GOctetsAlloues - avant) / (1 << 20);
  }
}
BENCHMARK(BM_MemoireDixMilleSessions)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
