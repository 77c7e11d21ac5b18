// The teachers' service over a base built in code: creation with a constraint row and accounts,
// the bounds of the timetable constraints, contact rows made on first use, and the slots that
// still refuse.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "foundation/basestockee/ResultatBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_RelationItemNiveau.h"
#include "schooldata/competences/TableMrv_RelationItemNiveauProfesseur.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/contacts/TableMrv_Pays.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/cours/TableMrv_InfosDemandeRemplacement.h"
#include "schooldata/gep/TableMrv_FonctionProf.h"
#include "schooldata/gep/TableMrv_Grade.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/modalites/TableMrv_ModaliteAffectation.h"
#include "schooldata/modalites/TableMrv_ModaliteService.h"
#include "schooldata/modalites/TableMrv_NatureSupport.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/previsionnel/TableMrv_ProfesseurPrevisionnel.h"
#include "schooldata/professeurs/ServiceRelationProfesseurEtablissementVS.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProfNiveau.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurDiscipline.h"
#include "schooldata/professeurs/TableMrv_Statut.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/annee/ImplServiceMrv_Historique.h"
#include "services/competences/ImplServiceMrv_Evaluation.h"
#include "services/contacts/ImplServiceMrv_Coordonnees.h"
#include "services/interfaces/professeurs/ServiceBasesProfesseurs.h"
#include "services/interfaces/professeurs/ServiceHorsEquipePedagogiqueRestreinte.h"
#include "services/interfaces/professeurs/ServiceProfesseurGEP.h"
#include "services/previsionnel/ImplServiceMrv_ProfesseurPrevisionnel.h"
#include "services/professeurs/ImplServiceMrv_FonctionProf.h"
#include "services/professeurs/ImplServiceMrv_Grade.h"
#include "services/professeurs/ImplServiceMrv_Professeur.h"
#include "services/professeurs/ImplServiceMrv_ProfesseurHistorique.h"
#include "services/professeurs/ImplServiceMrv_RelationItemNiveauProfesseur.h"
#include "services/relations/ImplServiceMrv_InfosDemandeRemplacement.h"
#include "services/relations/ImplServiceMrv_RelationProfNiveau.h"
#include "services/rencontres/ImplServiceMrv_Disponibilite.h"
#include "services/tests/competences/ArbreCompetencesEssai.h"
#include "services/tests/cours/CoursEssai.h"
#include "services/tests/fichiers/FichiersPhotosEssai.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/fichiers/ServiceFichierExterne.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "transport/services/SerialisateurNumeroArticle.h"

namespace calvane {
namespace {

// The external files of the base, kept in memory by number.
class TFichiersEssai : public TObjetInterfacable, public virtual IServiceFichierExterne {
  CALVANE_CLASSE(TFichiersEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceFichierExterne)

 public:
  // Keyed by file number in ascending order, which CreerFichier relies on to find the largest one.
  // It is public so that a test can check directly whether a file is still there.
  std::map<uint32_t, std::string> Fichiers;

  // The name and the kind are ignored, so a test that must check them needs another double, as the
  // photo replacement test does with TFichiersPhotosCreesEssai.
  void CreerFichier(const std::string&, uint32_t, const std::string& AOctets,
                    uint32_t& ANumeroCree) override {
    // The next number is one past the largest held: 1 on an empty map, 4 when 1 and 3 are held.
    // Numbers start at 1 because 0 in a teacher's NumeroFichierExternePhoto means no photo.
    // Deleting the file with the largest number makes that number available again.
    ANumeroCree = Fichiers.empty() ? 1 : Fichiers.rbegin()->first + 1;
    Fichiers[ANumeroCree] = AOctets;
  }
  // The record calls are there because the interface requires them. They keep nothing and leave
  // the output number as the caller set it.
  void CreerEnregistrement(const std::string&, uint32_t, int64_t, const std::string&,
                           uint32_t&) override {}
  void CreerEnregistrementFichier(const std::string&, uint32_t, const std::string&,
                                  uint32_t&) override {}
  void ModifierNomFichier(uint32_t, const std::string&, bool) override {}
  void ModifierFichier(uint32_t, const std::string&, bool) override {}
  bool ModifierEnregistrement(uint32_t, const std::string&) override { return false; }
  bool RenommerFichierPhysique(const std::string&, const std::string&, uint32_t) override {
    return false;
  }
  void GestionFichierPhysiqueAbsent(uint32_t) override {}
  // Erasing a number the map lacks does nothing, so a second deletion of the same file passes
  // silently.
  void SupprimerFichier(uint32_t ANumero, bool) override { Fichiers.erase(ANumero); }
  bool SupprimerFichierPhysique(uint32_t) override { return false; }
  void SupprimerArticle(uint32_t) override {}
  void SupprimerFichiersObsoletes() override {}
  void SupprimerRollBackInformations() override {}
  void RollBack() override {}
  // A number without a file raises, so a teacher row that names a missing file makes the reading
  // fail instead of giving an empty photo. A file of zero bytes is different: it gives a stream
  // with nothing in it.
  void GetStreamFichier(uint32_t ANumero, std::unique_ptr<TMemoryStream>& AStream) override {
    const auto fichier = Fichiers.find(ANumero);
    if (fichier == Fichiers.end()) throw Exception("Fichier absent");
    AStream = std::make_unique<TMemoryStream>();
    AStream->WriteBuffer(fichier->second);
  }
  void SynchroniserAvecFichierPhysique() override {}
};

// A proxy that only hands out its implementation.
class TProxyFichiersEssai : public TProxyServiceInvocable {
 public:
  TProxyFichiersEssai() : TProxyServiceInvocable(IServiceFichierExterne::IID, false, -1) {}
  int32_t NombreMethodes() override { return 1; }
  // The parameters come back as they went in and no method is run, so the double has to be reached
  // through the implementation set on the proxy.
  TOctets Executer(int32_t, const TRef<IContexteSerialisation>&, TOctets AParametres) override {
    return AParametres;
  }
};

// Builds for each test a base with one status, the two initial teachers, the teachers' service and
// a file store in memory. Tests act through FService, or FPhotos for reading photos, then read the
// tables directly. Where a state must be set up without the service's rules, they write the rows
// themselves. Services for contacts, availability, levels, needs or history are not registered
// here: a test that depends on one creates it first, before the teachers it concerns.
class ServiceProfesseurTest : public ::testing::Test {
 protected:
  ServiceProfesseurTest() {
    // The order below matters. The status and the initial teachers are in the tables before the
    // service is created, the file proxy has its implementation before it enters the list, and the
    // base receives the list before the interfaces are taken from it.
    TBaseXiMrv& base = *FEssai.FBase;
    auto& professeurs = Professeurs();
    // The status a new teacher takes, and the two initial teachers the table makes itself.
    FEssai.Table<TXiStatut>().Creer(TypeStatut{0, OCST_Pre_Definitif, "Titulaire", STP_Definitif});
    // The numbers are kept on the table object itself, and the refusal tests read them back from
    // there to name the two teachers.
    professeurs.ProfesseurVide = Initial(OCPr_Vide, "");
    professeurs.ProfesseurNonDesigne = Initial(OCPr_Pre_NonDesigne, "NON DESIGNE");
    FObjet = TServiceInvocable::CreerService<TServiceProfesseur>(FListe, *FImage.Ruz, base);
    // The clock reads FMaintenant at each call, so dates written by the service can be compared
    // exactly with that field. The lambda holds this, so it must not be called once the fixture is
    // gone.
    FObjet->SetMaintenant([this] { return FMaintenant; });
    const TRef<TProxyFichiersEssai> fichiers = Creer<TProxyFichiersEssai>();
    fichiers->SetImplementation(FFichiers);
    // Replaces whatever the list holds for this interface. A later SetProxy on the same identifier
    // replaces it again, and nullptr stands for a base that keeps no external files.
    FListe.SetProxy(IServiceFichierExterne::IID, fichiers);
    // The base receives the address of FListe, not a copy. FEssai is declared before FListe and so
    // is destroyed after it, which is why the destructor has to take this address back.
    TSetupBaseXi::SetServices(base, &FListe);
    FService = FListe.GetProxyParInterface<IServiceProfesseur>();
    FPhotos = FListe.GetProxyParInterface<IServicePhotoProfesseur>();
  }
  // The base lets go of the list before the list is emptied. Without the first step the base,
  // which outlives FListe, would keep a pointer to a destroyed object.
  ~ServiceProfesseurTest() override {
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }

  // Writes an initial teacher straight into the table. The constraint row is created first because
  // its number has to be in the teacher's row when that row is written, and the Ident is taken
  // explicitly from the table.
  uint32_t Initial(TypeOrigineCreationProfesseur AOrigine, const std::string& ANom) {
    TypeProfesseur professeur = Professeurs().NouvelArticle();
    professeur.Ident = Professeurs().NouvelIdent();
    professeur.OrigineCreation = AOrigine;
    professeur.Nom = ANom;
    professeur.NumeroContraintes = Contraintes().Creer(Contraintes().NouvelArticle());
    // The qualified call uses the creation of the base class and goes round the one TXiProfesseur
    // offers for ordinary teachers. It takes the record by address.
    return Professeurs().TCustomXi::Creer(&professeur);
  }
  TXiProfesseur& Professeurs() { return FEssai.Table<TXiProfesseur>(); }
  TXiContraintesProfesseur& Contraintes() { return FEssai.Table<TXiContraintesProfesseur>(); }
  TXiAuthentifiant& Comptes() { return FEssai.Table<TXiAuthentifiant>(); }
  TXiCoordonnees& Coordonnees() { return FEssai.Table<TXiCoordonnees>(); }
  // Gives a reference to the table's row. Tests that want to change a row, or to compare it with
  // its later state, take a copy first and write the copy back.
  const TypeProfesseur& Ligne(uint32_t AProfesseur) { return Professeurs().Donnees(AProfesseur); }
  // Goes through the teacher's NumeroContraintes, so the teacher must name a live constraint row.
  // Tests that set that number to 0 call this again only for a teacher who has a row.
  const TypeContraintesProfesseur& ContraintesDe(uint32_t AProfesseur) {
    return Contraintes().Donnees(Ligne(AProfesseur).NumeroContraintes);
  }
  // A teacher of a name no other has.
  uint32_t Nouveau(const std::string& ANom = "MARTIN") {
    uint32_t numero = 0;
    // The surname and first name together are the key of the table, so the counter in the first
    // name lets a test call this repeatedly with the same surname: MARTIN Anne1, then MARTIN
    // Anne2. The counter belongs to the fixture and starts again at each test, so the first
    // teacher made is Anne1.
    FService->Creer(ANom, "Anne" + std::to_string(++FCreations), numero);
    return numero;
  }
  void FixerContraintes(uint32_t AProfesseur,
                        const std::function<void(TypeContraintesProfesseur&)>& AChangement) {
    // Works on a copy and writes it through the table, not through the service. The bounds kept by
    // the setters are therefore not applied, and a test can start from a row the setters would not
    // produce, such as a morning limit above the daily one.
    TypeContraintesProfesseur contraintes = ContraintesDe(AProfesseur);
    AChangement(contraintes);
    Contraintes().Modifier(Ligne(AProfesseur).NumeroContraintes, contraintes);
  }
  // The class of the result that the call raises, empty when it raises none or no result.
  static std::string ResultatLeve(const std::function<void()>& AAppel) {
    try {
      AAppel();
    } catch (EResultat& e) {
      // An EResultat without a result gives the same empty string as a call that raises nothing.
      // Exceptions of other classes are not caught here and make the test fail on their own.
      const TRef<IResultat> resultat = e.GetResultat();
      if (!resultat) return {};
      // typeid applied to a reference to a polymorphic object names the class of the object
      // itself, not IResultat. The text of name() depends on the compiler, so tests compare it
      // with typeid of the expected class and not with a literal.
      const IResultat& leve = *resultat.get();
      return typeid(leve).name();
    }
    return {};
  }

  // Declared first because FImage is built from its base, and because members are destroyed in
  // reverse order: the tables must still be there while the services and the list go.
  essai::TBaseXiMrvEssai FEssai;
  // Its Ruz is handed to each service the tests create, together with the base.
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  // The service object itself, kept to set its clock and for one direct call. The tests otherwise
  // go through FService, the interface handed out by the list.
  TRef<TServiceProfesseur> FObjet;
  TRef<IServiceProfesseur> FService;
  TRef<IServicePhotoProfesseur> FPhotos;
  TRef<TFichiersEssai> FFichiers = Creer<TFichiersEssai>();
  int FCreations = 0;
  // A date counts in days, so adding 0.5 gives noon on 12 January 2026. A test can then move a
  // quarter of a day in either direction and stay on the same date.
  TDateTime FMaintenant = EncoderDate(2026, 1, 12) + 0.5;
};

// Creation fills the rows a teacher refers to: one constraint row and three distinct accounts. The
// other account fields stay at 0, which means no account, until a call makes one.
TEST_F(ServiceProfesseurTest, ANewTeacherGetsInitialConstraintsAndThreeAccountsButNoCAS) {
  const uint32_t martin = Nouveau();
  ASSERT_TRUE(Professeurs().ArticleExiste(martin));
  const TypeProfesseur& ligne = Ligne(martin);
  EXPECT_EQ(ligne.Nom, "MARTIN");
  EXPECT_EQ(ligne.Prenom, "Anne1");
  const TypeContraintesProfesseur& contraintes = ContraintesDe(martin);
  // Fresh constraints allow 8 mornings and 8 afternoons. The hours per day are 0, which means no
  // daily limit and not a limit of zero hours.
  EXPECT_EQ(contraintes.MaxMatinsTravailles, 8u);
  EXPECT_EQ(contraintes.MaxApresMidisTravailles, 8u);
  EXPECT_EQ(contraintes.MaxHeuresParJour, 0u);
  // Pairs the account number found in each field with the kind that account must have, so an
  // account stored in the wrong field fails on its kind.
  const std::pair<uint32_t, TypeGenreAuthentifiant> comptes[] = {
      {ligne.NumeroAuthentifiant, GAut_Morvex},
      {ligne.NumeroAuthentifiantENT, GAut_ENT},
      {ligne.NumeroAuthentifiantDalvarin, GAut_Dalvarin}};
  for (const auto& [compte, genre] : comptes) {
    // An assertion and not an expectation: the next lines read the row, which needs it to exist.
    ASSERT_TRUE(Comptes().ArticleExiste(compte)) << genre;
    EXPECT_EQ(Comptes().Donnees(compte).GenreAuthentifiant, genre);
    EXPECT_EQ(Comptes().Donnees(compte).GenreConnexion, GConnex_PersonnelProfs);
  }
  // Two fields naming the same row would pass the existence check above, but a change to one login
  // would then change the other.
  EXPECT_NE(ligne.NumeroAuthentifiant, ligne.NumeroAuthentifiantENT);
  EXPECT_EQ(ligne.NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(ligne.NumeroAuthentifiantIManuel, 0u);
  EXPECT_EQ(ligne.NumeroAuthentifiantImportENT, 0u);
}

// The copy and the model end up naming the same web account, while the constraints are handled the
// other way: the copy starts with a fresh row and the model's values are not carried over.
TEST_F(ServiceProfesseurTest, AModelKeepsItsLiveWebAccountAndNeverItsConstraintRow) {
  const uint32_t modele = Nouveau("MODELE");
  const uint32_t ancienneContrainte = Ligne(modele).NumeroContraintes;
  // Sets a value that differs from the initial 0. If the copy shared or duplicated the model's
  // constraints, its daily limit would read 4.
  FixerContraintes(
      modele, [](TypeContraintesProfesseur& AContraintes) { AContraintes.MaxHeuresParJour = 4; });
  TypeProfesseur copie = Ligne(modele);
  // The names must change before the call, since a teacher with the surname and first name of an
  // existing one is refused.
  copie.Nom = "COPIE";
  // The ENT account the model names is no live row: the copy gets a new one.
  const uint32_t entSupprime = 4242;
  copie.NumeroAuthentifiantENT = entSupprime;
  uint32_t numero = 0;
  FService->CreerSurModele(copie, numero);
  ASSERT_TRUE(Professeurs().ArticleExiste(numero));
  EXPECT_EQ(Ligne(numero).NumeroAuthentifiant, Ligne(modele).NumeroAuthentifiant);
  EXPECT_NE(Ligne(numero).NumeroAuthentifiantENT, entSupprime);
  EXPECT_TRUE(Comptes().ArticleExiste(Ligne(numero).NumeroAuthentifiantENT));
  // Three checks together rule out both sharing and copying: the row number differs, the new row
  // has the initial 0, and the model's row still has its 4.
  EXPECT_NE(Ligne(numero).NumeroContraintes, ancienneContrainte);
  EXPECT_EQ(ContraintesDe(numero).MaxHeuresParJour, 0u);
  EXPECT_EQ(Contraintes().Donnees(ancienneContrainte).MaxHeuresParJour, 4u);
}

// A failed creation leaves no constraint row, account or teacher behind.
TEST_F(ServiceProfesseurTest, ACreationNamingAMissingRowLeavesNothingBehind) {
  // The sizes of the three lists of row numbers are taken before the call and compared after it,
  // so a row left over in one of the tables is seen whatever its number.
  const size_t contraintesAvant = Contraintes().ListeNumeros().Items().size();
  const size_t comptesAvant = Comptes().ListeNumeros().Items().size();
  const size_t professeursAvant = Professeurs().ListeNumeros().Items().size();
  TypeProfesseur modele = Professeurs().NouvelArticle();
  modele.Nom = "FAUX";
  // No contact row has this number in the base, and that reference is what makes the creation
  // fail. The name is filled in and used by no other teacher, so it cannot be the cause.
  modele.NumeroCoordonnees = 4242;
  uint32_t numero = 0;
  EXPECT_THROW(FService->CreerSurModele(modele, numero), Exception);
  EXPECT_EQ(Contraintes().ListeNumeros().Items().size(), contraintesAvant);
  EXPECT_EQ(Comptes().ListeNumeros().Items().size(), comptesAvant);
  EXPECT_EQ(Professeurs().ListeNumeros().Items().size(), professeursAvant);
}

// A teacher's surname and first name are his table's key: a creation under the names another
// teacher holds is refused with the table's creation refusal, by either creation, and takes the
// constraint row and accounts made for it along.
TEST_F(ServiceProfesseurTest, ATeacherUnderNamesAlreadyHeldIsRefusedAndLeavesNothingBehind) {
  uint32_t premier = 0;
  FService->Creer("DURAND", "Paul", premier);
  ASSERT_TRUE(Professeurs().ArticleExiste(premier));
  // Both ways of creating are run through the same checks. Each fills its own record or arguments,
  // but with the names of the first teacher.
  const std::function<void(uint32_t&)> creations[] = {
      [&](uint32_t& ANumero) { FService->Creer("DURAND", "Paul", ANumero); },
      [&](uint32_t& ANumero) {
        TypeProfesseur modele = Professeurs().NouvelArticle();
        modele.Nom = "DURAND";
        modele.Prenom = "Paul";
        FService->CreerSurModele(modele, ANumero);
      }};
  for (const auto& creation : creations) {
    // The counts are taken again for each way of creating, so rows left by the first would not be
    // blamed on the second.
    const size_t contraintesAvant = Contraintes().ListeNumeros().Items().size();
    const size_t comptesAvant = Comptes().ListeNumeros().Items().size();
    const size_t professeursAvant = Professeurs().ListeNumeros().Items().size();
    uint32_t numero = 0;
    // The ADD_FAILURE line is reached when the creation returns normally. It then reports the
    // number given, and the empty string from ResultatLeve fails the comparison as well.
    EXPECT_EQ(ResultatLeve([&] {
                creation(numero);
                ADD_FAILURE() << "created as " << numero;
              }),
              typeid(TResultatBaseCreationImpossible).name());
    EXPECT_EQ(Contraintes().ListeNumeros().Items().size(), contraintesAvant);
    EXPECT_EQ(Comptes().ListeNumeros().Items().size(), comptesAvant);
    EXPECT_EQ(Professeurs().ListeNumeros().Items().size(), professeursAvant);
  }
  uint32_t autre = 0;
  // The same surname with another first name passes, which shows that the key is the pair and not
  // the surname alone.
  FService->Creer("DURAND", "Pierre", autre);
  EXPECT_TRUE(Professeurs().ArticleExiste(autre));
}

// One case of the table that drives the constraint setters: how the row stands, which call is
// made, and what the row must then contain.
struct TCasContrainte {
  const char* Nom;
  // The row before, the call, then MaxHeuresParJour, MaxHeuresMatin, MaxHeuresApresMidi and the
  // field the call names.
  std::function<void(TypeContraintesProfesseur&)> Avant;
  // Takes the interface and the teacher's number as arguments, because the teacher is created
  // afresh when the case runs.
  std::function<void(IServiceProfesseur&, uint32_t)> Appel;
  std::function<uint32_t(const TypeContraintesProfesseur&)> Champ;
  // The value Champ must read after the call. Where Champ is one of the three hour limits, it
  // repeats the matching field below.
  uint32_t Attendu;
  // Compared in every case, even when the setter concerns another field, so that a setter which
  // disturbs the hour limits is noticed.
  uint32_t JourAttendu, MatinAttendu, ApresMidiAttendu;
};

// The setters bring a value back within its bound instead of refusing it. A daily limit of 5 over
// a morning of 6 lowers the morning to 5 and leaves an afternoon of 0. A morning of 7 under a
// daily 6 is stored as 6, but as 7 when the daily limit is 0, since 0 sets no ceiling.
TEST_F(ServiceProfesseurTest, EachConstraintSetterKeepsItsBound) {
  const auto parJour = [](const TypeContraintesProfesseur& A) { return A.MaxHeuresParJour; };
  const auto matin = [](const TypeContraintesProfesseur& A) { return A.MaxHeuresMatin; };
  // The number of places in a day and of days in a week are read from the base's grid settings, so
  // the expected values follow the grid instead of repeating its figures.
  const uint32_t places = ParametresDeBase<TParametresGrille>(*FEssai.FBase).GetPlacesParJour();
  const uint32_t jours = ParametresDeBase<TParametresGrille>(*FEssai.FBase).GetJoursParSemaine();
  // The shortened afternoon is expected to stop at places - 1, so that a whole day cannot be
  // shortened. With more than one place that bound stays above zero, and the unsigned subtraction
  // cannot wrap.
  ASSERT_GT(places, 1u);
  // The last three cases leave the hour limits alone. Nine shortened mornings come down to the
  // days of the week, a whole day of shortened hours comes down to one place less, and removing
  // 0b11010 from 0b00101 changes nothing because the two sets share no day.
  const TCasContrainte cas[] = {
      {"daily 5 over (6, 0)",
       [](TypeContraintesProfesseur& A) { A.MaxHeuresMatin = 6, A.MaxHeuresApresMidi = 0; },
       [](IServiceProfesseur& S, uint32_t P) { S.ModifierMaxHeuresParJour(P, 5); }, parJour, 5, 5,
       5, 0},
      {"daily 0 caps nothing",
       [](TypeContraintesProfesseur& A) { A.MaxHeuresMatin = 6, A.MaxHeuresApresMidi = 3; },
       [](IServiceProfesseur& S, uint32_t P) { S.ModifierMaxHeuresParJour(P, 0); }, parJour, 0, 0,
       6, 3},
      {"morning 7 under a daily 6", [](TypeContraintesProfesseur& A) { A.MaxHeuresParJour = 6; },
       [](IServiceProfesseur& S, uint32_t P) { S.ModifierMaxHeuresMatin(P, 7); }, matin, 6, 6, 6,
       0},
      {"morning 7 without daily limit", [](TypeContraintesProfesseur&) {},
       [](IServiceProfesseur& S, uint32_t P) { S.ModifierMaxHeuresMatin(P, 7); }, matin, 7, 0, 7,
       0},
      {"afternoon 9 under a daily 4", [](TypeContraintesProfesseur& A) { A.MaxHeuresParJour = 4; },
       [](IServiceProfesseur& S, uint32_t P) { S.ModifierMaxHeuresApresMidi(P, 9); },
       [](const TypeContraintesProfesseur& A) { return A.MaxHeuresApresMidi; }, 4, 4, 0, 4},
      {"9 shortened mornings on the grid's week", [](TypeContraintesProfesseur&) {},
       [](IServiceProfesseur& S, uint32_t P) { S.ModifierJoursEcourtesMatin(P, 9); },
       [](const TypeContraintesProfesseur& A) { return A.JoursEcourtesAuPlusTotGarantis; }, jours,
       0, 0, 0},
      {"shortened afternoon hours of a whole day", [](TypeContraintesProfesseur&) {},
       [places](IServiceProfesseur& S, uint32_t P) {
         S.ModifierHeuresEcourteesApresMidi(P, places);
       },
       [](const TypeContraintesProfesseur& A) { return A.NombreHeuresEcourteesAuPlusTard; },
       places - 1, 0, 0, 0},
      {"removing half-board days not in the set",
       [](TypeContraintesProfesseur& A) { A.JoursConcernesDemiPension = 0b00101; },
       [](IServiceProfesseur& S, uint32_t P) {
         S.AjouterOuRetirerJoursDansJoursConcernesDemiPension(P, 0b11010, false);
       },
       [](const TypeContraintesProfesseur& A) { return uint32_t{A.JoursConcernesDemiPension}; },
       0b00101, 0, 0, 0},
  };
  ASSERT_GT(jours, 0u);
  // The case that asks for 9 shortened mornings shows a bound only if the week has fewer than 9
  // days.
  ASSERT_LT(jours, 9u);
  for (const TCasContrainte& c : cas) {
    SCOPED_TRACE(c.Nom);
    // A new teacher for each case keeps the constraints left by one case out of the next.
    const uint32_t professeur = Nouveau();
    // The three hour limits are set to 0 before the case applies its own values, so a case states
    // only the limits that matter to it.
    FixerContraintes(professeur, [&](TypeContraintesProfesseur& AContraintes) {
      AContraintes.MaxHeuresParJour = AContraintes.MaxHeuresMatin =
          AContraintes.MaxHeuresApresMidi = 0;
      c.Avant(AContraintes);
    });
    c.Appel(*FService, professeur);
    // The row is looked up after the call and then read for the four comparisons.
    const TypeContraintesProfesseur& apres = ContraintesDe(professeur);
    EXPECT_EQ(c.Champ(apres), c.Attendu);
    EXPECT_EQ(apres.MaxHeuresParJour, c.JourAttendu);
    EXPECT_EQ(apres.MaxHeuresMatin, c.MatinAttendu);
    EXPECT_EQ(apres.MaxHeuresApresMidi, c.ApresMidiAttendu);
  }
}

// Two different refusals are told apart: an initial teacher is refused as a default article, while
// an ordinary teacher without a constraint row is refused because the modification is impossible.
TEST_F(ServiceProfesseurTest, ConstraintSettersRefuseTheInitialTeachersAndAMissingRow) {
  auto& professeurs = Professeurs();
  const std::string defaut = typeid(TResultatBaseArticleParDefaut).name();
  const std::string impossible = typeid(TResultatBaseModificationImpossible).name();
  EXPECT_EQ(
      ResultatLeve([&] { FService->ModifierMaxHeuresParJour(professeurs.ProfesseurVide, 3); }),
      defaut);
  EXPECT_EQ(ResultatLeve(
                [&] { FService->ModifierMaxHeuresParJour(professeurs.ProfesseurNonDesigne, 3); }),
            defaut);
  // The half-board days refuse the empty teacher only.
  EXPECT_EQ(ResultatLeve([&] {
              FService->ModifierJoursConcernesDemiPension(professeurs.ProfesseurVide, 1);
            }),
            defaut);
  FService->ModifierJoursConcernesDemiPension(professeurs.ProfesseurNonDesigne, 0b11);
  // The call on the undesignated teacher went through and reached his own constraint row, which
  // the fixture gave him when it created him.
  EXPECT_EQ(ContraintesDe(professeurs.ProfesseurNonDesigne).JoursConcernesDemiPension, 0b11);
  const uint32_t sansContraintes = Nouveau();
  TypeProfesseur ligne = Ligne(sansContraintes);
  // The number is set to 0 through the table's base class, going round the service, to obtain a
  // teacher without constraints. The row he had stays in its table, named by nobody.
  ligne.NumeroContraintes = 0;
  professeurs.TCustomXi::Modifier(sansContraintes, &ligne);
  EXPECT_EQ(ResultatLeve([&] { FService->ModifierMaxMatinsTravailles(sansContraintes, 2); }),
            impossible);
  // A fresh row gives it back its constraints.
  FService->AffecterContraintesInitiales(sansContraintes);
  // The teacher named no row before this call, so reading 8 mornings proves both that a row was
  // made and that his number now leads to it.
  EXPECT_EQ(ContraintesDe(sansContraintes).MaxMatinsTravailles, 8u);
}

// The reset works as 13 successive steps over the array. A teacher who cannot be treated is
// reported by the first step and left out of the following ones, and the overall result is still
// not an error, whichever option is passed.
TEST_F(ServiceProfesseurTest, ReinitialisingConstraintsDropsATeacherWithoutRowAfterTheFirstStep) {
  const uint32_t premier = Nouveau("PREMIER");
  const uint32_t second = Nouveau("SECOND");
  const uint32_t sansContraintes = Nouveau("SANS");
  for (uint32_t professeur : {premier, second})
    FixerContraintes(professeur, [](TypeContraintesProfesseur& AContraintes) {
      // Each value differs from the one a reset must restore: 3 hours against 0, 1 morning against
      // 8, true against false, 2 free days against 0. A step that was skipped would leave its
      // value visible.
      AContraintes.MaxHeuresParJour = 3;
      AContraintes.MaxMatinsTravailles = 1;
      AContraintes.TravailEnDemiJournee = true;
      AContraintes.JoursLibresGarantis = 2;
    });
  TypeProfesseur ligne = Ligne(sansContraintes);
  ligne.NumeroContraintes = 0;
  Professeurs().TCustomXi::Modifier(sansContraintes, &ligne);
  for (const TypeOptionOperationTableau option :
       {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces}) {
    SCOPED_TRACE(static_cast<int>(option));
    // The teacher without a row stands in the middle, so the one after him shows that the work
    // goes on past the failure. The order is not the order of creation.
    const std::vector<uint32_t> tableau = {second, sansContraintes, premier};
    const TRef<IResultat> resultat = FService->ReInitialiserContraintesTableau(tableau, option);
    ASSERT_TRUE(resultat);
    // The failure is not visible at the top level: the result is no error and lists no failed
    // article. A caller who wants to know which teacher was left out has to look at the first of
    // the partial results.
    EXPECT_FALSE(resultat->EstErreur());
    EXPECT_TRUE(ArticlesEnErreurDeResultat(resultat).empty());
    ASSERT_EQ(resultat->GetResultats().size(), 13u);
    // Only the first step meets the teacher without row.
    EXPECT_EQ(ArticlesEnErreurDeResultat(resultat->GetResultats()[0]),
              std::vector<uint32_t>{sansContraintes});
    // The index starts at 1 because the first step was checked just above. The label printed on
    // failure is the number of the step.
    for (size_t etape = 1; etape < 13; ++etape)
      EXPECT_TRUE(ArticlesEnErreurDeResultat(resultat->GetResultats()[etape]).empty()) << etape;
    for (uint32_t professeur : {premier, second}) {
      const TypeContraintesProfesseur& contraintes = ContraintesDe(professeur);
      EXPECT_EQ(contraintes.MaxHeuresParJour, 0u);
      EXPECT_EQ(contraintes.MaxMatinsTravailles, 8u);
      EXPECT_FALSE(contraintes.TravailEnDemiJournee);
      EXPECT_EQ(contraintes.JoursLibresGarantis, 0u);
    }
  }
}

TEST_F(ServiceProfesseurTest, AMobileNumberWithoutContactRowMakesARowHoldingOnlyIt) {
  const uint32_t martin = Nouveau();
  // The starting point of the test: creation through the service makes no contact row, and 0 means
  // there is none.
  ASSERT_EQ(Ligne(martin).NumeroCoordonnees, 0u);
  FService->ModifierTelephonePortable(martin, "0612345678");
  const uint32_t contact = Ligne(martin).NumeroCoordonnees;
  ASSERT_TRUE(Coordonnees().ArticleExiste(contact));
  // An unsaved new row serves as the reference for empty fields, so the comparison holds whatever
  // value the table gives them at the start.
  TypeCoordonnees attendu = Coordonnees().NouvelArticle();
  const TypeCoordonnees& ligne = Coordonnees().Donnees(contact);
  EXPECT_EQ(ligne.TelephonePortable.Numero, "0612345678");
  EXPECT_EQ(ligne.Email, attendu.Email);
  EXPECT_EQ(ligne.Adresse1, attendu.Adresse1);
  EXPECT_EQ(ligne.TelephoneFixe, attendu.TelephoneFixe);
  // A second change goes to the same row.
  FService->ModifierAdresse1(martin, "3 rue des Écoles");
  // The first change created the row and the second found it through the teacher's number. A
  // second row would leave the address and the mobile number apart.
  EXPECT_EQ(Ligne(martin).NumeroCoordonnees, contact);
  EXPECT_EQ(Coordonnees().Donnees(contact).Adresse1, "3 rue des Écoles");
  EXPECT_EQ(Coordonnees().Donnees(contact).TelephonePortable.Numero, "0612345678");
}

// With the correction asked for, consent is given when an address replaces an empty one and
// withdrawn when the address is emptied. Replacing one address by another keeps the consent as it
// was, given or not. Without the correction the consent is not touched.
TEST_F(ServiceProfesseurTest, TheEmailConsentFollowsAnAddressThatAppearsOrGoes) {
  struct TCas {
    const char* Avant;
    bool ConsentementAvant;
    const char* Apres;
    // Passed as the last argument of ModifierEmail: whether the change of address may also change
    // the consent.
    bool Correction;
    bool ConsentementAttendu;
  };
  // The first and last cases make the same change of address from the same state. They differ only
  // in the correction flag, and the consent ends as true in one and false in the other.
  const TCas cas[] = {
      {"", false, "a@example.org", true, true},
      {"a@example.org", true, "", true, false},
      {"a@example.org", false, "b@example.org", true, false},
      {"a@example.org", true, "b@example.org", true, true},
      {"", false, "a@example.org", false, false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(std::string(c.Avant) + " -> " + c.Apres);
    const uint32_t professeur = Nouveau();
    // The starting address is set without correction and the consent is then written on its own.
    // In the other order, or with the correction on, the starting consent could come from the rule
    // under test.
    FService->ModifierEmail(professeur, c.Avant, false);
    FService->ModifierAccepteEmail(professeur, c.ConsentementAvant);
    FService->ModifierEmail(professeur, c.Apres, c.Correction);
    const TypeCoordonnees& ligne = Coordonnees().Donnees(Ligne(professeur).NumeroCoordonnees);
    EXPECT_EQ(ligne.Email, c.Apres);
    EXPECT_EQ(ligne.EmailAutorise, c.ConsentementAttendu);
  }
}

// A rendered service above the owed one is brought down to it without an error: 20 against an owed
// 18 is stored as 18. A smaller value such as 12 is stored as given.
TEST_F(ServiceProfesseurTest, TheRenderedServiceNeverExceedsTheOwedOne) {
  const uint32_t martin = Nouveau();
  TypeDuree quota;
  quota.FValeur = 18;
  TypeProfesseur ligne = Ligne(martin);
  ligne.QuotiteService = quota;
  // The owed service is written through the table and not through ModifierQuotiteService, so the
  // test does not depend on what that call does to disciplines.
  Professeurs().Modifier(martin, ligne);
  // The durations start as copies of the owed one, so they differ from it in FValeur alone.
  TypeDuree plus = quota;
  plus.FValeur = 20;
  FService->ModifierQuotiteServiceRendu(martin, plus);
  EXPECT_EQ(Ligne(martin).QuotiteServiceRendu.FValeur, 18);
  TypeDuree moins = quota;
  moins.FValeur = 12;
  FService->ModifierQuotiteServiceRendu(martin, moins);
  EXPECT_EQ(Ligne(martin).QuotiteServiceRendu.FValeur, 12);
}

// The failed attempts of the days, counted from the current moment back to the attempt's date;
// slot 10 counts them all.
TEST_F(ServiceProfesseurTest, FailedAttemptsAgeByTheDaysBetweenNowAndTheAttempt) {
  const uint32_t martin = Nouveau();
  using TCompteurs = std::vector<uint16_t>;
  // Copies the whole array at each call, so one comparison covers the ten daily slots and the
  // total together and the result does not change with the row.
  const auto compteurs = [&] {
    const auto& tableau = Ligne(martin).TentativeConnexionCompteAvecEchec;
    return TCompteurs(std::begin(tableau), std::end(tableau));
  };
  struct TCas {
    const char* Nom;
    double JoursAvant;
    TCompteurs Attendus;
  };
  // The cases build on one another for the same teacher, so their order counts. After two attempts
  // today, one dated three days back moves both to slot 3 and adds itself in slot 0: 1, 0, 0, 2,
  // total 3. Twelve days push everything beyond slot 9, which leaves 1 in slot 0, while the total
  // goes on to 4.
  const TCas cas[] = {
      {"first attempt today", 0, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
      {"second attempt today", 0.25, {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}},
      {"three days away", 3, {1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 3}},
      {"twelve days away", 12, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4}},
      // A date later than now is no older than today.
      {"a day ahead", -1, {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The age is measured from the fixed clock to this date. 0.25 gives six in the morning of the
    // same day, which counts as no full day, and -1 gives a moment after now.
    const TDateTime date = FMaintenant - c.JoursAvant;
    FService->ModifierDateDerniereTentativeConnexionCompteAvecEchec(martin, date);
    EXPECT_EQ(compteurs(), c.Attendus);
    // The date is stored exactly as it was passed, even when it is later than now.
    EXPECT_EQ(Ligne(martin).DateDerniereTentativeAuthentification, date);
  }
  // A new password resets the count of all attempts only.
  TypeAuthentifiant compte = Comptes().Donnees(Ligne(martin).NumeroAuthentifiant);
  FService->ModifierAuthentifiant(martin, compte, true);
  // Slot 0 keeps its 2 attempts and slot 10 falls from 5 to 0, so after a new password the total
  // is no longer the sum of the daily slots.
  EXPECT_EQ(compteurs(), (TCompteurs{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Comptes().Donnees(Ligne(martin).NumeroAuthentifiant).DateModifMDP, FMaintenant);
  // The last argument tells whether the password is new. With false the counters stay as they are:
  // the attempt that follows gives 3 for today and 1 in total, which continues from 2 and 0.
  FService->ModifierAuthentifiant(martin, compte, false);
  FService->ModifierDateDerniereTentativeConnexionCompteAvecEchec(martin, FMaintenant);
  EXPECT_EQ(compteurs(), (TCompteurs{3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
}

TEST_F(ServiceProfesseurTest, FailedAttemptCountsStopAtTheLargestWord) {
  const uint32_t martin = Nouveau();
  TypeProfesseur ligne = Ligne(martin);
  // 65535 is the largest value of a 16-bit unsigned counter. One more without a check would wrap
  // to 0 and make the teacher look as if there had been no failed attempt.
  ligne.TentativeConnexionCompteAvecEchec[0] = 65535;
  ligne.TentativeConnexionCompteAvecEchec[10] = 65535;
  Professeurs().Modifier(martin, ligne);
  // The attempt is dated now, so no slot moves. Slot 0 is incremented where it stands and has to
  // stay at its limit.
  FService->ModifierDateDerniereTentativeConnexionCompteAvecEchec(martin, FMaintenant);
  EXPECT_EQ(Ligne(martin).TentativeConnexionCompteAvecEchec[0], 65535);
  EXPECT_EQ(Ligne(martin).TentativeConnexionCompteAvecEchec[10], 65535);
}

// The CAS account exists only once a CAS login has been given. Setting an ENT login removes it
// entirely, both the number in the teacher's row and the account row, and a later CAS login starts
// again with a new account.
TEST_F(ServiceProfesseurTest, AnENTLoginDropsTheCASAccountWhichALaterCASLoginMakesAgain) {
  const uint32_t martin = Nouveau();
  TypeLoginChiffre cas;
  cas.Creer("martin.cas");
  FService->ModifierLoginCAS(martin, cas);
  // Kept to follow the account itself: it must be the same after a second CAS login, and gone
  // after the ENT login.
  const uint32_t premier = Ligne(martin).NumeroAuthentifiantCAS;
  ASSERT_TRUE(Comptes().ArticleExiste(premier));
  EXPECT_EQ(Comptes().Donnees(premier).GenreAuthentifiant, GAut_CAS);
  EXPECT_EQ(Comptes().Donnees(premier).Login.EnClair(), "martin.cas");
  // A second CAS login changes the same account.
  TypeLoginChiffre autre;
  autre.Creer("anne.cas");
  FService->ModifierLoginCAS(martin, autre);
  EXPECT_EQ(Ligne(martin).NumeroAuthentifiantCAS, premier);
  EXPECT_EQ(Comptes().Donnees(premier).Login.EnClair(), "anne.cas");

  TypeLoginChiffre ent;
  ent.Creer("martin.ent");
  // The number is read before the call to show that the ENT login changes the account made at
  // creation and does not replace it.
  const uint32_t compteENT = Ligne(martin).NumeroAuthentifiantENT;
  FService->ModifierLoginENT(martin, ent);
  EXPECT_EQ(Ligne(martin).NumeroAuthentifiantCAS, 0u);
  EXPECT_FALSE(Comptes().ArticleExiste(premier));
  EXPECT_EQ(Comptes().Donnees(compteENT).Login.EnClair(), "martin.ent");
  FService->ModifierLoginCAS(martin, cas);
  // Only the existence of the account is checked, not its number, since the test makes no
  // assumption about whether the deleted row's number is given again.
  EXPECT_TRUE(Comptes().ArticleExiste(Ligne(martin).NumeroAuthentifiantCAS));
}

// Every kind of initial account goes to the teacher's field of that kind; CAS leaves none.
TEST_F(ServiceProfesseurTest, AnInitialAccountOfEachKindIsNamedByTheTeacher) {
  const uint32_t martin = Nouveau();
  // Pointers to members let one loop read the right field for each kind. A new kind of account
  // needs a line here with the field that is to name it.
  const std::pair<TypeGenreAuthentifiant, uint32_t TypeProfesseur::*> genres[] = {
      {GAut_Morvex, &TypeProfesseur::NumeroAuthentifiant},
      {GAut_ENT, &TypeProfesseur::NumeroAuthentifiantENT},
      {GAut_Dalvarin, &TypeProfesseur::NumeroAuthentifiantDalvarin},
      {GAut_IManuel, &TypeProfesseur::NumeroAuthentifiantIManuel},
      {GAut_ImportENT, &TypeProfesseur::NumeroAuthentifiantImportENT},
  };
  for (const auto& [genre, champ] : genres) {
    SCOPED_TRACE(genre);
    // The first three kinds already have an account from the creation, while the last two start at
    // 0. In both situations the field must change, so an existing account is replaced by a new one
    // and not reused.
    const uint32_t avant = Ligne(martin).*champ;
    FService->AffecterAuthentifiantInitialDeGenre(martin, genre);
    const uint32_t apres = Ligne(martin).*champ;
    EXPECT_NE(apres, avant);
    ASSERT_TRUE(Comptes().ArticleExiste(apres));
    EXPECT_EQ(Comptes().Donnees(apres).GenreAuthentifiant, genre);
  }
  TypeLoginChiffre cas;
  cas.Creer("martin.cas");
  // Gives the teacher a CAS account first, so that the 0 expected at the end is the effect of the
  // call and not the initial state.
  FService->ModifierLoginCAS(martin, cas);
  FService->AffecterAuthentifiantInitialDeGenre(martin, GAut_CAS);
  EXPECT_EQ(Ligne(martin).NumeroAuthentifiantCAS, 0u);
}

// A password needs an account to go to. Where ModifierLoginCAS makes the account that is missing,
// ModifierMotDePasseDalvarin refuses and reports an impossible modification.
TEST_F(ServiceProfesseurTest, AnAccountThatMustExistRefusesWhenTheTeacherHasNone) {
  const uint32_t martin = Nouveau();
  TypeMotDePasseChiffre motDePasse;
  motDePasse.Creer("secret");
  // The grade-book password reaches its account, with its date.
  FService->ModifierMotDePasseDalvarin(martin, motDePasse, true);
  // The account is found through the teacher's own field, and its password is compared through
  // MemeValeurQue since the record does not hold it as plain text.
  const TypeAuthentifiant& dalvarin = Comptes().Donnees(Ligne(martin).NumeroAuthentifiantDalvarin);
  EXPECT_TRUE(dalvarin.MotDePasse.MemeValeurQue("secret"));
  // The flag comes from the last argument of the call, and the date from the service's clock,
  // which the fixture holds still.
  EXPECT_TRUE(dalvarin.MasquerMDP);
  EXPECT_EQ(dalvarin.DateModifMDP, FMaintenant);
  TypeProfesseur ligne = Ligne(martin);
  // The link is cut through the table's base class. The account itself still exists, so the
  // refusal comes from the teacher naming none.
  ligne.NumeroAuthentifiantDalvarin = 0;
  Professeurs().TCustomXi::Modifier(martin, &ligne);
  EXPECT_EQ(ResultatLeve([&] { FService->ModifierMotDePasseDalvarin(martin, motDePasse, false); }),
            typeid(TResultatBaseModificationImpossible).name());
}

// The date of the last connection is stored inside the settings string, in a field of fixed width
// at its start. What follows the nineteenth character belongs to other settings and must survive.
TEST_F(ServiceProfesseurTest, TheLastConnectionTakesTheFirstNineteenCharactersOfTheWebSettings) {
  const uint32_t martin = Nouveau();
  FService->ModifierParametresInternet(martin, "court");
  FService->ModifierDateDerniereConnexionInternet(martin, EncoderDate(2026, 1, 5) + 0.5);
  // The former settings, of 5 characters, are shorter than the field, so they are replaced
  // entirely by the 19 characters of the date and time.
  EXPECT_EQ(Ligne(martin).ParametresInternet, "05/01/2026 12:00:00");
  FService->ModifierParametresInternet(martin, "05/01/2026 12:00:00;suite");
  FService->ModifierDateDerniereConnexionInternet(martin, EncoderDate(2026, 2, 7));
  // Midnight is written as a date without a time, 10 characters, and 9 spaces complete it. Without
  // this padding the rest would move forward and the next connection would overwrite part of it.
  EXPECT_EQ(Ligne(martin).ParametresInternet, "07/02/2026         ;suite");
}

// The bundle is built from the teachers asked for, in the order of the request, leaving out those
// who have no photo or an empty one. The count at its head is that of the photos written, 2 here
// for 4 teachers asked.
TEST_F(ServiceProfesseurTest, APhotoBundleHoldsTheTeachersWithAPhotoInTheirOrder) {
  const uint32_t premier = Nouveau("PREMIER");
  const uint32_t sansPhoto = Nouveau("SANS");
  const uint32_t troisieme = Nouveau("TROISIEME");
  const uint32_t photoVide = Nouveau("VIDE");
  // Stores the bytes in the double and links the file by writing the row directly, so the reading
  // of photos is tested apart from AffecterPhoto.
  const auto photographier = [&](uint32_t AProfesseur, const std::string& AOctets) {
    uint32_t fichier = 0;
    FFichiers->CreerFichier("", 10, AOctets, fichier);
    TypeProfesseur ligne = Ligne(AProfesseur);
    ligne.NumeroFichierExternePhoto = fichier;
    Professeurs().TCustomXi::Modifier(AProfesseur, &ligne);
  };
  photographier(premier, "AB");
  photographier(troisieme, "XYZ");
  // The teacher names a file that exists but holds no byte. He is treated like a teacher without
  // photo and does not appear in the bundle.
  photographier(photoVide, "");
  const uint32_t identPremier = Ligne(premier).Ident;
  const uint32_t identTroisieme = Ligne(troisieme).Ident;
  // The numbers of the bundle take four bytes with the lowest first. The expected bytes spell out
  // the Ident in one byte followed by three zeros, which is right only below 256.
  ASSERT_LT(identPremier, 256u);
  ASSERT_LT(identTroisieme, 256u);
  std::vector<uint8_t> paquet;
  FPhotos->LirePhotos({premier, sansPhoto, photoVide, troisieme}, paquet);
  // The count, then each teacher's Ident, his photo's length and its bytes.
  const std::vector<uint8_t> attendu = {2, 0, 0,   0,   static_cast<uint8_t>(identPremier),
                                        0, 0, 0,   2,   0,
                                        0, 0, 'A', 'B', static_cast<uint8_t>(identTroisieme),
                                        0, 0, 0,   3,   0,
                                        0, 0, 'X', 'Y', 'Z'};
  EXPECT_EQ(paquet, attendu);
  // The same vector is passed again while it holds the previous bundle, which shows that its
  // content is replaced and not extended. An empty request still gives the four bytes of a count
  // of 0.
  FPhotos->LirePhotos({}, paquet);
  EXPECT_EQ(paquet, (std::vector<uint8_t>{0, 0, 0, 0}));
  std::vector<uint8_t> photo;
  FPhotos->LirePhoto(troisieme, photo);
  EXPECT_EQ(std::string(photo.begin(), photo.end()), "XYZ");
  // The vector still holds the bytes of the previous photo. It must come back empty, or a caller
  // would show one teacher's photo for another.
  FPhotos->LirePhoto(sansPhoto, photo);
  EXPECT_TRUE(photo.empty());
  // Deleting the photo unlinks it and deletes its file.
  const uint32_t fichier = Ligne(troisieme).NumeroFichierExternePhoto;
  // The file number is read just before the call, since the teacher's row no longer gives it
  // afterwards.
  FService->SupprimerPhoto(troisieme);
  EXPECT_EQ(Ligne(troisieme).NumeroFichierExternePhoto, 0u);
  EXPECT_FALSE(FFichiers->Fichiers.contains(fichier));
}

// A new photo takes the place of the old file under a name made of the teacher's Ident; a base
// that keeps no external files leaves him without photo.
TEST_F(ServiceProfesseurTest, ANewPhotoReplacesTheOldFileOrLeavesNoneWithoutFiles) {
  // This double also records what is created and deleted, with names and kinds, which the
  // fixture's own store ignores.
  const TRef<essai::TFichiersPhotosCreesEssai> fichiers = Creer<essai::TFichiersPhotosCreesEssai>();
  fichiers->Lignes = &FEssai.Table<TXiFichierExterne>();
  // Takes the place of the fixture's file store in the list, so the service now finds this one.
  essai::ListerFichiersPhotos(FListe, fichiers);
  // Creates a teacher and deletes him at once so that Idents and row numbers no longer go in step.
  // If they were equal, a file name made of the wrong one would pass unnoticed.
  Professeurs().TCustomXi::Supprimer(Nouveau("PARTI"));
  const uint32_t professeur = Nouveau("PHOTO");
  const uint32_t ident = Ligne(professeur).Ident;
  ASSERT_NE(ident, professeur) << "the name is made of the Ident, not of the row number";
  const uint32_t ancien = FEssai.Table<TXiFichierExterne>().Creer(
      TypeFichierExterne{0, 10, "ENSEIGNANTS\\ancien.jpg", 0, {}});
  // The old file is linked by writing the row directly, so that the call under test finds a photo
  // to replace.
  TypeProfesseur ligne = Ligne(professeur);
  ligne.NumeroFichierExternePhoto = ancien;
  Professeurs().TCustomXi::Modifier(professeur, &ligne);
  TFluxSerialisable nouvelle = essai::FluxPhoto("J2");
  FService->AffecterPhoto(professeur, &nouvelle);
  // The replaced file is deleted through the file service, otherwise it would stay in the base
  // with no teacher naming it.
  EXPECT_EQ(fichiers->Supprimes, std::vector<uint32_t>{ancien});
  ASSERT_EQ(fichiers->Crees.size(), 1u);
  EXPECT_EQ(fichiers->Crees[0].Nom, "ENSEIGNANTS\\" + std::to_string(ident) + ".jpg");
  EXPECT_EQ(fichiers->Crees[0].Genre, 10u);
  EXPECT_EQ(fichiers->Crees[0].Octets, "J2");
  EXPECT_EQ(Ligne(professeur).NumeroFichierExternePhoto, fichiers->Crees[0].Numero);
  // From here the list offers no file service. Assigning a photo does not raise: the teacher's
  // number goes to 0 and no second file is created.
  FListe.SetProxy(IServiceFichierExterne::IID, nullptr);
  TFluxSerialisable sansFichiers = essai::FluxPhoto("J3");
  FService->AffecterPhoto(professeur, &sansFichiers);
  EXPECT_EQ(Ligne(professeur).NumeroFichierExternePhoto, 0u);
  EXPECT_EQ(fichiers->Crees.size(), 1u);
}

// The new list is compared with the existing links. Starting from B with 2 and C with 3, asking
// for A with 4 and B with 5 deletes the link to C, creates one to A and changes the contribution
// of B.
TEST_F(ServiceProfesseurTest, SubstitutedDisciplinesRemoveAddAndUpdateTheLinks) {
  auto& disciplines = FEssai.Table<TXiDiscipline>();
  const auto discipline = [&](const char* ALibelle) {
    TypeDiscipline ligne = disciplines.NouvelArticle();
    ligne.Nom = ligne.Libelle = ALibelle;
    return disciplines.Creer(ligne);
  };
  const uint32_t a = discipline("A"), b = discipline("B"), c = discipline("C");
  auto& liens = FEssai.Table<TXiRelationProfesseurDiscipline>();
  const uint32_t martin = Nouveau();
  uint32_t lienB = 0, lienC = 0;
  // Row numbers of deleted links are given again: links are told by their discipline.
  FService->AjouterDiscipline(martin, b, TypeDuree(2), lienB);
  FService->AjouterDiscipline(martin, c, TypeDuree(3), lienC);
  const std::vector<uint32_t> nouvelles = {a, b};
  const std::vector<TypeDuree> apports = {TypeDuree(4), TypeDuree(5)};
  FService->SubstituerDisciplinesParDisciplineNumeros(martin, nouvelles, apports, true);
  EXPECT_EQ(liens.RelationProfesseurDiscipline(martin, c), 0u);
  // B keeps its own link row, so a discipline present in both lists is updated in place and not
  // deleted and created again.
  EXPECT_EQ(liens.RelationProfesseurDiscipline(martin, b), lienB);
  EXPECT_EQ(liens.ApportHoraireDe(martin, b), TypeDuree(5));
  EXPECT_EQ(liens.ApportHoraireDe(martin, a), TypeDuree(4));
  // The last argument true makes the owed service follow the contributions: 4 for A and 5 for B
  // give 9.
  EXPECT_EQ(Ligne(martin).QuotiteService, TypeDuree(9));
  // With two disciplines a new quota leaves their contributions; with one it becomes its own.
  FService->ModifierQuotiteService(martin, TypeDuree(12));
  EXPECT_EQ(Ligne(martin).QuotiteService, TypeDuree(12));
  EXPECT_EQ(liens.ApportHoraireDe(martin, a), TypeDuree(4));
  // Leaves B as the only discipline. The next quota of 7 can then be given entirely to it, whereas
  // with two disciplines there would be no single way to share it out.
  FService->OterDiscipline(martin, a);
  FService->ModifierQuotiteService(martin, TypeDuree(7));
  EXPECT_EQ(liens.ApportHoraireDe(martin, b), TypeDuree(7));
  EXPECT_EQ(Ligne(martin).QuotiteService, TypeDuree(7));
  // Arrays of different lengths, or a discipline the teacher lacks, are refused.
  EXPECT_EQ(ResultatLeve([&] {
              FService->SubstituerDisciplinesParDisciplineNumeros(martin, nouvelles, {}, false);
            }),
            typeid(TResultatBaseModificationImpossible).name());
  // The link to C went with the substitution above, so there is nothing left to remove and the
  // call is refused as an impossible deletion.
  EXPECT_EQ(ResultatLeve([&] { FService->OterDiscipline(martin, c); }),
            typeid(TResultatBaseSuppressionImpossible).name());
  // An empty list of disciplines gives no result object at all, so a caller must test the
  // reference before reading it.
  EXPECT_FALSE(FObjet->OterDisciplines(martin, {}, OOT_ContinuerSiErreurRetourSucces));
}

TEST_F(ServiceProfesseurTest, ALoginByModeAndARandomPasswordReachTheWebAccount) {
  const uint32_t martin = Nouveau("DURAND");
  const uint32_t compte = Ligne(martin).NumeroAuthentifiant;
  // A copy and not a reference, because the old password has to be compared with the new one after
  // the row has changed.
  const TypeAuthentifiant avant = Comptes().Donnees(compte);
  FService->ModifierLoginInternetSelonMode(martin, MCL_Nom);
  const std::string login = Comptes().Donnees(compte).Login.EnClair();
  // This mode takes the surname alone as login. No other teacher of the test holds it, so it is
  // stored unchanged.
  EXPECT_EQ(login, "DURAND");
  FService->ModifierAleatoirementMotDePasseInternet(martin, true, 8);
  const TypeAuthentifiant& apres = Comptes().Donnees(compte);
  // The new password is random, so the test can only require that it differs from the old one.
  EXPECT_FALSE(apres.MotDePasse.MemeValeurQue(avant.MotDePasse));
  EXPECT_TRUE(apres.MasquerMDP);
  EXPECT_EQ(apres.DateModifMDP, FMaintenant);
  // Login and password are changed in the existing account, and the teacher still names the same
  // row.
  EXPECT_EQ(Ligne(martin).NumeroAuthentifiant, compte);
}

// A web login another teacher holds is refused whole, by either setter; the teacher's own
// login and an empty one pass.
TEST_F(ServiceProfesseurTest, AWebLoginAnotherTeacherHoldsIsRefusedAndNothingChanges) {
  const uint32_t martin = Nouveau();
  const uint32_t dupont = Nouveau("DUPONT");
  TypeLoginChiffre pris;
  pris.Creer("amartin");
  FService->ModifierLoginInternet(martin, pris);
  const uint32_t compte = Ligne(dupont).NumeroAuthentifiant;
  // The state to be found again after both refusals. It must be a copy, since the row itself is
  // what might change.
  const TypeAuthentifiant avant = Comptes().Donnees(compte);

  EXPECT_EQ(ResultatLeve([&] { FService->ModifierLoginInternet(dupont, pris); }),
            typeid(TResultatBaseLoginDejaUtilise).name());
  // The record brings the login already in use and a new password together. The refusal must cover
  // the whole record, so that the password is not changed under a login that was rejected.
  TypeAuthentifiant record = avant;
  record.Login = pris;
  record.MotDePasse.Creer("nouveau");
  EXPECT_EQ(ResultatLeve([&] { FService->ModifierAuthentifiant(dupont, record, true); }),
            typeid(TResultatBaseLoginDejaUtilise).name());
  const TypeAuthentifiant& apres = Comptes().Donnees(compte);
  EXPECT_TRUE(apres.Login.MemeValeurQue(avant.Login));
  EXPECT_TRUE(apres.MotDePasse.MemeValeurQue(avant.MotDePasse));
  // The date would give away a partial change even if login and password had been put back.
  EXPECT_EQ(apres.DateModifMDP, avant.DateModifMDP);

  // Its own login again, and another free one, pass.
  FService->ModifierLoginInternet(martin, pris);
  TypeLoginChiffre libre;
  libre.Creer("pdupont");
  FService->ModifierLoginInternet(dupont, libre);
  EXPECT_EQ(Comptes().Donnees(compte).Login.EnClair(), "pdupont");
}

// The contact row a teacher names is changed through the contacts' service: the old one goes
// when asked, a row another person holds is refused, and deleting the row a teacher names
// leaves him without one.
TEST_F(ServiceProfesseurTest, TheContactRowNumberChangesThroughTheContactsService) {
  // The teachers' service relies on this one to change a contact row number, so it has to be in
  // the list before the calls below.
  TServiceInvocable::CreerService<TServiceCoordonnees>(FListe, *FImage.Ruz, *FEssai.FBase);
  const uint32_t martin = Nouveau();
  const uint32_t dupont = Nouveau("DUPONT");
  FService->ModifierAdresse1(martin, "1 rue Haute");
  FService->ModifierAdresse1(dupont, "2 rue Basse");
  const uint32_t ancienne = Ligne(martin).NumeroCoordonnees;
  const uint32_t deDupont = Ligne(dupont).NumeroCoordonnees;
  // A contact row that no teacher names, which makes it available to be given to one.
  const uint32_t libre = Coordonnees().Creer(Coordonnees().NouvelArticle());

  // Deletion of the old row is asked for here too. Since the change is refused, the old row must
  // remain as well, otherwise the teacher would be left naming a deleted row.
  EXPECT_EQ(ResultatLeve([&] { FService->ModifierNumeroCoordonnees(martin, deDupont, true); }),
            typeid(TResultatBaseModificationImpossible).name());
  EXPECT_EQ(Ligne(martin).NumeroCoordonnees, ancienne);
  EXPECT_TRUE(Coordonnees().ArticleExiste(ancienne));

  FService->ModifierNumeroCoordonnees(martin, libre, true);
  // The teacher is moved to the new row and the old one is deleted, in contrast to the call with
  // false further down, where the old row outlives the change.
  EXPECT_EQ(Ligne(martin).NumeroCoordonnees, libre);
  EXPECT_FALSE(Coordonnees().ArticleExiste(ancienne));

  // Without deletion the old row stays, held by nobody.
  const uint32_t autre = Coordonnees().Creer(Coordonnees().NouvelArticle());
  FService->ModifierNumeroCoordonnees(martin, autre, false);
  EXPECT_EQ(Ligne(martin).NumeroCoordonnees, autre);
  EXPECT_TRUE(Coordonnees().ArticleExiste(libre));

  // The deletion is made by the contacts' service, not by the teachers' service, and still clears
  // the number in the teacher's row so that it does not point to a missing contact.
  FListe.GetProxyParInterface<IServiceCoordonnees>()->Supprimer(deDupont);
  EXPECT_FALSE(Coordonnees().ArticleExiste(deDupont));
  EXPECT_EQ(Ligne(dupont).NumeroCoordonnees, 0u);
  EXPECT_EQ(ResultatLeve([&] {
              FService->ModifierNumeroCoordonnees(Professeurs().ProfesseurVide, libre, false);
            }),
            typeid(TResultatBaseArticleParDefaut).name());
}

// Through the base's availability and level-link services, a new teacher starts with a copy of
// the empty teacher's availability and a link to every level the product made; a model copies
// neither.
TEST_F(ServiceProfesseurTest, ANewTeacherCopiesTheEmptyTeachersAvailabilityAndGetsDefaultLevels) {
  TBaseXiMrv& base = *FEssai.FBase;
  // Both services are registered before the teacher is created, because they do their part during
  // the creation. The fixture does not register them, so in the other tests a new teacher has
  // neither availability nor levels.
  TServiceInvocable::CreerService<TServiceDisponibilite>(FListe, *FImage.Ruz, base);
  TServiceInvocable::CreerService<TServiceRelationProfNiveau>(FListe, *FImage.Ruz, base);
  auto& disponibilites = FEssai.Table<TXiDisponibilite>();
  auto& niveaux = FEssai.Table<TXiNiveau>();
  auto& liens = FEssai.Table<TXiRelationProfNiveau>();
  const uint32_t vide = Professeurs().ProfesseurVide;
  const std::pair<uint32_t, uint32_t> plages[] = {{0, 3}, {10, 12}};
  // The availability rows belong to the empty teacher through the pair GenreArticle and
  // NumeroArticle, the same pair by which the copies are found later.
  for (const auto& [debut, fin] : plages) {
    TypeDisponibilite ligne = disponibilites.NouvelArticle();
    ligne.GenreArticle = GA_Professeur;
    ligne.NumeroArticle = vide;
    ligne.PlaceDebut = debut;
    ligne.PlaceFin = fin;
    ligne.GenreDisponibilite = GD_Voeu;
    disponibilites.Creer(ligne);
  }
  // The origin of a level decides whether a new teacher is linked to it, so the helper takes it as
  // an argument.
  const auto niveau = [&](TypeOrigineCreationNiveau AOrigine, const char* ALibelle) {
    TypeNiveau ligne = niveaux.NouvelArticle();
    ligne.OrigineCreation = AOrigine;
    ligne.Libelle = ALibelle;
    return niveaux.Creer(ligne);
  };
  const uint32_t sixieme = niveau(OCN_Pre_6EME, "6EME");
  const uint32_t cinquieme = niveau(OCN_Pre_5EME, "5EME");
  const uint32_t atelier = niveau(OCN_Utilisateur, "ATELIER");

  const uint32_t martin = Nouveau();
  const std::vector<uint32_t> copies = disponibilites.DisponibilitesDArticle(GA_Professeur, martin);
  // The loop below reads one range for each copy by index, so the number must be right first. The
  // copies are expected in the order of the ranges.
  ASSERT_EQ(copies.size(), 2u);
  for (size_t i = 0; i < copies.size(); ++i) {
    EXPECT_EQ(disponibilites.Donnees(copies[i]).PlaceDebut, plages[i].first);
    EXPECT_EQ(disponibilites.Donnees(copies[i]).PlaceFin, plages[i].second);
  }
  // The empty teacher keeps his own two rows: they are copied, not moved to the new teacher.
  EXPECT_EQ(disponibilites.DisponibilitesDArticle(GA_Professeur, vide).size(), 2u);
  EXPECT_NE(liens.ChercherRelation(martin, sixieme), 0u);
  EXPECT_NE(liens.ChercherRelation(martin, cinquieme), 0u);
  // The level made by the user gets no link, while the two with a predefined origin do.
  EXPECT_EQ(liens.ChercherRelation(martin, atelier), 0u);

  // The model is a teacher who has both availability and level links, so finding none for the copy
  // shows that they are left out on purpose and not for want of a source.
  TypeProfesseur copie = Ligne(martin);
  copie.Nom = "COPIE";
  uint32_t numero = 0;
  FService->CreerSurModele(copie, numero);
  EXPECT_TRUE(disponibilites.DisponibilitesDArticle(GA_Professeur, numero).empty());
  EXPECT_EQ(liens.ChercherRelation(numero, sixieme), 0u);
}

// A discipline taken from a teacher gives back the forecast needs he held as its teacher; his
// needs of another discipline, and those he holds otherwise, stay his.
TEST_F(ServiceProfesseurTest, ARemovedDisciplineResetsItsForecastNeedsOnly) {
  // Registered before the disciplines change, because the needs are given back through this
  // service during the substitution.
  TServiceInvocable::CreerService<TServiceProfesseurPrevisionnel>(FListe, *FImage.Ruz,
                                                                  *FEssai.FBase);
  auto& disciplines = FEssai.Table<TXiDiscipline>();
  const auto discipline = [&](const char* ALibelle) {
    TypeDiscipline ligne = disciplines.NouvelArticle();
    ligne.Nom = ligne.Libelle = ALibelle;
    return disciplines.Creer(ligne);
  };
  const uint32_t a = discipline("A"), b = discipline("B"), c = discipline("C");
  const uint32_t martin = Nouveau();
  uint32_t lien = 0;
  FService->AjouterDiscipline(martin, b, TypeDuree(2), lien);
  FService->AjouterDiscipline(martin, c, TypeDuree(3), lien);
  auto& besoins = FEssai.Table<TXiProfesseurPrevisionnel>();
  // Builds a need already attributed to the teacher, both as the one wished for and as the one
  // proposed, so that a reset has to clear two numbers and the state.
  const auto besoin = [&](uint32_t ADiscipline, bool ADeLaDiscipline) {
    TypeProfesseurPrevisionnel ligne = besoins.NouvelArticle();
    ligne.NumeroDiscipline = ADiscipline;
    ligne.ProfDeLaDiscipline = ADeLaDiscipline;
    ligne.NumeroProfSouhaite = ligne.NumeroProfPropose = martin;
    ligne.EtatService = Attribue;
    return besoins.Creer(ligne);
  };
  // Three needs separate the two conditions: C held as teacher of the discipline, C held
  // otherwise, and B held as teacher of the discipline.
  const uint32_t deC = besoin(c, true), horsC = besoin(c, false), deB = besoin(b, true);
  const std::vector<uint32_t> nouvelles = {a, b};
  const std::vector<TypeDuree> apports = {TypeDuree(4), TypeDuree(5)};
  // A and B replace B and C, so C alone is taken away. The need of C held as its teacher returns
  // to unattributed, the other need of C does not depend on the discipline, and the need of B
  // stays because B is in both lists.
  FService->SubstituerDisciplinesParDisciplineNumeros(martin, nouvelles, apports, false);
  const TypeProfesseurPrevisionnel& repris = besoins.Donnees(deC);
  EXPECT_EQ(repris.EtatService, NonAttribue);
  EXPECT_EQ(repris.CauseEchec, ceInconnu);
  EXPECT_EQ(repris.NumeroProfSouhaite, 0u);
  EXPECT_EQ(repris.NumeroProfPropose, 0u);
  for (const uint32_t garde : {horsC, deB}) {
    EXPECT_EQ(besoins.Donnees(garde).EtatService, Attribue);
    EXPECT_EQ(besoins.Donnees(garde).NumeroProfPropose, martin);
  }
}

// A history teacher whose names are the new ones, ignoring case and accents, gives his
// evaluation histories to the teacher and goes, on creation and on a change of name; a model
// change that does not ask for it leaves him alone.
class HistoriqueProfesseurTest : public ServiceProfesseurTest {
 protected:
  // Runs after the constructor of the base fixture, so the list and the base are ready. The three
  // services are registered before a teacher is created or renamed, which is when the history is
  // taken over.
  HistoriqueProfesseurTest() {
    TBaseXiMrv& base = *FEssai.FBase;
    TServiceInvocable::CreerService<TServiceProfesseurHistorique>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceEvaluationHistorique>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceHistorique>(FListe, *FImage.Ruz, base);
  }
  TXiHistorique& Lignes() { return FEssai.Table<TXiHistorique>(); }
  // The kind tells which table AProfesseur belongs to, a current teacher or a history teacher.
  // Taking over a history must therefore change both the kind and the number of a row.
  uint32_t LigneHistorique(TypeGenreProfesseurHistorique AGenre, uint32_t AProfesseur,
                           uint32_t AEleve, uint32_t AAnnee) {
    TypeHistorique ligne = Lignes().NouvelArticle();
    ligne.EstPere = true;
    ligne.Annee = AAnnee;
    ligne.GenreProfesseurHistorique = AGenre;
    ligne.NumeroProfesseur = AProfesseur;
    ligne.GenreEleveHistorique = EH_Eleve;
    ligne.NumeroEleve = AEleve;
    return Lignes().Creer(ligne);
  }
  TXiProfesseurHistorique& Historiques() { return FEssai.Table<TXiProfesseurHistorique>(); }
  TXiEvaluationHistorique& Evaluations() { return FEssai.Table<TXiEvaluationHistorique>(); }
  // A history teacher with one evaluation history of his; the evaluation's number.
  uint32_t Ancien(const std::string& ANom, const std::string& APrenom) {
    TypeProfesseurHistorique ancien = Historiques().NouvelArticle();
    ancien.Nom = ANom;
    ancien.Prenom = APrenom;
    // The number is kept in the fixture for the checks that follow. A second call would replace
    // it, so a test deals with one history teacher at a time.
    FAncien = Historiques().Creer(ancien);
    TypeEvaluationHistorique evaluation = Evaluations().NouvelArticle();
    evaluation.GenreIndividu = GIA_ProfesseurHistorique;
    // The evaluation names its teacher by the kind of individual and the number together. The
    // take-over has to change both, or the number would be read in the wrong table.
    evaluation.NumeroIndividu = FAncien;
    evaluation.Libelle = "Lecture";
    evaluation.NumeroMatiere = FEssai.NouvelleMatiere("FRANCAIS" + std::to_string(FAncien));
    TypeNiveau niveau = FEssai.Table<TXiNiveau>().NouvelArticle();
    niveau.Libelle = "6EME" + std::to_string(FAncien);
    evaluation.NumeroNiveau = FEssai.Table<TXiNiveau>().Creer(niveau);
    return Evaluations().Creer(evaluation);
  }
  // The evaluation must be the same row, now belonging to the current teacher, and the history
  // teacher must be gone. If the row is missing, the assertion leaves this helper only, and the
  // calling test goes on.
  void VerifierRepris(uint32_t AEvaluation, uint32_t AProfesseur) {
    EXPECT_FALSE(Historiques().ArticleExiste(FAncien));
    ASSERT_TRUE(Evaluations().ArticleExiste(AEvaluation));
    EXPECT_EQ(Evaluations().Donnees(AEvaluation).GenreIndividu, GIA_Professeur);
    EXPECT_EQ(Evaluations().Donnees(AEvaluation).NumeroIndividu, AProfesseur);
  }
  uint32_t FAncien = 0;
};

// The names differ in case and in accents on both sides, and Lefèvre Élise must still be
// recognised in LEFEVRE elise.
TEST_F(HistoriqueProfesseurTest, ACreationWithTheNamesOfAHistoryTeacherTakesHisHistory) {
  const uint32_t evaluation = Ancien("Lefèvre", "Élise");
  uint32_t numero = 0;
  FService->Creer("LEFEVRE", "elise", numero);
  ASSERT_TRUE(Professeurs().ArticleExiste(numero));
  VerifierRepris(evaluation, numero);
}

TEST_F(HistoriqueProfesseurTest, ARenamingTakesTheHistoryAndAModelOnlyWhenAsked) {
  const uint32_t evaluation = Ancien("GIRARD", "Paul");
  uint32_t numero = 0;
  FService->Creer("MARTIN", "Paul", numero);
  TypeProfesseur modele = Ligne(numero);
  modele.Nom = "Girard";
  // With false the name changes but the history is left where it is, although Girard Paul now
  // matches the history teacher.
  FService->ModifierSurModele(numero, modele, false);
  EXPECT_EQ(Ligne(numero).Nom, "Girard");
  EXPECT_TRUE(Historiques().ArticleExiste(FAncien));
  EXPECT_EQ(Evaluations().Donnees(evaluation).GenreIndividu, GIA_ProfesseurHistorique);
  // Returns to a name without a match, so that the next call is a true change of name. Nothing is
  // taken over on the way.
  FService->ModifierNom(numero, "MARTIN");
  EXPECT_TRUE(Historiques().ArticleExiste(FAncien));
  FService->ModifierNom(numero, "GIRARD");
  EXPECT_EQ(Ligne(numero).Nom, "GIRARD");
  VerifierRepris(evaluation, numero);
}

// His history rows name the new teacher afterwards, through the history service.
TEST_F(HistoriqueProfesseurTest, AHistoryTeachersRowsNameTheNewTeacher) {
  // Besides the evaluation, this history teacher has a row in the history table for a pupil and a
  // year, which is handed over by the history service.
  const uint32_t evaluation = Ancien("ROUX", "Anne");
  const uint32_t eleve = FEssai.NouvelEleve("DURAND");
  const uint32_t ligne = LigneHistorique(PH_ProfesseurHistorique, FAncien, eleve, 2021);
  uint32_t numero = 0;
  FService->Creer("Roux", "ANNE", numero);
  VerifierRepris(evaluation, numero);
  // The row itself is kept and changes owner, so its number remains valid for whatever refers to
  // it.
  ASSERT_TRUE(Lignes().ArticleExiste(ligne));
  EXPECT_EQ(Lignes().Donnees(ligne).GenreProfesseurHistorique, PH_Professeur);
  EXPECT_EQ(Lignes().Donnees(ligne).NumeroProfesseur, numero);
}

// A renamed teacher who already holds the same history row keeps his own: the history
// teacher's copy goes, his other rows move.
TEST_F(HistoriqueProfesseurTest, ARenamingDropsTheHistoryRowsTheTeacherAlreadyHolds) {
  Ancien("BRUN", "Léo");
  const uint32_t eleve = FEssai.NouvelEleve("PETIT");
  uint32_t numero = 0;
  // The surname is another one at creation, so the history teacher is not taken over yet and the
  // rows of both can be set up side by side.
  FService->Creer("MOREAU", "Léo", numero);
  const uint32_t sienne = LigneHistorique(PH_Professeur, numero, eleve, 2022);
  const uint32_t copie = LigneHistorique(PH_ProfesseurHistorique, FAncien, eleve, 2022);
  // The copy has the same pupil and the same year, 2022, as the teacher's own row and would repeat
  // it once moved. This one is for 2021, which the teacher does not have, so it can move.
  const uint32_t autre = LigneHistorique(PH_ProfesseurHistorique, FAncien, eleve, 2021);
  FService->ModifierNom(numero, "Brun");
  EXPECT_FALSE(Historiques().ArticleExiste(FAncien));
  EXPECT_TRUE(Lignes().ArticleExiste(sienne));
  EXPECT_FALSE(Lignes().ArticleExiste(copie)) << "the same row twice for one teacher";
  ASSERT_TRUE(Lignes().ArticleExiste(autre));
  // The row that moves changes its kind as well as its number, like the evaluations.
  EXPECT_EQ(Lignes().Donnees(autre).GenreProfesseurHistorique, PH_Professeur);
  EXPECT_EQ(Lignes().Donnees(autre).NumeroProfesseur, numero);
}

// Deleting a history teacher takes his evaluation histories and nothing else.
TEST_F(HistoriqueProfesseurTest, DeletingAHistoryTeacherTakesHisEvaluationHistories) {
  const uint32_t evaluation = Ancien("BLANC", "Lou");
  // The second evaluation takes the content of the first but has an identity of its own and
  // belongs to an administrative individual. It must survive the deletion, which shows that
  // evaluations are chosen by their owner.
  TypeEvaluationHistorique autre = Evaluations().Donnees(evaluation);
  autre.Ident = 0;
  autre.IdentifiantGUID = TGUID::Depuis("{0C4D2A7E-5B1F-4E8A-9D3C-6F2B8A1E7D40}");
  autre.GenreIndividu = GIA_Administratif;
  autre.NumeroIndividu = 0;
  const uint32_t garde = Evaluations().Creer(autre);
  const TRef<IServiceProfesseurHistorique> service =
      FListe.GetProxyParInterface<IServiceProfesseurHistorique>();
  uint32_t vide = 0;
  // A history teacher without an evaluation, to check that he can be deleted too when there is
  // nothing to take along.
  service->Creer("NOIR", "Jo", 0, vide);
  EXPECT_EQ(Historiques().Donnees(vide).Nom, "NOIR");
  service->Supprimer(FAncien);
  EXPECT_FALSE(Historiques().ArticleExiste(FAncien));
  EXPECT_FALSE(Evaluations().ArticleExiste(evaluation));
  EXPECT_TRUE(Evaluations().ArticleExiste(garde));
  service->Supprimer(vide);
  EXPECT_FALSE(Historiques().ArticleExiste(vide));
  // He was deleted just above, so a second deletion has no row to work on and raises instead of
  // passing silently.
  EXPECT_THROW(service->Supprimer(vide), EExceptionArticleInexistant);
}

// Fixes the identifier of the interface and the names of its methods in their order. A method that
// is added, moved or renamed in the interface has to be changed in this list too.
TEST(InterfaceProfesseurHistorique, SlotsAreInTheirOrder) {
  essai::VerifierEmplacements(IServiceProfesseurHistorique::Table(),
                              "{9158996A-9B3F-4FF7-B4C2-6BBFE54517C4}",
                              {"Creer", "Supprimer", "SupprimerTableau"});
}

// A deleted function or grade is taken from the teachers that had it, in one transaction; the
// predefined ones are neither renamed nor deleted.
TEST_F(ServiceProfesseurTest, ADeletedFunctionOrGradeIsTakenFromItsTeachers) {
  TBaseXiMrv& base = *FEssai.FBase;
  // The services for functions and grades are not part of the fixture, and their interfaces can be
  // taken from the list only once they are created.
  TServiceInvocable::CreerService<TServiceFonctionProf>(FListe, *FImage.Ruz, base);
  TServiceInvocable::CreerService<TServiceGrade>(FListe, *FImage.Ruz, base);
  const TRef<IServiceFonctionProf> fonctions = FListe.GetProxyParInterface<IServiceFonctionProf>();
  const TRef<IServiceGrade> grades = FListe.GetProxyParInterface<IServiceGrade>();
  uint32_t documentaliste = 0, enseignement = 0, certifie = 0;
  fonctions->Creer(OCFP_Utilisateur, "Documentaliste", documentaliste);
  fonctions->Creer(static_cast<TypeOrigineCreationFonctionProf>(1), "ENSEIGNT", enseignement);
  grades->Creer("Certifié", certifie);
  // Registers the function with its table as predefined. The refusals below depend on this, while
  // the function made by the user stays free to be renamed and deleted.
  FEssai.Table<TXiFonctionProf>().AjouterFonctionPredefinie(enseignement);
  fonctions->ModifierLibelle(documentaliste, "Professeur documentaliste");
  EXPECT_EQ(FEssai.Table<TXiFonctionProf>().Donnees(documentaliste).Libelle,
            "Professeur documentaliste");
  EXPECT_EQ(ResultatLeve([&] { fonctions->ModifierLibelle(enseignement, "Autre"); }),
            typeid(TResultatBaseArticleParDefaut).name());
  EXPECT_EQ(ResultatLeve([&] { fonctions->Supprimer(enseignement); }),
            typeid(TResultatBaseArticleParDefaut).name());

  const uint32_t martin = Nouveau();
  const uint32_t dupont = Nouveau("DUPONT");
  // The two teachers have different functions, so that the deletion of one can be seen to leave
  // the other teacher alone.
  ASSERT_NO_THROW(FService->ModifierFonctionProf(martin, documentaliste));
  ASSERT_NO_THROW(FService->ModifierFonctionProf(dupont, enseignement));
  ASSERT_NO_THROW(FService->ModifierGrade(martin, certifie));
  fonctions->Supprimer(documentaliste);
  EXPECT_FALSE(FEssai.Table<TXiFonctionProf>().ArticleExiste(documentaliste));
  // The teacher's row goes back to 0 together with the deletion, otherwise it would name a
  // function that no longer exists. The teacher himself stays.
  EXPECT_EQ(Ligne(martin).NumeroFonctionProf, 0u);
  EXPECT_EQ(Ligne(dupont).NumeroFonctionProf, enseignement);
  grades->Supprimer(certifie);
  EXPECT_FALSE(FEssai.Table<TXiGrade>().ArticleExiste(certifie));
  EXPECT_EQ(Ligne(martin).NumeroGrade, 0u);
  // The function is already gone. A missing row raises its own exception, unlike a predefined
  // function, which is refused through a result.
  EXPECT_THROW(fonctions->Supprimer(documentaliste), EExceptionArticleInexistant);
}

// A substitution request is changed in place when it exists and made otherwise; the teacher
// left out and the letter are set on their own or over an array.
TEST_F(ServiceProfesseurTest, ASubstitutionRequestIsChangedWhenItExistsAndMadeOtherwise) {
  TServiceInvocable::CreerService<TServiceInfosDemandeRemplacement>(FListe, *FImage.Ruz,
                                                                    *FEssai.FBase);
  const TRef<IServiceInfosDemandeRemplacement> demandes =
      FListe.GetProxyParInterface<IServiceInfosDemandeRemplacement>();
  auto& annulations = FEssai.Table<TXiAnnulationCours>();
  TypeAnnulationCours annulation = annulations.NouvelArticle();
  // A request refers to a cancelled lesson, so a lesson and its cancellation have to exist before
  // the request can be made.
  annulation.NumeroCours = essai::NouveauCoursSimple(FEssai, 2, {});
  annulation.GenreCauseAnnulation = cacManuelle;
  const uint32_t annule = annulations.Creer(annulation);
  const uint32_t martin = Nouveau();
  auto& table = FEssai.Table<TXiInfosDemandeRemplacement>();
  TypeInfosDemandeRemplacement demande = table.NouvelArticle();
  demande.NumeroAnnulation = annule;
  demande.SemaineRemplacement = 6;
  demande.NumeroProfesseur = martin;
  uint32_t premiere = 0;
  // The number 0 names no request, so this call creates one and returns its number in the last
  // argument.
  demandes->ModifierSinonCreerSurModele(0, demande, premiere);
  ASSERT_TRUE(table.ArticleExiste(premiere));
  const uint32_t ident = table.Donnees(premiere).Ident;
  demande.SemaineRemplacement = 7;
  uint32_t meme = 0;
  // The first argument names a live request, so its row is changed: week 6 becomes 7, the same
  // number comes back and the table still has one row.
  demandes->ModifierSinonCreerSurModele(premiere, demande, meme);
  EXPECT_EQ(meme, premiere);
  EXPECT_EQ(table.Donnees(premiere).SemaineRemplacement, 7u);
  // The record passed in was not read from the stored row, yet the row keeps its Ident, which
  // identifies it beyond this copy of the base.
  EXPECT_EQ(table.Donnees(premiere).Ident, ident);
  EXPECT_EQ(table.NombreArticles(), 1u);

  uint32_t seconde = 0;
  demandes->Creer(annule, 8, martin, false, 0, seconde);
  demandes->ModifierEstProfesseurExclu(seconde, true);
  EXPECT_TRUE(table.Donnees(seconde).EstProfesseurExclu);
  // The number in the middle names no request. The work continues with the others, but the result
  // as a whole is an error.
  const TRef<IResultat> resultat =
      demandes->ModifierLettreEnvoyeeTableau({premiere, 4242, seconde}, 0, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->EstErreur());
  demandes->SupprimerTableau({premiere, seconde}, OOT_AnnulerSiErreur);
  EXPECT_EQ(table.NombreArticles(), 0u);
  // The row went with the array deletion just above, so deleting it once more raises.
  EXPECT_THROW(demandes->Supprimer(premiere), Exception);
}

// Functions and grades have the same four methods in the same order but different identifiers, so
// the two lists must be kept separately.
TEST(InterfacesFonctionEtGrade, SlotsAreInTheirOrder) {
  essai::VerifierEmplacements(IServiceFonctionProf::Table(),
                              "{03824899-2966-4E65-B15C-9917DF15E18D}",
                              {"CreerSurModele", "Creer", "ModifierLibelle", "Supprimer"});
  essai::VerifierEmplacements(IServiceGrade::Table(), "{971DCD28-F38C-49A1-A3D3-57EF0189B288}",
                              {"CreerSurModele", "Creer", "ModifierLibelle", "Supprimer"});
}

// The order is checked for four interfaces at once, without creating their services: the tables of
// the interfaces are enough.
TEST(InterfacesPetitsServicesProfesseurs, SlotsAreInTheirOrder) {
  essai::VerifierEmplacements(
      IServiceRelationProfesseurEtablissementVS::Table(), "{D6D9115A-AC85-44ED-BA3F-F9127FE75B3B}",
      {"Creer", "Supprimer", "SupprimerTableau", "DefinirEtablissementPourProfesseur"});
  essai::VerifierEmplacements(
      IServiceHorsEquipePedagogiqueRestreinte::Table(), "{D590B778-07BE-4F65-B911-4902987B1556}",
      {"Creer", "Supprimer", "SupprimerTableau", "Purger", "AffecterPourClasse"});
  essai::VerifierEmplacements(
      IServiceBasesProfesseurs::Table(), "{47BAA4F7-1517-4B44-82EA-9DF3C68B8FC3}",
      {"CreerBaseDalvarinProfesseurSurModele", "CreerInfosBaseProf", "ModifierInfosBaseProf",
       "SupprimerInfosBaseProf", "SupprimerTableauInfosBaseProf"});
  essai::VerifierEmplacements(
      IServiceProfesseurGEP::Table(), "{136B2BC1-DB5A-4A70-A113-3CA320F47A46}",
      {"CreerSurModele", "ModifierNom", "ModifierPrenom", "ModifierTraite", "ModifierTraiteTableau",
       "ModifierEtablissementBase", "TransfererDEtablissementsVersEtablissement", "Supprimer",
       "SupprimerTableau"});
}

// Creation and deletion come each in a single form followed by its array form, and this order is
// part of what is fixed.
TEST(InterfaceRelationItemNiveauProfesseur, SlotsAreInTheirOrder) {
  essai::VerifierEmplacements(IServiceRelationItemNiveauProfesseur::Table(),
                              "{68EC08AA-9578-42EA-AB24-183357E42BD8}",
                              {"Creer", "CreerTableau", "Supprimer", "SupprimerTableau"});
}

// The array form makes a link for each teacher that exists and names the others as failed.
TEST_F(ServiceProfesseurTest, ItemLevelTeachersAreLinkedForEachTeacherThatExists) {
  TServiceInvocable::CreerService<TServiceRelationItemNiveauProfesseur>(FListe, *FImage.Ruz,
                                                                        *FEssai.FBase);
  const TRef<IServiceRelationItemNiveauProfesseur> liens =
      FListe.GetProxyParInterface<IServiceRelationItemNiveauProfesseur>();
  // Supplies the skill item that the link between item and level needs.
  const essai::TArbreCompetencesEssai arbre{FEssai};
  TypeNiveau niveau = FEssai.Table<TXiNiveau>().NouvelArticle();
  niveau.Libelle = "5EME";
  TypeRelationItemNiveau itemNiveau = FEssai.Table<TXiRelationItemNiveau>().NouvelArticle();
  itemNiveau.NumeroNiveau = FEssai.Table<TXiNiveau>().Creer(niveau);
  itemNiveau.NumeroItem = arbre.Item;
  const uint32_t item = FEssai.Table<TXiRelationItemNiveau>().Creer(itemNiveau);
  const uint32_t martin = Nouveau();
  const uint32_t dupont = Nouveau("DUPONT");
  // The missing teacher stands between two live ones, so the link of the last one shows that the
  // failure did not stop the loop.
  const std::vector<uint32_t> professeurs = {martin, 4242, dupont};
  const TRef<IResultat> resultat = liens->CreerTableau(item, 0, professeurs, OOT_ContinuerSiErreur);
  auto& table = FEssai.Table<TXiRelationItemNiveauProfesseur>();
  std::vector<uint32_t> lies;
  // The list of numbers is filtered with ArticleExiste before a row is read, so a number without a
  // live row is passed over.
  for (const uint32_t numero : table.ListeNumeros())
    if (table.ArticleExiste(numero)) lies.push_back(table.Donnees(numero).NumeroProfesseur);
  EXPECT_EQ(lies, (std::vector<uint32_t>{martin, dupont}));
  ASSERT_TRUE(resultat);
  // The result is an error because one teacher failed, even though the other two links were made
  // and are kept.
  EXPECT_TRUE(resultat->EstErreur());
  for (const uint32_t numero : table.ListeNumeros())
    if (table.ArticleExiste(numero)) liens->Supprimer(numero);
  EXPECT_EQ(table.NombreArticles(), 0u);
}

// Row numbers are local to each copy of a base: every parameter that names a row of another
// table must cross a link as that row's Ident, or the data server reads another row.
TEST_F(ServiceProfesseurTest, EveryReferencedRowTravelsAsARowOfItsTable) {
  // The description of the methods and their parameters is on the generic proxy, so the cast must
  // succeed. Another kind of proxy gives a null pointer and stops the test here.
  auto* proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(
      FListe.GetProxy(IServiceProfesseur::IID).get());
  ASSERT_NE(proxy, nullptr);
  struct TCas {
    const char* Methode;
    const char* Parametre;
    // The table as an object of this base, not just its class. The comparison below is between
    // addresses.
    const TXiClientServeur_* Table;
  };
  auto& base = FEssai;
  // A path ending in Elements reaches the serialiser of the items of an array. Parameters that
  // return a number, such as ANumeroCree, are listed too, since they have to be translated on the
  // way back. A new parameter that names a row should get its line here.
  const TCas cas[] = {
      {"ModifierVille", "ANumeroVille", &base.Table<TXiVille>()},
      {"ModifierVilleTableau", "ANumeroVille", &base.Table<TXiVille>()},
      {"ModifierVilleNaissance", "ANumeroVilleNaissance", &base.Table<TXiVille>()},
      {"ModifierPays", "ANumeroPays", &base.Table<TXiPays>()},
      {"ModifierInspecteur", "ANumeroInspecteur", &base.Table<TXiInspecteurPedagogique>()},
      {"ModifierMatierePref", "ANumeroMatiere", &base.Table<TXiMatiere>()},
      {"CreerAvecInfosCompletAvecAuthEtContraintesDef", "ANumeroMatierePref",
       &base.Table<TXiMatiere>()},
      {"ModifierAutorisation", "ANumeroAutorisation", &base.Table<TXiAutorisationProfesseur>()},
      {"ModifierAutorisationTableau", "ANumeroAutorisationProfesseur",
       &base.Table<TXiAutorisationProfesseur>()},
      {"CreerAvecInfosCompletAvecAuthEtContraintesDef", "ANumeroAutorisation",
       &base.Table<TXiAutorisationProfesseur>()},
      {"ModifierSallePreferentielle", "ANumeroSallePreferentielle", &base.Table<TXiSalle>()},
      {"ModifierGrade", "ANumeroGrade", &base.Table<TXiGrade>()},
      {"ModifierModaliteAffectation", "ANumeroModaliteAffectation",
       &base.Table<TXiModaliteAffectation>()},
      {"ModifierModaliteService", "ANumeroModaliteService", &base.Table<TXiModaliteService>()},
      {"ModifierFonctionProf", "ANumeroFonctionProf", &base.Table<TXiFonctionProf>()},
      {"ModifierNatureSupport", "ANumeroNatureSupport", &base.Table<TXiNatureSupport>()},
      {"ModifierDisciplineRecrut", "ANumeroDisciplineRecrut", &base.Table<TXiDiscipline>()},
      {"AjouterDiscipline", "ANumeroDiscipline", &base.Table<TXiDiscipline>()},
      {"AjouterDisciplines", "ANumerosDisciplines.Elements", &base.Table<TXiDiscipline>()},
      {"OterDisciplines", "ANumerosDisciplines.Elements", &base.Table<TXiDiscipline>()},
      {"AjouterDiscipline", "ANumeroCree", &base.Table<TXiRelationProfesseurDiscipline>()},
      {"Creer", "ANumeroCree", &base.Table<TXiProfesseur>()},
      {"ModifierCivilite", "ANumeroCivilite", &base.Table<TXiCivilite>()},
      {"SupprimerTableau", "ATableauProfesseurs.Elements", &base.Table<TXiProfesseur>()},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(std::string(c.Methode) + "." + c.Parametre);
    const auto* methode = proxy->GetInfoServiceInvocable()->GetInfoMethodeDeNom(c.Methode);
    ASSERT_NE(methode, nullptr);
    // The cast gives null when the parameter travels as a plain integer, which is exactly the case
    // where a local row number would reach the other side untranslated.
    auto* numero = dynamic_cast<TSerialisateurNumeroArticle*>(
        methode->GetSerialisateurParametre(c.Parametre).get());
    ASSERT_NE(numero, nullptr);
    // A number translated through the wrong table would also pass the cast, so the table itself is
    // compared.
    EXPECT_EQ(numero->Table(), c.Table);
  }
}

}  // namespace
}  // namespace calvane
