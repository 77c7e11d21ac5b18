// Every pupil's first-term report card of a generated school of 3,000 pupils (100 classes of
// 30, six subjects, four assessments a subject) asked by the principal teacher of his class
// through the server's registry (controls, then the report-card page), beside computing the
// same averages and counts directly with the averages' procedures: each pupil's service
// average and counts of assessments, his class's average and his rank in each service, his
// general average and the class's. One run; the counters give the ratio.

#include <benchmark/benchmark.h>

#include <boost/json.hpp>
#include <memory>
#include <string>

#include "bench/EcoleMoyennesBanc.h"
#include "bench/MesureLimite.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/moyennes/IndexCalculMoyennes.h"
#include "schooldata/moyennes/IterateursBase.h"
#include "schooldata/moyennes/MoyenneEleveService.h"
#include "schooldata/moyennes/MoyennesGenerales.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

using banc::TClasseBanc;

// The school with its classes' term on the standard report card (the pupil's and the class's
// averages, the general line) and a teacher's session of the server's registry.
struct TBulletinsBanc : banc::TEcoleBanc {
  TBulletinsBanc() {
    TypeBulletin bulletin = Table<TXiBulletin>().Donnees(FBulletinStandard);
    bulletin.AfficherMoyenneEleve = true;
    bulletin.AfficherMoyenneClasse = true;
    bulletin.AfficherMoyenneGenerale = true;
    Table<TXiBulletin>().Modifier(FBulletinStandard, bulletin);
    for (const TClasseBanc& classe : Classes) {
      TypeRelationPeriodeNotationClasse relation =
          Table<TXiRelationPeriodeNotationClasse>().Donnees(
              ReglagesClasse(classe.Classe, T(0), N(1)));
      relation.NumeroBulletin = FBulletinStandard;
      Table<TXiRelationPeriodeNotationClasse>().Modifier(
          Table<TXiRelationPeriodeNotationClasse>().ChercherParClasseEtPeriode(classe.Classe, T(0)),
          relation);
      Table<TXiRelationClassePP>().Creer(TypeRelationClassePP{0, classe.Classe, FTitulaire});
    }
    Session = Registre.SessionWeb(Espace_Professeur, FTitulaire,
                                  {TypeGenreOngletInternet::Onglet_Bulletin});
  }
  THorlogeWebEssai Horloge;
  TRegistreWebEssai Registre{*FBase, Horloge, true};
  std::unique_ptr<TSessionUtilisateurXmlMrv> Session;
};

// Every report card through the registry; the reply sizes keep the work.
uint64_t BulletinsParLaPage(TBulletinsBanc& ABanc) {
  uint64_t taille = 0;
  for (const TClasseBanc& classe : ABanc.Classes)
    for (const uint32_t eleve : classe.Eleves) {
      boost::json::object donnees =
          TRegistreWebEssai::SigneeWeb(TypeGenreOngletInternet::Onglet_Bulletin);
      donnees["xml"] = "<PageBulletins><Eleve N=\"" + std::to_string(eleve) +
                       "\" G=\"4\"/><Classe N=\"" + std::to_string(classe.Classe) +
                       "\"/><Periode N=\"" + std::to_string(ABanc.T(0)) +
                       "\" G=\"2\"/></PageBulletins>";
      taille +=
          boost::json::serialize(
              ABanc.Registre.AppelWeb(*ABanc.Session, "PageBulletins", std::move(donnees)).Reponse)
              .size();
    }
  return taille;
}

// The same figures by the procedures, class by class as the pages compute them.
uint64_t FiguresParLesProcedures(TBulletinsBanc& ABanc) {
  TBaseXiMrv& base = *ABanc.FBase;
  auto& eleves = TableDeBase<TXiEleve>(base);
  auto& classes = TableDeBase<TXiClasse>(base);
  auto& services = TableDeBase<TXiService>(base);
  uint64_t somme = 0;
  for (const TClasseBanc& classe : ABanc.Classes) {
    const TGardeIndexCalculMoyennes index(base);
    classes.Courant().Acceder(classe.Classe);
    for (const uint32_t eleve : classe.Eleves) {
      eleves.Courant().Acceder(eleve);
      for (const uint32_t service : classe.Services) {
        services.Courant().Acceder(service);
        TypeNote hyper = 0, nette = 0, brute = 0;
        CalculerMoyennesServiceDuContexte(base, service, 0, classe.Classe, hyper, nette, brute, 0);
        somme += nette;
        somme += static_cast<uint64_t>(NombreDevoirsService(base, service, nullptr) +
                                       NombreDevoirsNotesEleve(base, service, nullptr) +
                                       NombreDevoirsNoteNumeriqueEleve(base, service, nullptr));
        int32_t rang = 0;
        CalculerMoyennesClasseService(base, service, eleve, true, nullptr, rang, hyper, nette,
                                      brute, 0);
        somme += nette + static_cast<uint64_t>(rang);
      }
      TypeNote hyper = 0, nette = 0, brute = 0;
      CalculerMoyennesGeneralesDeLEleve(base, eleve, classe.Classe, brute, hyper, nette, 0);
      somme += nette;
      int32_t rang = 0;
      CalculerMoyennesGeneralesClasseCourante(base, 0, eleve, brute, rang, hyper, nette, 0);
      somme += nette;
    }
  }
  return somme;
}

void BM_BulletinsContreProcedures(benchmark::State& AEtat) {
  TBulletinsBanc banc;
  AEtat.counters["eleves"] = static_cast<double>(banc::ClassesBanc() * banc::kElevesParClasse);
  banc::MesurerContreLimite(
      AEtat, [&] { benchmark::DoNotOptimize(BulletinsParLaPage(banc)); },
      [&] { benchmark::DoNotOptimize(FiguresParLesProcedures(banc)); });
}
BENCHMARK(BM_BulletinsContreProcedures)->UseManualTime()->Iterations(1);

}  // namespace
}  // namespace calvane
