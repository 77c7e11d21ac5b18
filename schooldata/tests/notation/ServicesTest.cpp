/*
 * Checks the services table of a school base: what a fresh service row holds, which rows Creer and
 * Modifier refuse, and how services are tied together and listed by parent, class, group and
 * teacher. The fixture fills a base for each test with the rows that services refer to, and its
 * Service helper writes one service and returns its row number. The tests on hierarchy and teacher
 * lists build the same five services, parents before children because a child takes its parent's
 * Ident, then query them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

// Teachers 1..3, one subject with one sub-subject, one class and one group,
// in a school base whose genres of service name the subjects and sub-subjects.
class Services : public ::testing::Test {
 protected:
  // The body runs once FBase and FServices are initialised, so the tables can be filled here.
  // These rows must exist before a service names them, since the services table refuses unknown
  // references. What is kept is the number returned by Creer, not the Ident: services refer to
  // these rows by number.
  Services() {
    for (int i = 1; i <= 3; ++i) {
      TypeProfesseur prof = Table<TXiProfesseur>().NouvelArticle();
      prof.Ident = 10 + static_cast<uint32_t>(i);
      prof.Nom = "P" + std::to_string(i);
      FProfs.push_back(Table<TXiProfesseur>().TCustomXi::Creer(&prof));
    }
    TypeMatiere matiere = Table<TXiMatiere>().NouvelArticle();
    matiere.Ident = 21;
    matiere.Libelle = "Maths";
    FMatiere = Table<TXiMatiere>().TCustomXi::Creer(&matiere);
    TypeSousMatiere sousMatiere;
    sousMatiere.Ident = 31;
    // The mother subject is given by row number, so the subject has to be created first.
    sousMatiere.NumeroMatiereMere = FMatiere;
    sousMatiere.Libelle = "Geometrie";
    FSousMatiere = Table<TXiSousMatiere>().TCustomXi::Creer(&sousMatiere);
    TypeClasse classe = Table<TXiClasse>().NouvelArticle();
    classe.Ident = 41;
    classe.Nom = "3A";
    FClasse = Table<TXiClasse>().TCustomXi::Creer(&classe);
    TypeGroupe groupe = Table<TXiGroupe>().NouvelArticle();
    groupe.Ident = 51;
    groupe.NomCALVANE = "G1";
    FGroupe = Table<TXiGroupe>().TCustomXi::Creer(&groupe);
  }

  // A service whose parent is APere, or itself when APere is 0.
  uint32_t Service(TypeGenreService AGenre, uint32_t AProf, uint32_t AClasse, uint32_t AGroupe,
                   uint32_t APere = 0, bool ACoEnseignement = false) {
    TypeService service = FServices.NouvelArticle();
    service.GenreService = AGenre;
    // The genre decides which table NumeroMatiere points into: the subjects for GS_Matiere, the
    // sub-subjects otherwise.
    service.NumeroMatiere = AGenre == GS_Matiere ? FMatiere : FSousMatiere;
    service.NumeroProfesseur = AProf;
    service.NumeroClasse = AClasse;
    service.NumeroGroupe = AGroupe;
    service.EstEnCoEnseignement = ACoEnseignement;
    // Callers pass the parent's row number, but the link is stored as an Ident, hence the
    // conversion.
    service.IdentServicePere = APere == 0 ? 0 : FServices.IdentDeNumero(APere);
    const uint32_t numero = FServices.Creer(service);
    // A top service is its own parent, and its Ident is read from the stored row. It is therefore
    // written with parent 0, read back, then modified to point at itself.
    if (APere == 0) {
      service = FServices.Donnees(numero);
      service.IdentServicePere = service.Ident;
      FServices.Modifier(numero, service);
    }
    return numero;
  }

  template <class X>
  X& Table() {
    return TableDeBase<X>(*FBase);
  }

  // Must stay declared before FServices: members are initialised in declaration order, and
  // FServices is bound through Table, which dereferences FBase.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TXiService& FServices = Table<TXiService>();
  Numeros FProfs;
  uint32_t FMatiere = 0;
  uint32_t FSousMatiere = 0;
  uint32_t FClasse = 0;
  uint32_t FGroupe = 0;
};

TEST_F(Services, NouveauServiceSelonLaConfiguration) {
  // The settings are changed before NouvelArticle is called because the new row takes four display
  // flags from them. Two are on and two off, so a row that ignored the configuration and gave all
  // four the same value would fail.
  auto& configuration = ParametresDeBase<TParametresConfiguration>(*FBase);
  configuration.SetParametresServiceParDefaut(gsdAvecSousServices, true);
  configuration.SetParametresServiceParDefaut(gsdMatiereProfSurMemeLigne, true);
  configuration.SetParametresServiceParDefaut(gsdAvecMoyenneMatiere, false);
  configuration.SetParametresServiceParDefaut(gsdAvecMoyennesSousServices, false);
  const TypeService service = FServices.NouvelArticle();
  EXPECT_EQ(service.GenreService, GS_Matiere);
  EXPECT_TRUE(service.AfficherProfResponsable);
  EXPECT_TRUE(service.Visible);
  EXPECT_TRUE(service.VisibleDansReleve);
  EXPECT_FALSE(service.EstPersonnalise);
  EXPECT_EQ(service.OrdreDansReleve, 0xFFFFFFFFu);
  EXPECT_TRUE(service.AfficherSousMatiere);
  EXPECT_TRUE(service.AfficherMatiereProfSurMemeLigne);
  EXPECT_FALSE(service.AvecMoyenneMatiere);
  EXPECT_FALSE(service.AfficherMoyenneSousMatiere);
}

TEST_F(Services, CleUniqueEtReferencesVerifiees) {
  const uint32_t service = Service(GS_Matiere, FProfs[0], FClasse, 0);
  EXPECT_EQ(FServices.ChercherService(GS_Matiere, FMatiere, FClasse, 0, FProfs[0]), service);
  // Another teacher with the same subject and class is enough to miss; 0 means no such service.
  EXPECT_EQ(FServices.ChercherService(GS_Matiere, FMatiere, FClasse, 0, FProfs[1]), 0u);
  TypeService doublon = FServices.Donnees(service);
  // With Ident cleared, the copy cannot clash by identifier. It still shares genre, subject,
  // class, group and teacher with the first row, the values ChercherService searches by.
  doublon.Ident = 0;
  EXPECT_ANY_THROW(FServices.Creer(doublon));
  TypeService sansProf = FServices.NouvelArticle();
  sansProf.NumeroMatiere = FMatiere;
  EXPECT_THROW(FServices.Creer(sansProf), EExceptionReferencementInvalide);
  // The sub-subject number 1 is no subject row once the genre says subject.
  TypeService mauvaiseMatiere = FServices.NouvelArticle();
  mauvaiseMatiere.NumeroProfesseur = FProfs[1];
  mauvaiseMatiere.NumeroMatiere = 7;
  EXPECT_THROW(FServices.Creer(mauvaiseMatiere), EExceptionReferencementInvalide);
  // The row refused just above passes once genre and number agree: GS_SousMatiere with the number
  // of an existing sub-subject. The teacher is unchanged, so the earlier refusal came from the
  // subject.
  mauvaiseMatiere.GenreService = GS_SousMatiere;
  mauvaiseMatiere.NumeroMatiere = FSousMatiere;
  EXPECT_NE(FServices.Creer(mauvaiseMatiere), 0u);
}

// A subject row handed to the services table through its untyped entry points
// is refused; the table keeps its rows.
TEST_F(Services, ARowOfAnotherTableThroughTheUntypedEntryIsRefused) {
  const uint32_t service = Service(GS_Matiere, FProfs[0], FClasse, 0);
  const uint32_t ident = FServices.Donnees(service).Ident;
  TypeMatiere matiere = Table<TXiMatiere>().NouvelArticle();
  matiere.Ident = 22;
  matiere.Libelle = "Physique";
  // The qualified call reaches the base class's entry, where the compiler does not check the row's
  // type, so the refusal has to come at run time. Modifier is tried too, as it would overwrite a
  // stored service.
  EXPECT_THROW(FServices.TCustomXi::Creer(&matiere), EExceptionTypeArticle);
  EXPECT_THROW(FServices.TCustomXi::Modifier(service, &matiere), EExceptionTypeArticle);
  EXPECT_EQ(FServices.NombreArticles(), 1u);
  EXPECT_EQ(FServices.Donnees(service).Ident, ident);
  EXPECT_EQ(FServices.Donnees(service).NumeroMatiere, FMatiere);
  // A real service goes through the same entry, which shows that the refusal depends on the type
  // of the row.
  TypeService propre = FServices.NouvelArticle();
  propre.Ident = 61;
  propre.NumeroMatiere = FMatiere;
  propre.NumeroProfesseur = FProfs[1];
  EXPECT_NE(FServices.TCustomXi::Creer(&propre), 0u);
}

TEST_F(Services, HierarchieEtCoEnseignement) {
  // A co-taught group service, its share in the class, and the co-teachers'
  // sub-subject services under each.
  const uint32_t deGroupe = Service(GS_Matiere, FProfs[0], 0, FGroupe, 0, true);
  const uint32_t coGroupe = Service(GS_SousMatiere, FProfs[1], 0, FGroupe, deGroupe);
  const uint32_t partClasse = Service(GS_Matiere, FProfs[0], FClasse, FGroupe, deGroupe, true);
  // The parent is coGroupe, not partClasse: the class share of a sub-subject service hangs from
  // the group's sub-subject service, as partClasse hangs from deGroupe.
  const uint32_t coClasse = Service(GS_SousMatiere, FProfs[1], FClasse, FGroupe, coGroupe);
  const uint32_t deClasse = Service(GS_Matiere, FProfs[2], FClasse, 0);

  EXPECT_FALSE(FServices.EstUnSousService(deGroupe));
  EXPECT_TRUE(FServices.EstUnSousService(partClasse));
  EXPECT_TRUE(FServices.EstUnServiceDeGroupe(deGroupe));
  EXPECT_TRUE(FServices.EstUnServiceDeClasse(deClasse));
  EXPECT_TRUE(FServices.EstUnServiceDeClasseEtDeGroupe(partClasse));
  EXPECT_EQ(FServices.ServiceDeGroupeCorrespondant(partClasse), deGroupe);
  EXPECT_EQ(FServices.ServiceDeGroupeCorrespondant(deGroupe), 0u);
  // The parents lead from coClasse to coGroupe, still a sub-subject service, then to deGroupe. The
  // answer is thus the group's subject service and not partClasse.
  EXPECT_EQ(FServices.GetServiceDeMatiere(coClasse), deGroupe);
  EXPECT_EQ(FServices.GetMatiere(coClasse), FMatiere);
  EXPECT_EQ(FServices.GetNumeroMatiere(coClasse), FSousMatiere);
  // coGroupe was written with its own flag false; the co-teaching flag is on its parent deGroupe.
  EXPECT_TRUE(FServices.EstEnCoEnseignement(coGroupe));
  EXPECT_FALSE(FServices.EstEnCoEnseignement(deClasse));

  // partClasse and coGroupe both have deGroupe as parent. The genre separates them: this list
  // keeps the subject service, the next one the sub-subject service.
  EXPECT_EQ(FServices.ListerSousServices(deGroupe), (Numeros{partClasse}));
  EXPECT_EQ(FServices.ListerServicesDeSousMatiere(deGroupe), (Numeros{coGroupe}));
  // coClasse is found although its parent Ident is that of coGroupe, so a search by direct parent
  // alone would miss it.
  EXPECT_EQ(FServices.ListerServicesDeSousMatiere(partClasse), (Numeros{coClasse}));
  // The flag says whether the holder is listed: P1 holds partClasse and P2 comes in through
  // coClasse, so false leaves P2 alone.
  EXPECT_EQ(FServices.ListerProfesseursEnCoEnseignement(partClasse, true),
            (Numeros{FProfs[0], FProfs[1]}));
  EXPECT_EQ(FServices.ListerProfesseursEnCoEnseignement(partClasse, false), (Numeros{FProfs[1]}));
  EXPECT_EQ(FServices.ListerProfesseursEnCoEnseignement(coClasse, false), (Numeros{FProfs[1]}));
  EXPECT_TRUE(FServices.EstProfesseurDuService(coGroupe, FProfs[0]));
  EXPECT_TRUE(FServices.EstProfesseurDuService(deGroupe, FProfs[1]));
  EXPECT_FALSE(FServices.EstProfesseurDuService(deGroupe, FProfs[2]));
  EXPECT_EQ(FServices.ListerProfesseursDuService(deClasse), (Numeros{FProfs[2]}));
  EXPECT_TRUE(FServices.ListerProfesseursDuService(0).empty());

  // The flag adds the services that have both a class and a group. The class goes from deClasse
  // alone to 3 with partClasse and coClasse; the group goes from deGroupe and coGroupe to 4 with
  // the same two.
  EXPECT_EQ(FServices.ListerServicesDeClasse(FClasse, false), (Numeros{deClasse}));
  EXPECT_EQ(FServices.ListerServicesDeClasse(FClasse, true).size(), 3u);
  EXPECT_EQ(FServices.ListerServicesDeGroupe(FGroupe, false).size(), 2u);
  EXPECT_EQ(FServices.ListerServicesDeGroupe(FGroupe, true).size(), 4u);
}

// A co-teacher's lists take in the co-taught services it works in; the
// holder's lists stay its own services.
TEST_F(Services, ListesDUnProfesseurAvecCoEnseignement) {
  const uint32_t deGroupe = Service(GS_Matiere, FProfs[0], 0, FGroupe, 0, true);
  const uint32_t coGroupe = Service(GS_SousMatiere, FProfs[1], 0, FGroupe, deGroupe);
  const uint32_t partClasse = Service(GS_Matiere, FProfs[0], FClasse, FGroupe, deGroupe, true);
  const uint32_t coClasse = Service(GS_SousMatiere, FProfs[1], FClasse, FGroupe, coGroupe);
  const uint32_t deClasse = Service(GS_Matiere, FProfs[2], FClasse, 0);

  // A group service is exchanged for its share in the class. Without a class it comes back
  // unchanged, and service 0 gives 0.
  EXPECT_EQ(FServices.ServiceDeMatiereDansClasse(deGroupe, FClasse), partClasse);
  EXPECT_EQ(FServices.ServiceDeMatiereDansClasse(deGroupe, 0), deGroupe);
  EXPECT_EQ(FServices.ServiceDeMatiereDansClasse(0, FClasse), 0u);
  EXPECT_EQ(FServices.ListerServicesDuProfesseurAvecCoEnseignement(FProfs[1]),
            (Numeros{deGroupe, coGroupe, partClasse, coClasse}));
  EXPECT_EQ(FServices.ListerServicesDuProfesseurAvecCoEnseignement(FProfs[0]),
            (Numeros{deGroupe, partClasse}));
  EXPECT_EQ(FServices.ListerServicesDuProfesseurAvecCoEnseignement(FProfs[2]), (Numeros{deClasse}));

  // P2's services in the class also have the group, so leaving those out empties his class list,
  // while P3 keeps the class through deClasse. No service has teacher 99, who gets empty lists and
  // no exception.
  const struct {
    uint32_t Prof;
    Numeros Classes;
    Numeros ClassesSansGroupe;
    Numeros Groupes;
  } cas[] = {{FProfs[1], {FClasse}, {}, {FGroupe}},
             {FProfs[2], {FClasse}, {FClasse}, {}},
             {99, {}, {}, {}}};
  for (const auto& un : cas) {
    EXPECT_EQ(FServices.ListerClassesDuProfesseur(un.Prof, false), un.Classes) << un.Prof;
    EXPECT_EQ(FServices.ListerClassesDuProfesseur(un.Prof, true), un.ClassesSansGroupe) << un.Prof;
    EXPECT_EQ(FServices.ListerGroupesDuProfesseur(un.Prof), un.Groupes) << un.Prof;
  }
  // P2's own rows name the sub-subject, yet the list gives the subject, and gives it once although
  // he works in four services.
  EXPECT_EQ(FServices.ListerMatieresDuProfesseur(FProfs[1], 0), (Numeros{FMatiere}));
  EXPECT_EQ(FServices.ListerMatieresDuProfesseur(FProfs[2], FClasse), (Numeros{FMatiere}));
  EXPECT_TRUE(FServices.ListerMatieresDuProfesseur(FProfs[2], FClasse + 1).empty());

  EXPECT_TRUE(TXiService::AClasseEtGroupe(FServices.Donnees(partClasse)));
  EXPECT_FALSE(TXiService::AClasseEtGroupe(FServices.Donnees(deClasse)));
  EXPECT_TRUE(TXiService::EstRecordServiceDeMatiere(FServices.Donnees(deClasse)));
  EXPECT_FALSE(TXiService::EstRecordServiceDeMatiere(FServices.Donnees(coClasse)));
}

}  // namespace
}  // namespace calvane
