// Loading a school base of 1,500 and of 3,000 pupils (30 a class), with a
// row in every table that can hold one, as the server opens a base file: the
// fresh base with every table, then the file opened and read through the
// base's file object, beside the limit of reading the file's bytes alone. The
// counters give the image size, the loaded base's peak memory against the
// image, and the ratio. The load's own peak memory is also given beyond the
// program holding a first load, in a process of its own, against the image; its time
// is split into the making of the empty base with every table, the read of
// the file into it, and the freeing of the loaded base. In the same run, the
// skeleton of the same image (its blocks walked, not read) against the same
// limit. The heap bytes the load holds are counted too: the empty base, the
// loaded one (also against the image) and the peak, apart from what the allocator keeps.
// Apart, an empty base made and freed, alone and with its image, as each load does before its
// first row and after its last.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/ChargementBaseBanc.h"
#include "bench/MemoireAuDelaDuRepos.h"
#include "bench/MesureLimite.h"
#include "bench/PicMemoire.h"
#include "bench/TailleBanc.h"
#include "bench/TasEnUsage.h"
#include "foundation/basestockee/RuzBaseEcriture.h"
#include "storage/bases/CvlRuzBaseServeurHttp.h"
#include "storage/cadre/RuzDatabaseFormatter.h"
#include "storage/cadre/RuzFormattersMrv.h"
#include "storage/demarrage/DemarrageStockageScolaire.h"
#include "storage/tables/InstanciateursTablesMrv.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

using banc::Charger;
using banc::ImageDe;
using banc::kElevesParClasseBanc;
using banc::kVersionBanc;
using banc::TBaseChargee;

constexpr int32_t kClassesBanc = 100;

// The whole demo school's image of AClasses classes written to a file of this process's own (two
// runs at once, as CI's smoke run beside a measurement, would otherwise remove each other's
// image); its path.
std::filesystem::path EcrireFichierEcole(int32_t AClasses) {
  const std::filesystem::path chemin =
      std::filesystem::temp_directory_path() /
      ("bench_chargement_base_ecole." + std::to_string(getpid()) + ".base");
  banc::EcrireFichierEcole(AClasses, chemin);
  return chemin;
}

// The file's bytes in one read into ATampon, already of the file's size. A string grown as
// the file was read took several times as long, and a buffer made for each read pays for its
// fresh pages as well: either moved with what the allocator held more than the loads they
// were set against did.
void LireOctetsDans(const std::filesystem::path& AChemin, std::string& ATampon) {
  std::ifstream fichier(AChemin, std::ios::binary);
  fichier.read(ATampon.data(), static_cast<std::streamsize>(ATampon.size()));
  if (fichier.gcount() != static_cast<std::streamsize>(ATampon.size())) ATampon.clear();
  benchmark::DoNotOptimize(ATampon.data());
}

std::string TamponPour(const std::filesystem::path& AChemin) {
  return std::string(static_cast<size_t>(std::filesystem::file_size(AChemin)), '\0');
}

// The load's resident peak beyond the program at rest is measured in a process of its own (the
// same program, run again with the image's path in this variable) that loads the image a first
// time and keeps it, as a server keeps its base while the next one loads, then loads it again:
// the peak of the second load beyond the first one held. Measured after loads freed, it would
// miss the pages that the allocator keeps of them and gives the next load (mimalloc gives back
// none when asked); the first load holds what a program pays once (its code's pages, the
// collation's tables).
constexpr const char* kVariableImageSeule = "CALVANE_BANC_CHARGEMENT_SEUL";

// In the process of its own: the peak, printed as "pic N" (0 when a load failed), and the
// process ends.
[[noreturn]] void ChargerDeuxFoisEtSortir(const char* AChemin) {
  EnregistrerStockageScolaire();
  double pic = 0;
  try {
    const TBaseChargee premiere = Charger(AChemin);
    const banc::TMemoireAuDelaDuRepos memoire;
    const TBaseChargee seconde = Charger(AChemin);
    pic = memoire.Pic();
  } catch (const std::exception&) {
    pic = 0;
  }
  std::printf("pic %.0f\n", pic);
  std::fflush(stdout);
  std::_Exit(0);
}

// 0 when the process of its own could not tell.
double PicChargementSeul(const std::filesystem::path& AChemin, int32_t AClasses) {
  std::error_code erreur;
  const std::filesystem::path programme = std::filesystem::read_symlink("/proc/self/exe", erreur);
  if (erreur) return 0;
  const std::string commande = std::string(kVariableImageSeule) + "='" + AChemin.string() + "' '" +
                               programme.string() + "' '--benchmark_filter=^ChargerBaseEcole/" +
                               std::to_string(AClasses) + "/' 2>/dev/null";
  FILE* tube = popen(commande.c_str(), "r");
  if (!tube) return 0;
  double pic = 0;
  if (std::fscanf(tube, "pic %lf", &pic) != 1) pic = 0;
  pclose(tube);
  return pic;
}

// The argument: the number of classes.
void ChargerBaseEcole(benchmark::State& AEtat) {
  if (const char* seule = std::getenv(kVariableImageSeule)) ChargerDeuxFoisEtSortir(seule);
  EnregistrerStockageScolaire();
  const int32_t classes = static_cast<int32_t>(AEtat.range(0));
  const std::filesystem::path chemin = EcrireFichierEcole(classes);
  const double taille = static_cast<double>(std::filesystem::file_size(chemin));
  std::string echec;
  uint32_t eleves = 0;
  std::vector<double> creation, lecture, liberation;
  double tasBase = 0, tasVide = 0, picTas = 0;
  const auto charger = [&] {
    const int64_t tasAvant = banc::TasEnUsage();
    banc::RepartirPicTas();
    const double debut = banc::TempsProcesseur();
    std::unique_ptr<TBaseXiMrv> base = CreerBaseXi<TBaseXiMrv>();
    TRef<TCvlRuzBaseServeurHttp> image = ImageDe(*base);
    const double cree = banc::TempsProcesseur();
    const int64_t tasCree = banc::TasEnUsage();
    TRef<IErreur> erreur;
    try {
      image->Ouvrir(chemin.string(), erreur, {TypeModeOuvertureFichier::GOF_LectureSeule});
    } catch (const std::exception& e) {
      echec = e.what();
    }
    const double lu = banc::TempsProcesseur();
    if (banc::GCompterTas) {
      tasVide = static_cast<double>(tasCree - tasAvant);
      tasBase = static_cast<double>(banc::TasEnUsage() - tasAvant);
      picTas = static_cast<double>(banc::PicTas() - tasAvant);
    }
    eleves = TableDeBase<TXiEleve>(*base).NombreArticles();
    image.Reset();
    base.reset();
    if (banc::GCompterTas) return;
    creation.push_back(cree - debut);
    lecture.push_back(lu - cree);
    liberation.push_back(banc::TempsProcesseur() - lu);
  };
  std::string tampon = TamponPour(chemin);
  const auto lireSeulement = [&] { LireOctetsDans(chemin, tampon); };
  banc::MesurerContreLimite(AEtat, charger, lireSeulement);
  const double picChargement = PicChargementSeul(chemin, classes);
  banc::GCompterTas = true;
  charger();
  banc::GCompterTas = false;
  std::filesystem::remove(chemin);
  if (!echec.empty() || eleves != static_cast<uint32_t>(classes * kElevesParClasseBanc))
    AEtat.SkipWithError(
        ("la base n'a pas été chargée entière (" + std::to_string(eleves) + " élèves) " + echec)
            .c_str());
  AEtat.counters["Eleves"] = static_cast<double>(eleves);
  AEtat.counters["ImageMo"] = taille / 1e6;
  AEtat.counters["PicMemoireMo"] = banc::PicMemoire() / 1e6;
  AEtat.counters["PicSurImage"] = banc::PicMemoire() / taille;
  AEtat.counters["PicChargementMo"] = picChargement / 1e6;
  AEtat.counters["PicChargementSurImage"] = picChargement / taille;
  // The heap alone: the empty base, the loaded base, and the load's peak, beyond what was held
  // before; what the resident peak adds to it is the allocator's and the pages'.
  AEtat.counters["TasBaseVideMo"] = tasVide / 1e6;
  AEtat.counters["TasBaseChargeeMo"] = tasBase / 1e6;
  AEtat.counters["TasPicChargementSurImage"] = picTas / taille;
  // The loaded base alone, once the copy of the image that the read works from (made whole
  // before the read, let go piece by piece as the read goes past it) is gone.
  AEtat.counters["TasBaseChargeeSurImage"] = tasBase / taille;
  AEtat.counters["creation_ms"] = banc::Mediane(creation) * 1e3;
  AEtat.counters["lecture_ms"] = banc::Mediane(lecture) * 1e3;
  AEtat.counters["liberation_ms"] = banc::Mediane(liberation) * 1e3;
}

BENCHMARK(ChargerBaseEcole)
    ->Arg(50)
    ->Arg(kClassesBanc)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(banc::TailleBanc(5, 1));

// An empty base with every table made and freed, as each load begins and a reload ends, after
// a first one made what a program makes once (the shared field and index descriptions).
void CreerEtLibererBaseVide(benchmark::State& AEtat) {
  EnregistrerStockageScolaire();
  CreerBaseXi<TBaseXiMrv>().reset();
  for (auto _ : AEtat) {
    std::unique_ptr<TBaseXiMrv> base = CreerBaseXi<TBaseXiMrv>();
    benchmark::DoNotOptimize(base.get());
  }
}

BENCHMARK(CreerEtLibererBaseVide)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(banc::TailleBanc(200, 1));

// The same with the image a load reads through (its stored tables and pieces), made and freed
// with the base as every load makes them before its first row and frees them after, against
// reading the 3,000-pupil image's bytes: the whole load's goal is ten times that limit.
void CreerEtLibererBaseVideEtImage(benchmark::State& AEtat) {
  EnregistrerStockageScolaire();
  const std::filesystem::path chemin = EcrireFichierEcole(kClassesBanc);
  const auto creerEtLiberer = [] {
    TBaseChargee vide{CreerBaseXi<TBaseXiMrv>(), nullptr};
    vide.Image = ImageDe(*vide.Base);
    benchmark::DoNotOptimize(vide.Image.get());
    vide.Liberer();
  };
  creerEtLiberer();
  std::string tampon = TamponPour(chemin);
  const auto lireSeulement = [&] { LireOctetsDans(chemin, tampon); };
  banc::MesurerContreLimite(AEtat, creerEtLiberer, lireSeulement);
  std::filesystem::remove(chemin);
}

BENCHMARK(CreerEtLibererBaseVideEtImage)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(banc::TailleBanc(200, 1));

void ConstruireSqueletteEcole(benchmark::State& AEtat) {
  EnregistrerStockageScolaire();
  const std::filesystem::path chemin = EcrireFichierEcole(kClassesBanc);
  size_t elements = 0;
  const auto construire = [&] {
    std::string octets = TamponPour(chemin);
    LireOctetsDans(chemin, octets);
    TCustomMemoryStream flux(octets);
    TBinaryFormatter binaire(flux);
    TRef<TListeRuzFormatterClassMrv> liste = Creer<TListeRuzFormatterClassMrv>();
    const TClasseRuzFormatter* classe = liste->ClassePourFormateur(binaire, "");
    if (!classe) return;
    std::unique_ptr<TRuzFormatter> formateur = classe->Creer(binaire);
    auto* mono = dynamic_cast<IRuzFormatterMonoFichier*>(formateur.get());
    if (!mono) return;
    std::unique_ptr<TSqueletteRuzFichier> squelette = mono->ConstruireSquelette(nullptr);
    elements = squelette ? squelette->NombreElements() : 0;
  };
  std::string tampon = TamponPour(chemin);
  const auto lireSeulement = [&] { LireOctetsDans(chemin, tampon); };
  banc::MesurerContreLimite(AEtat, construire, lireSeulement);
  std::filesystem::remove(chemin);
  if (elements == 0) AEtat.SkipWithError("le squelette de la base n'a pas été construit");
}

BENCHMARK(ConstruireSqueletteEcole)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(banc::TailleBanc(5, 1));

}  // namespace
}  // namespace calvane
