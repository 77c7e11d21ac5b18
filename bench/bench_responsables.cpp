// The recomputation of the SMS recipients, of the mailing recipients and of the parents'
// space access over a generated school of 3,000 pupils, each with two legal responsibles
// (at a shared address for half of them) and one non-legal one for a tenth, beside one pass
// over plain copies of the rows computing the same sets.

#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "bench/MesureLimite.h"
#include "bench/TailleBanc.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/contacts/ImplServiceMrv_Coordonnees.h"
#include "services/responsables/ImplServiceMrv_RelationEleveResponsable.h"
#include "services/responsables/ImplServiceMrv_Responsable.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace {

using namespace calvane;

// Fills a test database with a generated school, lets the services recompute the flags for SMS,
// mailings and the parents' space, and times that against CalculerEnUnePasse, which works on
// vectors copied from the tables. Both sides run once before the timing and are compared on the
// parents' space and the SMS, so a disagreement ends the benchmark with an error instead of a
// ratio. Responsibles are indexed by row number, links by their position in the copy; the copies
// must therefore be taken after the school is complete.
constexpr uint32_t kElevesBanc = 3000;

struct TEcoleResponsablesBanc {
  TEcoleResponsablesBanc() {
    // A responsible's contact fields change through the contacts' service.
    Coordonnees = TServiceInvocable::CreerService<TServiceCoordonnees>(Liste, *Image.Ruz, Base());
    Responsables = TServiceInvocable::CreerService<TServiceResponsable>(Liste, *Image.Ruz, Base());
    Liens = TServiceInvocable::CreerService<TServiceRelationEleveResponsable>(Liste, *Image.Ruz,
                                                                              Base());
    // The base is given the address of Liste, which must stay valid until the destructor withdraws
    // it. Lier goes through the services, so this comes before the first pupil is made.
    TSetupBaseXi::SetServices(Base(), &Liste);
    for (uint32_t rang = 0; rang < kElevesBanc; ++rang) {
      const uint32_t eleve = Essai.NouvelEleve("E" + std::to_string(rang));
      const std::string adresse = std::to_string(rang) + " rue des Lilas";
      Lier(eleve, Responsable("P" + std::to_string(rang), adresse, "06" + std::to_string(rang)), 1);
      // An even rank shares the first address and an odd one does not: rank 4 gives "4 rue des
      // Lilas" twice, rank 5 gives "5 rue des Lilas" and "5 avenue Foch".
      const std::string seconde = rang % 2 == 0 ? adresse : std::to_string(rang) + " avenue Foch";
      // One second responsible in three has no mobile number. Rank 9 has its own address but no
      // number, so its link is main and yet earns no SMS.
      Lier(eleve, Responsable("M" + std::to_string(rang), seconde, rang % 3 ? "07" : ""), 2);
      // Rank 0 marks the non-legal link. It has a mobile number, so the check also covers a
      // responsible who can be reached but must not be selected.
      if (rang % 10 == 0) Lier(eleve, Responsable("T" + std::to_string(rang), "", "08"), 0);
    }
  }
  // The base lets go of the list before the list is emptied, so it never holds a pointer to
  // services that are gone.
  ~TEcoleResponsablesBanc() {
    TSetupBaseXi::SetServices(Base(), nullptr);
    Liste.Vider();
  }
  TBaseXiMrv& Base() { return *Essai.FBase; }
  uint32_t Responsable(const std::string& ANom, const std::string& AAdresse,
                       const std::string& APortable) {
    TypeCoordonnees coordonnees = Essai.Table<TXiCoordonnees>().NouvelArticle();
    coordonnees.Adresse1 = AAdresse;
    coordonnees.TelephonePortable.Numero = APortable;
    auto& responsables = Essai.Table<TXiResponsable>();
    TypeResponsable responsable = responsables.NouvelArticle();
    responsable.Ident = responsables.NouvelIdent();
    responsable.Nom = ANom;
    // The contact row is written first because the responsible keeps its number, the only path
    // from a responsible to the address and the mobile.
    responsable.NumeroCoordonnees = Essai.Table<TXiCoordonnees>().Creer(coordonnees);
    // Written without accounts: the recomputations never read them.
    return responsables.TCustomXi::Creer(&responsable);
  }
  // The link is made by the service, unlike the responsible's row, which is written straight to
  // the table. The benchmark later reads the rank back from ResponsableLegal.
  void Lier(uint32_t AEleve, uint32_t AResponsable, uint32_t ARang) {
    uint32_t lien = 0;
    Liens->Creer(AEleve, AResponsable, ARang, lien);
  }

  // Declared first, so destroyed last: the image and the services below are built on this base.
  essai::TBaseXiMrvEssai Essai;
  essai::TBaseEtImageDemo Image{*Essai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables Liste;
  TRef<TServiceCoordonnees> Coordonnees;
  TRef<TServiceResponsable> Responsables;
  TRef<TServiceRelationEleveResponsable> Liens;
};

// What one pass finds: the responsibles who get SMS and the links that are main.
struct TEnsemblesBanc {
  // Indexed by the responsible's row number, hence one element more than there are rows.
  std::vector<bool> Sms;
  // Indexed by position in the copied links, not by the link's row number.
  std::vector<bool> Principaux;
};

struct TLienBanc {
  uint32_t Eleve, Responsable, Rang;
};

// The rows copied once; the pass compares the lines as the service does, case aside.
TEnsemblesBanc CalculerEnUnePasse(const std::vector<TLienBanc>& ALiens,
                                  const std::vector<std::string>& AAdresses,
                                  const std::vector<bool>& APortables, size_t AResponsables) {
  // Maps each pupil to the responsible of rank 1. A first loop over all the links is needed
  // because a rank 2 link may come before its rank 1 link; emplace keeps the first one found if
  // there are several.
  std::unordered_map<uint32_t, uint32_t> premiers;
  premiers.reserve(ALiens.size());
  for (uint32_t i = 0; i < ALiens.size(); ++i)
    if (ALiens[i].Rang == 1) premiers.emplace(ALiens[i].Eleve, ALiens[i].Responsable);
  TEnsemblesBanc ensembles{std::vector<bool>(AResponsables + 1, false),
                           std::vector<bool>(ALiens.size(), false)};
  for (uint32_t i = 0; i < ALiens.size(); ++i) {
    const TLienBanc& lien = ALiens[i];
    bool principal = lien.Rang == 1;
    // A second legal responsible is main when the pupil has no first one, or when their address is
    // filled in and differs from the first one's. Rank 5 passes with "5 avenue Foch"; rank 4 fails
    // on the shared address, and an empty address would fail too. Rank 0 stays false from the line
    // above.
    if (lien.Rang == 2) {
      const auto premier = premiers.find(lien.Eleve);
      principal =
          premier == premiers.end() || (!AAdresses[lien.Responsable].empty() &&
                                        AAdresses[lien.Responsable] != AAdresses[premier->second]);
    }
    ensembles.Principaux[i] = principal;
    // Set to true and never back to false, so one main link is enough for a responsible linked to
    // several pupils.
    if (principal && APortables[lien.Responsable]) ensembles.Sms[lien.Responsable] = true;
  }
  return ensembles;
}

void BM_DestinatairesEtEspaceParentsContreUnePasse(benchmark::State& AEtat) {
  TEcoleResponsablesBanc ecole;
  auto& liens = ecole.Essai.Table<TXiRelationEleveResponsable>();
  auto& responsables = ecole.Essai.Table<TXiResponsable>();
  std::vector<TLienBanc> copie;
  std::vector<uint32_t> numerosLiens;
  // copie and numerosLiens grow together, so index i means the same link in both and in
  // Principaux.
  for (uint32_t lien : liens) {
    const TypeRelationEleveResponsable& ligne = liens.Donnees(lien);
    copie.push_back({ligne.NumeroEleve, ligne.NumeroResponsable, ligne.ResponsableLegal});
    numerosLiens.push_back(lien);
  }
  // Row numbers serve directly as indexes, which needs them to run from 1 to the row count.
  // Building the school deletes no responsible, so no gap pushes a number past the end.
  std::vector<std::string> adresses(responsables.NombreArticles() + 1);
  std::vector<bool> portables(responsables.NombreArticles() + 1, false);
  for (uint32_t responsable : responsables) {
    const TypeCoordonnees& coordonnees = ecole.Essai.Table<TXiCoordonnees>().Donnees(
        responsables.Donnees(responsable).NumeroCoordonnees);
    adresses[responsable] = coordonnees.Adresse1;
    portables[responsable] = !coordonnees.TelephonePortable.Numero.empty();
  }
  auto recalculer = [&] {
    ecole.Responsables->ReinitialiserDestinatairesSMS();
    ecole.Liens->ReinitialiserDestinatairesBulletinRencontresEtInfosEleve();
    ecole.Liens->ReinitialiserAccesEspaceParents();
  };
  // This untimed run writes the flags that are checked below.
  recalculer();
  const TEnsemblesBanc attendus =
      CalculerEnUnePasse(copie, adresses, portables, responsables.NombreArticles());
  for (size_t i = 0; i < numerosLiens.size(); ++i)
    if (liens.Donnees(numerosLiens[i]).AccesEspaceParents != attendus.Principaux[i]) {
      AEtat.SkipWithError("the pass and the services disagree on the parents' space");
      return;
    }
  // The SMS flag is kept on the contact row, not on the responsible, so it is reached through
  // NumeroCoordonnees.
  for (uint32_t responsable : responsables)
    if (ecole.Essai.Table<TXiCoordonnees>()
            .Donnees(responsables.Donnees(responsable).NumeroCoordonnees)
            .SMSAutorise != attendus.Sms[responsable]) {
      AEtat.SkipWithError("the pass and the services disagree on the SMS");
      return;
    }
  AEtat.counters["liens"] = static_cast<double>(numerosLiens.size());
  // The single pass reads only the copies, so its time contains no table access; that makes it the
  // reference for the services' work.
  banc::MesurerContreLimite(AEtat, recalculer, [&] {
    benchmark::DoNotOptimize(
        CalculerEnUnePasse(copie, adresses, portables, responsables.NombreArticles()));
  });
}
// The iteration count is set here instead of being chosen by the library, as one recomputation
// covers the whole school.
BENCHMARK(BM_DestinatairesEtEspaceParentsContreUnePasse)
    ->UseManualTime()
    ->Iterations(banc::TailleBanc(3, 1));

}  // namespace
