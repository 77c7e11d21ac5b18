/*
 * Runs the checks of TVerificateurService over a generated school and looks at what they repair
 * and what they report. A test writes rows straight into the tables, starts one check or the check
 * of the whole table, then reads back the rows, the calls noted by the fakes and the text of the
 * error tree. The fakes stand behind the service interfaces that the corrections call, and they
 * write into the same tables as the tests, through a shared reference to the school. They take
 * part only once they are added to the service list, so a test that expects a correction must
 * register them before it starts the check.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/basestockee/VerificationArticles.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_RelationNiveauMetaMatiere.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/matieres/ServiceRelationNiveauMetaMatiere.h"
#include "storage/tables/matieres/ServiceSousMatiere.h"
#include "storage/tables/notation/ServiceRelationPeriodeNotationService.h"
#include "storage/tables/notation/ServiceRelationProfMetaMatiere.h"
#include "storage/tables/notation/ServiceService.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServicesBaseEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_Service.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TEcoleVerifieeEssai;
using testing::HasSubstr;

// Changes the service table as the teaching service does; each call is noted.
class TServiceServiceEssai final : public TObjetInterfacable, public TServiceServiceNonApplicable {
  CALVANE_CLASSE(TServiceServiceEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceService)

 public:
  explicit TServiceServiceEssai(TEcoleVerifieeEssai& AEcole) : FEcole(AEcole) {}
  // Successful calls and, for part services, refused ones too, in the order they came. Tests
  // compare the whole vector, so an extra, missing or reordered call fails them.
  std::vector<std::string> FAppels;
  // The class whose part service cannot be made.
  uint32_t FClasseRefusee = 0;

  // The row is changed in place: the caller gets back its new identity and finds the service to be
  // its own parent. The subject is noted rather than the new number, so a test can write the
  // expected entry without knowing which number the table will give.
  void Creer(TypeService& AService, const std::vector<uint32_t>&, uint32_t& ANumeroCree) override {
    AService.Ident = FEcole.NouvelIdentBrut();
    // Must follow the line above, since the parent is recorded by identity and the new identity
    // has only just been given.
    AService.IdentServicePere = AService.Ident;
    // The qualified name calls the base table's own Creer without virtual dispatch; the other
    // fakes and the fixture write their rows in the same way.
    ANumeroCree = Services().TCustomXi::Creer(&AService);
    FAppels.push_back("Creer " + std::to_string(AService.NumeroMatiere));
  }
  void Modifier(uint32_t AService, TypeService& ALigne) override {
    Services().TCustomXi::Modifier(AService, &ALigne);
    FAppels.push_back("Modifier " + std::to_string(AService));
  }
  // The checks are expected never to allow the group to go with the service. The expectation is
  // not fatal: when it fails, the row is still deleted and the call is still noted.
  void Supprimer(uint32_t AService, bool AAutoriserSuppressionGroupe) override {
    EXPECT_FALSE(AAutoriserSuppressionGroupe);
    Services().TCustomXi::Supprimer(AService);
    FAppels.push_back("Supprimer " + std::to_string(AService));
  }
  // AGroupe is used as a row number of the service table, so it is the service of the group and
  // not the group itself. The part is a copy of that row with its own identity and a class. A
  // group service that is its own parent, say identity 50 with parent 50, thus gives a part whose
  // parent is 50.
  void CreerServicePartieGroupePourClasse(uint32_t AGroupe, uint32_t AClasse,
                                          uint32_t& ANumeroCree) override {
    // Noted before the refusal below, so that a class whose part cannot be made still shows up
    // among the calls.
    FAppels.push_back("Partie " + std::to_string(AClasse));
    if (AClasse == FClasseRefusee) throw std::runtime_error("refus");
    TypeService partie = Services().Donnees(AGroupe);
    partie.Ident = FEcole.NouvelIdentBrut();
    partie.NumeroClasse = AClasse;
    ANumeroCree = Services().TCustomXi::Creer(&partie);
  }
  // Builds the sub-service from a copy of its subject service, so class and group carry over, then
  // replaces what differs. The expectations pin the coefficient and the two flags that a check
  // must pass. Only the teacher is noted, which is what the co-teaching tests compare.
  void CreerSousService(uint32_t AService, uint32_t ASousMatiere, uint16_t ACoefficient,
                        bool ADeplacerDevoirs, bool ASurNouveauSousService, uint32_t AProfesseur,
                        uint32_t& ANumeroCree) override {
    EXPECT_EQ(ACoefficient, 256);
    EXPECT_FALSE(ADeplacerDevoirs);
    EXPECT_FALSE(ASurNouveauSousService);
    TypeService sousService = Services().Donnees(AService);
    sousService.Ident = FEcole.NouvelIdentBrut();
    // The copy holds the parent's own parent, which need not be the parent itself, so the identity
    // is read from the parent's row.
    sousService.IdentServicePere = Services().Donnees(AService).Ident;
    sousService.GenreService = GS_SousMatiere;
    sousService.NumeroMatiere = ASousMatiere;
    sousService.NumeroProfesseur = AProfesseur;
    // The service copied may be co-taught, and its flag would otherwise come along with the copy.
    sousService.EstEnCoEnseignement = false;
    ANumeroCree = Services().TCustomXi::Creer(&sousService);
    FAppels.push_back("CreerSousService " + std::to_string(AProfesseur));
  }
  void ModifierProfesseurResponsable(uint32_t AService, uint32_t AProfesseur) override {
    TypeService ligne = Services().Donnees(AService);
    ligne.NumeroProfesseur = AProfesseur;
    Services().TCustomXi::Modifier(AService, &ligne);
    FAppels.push_back("Responsable " + std::to_string(AProfesseur));
  }
  // std::to_string turns the flag into a number, so switching co-teaching off is noted as
  // "CoEnseignement 0".
  void ModifierStatutCoEnseignement(uint32_t AService, bool ACoEnseignement) override {
    TypeService ligne = Services().Donnees(AService);
    ligne.EstEnCoEnseignement = ACoEnseignement;
    Services().TCustomXi::Modifier(AService, &ligne);
    FAppels.push_back("CoEnseignement " + std::to_string(ACoEnseignement));
  }
  // For a sub-service the subject field holds the number of a sub-subject, so ASousMatiere is
  // stored there. The subject argument is expected to be 0.
  void ModifierMatiere(uint32_t AService, uint32_t AMatiere, uint32_t ASousMatiere) override {
    EXPECT_EQ(AMatiere, 0u);
    TypeService ligne = Services().Donnees(AService);
    ligne.NumeroMatiere = ASousMatiere;
    Services().TCustomXi::Modifier(AService, &ligne);
    FAppels.push_back("ModifierMatiere " + std::to_string(ASousMatiere));
  }

 private:
  TXiService& Services() { return FEcole.Table<TXiService>(); }
  TEcoleVerifieeEssai& FEcole;
};

// Creates sub-subjects in their table and counts them. The operations that no check here should
// need throw std::logic_error, so an unexpected call is an exception and not a silent success.
class TServiceSousMatiereEssai final : public TObjetInterfacable,
                                       public virtual IServiceSousMatiere {
  CALVANE_CLASSE(TServiceSousMatiereEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceSousMatiere)

 public:
  explicit TServiceSousMatiereEssai(TEcoleVerifieeEssai& AEcole) : FEcole(AEcole) {}
  // Counts creations by either route, since CreerDeMatiere goes through Creer.
  int32_t FCreations = 0;

  void Creer(uint32_t AMatiere, const std::string& ALibelle, uint32_t& ANumeroCree) override {
    ++FCreations;
    TypeSousMatiere ligne{FEcole.NouvelIdentBrut(), AMatiere, ALibelle};
    ANumeroCree = FEcole.Table<TXiSousMatiere>().TCustomXi::Creer(&ligne);
  }
  void CreerSurModele(TypeSousMatiere&, uint32_t&) override { Refuser(); }
  void CreerDeMatiere(uint32_t AMatiere, uint32_t& ANumeroCree) override {
    Creer(AMatiere, "Co-enseignement", ANumeroCree);
  }
  void Modifier(uint32_t, TypeSousMatiere&) override { Refuser(); }
  void ModifierLibelle(uint32_t, const std::string&) override { Refuser(); }
  void Supprimer(uint32_t) override { Refuser(); }
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>&,
                                   TypeOptionOperationTableau) override {
    Refuser();
    return {};
  }

 private:
  // Does not return, so the empty result written after it in SupprimerTableau is never handed to a
  // caller.
  [[noreturn]] static void Refuser() { throw std::logic_error("appel inattendu"); }
  TEcoleVerifieeEssai& FEcole;
};

// A parameter arrives as a parenthesised pair, and writing the second macro's name in front of the
// pair turns it into a call of that macro. For example (uint32_t, AService) becomes
// ::calvane::TTypeDeclare<uint32_t>. The parameter name is dropped, which leaves the parameters of
// the generated methods unnamed.
#define CALVANE_ESSAI_TYPE_PARAMETRE(donnee, parametre) CALVANE_ESSAI_TYPE_PARAMETRE_I parametre
#define CALVANE_ESSAI_TYPE_PARAMETRE_I(type, nom) ::calvane::TTypeDeclare<type>
// Generates one override whose body only throws. The message carries the method's name through
// #Nom, so a failing test tells which operation was called unexpectedly.
#define CALVANE_ESSAI_REFUSER(Resultat, Nom, ...)                                         \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_ESSAI_TYPE_PARAMETRE, _, __VA_ARGS__)) override { \
    throw std::logic_error("appel inattendu : " #Nom);                                    \
  }

// Refuses every operation the period tests do not use.
struct TServicePeriodesRefus : public virtual IServiceRelationPeriodeNotationService {
  // Expands to a throwing override for each method that the interface's list names. The class
  // below overrides again only those it supports, so a method added to that list is refused here
  // without any edit.
  CALVANE_METHODES_IServiceRelationPeriodeNotationService(CALVANE_ESSAI_REFUSER)
};

#undef CALVANE_ESSAI_REFUSER
#undef CALVANE_ESSAI_TYPE_PARAMETRE_I
#undef CALVANE_ESSAI_TYPE_PARAMETRE

// Makes and changes the period relations in their table; a period may refuse.
class TServicePeriodesEssai final : public TObjetInterfacable, public TServicePeriodesRefus {
  CALVANE_CLASSE(TServicePeriodesEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceRelationPeriodeNotationService)

 public:
  explicit TServicePeriodesEssai(TEcoleVerifieeEssai& AEcole) : FEcole(AEcole) {}
  // Zero cannot stand for "no period refused", because period 0 is the whole year and may be asked
  // for. The default is a number that no test uses as a period.
  uint32_t FPeriodeRefusee = 0xFFFFFFFF;
  // Counts attempts and not rows: both creating methods raise it first, so a refused period counts
  // too.
  int32_t FCreations = 0;
  std::vector<uint32_t> FActivees;

  // Sets the identity, the service and the period only. A caller that wants the relation active
  // has to ask for it through ModifierPeriodeActive or pass a ready row to CreerSurModele.
  void Creer(uint32_t APeriode, uint32_t AService, uint32_t& ANumeroCree) override {
    ++FCreations;
    if (APeriode == FPeriodeRefusee) throw std::runtime_error("refus");
    TypeRelationPeriodeNotationService ligne{};
    ligne.Ident = FEcole.NouvelIdentBrut();
    ligne.NumeroService = AService;
    ligne.NumeroPeriodeNotation = APeriode;
    ANumeroCree = Relations().TCustomXi::Creer(&ligne);
  }
  // Keeps all that the caller put in the row, the active flag included, and replaces only the
  // identity, in the caller's own row.
  void CreerSurModele(TypeRelationPeriodeNotationService& ALigne, uint32_t& ANumeroCree) override {
    ++FCreations;
    ALigne.Ident = FEcole.NouvelIdentBrut();
    ANumeroCree = Relations().TCustomXi::Creer(&ALigne);
  }
  void ModifierPeriodeActive(uint32_t ARelation, bool AActive) override {
    TypeRelationPeriodeNotationService ligne = Relations().Donnees(ARelation);
    ligne.PeriodeActive = AActive;
    Relations().TCustomXi::Modifier(ARelation, &ligne);
    if (AActive) FActivees.push_back(ARelation);
  }
  void ModifierUniquementNotesSupA10(uint32_t ARelation, bool AValeur) override {
    TypeRelationPeriodeNotationService ligne = Relations().Donnees(ARelation);
    ligne.UniquementNotesSupA10 = AValeur;
    Relations().TCustomXi::Modifier(ARelation, &ligne);
  }

 private:
  TXiRelationPeriodeNotationService& Relations() {
    return FEcole.Table<TXiRelationPeriodeNotationService>();
  }
  TEcoleVerifieeEssai& FEcole;
};

// Links a level to a meta-subject in its table, or refuses as the real
// service does for a missing row.
class TServiceNiveauMetaMatiereEssai final : public TObjetInterfacable,
                                             public virtual IServiceRelationNiveauMetaMatiere {
  CALVANE_CLASSE(TServiceNiveauMetaMatiereEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceRelationNiveauMetaMatiere)

 public:
  explicit TServiceNiveauMetaMatiereEssai(TEcoleVerifieeEssai& AEcole) : FEcole(AEcole) {}
  // Raised before the test for missing rows, so a refused link counts as a call.
  int32_t FAppels = 0;

  void AffecterNiveauALaMetaMatiere(uint32_t ANiveau, uint32_t AMetaMatiere,
                                    uint32_t& ANumeroCree) override {
    ++FAppels;
    // A class without a level arrives here as level 0. The exception then leaves the correction
    // without a row being written, which is what the case NoLevelIsRefusedAndReported relies on.
    if (ANiveau == 0 || AMetaMatiere == 0)
      throw EExceptionArticleInexistant(&FEcole.Table<TXiNiveau>(), ANiveau);
    TypeRelationNiveauMetaMatiere ligne{FEcole.NouvelIdentBrut(), ANiveau, AMetaMatiere};
    ANumeroCree = FEcole.Table<TXiRelationNiveauMetaMatiere>().TCustomXi::Creer(&ligne);
  }
  void CreerSurModele(TypeRelationNiveauMetaMatiere&, uint32_t&) override {
    throw std::logic_error("appel inattendu");
  }
  void Supprimer(uint32_t) override { throw std::logic_error("appel inattendu"); }

 private:
  TEcoleVerifieeEssai& FEcole;
};

// Services of the generated school, with a group over its first three
// classes; the fakes change the tables as the real services do.
class VerificateurServices : public testing::Test {
 protected:
  // The body runs once the members declared below are built, so the school already exists here. It
  // collects the row numbers the tests index into, then adds a group and a sub-subject.
  VerificateurServices() {
    for (uint32_t classe : FEcole.Table<TXiClasse>().ListeNumeros()) FClasses.push_back(classe);
    for (uint32_t professeur : FEcole.Table<TXiProfesseur>().ListeNumeros())
      FProfesseurs.push_back(professeur);
    // The empty subject is left out, so FMatieres[0] and the entries after it are real subjects
    // that a service can be given.
    for (uint32_t matiere : FEcole.Table<TXiMatiere>().ListeNumeros())
      if (matiere != FEcole.Table<TXiMatiere>().MatiereVide()) FMatieres.push_back(matiere);
    auto& groupes = FEcole.Table<TXiGroupe>();
    TypeGroupe groupe = groupes.NouvelArticle();
    groupe.Ident = FEcole.NouvelIdentBrut();
    groupe.NomCALVANE = groupe.NomZAV = "G3";
    FGroupe = groupes.TCustomXi::Creer(&groupe);
    // The group covers FClasses[0] to FClasses[2]. The school must have a fourth class, because
    // the test of a part service outside its group takes FClasses[3] as the outsider.
    for (int32_t indice = 0; indice < 3; ++indice) {
      TypeRelationGroupeComposante composante{FEcole.NouvelIdentBrut(), FGroupe, FClasses[indice],
                                              Classe};
      FEcole.Table<TXiRelationGroupeComposante>().TCustomXi::Creer(&composante);
    }
    // Belongs to the first subject. The sub-subject tests depend on both this owner and the
    // spelling with a capital letter.
    FSousMatiere = SousMatiere(FMatieres[0], "Oral");
  }

  // Adds a service row and returns its number. The kind of service follows from the arguments:
  // class alone is a whole-class service, group alone a group service, and both together a part
  // service. No check is run on the values, so a test can store an inconsistent row on purpose.
  uint32_t Service(TypeGenreService AGenre, uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe,
                   uint32_t AProfesseur, uint32_t AIdentPere = 0) {
    auto& services = FEcole.Table<TXiService>();
    TypeService ligne = services.NouvelArticle();
    ligne.Ident = FEcole.NouvelIdentBrut();
    ligne.GenreService = AGenre;
    ligne.NumeroMatiere = AMatiere;
    ligne.NumeroClasse = AClasse;
    ligne.NumeroGroupe = AGroupe;
    ligne.NumeroProfesseur = AProfesseur;
    // With AIdentPere 0 the service becomes its own parent; another value is stored as it is, even
    // when no service has that identity, as with 999999. A service whose parent is 0 cannot be
    // made here, which is why tests that need one change the row afterwards.
    ligne.IdentServicePere = AIdentPere == 0 ? ligne.Ident : AIdentPere;
    const uint32_t numero = services.TCustomXi::Creer(&ligne);
    // EXPECT and not ASSERT, because the fatal form returns without a value and does not compile
    // in a function that returns a number.
    EXPECT_NE(numero, 0u);
    return numero;
  }
  uint32_t SousMatiere(uint32_t AMatiere, const std::string& ALibelle) {
    TypeSousMatiere ligne{FEcole.NouvelIdentBrut(), AMatiere, ALibelle};
    return FEcole.Table<TXiSousMatiere>().TCustomXi::Creer(&ligne);
  }
  // A service has two handles: the number locates its row in the table, while the identity is what
  // the parent and attachment fields of other services hold. Mixing them up would link a service
  // to the wrong row or to none.
  uint32_t Ident(uint32_t AService) { return Ligne(AService).Ident; }
  const TypeService& Ligne(uint32_t AService) {
    return FEcole.Table<TXiService>().Donnees(AService);
  }
  // Copies the row, lets the function change the copy and writes it back. The parameter is a plain
  // function pointer, so a lambda passed here may not capture anything; a change that needs a
  // local variable has to be written out by hand.
  void Changer(uint32_t AService, void (*AChangement)(TypeService&)) {
    TypeService ligne = Ligne(AService);
    AChangement(ligne);
    FEcole.Table<TXiService>().TCustomXi::Modifier(AService, &ligne);
  }
  // Gives the service one assignment with one grade, which is what makes it count as graded. The
  // pupil is the first in the table whatever his class, so the school must have at least one.
  void Noter(uint32_t AService) {
    auto& devoirs = FEcole.Table<TXiDevoir>();
    TypeDevoir devoir = devoirs.NouvelArticle();
    devoir.Ident = FEcole.NouvelIdentBrut();
    devoir.NumeroService = AService;
    // Created before the grade, since the grade refers to the assignment by the number returned
    // here.
    const uint32_t numero = devoirs.TCustomXi::Creer(&devoir);
    TypeNoteDEleve note{FEcole.NouvelIdentBrut(), 1200,
                        *FEcole.Table<TXiEleve>().ListeNumeros().begin(), numero};
    ASSERT_NE(FEcole.Table<TXiNoteDEleve>().TCustomXi::Creer(&note), 0u);
  }
  // Must come before the check under test. A test that leaves it out runs the check with none of
  // these services. The service linking teachers to meta-subjects is not among them; the tests
  // that need it add it themselves.
  void AvecServices() {
    FListe.Ajouter<IServiceService>(FService);
    FListe.Ajouter<IServiceSousMatiere>(FSousMatieres);
    FListe.Ajouter<IServiceRelationPeriodeNotationService>(FPeriodes);
    FListe.Ajouter<IServiceRelationNiveauMetaMatiere>(FNiveaux);
  }
  // Runs the whole check of the service table and not a single rule, so findings of the other
  // rules can end up in the report too. Tests using it prepare consistent data around the fault
  // they study.
  std::string VerifierTout() {
    TRef<IErreur> mere;
    const TRef<IOptionsVerification> options = CreerOptionsVerification(0x4D);
    TVerificateurTableMrv::VerifierTable<TVerificateurService>(*FEcole.FBase, *options, mere);
    return Rapport(mere);
  }
  // The text under the table's block.
  static std::string Rapport(const TRef<IErreur>& AMere) { return Messages(AMere); }

  // Must stay the first member. The service list is built on its base and the fakes keep a
  // reference to it, and members are built in order of declaration and destroyed in reverse, so
  // the school outlives them all.
  TEcoleVerifieeEssai FEcole{4, 2};
  essai::TServicesBaseEssai FListe{*FEcole.FBase};
  // The fakes are made for every test so that their counters can be read, but they are reachable
  // by a check only after AvecServices.
  TRef<TServiceServiceEssai> FService = Creer<TServiceServiceEssai>(FEcole);
  TRef<TServiceSousMatiereEssai> FSousMatieres = Creer<TServiceSousMatiereEssai>(FEcole);
  TRef<TServicePeriodesEssai> FPeriodes = Creer<TServicePeriodesEssai>(FEcole);
  TRef<TServiceNiveauMetaMatiereEssai> FNiveaux = Creer<TServiceNiveauMetaMatiereEssai>(FEcole);
  std::vector<uint32_t> FClasses;
  std::vector<uint32_t> FProfesseurs;
  std::vector<uint32_t> FMatieres;
  uint32_t FGroupe = 0;
  uint32_t FSousMatiere = 0;
};

TEST_F(VerificateurServices, AClassServiceWithoutTeacherTakesTheFirstMainTeacherByName) {
  AvecServices();
  auto& professeurs = FEcole.Table<TXiProfesseur>();
  ASSERT_GE(FProfesseurs.size(), 3u);
  // The teacher linked first is MARTIN and the second is BERNARD, so the order of the links and
  // the order of the names disagree. Taking the first link would give FProfesseurs[1], taking the
  // first name gives FProfesseurs[2].
  for (const auto& [indice, nom] : {std::pair{1, "MARTIN"}, std::pair{2, "BERNARD"}}) {
    TypeProfesseur ligne = professeurs.Donnees(FProfesseurs[indice]);
    ligne.Nom = nom;
    professeurs.TCustomXi::Modifier(FProfesseurs[indice], &ligne);
    TypeRelationClassePP lien{FEcole.NouvelIdentBrut(), FClasses[0], FProfesseurs[indice]};
    FEcole.Table<TXiRelationClassePP>().TCustomXi::Creer(&lien);
  }
  // The teacher that stands for "none designated". The second class has no main teacher, so its
  // service is expected to fall back on this one.
  professeurs.ProfesseurNonDesigne = FProfesseurs[0];
  const uint32_t avecPrincipaux = Service(GS_Matiere, FMatieres[0], FClasses[0], 0, 0);
  const uint32_t sansPrincipal = Service(GS_Matiere, FMatieres[0], FClasses[1], 0, 0);
  // A whole-group service may have no teacher.
  const uint32_t deGroupe = Service(GS_Matiere, FMatieres[0], 0, FGroupe, 0);

  TRef<IErreur> mere;
  TVerificateurService::VerifierProfesseurDeService(*FEcole.FBase, mere);

  EXPECT_EQ(Ligne(avecPrincipaux).NumeroProfesseur, FProfesseurs[2]);
  EXPECT_EQ(Ligne(sansPrincipal).NumeroProfesseur, FProfesseurs[0]);
  EXPECT_EQ(Ligne(deGroupe).NumeroProfesseur, 0u);
  // The number is enclosed in its delimiters, so service 1 cannot be mistaken for service 12.
  EXPECT_THAT(Rapport(mere), HasSubstr(">TXiService>" + std::to_string(avecPrincipaux) +
                                       "> Erreur de référencement sur le numéro professeur"));
  EXPECT_THAT(Rapport(mere), testing::Not(HasSubstr(">TXiService>" + std::to_string(deGroupe))));
}

TEST_F(VerificateurServices, AWholeClassServiceWithoutParentBecomesItsOwnParent) {
  AvecServices();
  const uint32_t service = Service(GS_Matiere, FMatieres[0], FClasses[0], 0, FProfesseurs[0]);
  // The parent is cleared afterwards because Service replaces a parent of 0 by the service's own
  // identity.
  Changer(service, [](TypeService& ALigne) { ALigne.IdentServicePere = 0; });

  TRef<IErreur> mere;
  TVerificateurService::VerifierServicePereDeService(*FEcole.FBase, mere);

  EXPECT_EQ(Ligne(service).IdentServicePere, Ident(service));
  EXPECT_THAT(Rapport(mere), HasSubstr("Vérification : Erreur d'autoréférencement service père "
                                       "pour un service classe / groupe entier(e)"));
  EXPECT_THAT(Rapport(mere), HasSubstr("Correction de l'ident pére du service effectué"));
  // Once mended it passes.
  TRef<IErreur> seconde;
  // A fresh error root is used, since the first one still holds the messages of the first run. The
  // empty report shows that the correction leaves nothing more to find.
  TVerificateurService::VerifierServicePereDeService(*FEcole.FBase, seconde);
  EXPECT_EQ(Rapport(seconde), "");
}

TEST_F(VerificateurServices, ASubServiceWithoutItsSubjectServiceGetsOneMadeThenLinked) {
  AvecServices();
  // The parent identity 999999 belongs to no service, and there is no subject service to link to
  // instead. The check has to go from the sub-subject to its subject FMatieres[0] and ask for a
  // service of that subject.
  const uint32_t sousService =
      Service(GS_SousMatiere, FSousMatiere, FClasses[0], 0, FProfesseurs[0], 999999);

  TRef<IErreur> mere;
  TVerificateurService::VerifierServicePereDeService(*FEcole.FBase, mere);

  auto& services = FEcole.Table<TXiService>();
  // The parent made must agree with the sub-service in class, group and teacher, and have the
  // subject its sub-subject belongs to.
  const uint32_t pere =
      services.ChercherService(GS_Matiere, FMatieres[0], FClasses[0], 0, FProfesseurs[0]);
  ASSERT_NE(pere, 0u);
  EXPECT_EQ(Ligne(sousService).IdentServicePere, Ident(pere));
  // The order matters: the parent has to exist before its identity can be written into the
  // sub-service.
  EXPECT_EQ(FService->FAppels,
            (std::vector<std::string>{"Creer " + std::to_string(FMatieres[0]),
                                      "Modifier " + std::to_string(sousService)}));
  EXPECT_THAT(Rapport(mere), HasSubstr("Correction de l'ident pére du service effectué"));
}

TEST_F(VerificateurServices, APartServiceFindsItsGroupService) {
  AvecServices();
  // Matches the part service below in subject, group and teacher. Only the class differs, as a
  // group service has none, so the part can be linked to an existing service.
  const uint32_t groupe = Service(GS_Matiere, FMatieres[0], 0, FGroupe, FProfesseurs[0]);
  const uint32_t partie =
      Service(GS_Matiere, FMatieres[0], FClasses[0], FGroupe, FProfesseurs[0], 999999);

  TRef<IErreur> mere;
  TVerificateurService::VerifierServicePereDeService(*FEcole.FBase, mere);

  EXPECT_EQ(Ligne(partie).IdentServicePere, Ident(groupe));
  EXPECT_THAT(Rapport(mere),
              HasSubstr("Vérification : Erreur de référencement service père du service partie"));
}

TEST_F(VerificateurServices, AnOrphanPartServiceIsKeptWithoutGradesAndDeletedWithThem) {
  AvecServices();
  // Neither of the two orphans has a group service to go to, and they differ in subject, class and
  // teacher. Giving them distinct parent identities keeps them from looking like children of one
  // lost service.
  const uint32_t sansNotes =
      Service(GS_Matiere, FMatieres[0], FClasses[0], FGroupe, FProfesseurs[0], 999999);
  // Falls back on the first subject in a school that has only one; class and teacher still tell
  // the two services apart.
  const uint32_t noteeMatiere = FMatieres.size() > 1 ? FMatieres[1] : FMatieres[0];
  const uint32_t notee =
      Service(GS_Matiere, noteeMatiere, FClasses[1], FGroupe, FProfesseurs[1], 999998);
  // The only grade in this test, so it is what separates the two outcomes below.
  Noter(notee);

  TRef<IErreur> mere;
  TVerificateurService::VerifierServicePereDeService(*FEcole.FBase, mere);

  // Fatal on failure, because the next line reads the row and needs it to exist.
  ASSERT_TRUE(FEcole.Table<TXiService>().ArticleExiste(sansNotes));
  EXPECT_EQ(Ligne(sansNotes).IdentServicePere, 999999u);
  EXPECT_FALSE(FEcole.Table<TXiService>().ArticleExiste(notee));
  // A single entry also shows that no group service was created for either orphan, unlike for an
  // orphan sub-service, which gets its parent made.
  EXPECT_EQ(FService->FAppels, std::vector<std::string>{"Supprimer " + std::to_string(notee)});
  EXPECT_THAT(Rapport(mere), HasSubstr(std::to_string(sansNotes) +
                                       "> Vérification : Erreur de référencement service père du "
                                       "service partie"));
  EXPECT_THAT(Rapport(mere), HasSubstr("Non Correction et non suppression de l'ident pére du "
                                       "service"));
  EXPECT_THAT(Rapport(mere), HasSubstr("Suppression du service car non correction de l'ident "
                                       "pére du service"));
}

TEST_F(VerificateurServices, WithoutTheTeachingServiceTheParentIsLeftAndSaidSo) {
  // The fakes are left unregistered here. The check must still report the fault, say that the
  // service is absent and leave the row at parent 0.
  const uint32_t service = Service(GS_Matiere, FMatieres[0], FClasses[0], 0, FProfesseurs[0]);
  Changer(service, [](TypeService& ALigne) { ALigne.IdentServicePere = 0; });

  TRef<IErreur> mere;
  TVerificateurService::VerifierServicePereDeService(*FEcole.FBase, mere);

  EXPECT_EQ(Ligne(service).IdentServicePere, 0u);
  EXPECT_THAT(Rapport(mere), HasSubstr("Correction impossible : service IServiceService absent"));
}

TEST_F(VerificateurServices, APartServiceOutsideItsGroupsClassesIsDeleted) {
  AvecServices();
  Service(GS_Matiere, FMatieres[0], 0, FGroupe, FProfesseurs[0]);
  const uint32_t dedans = Service(GS_Matiere, FMatieres[0], FClasses[0], FGroupe, FProfesseurs[0]);
  // FClasses[3] is not among the group's three components. Subject, group and teacher are those of
  // the service kept, so the class alone decides.
  const uint32_t dehors = Service(GS_Matiere, FMatieres[0], FClasses[3], FGroupe, FProfesseurs[0]);

  TRef<IErreur> mere;
  TVerificateurService::VerifierClasseDeServicePartie(*FEcole.FBase, mere);

  EXPECT_TRUE(FEcole.Table<TXiService>().ArticleExiste(dedans));
  EXPECT_FALSE(FEcole.Table<TXiService>().ArticleExiste(dehors));
  EXPECT_THAT(Rapport(mere), HasSubstr(std::to_string(dehors) +
                                       "> La classe du service partie ne fait pas partie des "
                                       "classes du groupe du service"));
}

// One case of the missing part services; Creees is the number of parts expected to be added to the
// one that already exists.
struct TCasPartiesManquantes {
  const char* Nom;
  bool Refus;  // the second class's part service cannot be made
  int32_t Creees;
};

class PartiesManquantes : public VerificateurServices,
                          public testing::WithParamInterface<TCasPartiesManquantes> {};

TEST_P(PartiesManquantes, AGroupServiceGetsAPartServiceInEveryClassOfItsGroup) {
  const TCasPartiesManquantes& cas = GetParam();
  AvecServices();
  // Without a refusal the fake keeps class number 0, which matches none of the group's classes.
  if (cas.Refus) FService->FClasseRefusee = FClasses[1];
  const uint32_t groupe = Service(GS_Matiere, FMatieres[0], 0, FGroupe, FProfesseurs[0]);
  // The first class already has its part, so the check should ask only for the second and third.
  Service(GS_Matiere, FMatieres[0], FClasses[0], FGroupe, FProfesseurs[0], Ident(groupe));

  TRef<IErreur> mere;
  TVerificateurService::VerifierServicesPartiesDeServiceEnGroupe(*FEcole.FBase, mere);

  auto& services = FEcole.Table<TXiService>();
  int32_t parties = 0;
  for (int32_t indice = 0; indice < 3; ++indice)
    if (services.ChercherService(GS_Matiere, FMatieres[0], FClasses[indice], FGroupe,
                                 FProfesseurs[0]) != 0)
      ++parties;
  // One part exists beforehand. TwoMade thus ends with 1 + 2 = 3 parts, and ARefusalSkipsOneClass
  // with 1 + 1 = 2.
  EXPECT_EQ(parties, 1 + cas.Creees);
  // The same in both cases: the first class is not asked for again, and the third is still asked
  // for after the second was refused.
  EXPECT_EQ(FService->FAppels, (std::vector<std::string>{"Partie " + std::to_string(FClasses[1]),
                                                         "Partie " + std::to_string(FClasses[2])}));
  const std::string rapport = Rapport(mere);
  EXPECT_THAT(rapport, HasSubstr("Service partie manquant pour le service"));
  size_t creations = 0;
  // Counts how often the creation message occurs, each search resuming one character after the
  // last hit. Only parts really made are announced, so the refused one must not add to the count.
  for (size_t position = rapport.find("Création du service partie depuis un service en groupe");
       position != std::string::npos;
       position = rapport.find("Création du service partie depuis", position + 1))
    ++creations;
  EXPECT_EQ(creations, static_cast<size_t>(cas.Creees));
}

INSTANTIATE_TEST_SUITE_P(Cas, PartiesManquantes,
                         testing::Values(TCasPartiesManquantes{"TwoMade", false, 2},
                                         TCasPartiesManquantes{"ARefusalSkipsOneClass", true, 1}),
                         [](const testing::TestParamInfo<TCasPartiesManquantes>& AInfo) {
                           // Googletest builds the test name from this text, so it must be unique
                           // within the suite and consist of letters, digits and underscores.
                           return AInfo.param.Nom;
                         });

struct TCasSousMatiere {
  const char* Nom;
  bool DejaLa;  // the parent's subject already has a sub-subject of that label
};

// Uses the fixture's "Oral", a sub-subject of the first subject, for a sub-service whose parent
// teaches the second subject.
class SousMatieresDeSousService : public VerificateurServices,
                                  public testing::WithParamInterface<TCasSousMatiere> {};

TEST_P(SousMatieresDeSousService, ASubServiceTakesTheSameLabelUnderItsParentsSubject) {
  const TCasSousMatiere& cas = GetParam();
  AvecServices();
  ASSERT_GE(FMatieres.size(), 2u);
  // Spelled in lower case against the fixture's "Oral", so it is found only when the comparison
  // ignores case. When it is absent, 0 is a mere placeholder that is not compared.
  const uint32_t existante = cas.DejaLa ? SousMatiere(FMatieres[1], "oral") : 0;
  const uint32_t pere = Service(GS_Matiere, FMatieres[1], FClasses[0], 0, FProfesseurs[0]);
  const uint32_t sousService =
      Service(GS_SousMatiere, FSousMatiere, FClasses[0], 0, FProfesseurs[0], Ident(pere));

  TRef<IErreur> mere;
  TVerificateurService::VerifierSousMatiereDeSousService(*FEcole.FBase, mere);

  const uint32_t nouvelle = Ligne(sousService).NumeroMatiere;
  // The old sub-subject must be replaced and not moved, because it still belongs to the first
  // subject.
  EXPECT_NE(nouvelle, FSousMatiere);
  EXPECT_EQ(FEcole.Table<TXiSousMatiere>().NumeroMatiereMere(nouvelle), FMatieres[1]);
  if (cas.DejaLa) EXPECT_EQ(nouvelle, existante);
  // An existing label is reused without a creation; otherwise exactly one sub-subject is made
  // under the parent's subject.
  EXPECT_EQ(FSousMatieres->FCreations, cas.DejaLa ? 0 : 1);
  EXPECT_THAT(Rapport(mere), HasSubstr("La sous-matière n'existe pas dans la matière du service"));
  EXPECT_THAT(Rapport(mere), testing::Not(HasSubstr("Correction de la sous matière")));
}

INSTANTIATE_TEST_SUITE_P(Cas, SousMatieresDeSousService,
                         testing::Values(TCasSousMatiere{"Created", false},
                                         TCasSousMatiere{"FoundIgnoringCase", true}),
                         [](const testing::TestParamInfo<TCasSousMatiere>& AInfo) {
                           return AInfo.param.Nom;
                         });

TEST_F(VerificateurServices, AChildOfAnotherTeacherTakesItsGroupServicesTeacher) {
  AvecServices();
  const uint32_t groupe = Service(GS_Matiere, FMatieres[0], 0, FGroupe, FProfesseurs[0]);
  // Every class of the group gets its part service, so the whole check has no missing part to
  // create and the sub-service's teacher stays the only fault set up.
  for (int32_t indice = 0; indice < 3; ++indice)
    Service(GS_Matiere, FMatieres[0], FClasses[indice], FGroupe, FProfesseurs[0], Ident(groupe));
  const uint32_t sousService =
      Service(GS_SousMatiere, FSousMatiere, 0, FGroupe, FProfesseurs[1], Ident(groupe));

  TRef<IErreur> mere;
  const TRef<IOptionsVerification> options = CreerOptionsVerification(0x4D);
  TVerificateurTableMrv::VerifierTable<TVerificateurService>(*FEcole.FBase, *options, mere);

  EXPECT_EQ(Ligne(sousService).NumeroProfesseur, FProfesseurs[0]);
  // The finding is filed under the group service, although the row corrected is the sub-service's.
  EXPECT_THAT(Rapport(mere),
              HasSubstr(">TXiService>" + std::to_string(groupe) +
                        "> Professeur différent du service en groupe pour le service "
                        "partieMathématiques (Matière) > G3"));
}

// One case of the link between level and meta-subject. With no level there is nothing to link to,
// so the correction is tried and fails.
struct TCasNiveauMetaMatiere {
  const char* Nom;
  bool Niveau;          // the class has a level
  bool Relie;           // the level is already linked to the meta-subject
  const char* Constat;  // null: passes
};

class NiveauxMetaMatieres : public VerificateurServices,
                            public testing::WithParamInterface<TCasNiveauMetaMatiere> {};

TEST_P(NiveauxMetaMatieres, AClassSubjectServiceNeedsItsLevelLinkedToItsMetaSubject) {
  const TCasNiveauMetaMatiere& cas = GetParam();
  AvecServices();
  auto& classes = FEcole.Table<TXiClasse>();
  TypeClasse classe = classes.Donnees(FClasses[0]);
  // Level 7 and meta-subject 5 are plain numbers written into the rows; the link and the searches
  // below use the same two. Level 0 means that the class has none.
  classe.NumeroNiveau = cas.Niveau ? 7 : 0;
  classes.TCustomXi::Modifier(FClasses[0], &classe);
  auto& matieres = FEcole.Table<TXiMatiere>();
  TypeMatiere matiere = matieres.Donnees(FMatieres[0]);
  matiere.NumeroMetaMatiere = 5;
  matieres.TCustomXi::Modifier(FMatieres[0], &matiere);
  if (cas.Relie) {
    TypeRelationNiveauMetaMatiere lien{FEcole.NouvelIdentBrut(), 7, 5};
    FEcole.Table<TXiRelationNiveauMetaMatiere>().TCustomXi::Creer(&lien);
  }
  const uint32_t service = Service(GS_Matiere, FMatieres[0], FClasses[0], 0, FProfesseurs[0]);

  const std::string rapport = VerifierTout();

  auto& liens = FEcole.Table<TXiRelationNiveauMetaMatiere>();
  // A link must exist at the end exactly when the class has a level: it was there before, or the
  // correction made it. For level 0 the fake refuses, and no row appears.
  EXPECT_EQ(liens.ChercherParMetaMatiereEtNiveau(5, 7) != 0, cas.Niveau);
  // The refused attempt counts as well, so both unlinked cases expect one call, and a retry would
  // show up as two.
  EXPECT_EQ(FNiveaux->FAppels, cas.Relie ? 0 : 1);
  const std::string ligne = ">TXiService>" + std::to_string(service) + "> ";
  if (!cas.Constat) {
    EXPECT_THAT(rapport, testing::Not(HasSubstr("RelationNiveauMetamatière")));
    return;
  }
  EXPECT_THAT(rapport, HasSubstr(ligne + "RelationNiveauMetamatière manquante"));
  EXPECT_THAT(rapport, HasSubstr(cas.Constat));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, NiveauxMetaMatieres,
    testing::Values(TCasNiveauMetaMatiere{"Linked", true, true, nullptr},
                    TCasNiveauMetaMatiere{"LinkedByTheCorrection", true, false,
                                          "RelationNiveauMetamatière manquante"},
                    TCasNiveauMetaMatiere{"NoLevelIsRefusedAndReported", false, false,
                                          "EXCEPTION SUR CORRECTION VÉRIFICATEUR : "}),
    [](const testing::TestParamInfo<TCasNiveauMetaMatiere>& AInfo) { return AInfo.param.Nom; });

TEST_F(VerificateurServices, ACoTaughtServiceWhoseSubServicesAreAllAnothersBecomesHis) {
  AvecServices();
  // Linked level and meta-subject, so that only co-teaching is at fault.
  TypeRelationNiveauMetaMatiere lien{FEcole.NouvelIdentBrut(),
                                     FEcole.Table<TXiClasse>().NumeroNiveau(FClasses[0]),
                                     FEcole.Table<TXiMatiere>().NumeroMetaMatiere(FMatieres[0])};
  // Stored beforehand, so the rule on levels and meta-subjects has nothing to create and adds no
  // call or message.
  FEcole.Table<TXiRelationNiveauMetaMatiere>().TCustomXi::Creer(&lien);
  const uint32_t service = Service(GS_Matiere, FMatieres[0], FClasses[0], 0, FProfesseurs[0]);
  // Service does not set the co-teaching flag, so it is switched on here, before the sub-services
  // are added.
  Changer(service, [](TypeService& ALigne) { ALigne.EstEnCoEnseignement = true; });
  // Both sub-services belong to FProfesseurs[1], while the service itself is still that of
  // FProfesseurs[0]. That leaves one teacher at work in a service marked as shared.
  for (const char* libelle : {"Pratique", "Écrit"})
    Service(GS_SousMatiere, SousMatiere(FMatieres[0], libelle), FClasses[0], 0, FProfesseurs[1],
            Ident(service));

  const std::string rapport = VerifierTout();

  EXPECT_THAT(rapport, HasSubstr("Vérification : service en coenseignement incohérent "
                                 "Mathématiques (Matière) > Classe 1 > Service Mono-enseignant"));
  EXPECT_THAT(rapport, testing::Not(HasSubstr("Sous-service manquant")));
  EXPECT_THAT(rapport, HasSubstr("Correction du service en co-enseignement "));
  // The correction goes through three calls: a sub-service for the former teacher, the change of
  // the responsible teacher, then the end of co-teaching. The first keeps a place for
  // FProfesseurs[0] before the service passes to FProfesseurs[1].
  EXPECT_EQ(FService->FAppels,
            (std::vector<std::string>{"CreerSousService " + std::to_string(FProfesseurs[0]),
                                      "Responsable " + std::to_string(FProfesseurs[1]),
                                      "CoEnseignement 0"}));
  EXPECT_FALSE(Ligne(service).EstEnCoEnseignement);
  EXPECT_EQ(Ligne(service).NumeroProfesseur, FProfesseurs[1]);
}

TEST_F(VerificateurServices, ACoTaughtServiceOfTwoTeachersBesidesItsOwnGetsASubServiceForIt) {
  AvecServices();
  TypeRelationNiveauMetaMatiere lien{FEcole.NouvelIdentBrut(),
                                     FEcole.Table<TXiClasse>().NumeroNiveau(FClasses[0]),
                                     FEcole.Table<TXiMatiere>().NumeroMetaMatiere(FMatieres[0])};
  FEcole.Table<TXiRelationNiveauMetaMatiere>().TCustomXi::Creer(&lien);
  const uint32_t service = Service(GS_Matiere, FMatieres[0], FClasses[0], 0, FProfesseurs[0]);
  Changer(service, [](TypeService& ALigne) { ALigne.EstEnCoEnseignement = true; });
  // The two sub-services have different teachers, and neither is the service's own. No single
  // teacher can take the service over, so it is completed and stays co-taught.
  Service(GS_SousMatiere, SousMatiere(FMatieres[0], "Pratique"), FClasses[0], 0, FProfesseurs[2],
          Ident(service));
  Service(GS_SousMatiere, SousMatiere(FMatieres[0], "Écrit"), FClasses[0], 0, FProfesseurs[1],
          Ident(service));

  const std::string rapport = VerifierTout();

  EXPECT_THAT(rapport, HasSubstr("> Sous-service manquant pour le professeur " +
                                 FEcole.Table<TXiProfesseur>().Donnees(FProfesseurs[1]).Nom));
  // A single call: the responsible teacher and the flag are left alone, unlike in the case of a
  // single other teacher.
  EXPECT_EQ(FService->FAppels,
            std::vector<std::string>{"CreerSousService " + std::to_string(FProfesseurs[0])});
  EXPECT_TRUE(Ligne(service).EstEnCoEnseignement);
}

// One case of attachment between services: what kind of service is attached, what it is attached
// to, and the finding expected.
struct TCasRattachement {
  const char* Nom;
  TypeGenreService Genre;
  bool Partie;          // the attached service is a part service
  bool CibleDeGroupe;   // it is attached to a group service
  const char* Constat;  // null: passes
};

class Rattachements : public VerificateurServices,
                      public testing::WithParamInterface<TCasRattachement> {};

TEST_P(Rattachements, OnlyAPartServiceMayBeAttachedToAWholeClassSubjectService) {
  const TCasRattachement& cas = GetParam();
  AvecServices();
  // The target has another subject and teacher than the attached service. It is either a group
  // service or a whole-class one, and only the latter is a valid target.
  const uint32_t cible = cas.CibleDeGroupe
                             ? Service(GS_Matiere, FMatieres[1], 0, FGroupe, FProfesseurs[1])
                             : Service(GS_Matiere, FMatieres[1], FClasses[0], 0, FProfesseurs[1]);
  const uint32_t groupe = Service(GS_Matiere, FMatieres[0], 0, FGroupe, FProfesseurs[0]);
  // Builds the attached service with a valid parent of its own: a part goes under the group
  // service, a sub-service under a subject service made for it on the spot, and a class service is
  // its own parent. The attachment set below is thus the fault under test.
  const uint32_t service =
      cas.Partie
          ? Service(GS_Matiere, FMatieres[0], FClasses[0], FGroupe, FProfesseurs[0], Ident(groupe))
      : cas.Genre == GS_SousMatiere
          ? Service(GS_SousMatiere, FSousMatiere, FClasses[0], 0, FProfesseurs[0],
                    Ident(Service(GS_Matiere, FMatieres[0], FClasses[0], 0, FProfesseurs[0])))
          : Service(GS_Matiere, FMatieres[0], FClasses[0], 0, FProfesseurs[0]);
  const uint32_t identCible = Ident(cible);
  // Written out instead of using Changer, whose function pointer cannot carry the local
  // identCible.
  TypeService ligne = Ligne(service);
  ligne.IdentServiceRattachement = identCible;
  FEcole.Table<TXiService>().TCustomXi::Modifier(service, &ligne);

  TRef<IErreur> mere;
  const TRef<IOptionsVerification> options = CreerOptionsVerification(0x4D);
  TVerificateurTableMrv::VerifierTable<TVerificateurService>(*FEcole.FBase, *options, mere);

  // The valid case must keep its attachment, and the word stem must not occur anywhere in the
  // report.
  if (!cas.Constat) {
    EXPECT_EQ(Ligne(service).IdentServiceRattachement, identCible);
    EXPECT_THAT(Rapport(mere), testing::Not(HasSubstr("rattach")));
    return;
  }
  // In each refused case the correction clears the attachment; the parent link is a separate
  // field.
  EXPECT_EQ(Ligne(service).IdentServiceRattachement, 0u);
  EXPECT_THAT(Rapport(mere), HasSubstr(cas.Constat));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Rattachements,
    testing::Values(
        TCasRattachement{"APartServiceToAClassServicePasses", GS_Matiere, true, false, nullptr},
        TCasRattachement{"ASubService", GS_SousMatiere, false, false,
                         "Le service possède un service de rattachement alors qu'il est un sous "
                         "service."},
        TCasRattachement{"AClassService", GS_Matiere, false, false,
                         "Le service possède un service de rattachement alors qu'il n'est pas un "
                         "service partie."},
        TCasRattachement{"ToAGroupService", GS_Matiere, true, true,
                         "Le service rattaché au service n'est pas un service en classe "
                         "entière."}),
    [](const testing::TestParamInfo<TCasRattachement>& AInfo) { return AInfo.param.Nom; });

// The relations of a service with every period, the whole year first.
class PeriodesDeServices : public VerificateurServices {
 protected:
  // Adds three periods to those the school already has. The base constructor has run by now, so
  // the tables can be used, and the new numbers are kept in FPeriodes3 so that tests can tell them
  // from the generated ones.
  PeriodesDeServices() {
    auto& periodes = FEcole.Table<TXiPeriodeNotation>();
    for (const char* libelle : {"T1", "T2", "T3"}) {
      TypePeriodeNotation periode = periodes.NouvelArticle();
      periode.Ident = FEcole.NouvelIdentBrut();
      periode.Libelle = libelle;
      periode.Abreviation = libelle;
      FPeriodes3.push_back(periodes.TCustomXi::Creer(&periode));
      EXPECT_NE(FPeriodes3.back(), 0u);
    }
  }
  // Stores a relation directly, without the period fake, so the setup does not raise its count of
  // creations. Period 0 stands for the whole year.
  uint32_t Relation(uint32_t AService, uint32_t APeriode, bool AActive) {
    TypeRelationPeriodeNotationService ligne{};
    ligne.Ident = FEcole.NouvelIdentBrut();
    ligne.NumeroService = AService;
    ligne.NumeroPeriodeNotation = APeriode;
    ligne.PeriodeActive = AActive;
    return FEcole.Table<TXiRelationPeriodeNotationService>().TCustomXi::Creer(&ligne);
  }
  // Every period but those of FPeriodes3, and the whole year.
  void AutresPeriodes(uint32_t AService) {
    // Completes a service for all periods that a test does not care about, so that only relations
    // with T1, T2 and T3 can be found missing.
    Relation(AService, 0, true);
    for (uint32_t periode : FEcole.Table<TXiPeriodeNotation>().ListeNumeros())
      if (std::find(FPeriodes3.begin(), FPeriodes3.end(), periode) == FPeriodes3.end())
        Relation(AService, periode, true);
  }
  std::vector<uint32_t> FPeriodes3;
};

TEST_F(PeriodesDeServices, ThreeMissingRelationsOneRefusedMakeTwoAndAreNotAskedForEver) {
  AvecServices();
  const uint32_t service = Service(GS_Matiere, FMatieres[0], FClasses[0], 0, FProfesseurs[0]);
  AutresPeriodes(service);
  // The middle one of the three is refused, so the result also shows that the check goes on to the
  // next period after a failure.
  FPeriodes->FPeriodeRefusee = FPeriodes3[1];

  TRef<IErreur> mere;
  TVerificateurService::VerifierRelationPeriodeNotationService(*FEcole.FBase, mere);

  auto& relations = FEcole.Table<TXiRelationPeriodeNotationService>();
  EXPECT_NE(relations.ChercherParPeriodeEtService(FPeriodes3[0], service), 0u);
  EXPECT_EQ(relations.ChercherParPeriodeEtService(FPeriodes3[1], service), 0u);
  EXPECT_NE(relations.ChercherParPeriodeEtService(FPeriodes3[2], service), 0u);
  // The refused period is tried once, not again at each re-test.
  EXPECT_EQ(FPeriodes->FCreations, 3);
  // The message counts the relations made and not those tried: three attempts with one refusal
  // give 2.
  EXPECT_THAT(Rapport(mere),
              HasSubstr("Creation de 2 relation(s) périodes(s) notation(s) service(s)"));
  EXPECT_THAT(Rapport(mere), HasSubstr("Il manque au moins une relation période notation service"));
}

TEST_F(PeriodesDeServices, ASubServicesNewRelationIsActiveOnlyWhereItsParentIs) {
  AvecServices();
  const uint32_t pere = Service(GS_Matiere, FMatieres[0], FClasses[0], 0, FProfesseurs[0]);
  AutresPeriodes(pere);
  // The parent is active in T1 and T3 but not in T2. The new relations of the sub-service are
  // expected to copy this, T1 active and T2 inactive.
  Relation(pere, FPeriodes3[0], true);
  Relation(pere, FPeriodes3[1], false);
  Relation(pere, FPeriodes3[2], true);
  const uint32_t sousService =
      Service(GS_SousMatiere, FSousMatiere, FClasses[0], 0, FProfesseurs[0], Ident(pere));
  // All periods but T1 and T2 are given to the sub-service here, T3 included, so exactly two
  // relations are missing. The whole year is left out on purpose, and the check must not add it.
  for (uint32_t periode : FEcole.Table<TXiPeriodeNotation>().ListeNumeros())
    if (periode != FPeriodes3[0] && periode != FPeriodes3[1]) Relation(sousService, periode, true);

  TRef<IErreur> mere;
  TVerificateurService::VerifierRelationPeriodeNotationService(*FEcole.FBase, mere);

  auto& relations = FEcole.Table<TXiRelationPeriodeNotationService>();
  const uint32_t active = relations.ChercherParPeriodeEtService(FPeriodes3[0], sousService);
  const uint32_t inactive = relations.ChercherParPeriodeEtService(FPeriodes3[1], sousService);
  ASSERT_NE(active, 0u);
  ASSERT_NE(inactive, 0u);
  EXPECT_TRUE(relations.Donnees(active).PeriodeActive);
  EXPECT_FALSE(relations.Donnees(inactive).PeriodeActive);
  // A sub-service has no relation with the whole year of its own.
  EXPECT_EQ(relations.ChercherParPeriodeEtService(0, sousService), 0u);
  EXPECT_THAT(Rapport(mere),
              HasSubstr("Creation de 2 relation(s) périodes(s) notation(s) service(s)"));
}

TEST_F(PeriodesDeServices, ASubServiceActiveWhereItsSubjectServiceHasNoRelationMakesIt) {
  AvecServices();
  const uint32_t pere = Service(GS_Matiere, FMatieres[0], FClasses[0], 0, FProfesseurs[0]);
  const uint32_t sousService =
      Service(GS_SousMatiere, FSousMatiere, FClasses[0], 0, FProfesseurs[0], Ident(pere));
  // The sub-service is active in T1 and T2. Its parent has no relation at all for T1 and an
  // inactive one for T2, which calls for two different corrections.
  Relation(sousService, FPeriodes3[0], true);
  Relation(sousService, FPeriodes3[1], true);
  const uint32_t inactive = Relation(pere, FPeriodes3[1], false);

  TRef<IErreur> mere;
  TVerificateurService::VerifierPeriodeNotationActive(*FEcole.FBase, mere);

  auto& relations = FEcole.Table<TXiRelationPeriodeNotationService>();
  const uint32_t creee = relations.ChercherParPeriodeEtService(FPeriodes3[0], pere);
  ASSERT_NE(creee, 0u);
  EXPECT_TRUE(relations.Donnees(creee).PeriodeActive);
  EXPECT_THAT(Rapport(mere), HasSubstr("Période de notation éronnée pour le sous service"));
  EXPECT_THAT(Rapport(mere), HasSubstr("Créations de 1 RelationPeriodeNotation. "));
  // That pass ended at the missing relation: the next one activates the other.
  EXPECT_FALSE(relations.Donnees(inactive).PeriodeActive);
  TRef<IErreur> seconde;
  TVerificateurService::VerifierPeriodeNotationActive(*FEcole.FBase, seconde);
  // The second run finds T1 in order, as the first run made it, and so reaches T2 and activates
  // the existing relation.
  EXPECT_TRUE(relations.Donnees(inactive).PeriodeActive);
  EXPECT_THAT(Rapport(seconde), HasSubstr("Activations de 1 période(s) de notation(s). "));
}

TEST_F(PeriodesDeServices, ACoTaughtServicesActivePeriodsAreActivatedForItsSubServices) {
  AvecServices();
  const uint32_t pere = Service(GS_Matiere, FMatieres[0], FClasses[0], 0, FProfesseurs[0]);
  // With co-teaching the activity goes the other way: the periods active for the service are
  // imposed on its sub-services, and not the reverse.
  Changer(pere, [](TypeService& ALigne) { ALigne.EstEnCoEnseignement = true; });
  Relation(pere, FPeriodes3[0], true);
  const uint32_t sousService =
      Service(GS_SousMatiere, FSousMatiere, FClasses[0], 0, FProfesseurs[1], Ident(pere));
  // The relation exists but is inactive, so the correction has only to switch it on, and no
  // relation is created.
  const uint32_t relation = Relation(sousService, FPeriodes3[0], false);

  TRef<IErreur> mere;
  TVerificateurService::VerifierPeriodeNotationActive(*FEcole.FBase, mere);

  EXPECT_TRUE(FEcole.Table<TXiRelationPeriodeNotationService>().Donnees(relation).PeriodeActive);
  EXPECT_THAT(Rapport(mere), HasSubstr("Le service en co-enseignement possède des périodes de "
                                       "notations actives qui ne sont pas activées pour ses "
                                       "sous-services."));
  EXPECT_THAT(Rapport(mere), HasSubstr("Activations de 1 période(s) de notation(s). "));
}

// Creates the teacher/meta-subject links it is asked for, refusing level 9.
class TServiceProfMetaMatiereEssai final : public TObjetInterfacable,
                                           public virtual IServiceRelationProfMetaMatiere {
  CALVANE_CLASSE(TServiceProfMetaMatiereEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceRelationProfMetaMatiere)

 public:
  explicit TServiceProfMetaMatiereEssai(TEcoleVerifieeEssai& AEcole) : FEcole(AEcole) {}
  // Levels in the order they were asked for, noted before the refusal so that level 9 appears too.
  std::vector<uint32_t> NiveauxDemandes;

  void Creer(uint32_t AProfesseur, uint32_t AMetaMatiere, uint32_t ANiveau,
             uint32_t& ANumeroCree) override {
    NiveauxDemandes.push_back(ANiveau);
    if (ANiveau == 9) throw std::runtime_error("niveau refusé");
    // Teacher, meta-subject and level together make up one link, so a teacher needs one row for
    // each level taught.
    TypeRelationProfMetaMatiere ligne;
    ligne.Ident = FEcole.NouvelIdentBrut();
    ligne.NumeroProfesseur = AProfesseur;
    ligne.NumeroMetaMatiere = AMetaMatiere;
    ligne.NumeroNiveau = ANiveau;
    ANumeroCree = FEcole.Table<TXiRelationProfMetaMatiere>().TCustomXi::Creer(&ligne);
  }
  void CreerSurModele(TypeRelationProfMetaMatiere&, uint32_t&) override { Inattendu(); }
  void Modifier(uint32_t, TypeRelationProfMetaMatiere&) override { Inattendu(); }
  void CumulerMoyenneEtEcartType(uint32_t) override { Inattendu(); }
  void Recalculer(uint32_t) override { Inattendu(); }
  void Supprimer(uint32_t) override { Inattendu(); }
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>&,
                                   TypeOptionOperationTableau) override {
    Inattendu();
    return {};
  }

 private:
  // Called by the operations these tests do not expect, so that a check using one of them is
  // stopped by an exception.
  [[noreturn]] static void Inattendu() { throw std::logic_error("appel inattendu"); }
  TEcoleVerifieeEssai& FEcole;
};

struct TCasProfMetaMatiere {
  const char* Nom;
  bool Note;                   // the service has a pupil's grade
  std::vector<uint32_t> Lies;  // levels already linked to the teacher
  // Levels the check is expected to ask for, in order; empty when it should ask for nothing.
  std::vector<uint32_t> Demandes;
  const char* Suite;  // what follows the finding; null: passes
};

class ProfsMetaMatieres : public VerificateurServices,
                          public testing::WithParamInterface<TCasProfMetaMatiere> {};

// A group service over classes of levels 7, 8 and 9, its subject of meta-subject 5.
TEST_P(ProfsMetaMatieres, AGradedServicesTeacherIsLinkedToItsMetaSubjectAtEachLevel) {
  const TCasProfMetaMatiere& cas = GetParam();
  const TRef<TServiceProfMetaMatiereEssai> liens = Creer<TServiceProfMetaMatiereEssai>(FEcole);
  // The only service registered in these tests, since the check run here needs no other for its
  // correction.
  FListe.Ajouter<IServiceRelationProfMetaMatiere>(liens);
  auto& classes = FEcole.Table<TXiClasse>();
  for (uint32_t rang = 0; rang < 3; ++rang) {
    TypeClasse classe = classes.Donnees(FClasses[rang]);
    // Gives the group's three classes the levels 7, 8 and 9, the last being the one the fake
    // refuses.
    classe.NumeroNiveau = 7 + rang;
    classes.TCustomXi::Modifier(FClasses[rang], &classe);
  }
  auto& matieres = FEcole.Table<TXiMatiere>();
  TypeMatiere matiere = matieres.Donnees(FMatieres[0]);
  matiere.NumeroMetaMatiere = 5;
  matieres.TCustomXi::Modifier(FMatieres[0], &matiere);
  const uint32_t prof = FProfesseurs[0];
  for (uint32_t niveau : cas.Lies) {
    TypeRelationProfMetaMatiere lien;
    lien.Ident = FEcole.NouvelIdentBrut();
    lien.NumeroProfesseur = prof;
    lien.NumeroMetaMatiere = 5;
    lien.NumeroNiveau = niveau;
    FEcole.Table<TXiRelationProfMetaMatiere>().TCustomXi::Creer(&lien);
  }
  // A group service has no class of its own, so its levels have to come from the classes of the
  // group.
  const uint32_t service = Service(GS_Matiere, FMatieres[0], 0, FGroupe, prof);
  // The ungraded case leaves out the links as well, and still expects neither a call nor a
  // message.
  if (cas.Note) Noter(service);

  TRef<IErreur> mere;
  TVerificateurService::VerifierRelationProfMetaMatiere(*FEcole.FBase, mere);

  EXPECT_EQ(liens->NiveauxDemandes, cas.Demandes);
  const std::string rapport = Messages(mere);
  // Covers the service that has no grades and the teacher already linked at all three levels.
  if (!cas.Suite) {
    EXPECT_EQ(rapport, "");
    return;
  }
  // The text that must follow the finding directly is part of the match. When nothing could be
  // made, the closing sign comes at once, which shows that no creation is announced.
  EXPECT_THAT(rapport, HasSubstr(">TXiService>" + std::to_string(service) +
                                 "> Le professeur du service n'est pas lié à la méta-matière du "
                                 "service" + cas.Suite));
  auto& table = FEcole.Table<TXiRelationProfMetaMatiere>();
  // Levels 7 and 8 are linked at the end in both reporting cases, either stored beforehand or made
  // by the correction.
  EXPECT_NE(table.ChercherRelation(5, 7, prof), 0u);
  EXPECT_NE(table.ChercherRelation(5, 8, prof), 0u);
  EXPECT_EQ(table.ChercherRelation(5, 9, prof), 0u) << "refused by the service";
  // Tested once: the refused level is not asked for again within the run.
  EXPECT_EQ(std::count(liens->NiveauxDemandes.begin(), liens->NiveauxDemandes.end(), 9u), 1);
}

// In TwoMadeOneRefused the three levels are asked for, 9 is refused, and the report counts 2
// links. In the case before it only 9 is asked for and refused, so nothing is counted.
INSTANTIATE_TEST_SUITE_P(
    Cas, ProfsMetaMatieres,
    testing::Values(
        TCasProfMetaMatiere{"Ungraded", false, {}, {}, nullptr},
        TCasProfMetaMatiere{"LinkedAtAllLevels", true, {7, 8, 9}, {}, nullptr},
        TCasProfMetaMatiere{"OnlyTheRefusedLevelMissingSaysNoCreation", true, {7, 8}, {9}, "¤"},
        TCasProfMetaMatiere{"TwoMadeOneRefused", true, {}, {7, 8, 9},
                            "\r\nCréations de 2 relations prof-méta-matières¤"}),
    [](const testing::TestParamInfo<TCasProfMetaMatiere>& AInfo) { return AInfo.param.Nom; });

}  // namespace
}  // namespace calvane
