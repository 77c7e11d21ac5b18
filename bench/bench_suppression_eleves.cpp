// The deletion of every pupil of a server-made school base (each pupil in a class, with his two
// login accounts and his exam row), 4,000 pupils beside 1,000 in the same run: the counter
// "ratio" is the median time of the larger school over that of the smaller one, 4 when the
// deletion grows linearly.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "application/bases/InstanciateurBaseServeurHttp.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "bench/MesureLimite.h"
#include "bench/TailleBanc.h"
#include "foundation/basestockee/RuzBase.h"
#include "foundation/temps/CustomTime.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace {

using namespace calvane;

// These bounds set up the year's parameters and also date every pupil's class link, so each link
// spans the whole year.
const TDateTime kPremiere = EncoderDate(2025, 9, 1);
const TDateTime kDerniere = EncoderDate(2026, 7, 4);

// A school base as the server makes it, its services reaching each other through its own list,
// with APupils pupils spread over classes of 30.
class TEcoleBanc {
 public:
  // The base, its version, its year and its service list are set up before the first row is
  // written. Pupils then go in through the service, while classes and links are written straight
  // into their tables.
  explicit TEcoleBanc(uint32_t AEleves) {
    FInstanciateur.InstancierBase(1, FBase, FImage);
    FImage->InstancierPourVersion(TypeVersion{24, 0, 0, 0}, false);
    ParametresDeBase<TParametresAnnee>(*FBase).InitialiserDepuisDates(kPremiere, kDerniere, true);
    // Moving the unique_ptr does not move the object it points to, so the address kept in liste is
    // still the one to use once locale has been emptied.
    auto locale = std::make_unique<TProxiesServicesLocauxMrv>(
        nullptr, static_cast<IInterface*>(FImage.get()));
    TProxiesServicesLocauxMrv* liste = locale.get();
    FImage->SetServicesLocaux(std::move(locale));
    auto& regimes = TableDeBase<TXiRegimeSortie>(*FBase);
    regimes.RegimeSortieVide = regimes.Creer(TypeRegimeSortie{0, "", ""});
    auto& paliers = TableDeBase<TXiPalier>(*FBase);
    TypePalier palier = paliers.NouvelArticle();
    palier.Code = palier.Libelle = "P3";
    paliers.Creer(palier);
    Eleves = liste->GetProxyParInterface<IServiceEleve>();
    uint32_t classe = 0;
    for (uint32_t rang = 0; rang < AEleves; ++rang) {
      // Ranks 0, 30, 60 and so on open a class, whose number serves the next 29 pupils too. With
      // 1,000 pupils that makes 34 classes, C0 to C33, the last holding 10.
      if (rang % 30 == 0) classe = NouvelleClasse("C" + std::to_string(rang / 30));
      uint32_t eleve = 0;
      // The date repeats every 300 pupils: rank 300 gets the same one as rank 0. The service
      // writes the new pupil's number into eleve, which the link below needs.
      Eleves->Creer("E" + std::to_string(rang), "Paul", EncoderDate(2014, 3, 2) + rang % 300,
                    eleve);
      auto& liens = TableDeBase<TXiRelationRessourceEleve>(*FBase);
      TypeRelationRessourceEleve lien = liens.NouvelArticle();
      lien.GenreRessource = TypeGenreRessource::Classe;
      lien.NumeroRessource = classe;
      lien.NumeroEleve = eleve;
      lien.DateDebut = kPremiere;
      lien.DateFin = kDerniere;
      liens.Creer(lien);
    }
  }
  size_t NombreEleves() { return TableDeBase<TXiEleve>(*FBase).NombreArticles(); }

  TRef<IServiceEleve> Eleves;

 private:
  // The rows a class refers to are created first, since the class stores the numbers that their
  // creation returns. Each class gets its own constraints row but shares one establishment and one
  // standard template.
  uint32_t NouvelleClasse(const std::string& ANom) {
    auto& classes = TableDeBase<TXiClasse>(*FBase);
    TypeClasse classe = classes.NouvelArticle();
    classe.Nom = ANom;
    auto& contraintes = TableDeBase<TXiContraintesClasse>(*FBase);
    classe.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    auto& etablissements = TableDeBase<TXiEtablissementBase>(*FBase);
    // Zero means that no class has been made yet. Only the first call creates the header, the
    // record and the establishment row that points to it.
    if (FEtablissement == 0) {
      auto& entetes = TableDeBase<TXiEntete>(*FBase);
      TypeEnteteCP entete = entetes.NouvelArticle();
      entete.Libelle = "Principal";
      entete.OrigineCreation = OCE_Pre_Principal;
      entetes.SetEntetePrincipal(entetes.Creer(entete));
      auto& fiches = TableDeBase<TXiEtablissement>(*FBase);
      TypeEtablissementBase principal = etablissements.NouvelArticle();
      principal.NumeroEtablissement = fiches.Creer(fiches.NouvelArticle());
      principal.Rang = Et_Principal;
      FEtablissement = etablissements.Creer(principal);
    }
    classe.NumeroEtablissementBase = FEtablissement;
    auto& maquettes = TableDeBase<TXiMaquetteReleve>(*FBase);
    // The guard is the table's own field, so a standard template already recorded there is reused.
    if (maquettes.MaquetteStandard == 0) {
      TypeMaquetteReleve standard;
      standard.OrigineCreation = OCMR_Pre_Standard;
      standard.Libelle = "Standard";
      maquettes.MaquetteStandard = maquettes.Creer(standard);
    }
    classe.NumeroMaquetteReleve = maquettes.MaquetteStandard;
    return classes.Creer(classe);
  }

  // The base image keeps its instantiator: it goes last.
  TInstanciateurBaseServeurHttp FInstanciateur{TypeVersion{}, "ServeurHttpCalvane", nullptr};
  // Members are destroyed in reverse order: the image reference goes first, then this base, then
  // the instantiator.
  std::unique_ptr<TBaseXi> FBase;
  TRef<TRuzBase> FImage;
  uint32_t FEtablissement = 0;
};

// The time of deleting all pupils of a school of AEleves, its building left out.
double TempsSuppression(benchmark::State& AEtat, uint32_t AEleves) {
  // Deleting empties the school, so each measurement builds a new one.
  TEcoleBanc ecole(AEleves);
  auto supprimer = [&] { ecole.Eleves->SupprimerTous(false, false, OOT_AnnulerSiErreur); };
  const double temps = banc::Chronometrer(supprimer);
  // A deletion that stopped early would look fast, so leftover pupils turn the run into an error.
  // The count is taken after the clock has stopped.
  if (ecole.NombreEleves() != 0) AEtat.SkipWithError("pupils left after the deletion");
  return temps;
}

// Both sizes are timed in every iteration, so a slow spell of the machine tends to affect both.
// Medians of 200 ms and 50 ms give a ratio of 4; quadratic growth would give about 16.
void BM_SupprimerTousQuatreMilleContreMille(benchmark::State& AEtat) {
  EnregistrerUnitesServeur();
  std::vector<double> grande, petite;
  for (auto _ : AEtat) {
    const double temps = TempsSuppression(AEtat, banc::TailleBanc(4000u, 200u));
    // Only the larger school's time is reported as the iteration's time; the smaller one's appears
    // in the counters alone.
    AEtat.SetIterationTime(temps);
    grande.push_back(temps);
    petite.push_back(TempsSuppression(AEtat, banc::TailleBanc(1000u, 50u)));
  }
  const double mille = banc::Mediane(petite);
  AEtat.counters["mille_ms"] = mille * 1e3;
  AEtat.counters["ratio"] = mille > 0 ? banc::Mediane(grande) / mille : 0;
}
// Manual time keeps the building of the schools out of the result. The fixed count stops the
// library from choosing its own number of iterations, each of which builds two schools.
BENCHMARK(BM_SupprimerTousQuatreMilleContreMille)
    ->UseManualTime()
    ->Iterations(banc::TailleBanc(3, 1));

}  // namespace
