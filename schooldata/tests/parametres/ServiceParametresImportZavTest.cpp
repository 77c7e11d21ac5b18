#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/parametres/ParametresTachesAuto.h"
#include "schooldata/parametres/ServiceParametresImportZav.h"
#include "schooldata/tests/parametres/ParametresBlocsEssai.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

using ServiceParametresImportZav = essai::BlocsEssai;

struct TypeCasImportZav {
  const char* Nom;
  std::function<void(IServiceParametresImportZav&)> Appel;
  std::function<bool(const TypeParametresLectureAutoZav&)> Verifie;
};

// Each operation changes its part of the record and leaves the rest as it was.
TEST_F(ServiceParametresImportZav, EachOperationChangesOnlyItsPartOfTheRecord) {
  auto& taches = Bloc<TParametresTachesAuto>();
  TypeParametresLectureAutoZav depart;
  depart.RepertoireDeLecture = "/zav";
  depart.MessagesDAlerte = {MessageIA_PasDeDBF};
  depart.DateGenerationZav[3] = 45000;
  taches.SetParametresLectureAutoZav(depart);
  const auto service = Creer<TServiceParametresImportZav>(taches);
  using S = IServiceParametresImportZav;
  using R = const TypeParametresLectureAutoZav&;
  const TypeCasImportZav cas[] = {
      {"Frequence", [](S& AS) { AS.ModifierFrequenceDActivation(FA_NHeure); },
       [](R AR) { return AR.FrequenceDActivation == FA_NHeure; }},
      {"Heure", [](S& AS) { AS.ModifierHeureImport(0.5); },
       [](R AR) { return AR.HeureImport == 0.5; }},
      {"Intervalle", [](S& AS) { AS.ModifierIntervalleDImport(90); },
       [](R AR) { return AR.IntervalleDImport == 90u; }},
      {"Repertoire", [](S& AS) { AS.ModifierRepertoireDeLecture("/autre"); },
       [](R AR) { return AR.RepertoireDeLecture == "/autre"; }},
      {"DerniereDate", [](S& AS) { AS.ModifierDateGenerationZav(46000, 8); },
       [](R AR) { return AR.DateGenerationZav[8] == 46000 && AR.DateGenerationZav[3] == 45000; }},
      {"Prochain", [](S& AS) { AS.ModifierDateTimeProchainImportAutoZav(46001.25); },
       [](R AR) { return AR.DateTimeProchainImportAutoZav == 46001.25; }},
      {"UnMessage", [](S& AS) { AS.AjouterMessageDAlerteImportAutoZav(MessageIA_NbrProf); },
       [](R AR) {
         return AR.MessagesDAlerte ==
                (TypeEnsembleMessagesDAlerte{MessageIA_PasDeDBF, MessageIA_NbrProf});
       }},
      {"Union",
       [](S& AS) {
         AS.AjouterMessagesDAlerteImportAutoZav({MessageIA_PbDevoir, MessageIA_PasDeDBF});
       },
       [](R AR) {
         return AR.MessagesDAlerte ==
                (TypeEnsembleMessagesDAlerte{MessageIA_PasDeDBF, MessageIA_PbDevoir});
       }},
      {"Vider", [](S& AS) { AS.ViderMessagesDAlerteImportAutoZav(); },
       [](R AR) { return AR.MessagesDAlerte == TypeEnsembleMessagesDAlerte{}; }},
      {"Produit", [](S& AS) { AS.ModifierImportAutomatiqueDe(TI_OV); },
       [](R AR) { return AR.ImportAutomatiqueDe == TI_OV; }},
      {"GAEV", [](S& AS) { AS.ModifierIgnorerGAEV(true); }, [](R AR) { return AR.IgnorerGAEV; }},
      {"Forcer", [](S& AS) { AS.ModifierForcerAffectationRessources(true); },
       [](R AR) { return AR.ForcerAffectationRessources; }},
      {"Pause", [](S& AS) { AS.ModifierMisEnPause(true); }, [](R AR) { return AR.MisEnPause; }},
  };
  for (const TypeCasImportZav& c : cas) {
    SCOPED_TRACE(c.Nom);
    taches.SetParametresLectureAutoZav(depart);
    c.Appel(*service);
    const TypeParametresLectureAutoZav& lu = taches.GetParametresLectureAutoZav();
    EXPECT_TRUE(c.Verifie(lu));
    EXPECT_EQ(lu.DateGenerationZav[3], 45000);
    if (std::string(c.Nom) != "Repertoire") EXPECT_EQ(lu.RepertoireDeLecture, "/zav");
  }
}

// An index past the nine dates would write outside them: it is refused, the block unchanged.
TEST_F(ServiceParametresImportZav, AnIndexPastTheNineDatesIsRefused) {
  auto& taches = Bloc<TParametresTachesAuto>();
  const auto service = Creer<TServiceParametresImportZav>(taches);
  const TypeParametresLectureAutoZav avant = taches.GetParametresLectureAutoZav();
  for (uint32_t indice : {9u, 0xFFFFFFFFu})
    EXPECT_THROW(service->ModifierDateGenerationZav(46000, indice), EArgumentInvalide);
  EXPECT_EQ(taches.GetParametresLectureAutoZav().DateGenerationZav, avant.DateGenerationZav);
}

TEST(ServiceParametresImportZavTable, MethodsTakeTheirSlotsInListOrder) {
  const TTableServiceInvocable& table = IServiceParametresImportZav::Table();
  EXPECT_EQ(table.Guid, TGUID::Depuis("{C0953CBE-118A-446D-A6FF-6DCFC737D853}"));
  ASSERT_EQ(table.Methodes.size(), 16u);
  EXPECT_EQ(table.Methodes[3].Nom, "ModifierFrequenceDActivation");
  EXPECT_EQ(table.Methodes[7].Nom, "ModifierDateGenerationZav");
  EXPECT_EQ(table.Methodes[11].Nom, "ViderMessagesDAlerteImportAutoZav");
  EXPECT_EQ(table.Methodes[14].Nom, "ModifierForcerAffectationRessources");
  EXPECT_EQ(table.Methodes[15].Nom, "ModifierMisEnPause");
}

}  // namespace
}  // namespace calvane
